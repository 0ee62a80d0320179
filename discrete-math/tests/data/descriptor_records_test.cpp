// Every descriptor record is complete: purpose, equation runs, a formula tree the
// typesetter accepts, conditions, a question, a worked example, and two
// explanation templates whose slots name the capability's own inputs and outputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "documents.hpp"

namespace wy::dm_data_test {
namespace {

// The typesetter's node check, restated so that a broken tree is caught when the
// data changes rather than when a page first shows it. Gives the first error.
std::optional<std::string> tree_error(const JsonValue& node) {
    const auto& a = items(node);
    if (a.empty() || !a[0].is_string()) return "not a node: " + json_write(node);
    const std::string& tag = a[0].as_string();
    const size_t n = a.size() - 1;
    auto arity = [&] { return "unknown node " + tag + " with " + std::to_string(n) + " arguments"; };
    auto each = [&](std::initializer_list<size_t> at) -> std::optional<std::string> {
        for (size_t i : at)
            if (auto e = tree_error(a[i])) return e;
        return std::nullopt;
    };
    if (tag.size() == 1 && std::string_view("iknoprt").find(tag[0]) != std::string_view::npos)
        return n >= 1 && a[1].is_string() ? std::nullopt : std::optional<std::string>(tag + ": text");
    if (tag == "^" || tag == "_") return n == 2 ? each({1, 2}) : arity();
    if (tag == "^_") return n == 3 ? each({1, 2, 3}) : arity();
    if (tag == "f") return n >= 2 ? each({1, 2}) : arity();
    if (tag == "L") {
        if (n != 3) return arity();
        if (!a[1].is_string()) return "L: text";
        for (size_t i : {2, 3})
            if (!a[i].is_null())
                if (auto e = tree_error(a[i])) return e;
        return std::nullopt;
    }
    if (tag == "g") {
        if (n < 1 || !a[1].is_array()) return "g: row";
        for (const JsonValue& child : a[1].items())
            if (auto e = tree_error(child)) return e;
        return std::nullopt;
    }
    if (tag == "a") return n != 2 ? arity() : !a[1].is_string() ? "a: text" : each({2});
    if (tag == "d") return n != 3 ? arity() : !a[1].is_string() || !a[2].is_string() ? "d: text" : each({3});
    if (tag == "q") return n < 1 ? arity() : n >= 2 ? each({1, 2}) : each({1});
    if (tag == "s") return n >= 1 && a[1].is_number() ? std::nullopt : std::optional<std::string>("s: em");
    if (tag == "m") {
        if (n < 3) return arity();
        if (!a[1].is_array()) return "m: rows";
        for (const JsonValue& row : a[1].items()) {
            if (!row.is_array()) return "m: row";
            for (const JsonValue& cell : row.items())
                if (auto e = tree_error(cell)) return e;
        }
        return a[2].is_string() && a[3].is_string() ? std::nullopt : std::optional<std::string>("m: text");
    }
    return arity();
}

struct Slot {
    std::string kind, name;
};

// The slots of an explanation template; a "{" that opens no well-formed slot is
// reported as a stray brace (the templates hold no other braces).
std::vector<Slot> template_slots(const std::string& t, std::vector<size_t>& stray) {
    std::vector<Slot> out;
    for (size_t open = t.find('{'); open != std::string::npos; open = t.find('{', open + 1)) {
        size_t colon = t.find(':', open), close = t.find('}', open);
        if (colon == std::string::npos || close == std::string::npos || close < colon) {
            stray.push_back(open);
            continue;
        }
        Slot s{t.substr(open + 1, colon - open - 1), t.substr(colon + 1, close - colon - 1)};
        bool name_ok = !s.name.empty() && !std::isdigit(static_cast<unsigned char>(s.name[0]));
        for (char c : s.name) name_ok = name_ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
        bool kind_ok = s.kind == "in" || s.kind == "out" || s.kind == "val" || s.kind == "unit";
        if (name_ok && kind_ok) out.push_back(s);
        else stray.push_back(open);
    }
    return out;
}

TEST(DescriptorRecords, EveryRecordIsComplete) {
    for (const auto& [key, rec] : at(descriptor(), "caps").members()) {
        EXPECT_EQ(text(at(rec, "kind")), "procedure") << key;
        EXPECT_FALSE(text(at(rec, "purpose")).empty()) << key;
        EXPECT_FALSE(text(at(rec, "question")).empty()) << key;
        EXPECT_TRUE(at(rec, "example").is_object() && !at(rec, "example").members().empty()) << key;
        EXPECT_TRUE(at(rec, "math").is_array()) << key;
        ASSERT_FALSE(items(at(rec, "eq")).empty()) << key;
        for (const JsonValue& run : items(at(rec, "eq"))) {
            ASSERT_EQ(items(run).size(), 2u) << key;
            EXPECT_TRUE(run.items()[0].is_string()) << key;
            const std::string& style = run.items()[1].number_text();
            EXPECT_TRUE(style == "0" || style == "1" || style == "2") << key << ": style " << style;
        }
        for (const JsonValue& c : items(at(rec, "conditions"))) EXPECT_TRUE(c.is_string()) << key;
        const JsonValue& explain = at(at(descriptor(), "explain"), key);
        EXPECT_FALSE(text(at(explain, "short")).empty()) << key;
        EXPECT_FALSE(text(at(explain, "standard")).empty()) << key;
    }
}

TEST(DescriptorRecords, FormulaTreesPassTheTypesetterCheck) {
    for (const auto& [key, rec] : at(descriptor(), "caps").members()) {
        EXPECT_EQ(tree_error(at(rec, "math")), std::nullopt) << key;
        for (const JsonValue& tree : items(at(rec, "cond_math"))) {
            if (!tree.is_null()) {
                EXPECT_EQ(tree_error(tree), std::nullopt) << key << " (condition)";
            }
        }
    }
}

// A deliberately broken tree of each kind is caught, so the check above can fail.
TEST(DescriptorRecords, TreeCheckRejectsMalformedNodes) {
    const char* bad[] = {
        R"([])",                                   // no tag
        R"(["x", "a"])",                           // unknown tag
        R"(["^", ["i", "x"]])",                    // a script without its script
        R"(["g", {"a": 1}])",                      // a group without a row
        R"(["L", 5, null, null])",                 // an operator that is no text
        R"(["g", [["n", "1"], ["s", "1"]]])",      // a space that is no number
        R"(["m", [["n", "1"]], "{", ""])",         // a row that is no array
    };
    for (const char* text : bad) {
        JsonParseResult r = json_parse(text);
        ASSERT_TRUE(r.ok()) << text;
        EXPECT_NE(tree_error(*r.value), std::nullopt) << text;
    }
}

TEST(DescriptorRecords, TemplatesUseOnlyTheCapabilitysSlots) {
    const auto procs = procedures();
    for (const auto& [key, explain] : at(descriptor(), "explain").members()) {
        ASSERT_TRUE(procs.count(key)) << key;
        std::vector<std::string> ins = symbols(at(*procs.at(key), "inputs"));
        std::vector<std::string> outs = symbols(at(*procs.at(key), "outputs"));
        auto has = [](const std::vector<std::string>& v, const std::string& s) {
            return std::find(v.begin(), v.end(), s) != v.end();
        };
        for (const char* which : {"short", "standard"}) {
            std::string t = text(at(explain, which));
            std::vector<size_t> stray;
            for (const Slot& s : template_slots(t, stray)) {
                bool known = s.kind == "in"    ? has(ins, s.name)
                             : s.kind == "out" ? has(outs, s.name)
                             : s.kind == "val" ? has(ins, s.name) || has(outs, s.name)
                                               : false;  // a unit slot never fills in a unitless model
                EXPECT_TRUE(known) << key << " " << which << ": {" << s.kind << ":" << s.name << "}";
            }
            EXPECT_TRUE(stray.empty()) << key << " " << which << ": stray brace in " << t;
        }
    }
}

}  // namespace
}  // namespace wy::dm_data_test

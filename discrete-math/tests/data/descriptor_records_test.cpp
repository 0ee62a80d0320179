// Every descriptor record is complete: purpose, equation runs, a formula tree,
// conditions, a question, a worked example, and two explanation templates whose
// slots name the capability's own inputs and outputs. That the trees typeset is
// checked by the desktop's formula tests, with the typesetter itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "documents.hpp"

namespace wy::dm_data_test {
namespace {

struct Slot {
    std::string kind, name;
};

bool is_conditional(const std::string& kind) {
    return kind == "if" || kind == "one" || kind == "given" || kind == "else" || kind == "end";
}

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
        bool kind_ok = s.kind == "in" || s.kind == "out" || s.kind == "val" || s.kind == "unit" || is_conditional(s.kind);
        if (name_ok && kind_ok) out.push_back(s);
        else stray.push_back(open);
    }
    return out;
}

// What is wrong with the nesting of a template's conditional parts, or "":
// each "{if:x}", "{one:x}" or "{given:x}" closed by its own "{end:x}", with at most one "{else:x}" between.
std::string nesting_fault(const std::vector<Slot>& slots) {
    std::vector<std::pair<std::string, bool>> open;  // name, else seen
    for (const Slot& s : slots) {
        if (s.kind == "if" || s.kind == "one" || s.kind == "given") open.emplace_back(s.name, false);
        if (s.kind != "else" && s.kind != "end") continue;
        if (open.empty() || open.back().first != s.name) return "{" + s.kind + ":" + s.name + "} closes no {if:" + s.name + "}";
        if (s.kind == "else" && open.back().second) return "a second {else:" + s.name + "}";
        if (s.kind == "else") open.back().second = true;
        else open.pop_back();
    }
    return open.empty() ? "" : "{if:" + open.back().first + "} is never closed";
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
        // A capability may carry no explanation at all (its answers then show
        // none); one that has templates has both.
        const JsonValue& explain = at(at(descriptor(), "explain"), key);
        if (explain.is_object() && explain.members().empty()) continue;
        EXPECT_FALSE(text(at(explain, "short")).empty()) << key;
        EXPECT_FALSE(text(at(explain, "standard")).empty()) << key;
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
            const std::vector<Slot> slots = template_slots(t, stray);
            for (const Slot& s : slots) {
                bool known = s.kind == "in"    ? has(ins, s.name)
                             : s.kind == "out" ? has(outs, s.name)
                             : s.kind == "val" || is_conditional(s.kind) ? has(ins, s.name) || has(outs, s.name)
                                               : false;  // a unit slot never fills in a unitless model
                EXPECT_TRUE(known) << key << " " << which << ": {" << s.kind << ":" << s.name << "}";
            }
            EXPECT_TRUE(stray.empty()) << key << " " << which << ": stray brace in " << t;
            EXPECT_EQ(nesting_fault(slots), "") << key << " " << which;
        }
    }
}

// A yes or a no is no fact a sentence can stand on ("no is true, confirming
// logical equivalence"): a boolean output or input is never written into a
// template, only decided on, so that each answer reads as what it means.
TEST(DescriptorRecords, TemplatesDecideOnBooleansInsteadOfWritingThem) {
    const auto procs = procedures();
    for (const auto& [key, explain] : at(descriptor(), "explain").members()) {
        if (!procs.count(key)) continue;  // reported by the test above
        std::set<std::string> booleans;
        for (const JsonValue& out : items(at(*procs.at(key), "outputs")))
            if (text(at(out, "kind")) == "boolean") booleans.insert(text(at(out, "symbol")));
        for (const JsonValue& in : items(at(*procs.at(key), "inputs")))
            if (text(at(in, "type")) == "boolean") booleans.insert(text(at(in, "symbol")));
        for (const char* which : {"short", "standard"}) {
            std::vector<size_t> stray;
            for (const Slot& s : template_slots(text(at(explain, which)), stray))
                EXPECT_FALSE(!is_conditional(s.kind) && booleans.count(s.name))
                    << key << " " << which << " writes the yes/no {" << s.kind << ":" << s.name << "}";
        }
    }
}

}  // namespace
}  // namespace wy::dm_data_test

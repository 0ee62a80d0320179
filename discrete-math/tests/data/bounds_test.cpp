// An input's bounds are stated in three places: the body's own validation, the
// pack's declared minimum and maximum, and the descriptor's condition texts.
// These tests hold the three together for every capability. The body is asked
// directly through the runner (the engine would refuse an out-of-range value
// before the body sees it), starting from the worked example's inputs:
//
//   min - 1  is refused with "{symbol} must be at least {min}" (or, for an input
//            bounded only in size, min = -max, with "... at most {max} in size")
//   max + 1  is refused with "{symbol} must be at most {max} in size"
//   min, max pass the body's validation
//
// and every bound a condition text states ("2 <= d <= 10¹²", "n >= 1",
// "a, b whole numbers >= 1", "each at least 1", "each >= 1") is the declared one.
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "documents.hpp"
#include "procedures/runner.hpp"
#include "py/work_limit.hpp"

namespace wy::dm_data_test {
namespace {

CoercedInput integer(int64_t v) { return CoercedInput{CoercedInput::Integer{v}}; }

std::vector<double> numbers_in(const std::string& text) {
    std::vector<double> out;
    std::regex number(R"(-?\d+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// An edge list as the worked example writes it ("A-B, B-C", "A->B", "A B").
CoercedInput edges_of(const std::string& text) {
    std::vector<Edge> edges;
    std::regex edge(R"(\s*([^,;\s>-]+)\s*(?:->|-|\s)\s*([^,;\s>-]+)\s*)");
    std::regex piece(R"([^,;]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), piece); it != std::sregex_iterator(); ++it) {
        std::smatch m;
        std::string one = it->str();
        if (!std::regex_match(one, m, edge)) continue;
        Edge e;
        e.u = m[1], e.v = m[2];
        edges.push_back(e);
    }
    return CoercedInput{CoercedInput::Edges{std::move(edges)}};
}

// The worked example's inputs as the runner receives them.
InputMap example_inputs(const std::string& key, const JsonValue& procedure) {
    const JsonValue& example = at(at(at(descriptor(), "caps"), key), "example");
    InputMap inputs;
    for (const JsonValue& decl : items(at(procedure, "inputs"))) {
        std::string symbol = text(at(decl, "symbol")), type = text(at(decl, "type"));
        const JsonValue& value_unit = at(example, symbol);
        if (items(value_unit).empty()) continue;
        std::string value = text(value_unit.items()[0]);
        if (type == "integer") inputs[symbol] = integer(std::stoll(value));
        else if (type == "vector") inputs[symbol] = CoercedInput{CoercedInput::Vector{numbers_in(value)}};
        else if (type == "edges") inputs[symbol] = edges_of(value);
        else inputs[symbol] = CoercedInput{CoercedInput::Text{value}};
    }
    return inputs;
}

// The body's refusal of these inputs, or "" when it does not refuse them. A
// small work budget (room for validating a list of a few thousand entries)
// stops the computation soon after the inputs are validated.
std::string refusal(const std::string& key, const InputMap& inputs) {
    RunOutcome out;
    work_set_budget(work_steps() + 40000);
    dm::dm_run(out, key, inputs);
    work_reset_budget();
    (void)work_take_limit_hit();
    return out.kind == RunOutcome::Kind::RUN_INVALID_INPUT ? out.message : "";
}

bool is_bound_refusal(const std::string& message, const std::string& symbol) {
    return message.rfind(symbol + " must be at least ", 0) == 0 || message.rfind(symbol + " must be at most ", 0) == 0 ||
           message.rfind(symbol + " needs at least ", 0) == 0 || message.rfind(symbol + " allows at most ", 0) == 0;
}

std::optional<int64_t> bound(const JsonValue& decl, const char* name) {
    const JsonValue* b = decl.find(name);
    if (!b || !b->is_number()) return std::nullopt;
    return std::stoll(b->number_text());
}

TEST(Bounds, TheBodyRefusesExactlyOutsideTheDeclaredRange) {
    ASSERT_FALSE(procedures().empty());
    for (const auto& entry : procedures()) {
        // Named, not bound, so that the lambdas below may capture it.
        const std::string& key = entry.first;
        const auto& procedure = entry.second;
        const InputMap example = example_inputs(key, *procedure);
        for (const JsonValue& decl : items(at(*procedure, "inputs"))) {
            const std::string symbol = text(at(decl, "symbol"));
            SCOPED_TRACE(key + "." + symbol);
            if (text(at(decl, "type")) == "integer") {
                std::optional<int64_t> lo = bound(decl, "min"), hi = bound(decl, "max");
                ASSERT_TRUE(lo && hi) << "an integer input declares its minimum and maximum";
                auto with = [&](int64_t v) {
                    InputMap in = example;
                    in[symbol] = integer(v);
                    return refusal(key, in);
                };
                const std::string at_most = symbol + " must be at most " + std::to_string(*hi) + " in size";
                const std::string below = with(*lo - 1);
                if (*lo == -*hi && below == at_most) {
                    // bounded in size only
                } else {
                    EXPECT_EQ(below, symbol + " must be at least " + std::to_string(*lo));
                }
                EXPECT_EQ(with(*hi + 1), at_most);
                EXPECT_FALSE(is_bound_refusal(with(*lo), symbol)) << with(*lo);
                EXPECT_FALSE(is_bound_refusal(with(*hi), symbol)) << with(*hi);
            } else if (text(at(decl, "type")) == "vector") {
                std::optional<int64_t> fewest = bound(decl, "min_length"), most = bound(decl, "max_length");
                ASSERT_TRUE(fewest && most) << "a list input declares its fewest and most entries";
                // An optional list the example leaves out is filled with zeros.
                auto it = example.find(symbol);
                const double entry =
                    it == example.end() ? 0.0 : std::get<CoercedInput::Vector>(it->second.v).values.at(0);
                auto with_count = [&](int64_t n) {
                    InputMap in = example;
                    in[symbol] = CoercedInput{CoercedInput::Vector{std::vector<double>(static_cast<size_t>(n), entry)}};
                    return refusal(key, in);
                };
                if (*fewest > 0) {
                    EXPECT_EQ(with_count(*fewest - 1), symbol + " needs at least " + std::to_string(*fewest) +
                                                           (*fewest == 1 ? " entry" : " entries"));
                }
                EXPECT_EQ(with_count(*most + 1), symbol + " allows at most " + std::to_string(*most) + " entries");
                EXPECT_FALSE(is_bound_refusal(with_count(*fewest), symbol));
                EXPECT_FALSE(is_bound_refusal(with_count(*most), symbol));
            }
        }
    }
}

// "10^15", "5,000,000", "-3"
// The superscript digits, 0 to 9, as a condition writes a power ("10¹²").
const std::string_view kRaisedDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// A bound as written: "1,000", "10¹²" (or "10^12").
int64_t number_of(const std::string& written) {
    std::string text;
    bool raised = false;
    for (size_t at = 0; at < written.size();) {
        std::optional<int> digit;
        for (int d = 0; d < 10 && !digit; ++d)
            if (std::string_view(written).substr(at, kRaisedDigits[d].size()) == kRaisedDigits[d]) digit = d;
        if (digit) {
            text += (raised ? "" : "^") + std::to_string(*digit);
            at += kRaisedDigits[*digit].size();
        } else if (written[at] != ',') {
            text += written[at++];
        } else {
            ++at;
        }
        raised = digit.has_value();
    }
    size_t caret = text.find('^');
    if (caret == std::string::npos) return std::stoll(text);
    int64_t v = 1;
    for (int64_t base = std::stoll(text.substr(0, caret)), e = std::stoll(text.substr(caret + 1)); e > 0; --e) v *= base;
    return v;
}

// The inputs a condition's subject names: "n", "a, b whole numbers" (a and b),
// a letter an input's meaning gives it ("n, k" for beads and colours), or a
// plural such as "bases" (every input named *_base).
std::vector<const JsonValue*> subject_inputs(const std::string& subject, const JsonValue& procedure) {
    std::vector<const JsonValue*> out;
    auto find = [&](const std::string& s) -> const JsonValue* {
        for (const JsonValue& decl : items(at(procedure, "inputs")))
            if (text(at(decl, "symbol")) == s) return &decl;
        return nullptr;
    };
    // A letter the formula uses for an input its meaning names ("number of beads n (1..60)").
    auto find_letter = [&](const std::string& letter) -> const JsonValue* {
        const std::regex named(".*\\b" + letter + "\\b.*");
        for (const JsonValue& decl : items(at(procedure, "inputs")))
            if (std::regex_match(text(at(decl, "meaning")), named)) return &decl;
        return nullptr;
    };
    std::regex piece(R"((\w+)[^,]*)");
    for (auto it = std::sregex_iterator(subject.begin(), subject.end(), piece); it != std::sregex_iterator(); ++it) {
        std::string word = (*it)[1];
        if (const JsonValue* decl = find(word)) {
            out.push_back(decl);
        } else if (const JsonValue* by_letter = word.size() == 1 ? find_letter(word) : nullptr) {
            out.push_back(by_letter);
        } else if (word.size() > 1 && word.back() == 's') {
            std::string suffix = "_" + word.substr(0, word.size() - 1);
            for (const JsonValue& decl : items(at(procedure, "inputs"))) {
                std::string s = text(at(decl, "symbol"));
                if (s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
                    out.push_back(&decl);
            }
        }
    }
    return out;
}

TEST(Bounds, ConditionTextsStateTheDeclaredBounds) {
    const std::string num = R"((-?\d[\d,]*(?:\^\d+|(?:⁰|¹|²|³|⁴|⁵|⁶|⁷|⁸|⁹)+)?))";
    const std::regex between("^" + num + " <= (.+) <= " + num + "$"), at_least("^(.+) >= " + num + "$"),
        each_at_least("each (?:at least|>=) " + num);
    ASSERT_FALSE(procedures().empty());
    for (const auto& [key, procedure] : procedures()) {
        const InputMap example = example_inputs(key, *procedure);
        for (const JsonValue& c : items(at(at(at(descriptor(), "caps"), key), "conditions"))) {
            const std::string condition = text(c);
            SCOPED_TRACE(key + ": " + condition);
            std::smatch m;
            std::optional<int64_t> lo, hi;
            std::string subject;
            if (std::regex_match(condition, m, between)) {
                lo = number_of(m[1]), subject = m[2], hi = number_of(m[3]);
            } else if (!std::regex_search(condition, each_at_least) && std::regex_match(condition, m, at_least)) {
                subject = m[1], lo = number_of(m[2]);
            } else if (std::regex_search(condition, m, each_at_least)) {
                // Every entry of the list input: the body refuses one entry below it.
                for (const JsonValue& decl : items(at(*procedure, "inputs"))) {
                    if (text(at(decl, "type")) != "vector") continue;
                    std::string symbol = text(at(decl, "symbol"));
                    int64_t least = number_of(m[1]);
                    InputMap in = example;
                    auto values = std::get<CoercedInput::Vector>(in.at(symbol).v).values;
                    values[0] = static_cast<double>(least - 1);
                    in[symbol] = CoercedInput{CoercedInput::Vector{values}};
                    EXPECT_EQ(refusal(key, in), symbol + " must be at least " + std::to_string(least));
                }
                continue;
            } else {
                continue;  // states no numeric bound
            }
            std::vector<const JsonValue*> named = subject_inputs(subject, *procedure);
            EXPECT_FALSE(named.empty()) << "the condition names no input";
            for (const JsonValue* decl : named) {
                if (lo) { EXPECT_EQ(bound(*decl, "min"), lo) << text(at(*decl, "symbol")); }
                if (hi) { EXPECT_EQ(bound(*decl, "max"), hi) << text(at(*decl, "symbol")); }
            }
        }
    }
}

}  // namespace
}  // namespace wy::dm_data_test

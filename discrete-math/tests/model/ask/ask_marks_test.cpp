// Marks put next to the values and calls of the documented questions the
// reader answers: a power (typed "^", "**", as a superscript or in words), an
// exponent, a factorial or a double one, a multiplier word, a percent sign,
// digit groups, a decimal point, a sign, an ordinal suffix, a subscript on a
// number, a combining mark or a quote-like mark; and a power, a factorial or
// a sum on a call's value ("gcd(56, 98)^2", "F_10!", "F(10) + 1"), with a
// spacing command of typeset maths between the two ("$\gcd(21,35)\,!$").
// A mark is never nothing: an answer to the
// marked question is one that reads the marked value, the same as the question
// with that value written in plain digits; a mark whose value the reader does
// not work out (on a call, after a point, as a subscript) is asked about.
//
// Seeded and deterministic: each kind of mark is tried on a fixed sample of
// the answered questions; WY_ASK_MARKS_ALL=1 tries every one (minutes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "documented_answers.hpp"
#include "model/dm_model.hpp"
#include "property.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Draws;
using testing::same_values;
using testing::solved;
using testing::text_at;

constexpr uint64_t kMarkSeed = 58;
constexpr size_t kMarkSample = 150;  // questions per kind of mark, unless every one is asked for
constexpr size_t kMarkKindSample = 40;   // per kind of a class of many (each combining mark, each quote-like mark)

bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// A place in a question where a mark goes: the value written at [at, at + length).
struct MarkPlace {
    size_t at = 0, length = 0;
};

// The whole numbers of a question that stand alone: runs of digits with no
// letter, "_", "^", "." or digit group glued to them ("x^3", "F_10", "2.5",
// "3x", "1,000" and the vertices of the edge "1-2" stay).
std::vector<MarkPlace> plain_numbers(const std::string& q) {
    std::vector<MarkPlace> out;
    for (size_t i = 0; i < q.size();) {
        if (!ascii_digit(q[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < q.size() && ascii_digit(q[j])) ++j;
        const char before = i ? q[i - 1] : ' ';
        const char after = j < q.size() ? q[j] : ' ';
        const bool next_digit = j + 1 < q.size() && ascii_digit(q[j + 1]);
        const bool glued = ascii_letter(before) || before == '_' || before == '^' || before == '.' || before == '-' ||
                           (before == ',' && i >= 2 && ascii_digit(q[i - 2])) || ascii_letter(after) || after == '_' ||
                           after == '^' || ((after == '.' || after == ',' || after == '-') && next_digit) ||
                           static_cast<unsigned char>(after) >= 0x80;
        if (!glued && j - i <= 6) out.push_back({i, j - i});
        i = j;
    }
    return out;
}

// The calls of a question: a name's bracket closed ("gcd(56, 98)", "F(10)"),
// or a letter's subscript ("F_10"), with nothing glued after it. The place is
// the whole call.
std::vector<MarkPlace> calls(const std::string& q) {
    std::vector<MarkPlace> out;
    for (size_t i = 1; i < q.size(); ++i) {
        size_t start = i;
        while (start > 0 && ascii_letter(q[start - 1])) --start;
        if (start == i) continue;
        size_t end = 0;
        if (q[i] == '(') {
            size_t depth = 0;
            for (size_t k = i; k < q.size(); ++k) {
                if (q[k] == '(') ++depth;
                if (q[k] == ')' && --depth == 0) {
                    end = k + 1;
                    break;
                }
            }
        } else if (q[i] == '_' && i + 1 < q.size() && ascii_digit(q[i + 1])) {
            end = i + 1;
            while (end < q.size() && ascii_digit(q[end])) ++end;
        }
        if (end == 0) continue;
        const char after = end < q.size() ? q[end] : ' ';
        if (!ascii_letter(after) && !ascii_digit(after) && after != '^' && after != '_' && after != '(' &&
            static_cast<unsigned char>(after) < 0x80)
            out.push_back({start, end - start});
        i = end - 1;
    }
    return out;
}

// A mark of one kind: where it goes, how it is typed, and the value the marked
// number writes in plain digits (none where the reader must ask).
struct Mark {
    std::string name;
    bool on_call = false;
    std::function<std::string(const std::string& value)> typed;
    std::function<std::optional<std::string>(long long value)> plain;
    bool keeps_value = false;  // an ordinal: the value with its suffix, read as itself
    size_t longest = 6;        // digits of the values it goes on: "1234.000" is no point between groups
    size_t sample = kMarkSample;
};

std::optional<std::string> times(long long v, long long by) {
    if (v > 1'000'000'000'000LL / by) return std::nullopt;
    return std::to_string(v * by);
}

std::optional<std::string> power(long long v, int e) {
    long long r = 1;
    for (int k = 0; k < e; ++k) {
        if (v != 0 && r > 1'000'000'000'000'000LL / v) return std::nullopt;
        r *= v;
    }
    return std::to_string(r);
}

std::optional<std::string> factorial(long long v) {
    if (v > 20) return std::nullopt;
    long long r = 1;
    for (long long k = 2; k <= v; ++k) r *= k;
    return std::to_string(r);
}

std::optional<std::string> hundredth(long long v) {
    std::string whole = std::to_string(v / 100), cents = std::to_string(100 + v % 100).substr(1);
    while (!cents.empty() && cents.back() == '0') cents.pop_back();
    return cents.empty() ? whole : whole + "." + cents;
}

std::vector<Mark> marks() {
    const auto none = [](long long) -> std::optional<std::string> { return std::nullopt; };
    std::vector<Mark> out = {
        {"power", false, [](const std::string& v) { return v + "^2"; }, [](long long v) { return power(v, 2); }},
        {"superscript", false, [](const std::string& v) { return v + "\u00B3"; }, [](long long v) { return power(v, 3); }},
        {"power typed **", false, [](const std::string& v) { return v + "**2"; }, [](long long v) { return power(v, 2); }},
        {"power in words", false, [](const std::string& v) { return v + " squared"; }, [](long long v) { return power(v, 2); }},
        {"exponent", false, [](const std::string& v) { return v + "e3"; }, [](long long v) { return times(v, 1000); }},
        {"double factorial", false, [](const std::string& v) { return v + "!!"; }, none},
        {"factorial", false, [](const std::string& v) { return v + "!"; }, factorial},
        {"multiplier dozen", false, [](const std::string& v) { return v + " dozen"; }, [](long long v) { return times(v, 12); }},
        {"multiplier score", false, [](const std::string& v) { return v + " score"; }, [](long long v) { return times(v, 20); }},
        {"percent", false, [](const std::string& v) { return v + "%"; }, hundredth},
        {"digit groups", false, [](const std::string& v) { return v + ",000"; }, [](long long v) { return times(v, 1000); }},
        {"decimal point", false, [](const std::string& v) { return v + ".000"; }, none, false, 3},
        {"sign", false, [](const std::string& v) { return "- " + v; }, [](long long v) { return std::to_string(-v); }},
        {"subscript", false, [](const std::string& v) { return v + "_2"; }, none},
        {"ordinal suffix", false, [](const std::string& v) { return v + "th"; }, none, true},
        {"power on a call", true, [](const std::string& c) { return c + "^2"; }, none},
        {"superscript on a call", true, [](const std::string& c) { return c + "\u00B2"; }, none},
        {"factorial on a call", true, [](const std::string& c) { return c + "!"; }, none},
        {"power in words on a call", true, [](const std::string& c) { return c + " squared"; }, none},
        {"sum on a call", true, [](const std::string& c) { return c + " + 1"; }, none},
        // A spacing command in typeset maths only shows: the mark stays on its value.
        {"factorial after a thin space", false, [](const std::string& v) { return "$" + v + "\\,!$"; }, factorial},
        {"factorial on a call after a space", true, [](const std::string& c) { return "$" + c + "\\;!$"; }, none},
        {"factorial on a call after a quad", true, [](const std::string& c) { return "$" + c + "\\quad !$"; }, none},
        {"factorial on a call after a blank", true, [](const std::string& c) { return "$" + c + "\\ !$"; }, none},
    };
    // Combining marks of every class, on a digit or after the value, glued or
    // after a blank or a no-break space, and quote-like marks on a value or a
    // call: no step reads them, so the reply asks.
    const std::pair<const char*, const char*> kCombining[] = {
        {"overline", "\u0305"}, {"macron", "\u0304"}, {"low line", "\u0332"}, {"stroke", "\u0336"},
        {"dot above", "\u0307"}, {"cedilla", "\u0327"}, {"keycap", "\u20E3"}, {"spacing mark", "\u0903"},
        // Marks that are also letters by their properties.
        {"ypogegrammeni", "\u0345"}, {"Arabic maddah", "\u0653"}, {"Thai vowel sign", "\u0E31"},
        {"acute", "\u0301"}, {"tilde", "\u0303"},
    };
    for (const auto& [name, mark] : kCombining) {
        const std::string m = mark;
        out.push_back({std::string(name) + " on a digit", false,
                       [m](const std::string& v) { return v.substr(0, 1) + m + v.substr(1); }, none, false, 6, kMarkKindSample});
        out.push_back({std::string(name) + " after a blank", false, [m](const std::string& v) { return v + " " + m; }, none, false, 6, kMarkKindSample});
        out.push_back({std::string(name) + " after a no-break space", false,
                       [m](const std::string& v) { return v + "\u00A0" + m; }, none, false, 6, kMarkKindSample});
        out.push_back({std::string(name) + " on a call", true, [m](const std::string& c) { return c + m; }, none, false, 6, kMarkKindSample});
        // On a letter of the value's ordinal suffix: the letters are the value's, the mark no accent.
        out.push_back({std::string(name) + " on an ordinal suffix", false, [m](const std::string& v) { return v + "th" + m; }, none,
                       false, 6, kMarkKindSample});
    }
    const std::pair<const char*, const char*> kQuoteLike[] = {
        {"apostrophe", "'"}, {"right quote", "\u2019"}, {"acute accent", "\u00B4"}, {"prime", "\u2032"},
    };
    for (const auto& [name, mark] : kQuoteLike) {
        const std::string m = mark;
        out.push_back({std::string(name) + " on a value", false, [m](const std::string& v) { return v + m; }, none, false, 6, kMarkKindSample});
        out.push_back({std::string(name) + " after a blank", false, [m](const std::string& v) { return v + " " + m; }, none, false, 6,
                       kMarkKindSample});
        out.push_back({std::string(name) + " on a call after a no-break space", true,
                       [m](const std::string& c) { return c + "\u00A0" + m; }, none, false, 6, kMarkKindSample});
        out.push_back({std::string(name) + " on a call", true, [m](const std::string& c) { return c + m; }, none, false, 6, kMarkKindSample});
    }
    return out;
}

using testing::numbers_in;

struct Outcome {
    size_t tried = 0, solved = 0, asking = 0;
    std::vector<std::string> faults;
};

TEST(AskMarks, NoMarkIsReadAsNothing) {
    const std::vector<testing::DocumentedAnswer>& all = testing::documented_answers();
    ASSERT_FALSE(all.empty());
    const bool every = std::getenv("WY_ASK_MARKS_ALL") && std::string_view(std::getenv("WY_ASK_MARKS_ALL")) == "1";
    std::map<std::string, Outcome> outcomes;
    uint64_t seed = kMarkSeed;
    for (const Mark& mark : marks()) {
        Draws draws(seed++);
        std::vector<size_t> chosen(all.size());
        for (size_t i = 0; i < chosen.size(); ++i) chosen[i] = i;
        if (!every) std::shuffle(chosen.begin(), chosen.end(), draws.engine());
        Outcome& o = outcomes[mark.name];
        for (size_t i : chosen) {
            if (!every && o.tried >= mark.sample) break;
            const std::string& q = all[i].question;
            std::vector<MarkPlace> places = mark.on_call ? calls(q) : plain_numbers(q);
            // "0.000" is 0 however its point is read.
            if (!mark.on_call)
                std::erase_if(places, [&](const MarkPlace& p) { return p.length > mark.longest || (mark.longest < 6 && q[p.at] == '0'); });
            if (places.empty()) continue;
            const MarkPlace p = places[static_cast<size_t>(draws.integer(0, static_cast<int64_t>(places.size()) - 1))];
            const std::string written = q.substr(p.at, p.length);
            const std::string marked = q.substr(0, p.at) + mark.typed(written) + q.substr(p.at + p.length);
            const JsonValue r = ask_question(dm_model(), marked);
            ++o.tried;
            o.asking += text_at(r, "outcome") == "NEEDS_INPUT";
            if (!solved(r)) continue;
            ++o.solved;
            std::string fault;
            const std::string marked_value = mark.on_call ? std::string() : mark.typed(written);
            if (!marked_value.empty() && text_at(r, "inputs").find('"' + marked_value + '"') != std::string::npos) {
                // Read whole as a typed text ("hex 255e3": digits of base 16), mark and all.
            } else if (mark.keeps_value) {
                if (!testing::same_reading(r, all[i].reply)) fault = "not the documented reading";
            } else if (const std::optional<std::string> plain = mark.on_call ? std::nullopt : mark.plain(std::stoll(written))) {
                // The marked value in plain digits is what the answer must have read.
                // Where that question reads otherwise, or not at all, the answer holds the marked value read
                // whole: "17^2 mod 5" is a modular power whose answer is that of "289 mod 5", "gcd 84 36 dozen"
                // the gcd of 84 and 432.
                const std::string digits = q.substr(0, p.at) + *plain + q.substr(p.at + p.length);
                const JsonValue d = ask_question(dm_model(), digits);
                const JsonValue* in = r.find("inputs");
                const JsonValue* din = d.find("inputs");
                const bool same = solved(d) && text_at(d, "capability") == text_at(r, "capability") && in && din &&
                                  same_values(*in, *din);
                const auto value = [](const JsonValue& reply) {
                    const JsonValue* answer = reply.find("answer");
                    const JsonValue* v = answer ? answer->find("value") : nullptr;
                    return v && v->is_number() ? json_write(*v) : std::string();
                };
                const bool same_answer = solved(d) && !value(d).empty() && value(d) == value(r);
                std::vector<std::string> numbers;
                if (in) numbers_in(*in, numbers);
                const bool holds = std::any_of(numbers.begin(), numbers.end(), [&](const std::string& n) {
                    return std::strtod(n.c_str(), nullptr) == std::strtod(plain->c_str(), nullptr);
                });
                if (!same && !same_answer && !(holds && !solved(d))) fault = "not the reading of '" + digits + "'";
            } else {
                fault = "the mark is not worked out";
            }
            if (!fault.empty())
                o.faults.push_back(marked + "  ->  " + text_at(r, "capability") + " " + text_at(r, "inputs") + "  (" + fault + ")");
        }
    }
    std::string table;
    for (const auto& [name, o] : outcomes) {
        table += name + ": " + std::to_string(o.tried) + " tried, " + std::to_string(o.solved) + " solved, " +
                 std::to_string(o.asking) + " asking for input, " + std::to_string(o.faults.size()) + " faults\n";
        for (size_t i = 0; i < o.faults.size() && i < 6; ++i) table += "    " + o.faults[i] + "\n";
    }
    std::cout << table;
    for (const auto& [name, o] : outcomes) EXPECT_TRUE(o.faults.empty()) << name << ": " << o.faults.size() << " faults";
}

// A power, a prime or a percent sign set apart from its value by a blank, a no-break space or a
// typeset space is still on that value: a reply that asks never holds the value bare in its form.
// A "%" between two values is the remainder's operator.
TEST(AskMarks, AMarkSetApartStaysOnItsValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"Find the RSA plaintext for c = 2790 with p = 61 \u00B2, q = 53 and e = 17.", "p"},
        {"Find the RSA plaintext for c = 2790 with p = 61\u00A0\u00B2, q = 53 and e = 17.", "p"},
        {"multinomial coefficient for group sizes 2 \u00B2, 3 and 5", "total"},
        {"RSA with p=61 q=53 e=$17\\:\u00B2$, find the private key.", "e"},
        {"derangements of $8\\:\u00B2$ objects", "n"},
        {"How many 3-colour necklaces with 7 \u2032 beads?", "beads"},
    };
    for (const auto& [q, input] : cases) {
        SCOPED_TRACE(q);
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_FALSE(solved(r));
        const JsonValue* inputs = r.find("inputs");
        ASSERT_NE(inputs, nullptr);
        EXPECT_EQ(inputs->find(input), nullptr) << text_at(r, "inputs");
    }
    EXPECT_TRUE(solved(ask_question(dm_model(), "What is 17 % 5?")));
    EXPECT_TRUE(solved(ask_question(dm_model(), "What is 6 to the power of 83 % 29?")));
}

}  // namespace
}  // namespace wy::dm

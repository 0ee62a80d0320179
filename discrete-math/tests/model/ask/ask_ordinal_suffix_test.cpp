// An ordinal's suffix is a mark of the value it is written on, however it is
// joined ("6th", "6-th", "6'th", "6’th", "6ᵗʰ", "6<sup>th</sup>"): it is read
// with its digits or not at all, never as a word of its own that names a
// capability or a result. An ordinal with no capability word opens no page of
// its own; one the rest of the question names is the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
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
using testing::solved;
using testing::text_at;

constexpr uint64_t kOrdinalSeed = 8484;
constexpr size_t kOrdinalSample = 160;  // documented questions per shape

bool digit(char c) { return c >= '0' && c <= '9'; }
bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The suffix English gives a number ("1st", "22nd", "13th").
std::string english_suffix(const std::string& digits) {
    const int last = digits.back() - '0';
    const int tens = digits.size() >= 2 ? digits[digits.size() - 2] - '0' : 0;
    if (tens == 1) return "th";
    return last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
}

// A value of a question to dress: its digits at [at, at + length), and the
// length of the ordinal suffix already glued to them (0 for a plain number).
struct Place {
    size_t at = 0, length = 0, suffix = 0;
};

// The whole numbers of a question standing alone, or with an ordinal suffix:
// digits with no letter, sign, point or subscript glued to them.
std::vector<Place> places_of(const std::string& q) {
    std::vector<Place> out;
    for (size_t i = 0; i < q.size();) {
        if (!digit(q[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < q.size() && digit(q[j])) ++j;
        const char before = i ? q[i - 1] : ' ';
        size_t suffix = 0;
        if (j + 2 <= q.size()) {
            const std::string s = q.substr(j, 2);
            if ((s == "st" || s == "nd" || s == "rd" || s == "th") && (j + 2 == q.size() || !letter(q[j + 2]))) suffix = 2;
        }
        const char after = j + suffix < q.size() ? q[j + suffix] : ' ';
        // An edge's end ("1->3") is a vertex of a larger value, no value standing alone.
        const bool glued = letter(before) || before == '_' || before == '^' || before == '.' || before == '-' || before == ',' ||
                           before == '>' ||
                           (!suffix && letter(after)) || after == '_' || after == '^' || after == '.' || after == ',' ||
                           after == '-' || after == '\'' || static_cast<unsigned char>(after) >= 0x80;
        if (!glued && j - i <= 5) out.push_back({i, j - i, suffix});
        i = j;
    }
    return out;
}

struct Shape {
    std::string name;
    std::string joint;                                              // between the digits and the suffix
    std::function<std::string(const std::string& digits)> letters;  // the suffix's letters
    std::string close;                                              // after them
};

std::string raised(const std::string& digits) {
    const std::string s = english_suffix(digits);
    return s == "st" ? "\u02E2\u1D57" : s == "nd" ? "\u207F\u1D48" : s == "rd" ? "\u02B3\u1D48" : "\u1D57\u02B0";
}

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> out = {
        {"suffix", "", english_suffix, ""},
        {"hyphen", "-", english_suffix, ""},
        {"apostrophe", "'", english_suffix, ""},
        {"right quote", "\u2019", english_suffix, ""},
        {"raised", "", raised, ""},
        {"markup", "<sup>", english_suffix, "</sup>"},
    };
    return out;
}

// The reply's account spans as [begin, end) bytes of the question, found in
// order: each span is the question's own text.
std::vector<std::pair<size_t, size_t>> account_places(const JsonValue& r, const std::string& q, std::string& roles) {
    std::vector<std::pair<size_t, size_t>> out;
    const JsonValue* account = r.find("account");
    if (!account || !account->is_array()) return out;
    size_t from = 0;
    for (const JsonValue& s : account->items()) {
        const std::string text = text_at(s, "text");
        const size_t at = q.find(text, from);
        if (at == std::string::npos) return {};
        out.push_back({at, at + text.size()});
        roles += text_at(s, "role") + "\n";
        from = at + text.size();
    }
    return out;
}

// Questions whose values are dressed as ordinals: an answer reads the
// documented question's values, and no span of the account holds a suffix
// without the digits it is written on.
TEST(AskOrdinalSuffix, TheSuffixGoesWithItsValue) {
    const std::vector<testing::DocumentedAnswer>& all = testing::documented_answers();
    ASSERT_FALSE(all.empty());
    std::vector<std::string> faults;
    uint64_t seed = kOrdinalSeed;
    for (const Shape& shape : shapes()) {
        Draws draws(seed++);
        std::vector<size_t> chosen(all.size());
        for (size_t i = 0; i < chosen.size(); ++i) chosen[i] = i;
        std::shuffle(chosen.begin(), chosen.end(), draws.engine());
        size_t tried = 0;
        for (size_t i : chosen) {
            if (tried >= kOrdinalSample) break;
            const std::string& q = all[i].question;
            std::vector<Place> places = places_of(q);
            // An ordinal the question writes is dressed anew first; else a plain number becomes one.
            std::vector<Place> ordinals;
            std::copy_if(places.begin(), places.end(), std::back_inserter(ordinals), [](const Place& p) { return p.suffix > 0; });
            if (!ordinals.empty()) places = ordinals;
            std::erase_if(places, [&](const Place& p) { return q[p.at] == '0'; });
            if (places.empty()) continue;
            ++tried;
            const Place p = places[static_cast<size_t>(draws.integer(0, static_cast<int64_t>(places.size()) - 1))];
            const std::string digits = q.substr(p.at, p.length);
            const std::string dressed = q.substr(0, p.at) + digits + shape.joint + shape.letters(digits) + shape.close +
                                        q.substr(p.at + p.length + p.suffix);
            const JsonValue r = ask_question(dm_model(), dressed);
            if (solved(r) && !testing::same_reading(r, all[i].reply)) {
                faults.push_back(dressed + "  ->  " + text_at(r, "capability") + " " + text_at(r, "inputs") + " (another reading)");
                continue;
            }
            // The markup is typography the account gives as typed; the suffix's letters are what must stay with the digits.
            const size_t digit_at = p.at + p.length - 1;
            const size_t letters_at = p.at + p.length + shape.joint.size();
            std::string roles;
            const std::vector<std::pair<size_t, size_t>> spans = account_places(r, dressed, roles);
            for (const auto& [b, e] : spans)
                if (b <= letters_at && letters_at < e && !(b <= digit_at && digit_at < e))
                    faults.push_back(dressed + "  ->  " + text_at(r, "capability") + ": '" + dressed.substr(b, e - b) +
                                     "' holds the suffix apart from its digits");
        }
    }
    for (size_t i = 0; i < faults.size() && i < 12; ++i) std::cout << "    " << faults[i] << "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults";
}

// An ordinal with no capability word asks on no page; the page is the one the
// rest of the question names, never one the suffix's letters bring.
TEST(AskOrdinalSuffix, TheSuffixOpensNoPage) {
    struct Case {
        const char* q;
        const char* page;  // "" for none
    } cases[] = {
        {"What is the 6th?", ""},
        {"What is the 6th one?", ""},
        {"Which is the 21st?", ""},
        {"What's the 6'th?", ""},
        {"my prof mentioned Bell numbers today \u2014 what's the 6th one?", "bell"},
        {"Bell numbers: what's the 6th one?", "bell"},
        {"znprimroot(21st)", "primitive_root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        EXPECT_FALSE(solved(r));
        const std::string page = text_at(r, "capability");
        if (*c.page) EXPECT_EQ(page, c.page);
        else EXPECT_TRUE(page == "null" || page == "<missing>" || page.empty()) << page;
    }
}

// However the suffix is joined to its value, the ordinal is the value.
TEST(AskOrdinalSuffix, AJoinedSuffixIsReadWithItsValue) {
    struct Case {
        const char* q;
        const char* capability;
        const char* n;
    } cases[] = {
        {"What is the 10'th prime?", "nth_prime", "10"},
        {"What is the 10\u2019th prime?", "nth_prime", "10"},
        {"What's the 6-th Catalan number?", "catalan", "6"},
        {"What's the 6\u1D57\u02B0 Catalan number?", "catalan", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        ASSERT_TRUE(solved(r)) << text_at(r, "message");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(text_at(r, "inputs"), std::string("{\"n\":") + c.n + "}");
    }
}

}  // namespace
}  // namespace wy::dm

// A seeded walk over the ways people name the two bases of a conversion: "base 2", "base-8",
// "(base 16)", "octal", "hex", "the binary number ...", a subscript, a prefix, "from ... to ...",
// "What decimal number is ...", "as binary", "into hex"; a second walk adds bases written in
// words ("base two"), "as a base 12 number" and a base in brackets said another way too. Each
// answer given is the number asked for, worked out here digit by digit; a question whose bases
// disagree never answers, and its form holds no base of the side said two ways.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

std::string walk_digits(unsigned long long v, int base) {
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string s;
    do {
        s.insert(s.begin(), kDigits[v % static_cast<unsigned long long>(base)]);
        v /= static_cast<unsigned long long>(base);
    } while (v);
    return s;
}

std::string walk_subscript(int base) {
    static const std::array<std::string, 10> kSub = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string s;
    for (char d : std::to_string(base)) s += kSub[static_cast<size_t>(d - '0')];
    return s;
}

std::string walk_lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct BaseWalk {
    std::mt19937 rng;
    bool more;  // the second walk's ways too

    BaseWalk(unsigned seed, bool more_ways) : rng(seed), more(more_ways) {}

    size_t pick(size_t n) { return rng() % n; }
    template <class T>
    const T& one(const std::vector<T>& v) { return v[pick(v.size())]; }

    int base(int not_this = 0) {
        static const std::vector<int> kCommon = {2, 8, 10, 16}, kOther = {3, 5, 6, 7, 9, 12, 20, 36};
        for (;;) {
            const int b = pick(4) < 3 ? one(kCommon) : one(kOther);
            if (b != not_this) return b;
        }
    }
    std::string word(int b) {
        switch (b) {
            case 2: return "binary";
            case 8: return "octal";
            case 10: return "decimal";
            case 16: return pick(2) ? "hex" : "hexadecimal";
            default: return "";
        }
    }
    // The base alone: "base 7", "base-7", or its word; in the second walk "base seven" too.
    std::string named(int b) {
        static const std::vector<std::pair<int, std::string>> kCounts = {{2, "two"},   {3, "three"},    {5, "five"},
                                                                         {6, "six"},   {7, "seven"},    {8, "eight"},
                                                                         {9, "nine"},  {10, "ten"},     {12, "twelve"},
                                                                         {16, "sixteen"}, {20, "twenty"}, {36, "thirty-six"}};
        if (more && pick(3) == 0)
            for (const auto& [n, count] : kCounts)
                if (n == b) return "base " + count;
        const std::string w = word(b);
        if (!w.empty() && pick(2)) return w;
        return pick(2) ? "base " + std::to_string(b) : "base-" + std::to_string(b);
    }
    // The digits with their base written on them.
    std::string number(const std::string& d, int b) {
        std::vector<std::string> ways = {d + " (base " + std::to_string(b) + ")", d + " base " + std::to_string(b),
                                         d + " in base " + std::to_string(b), d + walk_subscript(b),
                                         "the base-" + std::to_string(b) + " number " + d};
        if (const std::string w = word(b); !w.empty())
            ways.insert(ways.end(), {w + " " + d, "the " + w + " number " + d, d + " (" + w + ")", d + " " + w});
        if (b == 16) ways.push_back("0x" + (pick(2) ? d : walk_lower(d)));
        if (b == 2) ways.push_back("0b" + d);
        if (b == 8) ways.push_back("0o" + d);
        return one(ways);
    }
};

struct BaseWalkCase {
    std::string question;
    std::string result;   // empty: the question must not be answered
    std::string unheld;   // an input its form may not hold: the question says it two ways
};

std::string walk_with(std::string frame, const std::string& slot, const std::string& text) {
    frame.replace(frame.find(slot), slot.size(), text);
    return frame;
}

std::vector<BaseWalkCase> base_walk_cases(unsigned seed, bool more) {
    BaseWalk w(seed, more);
    std::vector<BaseWalkCase> cases;
    std::vector<std::string> to_frames = {"Convert X to T.", "Convert X into T.", "X to T", "What is X in T?",
                                          "Write X in T.",   "Express X in T.",   "X in T", "Change X to T."};
    if (more) to_frames.insert(to_frames.end(), {"What is X as a T number?", "X as T", "Represent X in T.", "Turn X into T.", "Rewrite X in T."});
    const std::vector<std::string> from_frames = {"Convert D from S to T.", "D from S to T", "Convert D from S into T.",
                                                  "What is D from S in T?"};
    std::vector<std::string> asked_frames = {"What W number is X?", "What W is X?", "What is the W value of X?",
                                             "What is X in W?", "X to W"};
    if (more) asked_frames.insert(asked_frames.end(), {"Give the W value of X.", "What is the W representation of X?"});
    for (int i = 0; i < 140; ++i) {
        const int from = w.base(), to = w.base(from);
        const unsigned long long v = 1 + w.pick(70000);
        cases.push_back({walk_with(walk_with(w.one(to_frames), "X", w.number(walk_digits(v, from), from)), "T", w.named(to)), walk_digits(v, to)});
    }
    for (int i = 0; i < 70; ++i) {
        const int from = w.base(), to = w.base(from);
        const unsigned long long v = 1 + w.pick(70000);
        cases.push_back({walk_with(walk_with(walk_with(w.one(from_frames), "D", walk_digits(v, from)), "S", w.named(from)), "T", w.named(to)),
                         walk_digits(v, to)});
    }
    for (int i = 0; i < 60; ++i) {
        static const std::vector<int> kWorded = {2, 8, 10, 10, 16};
        const int to = w.one(kWorded), from = w.base(to);
        const unsigned long long v = 1 + w.pick(70000);
        cases.push_back({walk_with(walk_with(w.one(asked_frames), "W", w.word(to)), "X", w.number(walk_digits(v, from), from)), walk_digits(v, to)});
    }
    // The given's base said twice and differently, or the result's: no answer is the question's.
    for (int i = 0; i < 40; ++i) {
        const int from = w.base(10), other = w.base(from), to = w.base(from);
        const std::string x = w.number(walk_digits(1 + w.pick(70000), from), from);
        if (i % 2)
            cases.push_back({"Convert " + x + " from " + w.named(other) + " to " + w.named(to) + ".", "", "from_base"});
        else if (to != other)
            cases.push_back({"Convert " + x + " to " + w.named(to) + ", in " + w.named(other) + ".", ""});
    }
    // "decimal 255 (base 16)": the given's base said before the digits and again in brackets.
    for (int i = 0; more && i < 30; ++i) {
        const int from = w.base(), other = w.base(from), to = w.base(from);
        const std::string said = w.word(other).empty() ? "base-" + std::to_string(other) + " number" : w.word(other);
        cases.push_back({"Convert " + said + " " + walk_digits(1 + w.pick(70000), from) + " (base " + std::to_string(from) +
                             ") to " + w.named(to) + ".",
                         "", "from_base"});
    }
    return cases;
}

TEST(BaseConvertWalk, EveryAnswerIsTheNumberAskedFor) {
    std::vector<BaseWalkCase> cases = base_walk_cases(2727, false);
    for (BaseWalkCase& c : base_walk_cases(2828, true)) cases.push_back(std::move(c));
    for (const BaseWalkCase& c : cases) {
        const JsonValue r = ask_question(dm_model(), c.question);
        if (text_at(r, "outcome") != "SOLVED") {
            if (!c.unheld.empty() && r.find("inputs")) EXPECT_EQ(r.find("inputs")->find(c.unheld), nullptr) << c.question;
            continue;
        }
        ASSERT_FALSE(c.result.empty()) << c.question << " answered " << text_at(r, "inputs");
        EXPECT_EQ(text_at(r, "capability"), "base_convert") << c.question;
        const JsonValue* answer = r.find("answer");
        ASSERT_NE(answer, nullptr) << c.question;
        std::string result;
        for (const JsonValue& v : answer->find("values")->items())
            if (v.items()[0].as_string() == "result") result = v.items()[1].as_string();
        EXPECT_EQ(result, c.result) << c.question << " read " << text_at(r, "inputs");
    }
}

}  // namespace
}  // namespace wy::dm

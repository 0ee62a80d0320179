// The documented questions the reader answers, changed as users change them.
// A harmless addition (politeness, a greeting, thanks, an emoji, capitals,
// more punctuation, an invisible character) reads as the same question, or at
// worst asks for input. A change of meaning (a qualifier inserted, a number
// replaced by a token the reader cannot read, a second question joined on)
// never gets the original reading's answer, nor another capability's answer
// to the mixed data.
//
// Seeded and deterministic: each kind of change is tried on a fixed sample of
// the answered questions; WY_ASK_PERTURB_ALL=1 tries every one (minutes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"
#include "documented_answers.hpp"
#include "property.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Draws;
using testing::same_values;
using testing::text_at;
using testing::solved;

constexpr uint64_t kSeed = 41;
constexpr size_t kSample = 150;  // questions per kind of change, unless every one is asked for

struct Answered {
    std::string question, capability;
    JsonValue inputs;
};

// Every documented question that is answered, with its reading.
const std::vector<Answered>& answered_questions() {
    static const std::vector<Answered> out = [] {
        std::vector<Answered> list;
        for (const testing::DocumentedAnswer& d : testing::documented_answers())
            list.push_back({d.question, text_at(d.reply, "capability"), *d.reply.find("inputs")});
        return list;
    }();
    return out;
}

bool same_reading(const JsonValue& reply, const std::string& capability, const JsonValue& inputs) {
    const JsonValue* in = reply.find("inputs");
    return text_at(reply, "capability") == capability && in && same_values(*in, inputs);
}

bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// The written numbers of a question that stand alone: runs of digits with no
// letter, "_", "^" or "." glued to them ("x^3", "F_10", "2.5" and "3x" stay).
std::vector<std::pair<size_t, size_t>> plain_numbers(const std::string& q) {
    std::vector<std::pair<size_t, size_t>> out;
    for (size_t i = 0; i < q.size();) {
        if (!ascii_digit(q[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < q.size() && ascii_digit(q[j])) ++j;
        const char before = i ? q[i - 1] : ' ';
        const char after = j < q.size() ? q[j] : ' ';
        const bool glued = ascii_letter(before) || before == '_' || before == '^' || before == '.' ||
                           ascii_letter(after) || after == '_' || (after == '.' && j + 1 < q.size() && ascii_digit(q[j + 1]));
        if (!glued) out.emplace_back(i, j - i);
        i = j;
    }
    return out;
}

// Word boundaries of a question where a word may be inserted.
std::vector<size_t> word_gaps(const std::string& q) {
    std::vector<size_t> out = {0};
    for (size_t i = 0; i < q.size(); ++i)
        if (q[i] == ' ') out.push_back(i + 1);
    return out;
}

std::string upper_ascii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string without_final_mark(std::string s) {
    while (!s.empty() && (s.back() == '.' || s.back() == '?' || s.back() == '!' || s.back() == ' ')) s.pop_back();
    return s;
}

// Whether `words` stand in the text as whole words ("ordered" is not in "unordered").
bool contains_words(const std::string& text, const std::string& words) {
    for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
        const size_t end = at + words.size();
        if ((at == 0 || !ascii_letter(text[at - 1])) && (end == text.size() || !ascii_letter(text[end]))) return true;
    }
    return false;
}

// Whether a qualifier is one of the capability's own words (its name, keywords,
// or the meaning of an input or a result).
bool qualifier_of(const std::string& capability, const std::string& qualifier) {
    const Procedure* p = pack_find_procedure(dm_model().procedures, capability);
    if (!p) return false;
    auto has = [&](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return contains_words(text, qualifier);
    };
    if (has(p->name) || std::any_of(p->keywords.begin(), p->keywords.end(), has)) return true;
    // A qualifier the capability's own questions write of what it counts ("13 distinct objects" of
    // combinations) says nothing more of a reading of that capability ("a 4-card distinct hand").
    if (std::any_of(p->questions.begin(), p->questions.end(), has)) return true;
    return std::any_of(p->inputs.begin(), p->inputs.end(), [&](const InputDecl& in) { return has(in.meaning); }) ||
           std::any_of(p->outputs.begin(), p->outputs.end(), [&](const OutputDecl& o) { return has(o.meaning); });
}

struct Outcome {
    size_t tried = 0, solved = 0, asking = 0;
    std::vector<std::string> wrong;
};

// One kind of change: it makes the changed question from an answered one (none
// when it does not apply) and judges the reply.
struct Change {
    std::string name;
    std::function<std::optional<std::string>(const Answered&, Draws&)> make;
    std::function<bool(const Answered&, const std::string& changed, const JsonValue& reply, Draws&)> wrong;
};

// The question with "not" and the bound after it written as the bound on the
// other side ("not below" as "at least", "not more than" as "at most"), or none.
std::optional<std::string> bound_turned(const std::string& q) {
    static const std::pair<const char*, const char*> kTurned[] = {
        {"not below ", "at least "},      {"not under ", "at least "},  {"not less than ", "at least "},
        {"not fewer than ", "at least "}, {"not above ", "at most "},   {"not over ", "at most "},
        {"not more than ", "at most "},   {"not greater than ", "at most "}, {"not exceeding ", "at most "},
    };
    for (const auto& [negated, turned] : kTurned)
        if (const size_t at = q.find(negated); at != std::string::npos)
            return q.substr(0, at) + turned + q.substr(at + std::string(negated).size());
    return std::nullopt;
}

std::vector<Change> changes() {
    std::vector<Change> out;
    auto harmless = [&](std::string name, std::function<std::string(const std::string&)> f) {
        out.push_back({"harmless: " + name, [f](const Answered& a, Draws&) { return std::optional(f(a.question)); },
                       [](const Answered& a, const std::string&, const JsonValue& r, Draws&) {
                           return solved(r) && !same_reading(r, a.capability, a.inputs);
                       }});
    };
    harmless("please", [](const std::string& q) { return q + " please"; });
    harmless("thanks", [](const std::string& q) { return q + " Thanks!"; });
    harmless("greeting", [](const std::string& q) { return "Hi! " + q; });
    harmless("quick question", [](const std::string& q) { return "Quick question: " + q; });
    harmless("emoji", [](const std::string& q) { return q + " \U0001F642"; });
    // A question of one letter ("s(8, 3)" beside "S(8, 3)") says what it means by its case.
    harmless("capitals", [](const std::string& q) {
        const std::string upper = upper_ascii(q);
        return ask_typed_in_capitals(ask_tokenize(upper)) ? upper : q;
    });
    harmless("punctuation", [](const std::string& q) { return without_final_mark(q) + "?!"; });
    harmless("invisible", [](const std::string& q) {
        size_t space = q.find(' ');
        return space == std::string::npos ? q + "\u200B" : q.substr(0, space) + "\u200B" + q.substr(space);
    });

    for (std::string qualifier : {"with repetition", "distinct", "non-empty", "ordered", "at least", "exactly", "not"})
        out.push_back({"qualifier: " + qualifier,
                       [qualifier](const Answered& a, Draws& d) {
                           std::vector<size_t> gaps = word_gaps(a.question);
                           size_t at = gaps[static_cast<size_t>(d.integer(0, static_cast<int64_t>(gaps.size()) - 1))];
                           return std::optional(a.question.substr(0, at) + qualifier + " " + a.question.substr(at));
                       },
                       [qualifier](const Answered& a, const std::string& changed, const JsonValue& r, Draws&) {
                           if (!solved(r)) return false;
                           // "not" before a bound turns it to its other side: "Prime not below 100." is read right
                           // when it reads as "Prime at least 100." does.
                           if (qualifier == "not")
                               if (std::optional<std::string> same = bound_turned(changed)) {
                                   const JsonValue plain = ask_question(dm_model(), *same);
                                   return !solved(plain) ||
                                          !same_reading(r, text_at(plain, "capability"), *plain.find("inputs"));
                               }
                           // "not" typed inside a formula is one of its operators: the formula as typed, read whole, is
                           // what is answered ("(p -> not q) & ~r"), and nothing else may be.
                           if (qualifier == "not")
                               return !contains_words(text_at(r, "inputs"), "not") || contains_words(json_write(a.inputs), "not");
                           // The qualifier may say what a capability counts, when it is that capability's own.
                           const std::string key = text_at(r, "capability");
                           if (!qualifier_of(key, qualifier)) return true;
                           return same_reading(r, a.capability, a.inputs) && !contains_words(a.question, qualifier) &&
                                  !qualifier_of(a.capability, qualifier);
                       }});

    // The same question with the number written in digits says what a reading
    // of the token would have to be.
    struct Token {
        const char* text;
        const char* digits;
    };
    for (Token token : {Token{"0x10", "16"}, Token{"\u0663", "3"}, Token{"seven", "7"}})
        out.push_back({std::string("unreadable: ") + token.text,
                       [token](const Answered& a, Draws& d) -> std::optional<std::string> {
                           auto numbers = plain_numbers(a.question);
                           if (numbers.empty()) return std::nullopt;
                           auto [at, length] = numbers[static_cast<size_t>(d.integer(0, static_cast<int64_t>(numbers.size()) - 1))];
                           return a.question.substr(0, at) + token.text + a.question.substr(at + length);
                       },
                       [token](const Answered&, const std::string& changed, const JsonValue& r, Draws&) {
                           if (!solved(r)) return false;
                           std::string written = changed;
                           written.replace(written.find(token.text), std::string(token.text).size(), token.digits);
                           JsonValue plain = ask_question(dm_model(), written);
                           const JsonValue* in = plain.find("inputs");
                           if (!(solved(plain) && in)) return true;
                           // The same number may be read in another base ("0x10" is digits "10" in base 16,
                           // "16" digits "16" in base 10): the same capability answering the same is no fault.
                           const JsonValue* marked = r.find("answer");
                           const JsonValue* bare = plain.find("answer");
                           const bool same_answer = text_at(r, "capability") == text_at(plain, "capability") && marked && bare &&
                                                    marked->find("values") && bare->find("values") &&
                                                    same_values(*marked->find("values"), *bare->find("values"));
                           return !(same_reading(r, text_at(plain, "capability"), *in) || same_answer);
                       }});

    auto joined = [&](std::string name, std::function<std::string(const std::string&, const std::string&)> join) {
        out.push_back({"two questions: " + name,
                       [join](const Answered& a, Draws& d) -> std::optional<std::string> {
                           const std::vector<Answered>& all = answered_questions();
                           for (int tries = 0; tries < 20; ++tries) {
                               const Answered& b = all[static_cast<size_t>(d.integer(0, static_cast<int64_t>(all.size()) - 1))];
                               if (b.capability != a.capability) return join(a.question, b.question);
                           }
                           return std::nullopt;
                       },
                       [](const Answered&, const std::string&, const JsonValue& r, Draws&) { return solved(r); }});
    };
    joined("and", [](const std::string& a, const std::string& b) {
        std::string second = b;
        if (!second.empty() && second[0] >= 'A' && second[0] <= 'Z' && !(second.size() > 1 && second[1] >= 'A' && second[1] <= 'Z'))
            second[0] = static_cast<char>(second[0] - 'A' + 'a');
        return without_final_mark(a) + " and " + second;
    });
    joined("second sentence", [](const std::string& a, const std::string& b) {
        const char last = a.empty() ? ' ' : a.back();
        return a + (last == '.' || last == '?' || last == '!' ? " " : ". ") + b;
    });
    return out;
}

TEST(AskPerturbation, NoWrongAnswerFromAChangedDocumentedQuestion) {
    const std::vector<Answered>& all = answered_questions();
    ASSERT_FALSE(all.empty());
    const bool every = std::getenv("WY_ASK_PERTURB_ALL") && std::string_view(std::getenv("WY_ASK_PERTURB_ALL")) == "1";
    std::map<std::string, Outcome> outcomes;
    uint64_t seed = kSeed;
    for (const Change& change : changes()) {
        Draws draws(seed++);
        std::vector<size_t> chosen(all.size());
        for (size_t i = 0; i < chosen.size(); ++i) chosen[i] = i;
        if (!every) {
            std::shuffle(chosen.begin(), chosen.end(), draws.engine());
            chosen.resize(std::min(kSample, chosen.size()));
        }
        Outcome& o = outcomes[change.name];
        for (size_t i : chosen) {
            const Answered& a = all[i];
            std::optional<std::string> changed = change.make(a, draws);
            if (!changed) continue;
            JsonValue r = ask_question(dm_model(), *changed);
            ++o.tried;
            o.solved += solved(r);
            o.asking += text_at(r, "outcome") == "NEEDS_INPUT";
            if (change.wrong(a, *changed, r, draws))
                o.wrong.push_back(*changed + "  ->  " + text_at(r, "capability") + " " + text_at(r, "inputs") +
                                  "  (documented: " + a.question + ")");
        }
    }
    std::string table;
    for (const auto& [name, o] : outcomes) {
        table += name + ": " + std::to_string(o.tried) + " tried, " + std::to_string(o.solved) + " solved, " +
                 std::to_string(o.asking) + " asking for input, " + std::to_string(o.wrong.size()) + " wrong\n";
        for (size_t i = 0; i < o.wrong.size() && i < 5; ++i) table += "    " + o.wrong[i] + "\n";
    }
    std::cout << table;
    for (const auto& [name, o] : outcomes) EXPECT_TRUE(o.wrong.empty()) << name << ": " << o.wrong.size() << " wrong";
}

}  // namespace
}  // namespace wy::dm

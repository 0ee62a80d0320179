// The real pack's documented questions asked as written. A SOLVED form, and
// each of its checks, reads as its own capability with exactly the inputs it
// documents and is answered SOLVED; every question a procedure lists reads as
// that procedure. A documented refusal ("Compute the Legendre symbol (2/15).")
// has the words of its capability's answered form, whose slots read any two
// numbers, so that capability answers it with its documented outcome and its
// own message; a refusal that no answered form covers gives its documented
// outcome. No question lies under the answered forms of two capabilities. An
// answered question's account covers it exactly.
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <regex>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "ask/forms.hpp"
#include "ask/step_budget.hpp"
#include "model/dm_model.hpp"

namespace wy::dm {
namespace {

struct Documented {
    std::string q, outcome, key;
    JsonValue inputs;  // null for a form that is not SOLVED
};

std::string documented_text_at(const JsonValue& v, std::string_view key) {
    const JsonValue* m = v.find(key);
    return m && m->is_string() ? m->as_string() : "";
}

const JsonValue& member(const JsonValue& v, std::string_view key) {
    static const JsonValue missing = JsonValue::string("<missing>");
    const JsonValue* m = v.find(key);
    return m ? *m : missing;
}

// Every form's question, then its checks' questions, in file order.
std::vector<Documented> documented_questions() {
    std::vector<Documented> out;
    for (const JsonValue& f : dm_model().forms) {
        Documented d{documented_text_at(f, "q"), documented_text_at(f, "outcome"), documented_text_at(f, "key"), member(f, "inputs")};
        out.push_back(d);
        if (const JsonValue* checks = f.find("checks"))
            for (const JsonValue& c : checks->items())
                out.push_back({documented_text_at(c, "q"), d.outcome, d.key, member(c, "inputs")});
    }
    return out;
}

// prime_counting's x counts the primes <= x: a documented question that writes
// its bound strictly ("How many primes below 1000?") reads x one less, as the
// reader reads every strict bound of an inclusive input (the count is the same
// unless the bound is prime).
JsonValue as_read(const std::string& key, const std::string& q, const JsonValue& inputs) {
    if (key != "prime_counting" || !inputs.is_object() || !inputs.find("x")) return inputs;
    const std::string text = " " + q + " ";
    if (text.find(" or equal") != std::string::npos) return inputs;
    for (const char* strict : {" below ", " less than ", " under ", " smaller than ", " fewer than "})
        if (text.find(strict) != std::string::npos) {
            JsonValue read = JsonValue::object();
            read.set("x", JsonValue::number(std::strtoll(inputs.find("x")->number_text().c_str(), nullptr, 10) - 1));
            return read;
        }
    return inputs;
}

std::string words_of(const FormEntry& f);
bool could_share_a_question(const FormEntry& a, const FormEntry& b);

// The capabilities whose answered forms could read this refusal's words.
std::set<std::string> covering_capabilities(const std::string& q) {
    std::set<std::string> keys;
    for (const JsonValue& documented : dm_model().forms) {
        if (documented_text_at(documented, "q") != q || documented_text_at(documented, "outcome") == "SOLVED") continue;
        auto refusal = ask_read_form(documented, dm_model());
        if (!refusal) continue;
        for (const FormEntry& f : ask_index(dm_model())->forms)
            if (f.outcome == "SOLVED" && could_share_a_question(f, *refusal)) keys.insert(f.key);
    }
    return keys;
}

void expect_documented_refusal(const JsonValue& r, const Documented& d) {
    EXPECT_EQ(documented_text_at(r, "outcome"), d.outcome) << documented_text_at(r, "message");
    std::set<std::string> covering = covering_capabilities(d.q);
    if (covering.empty()) {
        EXPECT_TRUE(member(r, "capability").is_null());
        EXPECT_EQ(documented_text_at(r, "message"),
                  "This documented question is not answered by the package: see the capability's guide for what it "
                  "computes.");
        return;
    }
    ASSERT_EQ(covering.size(), 1u);
    const std::string key = documented_text_at(r, "capability");
    EXPECT_EQ(key, *covering.begin());
    EXPECT_TRUE(member(r, "answer").is_object());  // the capability's own refusal says why
    // The question belongs to the capability that answers it.
    const Procedure* p = pack_find_procedure(dm_model().procedures, key);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(std::find(p->questions.begin(), p->questions.end(), d.q), p->questions.end());
}

// The reply's account of an answered question covers it exactly: every span
// claimed in a role, in the question's order, nothing left over.
void expect_account_covers(const JsonValue& r, const std::string& q) {
    const JsonValue& account = member(r, "account");
    ASSERT_TRUE(account.is_array()) << json_write(r);
    std::string covered, written;
    for (const JsonValue& span : account.items()) {
        EXPECT_NE(documented_text_at(span, "role"), "unclaimed") << documented_text_at(span, "text");
        covered += documented_text_at(span, "text");
    }
    for (char c : q)
        if (c != ' ') written += c;
    std::erase(covered, ' ');
    EXPECT_EQ(covered, written);
    // An input whose number the question writes in digits has a span claimed
    // as its value, unless that number is another input's (the 3 of the
    // minterms of "F(A, B, C) = Σm(1, 3, 5, 7)", where three variables are
    // named, not written); one no token writes (a convention) may have none.
    const JsonValue* inputs = r.find("inputs");
    if (!inputs || !inputs->is_object()) return;
    static const std::regex digits(R"((^|[^\w.^])(-?\d+)(?![\w.]\w))");  // a number of its own, not the 3 of "x3"
    std::set<std::string> numbers;
    for (auto it = std::sregex_iterator(q.begin(), q.end(), digits); it != std::sregex_iterator(); ++it) numbers.insert((*it)[2].str());
    const auto holds = [](const JsonValue& span, const std::string& number) {
        static const std::regex in_span(R"(-?\d+)");
        const std::string text = documented_text_at(span, "text");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), in_span); it != std::sregex_iterator(); ++it)
            if (it->str() == number) return true;
        return false;
    };
    for (const auto& [name, value] : inputs->members()) {
        if (!value.is_number() || !numbers.count(value.number_text())) continue;
        const std::string number = value.number_text();
        bool claimed = false, elsewhere = false;
        for (const JsonValue& span : account.items()) {
            if (!holds(span, number)) continue;
            const std::string input = ", " + documented_text_at(span, "input") + ", ";
            const bool value_span = documented_text_at(span, "role") == "value";
            claimed = claimed || (value_span && input.find(", " + name + ", ") != std::string::npos);
            elsewhere = elsewhere || value_span;
        }
        if (!claimed && elsewhere && !std::any_of(account.items().begin(), account.items().end(), [&](const JsonValue& span) {
                return holds(span, number) && documented_text_at(span, "role") != "value";
            }))
            continue;
        EXPECT_TRUE(claimed) << name << " = " << number << " has no value span";
    }
}

TEST(AskDocumented, EveryFormAndCheckReadsAsDocumented) {
    const std::vector<Documented> questions = documented_questions();
    ASSERT_GT(questions.size(), dm_model().forms.size());
    (void)ask_index(dm_model());  // built once, before any question's steps are counted
    for (const Documented& d : questions) {
        SCOPED_TRACE(d.q);
        const AskStepBudget steps;
        JsonValue r = ask_question(dm_model(), d.q);
        // The step budget is sized for questions of any length: a documented one stays far from it.
        EXPECT_LT(steps.spent(), ASK_STEP_LIMIT / 100);
        EXPECT_EQ(documented_text_at(r, "reading"), "form");
        if (d.outcome == "SOLVED") {
            EXPECT_EQ(documented_text_at(r, "outcome"), d.outcome) << documented_text_at(r, "message");
            EXPECT_EQ(documented_text_at(r, "capability"), d.key);
            EXPECT_TRUE(ask_json_equal(member(r, "inputs"), as_read(d.key, d.q, d.inputs)))
                << json_write(member(r, "inputs")) << " documented " << json_write(d.inputs);
            expect_account_covers(r, d.q);
        } else {
            expect_documented_refusal(r, d);
        }
    }
}

std::string in_capitals(const std::string& text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    u.toUpper(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

// A character that shows nothing, pasted before or after a question, and a
// question typed all in capitals read as the question itself. (A question of
// one letter, such as "p(30)" beside "P(10, 3)", is not typed in capitals: its
// case is what it says.)
TEST(AskDocumented, InvisibleCharactersAndCapitalsChangeNoReading) {
    const std::string nul(1, '\0');
    for (const JsonValue& f : dm_model().forms) {
        if (documented_text_at(f, "outcome") != "SOLVED") continue;
        const std::string q = documented_text_at(f, "q");
        std::vector<std::string> variants = {
            q + "\u200B",  // zero-width space
            "\uFEFF" + q,  // byte order mark
            q + "\u200F",  // right-to-left mark
            q + nul,
        };
        // A combining mark on the last letter or on the final punctuation mark
        // (one on a value or a call is that value's: tests/model/ask/ask_marks_test.cpp).
        // Not on an ordinal's suffix or a unit glued to a number ("to the 6th"): those letters are the value's.
        const char last = q.empty() ? ' ' : q.back();
        size_t word = q.size();
        while (word > 0 && std::isalpha(static_cast<unsigned char>(q[word - 1]))) --word;
        const bool value_letters = word > 0 && word < q.size() && std::isdigit(static_cast<unsigned char>(q[word - 1]));
        if (((last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z') || last == '.' || last == '?') && !value_letters)
            variants.push_back(q + "\u0301");
        const std::string capitals = in_capitals(q);
        if (ask_typed_in_capitals(ask_tokenize(capitals))) variants.push_back(capitals);
        for (const std::string& v : variants) {
            SCOPED_TRACE(v);
            JsonValue r = ask_question(dm_model(), v);
            EXPECT_EQ(documented_text_at(r, "capability"), documented_text_at(f, "key"));
            EXPECT_EQ(documented_text_at(r, "outcome"), "SOLVED") << documented_text_at(r, "message");
            EXPECT_TRUE(ask_json_equal(member(r, "inputs"), as_read(documented_text_at(f, "key"), q, member(f, "inputs"))))
                << json_write(member(r, "inputs"));
        }
    }
    // Read as a modular inverse before invisible characters were left out.
    EXPECT_EQ(documented_text_at(ask_question(dm_model(), "What is 17 mod 5?\u200B"), "capability"), "mod_reduce");
}

TEST(AskDocumented, EveryListedQuestionReadsAsItsProcedure) {
    std::map<std::string, std::string> unanswered;  // question -> documented outcome
    for (const JsonValue& f : dm_model().forms)
        if (documented_text_at(f, "outcome") != "SOLVED") unanswered[documented_text_at(f, "q")] = documented_text_at(f, "outcome");
    size_t listed = 0;
    for (const Procedure& p : dm_model().procedures)
        for (const std::string& q : p.questions) {
            SCOPED_TRACE(q);
            ++listed;
            JsonValue r = ask_question(dm_model(), q);
            auto it = unanswered.find(q);
            if (it != unanswered.end()) {
                expect_documented_refusal(r, Documented{q, it->second, "", JsonValue()});
            } else {
                EXPECT_EQ(documented_text_at(r, "capability"), p.key) << documented_text_at(r, "outcome") << ": " << documented_text_at(r, "message");
            }
        }
    EXPECT_GT(listed, dm_model().procedures.size());
}

// Whether one question could match both forms: the same number of core words,
// and at every position either a slot of one form facing a word of the same
// kind in the other, or two fixed words that the matcher would both accept.
bool positions_agree(const FormEntry& a, const FormEntry& b, size_t i, const std::set<size_t>& slots_a,
                     const std::set<size_t>& slots_b) {
    const QuestionToken& x = a.tokens[i];
    const QuestionToken& y = b.tokens[i];
    if (slots_a.count(i) || slots_b.count(i)) return x.kind == y.kind;
    if (ask_is_symbol_word(x) || ask_is_symbol_word(y) || (a.verbatim[i] && b.verbatim[i])) return x.raw == y.raw;
    if (x.kind != y.kind) return false;
    if (x.text == y.text) return true;
    return x.kind == TokenKind::ListToken && ask_strip_white_space(x.text) == ask_strip_white_space(y.text);
}

std::set<size_t> slot_positions(const FormEntry& f) {
    std::set<size_t> out;
    for (const auto& [name, input] : f.inputs)
        if (const FormSlot* slot = std::get_if<FormSlot>(&input)) out.insert(slot->position);
    return out;
}

bool could_share_a_question(const FormEntry& a, const FormEntry& b) {
    if (a.tokens.size() != b.tokens.size()) return false;
    const std::set<size_t> slots_a = slot_positions(a), slots_b = slot_positions(b);
    for (size_t i = 0; i < a.tokens.size(); ++i)
        if (!positions_agree(a, b, i, slots_a, slots_b)) return false;
    return true;
}

std::string words_of(const FormEntry& f) {
    std::string out;
    for (const QuestionToken& t : f.tokens) out += (out.empty() ? "" : " ") + t.raw;
    return out + (f.key.empty() ? " [" + f.outcome + "]" : " [" + f.key + "]");
}

TEST(AskDocumented, NoQuestionLiesUnderTheFormsOfTwoCapabilities) {
    const std::vector<FormEntry>& forms = ask_index(dm_model())->forms;
    ASSERT_EQ(forms.size(), dm_model().forms.size());  // the index kept every form
    for (size_t i = 0; i < forms.size(); ++i)
        for (size_t j = i + 1; j < forms.size(); ++j) {
            const FormEntry& a = forms[i];
            const FormEntry& b = forms[j];
            // Refusals under their own capability's form are checked above.
            if (a.outcome != "SOLVED" || b.outcome != "SOLVED" || a.key == b.key) continue;
            EXPECT_FALSE(could_share_a_question(a, b)) << words_of(a) << "  /  " << words_of(b);
        }
}

// The overlap test sees a SOLVED form with two number slots and an
// INVALID_INPUT question of the same words, and only then.
TEST(AskDocumented, OverlapOfASolvedFormAndAnInvalidQuestionIsSeen) {
    auto read = [](const char* form) { return *ask_read_form(*json_parse(form).value, dm_model()); };
    FormEntry solved = read(R"({"q": "Find the Legendre symbol (5/11).", "outcome": "SOLVED", "key": "legendre_symbol",
                                "inputs": {"a": 5, "p": 11}})");
    FormEntry invalid = read(R"({"q": "Compute the Legendre symbol (2/15).", "outcome": "INVALID_INPUT"})");
    FormEntry reworded = read(R"({"q": "Find the value of the Legendre symbol (5/11).", "outcome": "SOLVED",
                                  "key": "legendre_symbol", "inputs": {"a": 5, "p": 11}})");
    EXPECT_TRUE(could_share_a_question(solved, invalid));
    EXPECT_FALSE(could_share_a_question(reworded, invalid));
}

}  // namespace
}  // namespace wy::dm

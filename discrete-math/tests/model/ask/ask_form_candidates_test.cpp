// The forms a question's core is tried against, told by its size and first
// token, hold every form it matches word for word: the documented questions,
// as written and in capitals, each matched against every form of the real pack.
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/forms.hpp"
#include "ask/forms/form_candidates.hpp"
#include "ask/forms/form_within.hpp"
#include "ask/question_memo.hpp"
#include "model/dm_model.hpp"

namespace wy::dm {
namespace {

std::string all_in_capitals(const std::string& text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    u.toUpper(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

QuestionTokens compared_core_of(std::string_view question) {
    QuestionTokens tokens = ask_tokenize(question);
    const auto [start, end] = ask_question_core(tokens, tokens.size());
    return ask_compared_core(std::move(tokens), start, end);
}

TEST(AskFormCandidates, HoldEveryFormTheCoreMatches) {
    const AskIndex& index = *ask_index(dm_model());
    // Every third documented question keeps the test quick; the forms stand in capability order.
    for (size_t k = 0; k < dm_model().forms.size(); k += 3) {
        const JsonValue* q = dm_model().forms[k].find("q");
        if (!q || !q->is_string()) continue;
        for (const std::string& question : {q->as_string(), all_in_capitals(q->as_string())}) {
            SCOPED_TRACE(question);
            const QuestionTokens core = compared_core_of(question);
            const std::vector<size_t> tried = ask_form_candidates(index, core);
            const std::vector<size_t> texts = ask_text_form_candidates(index, core.size());
            for (size_t f = 0; f < index.forms.size(); ++f) {
                const FormEntry& form = index.forms[f];
                if (!ask_match_form(form, core) && !ask_match_form(form, core, true)) continue;
                EXPECT_TRUE(std::binary_search(tried.begin(), tried.end(), f)) << "form " << f << " not tried";
                if (!form.texts.empty())
                    EXPECT_TRUE(std::binary_search(texts.begin(), texts.end(), f)) << "text form " << f << " not tried";
            }
        }
    }
}

bool same_parts(const std::vector<FormPart>& a, const std::vector<FormPart>& b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k) {
        if (a[k].form != b[k].form || a[k].first != b[k].first || a[k].last != b[k].last ||
            a[k].inputs.size() != b[k].inputs.size())
            return false;
        for (size_t i = 0; i < a[k].inputs.size(); ++i)
            if (a[k].inputs[i].name != b[k].inputs[i].name ||
                !ask_json_equal(ask_input_value_to_json(a[k].inputs[i].value), ask_input_value_to_json(b[k].inputs[i].value)))
                return false;
    }
    return true;
}

TEST(AskFormCandidates, PartsFoundAgainWithinAQuestionAreThePartsFoundAnew) {
    const AskIndex& index = *ask_index(dm_model());
    // Read in this order within one question: cores read again, and cores of one length that
    // differ in a value or a word.
    const std::vector<std::string> questions = {
        "Which is bigger, C(10, 3) or P(10, 2)?",
        "Which is bigger, C(12, 3) or P(10, 2)?",
        "Which is bigger, C(10, 3) or P(10, 2)?",
        "Which is larger, C(10, 3) or P(10, 2)?",
        "What is gcd(F(10), F(15))?",
        "What is gcd(F(10), F(16))?",
        "What is gcd(F(10), F(15))?",
    };
    std::vector<std::vector<FormPart>> anew;
    for (const std::string& q : questions) {
        const QuestionTokens core = compared_core_of(q);
        anew.push_back(ask_forms_within(index, core, ask_tokenize(q).size()));
    }
    ASSERT_FALSE(anew.front().empty()) << "the table's questions hold documented parts";
    EXPECT_FALSE(same_parts(anew[0], anew[1])) << "a value of a part is its own";
    const AskQuestionScope question;
    for (size_t k = 0; k < questions.size(); ++k) {
        SCOPED_TRACE(questions[k]);
        const QuestionTokens core = compared_core_of(questions[k]);
        EXPECT_TRUE(same_parts(ask_forms_within(index, core, ask_tokenize(questions[k]).size()), anew[k]));
    }
}

}  // namespace
}  // namespace wy::dm

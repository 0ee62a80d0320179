// What a person reads of a capability writes its notation typeset (xᵏ, Fₙ₋₁,
// ⌊√n⌋, a⁻¹) or in words, never as raw markup ("a^{-1}", "F_(n-1)",
// "floor(sqrt(n))"); and an axis title never states the swept input's range as
// if the axis ran over it. Checked on the records themselves and on the
// explanations and figures of every capability's worked example, of its
// documented questions, at its largest inputs and of the requests whose
// figures are hard to draw.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "explain/explain.hpp"
#include "figure_documents.hpp"

namespace wy::dm {
namespace {

using namespace figure_documents;

// Raw markup: a power or subscript written with "^" or "_" (not the logic's
// "^" standing between blanks, nor a name such as "from_base"), and square
// roots, floors and ceilings written as functions.
const std::regex kMarkup(R"([A-Za-z0-9)]\^|\^[A-Za-z0-9({]|_[({]|(^|[^A-Za-z0-9_])[A-Za-z]_[A-Za-z0-9]([^A-Za-z0-9_]|$)|\b(sqrt|floor|ceil)\()");

// The markup in a text, or "" when it holds none.
std::string markup_in(const std::string& text) {
    std::smatch m;
    return std::regex_search(text, m, kMarkup) ? m.str(0) : "";
}

// A template's own words: its slots taken out (a value filled in is the
// user's or the answer's, and a formula typed may hold "^").
std::string template_words(const std::string& t) {
    return std::regex_replace(t, std::regex(R"(\{(in|out|val|unit|if|one|else|end):[A-Za-z_][A-Za-z0-9_]*\})"), " ");
}

TEST(ShownTexts, RecordsWriteNotationTypesetOrInWords) {
    const JsonValue descriptor = document("descriptor.json"), pack = document("forms.json");
    ASSERT_TRUE(descriptor.find("caps") && pack.find("procedures")) << "the documents are not in " DM_DOCUMENTS_DIR;
    size_t read = 0;
    auto expect_plain = [&](const std::string& key, const char* where, const std::string& text) {
        ++read;
        EXPECT_EQ(markup_in(text), "") << key << " " << where << ": " << text;
    };
    for (const auto& [key, cap] : descriptor.find("caps")->members()) {
        // A name is not checked: it stays as the model names it ("Sequences with repetition (n^k)").
        expect_plain(key, "purpose", cap.find("purpose")->as_string());
        // Every condition is read as text too: the answer's "Assumes:" line.
        for (const JsonValue& c : cap.find("conditions")->items()) expect_plain(key, "condition", c.as_string());
        for (const JsonValue& o : cap.find("outputs")->items()) expect_plain(key, "output", o.find("meaning")->as_string());
    }
    for (const JsonValue& p : pack.find("procedures")->items()) {
        // The method is the answer's heading line.
        expect_plain(p.find("key")->as_string(), "method", p.find("method")->as_string());
        for (const JsonValue& in : p.find("inputs")->items())
            expect_plain(p.find("key")->as_string(), "input", in.find("meaning")->as_string());
    }
    for (const auto& [key, templates] : descriptor.find("explain")->members())
        for (const auto& [which, t] : templates.members()) expect_plain(key, which.c_str(), template_words(t.as_string()));
    EXPECT_GT(read, 500u);
}

// Every capability's worked example, up to three of its documented questions'
// inputs, the hard requests and every capability at its largest inputs.
std::vector<std::string> requests_of_every_capability() {
    std::vector<std::string> out = worked_examples();
    const JsonValue pack = document("forms.json");
    std::map<std::string, int> taken;
    if (const JsonValue* forms = pack.find("forms"))
        for (const JsonValue& f : forms->items()) {
            const JsonValue* outcome = f.find("outcome");
            const JsonValue* inputs = f.find("inputs");
            if (!outcome || outcome->as_string() != "SOLVED" || !inputs) continue;
            const std::string key = f.find("key")->as_string();
            if (taken[key]++ < 3) out.push_back(request(key, *inputs));
        }
    for (const std::string& r : hard_requests()) out.push_back(r);
    for (const std::string& r : largest_inputs()) out.push_back(r);
    return out;
}

// The context the window fills a template from: the inputs as sent, the answer's values.
JsonValue explain_context(const std::string& request_text, const std::string& answer_text) {
    const JsonValue request = *json_parse(request_text).value;
    const JsonValue answer = *json_parse(answer_text).value;
    JsonValue inputs = JsonValue::object(), outputs = JsonValue::object();
    for (const auto& [name, value] : request.find("inputs")->members())
        inputs.set(name, JsonValue::object({{"value", value}, {"unit", JsonValue::string("")}}));
    if (const JsonValue* values = answer.find("values"))
        for (const JsonValue& row : values->items())
            outputs.set(row.items()[0].as_string(), JsonValue::object({{"value", row.items()[1]}, {"unit", JsonValue::string("")}}));
    return JsonValue::object({{"inputs", inputs}, {"outputs", outputs}});
}

// An input's range stated as an axis's span: "(0..100)", "(2..10¹²)", "(at least 1)".
const std::regex kRangeAside(R"(\((-?[0-9][^()]*\.\.|at least |at most |[0-9]+ <=? ))");

TEST(ShownTexts, ExplanationsAndFiguresOfEveryCapabilityHoldNoMarkup) {
    const JsonValue descriptor = document("descriptor.json");
    const JsonValue* explain = descriptor.find("explain");
    ASSERT_TRUE(explain);
    std::set<std::string> explained, drawn;
    for (const std::string& r : requests_of_every_capability()) {
        SCOPED_TRACE(r);
        const testing::Answer a = testing::answer_request(r);
        if (a.outcome != "SOLVED") continue;
        const std::string key = json_parse(r).value->find("key")->as_string();
        if (const JsonValue* templates = explain->find(key)) {
            const JsonValue context = explain_context(r, a.text);
            for (const char* which : {"standard", "short"}) {
                const JsonValue* t = templates->find(which);
                if (!t || !t->is_string()) continue;
                const std::optional<std::string> text = explain_fill(t->as_string(), context);
                if (!text) continue;
                explained.insert(key);
                for (const char* raw : {"^{", "_(", "_{", "sqrt(", "floor("})
                    EXPECT_EQ(text->find(raw), std::string::npos) << which << ": " << *text;
            }
        }
        for (const Figure& f : figures_of(r)) {
            drawn.insert(key);
            EXPECT_EQ(markup_in(f.title), "") << f.slug << " title: " << f.title;
            EXPECT_EQ(markup_in(f.caption), "") << f.slug << " caption: " << f.caption;
            for (const Element& t : elements(f.svg, "text")) {
                EXPECT_EQ(markup_in(t.content), "") << f.slug << ": " << t.content;
                if (has_class(t, "wyp-l")) {
                    EXPECT_FALSE(std::regex_search(t.content, kRangeAside)) << f.slug << " axis title: " << t.content;
                }
            }
        }
    }
    EXPECT_GT(explained.size(), 90u);
    EXPECT_GT(drawn.size(), 60u);
}

}  // namespace
}  // namespace wy::dm

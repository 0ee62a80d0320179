// One computation end to end on the model, and the reading of engine answers
// into what the answer view shows. This binary's descriptor (fixtures/) holds
// records and templates for twos_complement and mobius.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "compute/compute_job.hpp"
#include "model/dm_model.hpp"
#include "pack/model_pack.hpp"

namespace velmor {
namespace {

// EXPECT_TRUE only records a failure, and value_or then hands back an empty form instead of
// dereferencing an empty optional. A gtest ASSERT cannot be used here because the function returns
// a value.
CapabilityForm form_for(std::string_view key) {
    std::optional<CapabilityForm> form = data_input_rows(key);
    EXPECT_TRUE(form) << key;
    return form.value_or(CapabilityForm{});
}

// The form is run exactly as data_input_rows fills it, with no edits, so the expected texts below
// depend on the values -5 and 8 prefilled in the descriptor.
TEST(ComputeRun, TheWorkedExampleIsSolvedAndExplained) {
    ComputeResult r = compute_run(MODELS[0], form_for("twos_complement"));
    EXPECT_EQ(r.request, R"({"key":"twos_complement","inputs":{"n":"-5","bits":"8"},"target":null})");
    EXPECT_EQ(r.outcome, "SOLVED");
    EXPECT_TRUE(r.solved);
    EXPECT_EQ(r.message, "");
    ASSERT_EQ(r.values.size(), 2u);
    EXPECT_EQ(r.values[0].name, "bits_text");
    EXPECT_EQ(r.values[0].label, "the b-bit pattern");  // not an input: the declared output's meaning
    // In 8 bits -5 is stored as 256 - 5 = 251, that is 128+64+32+16+8+2+1, which gives 11111011.
    // The two values state the same result and have to change together.
    EXPECT_EQ(r.values[0].text, "11111011");
    EXPECT_EQ(r.values[1].name, "unsigned");
    EXPECT_EQ(r.values[1].text, "251");
    EXPECT_EQ(r.values[1].full_text, "251");
    EXPECT_EQ(r.values[1].unit, "");
    EXPECT_EQ(r.heading, "Two's complement representation: non-negative: binary padded to b bits; "
                         "negative: invert the bits of |n| and add 1");
    EXPECT_EQ(r.assumptions, (std::vector<std::string>{"-2ᵇ⁻¹ <= n < 2ᵇ⁻¹"}));
    EXPECT_EQ(r.explanation, "In 8 bits, -5 is the pattern 11111011, unsigned 251.");
    EXPECT_GE(r.elapsed_ms, 0.0);
    // Figures, seq and dark keep their defaults after compute_run. They are filled in around it,
    // when the computation runs as a job.
    EXPECT_TRUE(r.figures.empty());
    EXPECT_EQ(r.seq, 0u);
    EXPECT_FALSE(r.dark);
}

// The standard template names an output the answer lacks: the short one is used.
TEST(ComputeRun, TheShortTemplateWhenTheStandardOneCannotBeFilled) {
    CapabilityForm form = form_for("mobius");
    form.rows[0].value = " 007 ";  // sent trimmed as "007", explained as the number 7
    ComputeResult r = compute_run(MODELS[0], form);
    EXPECT_EQ(r.request, R"({"key":"mobius","inputs":{"n":"007"},"target":null})");
    ASSERT_TRUE(r.solved) << r.message;
    ASSERT_EQ(r.values.size(), 2u);
    EXPECT_EQ(r.values[1].name, "squarefree");
    EXPECT_EQ(r.values[1].text, "true");  // the answer view's boolean, not the explanation's "yes"
    // 7 is a single prime, so mu is (-1)^1 = -1 and no square divides it. The text must come from
    // the typed input: the request's "007" would otherwise show up in mu(007).
    EXPECT_EQ(r.explanation, "mu(7) = -1; squarefree: yes.");
}

// A refusal leaves every answer field empty but keeps the request and gives a message, so the page
// can still show what was asked and why it failed.
TEST(ComputeRun, RefusalsPassThroughUnsolved) {
    CapabilityForm missing = form_for("twos_complement");
    // A blank row is left out of the request, so the engine receives n without bits.
    missing.rows[1].value = "";
    // Copied after the row was blanked, so this form has an unknown key and a missing input at
    // once. The loop therefore checks only that it is refused, not with which outcome.
    CapabilityForm unknown = missing;
    unknown.key = "no_such_capability";
    for (const CapabilityForm& form : {missing, unknown}) {
        ComputeResult r = compute_run(MODELS[0], form);
        EXPECT_FALSE(r.solved);
        EXPECT_NE(r.outcome, "SOLVED");
        EXPECT_FALSE(r.message.empty());
        EXPECT_TRUE(r.values.empty());
        EXPECT_TRUE(r.heading.empty());
        EXPECT_TRUE(r.assumptions.empty());
        EXPECT_FALSE(r.explanation);
        EXPECT_FALSE(r.request.empty());
    }
    EXPECT_EQ(compute_run(MODELS[0], missing).outcome, "NEEDS_INPUT");
}

// ---- reading answers ----------------------------------------------------------

class ComputeReadAnswer : public ::testing::Test {
protected:
    // The three names separate the sources of a label: x is both an input and a declared output, w
    // only an input, y only an output. The key "cap" must be the same in the form and in
    // descriptor.caps, since that links the answer to its record. No templates are set, so a test
    // that wants an explanation adds its own.
    void SetUp() override {
        InputRow x, w;
        x.name = "x";
        x.label = "the input x";
        w.name = "w";
        w.label = "the input w";
        form.key = "cap";
        form.rows = {x, w};
        CapData cap;
        cap.name = "Cap";
        cap.outputs = {{"x", "output meaning of x", ""}, {"y", "the output y", ""}};
        descriptor.caps["cap"] = cap;
    }
    // Passes an empty object as the typed inputs, so templates used through this helper can be
    // filled only from the answer, with {out:...} or {unit:...}. A test of {in:...} has to call
    // compute_read_answer itself.
    ComputeResult read(const std::string& answer) {
        return compute_read_answer(answer, form, descriptor, wy::JsonValue::object());
    }

    // gtest builds a new fixture for each test, so a test may change the form and the descriptor
    // without affecting the next one. Within one test, changes last from case to case.
    CapabilityForm form;
    ModelData descriptor;
};

// Text that is not JSON, and an outcome that is missing or not a string, both read as
// INTERNAL_ERROR. The message is kept whenever it is a string and is empty otherwise.
TEST_F(ComputeReadAnswer, OutcomeAndMessage) {
    const struct {
        const char* answer;
        const char* outcome;
        const char* message;
    } cases[] = {
        {"not json", "INTERNAL_ERROR", ""},
        {R"({"message":"broken"})", "INTERNAL_ERROR", "broken"},
        {R"({"outcome":7,"message":3})", "INTERNAL_ERROR", ""},
        {R"({"outcome":"INVALID_INPUT","message":"n must be at least 1","value":null,"unit":null})", "INVALID_INPUT",
         "n must be at least 1"},
        {R"({"outcome":"solved","values":[["y",1,""]]})", "solved", ""},  // only "SOLVED" is solved
    };
    for (const auto& c : cases) {
        ComputeResult r = read(c.answer);
        EXPECT_EQ(r.outcome, c.outcome) << c.answer;
        EXPECT_EQ(r.message, c.message) << c.answer;
        EXPECT_FALSE(r.solved) << c.answer;
        // The last case does carry a values list; it is dropped because the outcome is not solved.
        EXPECT_TRUE(r.values.empty()) << c.answer;
    }
}

TEST_F(ComputeReadAnswer, ValuesAreShownAndCopied) {
    // Each item is [name, value, unit]. The top-level value 5.0 adds no row because the values
    // list is not empty, and malformed items keep their place as rows without a value.
    ComputeResult r = read(R"({"outcome":"SOLVED","message":"","value":5.0,"unit":"","values":[)"
                           R"(["y",5,"1"],["b",true,""],["z",null,""],["s","a \"word\"",""],["l",[1,2.5],""],)"
                           R"(["f",1.23456789,"kg"],["x",{"re":1,"im":-2},""],["w",3,""],7,["only"]]})");
    ASSERT_TRUE(r.solved);
    // text is for reading and full_text for copying: 1.23456789 is shown with six significant
    // digits but copied whole, and a list is copied as compact JSON. A string is copied without
    // its JSON quotes or escapes.
    const struct {
        const char* name;
        const char* label;
        const char* text;
        const char* full_text;
        const char* unit;
    } want[] = {
        {"y", "the output y", "5", "5", ""},  // the unit "1" is shown as none
        {"b", "", "true", "true", ""},
        {"z", "", "none", "null", ""},
        {"s", "", "a \"word\"", "a \"word\"", ""},
        {"l", "", "[1, 2.5]", "[1,2.5]", ""},
        {"f", "", "1.23457", "1.23456789", "kg"},
        {"x", "output meaning of x", "1 - 2i", R"({"re":1,"im":-2})", ""},  // the output's own meaning, not the input's
        {"w", "the input w", "3", "3", ""},  // no output declares it: the input's
        {"", "", "none", "null", ""},                              // not an array
        {"only", "", "none", "null", ""},                          // no value item
    };
    ASSERT_EQ(r.values.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const ResultValue& v = r.values[i];
        EXPECT_EQ(v.name, want[i].name) << i;
        EXPECT_EQ(v.label, want[i].label) << i;
        EXPECT_EQ(v.text, want[i].text) << i;
        EXPECT_EQ(v.full_text, want[i].full_text) << i;
        EXPECT_EQ(v.unit, want[i].unit) << i;
    }
}

// Outputs that share their name with an input (is_tree's and graph_degrees'
// "edges", a number, beside the graph's list of edges; multinomial's "total"):
// every such card of the shipped model shows the output's meaning.
TEST(ComputeReadShippedAnswer, AnOutputNamedLikeAnInputShowsItsOwnMeaning) {
    std::ifstream in(std::string(VELMOR_DATA_DIR) + "/descriptor.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Reading through rdbuf leaves the flags of the ifstream itself alone, so reaching the end of
    // the file does not make this check fail, while a failed open does.
    ASSERT_TRUE(in) << "the shipped descriptor is not in " VELMOR_DATA_DIR;
    const ModelData shipped = data_model_parse(text.str());
    std::set<std::string> seen;
    for (const wy::Procedure& proc : wy::dm::dm_model().procedures) {
        const auto record = shipped.caps.find(proc.key);
        ASSERT_NE(record, shipped.caps.end()) << proc.key;
        const std::optional<CapabilityForm> form = data_input_rows(proc.key);
        ASSERT_TRUE(form) << proc.key;
        for (const Output& out : record->second.outputs) {
            const auto input = std::find_if(form->rows.begin(), form->rows.end(),
                                            [&](const InputRow& row) { return row.name == out.symbol; });
            if (input == form->rows.end()) continue;
            seen.insert(proc.key + "." + out.symbol);
            // A minimal solved answer holding just this output. The value 4 is arbitrary, since
            // only the label is looked at.
            const ComputeResult r = compute_read_answer(
                R"({"outcome":"SOLVED","values":[[")" + out.symbol + R"(",4,""]]})", *form, shipped,
                wy::JsonValue::object());
            ASSERT_EQ(r.values.size(), 1u) << proc.key;
            EXPECT_EQ(r.values[0].label, out.meaning) << proc.key << "." << out.symbol;
            // Makes sure the two meanings differ; if they were equal, the check above would pass
            // whichever one was shown.
            EXPECT_NE(r.values[0].label, input->label) << proc.key << "." << out.symbol;
        }
    }
    // The loop skips outputs that share no name with an input, so it could pass without checking
    // anything. These three must have been reached.
    for (const char* known : {"is_tree.edges", "graph_degrees.edges", "multinomial.total"})
        EXPECT_TRUE(seen.count(known)) << known;
}

// A list of a hundred thousand numbers: the value line and the explanation show
// the numbers that fit in 1500 characters, then close the list and say how many
// it holds; Copy keeps every number.
TEST_F(ComputeReadAnswer, ALongListIsShownShortenedAndCopiedWhole) {
    std::string list = "[";
    for (int i = 0; i < 100000; ++i) list += std::to_string(i * 7) + ",";
    // Overwrites the trailing comma, which leaves valid compact JSON: [0,7,14,...,699993].
    list.back() = ']';
    descriptor.explain["cap"] = Explain{std::nullopt, "The list is {out:y}."};
    ComputeResult r = read(R"({"outcome":"SOLVED","values":[["y",)" + list + R"(,""],["x",[1,2,3],""]]})");
    ASSERT_EQ(r.values.size(), 2u);
    std::string spaced = list;  // the list as a value line writes it, ", " between numbers
    // Searching on from at + 2 steps over the comma and the space just inserted after it.
    for (size_t at = spaced.find(','); at != std::string::npos; at = spaced.find(',', at + 2)) spaced.insert(at + 1, " ");
    // Cuts at the last comma at or before index 1500, so no number is split and at most 1500
    // characters of the list remain. The comma itself falls outside substr(0, end) and comes back
    // with the ellipsis.
    const size_t end = spaced[1500] == ',' ? 1500 : spaced.rfind(',', 1500);
    const std::string shown = spaced.substr(0, end) + ", \u2026] (100000 entries)";
    EXPECT_EQ(r.values[0].text, shown);
    EXPECT_EQ(r.values[0].full_text, list);
    EXPECT_EQ(r.values[1].text, "[1, 2, 3]");
    EXPECT_EQ(r.explanation, "The list is " + shown + ".");
}

// The name comes from the answer's own target first, then from the form's target, and is "value"
// when neither is given.
TEST_F(ComputeReadAnswer, ASingleValueIsNamedByTheTarget) {
    const struct {
        const char* answer;
        std::optional<std::string> form_target;
        const char* name;
    } cases[] = {
        {R"({"outcome":"SOLVED","value":2.5,"unit":"m"})", std::nullopt, "value"},
        {R"({"outcome":"SOLVED","value":2.5,"unit":"m"})", "y", "y"},
        {R"({"outcome":"SOLVED","value":2.5,"unit":"m","target":"t"})", "y", "t"},
        {R"({"outcome":"SOLVED","value":2.5,"unit":"m","values":[]})", std::nullopt, "value"},  // empty list: the value
    };
    for (const auto& c : cases) {
        // Assigned in every pass, also when empty: the last case expects "value" and would
        // otherwise inherit "y" from the case before it.
        form.target = c.form_target;
        ComputeResult r = read(c.answer);
        ASSERT_EQ(r.values.size(), 1u) << c.answer;
        EXPECT_EQ(r.values[0].name, c.name) << c.answer;
        EXPECT_EQ(r.values[0].text, "2.5");
        EXPECT_EQ(r.values[0].unit, "m");
    }
    // A null value gives no row at all, unlike a null inside a values list, which is shown as
    // "none".
    EXPECT_TRUE(read(R"({"outcome":"SOLVED","value":null,"unit":null})").values.empty());
}

// The equation follows the name after ": " unless it is absent or equal to the name. A missing
// name counts as empty text, hence the heading that starts with a colon.
TEST_F(ComputeReadAnswer, HeadingAndAssumptions) {
    const struct {
        const char* answer;
        const char* heading;
    } cases[] = {
        {R"({"outcome":"SOLVED","name":"Totient","equation":"Totient"})", "Totient"},
        {R"({"outcome":"SOLVED","name":"Totient","equation":"phi of n"})", "Totient: phi of n"},
        {R"({"outcome":"SOLVED","name":"Totient"})", "Totient"},
        {R"({"outcome":"SOLVED","equation":"phi of n"})", ": phi of n"},
    };
    for (const auto& c : cases) EXPECT_EQ(read(c.answer).heading, c.heading) << c.answer;
    // Entries that are not strings are skipped and the rest keep their order; a value that is not
    // an array gives no assumptions.
    ComputeResult r = read(R"({"outcome":"SOLVED","assumptions":["a",1,"b",null]})");
    EXPECT_EQ(r.assumptions, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(read(R"({"outcome":"SOLVED","assumptions":"a"})").assumptions.empty());
}

// One placeholder that cannot be filled rejects its whole template, never leaving a gap in the
// text. When both templates fail there is no explanation, though the answer is still solved.
TEST_F(ComputeReadAnswer, ExplanationTriesStandardThenShort) {
    const std::string answer = R"({"outcome":"SOLVED","values":[["y",4,"1"]]})";
    const struct {
        std::optional<std::string> standard;
        std::optional<std::string> short_;
        std::optional<std::string> explanation;
    } cases[] = {
        {"y is {out:y}.", "short {out:y}", "y is 4."},
        {"", "short {out:y}", "short 4"},              // an empty standard template is skipped
        {std::nullopt, "short {out:y}", "short 4"},
        {"{out:missing}", "short {out:y}", "short 4"},  // cannot be filled
        {"{out:missing}", "{unit:y}", std::nullopt},    // the unit "1" counts as none
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Explain takes the short template first and the standard one second, the reverse of the
        // table's columns. Both have the same type, so swapping them would still compile.
        descriptor.explain["cap"] = Explain{c.short_, c.standard};
        EXPECT_EQ(read(answer).explanation, c.explanation) << c.standard.value_or("(none)");
    }
    descriptor.explain.clear();
    EXPECT_FALSE(read(answer).explanation);
}

// The explanation's inputs are the request's typed values.
TEST_F(ComputeReadAnswer, ExplanationReadsTheTypedInputs) {
    descriptor.explain["cap"] = Explain{std::nullopt, "{in:a} {in:b} {in:c} {in:d} {in:e}"};
    InputRow flag;
    flag.name = "e";
    flag.type = "boolean";
    flag.value = "TRUE";
    std::vector<InputRow> rows;
    // Only the first element spells out std::pair; it fixes the type of the list, and the plain
    // braces after it follow that type.
    for (auto [name, value] : {std::pair{"a", "007"}, {"b", "-000"}, {"c", "1.50"}, {"d", "1e999"}}) {
        InputRow r;
        r.name = name;
        r.value = value;
        r.type = "integer";
        rows.push_back(r);
    }
    rows.push_back(flag);
    form.rows = rows;
    // The inputs go through compute_request as in a real run: "007" becomes the number 7 and
    // "TRUE" a boolean, which the explanation words as yes, while "1e999" is not finite and stays
    // text.
    ComputeRequest request = compute_request(form);
    ComputeResult r = compute_read_answer(R"({"outcome":"SOLVED","values":[["y",1,""]]})", form, descriptor,
                                          request.explain_inputs);
    EXPECT_EQ(r.explanation, "7 0 1.5 1e999 yes");  // -0 is shown as 0
}

}  // namespace
}  // namespace velmor

// The image of the documented forms as the index reads them: read back, every
// form is the one written, field for field; bytes that are no whole image
// read as none, and the index then reads the forms' JSON.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ask/ask.hpp"
#include "ask/forms/forms_image.hpp"
#include "../ask_fixture.hpp"

namespace wy {
namespace {

// Forms of the fixture's capabilities that read every kind of slot, a text
// read whole as typed, fixed values of every JSON kind, words compared as
// written, a target, a refusal and a record without a question.
constexpr const char* kForms = R"j([
  {"q": "Find the Legendre symbol (5/11).", "outcome": "SOLVED", "key": "legendre_symbol", "inputs": {"a": 5, "p": 11},
   "checks": [{"q": "Find the Legendre symbol (6/11).", "inputs": {"a": 6, "p": 11}},
              {"q": "Find the Legendre symbol (5/13).", "inputs": {"a": 5, "p": 13}}]},
  {"q": "rate of 5 %", "outcome": "SOLVED", "key": "percent_of", "inputs": {"rate": 0.05, "amount": 1.50}},
  {"q": "trip of 3 km in 2 h", "outcome": "SOLVED", "key": "travel", "inputs": {"d": "3 km", "t": 7200}},
  {"q": "What is the GCD of C(52, 5)?", "outcome": "SOLVED", "key": "gcd_lcm", "inputs": {"a": 52, "b": 5},
   "target": "lcm"},
  {"q": "mean of [4, 4, 4, 5]", "outcome": "SOLVED", "key": "data_mean", "inputs": {"data": [4, 4, 4, 5]}},
  {"q": "mean of (4, 5, 6)", "outcome": "SOLVED", "key": "data_mean",
   "inputs": {"data": "4, 5, 6", "weights": {"kind": null, "flags": [true, false], "note": "é ≡ 2"}}},
  {"q": "mean of 4, 5 and 6", "outcome": "SOLVED", "key": "data_mean", "inputs": {"data": [4, 5, 6]}},
  {"q": "Encrypt HELLO WORLD with a shift of 3.", "outcome": "SOLVED", "key": "caesar_cipher",
   "inputs": {"text": "HELLO WORLD", "shift": 3, "mode": "encrypt"}},
  {"q": "Divide 7 by zero.", "outcome": "INVALID_INPUT"},
  {"q": "gcd of 12 and 18", "outcome": "SOLVED", "key": "gcd_lcm", "inputs": []},
  {"outcome": "SOLVED", "key": "gcd_lcm", "inputs": {"a": 1, "b": 2}}
])j";

ModelPack pack_with(std::vector<JsonValue> forms) {
    ModelPack pack = ask_fixture::load(ask_fixture::kPackText);
    pack.forms = DocumentedForms(std::move(forms));
    return pack;
}

const ModelPack& image_pack() {
    static const ModelPack pack = pack_with(json_parse(kForms).value->items());
    return pack;
}

TEST(FormsImage, ReadsBackEveryFieldOfEveryForm) {
    const std::vector<ReadForm> written = ask_read_forms_json(image_pack());
    // The forms above hold what the image must carry; a form that no longer
    // reads so leaves a field untried.
    std::set<SlotHow::Kind> kinds;
    bool text = false, target = false, any_case = false, verbatim = false;
    for (const ReadForm& form : written) {
        if (!form.entry) continue;
        for (const auto& [name, input] : form.entry->inputs)
            if (const FormSlot* slot = std::get_if<FormSlot>(&input)) kinds.insert(slot->how.kind);
        text = text || !form.entry->texts.empty();
        target = target || form.entry->target;
        for (bool b : form.entry->any_case) any_case = any_case || b;
        for (bool b : form.entry->verbatim) verbatim = verbatim || b;
    }
    EXPECT_EQ(kinds.size(), 8u);
    EXPECT_TRUE(text && target && any_case && verbatim);
    EXPECT_FALSE(written[8].entry->inputs.size());  // the refusal
    EXPECT_FALSE(written[9].entry);                 // inputs no object: no form
    EXPECT_FALSE(written[10].question);             // no question

    const std::string image = ask_forms_image(written);
    const std::optional<std::vector<ReadForm>> read = ask_read_forms_image(image);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(ask_form_image((*read)[i]), ask_form_image(written[i])) << i;
        EXPECT_EQ((*read)[i].question, written[i].question) << i;
    }
    // The image names every field: a form changed in any one writes another image.
    std::vector<ReadForm> changed = ask_read_forms_json(image_pack());
    changed[0].entry->tokens[3].value = 6;
    changed[1].entry->tokens[0].space_before = !changed[1].entry->tokens[0].space_before;
    changed[3].entry->target.reset();
    EXPECT_NE(ask_form_image(changed[0]), ask_form_image(written[0]));
    EXPECT_NE(ask_form_image(changed[1]), ask_form_image(written[1]));
    EXPECT_NE(ask_form_image(changed[3]), ask_form_image(written[3]));
}

TEST(FormsImage, BytesThatAreNoWholeImageReadAsNone) {
    const std::string image = ask_forms_image(ask_read_forms_json(image_pack()));
    for (size_t cut = 0; cut < image.size(); ++cut)
        EXPECT_FALSE(ask_read_forms_image(std::string_view(image).substr(0, cut))) << cut;
    EXPECT_FALSE(ask_read_forms_image(image + '\0'));
    std::string other_version = image;
    other_version[8] = static_cast<char>(other_version[8] + 1);
    EXPECT_FALSE(ask_read_forms_image(other_version));
    EXPECT_FALSE(ask_read_forms_image(""));
    // A count no image could hold is refused before anything is made of it.
    EXPECT_FALSE(ask_read_forms_image(std::string("wy-forms\x01\xff\xff\xff\xff\x0f", 14)));
}

// The index reads the forms from their image, and from their JSON when the
// image does not read: a question is answered alike either way.
TEST(FormsImage, TheIndexReadsTheImageInPlaceOfTheForms) {
    const std::string forms = R"j([{"q": "Find the Legendre symbol (5/11).", "outcome": "SOLVED", "key": "legendre_symbol",
        "inputs": {"a": 5, "p": 11}, "checks": [{"q": "Find the Legendre symbol (6/11).", "inputs": {"a": 6, "p": 11}},
                                                 {"q": "Find the Legendre symbol (5/13).", "inputs": {"a": 5, "p": 13}}]}])j";
    const ModelPack plain = pack_with(json_parse(forms).value->items());
    const std::string image = ask_forms_image(ask_read_forms_json(plain));
    const std::string broken = image.substr(0, image.size() - 1);
    // The image of other forms read in their place shows it is what the index reads.
    const std::string other = ask_forms_image(ask_read_forms_json(pack_with({})));
    const std::string question = "Find the Legendre symbol (3/7).";
    const std::string expected = ask_question_json(plain, question);
    EXPECT_NE(expected.find(R"("inputs":{"a":3,"p":7})"), std::string::npos) << expected;
    std::vector<std::unique_ptr<ModelPack>> packs;  // each its own: the index cache tells packs apart by address
    for (const std::string* bytes : {&image, &broken, &other}) {
        ModelPack& pack = *packs.emplace_back(std::make_unique<ModelPack>(ask_fixture::load(ask_fixture::kPackText)));
        pack.forms = DocumentedForms::from_lasting_text(forms, *bytes);
        const std::string reply = ask_question_json(pack, question);
        if (bytes == &other) EXPECT_NE(reply, expected);
        else EXPECT_EQ(reply, expected);
        EXPECT_EQ(pack.forms.is_read(), bytes == &broken);
    }
}

}  // namespace
}  // namespace wy

/*
 * Gives one ReadForm for each form of a pack, decoded from the pack's image when that succeeds and
 * otherwise made by tokenizing and reading the JSON.
 */
#include "ask/forms/read_forms.hpp"

#include "ask/forms/forms_image.hpp"

namespace wy {

std::vector<ReadForm> ask_read_forms(const ModelPack& pack) {
    if (!pack.forms.image().empty())
        if (std::optional<std::vector<ReadForm>> read = ask_read_forms_image(pack.forms.image())) return std::move(*read);
    return ask_read_forms_json(pack);
}

std::vector<ReadForm> ask_read_forms_json(const ModelPack& pack) {
    // Sized up front so that out[i] belongs to pack.forms[i]: a form without a question leaves an
    // empty element, not a gap that shifts the others.
    std::vector<ReadForm> out(pack.forms.size());
    for (size_t i = 0; i < pack.forms.size(); ++i) {
        const JsonValue* q = pack.forms[i].find("q");
        if (!q || !q->is_string()) continue;  // no question: not a form
        ReadForm& form = out[i];
        form.question = q->as_string();
        form.tokens = ask_tokenize(*form.question);
        // The tokens must be made first, since the entry is read against them.
        form.entry = ask_read_form(pack.forms[i], pack, form.tokens);
    }
    return out;
}

}  // namespace wy

// Which text output writes out another output of the same procedure.
#include "data/readable_form.hpp"

#include <algorithm>
#include <cctype>

#include "model/dm_model.hpp"
#include "pack/model_pack.hpp"

namespace velmor {

namespace {

// Whether a meaning begins by naming an output: "the", the symbol's words ("_"
// read as a space), then its end or a character that ends a word. "the
// factorization written out" names `factorization`; "the factorizations" does not.
bool meaning_names(std::string_view meaning, std::string_view symbol) {
    std::string words = "the " + std::string(symbol);
    std::replace(words.begin(), words.end(), '_', ' ');
    if (meaning.size() < words.size()) return false;
    for (size_t i = 0; i < words.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(meaning[i])) != words[i]) return false;
    if (meaning.size() == words.size()) return true;
    const unsigned char next = static_cast<unsigned char>(meaning[words.size()]);
    return !std::isalnum(next) && next != '_';
}

}  // namespace

std::optional<std::string> data_readable_form(const wy::ModelPack& pack, std::string_view key,
                                              std::string_view symbol) {
    const wy::Procedure* proc = wy::pack_find_procedure(pack.procedures, key);
    if (!proc) return std::nullopt;
    const auto named = std::find_if(proc->outputs.begin(), proc->outputs.end(),
                                    [&](const wy::OutputDecl& out) { return out.symbol == symbol; });
    if (named == proc->outputs.end() || named->kind == "text") return std::nullopt;
    for (const wy::OutputDecl& out : proc->outputs)
        if (out.kind == "text" && out.symbol != symbol && meaning_names(out.meaning, symbol)) return out.symbol;
    return std::nullopt;
}

std::optional<std::string> data_readable_form(std::string_view key, std::string_view symbol) {
    wy::dm::dm_model_force();
    return data_readable_form(wy::dm::dm_model(), key, symbol);
}

}  // namespace velmor

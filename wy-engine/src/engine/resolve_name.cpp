// Which symbol of a relation a given name means.
#include "coerce/coerce.hpp"
#include "engine/relation_path.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// The names of the symbols with that kind (and that role, when given).
std::vector<const RelationSymbol*> with_kind(const std::vector<RelationSymbol>& symbols, std::string_view kind,
                                             std::optional<std::string_view> role) {
    // The pointers refer into `symbols`, which must outlive the result.
    std::vector<const RelationSymbol*> out;
    for (const RelationSymbol& s : symbols)
        if (s.kind == kind && (!role || s.role == *role)) out.push_back(&s);
    return out;
}

std::string replaced(std::string s, char from, char to) {
    for (char& c : s)
        if (c == from) c = to;
    return s;
}

}  // namespace

std::optional<std::string> relation_resolve_name(const std::vector<RelationSymbol>& symbols, const ModelPack& pack,
                                                 std::string_view text) {
    // An exact name, case included, wins over every other reading.
    for (const RelationSymbol& s : symbols)
        if (s.name == text) return s.name;

    // A slash settles the matter here: if not exactly one symbol fits, the text is not tried as a
    // label. An empty role means "plain", so "length/" equals "length/plain".
    if (size_t slash = text.find('/'); slash != std::string_view::npos) {
        std::string_view role = text.substr(slash + 1);
        auto found = with_kind(symbols, text.substr(0, slash), role.empty() ? "plain" : role);
        if (found.size() == 1) return found[0]->name;
        return std::nullopt;
    }

    std::string lowered = coerce_lower(trim_white_space(text));
    // " Flow Rate " is looked up as "flow_rate". Two symbols of that kind decide nothing, and the
    // label gets its turn.
    auto by_kind = with_kind(symbols, replaced(lowered, ' ', '_'), std::nullopt);
    if (by_kind.size() == 1) return by_kind[0]->name;

    auto label = pack.labels.find(replaced(lowered, '_', ' '));
    if (label != pack.labels.end()) {
        const auto& [kind, role] = label->second;
        auto exact = with_kind(symbols, kind, role);
        if (exact.size() == 1) return exact[0]->name;
        // The role may be ignored only when no symbol has it. Several exact matches stay
        // undecided.
        if (exact.empty()) {
            auto of_kind = with_kind(symbols, kind, std::nullopt);
            if (of_kind.size() == 1) return of_kind[0]->name;
        }
    }
    return std::nullopt;
}

}  // namespace wy

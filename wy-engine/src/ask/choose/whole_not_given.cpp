// A number read as the part and the whole alike, and what says the whole is more.
#include "ask/choose/whole_not_given.hpp"
#include "ask/text/quote_marks.hpp"

#include <algorithm>
#include <utility>

#include "ask/reader_routines.hpp"
#include "ask/word_classes.hpp"
#include "ask/words/pool_words.hpp"
#include "ask/tokens.hpp"
#include "ask/values/written_values.hpp"

namespace wy {

namespace {

bool whole_token_written_for(const NamedInput& in, const QuestionToken& t) {
    return t.end > t.begin && std::any_of(in.written.begin(), in.written.end(),
                                          [&](const auto& span) { return t.begin >= span.first && t.end <= span.second; });
}

bool whole_word_is(const QuestionTokens& t, size_t k, std::string_view w) {
    return k < t.size() && t[k].kind == TokenKind::WordToken && t[k].text == w;
}

}  // namespace

std::optional<WholeNotGiven> ask_whole_not_given(const Procedure& procedure, const QuestionTokens& t,
                                                 const std::vector<NamedInput>& inputs) {
    // Two inputs written from one number token, looked for first: most readings have none.
    std::optional<size_t> at;
    const NamedInput* one = nullptr;
    const NamedInput* other = nullptr;
    for (size_t i = 0; i < inputs.size() && !at; ++i)
        for (size_t j = i + 1; j < inputs.size() && !at; ++j)
            for (size_t k = 0; k < t.size() && !at; ++k)
                if (t[k].kind == TokenKind::NumberToken && whole_token_written_for(inputs[i], t[k]) &&
                    whole_token_written_for(inputs[j], t[k]))
                    at = k, one = &inputs[i], other = &inputs[j];
    if (!at) return std::nullopt;
    const auto decl = [&](const NamedInput* in) -> const InputDecl* {
        for (const InputDecl& d : procedure.inputs)
            if (d.symbol == in->name) return &d;
        return nullptr;
    };
    const InputDecl* part = decl(one);
    const InputDecl* whole = decl(other);
    if (!part || !whole) return std::nullopt;
    if (!ask_part_of(*part, *whole)) std::swap(part, whole);
    if (!ask_part_of(*part, *whole)) return std::nullopt;
    const size_t k = *at;
    const std::string number = ask_whole_text(t[k].raw);
    // "8 couples": the groups, or the people in them, may be what is arranged; "as units" says which.
    static const WordClass& groups = ask_word_class("member_groups");
    // One word may qualify them ("4 married couples").
    size_t g = k + 1;
    if (g + 1 < t.size() && t[g].kind == TokenKind::WordToken && !groups.has(t[g].text)) ++g;
    if (g < t.size() && t[g].kind == TokenKind::WordToken && groups.has(t[g].text)) {
        const bool units = std::any_of(t.begin(), t.end(), [](const QuestionToken& x) {
            return x.kind == TokenKind::WordToken && (x.text == "unit" || x.text == "units" || x.text == "block" || x.text == "blocks");
        });
        if (!units)
            return WholeNotGiven{"'" + ask_written_text(t, k, g + 1) + "' may count the " + ask_whole_text(t[g].raw) +
                                     " or the members of them, which this reading does not tell apart",
                                 {part->symbol, whole->symbol}};
    }
    // "5 of the people", "5 of them": taken from a whole named without its number.
    if (whole_word_is(t, k + 1, "of") &&
        (whole_word_is(t, k + 2, "the") || whole_word_is(t, k + 2, "them") || whole_word_is(t, k + 2, "these") ||
         whole_word_is(t, k + 2, "those")))
        return WholeNotGiven{"'" + ask_written_text(t, k, k + 3) + "' takes " + number + " from a whole the question does not give",
                             {whole->symbol}};
    // "chosen", "selected", "pick": a word of taking that the part's own meaning does not write
    // ("arranged" of "number arranged" is the part itself).
    static const WordClass& taking = ask_word_class("taking_verbs");
    static const WordClass& taken = ask_word_class("taken_words");
    const std::vector<std::string> own = ask_words(part->meaning);
    // Only a word that takes these things: beside the number or in its clause's verb ("5 people be
    // chosen"), not one that chooses something else later ("if we choose the order").
    const size_t from = k >= 2 ? k - 2 : 0, to = std::min(t.size(), k + 5);
    for (size_t w = from; w < to; ++w) {
        if (t[w].kind != TokenKind::WordToken || !(taking.has(t[w].text) || taken.has(t[w].text))) continue;
        const std::string folded = ask_fold_word(t[w].text);
        if (std::find(own.begin(), own.end(), t[w].text) != own.end() || std::find(own.begin(), own.end(), folded) != own.end())
            continue;
        return WholeNotGiven{"'" + ask_whole_text(t[w].raw) + "' takes the " + number + " from a whole the question does not give",
                             {whole->symbol}};
    }
    return std::nullopt;
}

}  // namespace wy

// Laying a question's words over a documented form when they need not stand
// one for one: filler words of either side left out, and a text the form
// writes (a message, a key, a formula) read in its place as the question types
// it. A number, list or sign is never filler, so every alignment pairs them
// alike; a text may end in more than one place, and where the alignments read
// it differently the form reads nothing.
#include <algorithm>
#include <set>

#include "ask/forms.hpp"
#include "ask/step_budget.hpp"
#include "ask/text/quote_marks.hpp"
#include "ask/values/literals.hpp"
#include "ask/values/typed_text.hpp"
#include "ask/words/contradiction_words.hpp"

namespace wy {

namespace {

// A word that places the value after it ("to octal", "in binary", "as hex", "to base 16").
constexpr std::string_view kPlacingWords[] = {"to", "from", "into", "onto", "in", "as"};

bool placing_word(const QuestionToken& t) {
    return t.kind == TokenKind::WordToken &&
           std::find(std::begin(kPlacingWords), std::end(kPlacingWords), t.text) != std::end(kPlacingWords);
}

// The form's token at `at` writes an input's value: a slot, or a word naming a
// value the form fixes ("octal" for a base of 8, "encrypt" for a mode).
bool writes_form_value(const FormEntry& form, size_t at) {
    const QuestionToken& f = form.tokens[at];
    return std::any_of(form.inputs.begin(), form.inputs.end(), [&](const auto& named) {
        if (const FormSlot* s = std::get_if<FormSlot>(&named.second)) return s->position == at;
        const JsonValue& value = std::get<FormFixed>(named.second).value;
        if (f.kind != TokenKind::WordToken) return false;
        if (value.is_string()) return ask_lower(value.as_string()) == f.text;
        return value.is_number() && ask_base_word(f.text) != 0 && ask_base_word(f.text) == ask_json_number_value(value);
    });
}

// A word of an input's name ("base" of from_base and to_base).
bool names_form_input(const FormEntry& form, const QuestionToken& t) {
    if (t.kind != TokenKind::WordToken) return false;
    const std::string w = ask_fold_word(t.text);
    return std::any_of(form.inputs.begin(), form.inputs.end(), [&](const auto& named) {
        const std::vector<std::string> pieces = ask_fold_pieces(ask_lower(named.first), '_');
        return std::find(pieces.begin(), pieces.end(), w) != pieces.end();
    });
}

// The form's word at i places the value right after it, or after an input's
// name ("to base 16"; "to choose 5" places nothing).
bool places_value(const FormEntry& form, size_t i) {
    const QuestionTokens& t = form.tokens;
    if (!placing_word(t[i])) return false;
    return (i + 1 < t.size() && writes_form_value(form, i + 1)) ||
           (i + 2 < t.size() && names_form_input(form, t[i + 1]) && writes_form_value(form, i + 2));
}

class Aligner {
public:
    Aligner(const FormEntry& entry, TokenSpan q, const std::vector<bool>* filler, const std::vector<bool>* form_filler,
            bool capitals)
        : e_(entry), q_(q), filler_(filler), form_filler_(form_filler), capitals_(capitals), n_(entry.tokens.size()),
          m_(q.size()), text_at_(n_ + 1, -1), inside_(n_ + 1, -1), ends_(entry.texts.size()),
          ends_made_(entry.texts.size()) {
        for (size_t t = 0; t < e_.texts.size(); ++t) {
            const FormText& text = e_.texts[t];
            text_at_[text.first] = static_cast<int>(t);
            for (size_t i = text.first; i < text.last; ++i) inside_[i] = static_cast<int>(t);
        }
        for (const auto& [name, input] : e_.inputs)
            if (const FormSlot* s = std::get_if<FormSlot>(&input)) slot_.push_back(s->position);
    }

    // Forward from the start first: most forms lay over no question, and the
    // cells no alignment reaches from the start need no word compared. Only
    // where the end is reached is the table from each cell to the end made, and
    // only over the cells reached (a step from a reached cell reaches its next).
    std::optional<std::vector<NamedInput>> run(std::vector<size_t>* skipped) {
        // Out of steps, the form lays over nothing.
        if (!reach_forward() || !reached(n_, m_)) return std::nullopt;
        // Each cell of the table back from the end is a step.
        if (!ask_spend_steps((n_ + 1) * (m_ + 1))) return std::nullopt;
        can_.assign((n_ + 1) * (m_ + 1), 0);
        can(n_, m_) = 1;
        for (size_t i = n_ + 1; i-- > 0;)
            for (size_t j = m_ + 1; j-- > 0;)
                if (reached(i, j) && (i != n_ || j != m_))
                    can(i, j) = step_agree(i, j) || step_text(i, j) || step_skip(i, j) || step_unsaid(i, j);
        if (!texts_read_alike(typed_)) return std::nullopt;
        return read(typed_, skipped);
    }

    // Any run of words stands for a text: what the question writes where the form writes its text.
    Aligner& loosely() {
        loose_ = true;
        return *this;
    }
    const std::vector<std::string>& typed() const { return typed_; }

private:
    // Where a text the question writes from j may end; worked out when first asked.
    const std::vector<size_t>& ends(size_t t, size_t j) const {
        if (ends_[t].empty()) {
            ends_[t].resize(m_ + 1);
            ends_made_[t].assign(m_ + 1, 0);
        }
        if (j < m_ && !ends_made_[t][j]) {
            // The words from j are read for the text's ends: out of steps, it ends nowhere.
            ends_made_[t][j] = 1;
            if (!ask_spend_steps(m_ - j)) return ends_[t][j];
            ends_[t][j] = loose_ ? any_words(j) : ask_typed_text_ends(e_, e_.texts[t], q_, j, capitals_);
        }
        return ends_[t][j];
    }

    char reached(size_t i, size_t j) const { return reach_[i * (m_ + 1) + j]; }
    char& can(size_t i, size_t j) { return can_[i * (m_ + 1) + j]; }
    char can(size_t i, size_t j) const { return can_[i * (m_ + 1) + j]; }

    // reach_[i][j]: some alignment lays the form before i over the question before j. A cell
    // reached is a step, its words compared; clearing the table and searching each row for the
    // next cell reached, both passes over memory only, take a step per kCellsPerStep cells.
    // False out of steps.
    bool reach_forward() {
        static constexpr size_t kCellsPerStep = 32;
        const size_t cells = (n_ + 1) * (m_ + 1);
        if (!ask_spend_steps((cells + kCellsPerStep - 1) / kCellsPerStep)) return false;
        reach_.assign(cells, 0);
        reach_[0] = 1;
        auto mark = [&](size_t i, size_t j) { reach_[i * (m_ + 1) + j] = 1; };
        for (size_t i = 0; i <= n_; ++i) {
            const char* row = &reach_[i * (m_ + 1)];
            size_t visited = 0;
            for (size_t j = 0; j <= m_; ++j) {
                j = static_cast<size_t>(std::find(row + j, row + m_ + 1, 1) - row);  // the next cell reached
                if (j > m_) break;
                ++visited;
                if (skippable(j) && !borders_text(i, j)) mark(i, j + 1);
                if (unsaid_ok(i, j)) mark(i + 1, j);
                if (i < n_ && j < m_ && inside_[i] < 0 && agree(i, j)) mark(i + 1, j + 1);
                if (i < n_ && text_at_[i] >= 0 && j < m_) {
                    const size_t t = static_cast<size_t>(text_at_[i]);
                    for (size_t k : ends(t, j)) mark(e_.texts[t].last, k);
                }
            }
            if (!ask_spend_steps(visited)) return false;
        }
        return true;
    }

    std::vector<size_t> any_words(size_t j) const {
        std::vector<size_t> ends;
        for (size_t k = j; k < m_ && q_[k].kind != TokenKind::NumberToken && q_[k].kind != TokenKind::ListToken; ++k)
            ends.push_back(k + 1);
        return ends;
    }

    bool is_slot(size_t i) const { return std::find(slot_.begin(), slot_.end(), i) != slot_.end(); }

    bool agree(size_t i, size_t j) const {
        if (is_slot(i)) return e_.tokens[i].kind == q_[j].kind;
        return ask_form_word_agrees(e_, i, q_[j], capitals_);
    }

    // A word beside a text that could belong to it is never left out: not
    // where the form's text begins or ends, nor in a run of such words ("A x &
    // ~B" is no "x & ~B" with "A" left out).
    bool borders_text(size_t i, size_t j) const {
        for (const FormText& t : e_.texts) {
            if (!ask_continues_text(t.shape, q_[j])) continue;
            if (t.first == i || t.last == i) return true;
            if ((j > 0 && ask_continues_text(t.shape, q_[j - 1])) || (j + 1 < m_ && ask_continues_text(t.shape, q_[j + 1])))
                return true;
        }
        return false;
    }

    bool step_agree(size_t i, size_t j) const {
        return i < n_ && j < m_ && inside_[i] < 0 && can(i + 1, j + 1) && agree(i, j);
    }
    bool step_text(size_t i, size_t j) const {
        if (i >= n_ || text_at_[i] < 0 || j >= m_) return false;
        const FormText& t = e_.texts[static_cast<size_t>(text_at_[i])];
        for (size_t k : ends(static_cast<size_t>(text_at_[i]), j))
            if (can(t.last, k)) return true;
        return false;
    }
    bool step_skip(size_t i, size_t j) const {
        return skippable(j) && !borders_text(i, j) && can(i, j + 1);
    }
    // A filler word of the question, but never one given a value: "A = 8" names a quantity, no article.
    bool skippable(size_t j) const {
        return filler_ && j < m_ && (*filler_)[j] && !(j + 1 < m_ && q_[j + 1].raw == "=");
    }
    bool step_unsaid(size_t i, size_t j) const { return unsaid_ok(i, j) && can(i + 1, j); }

    // A form's filler word the question may leave out: not one inside a text,
    // nor one framing it that the text would take in ("is p & a contradiction"
    // is no "is <p & a> contradiction" with "a" left out).
    bool unsaid_ok(size_t i, size_t j) const {
        if (!form_filler_ || i >= n_ || !(*form_filler_)[i] || inside_[i] >= 0) return false;
        // Nor a word the form gives a value ("a = 6"): the value is that symbol's.
        if (i + 1 < n_ && e_.tokens[i + 1].raw == "=") return false;
        for (const FormText& t : e_.texts) {
            if (t.shape == FormText::Shape::Verbatim) continue;
            if (i == t.last && j > 0 && agree(i, j - 1)) return false;
            if (i + 1 == t.first && j < m_ && agree(i, j)) return false;
        }
        return true;
    }

    // Every alignment from the start to a text and on from it to the end: the
    // text each reads must be one and the same.
    bool texts_read_alike(std::vector<std::string>& typed) const {
        typed.assign(e_.texts.size(), {});
        for (size_t t = 0; t < e_.texts.size(); ++t) {
            std::set<std::string> values;
            const FormText& text = e_.texts[t];
            for (size_t j = 0; j < m_; ++j) {
                if (!reached(text.first, j)) continue;
                for (size_t k : ends(t, j))
                    if (can(text.last, k)) {
                        if (!ask_spend_steps(k - j)) return false;  // each word of each text typed
                        // Truth values are read with the sign a pair leaves out; a loose
                        // reading's text is quoted back, so it stays as typed.
                        values.insert(text.shape == FormText::Shape::Assignment && !loose_
                                          ? ask_assignment_text(q_, j, k)
                                          : ask_typed_text(q_, j, k));
                    }
            }
            if (values.size() != 1) return false;
            typed[t] = *values.begin();
        }
        return true;
    }

    // One alignment, the question's words laid over the form's: a form's own
    // filler standing for itself where the question leaves it out, and a text
    // by the form's own words (its value is the one typed).
    std::optional<std::vector<NamedInput>> read(const std::vector<std::string>& typed, std::vector<size_t>* skipped) {
        QuestionTokens kept;
        kept.reserve(n_);
        std::vector<std::string_view> left_out, unsaid;
        std::vector<std::pair<size_t, size_t>> text_read(e_.texts.size());  // by text: the question's tokens [j, k) read for it
        size_t i = 0, j = 0;
        bool placing_skipped = false;  // the last step left out a placing word of the question
        std::vector<std::pair<size_t, size_t>> base_words;  // (form, question) places of base words laid one over the other
        while (i < n_ || j < m_) {
            const bool after_placing = placing_skipped;
            placing_skipped = false;
            if (step_agree(i, j)) {
                if (q_[j].kind == TokenKind::WordToken && ask_base_word(ask_without_apostrophes(q_[j].text)) != 0)
                    base_words.emplace_back(i, j);
                kept.push_back(q_[j++]);
                ++i;
            } else if (step_text(i, j)) {
                const size_t t = static_cast<size_t>(text_at_[i]);
                const size_t last = e_.texts[t].last;
                for (size_t k : ends(t, j))
                    if (can(last, k)) {
                        text_read[t] = {j, k};
                        j = k;
                        break;
                    }
                for (; i < last; ++i) kept.push_back(e_.tokens[i]);
            } else if (step_skip(i, j)) {
                left_out.push_back(q_[j].text);
                if (skipped) skipped->push_back(j);
                placing_skipped = placing_word(q_[j]);
                ++j;
            } else if (step_unsaid(i, j)) {
                // A word that places a value says which input the value is: the question
                // says it in the same place, in its own word ("in decimal" for "to decimal").
                // "777 octal" is no "255 to octal" with "to" unsaid: a base word right
                // after digits is their own base, and "Convert 777 octal to." places nothing.
                if (places_value(e_, i) && !after_placing) return std::nullopt;
                unsaid.push_back(e_.tokens[i].text);
                kept.push_back(e_.tokens[i++]);
            } else {
                return std::nullopt;  // not reached: can_[0][0] holds
            }
        }
        // "convert 255 to base 16" is not "convert 255 from base 16": a relation
        // the form leaves unsaid is not said otherwise by its opposite, nor moved
        // to another place ("convert 255 to base 16 and base 2" is no "convert 255
        // base 16 to base 2").
        for (std::string_view l : left_out)
            for (std::string_view u : unsaid)
                if (ask_one_relation(l, u)) return std::nullopt;
        if (!same_sides(base_words)) return std::nullopt;
        std::optional<std::vector<NamedInput>> inputs = ask_match_form_words(e_, kept, capitals_);
        if (!inputs) return std::nullopt;
        const bool in_capitals = ask_typed_in_capitals(q_);
        for (size_t t = 0; t < e_.texts.size(); ++t) {
            if (e_.texts[t].shape == FormText::Shape::Verbatim) continue;
            for (NamedInput& in : *inputs) {
                if (in.name != e_.texts[t].name) continue;
                in.written.clear();
                for (size_t k = text_read[t].first; k < text_read[t].second; ++k)
                    if (q_[k].end > q_[k].begin) in.written.emplace_back(q_[k].begin, q_[k].end);
                // In a question typed in capitals the case says nothing: its
                // "(P -> Q)" is the documented "(p -> q)", and a formula of its
                // own has the variables of its lower case.
                const auto* documented = std::get_if<InputValue::Text>(&in.value.v);
                if (in_capitals && documented && ask_lower(documented->text) == ask_lower(typed[t])) continue;
                const bool variables = e_.texts[t].shape == FormText::Shape::Formula ||
                                       e_.texts[t].shape == FormText::Shape::Assignment;
                in.value = InputValue::text(in_capitals && variables ? ask_lower(typed[t]) : typed[t]);
            }
        }
        return inputs;
    }

    // A base word is the value of the input it names, the given's base or the result's: laid over
    // the form's, it places that input only where the question says it of the same number.
    // "What decimal number is 1011 in base 2?" asks for the decimal, so it is no "What is decimal
    // 255 in base 7?" with words left out.
    bool same_sides(const std::vector<std::pair<size_t, size_t>>& base_words) const {
        if (base_words.empty()) return true;
        const std::vector<NamedBase> in_form = ask_named_bases(e_.tokens);
        const std::vector<NamedBase> in_question = ask_named_bases(QuestionTokens(q_.begin(), q_.end()));
        const auto side_at = [](const std::vector<NamedBase>& named, size_t at) {
            for (const NamedBase& b : named)
                if (b.first == at) return b.side;
            return BaseSide::Unknown;
        };
        for (auto [i, j] : base_words) {
            const BaseSide form_side = side_at(in_form, i), question_side = side_at(in_question, j);
            if (form_side != BaseSide::Unknown && question_side != BaseSide::Unknown && form_side != question_side) return false;
        }
        return true;
    }

    const FormEntry& e_;
    TokenSpan q_;
    const std::vector<bool>* filler_;
    const std::vector<bool>* form_filler_;
    bool capitals_;
    size_t n_, m_;
    std::vector<int> text_at_;  // by form position: the text that starts there
    std::vector<int> inside_;   // by form position: the text it belongs to
    mutable std::vector<std::vector<std::vector<size_t>>> ends_;  // by text and question position, as asked
    mutable std::vector<std::vector<char>> ends_made_;
    std::vector<size_t> slot_;
    std::vector<char> reach_;  // by (i, j), row by row: see reach_forward
    std::vector<char> can_;    // by (i, j), on reached cells: the form from i on lays over the question from j on
    bool loose_ = false;
    std::vector<std::string> typed_;  // by text, as the question types it
};

}  // namespace

// Word for word, the form's words before its first text and after its last
// stand at the question's ends: the test most forms fail, made before anything is built.
// Each word compared is a step.
static bool ends_agree(const FormEntry& e, TokenSpan q, bool capitals) {
    if (e.texts.empty()) return e.tokens.size() == q.size();
    const size_t n = e.tokens.size(), m = q.size();
    const size_t head = e.texts.front().first, tail = n - e.texts.back().last;
    if (head + tail > m) return false;
    size_t compared = 0;
    auto agree = [&](size_t i, size_t j) {
        ++compared;
        for (const auto& [name, input] : e.inputs)
            if (const FormSlot* s = std::get_if<FormSlot>(&input); s && s->position == i) return e.tokens[i].kind == q[j].kind;
        return ask_form_word_agrees(e, i, q[j], capitals);
    };
    bool agreeing = true;
    for (size_t i = 0; i < head && agreeing; ++i) agreeing = agree(i, i);
    for (size_t k = 1; k <= tail && agreeing; ++k) agreeing = agree(n - k, m - k);
    return ask_spend_steps(compared) && agreeing;
}

std::optional<std::vector<NamedInput>> ask_align_form(const FormEntry& entry, TokenSpan tokens,
                                                      const std::vector<bool>* filler,
                                                      const std::vector<bool>* form_filler, bool capitals,
                                                      std::vector<size_t>* skipped) {
    if ((filler && filler->size() != tokens.size()) || (form_filler && form_filler->size() != entry.tokens.size()))
        return std::nullopt;
    if (!filler && !ends_agree(entry, tokens, capitals)) return std::nullopt;
    return Aligner(entry, tokens, filler, form_filler, capitals).run(skipped);
}

std::optional<TextsNotReadWhole> ask_texts_not_read_whole(const FormEntry& entry, TokenSpan tokens, bool capitals) {
    if (entry.texts.empty() || entry.key.empty() || !ends_agree(entry, tokens, capitals) ||
        ask_match_form(entry, tokens, capitals))
        return std::nullopt;
    Aligner loose(entry, tokens, nullptr, nullptr, capitals);
    std::optional<std::vector<NamedInput>> inputs = loose.loosely().run(nullptr);
    if (!inputs) return std::nullopt;
    TextsNotReadWhole out;
    for (size_t t = 0; t < entry.texts.size(); ++t) {
        const QuestionTokens own = ask_tokenize(loose.typed()[t]);
        const std::vector<size_t> ends = ask_typed_text_ends(entry, entry.texts[t], own, 0, capitals);
        if (own.empty() || std::find(ends.begin(), ends.end(), own.size()) != ends.end()) continue;
        const FormText& text = entry.texts[t];
        // Only a text that begins and ends as one of its shape is named: in
        // "the formula (p | q) & ~p" the words before the formula are no part of it.
        const bool framed = ask_continues_text(text.shape, own.front()) && ask_continues_text(text.shape, own.back());
        const bool lower_words =
            text.shape == FormText::Shape::Capitals && std::all_of(own.begin(), own.end(), [&](const QuestionToken& w) {
                return w.kind == TokenKind::WordToken && !ask_continues_text(text.shape, w);
            });
        if (text.shape == FormText::Shape::Verbatim || (!framed && !lower_words)) return std::nullopt;
        // A formula cut after an operator ("a & ~" of "is a & ~a contradiction", its "a" taken for the form's
        // article) is the alignment's cut, not a text the question typed.
        if (text.shape == FormText::Shape::Formula && own.back().kind == TokenKind::PunctToken && own.back().raw != ")")
            return std::nullopt;
        std::string why = ask_quoted(ask_whole_text(loose.typed()[t])) + " does not read whole as the " + text.name;
        switch (text.shape) {
            case FormText::Shape::Capitals: {
                // A text already in capitals holds a sign no word of capitals takes ("ATTACK-AT-DAWN").
                const std::string& typed = loose.typed()[t];
                const bool lower = std::any_of(typed.begin(), typed.end(), [](char c) { return c >= 'a' && c <= 'z'; });
                why += lower ? ": type it in capitals or between quotes" : ": type it between quotes";
                break;
            }
            case FormText::Shape::Formula: why += ": it is no formula of one-letter variables and ~ & | ^ -> <->"; break;
            case FormText::Shape::Assignment: why += ": give each variable true or false, as in 'p = true, q = 0'"; break;
            case FormText::Shape::Digits: why += ": type its digits together, letters in capitals, as in '1F4'"; break;
            case FormText::Shape::Verbatim: break;
        }
        out.written.emplace_back(text.name, std::move(why));
    }
    if (out.written.empty()) return std::nullopt;
    for (NamedInput& in : *inputs)
        if (std::none_of(out.written.begin(), out.written.end(), [&](const auto& w) { return w.first == in.name; }))
            out.inputs.push_back(std::move(in));
    return out;
}

std::optional<std::vector<NamedInput>> ask_match_form_with_fillers(const FormEntry& entry, TokenSpan tokens,
                                                                  const std::vector<bool>& filler,
                                                                  const std::vector<bool>& form_filler,
                                                                  std::vector<size_t>* skipped) {
    return ask_align_form(entry, tokens, &filler, &form_filler, false, skipped);
}

}  // namespace wy

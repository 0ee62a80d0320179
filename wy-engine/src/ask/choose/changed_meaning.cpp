// Words a reading takes as its own, said by the question in another sense.
#include "ask/choose/changed_meaning.hpp"
#include "ask/text/quote_marks.hpp"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "ask/ask.hpp"
#include "ask/ask_index.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/choose/negation_doubt.hpp"
#include "ask/choose/question_account.hpp"
#include "ask/values/typed_text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

bool meaning_word(const QuestionToken& t, std::string_view w) { return t.kind == TokenKind::WordToken && t.text == w; }

bool meaning_sentence_end(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken && (t.raw == "." || t.raw == "?" || t.raw == "!" || t.raw == ";");
}

// Words that make "and" or "or" after them join two questions: "which of A and
// B", "whether A or B", "either A or B", "both A and B", "neither A nor B".
constexpr std::array<std::string_view, 5> kChoosing = {"which", "whether", "either", "both", "neither"};

// Words that negate the word right after them.
constexpr std::array<std::string_view, 5> kNegating = {"not", "no", "non", "never", "without"};

// The choosing word before the formula at `at` in its sentence, if any.
std::string_view chosen_among(const QuestionTokens& q, size_t at) {
    for (size_t k = at; k-- > 0 && !meaning_sentence_end(q[k]);)
        if (q[k].kind == TokenKind::WordToken && ask_in_list(kChoosing, q[k].text)) return q[k].text;
    return {};
}

std::string listed(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += i + 1 == parts.size() ? " and " : ", ";
        out += "'" + ask_whole_text(parts[i]) + "'";
    }
    return out;
}

// The formula the question writes at [from, to), as typed, split at each word
// "and" or "or" outside brackets; `signs`: it writes an operator as a sign.
struct Joined {
    std::string whole;
    std::vector<std::string> parts;
    bool signs = false;
    std::string inner;  // a word "and" or "or" among signs inside one bracket: "(p -> q or q -> p)"
};

Joined joined_at(const QuestionTokens& q, size_t from, size_t to) {
    Joined j;
    j.whole = ask_typed_text(q, from, to);
    // Each open bracket: whether it writes a sign of its own, and its first word "and" or "or".
    struct Group {
        bool sign = false;
        std::string word;
    };
    std::vector<Group> open;
    size_t part = from;
    for (size_t i = from; i < to; ++i) {
        if (q[i].kind == TokenKind::PunctToken) {
            if (q[i].raw == "(") {
                open.emplace_back();
            } else if (q[i].raw == ")") {
                if (open.empty()) continue;
                // "(p -> q or q -> p)": a word among signs in one bracket; "(p and q) -> p" is none.
                if (open.back().sign && !open.back().word.empty() && j.inner.empty()) j.inner = open.back().word;
                open.pop_back();
            } else if (q[i].raw != "~" && q[i].raw != "\u00ac" && q[i].raw != "!") {
                // A sign between two operands; a negation sign joins nothing ("p or ~q").
                j.signs = true;
                if (!open.empty()) open.back().sign = true;
            }
            continue;
        }
        if (!meaning_word(q[i], "and") && !meaning_word(q[i], "or")) continue;
        if (!open.empty()) {
            if (open.back().word.empty()) open.back().word = q[i].text;
            continue;
        }
        j.parts.push_back(ask_typed_text(q, part, i));
        part = i + 1;
    }
    if (!j.parts.empty()) j.parts.push_back(ask_typed_text(q, part, to));
    return j;
}

// "I" opening a clause of the asker's ("I bet 10 dollars ...", "..., I think"): a
// pronoun then a word in lower case, at a sentence's or clause's start, is no
// formula of one variable.
bool asker_pronoun(const QuestionTokens& q, size_t from, size_t to) {
    if (to != from + 1 || q[from].kind != TokenKind::WordToken || q[from].raw != "I") return false;
    const bool opens = from == 0 || meaning_sentence_end(q[from - 1]) || q[from - 1].raw == ",";
    const bool word_after = from + 1 < q.size() && q[from + 1].kind == TokenKind::WordToken && q[from + 1].space_before &&
                            !q[from + 1].raw.empty() && q[from + 1].raw[0] >= 'a' && q[from + 1].raw[0] <= 'z';
    return opens && word_after;
}

// The longest formula the question writes from each place on, in order.
template <class Visit>
void written_formulas(const QuestionTokens& q, Visit visit) {
    for (size_t i = 0; i < q.size();) {
        size_t run = i;
        while (run < q.size() && ask_continues_text(FormText::Shape::Formula, q[run])) ++run;
        size_t end = run;
        while (end > i && !ask_is_formula(TokenSpan(q.data() + i, end - i))) --end;
        if (end > i && !asker_pronoun(q, i, end)) visit(i, end);
        i = std::max(end, i + 1);
    }
}

// "p | ~p and p & ~p": the formulas that a word "and" or "or" outside brackets
// joins, where the rest writes its operators as signs or the question chooses
// among them, and the question writes more formulas in all than the
// capability takes ("Is p -> q or ~p | q equivalent to q -> p?"). None where
// the word is the formula's own operator ("Is p and q satisfiable?"), or joins
// as many formulas as the capability takes ("Are (p -> q) and (~p | q)
// equivalent?"). Inside brackets among signs ("(p -> q or q -> p)") the word
// may join two formulas too.
void joined_formulas(const QuestionTokens& q, size_t formulas_taken, std::vector<std::string>& doubts) {
    struct Run {
        Joined joined;
        // The word that chooses among them ("which of A and B"); "whether" also opens a question
        // of one formula ("whether (p -> q) and (p & ~q) is a contradiction"), so it only may.
        std::string_view chosen;
    };
    std::vector<Run> runs;
    size_t written = 0;
    written_formulas(q, [&](size_t from, size_t to) {
        runs.push_back({joined_at(q, from, to), chosen_among(q, from)});
        written += std::max<size_t>(1, runs.back().joined.parts.size());
    });
    static constexpr std::array<std::string_view, 9> kCounts = {"two", "three", "four", "five", "six",
                                                                 "seven", "eight", "nine", "ten"};
    for (const Run& run : runs) {
        const Joined& j = run.joined;
        if (!j.inner.empty()) {
            doubts.push_back("'" + ask_whole_text(j.whole) + "' writes '" + j.inner +
                             "' among signs inside brackets, which may join two formulas rather than read as one");
            continue;
        }
        if (j.parts.empty() || (!j.signs && run.chosen.empty()) || written <= formulas_taken) continue;
        // Truth values offered ("are true or false") are what is said of a formula, no formulas.
        if (std::all_of(j.parts.begin(), j.parts.end(), [](const std::string& part) {
                const std::string w = ask_lower(trim_white_space(part));
                return w == "true" || w == "false";
            }))
            continue;
        const std::string count = j.parts.size() - 2 < kCounts.size() ? std::string(kCounts[j.parts.size() - 2])
                                                                       : std::to_string(j.parts.size());
        // "Which of A and B": two formulas, asked of one by one.
        if (!run.chosen.empty() && run.chosen != "whether") doubts.push_back("the question asks about " + count + " formulas, " + listed(j.parts) + ", not one");
        else doubts.push_back("'" + ask_whole_text(j.whole) + "' may be " + count + " formulas, " + listed(j.parts) + ", rather than one");
    }
}

bool formula_input(const Procedure& p, const std::string& name) {
    return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const InputDecl& in) {
        return in.symbol == name && in.type == "text" && in.meaning.find("formula") != std::string::npos;
    });
}

// A procedure's texts as the index reads them for its words.
template <class Visit>
void own_texts(const Procedure& p, const AskIndex& index, Visit visit) {
    visit(ask_tokenize(p.name));
    for (const std::string& k : p.keywords) visit(ask_tokenize(k));
    for (const InputDecl& in : p.inputs) visit(ask_tokenize(in.meaning));
    for (const OutputDecl& o : p.outputs) visit(ask_tokenize(o.meaning));
    for (const std::string& t : p.templates) visit(ask_tokenize(t));
    for (const FormEntry& f : index.forms)
        if (f.key == p.key) visit(f.tokens);
}

// "nonnegative": "non" glued to a word of four letters or more.
std::optional<std::string> glued_to_non(std::string_view w) {
    constexpr size_t kShortest = 4;
    if (w.size() < 3 + kShortest || w.substr(0, 3) != "non") return std::nullopt;
    return std::string(w.substr(3));
}

}  // namespace

const std::unordered_map<std::string, std::string>& OwnNegations::words(const Procedure& p, const AskIndex& index) const {
    std::call_once(parts_->once, [&] {
        std::unordered_map<std::string, std::string> negated;
        std::unordered_set<std::string> plain;
        own_texts(p, index, [&](const QuestionTokens& t) {
            // A word a negation stands beside ("order does not matter",
            // "without repetition"): the texts say it only as what does not hold.
            const auto negating = [&](size_t k) {
                return k < t.size() && t[k].kind == TokenKind::WordToken &&
                       (ask_in_list(kNegating, t[k].text) || ask_without_apostrophes(t[k].text) == "doesnt" ||
                        ask_without_apostrophes(t[k].text) == "dont");
            };
            constexpr size_t kReachBefore = 2, kReachAfter = 3;
            for (size_t i = 0; i < t.size(); ++i) {
                const QuestionToken& tok = t[i];
                if (tok.kind != TokenKind::WordToken) continue;
                if (!negating(i) && !ask_is_stop_word(tok.text) && ask_char_count(tok.text) > 2) {
                    std::optional<size_t> by;
                    for (size_t k = i > kReachBefore ? i - kReachBefore : 0; k < i && !by; ++k)
                        if (negating(k)) by = k;
                    for (size_t k = i + 1; k <= i + kReachAfter && k < t.size() && !by; ++k) {
                        if (t[k].kind == TokenKind::PunctToken) break;
                        if (negating(k)) by = k;
                    }
                    if (by) {
                        // From the word to the one its negation after it says ("order does not matter"),
                        // or from the negation before it to the word ("without spaces", not "without spaces or").
                        const size_t from = std::min(i, *by), to = std::min(t.size(), *by > i ? *by + 2 : i + 1);
                        std::string writing;
                        for (size_t k = from; k < to && t[k].kind == TokenKind::WordToken; ++k)
                            writing += (writing.empty() ? "" : " ") + t[k].raw;
                        negated.try_emplace(ask_fold_word(ask_without_apostrophes(tok.text)), writing);
                        continue;
                    }
                }
                const std::string text = ask_without_apostrophes(tok.text);
                std::vector<std::string> pieces;
                for (size_t from = 0; from <= text.size();) {
                    size_t at = text.find('-', from);
                    if (at == std::string::npos) at = text.size();
                    if (at > from) pieces.push_back(text.substr(from, at - from));
                    from = at + 1;
                }
                for (size_t i = 0; i < pieces.size(); ++i) {
                    if (i > 0 && pieces[i - 1] == "non") {
                        negated.try_emplace(ask_fold_word(pieces[i]), "non-" + pieces[i]);
                        continue;
                    }
                    plain.insert(ask_fold_word(pieces[i]));
                    if (std::optional<std::string> rest = pieces.size() == 1 ? glued_to_non(pieces[i]) : std::nullopt)
                        negated.try_emplace(ask_fold_word(*rest), pieces[i]);
                }
            }
        });
        for (auto& [w, writing] : negated)
            if (!plain.count(w)) parts_->words.emplace(w, writing);
    });
    return parts_->words;
}

void ask_account_for_changed_meaning(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                                     const Reading& reading, const std::vector<bool>& read,
                                     std::vector<std::string>& doubts) {
    const Procedure* p = pack_find_procedure(pack.procedures, reading.key);
    if (!p) return;
    const size_t formulas = static_cast<size_t>(
        std::count_if(p->inputs.begin(), p->inputs.end(), [&](const InputDecl& in) { return formula_input(*p, in.symbol); }));
    if (formulas > 0) joined_formulas(question.tokens, formulas, doubts);

    // A word the texts write only as "non-...", said without its "non".
    std::optional<size_t> position;
    for (size_t c = 0; c < index.capabilities.size() && !position; ++c)
        if (index.capabilities[c].key == reading.key) position = c;
    if (!position || *position >= index.negations.size()) return;
    const std::unordered_map<std::string, std::string>* negated = nullptr;
    const QuestionFacts::Piece* before = nullptr;
    for (const QuestionFacts::Piece& piece : question.pieces) {
        const QuestionFacts::Piece* previous = before;
        before = &piece;
        if ((piece.token < read.size() && read[piece.token]) || piece.harmless || piece.data) continue;
        // Negated in the question too: "not negative", "non-negative" split at its dash.
        if (previous && ask_in_list(kNegating, previous->text) &&
            (previous->token == piece.token || previous->token + 1 == piece.token))
            continue;
        if (!negated) negated = &index.negations[*position].words(*p, index);
        if (negated->empty()) return;
        auto found = negated->find(piece.folded);
        if (found == negated->end()) continue;
        // Said in the capability's own negated phrase ("order does not matter"): looked for only
        // for a word the capability writes negated, since its phrases are many and such words few.
        if (ask_negation_in_own_phrase(*p, question.tokens, piece.token)) continue;
        // What the capability writes is no text of the question: it is said, not quoted.
        doubts.push_back("the question says '" + ask_whole_text(piece.text) + "', which this capability writes only as " +
                         found->second);
        return;
    }
}

std::optional<std::string> ask_answer_ruled_out(const Procedure& p, const QuestionTokens& question, const Answer& answer) {
    if (answer.outcome != SOLVED) return std::nullopt;
    const std::string symbol = answer.target ? *answer.target : answer.solved_for.value_or("");
    const auto out = std::find_if(p.outputs.begin(), p.outputs.end(), [&](const OutputDecl& o) { return o.symbol == symbol; });
    if (out == p.outputs.end() || out->meaning.find("non-negative") == std::string::npos) return std::nullopt;
    const auto value = std::find_if(answer.values.begin(), answer.values.end(),
                                    [&](const AnswerValue& v) { return v.name == symbol; });
    if (value == answer.values.end() || !value->value.is_number() || value->value.number_text() != "0") return std::nullopt;
    // "positive", "nonzero", "non-zero" said of what is asked, and not negated.
    for (size_t i = 0; i < question.size(); ++i) {
        const QuestionToken& w = question[i];
        if (w.kind != TokenKind::WordToken) continue;
        const std::string text = ask_without_apostrophes(w.text);
        if (text != "positive" && text != "nonzero" && text != "non-zero") continue;
        if (i > 0 && question[i - 1].kind == TokenKind::WordToken && ask_in_list(kNegating, question[i - 1].text)) continue;
        return "the question asks for a " + ask_whole_text(w.raw) + " " + symbol + ", and this capability's " + symbol +
               " is the smallest non-negative one, 0";
    }
    return std::nullopt;
}

}  // namespace wy

// The asked output of a procedure.
#include <algorithm>

#include "ask/words/contradiction_words.hpp"

#include "ask/roles/asked_output.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/reader_routines.hpp"
#include "ask/words/superlative_words.hpp"

namespace wy {

namespace {

bool left_out(const std::string& w) { return ask_is_stop_word(w) || ask_is_data_set_word(w); }

std::vector<std::string> symbol_pieces(const std::string& symbol) {
    std::vector<std::string> out;
    std::string lower = ask_lower(symbol);
    size_t start = 0;
    for (;;) {
        size_t at = lower.find('_', start);
        std::string piece = lower.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!piece.empty()) out.push_back(ask_fold_word(piece));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

std::optional<std::string> last_head_word_folded(std::string_view text) {
    QuestionTokens t = ask_tokenize(text);
    std::vector<std::string> head = ask_asked_phrase(t, 0, t.size()).head;
    if (head.empty()) return std::nullopt;
    return ask_fold_word(head.back());
}

WordSet output_word_set(const OutputDecl& o) {
    WordSet set = ask_word_set(ask_words(o.meaning));
    for (std::string& p : symbol_pieces(o.symbol)) set.insert(std::move(p));
    set.insert(ask_fold_word(ask_lower(o.symbol)));
    ask_add_extremes(set);
    return set;
}

// Whether a meaning says "none" of what it counts ("count divisible by none"),
// outside its remarks in brackets ("(none when there is no solution)").
bool says_none(std::string_view meaning) {
    const QuestionTokens t = ask_tokenize(meaning);
    int depth = 0;
    for (const QuestionToken& w : t) {
        if (w.kind == TokenKind::PunctToken) depth += w.raw == "(" ? 1 : w.raw == ")" ? -1 : 0;
        else if (depth == 0 && w.kind == TokenKind::WordToken && w.text == "none") return true;
    }
    return false;
}

WordSet named_by_words(const OutputDecl& o) {
    std::string outside;
    int depth = 0;
    for (char c : o.meaning) {
        depth += c == '(' ? 1 : c == ')' && depth > 0 ? -1 : 0;
        if (depth == 0 && c != ')') outside += c;
    }
    WordSet set = ask_word_set(ask_words(outside));
    for (std::string& p : symbol_pieces(o.symbol)) set.insert(std::move(p));
    return set;
}

// Made on first need, then kept.
template <class T, class Make>
const T& made(std::optional<T>& kept, Make make) {
    if (!kept) kept.emplace(make());
    return *kept;
}

}  // namespace

// The words of a procedure's own texts that the choice of its asked output
// compares, each made on its first need: a choice for one question makes only
// those it reads. Made whole (ask_asked_output_words) they are only read, so
// a memo may share them between threads.
struct AskedOutputWords {
    struct Output {
        const OutputDecl* decl = nullptr;

        const std::vector<std::string>& meaning_words() const {
            return made(meaning_words_, [&] { return ask_words(decl->meaning); });
        }
        const WordSet& meaning_set() const { return made(meaning_set_, [&] { return ask_word_set(meaning_words()); }); }
        // The meaning's words and the symbol folded whole.
        const WordSet& meaning_and_symbol() const {
            return made(meaning_and_symbol_, [&] {
                WordSet set = meaning_set();
                set.insert(ask_fold_word(ask_lower(decl->symbol)));
                return set;
            });
        }
        // And the symbol's "_" pieces, with the extremes they name.
        const WordSet& words() const { return made(words_, [&] { return output_word_set(*decl); }); }
        const std::vector<std::string>& symbol_pieces() const {
            return made(symbol_pieces_, [&] { return wy::symbol_pieces(decl->symbol); });
        }
        // The meaning's last asked head word, folded.
        const std::optional<std::string>& last_head() const {
            return made(last_head_, [&] { return last_head_word_folded(decl->meaning); });
        }
        bool says_none() const { return made(says_none_, [&] { return wy::says_none(decl->meaning); }); }
        // The words that name the result: its symbol's pieces and its meaning's words outside its
        // remarks in brackets ("unsatisfiable" of "(none if unsatisfiable)" names no satisfying assignment).
        const WordSet& named_by() const { return made(named_by_, [&] { return wy::named_by_words(*decl); }); }

    private:
        mutable std::optional<std::vector<std::string>> meaning_words_, symbol_pieces_;
        mutable std::optional<WordSet> meaning_set_, meaning_and_symbol_, words_, named_by_;
        mutable std::optional<std::optional<std::string>> last_head_;
        mutable std::optional<bool> says_none_;
    };

    explicit AskedOutputWords(const Procedure& p) : procedure(&p) {
        outputs.reserve(p.outputs.size());
        for (const OutputDecl& o : p.outputs) outputs.emplace_back().decl = &o;
    }

    // The name's last asked head word, folded.
    const std::optional<std::string>& name_last_head() const {
        return made(name_last_head_, [&] { return last_head_word_folded(procedure->name); });
    }
    // The words of the name and the keywords.
    const WordSet& own() const {
        return made(own_, [&] {
            WordSet set = ask_word_set(ask_words(procedure->name));
            for (const std::string& k : procedure->keywords)
                for (std::string& w : ask_words(k)) set.insert(std::move(w));
            return set;
        });
    }

    const Procedure* procedure;
    std::vector<Output> outputs;  // in the procedure's order

private:
    mutable std::optional<std::optional<std::string>> name_last_head_;
    mutable std::optional<WordSet> own_;
};

namespace {

using Outputs = std::vector<const AskedOutputWords::Output*>;

// The results a question can ask for: all of them, but only the numbers where
// it asks how many ("How many colours does G need?" is the chromatic number,
// not the colouring that uses them), and with `yes_no` only the yes-or-no ones.
Outputs askable(const AskedOutputWords& words, bool count, bool yes_no = false) {
    Outputs out;
    out.reserve(words.outputs.size());
    for (const AskedOutputWords::Output& o : words.outputs)
        if ((!count || o.decl->kind == "number") && (!yes_no || o.decl->kind == "boolean")) out.push_back(&o);
    if (out.empty())
        for (const AskedOutputWords::Output& o : words.outputs) out.push_back(&o);
    return out;
}

bool names_word(const AskedOutputWords::Output& o, const std::string& k) {
    if (o.last_head() == k) return true;
    const std::vector<std::string>& pieces = o.symbol_pieces();
    return std::find(pieces.begin(), pieces.end(), k) != pieces.end();
}

const QuestionToken* first_word(const QuestionTokens& tokens) {
    for (const QuestionToken& t : tokens)
        if (t.kind == TokenKind::WordToken) return &t;
    return nullptr;
}

// The one result that holds the most of the asked words, where one does.
std::optional<std::string> most_words(const Outputs& outputs, const std::vector<std::string>& asked) {
    size_t best = 0, holders = 0;
    const AskedOutputWords::Output* winner = nullptr;
    for (const AskedOutputWords::Output* o : outputs) {
        size_t score = 0;
        for (const std::string& w : asked) score += o->words().count(w);
        if (score > best) best = score, holders = 1, winner = o;
        else if (score == best) ++holders;
    }
    if (best == 0 || holders != 1) return std::nullopt;
    return winner->decl->symbol;
}

std::optional<std::string> by_other_span_words(const Procedure& p, const Outputs& outputs, const QuestionTokens& tokens,
                                               const AskedOfQuestion& question);

std::optional<std::string> by_key_word(const Procedure& p, const AskedOutputWords& words, const Outputs& outputs,
                                       const QuestionTokens& tokens, const AskedOfQuestion& question) {
    const std::vector<std::string>& asked = question.asked;
    const std::string& k = *question.key_word;
    Outputs candidates;
    for (const AskedOutputWords::Output* o : outputs)
        if (names_word(*o, k)) candidates.push_back(o);
    if (candidates.empty()) candidates = outputs;
    // An extreme asked ("the highest vertex degree") is asked of a result that names it.
    std::vector<std::string> extremes;
    for (const std::string& w : asked)
        if (std::string_view e = ask_superlative_class(w); !e.empty()) extremes.emplace_back(e);
    std::vector<std::pair<const AskedOutputWords::Output*, size_t>> qualified;
    for (const AskedOutputWords::Output* o : candidates) {
        const WordSet& set = o->words();
        if (!set.count(k)) continue;
        size_t score = 0;
        for (const std::string& w : asked) score += set.count(w);
        for (const std::string& e : extremes) score += 2 * set.count(e);
        // A result whose words write the asked ones in a row names them ("the divisor sum", not "the sum of
        // the proper divisors").
        if (asked.size() > 1 && ask_phrase_found(asked, o->meaning_words())) ++score;
        qualified.emplace_back(o, score);
    }
    if (!qualified.empty()) {
        size_t best = 0, holders = 0;
        for (auto& q : qualified) best = std::max(best, q.second);
        Outputs tied;
        for (auto& q : qualified)
            if (q.second == best) ++holders, tied.push_back(q.first);
        if (holders == 1) return tied.front()->decl->symbol;
        // Said as a command ("Colour the graph ...", "Can you colour ..."), the word asks for the thing
        // done, not a number of it.
        const QuestionToken* first = question.span.first < tokens.size() && tokens[question.span.first].kind == TokenKind::WordToken
                                         ? &tokens[question.span.first]
                                         : first_word(tokens);
        if (first && ask_is_action_verb(first->text) && question.folded(tokens, static_cast<size_t>(first - tokens.data())) == k) {
            std::erase_if(tied, [](const AskedOutputWords::Output* o) { return o->decl->kind == "number"; });
            if (tied.size() == 1) return tied.front()->decl->symbol;
        }
        // The rest of the asked clause may tell them apart ("which vertices are in the center of G": the
        // center's vertices, not the periphery's).
        return by_other_span_words(p, tied, tokens, question);
    }
    if (words.name_last_head() != k || outputs.empty()) {
        // The key word names no result ("the sigma function"): the other words asked may ("sigma" of σ(n)),
        // where they name another than the primary one, which answers anyway.
        std::optional<std::string> found = most_words(outputs, asked);
        return found && *found != p.primary ? found : std::nullopt;
    }
    for (const AskedOutputWords::Output* o : outputs)
        if (o->decl->symbol == p.primary) return o->decl->symbol;
    if (outputs.size() == 1) return outputs[0]->decl->symbol;
    return std::nullopt;
}

// "p = 61", "moduli [4, 7]": a name given its value is what the question
// gives, not what it asks for ("Given p = 61, q = 53 and e = 17, decrypt ..."
// asks for no "modulus p q"; "the CRT with residues [1, 3] and moduli [4, 7]"
// for no combined modulus). A value written right after a word is the word's
// only where the word is an input's own symbol, both standing on their own
// ("bit" of "8-bit 2's complement" or "8 bit 2's complement" names no 2).
bool names_a_given(const Procedure& p, const QuestionTokens& t, size_t i, const AskedOfQuestion& question) {
    if (i + 1 >= t.size()) return false;
    if (t[i + 1].kind == TokenKind::PunctToken && t[i + 1].raw == "=") return true;
    if (t[i + 1].kind != TokenKind::NumberToken && t[i + 1].kind != TokenKind::ListToken) return false;
    if (i > 0 && !t[i].space_before) return false;
    // The value stands on its own: "2" of "bit 2's complement" is another word's.
    if (i + 2 < t.size() && !t[i + 2].space_before && (t[i + 2].kind == TokenKind::WordToken || t[i + 2].raw == "'"))
        return false;
    const std::string& w = question.bare(t, i);
    return std::any_of(p.inputs.begin(), p.inputs.end(),
                       [&](const InputDecl& in) { return ask_char_count(in.symbol) > 1 && ask_fold_word(ask_lower(in.symbol)) == w; });
}

// The asked clause's words, each once: a clause holds a few words, so a look
// through them costs less than a set, which takes a block for each word.
class SpanWords {
public:
    void add(const std::string& w) {
        if (std::none_of(words_.begin(), words_.end(), [&](const std::string* k) { return *k == w; })) words_.push_back(&w);
    }
    // How many of them `set` holds.
    size_t common(const WordSet& set) const {
        size_t n = 0;
        for (const std::string* w : words_) n += set.count(*w);
        return n;
    }

private:
    std::vector<const std::string*> words_;  // into the question's folded words, kept as long as it is
};

std::optional<std::string> by_span_words(const Procedure& p, const Outputs& outputs, const QuestionTokens& tokens,
                                         const AskedOfQuestion& question) {
    auto [start, end] = question.span;
    SpanWords q;
    std::vector<const std::string*> in_order;  // the words kept, in the order the clause says them
    for (size_t i = start; i < end && i < tokens.size(); ++i) {
        // Among several results a given's name picks none; a capability's one result is the answer anyway.
        if (tokens[i].kind != TokenKind::WordToken || (outputs.size() > 1 && names_a_given(p, tokens, i, question))) continue;
        // Nor does the value written for a given ("true" of "p = true").
        if (outputs.size() > 1 && i >= 2 && tokens[i - 1].kind == TokenKind::PunctToken && tokens[i - 1].raw == "=" &&
            tokens[i - 2].kind == TokenKind::WordToken && names_a_given(p, tokens, i - 2, question))
            continue;
        const std::string& w = question.bare(tokens, i);
        if (!left_out(w)) q.add(w), in_order.push_back(&w);
    }
    if (outputs.empty()) return std::nullopt;
    std::vector<std::pair<size_t, const AskedOutputWords::Output*>> scores;
    for (const AskedOutputWords::Output* o : outputs) scores.emplace_back(q.common(o->meaning_and_symbol()), o);
    // Where no meaning shares a word, the symbols' pieces may: "is 3, 3, 2, 2, 2 graphical" names is_graphical.
    if (std::all_of(scores.begin(), scores.end(), [](const auto& s) { return s.first == 0; }))
        for (auto& [score, o] : scores) score = q.common(o->words());
    if (scores.size() == 1) return scores[0].first > 0 ? std::optional(scores[0].second->decl->symbol) : std::nullopt;
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (scores[0].first == 0) return std::nullopt;
    if (scores[0].first != scores[1].first) return scores[0].second->decl->symbol;
    // Results of one kind that hold as many of the words ("Does G have an Eulerian trail?": whether an
    // Euler circuit exists, "it is Eulerian", or an Euler trail): a noun phrase ends on the thing it
    // names (an Eulerian trail is a trail), so where the clause ends on one, the one result that names
    // its last word is the one named. Results of other kinds tied (a yes or no, and the assignment
    // that shows it) leave the question to the other rules.
    // A letter ends no noun phrase: it is a variable ("... ≡ ¬p ∨ q").
    if (in_order.empty() || ask_char_count(*in_order.back()) < 2) return std::nullopt;
    const AskedOutputWords::Output* holder = nullptr;
    size_t holders = 0;
    for (size_t j = 0; j < scores.size() && scores[j].first == scores[0].first; ++j) {
        if (scores[j].second->decl->kind != scores[0].second->decl->kind) return std::nullopt;
        if (scores[j].second->named_by().count(*in_order.back())) holder = scores[j].second, ++holders;
    }
    return holders == 1 ? std::optional(holder->decl->symbol) : std::nullopt;
}

// The one result that the asked clause's words other than the asked ones name.
std::optional<std::string> by_other_span_words(const Procedure& p, const Outputs& outputs, const QuestionTokens& tokens,
                                               const AskedOfQuestion& question) {
    const std::vector<std::string>& asked = question.asked;
    auto [start, end] = question.span;
    SpanWords q;
    for (size_t i = start; i < end && i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::WordToken || names_a_given(p, tokens, i, question)) continue;
        const std::string& w = question.bare(tokens, i);
        if (!left_out(w) && std::find(asked.begin(), asked.end(), w) == asked.end()) q.add(w);
    }
    Outputs asked_ones;
    for (const AskedOutputWords::Output* o : outputs)
        if (q.common(o->words()) > 0) asked_ones.push_back(o);
    if (asked_ones.size() != 1) return std::nullopt;
    return asked_ones.front()->decl->symbol;
}

// "divisible by neither 4 nor 6", "by none of 3, 5":
// a question that negates what it asks about asks for the result that says
// "none", where one does.
std::optional<std::string> negated_output(const AskedOutputWords& words, const QuestionTokens& tokens,
                                          std::pair<size_t, size_t> span) {
    auto [start, end] = span;
    bool negated = false;
    for (size_t i = start; i < end && i < tokens.size() && !negated; ++i)
        negated = tokens[i].kind == TokenKind::WordToken &&
                  (tokens[i].text == "neither" || tokens[i].text == "nor" || tokens[i].text == "none");
    if (!negated) return std::nullopt;
    std::optional<std::string> found;
    for (const AskedOutputWords::Output& o : words.outputs)
        if (o.says_none()) {
            if (found) return std::nullopt;
            found = o.decl->symbol;
        }
    return found;
}

// The one result of the given kinds, where there is one.
std::optional<std::string> only_of(const Procedure& p, std::initializer_list<std::string_view> kinds) {
    std::optional<std::string> found;
    for (const OutputDecl& o : p.outputs)
        if (std::find(kinds.begin(), kinds.end(), o.kind) != kinds.end()) {
            if (found) return std::nullopt;
            found = o.symbol;
        }
    return found;
}

bool names_a_written_form(const std::string& w) {
    return w == "representation" || w == "expansion" || w == "decomposition" || w == "form";
}

// "Two's complement representation of -5 in 8 bits", "the binary form of
// 255": a written form asked is the one result that is written (a text or a
// list), never a number read from it.
std::optional<std::string> written_form(const Procedure& p, const std::vector<std::string>& asked) {
    if (asked.empty() || !names_a_written_form(asked.back())) return std::nullopt;
    return only_of(p, {"text", "list"});
}

// "What is decimal 255 in binary?", "Convert 255 to base 7": the notation a
// question puts the number in ("in", "to", "into" a word of it) asks for the
// one written result whose meaning names that notation, whatever word
// describes the given ("decimal 255"). A notation no written result names
// ("to decimal") leaves the choice to the other rules.
std::optional<std::string> written_in(const Procedure& p, const AskedOutputWords& words, const QuestionTokens& tokens,
                                      const AskedOfQuestion& question) {
    const AskedForm form = question.form;
    if (form == AskedForm::Count || form == AskedForm::YesNo) return std::nullopt;
    const std::optional<std::string> written = only_of(p, {"text"});
    if (!written) return std::nullopt;
    const auto out = std::find_if(words.outputs.begin(), words.outputs.end(),
                                  [&](const AskedOutputWords::Output& o) { return o.decl->symbol == *written; });
    const WordSet& meaning = out->meaning_set();
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::WordToken ||
            (tokens[i].text != "in" && tokens[i].text != "to" && tokens[i].text != "into"))
            continue;
        size_t j = i + 1;
        while (j < tokens.size() && tokens[j].kind == TokenKind::WordToken &&
               (tokens[j].text == "the" || tokens[j].text == "a"))
            ++j;
        if (j >= tokens.size() || tokens[j].kind != TokenKind::WordToken) continue;
        const std::string& w = question.folded(tokens, j);
        if (!left_out(w) && meaning.count(w)) return written;
    }
    return std::nullopt;
}

// A question that names no result and asks no count or yes-or-no ("Two
// squares that sum to 65", "cf(415/93)") asks for what the capability makes:
// where its primary result counts the parts of it ("number of such pairs"),
// the one list that holds them, never the count.
std::optional<std::string> thing_not_its_count(const Procedure& p, const AskedOutputWords& words, const QuestionTokens& tokens,
                                               const AskedOfQuestion& question) {
    const AskedForm form = question.form;
    const std::vector<std::string>& asked = question.asked;
    if (form == AskedForm::Count || form == AskedForm::Being || form == AskedForm::Having || form == AskedForm::YesNo)
        return std::nullopt;
    const auto primary =
        std::find_if(p.outputs.begin(), p.outputs.end(), [&](const OutputDecl& o) { return o.symbol == p.primary; });
    if (primary == p.outputs.end() || primary->kind != "number" ||
        primary->meaning.find("number of") == std::string::npos)
        return std::nullopt;
    // A word of a number the capability gives asks for that number ("divisor sum", "divisor function").
    for (const std::string& w : asked)
        for (const AskedOutputWords::Output& o : words.outputs)
            if (o.decl->kind == "number" && o.words().count(w)) return std::nullopt;
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == TokenKind::WordToken)
            for (std::string_view w : {"number", "count", "many", "often", "way", "total", "length", "size"})
                if (question.folded(tokens, i) == w) return std::nullopt;
    // What is asked is the capability by its own words, not a function of its own ("d(28)").
    for (const std::string& w : asked)
        if (!words.own().count(w) && !names_a_written_form(w)) return std::nullopt;
    return only_of(p, {"list"});
}

}  // namespace

std::shared_ptr<const AskedOutputWords> ask_asked_output_words(const Procedure& procedure) {
    auto words = std::make_shared<AskedOutputWords>(procedure);
    for (const AskedOutputWords::Output& o : words->outputs) {
        o.meaning_and_symbol();
        o.words();
        o.symbol_pieces();
        o.last_head();
        o.says_none();
        o.named_by();
    }
    words->name_last_head();
    words->own();
    return words;
}

const std::string& AskedOfQuestion::folded(const QuestionTokens& tokens, size_t i) const {
    folded_.resize(tokens.size());
    return made(folded_[i], [&] { return ask_fold_word(tokens[i].text); });
}

const std::string& AskedOfQuestion::bare(const QuestionTokens& tokens, size_t i) const {
    bare_.resize(tokens.size());
    return made(bare_[i], [&] { return ask_fold_bare_word(tokens[i].text); });
}

AskedOfQuestion ask_asked_of_question(const QuestionTokens& tokens) {
    AskedOfQuestion q;
    const QuestionRole role = ask_question_form(tokens);
    q.form = role.form;
    // A lone word asked of the value the clause before sets is what is asked, whether a mark closes it
    // ("n=12; abundant?") or none does ("n=12; abundant"): never the value's name.
    if (role.lone_predicate && !role.noun.empty()) {
        q.head = role.noun.words;
        q.span = {role.noun.first, role.noun.last};
    } else {
        q.head = ask_asked_head_words(tokens);
        q.span = ask_asked_span(tokens);
    }
    for (const std::string& h : q.head) {
        std::string f = ask_fold_word(h);
        if (!left_out(f)) q.asked.push_back(f);
        if (h.find('-') == std::string::npos) continue;
        for (std::string& piece : ask_fold_pieces(h, '-'))
            if (!piece.empty() && !left_out(piece)) q.asked.push_back(std::move(piece));
    }
    if (q.asked.size() == 1) q.key_word = q.asked[0];
    else
        for (const std::string& w : q.asked)
            if (ask_char_count(w) > 1) q.key_word = w;
    return q;
}

std::optional<std::string> ask_asked_output(const Procedure& procedure, const QuestionTokens& tokens) {
    return ask_asked_output(AskedOutputWords(procedure), tokens, ask_asked_of_question(tokens));
}

std::optional<std::string> ask_asked_output(const AskedOutputWords& words, const QuestionTokens& tokens,
                                            const AskedOfQuestion& question) {
    const Procedure& procedure = *words.procedure;
    if (std::optional<std::string> none = negated_output(words, tokens, question.span)) return none;
    const AskedForm form = question.form;
    // A key word the question sets equal to a value ("p" of "p = 5, q = 11, e = 3, decrypt c = 20") is that
    // input's name, read as the input's: it names no result, and the clause's other words choose. A
    // capability's one result is the answer anyway.
    // An unknown written so ("x = 4 mod 7") is no input's name and stays the asked one.
    bool key_is_given = false;
    if (question.key_word && procedure.outputs.size() > 1 &&
        std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                    [&](const InputDecl& in) { return ask_fold_word(ask_lower(in.symbol)) == *question.key_word; }))
        for (size_t i = question.span.first; i < question.span.second && i < tokens.size() && !key_is_given; ++i)
            key_is_given = tokens[i].kind == TokenKind::WordToken && question.bare(tokens, i) == *question.key_word &&
                           i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::PunctToken && tokens[i + 1].raw == "=";
    const auto pick = [&](const Outputs& outputs) {
        std::optional<std::string> found = written_form(procedure, question.asked);
        if (!found) found = written_in(procedure, words, tokens, question);
        if (!found)
            found = question.key_word && !key_is_given ? by_key_word(procedure, words, outputs, tokens, question)
                                                       : by_span_words(procedure, outputs, tokens, question);
        if (!found) found = thing_not_its_count(procedure, words, tokens, question);
        return found;
    };
    std::optional<std::string> found = pick(askable(words, form == AskedForm::Count));
    // A yes or no asked ("Is it connected?", "Does it have an Euler circuit?")
    // is answered by a yes-or-no result, never by a number that shares its words.
    const bool yes_no = form == AskedForm::Being || form == AskedForm::Having || form == AskedForm::YesNo;
    const auto boolean = [&](const std::string& symbol) {
        return std::any_of(procedure.outputs.begin(), procedure.outputs.end(),
                           [&](const OutputDecl& o) { return o.symbol == symbol && o.kind == "boolean"; });
    };
    if (yes_no && !boolean(found.value_or(procedure.primary)))
        if (const Outputs booleans = askable(words, false, true); !booleans.empty())
            if (std::optional<std::string> answered = pick(booleans)) found = std::move(answered);
    // The word asked of a value ("n=561; prime?") names the yes or no whose meaning says it of what
    // is given ("true when n is prime"), whatever other result shares the word.
    if (yes_no && !found && question.asked.size() == 1 && question.key_word)
        for (const OutputDecl& o : procedure.outputs) {
            if (o.kind != "boolean") continue;
            const QuestionTokens meaning = ask_tokenize(o.meaning);
            for (size_t k = 0; k + 1 < meaning.size() && !found; ++k)
                if (meaning[k].text == "is" && meaning[k + 1].kind == TokenKind::WordToken &&
                    (ask_fold_word(meaning[k + 1].text) == *question.key_word ||
                     ask_opposite_words(*question.key_word, ask_fold_word(meaning[k + 1].text))))
                    found = o.symbol;
        }
    return found;
}

}  // namespace wy

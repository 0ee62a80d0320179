// A question that the words alone do not answer, read through a documented
// form that it writes with filler words around and between the form's own
// words: "how many permutations of 10 items taken 3 at a time" through
// "permutations of 12 taken 4 at a time". Only words that cannot change what is
// counted, or how many, are filler: a stop word, a word naming data ("number",
// "item"), or a word the form's capability uses that names no other capability.
// A number, list or sign is never filler; nor is a negation, a number written in
// words, an ordinal ("first kind"), a bound ("at least", "exactly") or a symbol.
// The form's word right before a value says what the value is ("3 from 11"):
// the question must say it too.
#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>
#include <utility>

#include "ask/ask.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/forms/form_fillers.hpp"
#include "ask/forms/form_within.hpp"
#include "ask/index_memo.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/word_sets.hpp"
#include "ask/words/contradiction_words.hpp"
#include "ask/ask_index.hpp"

namespace wy {

namespace {

const std::array<std::string_view, 69> NEVER_FILLER = {
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
    "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty", "thirty", "forty",
    "fifty", "hundred", "thousand", "million", "once", "twice", "thrice", "double", "triple", "half", "pair",
    "dozen", "both", "single", "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth",
    "tenth", "last", "next", "only", "exactly", "least", "most", "more", "less", "fewer", "than", "other", "same",
    "every", "another", "else", "or", "nor", "all", "any", "each", "some", "none",
};

// The topic's family: "combinatorics" of "combinatorics / set partitions".
std::string_view topic_family(const AskCapability& c) {
    std::string_view t = c.topic;
    return t.substr(0, t.find(" / "));
}

// Words by which a capability names itself (its name, key and keywords): a word
// that another capability of the same topic names itself by tells the two
// apart ("repetition", "distinct", "identical"), so it is never filler, unless
// it is common to many capabilities.
bool names_another(const AskIndex& index, size_t own, const std::string& word, float distinctive) {
    auto weight = index.word_weights.find(word);
    if (weight == index.word_weights.end() || weight->second < distinctive) return false;
    const std::string_view family = topic_family(index.capabilities[own]);
    for (size_t c = 0; c < index.capabilities.size(); ++c) {
        if (c == own || topic_family(index.capabilities[c]) != family) continue;
        for (const WordField& f : index.capabilities[c].word_fields)
            if (f.weight >= ASK_NAMING_FIELD_WEIGHT && f.words.count(word)) return true;
    }
    return false;
}

bool filler_value_token(const QuestionToken& t) { return t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken; }

bool before_value(TokenSpan tokens, size_t i) { return i + 1 < tokens.size() && filler_value_token(tokens[i + 1]); }

// "a set of 9 elements", "a deck of 13 cards": the noun after a value that a
// container named with "a" holds says only what the value counts, and the
// question may leave it unsaid ("a set of 9"); it ends the phrase.
// ("combinations of 12 objects" names no container.)
bool counted_by_container(TokenSpan tokens, size_t i) {
    const auto word = [&](size_t k) { return k < tokens.size() && tokens[k].kind == TokenKind::WordToken; };
    return i >= 4 && word(i) && filler_value_token(tokens[i - 1]) && word(i - 2) && tokens[i - 2].text == "of" &&
           word(i - 3) && !ask_is_stop_word(tokens[i - 3].text) && word(i - 4) &&
           (tokens[i - 4].text == "a" || tokens[i - 4].text == "an") && !ask_in_list(ASK_NEGATION_WORDS, tokens[i].text) &&
           !ask_in_list(NEVER_FILLER, tokens[i].text) && !(word(i + 1) && !ask_is_stop_word(tokens[i + 1].text));
}

// A qualifier restricts what is counted ("proper divisors"): it is filler only
// where the capability says it of itself, in its name, its keywords or the
// meaning of its primary result ("unsigned" for Stirling numbers of the first kind).
bool own_qualifier(const Procedure* procedure, const std::string& w) {
    if (!procedure) return false;
    auto says = [&](const std::string& text) {
        const std::vector<std::string> words = ask_words(text);
        return std::find(words.begin(), words.end(), w) != words.end();
    };
    if (says(procedure->name) || std::any_of(procedure->keywords.begin(), procedure->keywords.end(), says)) return true;
    for (const OutputDecl& o : procedure->outputs)
        if (o.symbol == procedure->primary && says(o.meaning)) return true;
    return false;
}

bool filler_piece(const AskIndex& index, const Procedure* procedure, size_t capability, std::string_view piece,
                  float distinctive) {
    if (ask_in_list(ASK_NEGATION_WORDS, piece) || ask_in_list(NEVER_FILLER, piece)) return false;
    std::string w = ask_fold_word(piece);
    if (ask_in_list(NEVER_FILLER, w)) return false;
    if ((ask_is_qualifier_word(w) || ask_is_qualifier_word(piece)) && !own_qualifier(procedure, w)) return false;
    if (ask_is_stop_word(piece) || ask_is_stop_word(w) || ask_is_data_set_word(w)) return true;
    return ask_capability_has_word(index.capabilities, capability, w) && !names_another(index, capability, w, distinctive);
}

const std::array<std::string_view, 4> DIRECTION_WORDS = {"to", "from", "into", "onto"};

// A word of an input's symbol ("base" of from_base and to_base).
bool names_an_input(const Procedure* procedure, const QuestionToken& t) {
    if (!procedure || t.kind != TokenKind::WordToken) return false;
    const std::string w = ask_fold_word(t.text);
    for (const InputDecl& in : procedure->inputs)
        for (const std::string& piece : ask_fold_pieces(ask_lower(in.symbol), '_'))
            if (piece == w) return true;
    return false;
}

// The symbol of a text input, written as a word ("formula", "message", "word").
bool names_a_text_input(const Procedure* procedure, const QuestionToken& t) {
    if (!procedure || t.kind != TokenKind::WordToken) return false;
    const std::string w = ask_fold_word(t.text);
    return std::any_of(procedure->inputs.begin(), procedure->inputs.end(), [&](const InputDecl& in) {
        return in.type == "text" && ask_char_count(in.symbol) > 1 && ask_fold_word(ask_lower(in.symbol)) == w;
    });
}

// The words of a name of two words ("Jacobi symbol"), or none.
std::optional<std::pair<std::string, std::string>> two_word_name(std::string_view name) {
    const QuestionTokens t = ask_tokenize(name);
    if (t.size() != 2 || t[0].kind != TokenKind::WordToken || t[1].kind != TokenKind::WordToken) return std::nullopt;
    return std::make_pair(t[0].text, t[1].text);
}

// The second word of a name of two words that other names of two words end in
// too ("symbol" of "Jacobi symbol" and "Legendre symbol", "function" of
// "Möbius function"), written in the form right after the name's first word
// where that word names the capability alone, as one of its one-word keywords:
// that word, no other capability's keyword, says which capability it is, and a
// question may leave the shared word unsaid ("Jacobi (30/77)"). "degree
// sequence", "Next prime", "connected components" and "RSA encryption" stay whole.
// The form's capability and its name's two words, found once per form, not once per token.
struct OwnName {
    const Procedure* procedure = nullptr;
    std::optional<std::pair<std::string, std::string>> words;
};

OwnName own_name(const ModelPack& pack, const FormEntry& form) {
    OwnName out;
    out.procedure = pack_find_procedure(pack.procedures, form.key);
    if (out.procedure) out.words = two_word_name(out.procedure->name);
    return out;
}

bool shared_name_word_after_own_name(const ModelPack& pack, const AskIndex& index, const FormEntry& form, const OwnName& own,
                                     size_t i) {
    const QuestionTokens& t = form.tokens;
    if (i == 0 || t[i].kind != TokenKind::WordToken || t[i - 1].kind != TokenKind::WordToken) return false;
    const Procedure* procedure = own.procedure;
    const auto& name = own.words;
    if (!procedure || !name || name->first != t[i - 1].text || name->second != t[i].text) return false;
    const auto keyword_of = [&](const Procedure& p) {
        return std::any_of(p.keywords.begin(), p.keywords.end(), [&](const std::string& k) {
            return k.find(' ') == std::string::npos && ask_lower(k) == t[i - 1].text;
        });
    };
    if (!keyword_of(*procedure)) return false;
    for (const Procedure& other : pack.procedures)
        if (other.key != procedure->key && keyword_of(other)) return false;  // "RSA" names three
    size_t sharing = 0;
    for (const AskCapability& c : index.capabilities)
        if (const auto other = two_word_name(c.name); other && other->second == t[i].text) ++sharing;
    return sharing >= 2;
}

// The words of a count's opening ("how many ways", "the number of ways"), which
// a question may leave out or say otherwise.
const std::array<std::string_view, 4> COUNT_OPENING = {"many", "ways", "way", "number"};

// A stop word or a word of a count's opening that the question may leave out or
// say otherwise ("over an alphabet", "from an alphabet"; "how many ways to
// split a set" and "split a set"), and what a container's value counts ("a set
// of 9 elements" and "a set of 9").
std::vector<bool> form_filler_words(const ModelPack& pack, const AskIndex& index, const FormEntry& form) {
    std::vector<bool> filler(form.tokens.size(), false);
    const OwnName own = own_name(pack, form);
    for (size_t i = 0; i < form.tokens.size(); ++i) {
        const QuestionToken& t = form.tokens[i];
        filler[i] = (t.kind == TokenKind::WordToken && !before_value(form.tokens, i) &&
                     (ask_is_stop_word(t.text) || ask_in_list(COUNT_OPENING, t.text)) &&
                     !ask_in_list(ASK_NEGATION_WORDS, t.text) && !ask_in_list(NEVER_FILLER, t.text)) ||
                    counted_by_container(form.tokens, i) || shared_name_word_after_own_name(pack, index, form, own, i);
    }
    return filler;
}

using Phrases = std::vector<std::vector<std::string>>;

// The keywords of two words or more, as the texts of their words.
Phrases phrases_of(const std::vector<std::string>& keywords) {
    Phrases out;
    for (const std::string& keyword : keywords) {
        const QuestionTokens phrase = ask_tokenize(ask_lower(keyword));
        if (phrase.size() < 2 || !std::all_of(phrase.begin(), phrase.end(), [](const QuestionToken& t) {
                return t.kind == TokenKind::WordToken;
            }))
            continue;
        std::vector<std::string>& words = out.emplace_back();
        for (const QuestionToken& t : phrase) words.push_back(t.text);
    }
    return out;
}

// The procedure's keyword phrases, tokenized once per index; a procedure whose
// keywords are not the ones read under its key has its own read into `own`.
const Phrases& keyword_phrases(const AskIndex& index, const Procedure& procedure, Phrases& own) {
    AskIndexMemo& memo = *index.memo;
    {
        std::lock_guard<std::mutex> lock(memo.phrases_lock);
        auto [at, added] = memo.keyword_phrases.try_emplace(procedure.key);
        if (added) at->second = {procedure.keywords, phrases_of(procedure.keywords)};
        if (at->second.first == procedure.keywords) return at->second.second;  // entries stay put once made
    }
    own = phrases_of(procedure.keywords);
    return own;
}

// Where the question writes one of the capability's own keyword phrases of two
// words or more ("with repetition", "non-empty subsets"), its words say what the
// capability is, even when another capability names itself by one of them.
void mark_keyword_phrases(const AskIndex& index, const Procedure& procedure, TokenSpan tokens, std::vector<bool>& filler) {
    Phrases own;
    const Phrases& phrases = keyword_phrases(index, procedure, own);
    struct Written {
        size_t at, tokens;  // a phrase's first token and how many it spans (one for "distinct-part")
        const std::vector<std::string>* phrase;
    };
    std::vector<Written> found;
    for (const std::vector<std::string>& phrase : phrases)
        for (size_t j = 0; j < tokens.size(); ++j) {
            bool written = j + phrase.size() <= tokens.size();
            for (size_t k = 0; k < phrase.size() && written; ++k)
                written = tokens[j + k].kind == TokenKind::WordToken && tokens[j + k].text == phrase[k];
            if (written) {
                found.push_back({j, phrase.size(), &phrase});
                continue;
            }
            // A phrase of two words joined into one ("distinct-part partitions").
            if (phrase.size() != 2 || tokens[j].kind != TokenKind::WordToken || tokens[j].text.find('-') == std::string::npos)
                continue;
            const std::vector<std::string> pieces = ask_word_pieces(QuestionTokens{tokens[j]});
            if (pieces.size() == 2 && ask_fold_word(pieces[0]) == ask_fold_word(phrase[0]) &&
                ask_fold_word(pieces[1]) == ask_fold_word(phrase[1]))
                found.push_back({j, 1, &phrase});
        }
    for (const Written& w : found) {
        const std::vector<std::string>& phrase = *w.phrase;
        // Two phrases that each say alone what the capability counts, by two qualifiers of one noun
        // ("distinct parts" and "odd parts"), said together restrict it twice: the qualifiers that set
        // them apart go unread by no form.
        const bool another_of_its_noun = std::any_of(found.begin(), found.end(), [&](const Written& o) {
            const std::vector<std::string>& other = *o.phrase;
            return o.phrase != w.phrase && other.size() == 2 && phrase.size() == 2 && ask_is_qualifier_word(phrase.front()) &&
                   ask_is_qualifier_word(other.front()) && ask_fold_word(other.back()) == ask_fold_word(phrase.back()) &&
                   other.front() != phrase.front() &&
                   (o.at + o.tokens <= w.at || w.at + w.tokens <= o.at);
        });
        // The same where the other qualifier is said of another noun ("a sum of different positive
        // integers into odd parts"): a qualifier the capability says of this phrase's noun, written
        // anywhere else in the question, is one more restriction of what is counted, not the same one.
        bool another_of_another_noun = false;
        if (phrase.size() == 2 && ask_is_qualifier_word(phrase.front()))
            for (const std::vector<std::string>& other : phrases) {
                if (other.size() != 2 || other.front() == phrase.front() || !ask_is_qualifier_word(other.front()) ||
                    ask_fold_word(other.back()) != ask_fold_word(phrase.back()))
                    continue;
                for (size_t k = 0; k < tokens.size(); ++k)
                    if ((k < w.at || k >= w.at + w.tokens) && tokens[k].kind == TokenKind::WordToken &&
                        tokens[k].text == other.front()) {
                        filler[k] = false;
                        another_of_another_noun = true;
                    }
            }
        if (another_of_its_noun || another_of_another_noun) {
            filler[w.at] = false;
            continue;
        }
        if (w.tokens != phrase.size()) continue;
        const size_t j = w.at;
        for (size_t k = 0; k < phrase.size(); ++k) {
            const std::string& w = tokens[j + k].text;
            if (!ask_in_list(ASK_NEGATION_WORDS, w) && !ask_in_list(NEVER_FILLER, w) && !ask_is_symbol_word(tokens[j + k]))
                filler[j + k] = true;
        }
    }
}

// A text's words are the documented text's own: the question types its own there.
FormNeeds form_needs(const ModelPack& pack, const AskIndex& index, const FormEntry& form) {
    FormNeeds out;
    const OwnName own = own_name(pack, form);
    for (size_t i = 0; i < form.tokens.size(); ++i) {
        const QuestionToken& t = form.tokens[i];
        out.values += filler_value_token(t);
        const bool text = std::any_of(form.texts.begin(), form.texts.end(), [&](const FormText& x) {
            return x.shape != FormText::Shape::Verbatim && x.first <= i && i < x.last;
        });
        if (text || filler_value_token(t) || counted_by_container(form.tokens, i) ||
            shared_name_word_after_own_name(pack, index, form, own, i) ||
            (t.kind == TokenKind::WordToken && (ask_is_stop_word(t.text) || ask_in_list(COUNT_OPENING, t.text))))
            continue;
        out.words.push_back(i);
    }
    return out;
}

// Every word and sign the form needs must stand in the question: most forms
// fail this before any alignment is tried.
// `written`: the core's token texts, sorted (one array, where a set would take a block a word).
bool could_match(const FormEntry& form, const FormNeeds& needs, const std::vector<std::string_view>& written) {
    return std::all_of(needs.words.begin(), needs.words.end(), [&](size_t i) {
        return std::binary_search(written.begin(), written.end(), std::string_view(form.tokens[i].text));
    });
}

// The core's tokens no filler flag can leave out: every token but a word, and
// every symbol word (ask_filler_words never marks them).
std::vector<size_t> never_left_out(TokenSpan core) {
    std::vector<size_t> out;
    for (size_t j = 0; j < core.size(); ++j)
        if (core[j].kind != TokenKind::WordToken || ask_is_symbol_word(core[j])) out.push_back(j);
    return out;
}

// A form without a text lays over the core only if the tokens no filler leaves
// out stand, in order, over tokens of the form that they agree with: a long
// question's signs and symbols fail most forms before any filler is worked
// out. (The earliest place for each is as good as any later one.)
bool kept_tokens_fit(const FormEntry& form, TokenSpan core, const std::vector<size_t>& kept) {
    if (!form.texts.empty()) return true;
    const size_t n = form.tokens.size();
    if (kept.size() > n) return false;
    auto slot = [&](size_t i) {
        for (const auto& [name, input] : form.inputs)
            if (const FormSlot* s = std::get_if<FormSlot>(&input); s && s->position == i) return true;
        return false;
    };
    size_t i = 0;
    for (size_t j : kept) {
        while (i < n && !(slot(i) ? form.tokens[i].kind == core[j].kind : ask_form_word_agrees(form, i, core[j], false))) ++i;
        if (i == n) return false;
        ++i;
    }
    return true;
}

// Each form under the longest word it needs (a long word is a rare one): a
// question that does not write it cannot match the form.
FillerForms filler_forms(const AskIndex& index, const std::vector<FormNeeds>& needs) {
    FillerForms out;
    std::unordered_map<std::string_view, size_t> capability_of;
    for (size_t c = 0; c < index.capabilities.size(); ++c) capability_of.try_emplace(index.capabilities[c].key, c);
    out.capability.assign(index.forms.size(), std::string::npos);
    for (size_t f = 0; f < index.forms.size(); ++f) {
        const FormEntry& form = index.forms[f];
        if (auto c = capability_of.find(form.key); c != capability_of.end()) out.capability[f] = c->second;
        const size_t values = needs[f].values;
        if (out.needing_no_word.size() <= values) {
            out.needing_no_word.resize(values + 1);
            out.by_longest_word.resize(values + 1);
        }
        const std::string* longest = nullptr;
        for (size_t i : needs[f].words)
            if (!longest || form.tokens[i].text.size() > longest->size()) longest = &form.tokens[i].text;
        if (longest) out.by_longest_word[values][*longest].push_back(f);
        else out.needing_no_word[values].push_back(f);
    }
    return out;
}

// Made once per index, by the first question read with fillers.
const AskIndexMemo& filler_memo(const ModelPack& pack, const AskIndex& index) {
    AskIndexMemo& memo = *index.memo;
    std::call_once(memo.forms_made, [&] {
        memo.forms.reserve(index.forms.size());
        for (const FormEntry& form : index.forms) memo.forms.push_back(form_needs(pack, index, form));
        memo.filler_forms = filler_forms(index, memo.forms);
    });
    return memo;
}

// The forms a core of `values` values may match, by the words it writes; ascending.
std::vector<size_t> forms_to_try(const FillerForms& forms, size_t values, TokenSpan core) {
    std::vector<size_t> out;
    if (values >= forms.needing_no_word.size()) return out;
    out = forms.needing_no_word[values];
    const auto& by_word = forms.by_longest_word[values];
    for (const QuestionToken& t : core)
        if (auto at = by_word.find(t.text); at != by_word.end()) out.insert(out.end(), at->second.begin(), at->second.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());  // a word written twice
    return out;
}

// Which number a base input is of, by its declaration: the one converted
// ("from_base", "the source base") or the one it becomes ("to_base", "the target base").
BaseSide declared_base_side(const InputDecl& d) {
    const std::string name = ask_lower(d.symbol), meaning = ask_lower(d.meaning);
    if (name.rfind("from", 0) == 0 || meaning.find("source") != std::string::npos) return BaseSide::Given;
    if (name.rfind("to", 0) == 0 || meaning.find("target") != std::string::npos) return BaseSide::Result;
    return BaseSide::Unknown;
}

// Whether the words a match left out name a base of one side ("from binary", "to decimal",
// "What decimal number is ...") that the input of that side, as the form read it, does not
// hold: a base word is the value of the input it names, and a match that leaves it out has
// not placed it. "Convert 1011 to decimal from binary" is no "Convert 255 to binary" with
// words left out, though "Convert 1011 to binary from decimal" is; "What decimal number is
// 1011 in base 2?" is no "What is 255 in base 2?".
bool skips_other_base(const Procedure* procedure, TokenSpan core, const std::vector<size_t>& skipped,
                      const std::vector<NamedInput>& inputs) {
    if (!procedure || skipped.empty()) return false;
    const QuestionTokens tokens(core.begin(), core.end());
    for (const NamedBase& named : ask_named_bases(tokens)) {
        const auto left_out = [&](size_t k) { return std::find(skipped.begin(), skipped.end(), k) != skipped.end(); };
        // The side a direction word gives it, else the side its place in the question gives it.
        const bool directed = named.first > 0 && core[named.first - 1].kind == TokenKind::WordToken &&
                              ask_in_list(DIRECTION_WORDS, core[named.first - 1].text);
        // Left out itself, or the direction that says its side ("from octal" matched as "to octal").
        if (!named.word || !(left_out(named.first) || (directed && left_out(named.first - 1)))) continue;
        BaseSide side = named.side;
        if (directed) side = core[named.first - 1].text == "from" ? BaseSide::Given : BaseSide::Result;
        if (side == BaseSide::Unknown) continue;
        for (const InputDecl& d : procedure->inputs) {
            if (declared_base_side(d) != side || ask_lower(d.symbol).find("base") == std::string::npos) continue;
            for (const NamedInput& in : inputs) {
                const auto* held = std::get_if<InputValue::Int>(&in.value.v);
                if (in.name == d.symbol && (!held || held->value != named.base)) return true;
            }
        }
    }
    return false;
}

// Whether the words a match left out write twice a word the capability is named by ("Convert 777
// octal to hex convert"), or a base word the question writes elsewhere too ("Convert 777 octal
// to binary octal"): a word said again says something no step read, no filler. ("cards" of "5
// cards from a 52-card deck" names nothing.)
bool skips_a_word_twice(TokenSpan core, const std::vector<size_t>& skipped, const WordSet& naming) {
    for (size_t j : skipped) {
        if (core[j].kind != TokenKind::WordToken) continue;
        const std::string w = ask_fold_word(ask_lower(core[j].text));
        const bool base = ask_base_word(w) != 0;
        if (!base && !naming.count(ask_word_stem(w))) continue;
        for (size_t k = 0; k < core.size(); ++k) {
            if (k == j || core[k].kind != TokenKind::WordToken || ask_fold_word(ask_lower(core[k].text)) != w) continue;
            if (base || std::find(skipped.begin(), skipped.end(), k) != skipped.end()) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<bool> ask_filler_words(const AskIndex& index, const Procedure* procedure, size_t capability,
                                   TokenSpan tokens) {
    const float distinctive = ask_distinctive_threshold(index);
    std::vector<bool> filler(tokens.size(), false);
    for (size_t j = 0; j < tokens.size(); ++j) {
        const QuestionToken& t = tokens[j];
        if (t.kind != TokenKind::WordToken || ask_is_symbol_word(t)) continue;
        // A direction written before a value ("from 10"), or before an input's
        // name and its value ("to base 16"), says which input the value is:
        // never filler.
        // A sign set apart from its number is the value's ("to - 9").
        const auto value_at = [&](size_t k) {
            return k < tokens.size() && (filler_value_token(tokens[k]) || ((tokens[k].raw == "-" || tokens[k].raw == "+") &&
                                                                    k + 1 < tokens.size() && filler_value_token(tokens[k + 1])));
        };
        if (ask_in_list(DIRECTION_WORDS, t.text) &&
            (value_at(j + 1) ||
             (j + 2 < tokens.size() && filler_value_token(tokens[j + 2]) && names_an_input(procedure, tokens[j + 1]))))
            continue;
        // A base named right beside a value ("777 octal", "octal 777") is that value's own base:
        // never filler, else "777 octal into binary" would read as "255 to binary", the digits
        // taken as decimal.
        if (ask_base_word(ask_fold_word(t.text)) != 0 && ((j > 0 && filler_value_token(tokens[j - 1])) || before_value(tokens, j)))
            continue;
        // The word a negation negates ("not composite") is what it says: never filler.
        if (j > 0 && tokens[j - 1].kind == TokenKind::WordToken &&
            ask_in_list(ASK_NEGATION_WORDS, ask_without_apostrophes(tokens[j - 1].text)))
            continue;
        // The name of a text the capability takes, before that text ("the
        // formula p | ~p", "the word LISTEN"): it only says which text follows.
        if (names_a_text_input(procedure, t)) {
            filler[j] = true;
            continue;
        }
        std::vector<std::string> pieces = ask_word_pieces(QuestionTokens{t});
        filler[j] = !pieces.empty() && std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) {
            return filler_piece(index, procedure, capability, p, distinctive);
        });
    }
    if (procedure) mark_keyword_phrases(index, *procedure, tokens, filler);
    // "if order does not matter": a condition written whole as one of the capability's
    // keyword phrases says what the capability is, its negation with it.
    if (procedure)
        for (size_t j = 0; j < tokens.size(); ++j)
            if (const std::optional<size_t> end = ask_own_condition_end(*procedure, tokens, j))
                for (size_t k = j; k < *end; ++k) filler[k] = true;
    return filler;
}

static std::optional<FormReading> read_with_fillers(const ModelPack& pack, const AskIndex& index, TokenSpan core);

std::optional<FormReading> ask_read_with_fillers(const ModelPack& pack, const AskIndex& index, TokenSpan core) {
    // A reading of bases rewritten as documented conversions write them holds two bases that differ
    // ("What is 0xFF in decimal?" read as "255 in decimal" asks nothing of a base it does not
    // write), and leaves out no word the capability is named by that the question writes again
    // ("Convert 777 octal to hex convert": the word said again says something no step read).
    const auto rebased = [&](const QuestionTokens& rewritten) {
        std::optional<FormReading> read = read_with_fillers(pack, index, rewritten);
        std::vector<long long> bases;
        if (read)
            for (const NamedInput& in : read->inputs)
                if (const auto* held = std::get_if<InputValue::Int>(&in.value.v); held && ask_lower(in.name).find("base") != std::string::npos)
                    bases.push_back(held->value);
        std::sort(bases.begin(), bases.end());
        if (std::adjacent_find(bases.begin(), bases.end()) != bases.end()) read.reset();
        const auto c = std::find_if(index.capabilities.begin(), index.capabilities.end(),
                                    [&](const auto& cap) { return read && cap.key == read->form->key; });
        if (read && c != index.capabilities.end()) {
            const WordSet& naming = index.naming_stems[static_cast<size_t>(c - index.capabilities.begin())];
            for (const QuestionToken& t : rewritten) {
                // (A word the notation made up, "base" of "octal", spans no byte of the question.)
                if (t.kind != TokenKind::WordToken || t.end <= t.begin ||
                    std::find(read->skipped.begin(), read->skipped.end(), t.at) == read->skipped.end())
                    continue;
                const std::string w = ask_fold_word(ask_lower(t.text));
                if (!naming.count(ask_word_stem(w))) continue;
                const bool again = std::any_of(rewritten.begin(), rewritten.end(), [&](const QuestionToken& o) {
                    return &o != &t && o.kind == TokenKind::WordToken && ask_fold_word(ask_lower(o.text)) == w;
                });
                if (again) return std::optional<FormReading>();
            }
        }
        return read;
    };
    // "Convert 1011 from base 2 to base ten": a base written in words is read as its number first,
    // so the form claims the word as the value of the input it places, never as a word of asking.
    std::optional<FormReading> found;
    if (const std::optional<QuestionTokens> worded = ask_with_base_number_words(core)) found = rebased(*worded);
    if (!found) found = read_with_fillers(pack, index, core);
    // "gcd of 120,180": a list typed without blanks, as documented questions write lists.
    if (!found)
        if (const std::optional<QuestionTokens> lists = ask_with_comma_lists(core)) found = read_with_fillers(pack, index, *lists);
    // "Convert 164 from octal to base 5": a base word where no documented question writes one, read
    // as the documented conversions between any two bases write it.
    if (!found)
        if (const std::optional<QuestionTokens> numbered = ask_with_numbered_bases(core)) found = rebased(*numbered);
    return found;
}

static std::optional<FormReading> read_with_fillers(const ModelPack& pack, const AskIndex& index, TokenSpan core) {
    size_t numbers = 0;
    for (const QuestionToken& t : core) numbers += filler_value_token(t);
    std::unordered_map<size_t, std::vector<bool>> fillers;  // by capability, made when first needed
    // The core's words in order, sorted once a form needs them: most cores have no form to try.
    std::vector<std::string_view> written;
    const auto written_words = [&]() -> const std::vector<std::string_view>& {
        if (written.empty() && !core.empty()) {
            written.reserve(core.size());
            for (const QuestionToken& t : core) written.emplace_back(t.text);
            std::sort(written.begin(), written.end());
        }
        return written;
    };

    const std::vector<size_t> kept = never_left_out(core);

    const AskIndexMemo& memo = filler_memo(pack, index);
    const std::vector<FormNeeds>& needs = memo.forms;
    std::optional<FormReading> found;
    for (size_t f : forms_to_try(memo.filler_forms, numbers, core)) {
        const FormEntry& form = index.forms[f];
        if (form.key.empty() || needs[f].values != numbers || !could_match(form, needs[f], written_words()) ||
            !kept_tokens_fit(form, core, kept))
            continue;
        const size_t c = memo.filler_forms.capability[f];
        if (c == std::string::npos) continue;
        auto flags = fillers.find(c);
        if (flags == fillers.end())
            flags = fillers.emplace(c, ask_filler_words(index, pack_find_procedure(pack.procedures, form.key), c, core)).first;
        std::vector<size_t> skipped;
        std::optional<std::vector<NamedInput>> inputs =
            ask_match_form_with_fillers(form, core, flags->second, form_filler_words(pack, index, form), &skipped);
        if (!inputs || skips_other_base(pack_find_procedure(pack.procedures, form.key), core, skipped, *inputs) ||
            skips_a_word_twice(core, skipped, index.naming_stems[c]))
            continue;
        if (!found) {
            found = FormReading{&form, std::move(*inputs), {}};
            for (size_t j : skipped) found->skipped.push_back(core[j].at);
            continue;
        }
        // Forms of two capabilities, or one read two ways: the words do not say which.
        if (found->form->key != form.key || found->form->target != form.target ||
            found->inputs.size() != inputs->size())
            return std::nullopt;
        for (size_t i = 0; i < inputs->size(); ++i)
            if (found->inputs[i].name != (*inputs)[i].name ||
                !ask_json_equal(ask_input_value_to_json(found->inputs[i].value),
                                ask_input_value_to_json((*inputs)[i].value)))
                return std::nullopt;
    }
    return found;
}

}  // namespace wy

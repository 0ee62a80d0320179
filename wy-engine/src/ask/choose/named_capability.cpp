// Which capabilities a question names, and which of its words it typed wrong
// in doing so.
#include "ask/choose/named_capability.hpp"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "ask/ask.hpp"
#include "ask/choose/search.hpp"
#include "ask/index_memo.hpp"
#include "ask/question_memo.hpp"
#include "ask/values/graph_shape_names.hpp"
#include "ask/values/quoted_texts.hpp"
#include "ask/words/name_words.hpp"
#include "ask/words/spelling.hpp"

namespace wy {

namespace {

constexpr size_t kNamesCacheLimit = 64;

struct Name {
    size_t procedure = 0;
    std::vector<std::string> words;  // folded, stop words left out
    bool own = false;                // a part of the capability's name or its key, not a keyword
    bool symbol = false;             // a function's letter as the name writes it ("P(n, k)")
    std::vector<char> letters;       // by word: one character long
    size_t arity = 0;                // a function's: how many it takes ("p(n, k)": 2), 0 if unsaid
};

Name made_name(size_t procedure, std::vector<std::string> words, bool own, bool symbol, size_t arity = 0) {
    Name n{procedure, std::move(words), own, symbol, {}, arity};
    for (const std::string& w : n.words) n.letters.push_back(ask_char_count(w) == 1 ? 1 : 0);
    return n;
}

struct WordHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Names {
    std::unordered_map<std::string, std::vector<Name>, WordHash, std::equal_to<>> by_first_word;
    // Formulas of letters and signs a capability's texts name it by ("a^2 + b^2"), each as its word:
    // the formula's marks with the blanks left out.
    std::vector<std::string> formulas;
};

// A value stands in a name's and a question's words as "#": a letter of a
// name meets it ("exactly k parts" in "exactly 3 parts").
constexpr std::string_view kValue = "#";

// The words of a text as names are compared: folded, a hyphenated word as
// its pieces ("Diffie-Hellman" as two words), a number as a value ("x^2 mod
// p" as x, #, mod, p). Stop words stay: "divided by" is no "divided into".
std::vector<std::string> name_words(std::string text) {
    std::replace(text.begin(), text.end(), '-', ' ');
    std::replace(text.begin(), text.end(), '_', ' ');
    std::vector<std::string> out;
    for (const QuestionToken& t : ask_tokenize(text)) {
        if (t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken) {
            out.emplace_back(kValue);
            continue;
        }
        if (t.kind == TokenKind::WordToken) out.push_back(ask_fold_word(ask_without_apostrophes(t.text)));
    }
    return out;
}

bool stop(std::string_view w) { return ask_is_stop_word(w); }

// A function's letter, its case kept, where a text writes one before a
// bracket: "P(n, k)" is the permutations' symbol, "p(n)" the partitions'.
// As a name's word it is kept apart from any folded word by its mark.
constexpr std::string_view kSymbolMark = "\u0192";  // ƒ

// How many values or letters the call whose bracket opens at `open` writes: its commas at its own
// depth, one more; 0 where the bracket is not closed. A bracket read as one tuple ("(20, 5)") counts
// within its text.
size_t call_arity(const QuestionTokens& t, size_t open) {
    if (open >= t.size()) return 0;
    if (t[open].kind == TokenKind::ListToken) {
        const std::string& raw = t[open].raw;
        if (raw.size() < 2 || raw.front() != '(' || raw.back() != ')') return 0;
        size_t depth = 0, commas = 0;
        for (size_t k = 1; k + 1 < raw.size(); ++k) {
            if (raw[k] == '(' || raw[k] == '[') ++depth;
            else if ((raw[k] == ')' || raw[k] == ']') && depth > 0) --depth;
            else if (raw[k] == ',' && depth == 0) ++commas;
        }
        return commas + 1;
    }
    if (t[open].raw != "(") return 0;
    size_t depth = 0, commas = 0;
    for (size_t k = open + 1; k < t.size(); ++k) {
        const std::string& r = t[k].raw;
        if (r == "(" || r == "[") ++depth;
        else if ((r == ")" || r == "]") && depth > 0) --depth;
        else if (r == ")") return k == open + 1 ? 0 : commas + 1;
        else if (r == "," && depth == 0) ++commas;
    }
    return 0;
}

std::vector<std::pair<std::string, size_t>> function_symbols(const std::string& text) {
    // Most texts write no bracket, and an ASCII character is cut as itself:
    // only a text with a bracket or another character (a superscript's "⁽")
    // need be cut.
    if (text.find('(') == std::string::npos &&
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return {};
    std::vector<std::pair<std::string, size_t>> out;
    const QuestionTokens t = ask_tokenize(text);
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i].kind == TokenKind::WordToken && ask_char_count(t[i].raw) == 1 && t[i + 1].raw == "(" &&
            !t[i + 1].space_before)
            out.emplace_back(std::string(kSymbolMark) + t[i].raw, call_arity(t, i + 1));
    return out;
}

// The word a formula of letters joined by signs is compared as: its marks with the blanks left
// out, behind the symbol's mark. None for a text with no sign between its letters ("p", "F(n)").
std::optional<std::string> formula_word(const std::string& text) {
    static constexpr std::string_view kSigns[] = {"+", "^", "=", "*"};
    bool sign = false, letter = false;
    std::string out(kSymbolMark);
    for (const QuestionToken& t : ask_tokenize(text)) {
        if (t.kind == TokenKind::PunctToken && std::find(std::begin(kSigns), std::end(kSigns), t.raw) != std::end(kSigns))
            sign = true;
        letter = letter || t.kind == TokenKind::WordToken;
        out += ask_lower(t.raw);
    }
    if (!sign || !letter) return std::nullopt;
    return out;
}

// The formula of `formulas` written from token `i` on, blanks aside: its word and the token after it.
std::optional<std::pair<std::string_view, size_t>> formula_at(const std::vector<std::string>& formulas,
                                                              const QuestionTokens& tokens, size_t i) {
    for (const std::string& f : formulas) {
        const std::string_view body = std::string_view(f).substr(kSymbolMark.size());
        size_t have = 0, k = i;
        while (k < tokens.size() && have < body.size()) {
            // Most words differ in their first letter: no lowered copy is made of them.
            const std::string_view typed = tokens[k].raw;
            if (!typed.empty() && static_cast<unsigned char>(typed.front()) < 0x80) {
                const char first = typed.front() >= 'A' && typed.front() <= 'Z' ? static_cast<char>(typed.front() - 'A' + 'a') : typed.front();
                if (first != body[have]) break;
            }
            const std::string raw = ask_lower(typed);
            if (body.compare(have, raw.size(), raw) != 0) break;
            have += raw.size();
            ++k;
        }
        if (have == body.size() && k > i + 1) return std::make_pair(std::string_view(f), k);
    }
    return std::nullopt;
}

Names build_names(const ModelPack& pack) {
    Names names;
    for (size_t i = 0; i < pack.procedures.size(); ++i) {
        const Procedure& p = pack.procedures[i];
        std::vector<std::string> texts = {p.key};
        // "Bridges (cut edges)", "Pigeonhole principle: guaranteed load",
        // "Truth table and minterms": each part is a name.
        std::string part;
        const std::string name = p.name + ":";
        for (size_t c = 0; c < name.size(); ++c) {
            const bool joint = name.compare(c, 5, " and ") == 0;
            if (name[c] == '(' || name[c] == ')' || name[c] == ':' || name[c] == ',' || joint) {
                texts.push_back(part);
                part.clear();
                if (name[c] == '(') part.push_back('(');  // a bracket's part keeps its mark: "(mod m)" is notation
                if (joint) c += 4;
            } else {
                part += name[c];
            }
        }
        const size_t own = texts.size();
        texts.insert(texts.end(), p.keywords.begin(), p.keywords.end());
        // The name whole: its parts are cut at its brackets.
        for (size_t k = 0; k <= texts.size(); ++k) {
            for (auto& [symbol, arity] : function_symbols(k == 0 ? p.name : texts[k - 1])) {
                std::vector<Name>& bucket = names.by_first_word[symbol];
                const bool seen = std::any_of(bucket.begin(), bucket.end(), [&](const Name& n) { return n.procedure == i; });
                if (!seen) bucket.push_back(made_name(i, {std::move(symbol)}, k == 0 || k - 1 < own, true, arity));
            }
        }
        for (size_t k = 0; k < texts.size(); ++k) {
            const std::string& text = texts[k];
            std::vector<std::string> words = name_words(text);
            // "ax ≡ b (mod m)": the modulus of a congruence's notation, as the
            // question's "(mod 7)" is, not the word "mod" of "17 mod 5".
            if (!words.empty() && text.rfind("(", 0) == 0 && (words[0] == "mod" || words[0] == "modulo"))
                words[0].insert(words[0].begin(), '(');
            // A name of letters, values and stop words only names nothing ("p", "F(n)", "of").
            const bool says_nothing = std::all_of(words.begin(), words.end(), [](const std::string& w) {
                return ask_char_count(w) < 2 || stop(w);
            });
            // A keyword led by a negation ("without repetition") is a condition on what is counted, which
            // the conditions read; it names no capability over one the question names by its own words.
            const bool a_condition = k >= own && !words.empty() &&
                                     std::find(ASK_NEGATION_WORDS.begin(), ASK_NEGATION_WORDS.end(), words.front()) !=
                                         ASK_NEGATION_WORDS.end();
            // A formula of letters and signs ("a^2 + b^2") says nothing word by word, yet written whole,
            // blanks aside, it names its capability as its symbol does.
            if (says_nothing && k >= own) {
                if (std::optional<std::string> formula = formula_word(text)) {
                    std::vector<Name>& bucket = names.by_first_word[*formula];
                    if (std::none_of(bucket.begin(), bucket.end(), [&](const Name& n) { return n.procedure == i; }))
                        bucket.push_back(made_name(i, {*formula}, false, true));
                    if (std::find(names.formulas.begin(), names.formulas.end(), *formula) == names.formulas.end())
                        names.formulas.push_back(*formula);
                }
            }
            if (words.empty() || says_nothing || a_condition) continue;
            for (const std::string& first : {words.front(), std::string(ask_char_count(words.front()) == 1 ? "#" : "")}) {
                if (first.empty()) continue;
                std::vector<Name>& bucket = names.by_first_word[first];
                const bool seen = std::any_of(bucket.begin(), bucket.end(),
                                              [&](const Name& n) { return n.procedure == i && n.words == words; });
                if (!seen) bucket.push_back(made_name(i, words, k < own, false));
            }
        }
    }
    // A call one capability's name writes that another's result writes with another count of values
    // ("p(n)" of the partitions, "p(n, k)" of the partitions into k parts): the call as the question
    // writes it, with its count, names the one that writes it so.
    for (size_t i = 0; i < pack.procedures.size(); ++i)
        for (const OutputDecl& o : pack.procedures[i].outputs)
            for (auto& [symbol, its_arity] : function_symbols(o.meaning)) {
                const size_t arity = its_arity;
                auto bucket = names.by_first_word.find(symbol);
                if (arity == 0 || bucket == names.by_first_word.end()) continue;
                std::vector<Name>& b = bucket->second;
                const bool other_count = std::any_of(b.begin(), b.end(), [&](const Name& n) {
                    return n.procedure != i && n.symbol && n.arity != 0 && n.arity != arity;
                });
                const bool seen = std::any_of(b.begin(), b.end(), [&](const Name& n) { return n.procedure == i; });
                if (other_count && !seen) b.push_back(made_name(i, {symbol}, false, true, arity));
            }
    return names;
}

struct NamesCacheEntry {
    const ModelPack* pack;
    size_t procedures;
    std::string first_key;
    std::shared_ptr<const Names> names;
};

std::shared_ptr<const Names> names_of(const ModelPack& pack) {
    static std::mutex lock;
    static std::vector<NamesCacheEntry> cache;
    const std::string first = pack.procedures.empty() ? std::string() : pack.procedures.front().key;
    {
        std::lock_guard<std::mutex> guard(lock);
        for (const NamesCacheEntry& e : cache)
            if (e.pack == &pack && e.procedures == pack.procedures.size() && e.first_key == first) return e.names;
    }
    auto built = std::make_shared<const Names>(build_names(pack));
    std::lock_guard<std::mutex> guard(lock);
    if (cache.size() >= kNamesCacheLimit) cache.erase(cache.begin());
    cache.push_back({&pack, pack.procedures.size(), first, built});
    return built;
}

// The words of a question's word as it writes them, as name_words parts it:
// "Math-Physics" as "Math" and "Physics", "don't" with its apostrophe.
std::vector<std::string> typed_words(std::string raw) {
    std::replace(raw.begin(), raw.end(), '-', ' ');
    std::replace(raw.begin(), raw.end(), '_', ' ');
    std::vector<std::string> out;
    for (const QuestionToken& t : ask_tokenize(raw)) {
        if (t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken) out.emplace_back(kValue);
        else if (t.kind == TokenKind::WordToken) out.push_back(t.raw);
    }
    return out;
}

}  // namespace

// A question's word as names are compared: its name words, each as notation
// too ("(mod"), and the model words each is typed for.
struct NameWordsOfToken {
    std::vector<std::string> words, notation;
    std::vector<std::vector<std::string>> typed_for;
    std::vector<std::string> weighings;  // of the words weighed as typed wrong, counted again on each use
    std::vector<char> stop, notation_stop;  // by word: a stop word, as a word and as notation
};

namespace {

// The name words of a question's word. Question after question writes the
// same words, and a question is compared with the names more than once, part
// by part: each word is cut and judged once per index.
std::shared_ptr<const NameWordsOfToken> name_words_of(const AskIndex& index, const QuestionToken& t) {
    AskIndexMemo& memo = *index.memo;
    {
        const std::lock_guard<std::mutex> guard(memo.name_words_lock);
        if (auto it = memo.name_words.find(AskTokenTextsView(t.raw, t.text)); it != memo.name_words.end()) {
            // Weighing the words counts in the question's steps as it did the first time.
            for (const std::string& weighing : it->second->weighings) ask_count_typed_for(weighing);
            return it->second;
        }
    }
    auto made = std::make_shared<NameWordsOfToken>();
    made->words = name_words(t.text);
    const std::vector<std::string> typed = typed_words(t.raw);
    for (size_t k = 0; k < made->words.size(); ++k) {
        const std::string& word = made->words[k];
        made->notation.push_back("(" + word);
        made->stop.push_back(stop(word) ? 1 : 0);
        made->notation_stop.push_back(stop(made->notation.back()) ? 1 : 0);
        const std::string_view as_typed = typed.size() == made->words.size() ? std::string_view(typed[k]) : std::string_view(word);
        if (std::optional<std::string> weighing = ask_typed_for_weighing(index, as_typed, word))
            made->weighings.push_back(std::move(*weighing));
        made->typed_for.push_back(ask_typed_for(index, as_typed, word));
    }
    std::shared_ptr<const NameWordsOfToken> out = std::move(made);
    const std::lock_guard<std::mutex> guard(memo.name_words_lock);
    if (memo.name_words.size() >= ASK_TYPED_FOR_KEPT) memo.name_words.clear();
    memo.name_words.emplace(AskTokenTexts{t.raw, t.text}, out);
    return out;
}

// One word of the question and the capability words it may stand for: itself,
// and, when the model's texts never write it, the words it is a typing error of.
// The texts are those of a QuestionWords' own entries.
struct QuestionWord {
    size_t token = 0;
    std::string_view word;
    const std::vector<std::string>* typed_for = nullptr;
    bool stop = false;  // a stop word
    size_t arity = 0;   // a call's: how many values its bracket writes, 0 if unsaid
};

const std::vector<std::string> kNoWords;
const std::string kValueWord(kValue);

// The question's words with what keeps their texts.
struct QuestionWords {
    std::vector<QuestionWord> words;
    std::vector<std::shared_ptr<const NameWordsOfToken>> kept;
    std::vector<std::unique_ptr<std::string>> symbols;
};

// "mod" in a congruence ("x ≡ 2 (mod 3)") is notation, no name of the
// remainder's capability.

// Whether the names of a function's symbol take different counts of values ("p(n)", "p(n, k)").
bool counts_differ(const Names& names, const std::string& symbol) {
    const auto bucket = names.by_first_word.find(symbol);
    if (bucket == names.by_first_word.end()) return false;
    size_t seen = 0;
    for (const Name& n : bucket->second) {
        if (n.arity == 0) continue;
        if (seen != 0 && n.arity != seen) return true;
        seen = n.arity;
    }
    return false;
}

QuestionWords question_words(const AskIndex& index, const Names& names, const QuestionTokens& tokens) {
    const bool congruence = std::any_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
        return t.kind == TokenKind::PunctToken && (t.raw == "\u2261" || t.raw == "=");
    });
    QuestionWords out;
    // A text the question gives ('Reverse "IS 97 PRIME" with ...') names no capability.
    const std::vector<bool> quoted = ask_text_quoted_after_word(tokens, 0, tokens.size());
    const std::vector<std::string> counted = ask_counted_words(tokens);
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::NumberToken || tokens[i].kind == TokenKind::ListToken) {
            static const bool value_stop = stop(kValueWord);
            out.words.push_back({i, kValueWord, &kNoWords, value_stop});
            continue;
        }
        if (tokens[i].kind != TokenKind::WordToken || quoted[i] || ask_name_typed_as_word(index, tokens, i) ||
            ask_counted_thing_of_no_capability(index, tokens, i, counted))
            continue;
        if (const auto formula = names.formulas.empty() ? std::nullopt : formula_at(names.formulas, tokens, i)) {
            out.words.push_back({i, formula->first, &kNoWords, false});
            i = formula->second - 1;
            continue;
        }
        // "the path 1-2, 2-3, 3-4" names the given graph by its shape, no capability that speaks of paths.
        if (ask_graph_shape_of_pairs_after(tokens, i)) continue;
        // A call's letter, its bracket typed apart; or read with its values as one tuple ("p(20, 5)") where
        // names of that letter take different counts of values, which the tuple's count tells apart.
        const bool tuple = i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::ListToken &&
                           tokens[i + 1].raw.starts_with("(") && counts_differ(names, std::string(kSymbolMark) + tokens[i].raw);
        const bool call = i + 1 < tokens.size() && !tokens[i + 1].space_before && (tokens[i + 1].raw == "(" || tuple);
        if (call && ask_char_count(tokens[i].raw) == 1) {
            out.symbols.push_back(std::make_unique<std::string>(std::string(kSymbolMark) + tokens[i].raw));
            out.words.push_back({i, *out.symbols.back(), &kNoWords, stop(*out.symbols.back()), call_arity(tokens, i + 1)});
            continue;
        }
        const bool notation = (tokens[i].text == "mod" || tokens[i].text == "modulo") &&
                              (congruence || (i > 0 && tokens[i - 1].raw == "("));
        const NameWordsOfToken& pieces = *out.kept.emplace_back(name_words_of(index, tokens[i]));
        for (size_t k = 0; k < pieces.words.size(); ++k)
            out.words.push_back(notation ? QuestionWord{i, pieces.notation[k], &kNoWords, pieces.notation_stop[k] != 0}
                                         : QuestionWord{i, pieces.words[k], &pieces.typed_for[k], pieces.stop[k] != 0});
    }
    return out;
}

float name_weight(const AskIndex& index, const std::string& word) {
    // A function's symbol names its capability as surely as its rarest word.
    if (word.rfind(kSymbolMark, 0) == 0) {
        float most = 0;
        for (const auto& [w, weight] : index.word_weights) most = std::max(most, weight);
        return most;
    }
    auto it = index.word_weights.find(word);
    return it == index.word_weights.end() ? 0.0f : it->second;
}

// The question's words a capability's names take, and how much they weigh.
struct Cover {
    float heaviest = 0;              // the heaviest name written
    size_t own_words = 0;            // the most words of its name or key written
    std::vector<float> weight, own;  // by question word: the heaviest name word met there
    std::vector<TypedWrong> typos;
    bool symbol = false;
    std::vector<std::string> words;  // of the heaviest name
    size_t first = 0, last = 0;      // its tokens where it is written first
};

std::vector<NamedCapability> capabilities_named(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens) {
    const std::shared_ptr<const Names> names = names_of(pack);
    const QuestionWords question = question_words(index, *names, tokens);
    const std::vector<QuestionWord>& words = question.words;
    std::vector<Cover> covers(pack.procedures.size());
    // From each word, the run of values and stop words that starts there: its
    // end, and whether it holds a value (worked out once, from the back).
    std::vector<size_t> run_end(words.size() + 1, words.size());
    std::vector<char> run_value(words.size() + 1, 0);
    for (size_t q = words.size(); q-- > 0;) {
        const bool value = words[q].word == kValue;
        if (value || words[q].stop) run_end[q] = run_end[q + 1], run_value[q] = value || run_value[q + 1];
        else run_end[q] = q, run_value[q] = 0;
    }
    // `letter`: the name's word is one character long, which a value meets.
    auto matches = [&](const QuestionWord& q, const std::string& w, bool letter, std::vector<TypedWrong>& typos) {
        if (q.word == w || (q.word == kValue && letter)) return true;
        if (std::find(q.typed_for->begin(), q.typed_for->end(), w) == q.typed_for->end()) return false;
        typos.push_back({q.token, w});
        return true;
    };
    std::vector<TypedWrong> typos;
    std::vector<size_t> at;
    for (size_t j = 0; j < words.size(); ++j) {
        // The word itself, then each word it may be typed for.
        for (size_t f = 0; f <= words[j].typed_for->size(); ++f) {
            const std::string_view first = f == 0 ? words[j].word : std::string_view((*words[j].typed_for)[f - 1]);
            auto bucket = names->by_first_word.find(first);
            if (bucket == names->by_first_word.end()) continue;
            // A call written with the count of values another name of the same symbol writes calls that one.
            const size_t called = words[j].arity;
            const bool counted = called != 0 && std::any_of(bucket->second.begin(), bucket->second.end(),
                                                            [&](const Name& n) { return n.arity == called; });
            for (const Name& name : bucket->second) {
                if (counted && name.arity != 0 && name.arity != called) continue;
                // The values the question writes between a name's words, with
                // the stop words before them, are the name's own ("square
                // roots of 10 modulo 13", "is 2^31 - 1 a prime"); a value of
                // the name must meet one in the question.
                typos.clear();
                at.clear();
                size_t q = j;
                for (size_t k = 0; k < name.words.size() && q < words.size(); ++k) {
                    if (!matches(words[q], name.words[k], name.letters[k], typos)) {
                        if (k == 0 || name.letters[k]) break;
                        const size_t r = run_end[q];
                        if (!run_value[q] || r >= words.size() || !matches(words[r], name.words[k], name.letters[k], typos)) break;
                        q = r;
                    }
                    at.push_back(q++);
                }
                if (at.size() != name.words.size()) continue;
                Cover& c = covers[name.procedure];
                if (c.weight.empty()) c.weight.assign(words.size(), 0.0f), c.own.assign(words.size(), 0.0f);
                float heaviness = 0;
                for (size_t k = 0; k < name.words.size(); ++k) {
                    const float w = words[at[k]].word == kValue ? 0.0f : name_weight(index, name.words[k]);
                    heaviness += w;
                    c.weight[at[k]] = std::max(c.weight[at[k]], w);
                    if (name.own) c.own[at[k]] = std::max(c.own[at[k]], w);
                }
                if (heaviness > c.heaviest) c.words = name.words, c.first = words[at.front()].token, c.last = words[at.back()].token;
                c.heaviest = std::max(c.heaviest, heaviness);
                if (name.own) c.own_words = std::max(c.own_words, name.words.size());
                c.symbol = c.symbol || name.symbol;
                for (TypedWrong& t : typos)
                    if (std::none_of(c.typos.begin(), c.typos.end(), [&](const TypedWrong& u) { return u.token == t.token; }))
                        c.typos.push_back(std::move(t));
            }
        }
    }
    std::vector<NamedCapability> out;
    for (size_t p = 0; p < covers.size(); ++p) {
        const Cover& c = covers[p];
        if (c.weight.empty()) continue;
        NamedCapability n{pack.procedures[p].key, c.heaviest, 0.0f, 0.0f, c.own_words, c.typos, c.symbol, c.words, c.first, c.last};
        for (size_t j = 0; j < words.size(); ++j) n.cover += c.weight[j], n.own += c.own[j];
        if (n.weight > 0) out.push_back(std::move(n));
    }
    std::stable_sort(out.begin(), out.end(), [](const NamedCapability& a, const NamedCapability& b) {
        if (a.weight != b.weight) return a.weight > b.weight;
        return a.cover != b.cover ? a.cover > b.cover : a.own > b.own;
    });
    return out;
}

// The readings of one question ask this of the same tokens again and again.
thread_local AskTokensMemo<std::vector<NamedCapability>> t_named;

}  // namespace

std::vector<NamedCapability> ask_named_capabilities(const ModelPack& pack, const AskIndex& index,
                                                    const QuestionTokens& tokens) {
    return t_named.get(tokens, [&] { return capabilities_named(pack, index, tokens); });
}

bool ask_named_inside_another(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                              std::string_view key) {
    const std::vector<NamedCapability> named = ask_named_capabilities(pack, index, tokens);
    const auto own = std::find_if(named.begin(), named.end(), [&](const NamedCapability& n) { return n.key == key; });
    if (own == named.end() || own->words.empty()) return false;
    return std::any_of(named.begin(), named.end(), [&](const NamedCapability& other) {
        return other.key != key && other.weight > own->weight &&
               std::all_of(own->words.begin(), own->words.end(), [&](const std::string& w) {
                   return std::find(other.words.begin(), other.words.end(), w) != other.words.end();
               });
    });
}

}  // namespace wy

// Building the ask index of a model pack.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "ask/ask_index.hpp"
#include "ask/index_memo.hpp"
#include "ask/choose/condition_capability.hpp"
#include "ask/forms/read_forms.hpp"
#include "ask/word_hash.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

// The tokens of every documented form's question, made once: a form's
// question is also one of its capability's texts, read there for its words.
struct FormTokens {
    // A reference, so the vector must outlive this struct; ask_index_build keeps it as a local for
    // as long as the look-ups last.
    const std::vector<ReadForm>& forms;                    // in pack order
    // The keys are the questions' own views, so the forms or image they point into must stay alive
    // too.
    std::unordered_map<std::string_view, size_t> by_text;  // a question's first form

    // Gives null for a text that is no form's question; callers then tokenize the text themselves.
    const QuestionTokens* of(std::string_view text) const {
        auto form = by_text.find(text);
        return form == by_text.end() ? nullptr : &forms[form->second].tokens;
    }
};

FormTokens form_tokens(const std::vector<ReadForm>& forms) {
    FormTokens out{forms, {}};
    // try_emplace leaves an existing key alone, so of two forms with the same question the earlier
    // one is found.
    for (size_t i = 0; i < forms.size(); ++i)
        if (forms[i].question) out.by_text.try_emplace(*forms[i].question, i);
    return out;
}

void add_field(std::vector<WordField>& fields, const std::vector<std::string>& texts, float weight,
               const FormTokens* known) {
    // One field is added per call even when `texts` is empty, so every capability of a kind has
    // the same fields in the same order. Words repeated across the texts are held once.
    WordField f;
    f.weight = weight;
    for (const std::string& t : texts) {
        const QuestionTokens* form = known ? known->of(t) : nullptr;
        std::vector<std::string> words = form ? ask_words_of(*form) : ask_words(t);
        for (std::string& w : words) f.words.insert(std::move(w));
    }
    fields.push_back(std::move(f));
}

constexpr std::string_view kQualifierWords[] = {
    "distinct", "different", "unique", "identical", "indistinguishable", "distinguishable", "odd", "even",
    "ordered", "unordered", "nonempty", "non-empty", "empty", "positive", "negative", "nonnegative", "non-negative",
    "proper", "consecutive", "adjacent", "exactly", "only", "least", "most", "circular", "signed", "unsigned",
    "labelled", "labeled", "unlabelled", "unlabeled", "repeated", "strictly", "nonzero", "non-zero", "directed",
    "undirected",
};

// A phrase shared by three capabilities is still kept; with a fourth it is dropped in
// ask_index_build.
constexpr size_t kTellingOwners = 3;

// Field weights, in field order.
constexpr float kProcedureWeights[] = {4.0f, 3.5f, 3.0f, 2.0f, 1.5f, 1.0f, 0.7f};
// The weights also identify the fields: ask_capability_says and ask_model_writes find the symbols,
// meanings, assumptions and method by comparing weights. Within each of these two arrays the
// values must stay distinct and the last must stay the smallest.
constexpr float kRelationWeights[] = {4.0f, 3.5f, 2.0f, 1.5f, 1.0f, 0.7f};

AskCapability relation_capability(const Relation& r) {
    AskCapability c;
    c.key = r.key;
    c.name = r.name;
    // An empty family gets a topic of its own here, while the word field built from the family
    // below stays without words.
    c.topic = r.family.empty() ? "formulas" : ask_underscores_to_blanks(r.family);
    c.kind = "formula";
    std::vector<std::string> symbols;
    // Description and kind go into one text, so both are found under the symbols' weight.
    for (const RelationSymbol& s : r.symbols) symbols.push_back(s.desc + " " + ask_underscores_to_blanks(s.kind));
    ask_index_add_field(c.word_fields, {r.name}, kRelationWeights[0]);
    ask_index_add_field(c.word_fields, {ask_underscores_to_blanks(r.key)}, kRelationWeights[1]);
    ask_index_add_field(c.word_fields, {ask_underscores_to_blanks(r.family)}, kRelationWeights[2]);
    ask_index_add_field(c.word_fields, symbols, kRelationWeights[3]);
    ask_index_add_field(c.word_fields, r.examples, kRelationWeights[4]);
    ask_index_add_field(c.word_fields, r.assumptions, kRelationWeights[5]);
    c.snippet_lines = r.examples;
    c.snippet_lines.push_back(r.equation);
    c.snippet_fallback = r.equation;
    return c;
}

// The texts of a procedure as the index reads them, each tokenized and handed
// to `visit`: a documented question's tokens are its form's, made once. Not
// the method: how a result is computed is no word of what a question may ask.
template <class Visit>
void procedure_texts(const Procedure& p, const FormTokens& known, Visit visit) {
    // The visitor gets a reference that may be to a temporary, so it must not keep it after
    // returning.
    auto add = [&](const std::string& text) {
        if (const QuestionTokens* form = known.of(text)) visit(*form);
        else visit(ask_tokenize(text));
    };
    add(p.name);
    add(ask_underscores_to_blanks(p.key));
    add(ask_underscores_to_blanks(p.topic));
    for (const std::string& k : p.keywords) add(k);
    for (const InputDecl& i : p.inputs) add(i.meaning);
    for (const OutputDecl& o : p.outputs) add(o.meaning);
    for (const std::string& t : p.templates) add(t);
    for (const std::string& q : p.questions) add(q);
}

template <class Visit>
void relation_texts(const Relation& r, Visit visit) {
    for (const std::string& text : {r.name, ask_underscores_to_blanks(r.key), ask_underscores_to_blanks(r.family)})
        visit(ask_tokenize(text));
    for (const RelationSymbol& s : r.symbols) visit(ask_tokenize(s.desc + " " + ask_underscores_to_blanks(s.kind)));
    for (const std::string& text : r.examples) visit(ask_tokenize(text));
}

// The keyword phrases of two words or more, each once, with the capabilities
// whose keyword it is.
void collect_keyword_phrases(AskIndex& index, const ModelPack& pack) {
    // From a phrase's words to its place in index.keyword_phrases, so that a phrase met again
    // under another procedure adds an owner instead of a second entry.
    std::map<std::vector<std::string>, size_t> seen;
    // Capabilities hold the relations first and the procedures after them: with 40 relations,
    // capability 42 is procedure 2. Relations have no keywords, so the loop starts past them.
    for (size_t c = pack.relations.size(); c < index.capabilities.size(); ++c)
        for (const std::string& keyword : pack.procedures[c - pack.relations.size()].keywords) {
            std::vector<std::string> words = ask_pair_words(ask_tokenize(ask_lower(keyword)));
            // ask_pair_words gives an empty word for a sign, so a keyword with a sign in it is
            // passed over. A number in a keyword is kept, as "#".
            if (words.size() < 2 || std::find(words.begin(), words.end(), "") != words.end()) continue;
            auto [at, added] = seen.try_emplace(words, index.keyword_phrases.size());
            if (added) {
                index.phrases_by_first_word[words[0]].push_back(index.keyword_phrases.size());
                index.keyword_phrases.push_back({words, {}});
            }
            // A procedure may list the same phrase twice, or in two spellings that fold alike; it
            // must count as one owner, since the number of owners decides whether the phrase is
            // kept.
            std::vector<size_t>& owners = index.keyword_phrases[at->second].capabilities;
            if (std::find(owners.begin(), owners.end(), c) == owners.end()) owners.push_back(c);
        }
}

// The pairs of words that tell capabilities apart, and the first words such
// a pair may begin with, folded and as written (the plural of a word too).
struct TellingPairs {
    WordSet pairs, first_words;
    std::unordered_map<std::string, std::string> folded;  // the texts' words repeat: each is folded once

    // A cheap test on the unfolded text, made before any folding: "digits" passes when "digit" is
    // a first word. It may let through words that begin no pair; add_own_words decides on the
    // folded pair.
    bool may_begin(const std::string& text) const {
        return first_words.count(text) || (text.size() > 1 && text.back() == 's' && first_words.count(text.substr(0, text.size() - 1)));
    }
    const std::string& fold(const std::string& text) {
        // The reference returned stays valid while more words are added, because an unordered_map
        // does not move its elements when it grows. add_own_words relies on this when it holds the
        // folds of two words at once.
        auto it = folded.find(text);
        if (it == folded.end()) it = folded.emplace(text, ask_fold_bare_word(text)).first;
        return it->second;
    }
};

// A capability's own stop words and signs, and the pairs one of its texts
// writes among those that tell capabilities apart.
void add_own_words(AskCapability& c, const QuestionTokens& tokens, TellingPairs& telling) {
    // The stop words folded once: a text's "the" and "of" cost a look-up each.
    static const std::unordered_map<std::string_view, std::string> folded_stop_words = [] {
        // From a stop word as written to its folded form. The table is made on the first call and
        // shared by all later ones.
        std::unordered_map<std::string_view, std::string> out;
        for (std::string_view w : STOP_WORDS) out.emplace(w, ask_fold_word(w));
        return out;
    }();
    for (const QuestionToken& t : tokens) {
        // Signs are kept as written, from the raw text, while stop words are kept folded.
        if (t.kind == TokenKind::PunctToken) c.signs.insert(t.raw);
        if (t.kind != TokenKind::WordToken) continue;
        auto stop = folded_stop_words.find(t.text);
        if (stop != folded_stop_words.end()) c.stop_words.insert(stop->second);
    }
    for (size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& a = tokens[i];
        if (a.kind != TokenKind::WordToken || !telling.may_begin(a.text)) continue;
        // A qualifier that ends its clause ("Are 1 and 2 adjacent?") is kept with
        // an empty second word: it says something of the things by itself.
        if (i + 1 == tokens.size() || ask_ends_clause(tokens[i + 1])) {
            // The second word is empty, so the pair is "adjacent" and a blank, which no pair of
            // two words can equal. Words that are not qualifiers are left out here, since a pair
            // needs something after it.
            if (ask_is_qualifier_word(telling.fold(a.text))) c.word_pairs.insert(ask_word_pair(telling.fold(a.text), ""));
            continue;
        }
        const QuestionToken& b = tokens[i + 1];
        // A sign that does not end the clause, such as an opening bracket, still breaks the pair:
        // words on either side of it are not joined.
        if (b.kind == TokenKind::PunctToken) continue;
        // The same mark that ask_pair_words gives a number or a list, so a pair ending in a value
        // matches the keyword pairs in telling.pairs whatever the value is.
        static const std::string number = "#";
        const std::string& first = telling.fold(a.text);
        const std::string& second = b.kind == TokenKind::WordToken ? telling.fold(b.text) : number;
        std::string pair = ask_word_pair(first, second);
        // A qualifier with the word after it, "at" with "least" or "most", and a keyword phrase's pair.
        const bool qualified = ask_is_qualifier_word(first) || (first == "at" && ask_is_qualifier_word(second));
        // A qualified pair is kept even when no keyword phrase has it; any other pair must come
        // from one of the kept phrases.
        if (qualified || telling.pairs.count(pair)) c.word_pairs.insert(std::move(pair));
    }
}

AskCapability procedure_capability(const Procedure& p, const FormTokens& known) {
    AskCapability c;
    c.key = p.key;
    c.name = p.name;
    c.topic = p.topic.empty() ? "other" : ask_underscores_to_blanks(p.topic);
    c.kind = "procedure";
    // Only `texts` starts as a copy of the templates; `meanings` starts empty and is filled from
    // the inputs and outputs.
    std::vector<std::string> meanings, texts = p.templates;
    for (const InputDecl& i : p.inputs) meanings.push_back(i.meaning);
    for (const OutputDecl& o : p.outputs) meanings.push_back(o.meaning);
    texts.insert(texts.end(), p.questions.begin(), p.questions.end());
    ask_index_add_field(c.word_fields, {p.name}, kProcedureWeights[0]);
    ask_index_add_field(c.word_fields, {ask_underscores_to_blanks(p.key)}, kProcedureWeights[1]);
    ask_index_add_field(c.word_fields, p.keywords, kProcedureWeights[2]);
    ask_index_add_field(c.word_fields, {ask_underscores_to_blanks(p.topic)}, kProcedureWeights[3]);
    ask_index_add_field(c.word_fields, meanings, kProcedureWeights[4]);
    // The one field built with `known`: the documented questions are among these texts, and their
    // tokens already exist. The templates that are no form's question are tokenized as usual.
    add_field(c.word_fields, texts, kProcedureWeights[5], &known);
    // The method has the lowest weight, and ask_capability_says leaves it out by that weight, so a
    // word found only in the method does not count as said.
    ask_index_add_field(c.word_fields, {p.method}, kProcedureWeights[6]);
    c.snippet_lines = texts;
    c.snippet_lines.push_back(p.method);
    c.snippet_fallback = p.method;
    return c;
}


}  // namespace

bool ask_capability_says(const AskIndex& index, size_t capability, const std::string& word) {
    // Asked of the question's words for capability after capability, reading
    // after reading: each capability's words are put in one table, once per index.
    AskIndexMemo& memo = *index.memo;
    // The table is filled from the capabilities as they are at the first call, so the index must
    // be complete by then and its capabilities unchanged afterwards. Later calls, from any thread,
    // are one look-up.
    std::call_once(memo.says_made, [&] {
        memo.says.resize(index.capabilities.size());
        for (size_t k = 0; k < index.capabilities.size(); ++k) {
            const AskCapability& c = index.capabilities[k];
            // The last field of either kind is left out: the assumptions of a formula, the method
            // of a procedure.
            const float method = c.kind == "formula" ? kRelationWeights[5] : kProcedureWeights[6];
            for (const WordField& f : c.word_fields)
                if (f.weight > method) memo.says[k].insert(f.words.begin(), f.words.end());
            // Stop words are stored folded, so `word` has to come folded to be found among them.
            memo.says[k].insert(c.stop_words.begin(), c.stop_words.end());
        }
    });
    // The position is not checked, so `capability` must be less than index.capabilities.size().
    return memo.says[capability].count(word) > 0;
}

bool ask_model_writes(const AskIndex& index, const std::string& word) {
    for (const AskCapability& c : index.capabilities) {
        const bool formula = c.kind == "formula";
        // Words found only in descriptions do not count: the symbols or the meanings, as well as
        // the assumptions or the method. Exact comparison of floats works here because the fields
        // were given these very constants.
        const float meaning = formula ? kRelationWeights[3] : kProcedureWeights[4];
        const float method = formula ? kRelationWeights[5] : kProcedureWeights[6];
        for (const WordField& f : c.word_fields)
            if (f.weight != meaning && f.weight != method && f.words.count(word)) return true;
    }
    return false;
}

// Callers in this file pass a folded word; nothing is folded or lowercased here.
bool ask_is_qualifier_word(std::string_view word) {
    static const std::unordered_set<std::string_view, AskWordHash> words(std::begin(kQualifierWords), std::end(kQualifierWords));
    return words.count(word) > 0;
}

// Gives one entry per token, so positions in the result match those in `tokens`. A word, a number
// and a bracket give the folded word, "#" and an empty string.
std::vector<std::string> ask_pair_words(const QuestionTokens& tokens) {
    std::vector<std::string> out;
    out.reserve(tokens.size());
    for (const QuestionToken& t : tokens) {
        if (t.kind == TokenKind::WordToken) out.push_back(ask_fold_bare_word(t.text));
        else if (t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken) out.emplace_back("#");
        else out.emplace_back();
    }
    return out;
}

// Brackets and operators are signs too but end no clause, so a word before one of them is not
// taken as the last of its clause.
bool ask_ends_clause(const QuestionToken& t) {
    static constexpr std::string_view kClauseEnds[] = {".", "!", "?", ",", ";", ":"};
    return t.kind == TokenKind::PunctToken && std::find(std::begin(kClauseEnds), std::end(kClauseEnds), t.raw) != std::end(kClauseEnds);
}

// The blank keeps the two words apart: without it "ab" with "c" and "a" with "bc" would make the
// same pair.
std::string ask_word_pair(std::string_view first, std::string_view second) {
    std::string out(first);
    out += ' ';
    out += second;
    return out;
}

std::string ask_underscores_to_blanks(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

void ask_index_add_field(std::vector<WordField>& fields, const std::vector<std::string>& texts, float weight) {
    add_field(fields, texts, weight, nullptr);
}

InputSignature ask_input_signature(const std::vector<InputDecl>& inputs, bool required_only) {
    InputSignature out;
    // A missing type counts as "number", so a declaration that leaves it out and one that spells
    // it out get the same signature.
    for (const InputDecl& i : inputs)
        if (i.required || !required_only) out.emplace_back(i.type.empty() ? "number" : i.type, i.kind);
    // Sorted by type and then kind, so the order of declaration does not matter: a list then a
    // number equals a number then a list. Repeats stay, so two numbers differ from one.
    std::stable_sort(out.begin(), out.end());
    return out;
}

namespace {

// A name's first word is capitalised as any sentence's is, so only its later
// words and a keyword's words show how the model writes a word: "Bell" of
// "Bell numbers" and "Bell number B(n)" is a name, "Sums" of "Sums of two
// squares" shows nothing, and "gcd" beside "GCD" is a word in any case.
void collect_name_only_words(AskIndex& index, const ModelPack& pack) {
    // Words seen at least once with a small first letter, in any name or keyword. One such use is
    // enough to keep a word out of name_only_words.
    WordSet lower;
    // From a capitalised word to the words that were seen right after it.
    std::unordered_map<std::string, WordSet> capital;
    // The text is taken by value because the replacements below edit it. `from_second` is true for
    // a name, whose first word shows nothing by its capital.
    auto read = [&](std::string text, bool from_second) {
        std::replace(text.begin(), text.end(), '-', ' ');
        std::replace(text.begin(), text.end(), '_', ' ');
        const QuestionTokens t = ask_tokenize(text);
        bool first = true;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i].kind != TokenKind::WordToken) continue;
            const std::string word = ask_fold_bare_word(t[i].text);
            const unsigned char lead = static_cast<unsigned char>(t[i].raw[0]);
            // Two capitals or more make an acronym. "GCD" enters neither set, so it neither makes
            // "gcd" a name nor speaks against one.
            const bool acronym = std::count_if(t[i].raw.begin(), t[i].raw.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) > 1;
            if (lead >= 'a' && lead <= 'z') lower.insert(word);
            else if (lead >= 'A' && lead <= 'Z' && !acronym && ask_char_count(word) > 1 && !(first && from_second)) {
                // The entry is made even when no word follows, so a name at the end of a keyword
                // is still recorded, with nothing after it. In "Bell number B(n)", "Bell" gets
                // "number", and "B" is passed over as a single letter.
                WordSet& after = capital[word];
                if (i + 1 < t.size() && t[i + 1].kind == TokenKind::WordToken) after.insert(ask_fold_bare_word(t[i + 1].text));
            }
            // Reached for word tokens only, so a number or sign at the front does not use up the
            // first place.
            first = false;
        }
    };
    for (const Procedure& p : pack.procedures) {
        read(p.name, true);
        for (const std::string& k : p.keywords) read(k, false);
    }
    // The words after a name where its first word stands first ("Bell numbers").
    for (const Procedure& p : pack.procedures) {
        // A pass of its own after all names and keywords are read, because the keyword that shows
        // "Bell" to be a name may belong to a later procedure. It adds following words to names
        // already found and makes no new ones.
        std::string text = p.name;
        std::replace(text.begin(), text.end(), '-', ' ');
        const QuestionTokens t = ask_tokenize(text);
        if (t.size() >= 2 && t[0].kind == TokenKind::WordToken && t[1].kind == TokenKind::WordToken)
            if (auto it = capital.find(ask_fold_bare_word(t[0].text)); it != capital.end())
                it->second.insert(ask_fold_bare_word(t[1].text));
    }
    // Decided last, when every name and keyword has had its chance to write the word small.
    for (auto& [word, after] : capital)
        if (!lower.contains(word)) index.name_only_words.emplace(word, std::move(after));
}

}  // namespace

AskIndex ask_index_build(const ModelPack& pack) {
    AskIndex index;
    // Must stay in place while `known` is used, since that refers to this vector. The entries are
    // moved out of it near the end, after the last look-up.
    std::vector<ReadForm> read = ask_read_forms(pack);
    const FormTokens known = form_tokens(read);
    // Relations go in before procedures, and the rest of the file counts on it: procedure c is
    // capability pack.relations.size() + c.
    for (const Relation& r : pack.relations) index.capabilities.push_back(relation_capability(r));
    for (const Procedure& p : pack.procedures) index.capabilities.push_back(procedure_capability(p, known));

    collect_keyword_phrases(index, pack);
    // A phrase that many capabilities use ("number of ways") tells none apart.
    std::erase_if(index.keyword_phrases, [](const KeywordPhrase& k) { return k.capabilities.size() > kTellingOwners; });
    // Erasing phrases moved the later ones forward, so the positions gathered while collecting no
    // longer hold and the table is made again from the phrases that are left.
    index.phrases_by_first_word.clear();
    for (size_t i = 0; i < index.keyword_phrases.size(); ++i) {
        KeywordPhrase& phrase = index.keyword_phrases[i];
        index.phrases_by_first_word[phrase.words[0]].push_back(i);
        // The stems run parallel to the phrase's words, one for each in the same order.
        for (const std::string& w : phrase.words) phrase.stems.push_back(ask_word_stem(w));
    }
    TellingPairs telling;
    // Runs after the widely shared phrases are gone, so their pairs tell nothing apart. A phrase
    // of three words gives two pairs, and its last word begins none.
    for (const KeywordPhrase& phrase : index.keyword_phrases)
        for (size_t i = 0; i + 1 < phrase.words.size(); ++i) {
            telling.pairs.insert(ask_word_pair(phrase.words[i], phrase.words[i + 1]));
            telling.first_words.insert(phrase.words[i]);
        }
    // The qualifiers and "at" must be first words too, or may_begin would turn them away before
    // add_own_words could test them.
    for (std::string_view q : kQualifierWords) telling.first_words.insert(std::string(q));
    telling.first_words.insert("at");
    // A second pass over the texts, because a capability's pairs depend on the phrases of all the
    // capabilities, known only now.
    for (size_t c = 0; c < pack.relations.size(); ++c)
        relation_texts(pack.relations[c], [&](const QuestionTokens& t) { add_own_words(index.capabilities[c], t, telling); });
    for (size_t c = 0; c < pack.procedures.size(); ++c) {
        AskCapability& capability = index.capabilities[pack.relations.size() + c];
        procedure_texts(pack.procedures[c], known, [&](const QuestionTokens& t) { add_own_words(capability, t, telling); });
    }
    index.roles.resize(index.capabilities.size());  // read on first use
    index.negations.resize(index.capabilities.size());  // read on first use
    for (size_t c = 0; c < index.capabilities.size(); ++c) {
        WordSet naming, keywords;
        for (const std::string& w : ask_words(index.capabilities[c].name)) naming.insert(ask_word_stem(w));
        // Copied once the name's stems are in, so the naming stems are always a subset of the
        // keyword stems.
        keywords = naming;
        if (c >= pack.relations.size())
            for (const std::string& k : pack.procedures[c - pack.relations.size()].keywords) {
                const std::vector<std::string> words = ask_words(k);
                for (const std::string& w : words) {
                    keywords.insert(ask_word_stem(w));
                    // A keyword of a single word names the capability as its name does. The words
                    // of a longer keyword, which may be general ones, go into the keyword stems
                    // alone.
                    if (words.size() == 1) naming.insert(ask_word_stem(w));
                }
            }
        index.naming_stems.push_back(std::move(naming));
        index.keyword_stems.push_back(std::move(keywords));
        // The stems of what ask_capability_says calls said, with the lowest-weighted field left
        // out in the same way, but without the stop words.
        WordSet said;
        const float method = index.capabilities[c].kind == "formula" ? kRelationWeights[5] : kProcedureWeights[6];
        for (const WordField& f : index.capabilities[c].word_fields)
            if (f.weight > method)
                for (const std::string& w : f.words) said.insert(ask_word_stem(w));
        index.said_stems.push_back(std::move(said));
    }

    collect_name_only_words(index, pack);

    std::unordered_map<std::string, size_t> counts;
    for (const AskCapability& c : index.capabilities) {
        // Gathers a capability's words from all its fields first, so that a word counts once per
        // capability however many of its fields hold it.
        WordSet distinct;
        for (const WordField& f : c.word_fields) distinct.insert(f.words.begin(), f.words.end());
        for (const std::string& w : distinct) ++counts[w];
    }
    // At least 1, so that the weights are never worked out from a count of zero capabilities.
    const float n = static_cast<float>(std::max<size_t>(index.capabilities.size(), 1));
    for (const auto& [word, count] : counts) {
        // Rare words weigh more: among 100 capabilities a word in one of them gets log(101), about
        // 4.6, and a word in all of them log(2), about 0.7. The added 1 keeps every weight above
        // zero.
        index.word_weights[word] = std::log(n / static_cast<float>(count) + 1.0f);
        index.vocabulary.push_back(word);
    }
    // The counts come out of a hash table in no fixed order; sorting gives the vocabulary one that
    // does not depend on it.
    std::sort(index.vocabulary.begin(), index.vocabulary.end());

    for (const AskCapability& c : index.capabilities) {
        NameWords nw;
        nw.words = ask_words(c.name);
        std::sort(nw.words.begin(), nw.words.end());
        // unique drops only neighbours that are equal, so it needs the sort before it. Without it
        // a word repeated in a name would be added twice to the total.
        nw.words.erase(std::unique(nw.words.begin(), nw.words.end()), nw.words.end());
        for (const std::string& w : nw.words) {
            auto it = index.word_weights.find(w);
            if (it != index.word_weights.end()) nw.total += it->second;
        }
        index.name_words.push_back(std::move(nw));
    }

    index.forms.reserve(read.size());  // nearly every form reads: no growing copy of them all
    // Forms without an entry are skipped, so a position in index.forms is not a position in the
    // pack. Moving the entry leaves the question and its tokens in `read` as they were.
    for (ReadForm& form : read)
        if (form.entry) index.forms.push_back(std::move(*form.entry));

    for (const Relation& r : pack.relations)
        for (const RelationSymbol& s : r.symbols) index.input_names.insert(ask_lower(s.name));
    for (const Procedure& p : pack.procedures)
        for (const InputDecl& i : p.inputs) index.input_names.insert(ask_lower(i.symbol));

    for (const Procedure& p : pack.procedures) {
        // Several procedures may take the same inputs, so each signature leads to a list of keys,
        // in pack order.
        index.input_signatures[ask_input_signature(p.inputs, true)].push_back(p.key);
        InputSignature full = ask_input_signature(p.inputs, false);
        // The mark is added after sorting, so it stands last and keeps the signature of all inputs
        // apart from that of the required ones. A procedure without optional inputs is therefore
        // listed under both forms, with and without the mark.
        full.emplace_back("*", "all");
        index.input_signatures[full].push_back(p.key);
    }
    return index;
}

// A word at least this heavy occurs in at most this many capabilities.
constexpr float kDistinctiveShare = 15.0f;

float ask_distinctive_threshold(const AskIndex& index) {
    // The weight formula of ask_index_build with a count of 15, so a word reaches the threshold
    // when at most 15 capabilities hold it. With 300 capabilities it is log(21), about 3.04: a
    // word in 10 of them weighs 3.43 and passes, one in 30 weighs 2.40 and does not.
    return std::log(static_cast<float>(index.capabilities.size()) / kDistinctiveShare + 1.0f);
}

}  // namespace wy

// The words of the model's texts that could change what a question asks,
// built once per pack.
#include "ask/words/meaning_words.hpp"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "ask/tokens.hpp"
#include "ask/ask_index.hpp"
#include "ask/index_memo.hpp"
#include "ask/word_classes.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

constexpr size_t kPrefixLength = 5;  // "repeat" of "repeated"; "count" of "counting"
constexpr size_t kCacheLimit = 64;

void add_topic(MeaningWords& m, const std::string& word, const std::string& topic) {
    std::vector<std::string>& topics = m.in_topics[word];
    if (std::find(topics.begin(), topics.end(), topic) == topics.end()) topics.push_back(topic);
}

std::vector<std::string> lower_words(std::string_view text) {
    std::vector<std::string> out;
    for (const QuestionToken& t : ask_tokenize(ask_lower(text)))
        if (t.kind == TokenKind::WordToken) out.push_back(ask_without_apostrophes(t.text));
    return out;
}

// The words of a meaning: a word joined into a compound ("hand" of
// "right-hand side") is the compound's, not a word of its own ("by hand").
std::vector<std::string> meaning_words(std::string_view text) {
    std::vector<std::string> out;
    for (const QuestionToken& t : ask_tokenize(text)) {
        if (t.kind != TokenKind::WordToken) continue;
        const std::string w = ask_without_apostrophes(t.text);
        if (ask_is_stop_word(w)) continue;
        std::vector<std::string> folded = ask_words(w);
        if (!folded.empty()) out.push_back(std::move(folded.front()));
    }
    return out;
}

void add_subject(MeaningWords& m, std::vector<std::string> words) {
    if (words.empty() || std::find(m.subjects.begin(), m.subjects.end(), words) != m.subjects.end()) return;
    m.subjects.push_back(std::move(words));
}

// The parts of a capability's name, each a name of its own: "Bridges (cut
// edges)", "Diameter, radius and center".
std::vector<std::string> name_parts(const std::string& name) {
    std::vector<std::string> parts;
    std::string part;
    const std::string text = name + ":";
    for (size_t c = 0; c < text.size(); ++c) {
        const bool joint = text.compare(c, 5, " and ") == 0;
        if (text[c] == '(' || text[c] == ')' || text[c] == ':' || text[c] == ',' || joint) {
            parts.push_back(part);
            part.clear();
            if (joint) c += 4;
        } else {
            part += text[c];
        }
    }
    return parts;
}

MeaningWords build(const ModelPack& pack) {
    ask_new_tables();
    MeaningWords m;
    // Inputs of many capabilities mean the same ("the number of vertices"): each meaning is cut once.
    std::unordered_map<std::string_view, std::vector<std::string>> cut;
    const auto words_of_meaning = [&](std::string_view text) -> const std::vector<std::string>& {
        auto it = cut.find(text);
        if (it == cut.end()) it = cut.emplace(text, meaning_words(text)).first;
        return it->second;
    };
    std::string model = pack.model;
    std::replace(model.begin(), model.end(), '_', ' ');
    add_subject(m, lower_words(model));
    for (const Procedure& p : pack.procedures) {
        const std::string topic = ask_top_topic(p);
        add_subject(m, lower_words(topic));
        // A name of one word says what it means wherever it stands; a word of a
        // longer name ("test" of "Primality test", "next" of next_prime) means
        // it among its topic's questions, as the words of a longer keyword do.
        std::vector<std::string> names = name_parts(p.name);
        names.push_back(ask_underscores_to_blanks(p.key));
        names.insert(names.end(), p.keywords.begin(), p.keywords.end());
        // A name that is the symbol of one of its inputs ("right" of "right and
        // up", the steps to the right) names that value, as a symbol does. A result's
        // symbol is often the capability's own name ("fibonacci") and stays one.
        std::vector<std::string> symbols;
        for (const InputDecl& in : p.inputs) symbols.push_back(ask_lower(in.symbol));
        for (const std::string& name : names) {
            std::vector<std::string> words = ask_words(name);
            if (words.size() == 1 && std::find(symbols.begin(), symbols.end(), words[0]) != symbols.end())
                add_topic(m, words[0], topic);
            else if (words.size() == 1) m.anywhere.insert(std::move(words[0]));
            else
                for (const std::string& w : words) add_topic(m, w, topic);
        }
        // A symbol names an input or a result of one capability ("step", "key").
        auto symbol = [&](const std::string& s) {
            if (ask_char_count(s) < 2) return;
            for (const std::string& w : ask_input_words(s, "")) add_topic(m, w, topic);
        };
        for (const InputDecl& in : p.inputs) {
            symbol(in.symbol);
            for (const std::string& choice : in.choices)
                for (std::string& w : ask_words(choice)) m.anywhere.insert(std::move(w));
            for (const std::string& w : words_of_meaning(in.meaning)) add_topic(m, w, topic);
        }
        for (const OutputDecl& out : p.outputs) {
            symbol(out.symbol);
            for (const std::string& w : words_of_meaning(out.meaning)) add_topic(m, w, topic);
        }
    }
    for (const Relation& r : pack.relations) {
        std::string family = r.family;
        std::replace(family.begin(), family.end(), '_', ' ');
        family = ask_lower(family);
        for (std::string& w : ask_words(r.name)) m.anywhere.insert(std::move(w));
        for (std::string& w : ask_words(ask_underscores_to_blanks(r.key))) m.anywhere.insert(std::move(w));
        for (const RelationSymbol& sym : r.symbols) {
            if (ask_char_count(sym.name) >= 2) m.anywhere.insert(ask_fold_word(ask_lower(sym.name)));
            for (const std::string& w : words_of_meaning(sym.desc)) add_topic(m, w, family);
        }
    }
    // A word said anywhere needs no topic.
    for (auto it = m.in_topics.begin(); it != m.in_topics.end();)
        it = m.anywhere.count(it->first) ? m.in_topics.erase(it) : std::next(it);
    return m;
}

struct CacheEntry {
    const ModelPack* pack;
    std::string identity;
    std::shared_ptr<const MeaningWords> words;
};

// Enough to tell a pack from another at the same address: its model, version,
// and the number and first and last keys of its capabilities.
std::string identity_of(const ModelPack& pack) {
    std::string id = pack.model + '\n' + pack.version + '\n' + std::to_string(pack.procedures.size()) + '\n' +
                     std::to_string(pack.relations.size());
    if (!pack.procedures.empty()) id += '\n' + pack.procedures.front().key + '\n' + pack.procedures.back().key;
    return id;
}

}  // namespace

bool MeaningWords::says(const std::string& folded) const {
    if (anywhere.count(folded)) return true;
    if (ask_char_count(folded) < kPrefixLength) return false;
    // The same word with an ending: "repeat" of "repeated", "counting" of "count".
    static constexpr std::string_view kEndings[] = {"s", "es", "d", "ed", "ing", "er", "ers", "ly", "ion", "ions"};
    // A comparative is a relation of its own: "greater" says nothing of "great".
    static const WordClass& comparatives = ask_word_class("comparatives");
    for (std::string_view ending : kEndings) {
        const std::string longer = folded + std::string(ending);
        if (anywhere.count(longer) && !comparatives.has(longer)) return true;
        if (folded.size() >= kPrefixLength + ending.size() && folded.ends_with(ending) &&
            anywhere.count(folded.substr(0, folded.size() - ending.size())))
            return true;
    }
    return false;
}

const std::vector<std::string>* MeaningWords::topics_of(const std::string& folded) const {
    auto it = in_topics.find(folded);
    return it == in_topics.end() ? nullptr : &it->second;
}

std::string ask_top_topic(const Procedure& procedure) {
    std::string top = procedure.topic.substr(0, procedure.topic.find('/'));
    std::replace(top.begin(), top.end(), '_', ' ');
    while (!top.empty() && top.back() == ' ') top.pop_back();
    return ask_lower(top);
}

std::shared_ptr<const MeaningWords> ask_meaning_words(const ModelPack& pack) {
    static std::mutex lock;
    static std::vector<CacheEntry> cache;
    const std::string identity = identity_of(pack);
    {
        std::lock_guard<std::mutex> guard(lock);
        for (const CacheEntry& e : cache)
            if (e.pack == &pack && e.identity == identity) return e.words;
    }
    auto built = std::make_shared<const MeaningWords>(build(pack));
    std::lock_guard<std::mutex> guard(lock);
    if (cache.size() >= kCacheLimit) cache.erase(cache.begin());
    cache.push_back({&pack, identity, built});
    return built;
}

}  // namespace wy

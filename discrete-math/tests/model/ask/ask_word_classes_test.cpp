// Every word of the reader's word classes is a word: the dictionary knows it or
// the model's texts write it, so a word typed wrong in a list is caught here
// rather than never matching a question. A word spelled as meant that the
// dictionary lacks (a British spelling, "amongst") is named in its file's
// "beyond_dictionary". A class of words in any language or none ("language":
// "any", greetings and thanks people type in their own language or in chat)
// has no one dictionary to be checked against.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/tokens.hpp"
#include "ask/word_classes.hpp"
#include "ask/words/spelling.hpp"
#include "json/json.hpp"
#include "model/dm_model.hpp"

namespace wy::dm {
namespace {

// The word as the dictionary may list it: as written, capitalized, in capitals
// ("OK"), or with the apostrophe the reader drops ("whats" for "what's").
bool dictionary_knows(const SpellDictionary& d, const std::string& word) {
    std::string capitalized = word, capitals = word;
    for (char& c : capitals)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!word.empty()) capitalized[0] = capitals[0];
    if (d.knows(word) || d.knows(capitalized) || d.knows(capitals)) return true;
    for (size_t at = 1; at < word.size(); ++at)
        if (d.knows(word.substr(0, at) + "'" + word.substr(at))) return true;
    return false;
}

TEST(AskWordClasses, EveryWordIsOneTheDictionaryOrTheModelKnows) {
    const SpellDictionary* d = ask_spell_dictionary();
    if (!d) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const AskIndex& index = *ask_index(dm_model());
    for (const auto& [name, bytes] : ask_embedded_word_classes()) {
        const JsonParseResult parsed = json_parse(bytes);
        ASSERT_TRUE(parsed.ok()) << name;
        const JsonValue* language = parsed.value->find("language");
        if (language && language->is_string() && language->as_string() == "any") continue;
        const JsonValue* words = parsed.value->find("words");
        ASSERT_TRUE(words && words->is_array()) << name;
        std::set<std::string> listed, beyond;
        for (const JsonValue& entry : words->items())
            for (const QuestionToken& t : ask_tokenize(entry.as_string()))
                if (t.kind == TokenKind::WordToken) listed.insert(t.text);
        if (const JsonValue* named = parsed.value->find("beyond_dictionary"))
            for (const JsonValue& w : named->items()) beyond.insert(w.as_string());
        std::vector<std::string> unknown, not_listed;
        for (const std::string& w : listed)
            if (!beyond.count(w) && !dictionary_knows(*d, w) && !index.word_weights.count(ask_fold_word(w))) unknown.push_back(w);
        for (const std::string& w : beyond)
            if (!listed.count(w)) not_listed.push_back(w);
        EXPECT_TRUE(unknown.empty()) << name << ": " << ::testing::PrintToString(unknown);
        EXPECT_TRUE(not_listed.empty()) << name << " names beyond the dictionary what it does not list: "
                                        << ::testing::PrintToString(not_listed);
    }
}

}  // namespace
}  // namespace wy::dm

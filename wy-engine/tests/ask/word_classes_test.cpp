// The reader's word classes kept as data: each file says what belongs in it,
// and its words and phrases are found as a question types them.
#include <gtest/gtest.h>

#include "ask/tokens.hpp"
#include "ask/word_classes.hpp"
#include "json/json.hpp"

namespace wy {
namespace {

TEST(WordClasses, EachFileSaysWhatBelongsInItAndIsReadByName) {
    const auto files = ask_embedded_word_classes();
    ASSERT_FALSE(files.empty());
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(std::string(name));
        const JsonParseResult parsed = json_parse(bytes);
        ASSERT_TRUE(parsed.ok());
        const JsonValue* comment = parsed.value->find("comment");
        const JsonValue* words = parsed.value->find("words");
        ASSERT_TRUE(comment && comment->is_string() && !comment->as_string().empty());
        ASSERT_TRUE(words && words->is_array() && !words->items().empty());
        const WordClass& read = ask_word_class(name);
        EXPECT_FALSE(read.words.empty() && read.phrases.empty());
    }
    EXPECT_TRUE(ask_word_class("no such class").words.empty());
}

TEST(WordClasses, EntriesAreFoundAsTyped) {
    EXPECT_TRUE(ask_word_class("thanks").has("gracias"));
    EXPECT_TRUE(ask_word_class("greetings").has("merhaba"));
    const struct {
        const char* text;
        const char* name;
        size_t taken;  // by the entry at the first token
    } cases[] = {
        {"Buenos días, is 97 prime?", "greetings", 2},
        {"Teşekkürler!", "thanks", 1},        // accents and case as the tokenizer folds them
        {"Vielen Dank!", "thanks", 2},
        {"Kind regards, J.", "sign_offs", 2},
        {"Thanks in advance!", "thanks", 3},  // the longest entry
        {"Buenos aires", "greetings", 0},     // a phrase's first word alone is none
    };
    for (const auto& c : cases) {
        const QuestionTokens t = ask_tokenize(c.text);
        EXPECT_EQ(ask_word_class(c.name).at(t, 0, t.size()), c.taken) << c.text;
    }
}

// An entry of one word in a class of one language is looked up as written: one
// the tokenizer would split or fold ("OK", "e-mail") would never be found.
TEST(WordClasses, OneWordEntriesAreFoundAsWritten) {
    for (const auto& [name, bytes] : ask_embedded_word_classes()) {
        const JsonParseResult parsed = json_parse(bytes);
        ASSERT_TRUE(parsed.ok()) << name;
        const JsonValue* language = parsed.value->find("language");
        if (language && language->is_string() && language->as_string() == "any") continue;
        for (const JsonValue& entry : parsed.value->find("words")->items())
            if (entry.as_string().find(' ') == std::string::npos)
                EXPECT_TRUE(ask_word_class(name).has(entry.as_string())) << name << ": " << entry.as_string();
    }
}

}  // namespace
}  // namespace wy

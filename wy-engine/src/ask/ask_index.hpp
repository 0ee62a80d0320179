#pragma once
// The ask index of one model pack: every capability's texts broken into
// weighted word fields, a weight per word (rarer words weigh more), the sorted
// vocabulary for fuzzy matching, the words of every capability's name, the
// documented forms read for matching, the input names and the input
// signatures. Built once per pack, immutable, and shared by every search and
// every question through a small process-wide cache.
//
//   a word in every one of 99 capabilities weighs ln(2); in exactly one, ln(100)
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/forms.hpp"
#include "ask/own_negations.hpp"
#include "ask/output_roles.hpp"
#include "ask/reader_routines.hpp"
#include "pack/model_pack.hpp"

namespace wy {

struct WordField {
    float weight = 0;
    WordSet words;
};

struct NameWords {
    std::vector<std::string> words;  // distinct, ascending by bytes
    float total = 0;                 // sum of their weights, in that order
};

struct AskCapability {
    std::string key, name, topic;
    std::vector<WordField> word_fields;
    std::vector<std::string> snippet_lines;
    std::string snippet_fallback;
    std::string kind;  // "procedure" or "formula"
    // What its own texts (name, keywords, meanings, documented questions; not
    // its method) say beyond the weighted words: the stop words they use ("after", "below",
    // "between"), and the pairs of words they write in a row among those that
    // tell capabilities apart (the pairs of keyword phrases, and a qualifier
    // with the word after it: "distinct parts", "exactly #" for a number).
    WordSet stop_words;
    WordSet word_pairs;
    // The signs its own texts write ("|" of "Legendre symbol (6|13)", "+" of
    // "x1 + ... + xk = n"): a notation it reads, not an operation on its answer.
    WordSet signs;
};

// A keyword phrase of two words or more, folded word by word, and the
// capabilities whose keyword it is.
struct KeywordPhrase {
    std::vector<std::string> words;
    std::vector<size_t> capabilities;
    std::vector<std::string> stems;  // of the words, as ask_word_stem gives them
};

// Sorted (type, kind) pairs; the full signature ends with ("*", "all").
using InputSignature = std::vector<std::pair<std::string, std::string>>;

// The index's memo (index_memo.hpp): made empty with the index, and anew for
// a copy of it, which works out what it needs for its own forms.
struct AskIndexMemo;
class AskIndexMemoSlot {
public:
    AskIndexMemoSlot();
    AskIndexMemoSlot(const AskIndexMemoSlot&);
    AskIndexMemoSlot(AskIndexMemoSlot&&) noexcept;
    AskIndexMemoSlot& operator=(const AskIndexMemoSlot&);
    AskIndexMemoSlot& operator=(AskIndexMemoSlot&&) noexcept;
    ~AskIndexMemoSlot() = default;
    AskIndexMemo& operator*() const { return *memo_; }

private:
    std::shared_ptr<AskIndexMemo> memo_;
};

// A capability the question's words score for.
struct ScoredCapability {
    size_t capability = 0;  // position in AskIndex::capabilities
    float score = 0;
};

struct AskIndex {
    std::vector<AskCapability> capabilities;  // relations first, then procedures, in pack order
    std::vector<std::string> vocabulary;      // ascending by bytes
    std::vector<FormEntry> forms;
    std::vector<NameWords> name_words;        // one per capability
    WordWeights word_weights;
    std::unordered_set<std::string> input_names;
    std::map<InputSignature, std::vector<std::string>> input_signatures;
    std::vector<KeywordPhrase> keyword_phrases;
    std::unordered_map<std::string, std::vector<size_t>> phrases_by_first_word;  // into keyword_phrases
    std::vector<CapabilityRoles> roles;  // one per capability: what its results are asked as
    std::vector<OwnNegations> negations;  // one per capability: the words its texts write only after "non"
    std::vector<WordSet> naming_stems;    // one per capability: the stems of its name's words and one-word keywords
    std::vector<WordSet> keyword_stems;   // one per capability: the stems of its name's and keywords' words
    std::vector<WordSet> said_stems;      // one per capability: the stems of the words its own texts say
    // The folded words the model's names and keywords write only capitalised,
    // as a person's name ("Bell" of "Bell numbers"; never "RSA", an acronym),
    // each with the folded words its names write right after it ("number").
    std::unordered_map<std::string, WordSet> name_only_words;
    AskIndexMemoSlot memo;
};

// Whether the capability's own texts hold the folded word: its word fields
// from the name to the documented questions, not the method by which it
// computes (a question's word is read by what the capability is, not by how
// it works: divisor_functions is "built from the prime factorization").
bool ask_capability_says(const AskIndex& index, size_t capability, const std::string& word);
// Whether some capability writes the word as its own: in its name, key, keywords, topic or
// documented questions (or a formula's name, family and examples), not only in what its inputs
// and results mean ("the result in capital letters") or in its method.
bool ask_model_writes(const AskIndex& index, const std::string& word);

// Words that restrict what is counted or asked ("distinct", "odd", "ordered",
// "exactly"): a capability reads one only followed by a word its own texts
// write after it.
bool ask_is_qualifier_word(std::string_view word);

// The words of a text as the pairs and phrases compare them: each word token
// folded whole ("non-empty" stays one word), a number as "#", and an empty word
// for any other token, which no pair spans.
std::vector<std::string> ask_pair_words(const QuestionTokens& tokens);

// A mark that ends a clause: a sentence's end, a comma, a semicolon or a colon.
bool ask_ends_clause(const QuestionToken& t);

// "distinct parts": the key of a pair of words in AskCapability::word_pairs;
// a qualifier that ends its clause is kept with an empty second word.
std::string ask_word_pair(std::string_view first, std::string_view second);

// ln(1 + N / 15) in single precision: a word at least this heavy occurs in at
// most 15 capabilities.
float ask_distinctive_threshold(const AskIndex& index);

inline constexpr size_t ASK_INDEX_CACHE_LIMIT = 64;

// The pack's index, from the cache or built now (outside the cache's lock).
std::shared_ptr<const AskIndex> ask_index(const ModelPack& pack);

AskIndex ask_index_build(const ModelPack& pack);

void ask_index_add_field(std::vector<WordField>& fields, const std::vector<std::string>& texts, float weight);

InputSignature ask_input_signature(const std::vector<InputDecl>& inputs, bool required_only);

// The text with every "_" replaced by a blank.
std::string ask_underscores_to_blanks(std::string_view text);

}  // namespace wy

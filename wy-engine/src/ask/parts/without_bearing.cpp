// Parts and words that bear on nothing of the question by what they are: a
// reassurance to the one answering, a part the asker declares irrelevant, a
// word or phrase of everyday life.
#include "ask/parts/without_bearing.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ask/parts/context_part.hpp"
#include "ask/index_memo.hpp"
#include "ask/question_memo.hpp"
#include "ask/reader_routines.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/words/spelling.hpp"

namespace wy {

namespace {

template <size_t N>
bool bearing_among(const std::string_view (&list)[N], std::string_view w) {
    return std::find(std::begin(list), std::end(list), w) != std::end(list);
}

// What a reassurance to the one answering says there is none of ("no problem",
// "no big deal"), beside the asker's words of time and feeling.
constexpr std::string_view kReassuringNouns[] = {"problem", "problems", "deal", "biggie", "hurry"};
// "if it takes a while": how long the answering takes.
constexpr std::string_view kTakingVerbs[] = {"take", "takes", "took", "taking"};

// Words by which an asker declares a part to have no bearing on the question.
constexpr std::string_view kIrrelevant[] = {"unrelated", "irrelevant", "offtopic", "tangent", "tangentially"};

// "Keyboard shortcuts aside": a thing of the asker's world named in everyday words
// the reader has no class for. A word of the phrase is of the asker's world; each
// other is a word of the language, as the dictionary knows it, that is no word of
// the model's texts, nor is any of its stems ("rounding" of "round"), and bears on
// no value; and none is a word the question itself speaks of ("Coffee breaks
// aside, ... schedule 3 coffee breaks"). Without the dictionary no unknown word passes.
bool everyday_phrase(const std::vector<PartPiece>& pieces, size_t b, size_t e, const AskIndex& index,
                     const std::function<bool(const std::string&)>& elsewhere) {
    const auto of_model = [&](std::string_view w) {
        const std::string folded = ask_fold_word(ask_lower(w));
        return index.word_weights.count(folded) > 0 || ask_bears_on_value(ask_lower(w)) ||
               elsewhere(folded);
    };
    bool asker = false;
    for (size_t i = b; i < e; ++i) {
        const PartPiece& q = pieces[i];
        if (q.kind == PieceKind::Grammar && !q.asking) continue;
        if (q.kind != PieceKind::Plain || q.subject || q.name || of_model(q.text) || of_model(q.folded)) return false;
        if (ask_asker_word_class(q.text) != AskerWord::None || ask_asker_word_class(q.folded) != AskerWord::None) {
            asker = true;
            continue;
        }
        const SpellDictionary* d = ask_spell_dictionary();
        if (!d || !d->knows(q.text)) return false;
        for (const std::string& stem : d->stems(q.text))
            if (of_model(stem)) return false;
    }
    return asker;
}

}  // namespace

bool ask_reassurance(const std::vector<PartPiece>& pieces) {
    const auto plain_word = [](const PartPiece& q) {
        return q.kind == PieceKind::Plain && !q.subject &&
               (ask_asker_word_class(q.text) != AskerWord::None || ask_asker_word_class(q.folded) != AskerWord::None);
    };
    size_t i = 1;
    if (pieces.size() < 3 || pieces[0].text != "no") return false;
    for (; i < pieces.size() && pieces[i].text != "if" && !pieces[i].mark_before; ++i)
        if (!plain_word(pieces[i]) && !bearing_among(kReassuringNouns, pieces[i].text)) return false;
    if (i == 1 || i + 1 >= pieces.size() || pieces[i].text != "if") return false;
    for (size_t k = i + 1; k < pieces.size(); ++k) {
        const PartPiece& q = pieces[k];
        if (q.mark_before) return false;
        if ((q.kind == PieceKind::Grammar && !q.asking) || q.kind == PieceKind::Negation) continue;
        if (q.kind == PieceKind::Pronoun && q.text != "one" && q.text != "ones") continue;
        if (q.kind != PieceKind::Plain) return false;
        if (plain_word(q) || ask_is_modal_word(q.text) || ask_is_linking_verb(q.text) || bearing_among(kTakingVerbs, q.text) ||
            (ask_is_asker_verb(q.text) && !ask_is_convention_verb(q.text)))
            continue;
        return false;
    }
    return true;
}

namespace {

// A word as the everyday test reads it: folded, and whether the model's words
// or a value's words hold it, which no part of the question changes.
struct ModelWord {
    std::string folded;
    bool of_model = false;
};

ModelWord model_word(const AskIndex& index, std::string_view w) {
    ModelWord out;
    out.folded = ask_fold_word(ask_lower(w));
    out.of_model = index.word_weights.count(out.folded) > 0 || ask_bears_on_value(ask_lower(w));
    return out;
}

// What the everyday test finds of one piece's words apart from the rest of the
// question: its text and fold as model words, and, found on first need, whether
// the dictionary knows the text and its stems as model words.
struct EverydayWord {
    ModelWord text, folded;
    std::optional<bool> known;
    std::vector<ModelWord> stems;
};

// Per thread: a question's parts overlap and it is read again and again, each reading
// judges the same words in part after part, and the questions that follow write many of
// them again. What is kept depends on the word and the index alone; it is dropped between
// questions once tables were made anew since, or once it is full.
struct KeptEverydayWords {
    uint64_t serial = 0;
    uint64_t generation = 0;
    const AskIndex* index = nullptr;
    std::unordered_map<std::string, EverydayWord> by_word;
};
thread_local KeptEverydayWords t_everyday_words;
constexpr size_t kKeptEverydayWords = 4096;

bool everyday_word(EverydayWord& e, const PartPiece& q, const AskIndex& index,
                   const std::function<bool(const std::string&)>& elsewhere) {
    // Each word as the model's and then as written elsewhere in the question, in turn.
    const auto of_model = [&](const ModelWord& w) { return w.of_model || elsewhere(w.folded); };
    if (of_model(e.text) || of_model(e.folded)) return false;
    if (!e.known) {
        const SpellDictionary* d = ask_spell_dictionary();
        e.known = d && d->knows(q.text);
        if (*e.known)
            for (const std::string& stem : d->stems(q.text)) e.stems.push_back(model_word(index, stem));
    }
    if (!*e.known) return false;
    for (const ModelWord& stem : e.stems)
        if (of_model(stem)) return false;
    return true;
}

}  // namespace

bool ask_everyday_word(const PartPiece& q, const AskIndex& index, const std::function<bool(const std::string&)>& elsewhere) {
    if (q.kind != PieceKind::Plain || q.subject || q.name || q.exchange || q.text.size() < 3) return false;
    const auto made = [&] {
        EverydayWord e;
        e.text = model_word(index, q.text);
        e.folded = model_word(index, q.folded);
        return e;
    };
    const uint64_t serial = ask_question_serial();
    if (serial == 0) {
        EverydayWord e = made();
        return everyday_word(e, q, index, elsewhere);
    }
    KeptEverydayWords& kept = t_everyday_words;
    if (kept.serial != serial) {
        const uint64_t generation = ask_tables_generation();
        if (generation != kept.generation || kept.by_word.size() >= kKeptEverydayWords) kept.by_word.clear(), kept.generation = generation;
        kept.serial = serial;
    }
    if (kept.index != &index) kept.by_word.clear(), kept.index = &index;
    std::string key = q.text + '\n' + q.folded;
    auto it = kept.by_word.find(key);
    if (it == kept.by_word.end()) {
        if (kept.by_word.size() >= kKeptEverydayWords) {
            EverydayWord e = made();
            return everyday_word(e, q, index, elsewhere);
        }
        it = kept.by_word.emplace(std::move(key), made()).first;
    }
    return everyday_word(it->second, q, index, elsewhere);
}

bool ask_declared_irrelevant(const std::vector<PartPiece>& pieces, const AskIndex& index,
                             const std::function<bool(const std::string&)>& elsewhere) {
    // What is set apart: words of nothing in the model that speak of the asker's
    // world ("jokes", "the weather", "my cat"), and the grammar around them; a word
    // the reader does not know ("rounding", "leading zeros") may be about the values.
    const auto of_nothing = [&](size_t b, size_t e) {
        for (size_t i = b; i < e; ++i) {
            const PartPiece& q = pieces[i];
            if (q.kind == PieceKind::Grammar && !q.asking) continue;
            if (q.kind != PieceKind::Plain || q.subject) return false;
            if (ask_asker_word_class(q.text) == AskerWord::None && ask_asker_word_class(q.folded) == AskerWord::None &&
                !q.name)
                return false;
        }
        return true;
    };
    const auto word = [&](size_t i, std::string_view w) { return i < pieces.size() && pieces[i].text == w; };
    const size_t n = pieces.size();
    if (n == 0) return false;
    // "Jokes aside", "That aside", "All that aside".
    if (n >= 2 && pieces[n - 1].text == "aside") return of_nothing(0, n - 1) || everyday_phrase(pieces, 0, n - 1, index, elsewhere);
    // "Unrelated", "Totally unrelated", "Slightly off-topic", "Random tangent".
    for (size_t i = 0; i < n; ++i) {
        const std::string w = pieces[i].joined ? std::string() : pieces[i].text + (word(i + 1, "topic") && pieces[i + 1].joined ? "topic" : "");
        if (!bearing_among(kIrrelevant, w)) continue;
        size_t after = i + 1 + (w == "offtopic" ? 1 : 0);
        // "..., but": what follows is the question; "unrelated to the above" says to what.
        if (after < n && (pieces[after].text == "to" || pieces[after].text == "from")) after = n;
        return of_nothing(0, i) && (after >= n || of_nothing(after, n));
    }
    // "The weather has nothing to do with this", "My cat has nothing to do with it",
    // "The mural in our hall has nothing to do with this" (everyday words).
    for (size_t i = 0; i + 3 < n; ++i)
        if (pieces[i].text == "nothing" && word(i + 1, "to") && word(i + 2, "do") && word(i + 3, "with"))
            return i > 0 && (of_nothing(0, i - 1) || everyday_phrase(pieces, 0, i - 1, index, elsewhere)) &&
                   (pieces[i - 1].text == "has" || pieces[i - 1].text == "have" || pieces[i - 1].text == "had") &&
                   n <= i + 6 && of_nothing(i + 4, n);
    return false;
}

}  // namespace wy

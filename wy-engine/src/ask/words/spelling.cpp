// A question's word judged against the spelling dictionary before it is read
// as a model word typed wrong.
#include "ask/words/spelling.hpp"

#include <hunspell.hxx>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <unordered_map>

#include "ask/words/asker_words.hpp"
#include "ask/words/contradiction_words.hpp"
#include "ask/words/fuzzy_match.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/index_memo.hpp"
#include "ask/step_budget.hpp"
#include "ask/tokens.hpp"
#include "ask/words/typing_errors.hpp"
#include "memory/heap_room.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr size_t kTypoMinimum = 4;        // shorter words are never read as another
constexpr size_t kLettersKept = 2;         // letters left out or added in a model word typed wrong
constexpr size_t kFarLetters = 7;          // a word this long may hold two typing errors
constexpr size_t kDictionaryRoom = size_t{32} << 20;  // heap room for reading the dictionary
constexpr size_t kWordsKept = 4096;       // words whose verdicts the dictionary keeps
constexpr std::string_view kLanguage = "en_US";
constexpr const char* kSystemDirectories[] = {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"};

bool readable(const std::string& path) { return std::ifstream(path).good(); }

// The words the current question has had judged against the dictionary's
// search, and those weighed as model words typed wrong, while a budget is held
// on this thread.
struct Budget {
    bool held = false;
    std::vector<std::string> judged;
    std::unordered_set<std::string> weighed;
};
thread_local Budget t_budget;

// The steps of one search for a word's suggestions, by its letters: each
// letter makes some tens of words one typing error away, each weighed and most
// looked up in the dictionary, and the asker's and the model's words of a few
// lengths are compared with it letter by letter.
constexpr uint64_t kSearchStepsPerLetter = 30;

// Whether the word may have the dictionary search suggestions for it within
// the question's budget: a word already judged in it may, however often it
// comes, and a new one while fewer than the budget's words have been and the
// question's steps last. Each word judged counts its search in the question's
// steps, whether or not an earlier question had it done: a search is work, and
// what a question spends never depends on what was asked before.
bool within_budget(std::string_view word) {
    if (t_budget.held) {
        if (std::ranges::find(t_budget.judged, word) != t_budget.judged.end()) return true;
        if (t_budget.judged.size() >= ASK_SPELLING_SEARCHES) return false;
        t_budget.judged.emplace_back(word);
    }
    return ask_spend_steps(kSearchStepsPerLetter * ask_char_count(word));
}

// The steps of weighing a word as a model word typed wrong: the model's words
// of a few lengths compared with it, and the dictionary's stems of both where
// it is a word of the language.
constexpr uint64_t kWeighedWordSteps = 20;

// Counts the weighing of a word (`key`: as typed and folded) in the question's
// steps, once per question however many readers weigh it, and the same whether
// or not an earlier question had it weighed.
void count_weighing(const std::string& key) {
    if (t_budget.held && !t_budget.weighed.insert(key).second) return;
    ask_spend_steps(kWeighedWordSteps);
}

// Whether a suggestion is a word of the asker's, as the asker's word meant is
// read from it: one word, in small letters, without apostrophes.
bool asker_suggestion(const std::string& suggested) {
    const std::string w = ask_without_apostrophes(ask_lower(suggested));
    return w.find_first_of(" -") == std::string::npos && ask_asker_word_class(w) != AskerWord::None;
}

std::vector<std::string> dictionary_directories() {
    std::vector<std::string> out;
    if (const char* set = std::getenv("DICPATH")) {
        std::string_view rest = set;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            if (colon != 0) out.emplace_back(rest.substr(0, colon));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
        return out;
    }
    for (const char* d : kSystemDirectories) out.emplace_back(d);
    return out;
}

std::unique_ptr<SpellDictionary> open_system_dictionary() {
    for (const std::string& dir : dictionary_directories()) {
        const std::string stem = dir + "/" + std::string(kLanguage);
        if (std::unique_ptr<SpellDictionary> d = SpellDictionary::open(stem + ".aff", stem + ".dic")) return d;
    }
    return nullptr;
}

std::string capitalized(std::string word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

// The question's word could be a word of the language, in any case it is
// written ("Tell", "TELL", "paris" for "Paris").
bool could_be_english(const SpellDictionary& d, std::string_view typed) {
    const std::string lower = ask_lower(typed);
    return d.knows(typed) || d.knows(lower) || d.knows(capitalized(lower));
}

// The forms of a model word (folded) the dictionary knows: its folding may
// have cut a plural ending ("vertice" of "vertices", "sery" of "series"). None
// for a name or a term of the model that is no ordinary word of the language.
std::vector<std::string> known_forms(const SpellDictionary& d, const std::string& folded) {
    std::vector<std::string> out;
    for (std::string form : {folded, folded + "s", folded + "es",
                             folded.ends_with("y") ? folded.substr(0, folded.size() - 1) + "ies" : std::string()})
        if (!form.empty() && d.knows(form)) out.push_back(std::move(form));
    return out;
}

// One typing error apart: a letter left out, added, changed, or two swapped.
bool one_error_apart(const std::u32string& a, const std::u32string& b) {
    if (a == b) return true;
    const size_t n = a.size(), m = b.size();
    if (n + 1 < m || m + 1 < n) return false;
    size_t i = 0;
    while (i < n && i < m && a[i] == b[i]) ++i;
    if (n == m) {
        if (a.compare(i + 1, std::u32string::npos, b, i + 1, std::u32string::npos) == 0) return true;
        return i + 1 < n && a[i] == b[i + 1] && a[i + 1] == b[i] && a.compare(i + 2, std::u32string::npos, b, i + 2, std::u32string::npos) == 0;
    }
    return n < m ? a.compare(i, std::u32string::npos, b, i + 1, std::u32string::npos) == 0
                 : a.compare(i + 1, std::u32string::npos, b, i, std::u32string::npos) == 0;
}

std::u32string code_points(std::string_view s) {
    std::u32string out;
    for (size_t pos = 0; pos < s.size();) out.push_back(utf8_decode_at(s, pos));
    return out;
}

// All the code points of `s`, into `room`.
std::u32string_view whole_code_points(std::string_view s, std::u32string& room) {
    room.clear();
    for (size_t pos = 0; pos < s.size();) room.push_back(utf8_decode_at(s, pos));
    return room;
}

// Whether two words' lengths allow them to be at most `most` typing errors
// apart: each letter one has more than the other is an error of its own.
bool lengths_within(std::u32string_view a, std::u32string_view b, size_t most) {
    return a.size() <= b.size() + most && b.size() <= a.size() + most;
}

// Whether two words are at most `most` typing errors apart (a letter left out,
// added, changed, or two neighbours swapped).
bool within_errors(std::u32string_view a, std::u32string_view b, size_t most) {
    return lengths_within(a, b, most) && ask_typing_errors(a, b, most) <= most;
}

// A word with its code points decoded and the set of its letters
// (ask_letter_set), which leaves most words before the errors are counted.
struct Spelt {
    std::u32string points;
    uint64_t letters = 0;

    explicit Spelt(std::string_view text) : points(code_points(text)), letters(ask_letter_set(points)) {}

    // Whether the word is at most `most` typing errors from `other`.
    bool within_errors(const Spelt& other, size_t most) const {
        return lengths_within(points, other.points, most) &&
               ask_letters_apart(letters, other.letters) <= 2 * most &&
               ask_typing_errors(points, other.points, most) <= most;
    }
};

// The asker's words as code points, in the order of ask_asker_words(), and
// their places by number of code points: a word is near only those of a few
// lengths.
struct AskerSpelling {
    std::vector<Spelt> words;
    std::vector<std::vector<uint32_t>> of_length;

    // `f` of the place of each word that is no more than `most` letters longer
    // or shorter than `length`.
    template <typename F>
    void each_within(size_t length, size_t most, F f) const {
        const size_t longest = std::min(length + most, of_length.size() - 1);
        for (size_t l = length > most ? length - most : 0; l <= longest; ++l)
            for (uint32_t k : of_length[l]) f(k);
    }
};

const AskerSpelling& asker_words() {
    static const AskerSpelling spelling = [] {
        AskerSpelling out;
        for (std::string_view w : ask_asker_words()) out.words.emplace_back(w);
        size_t longest = 0;
        for (const Spelt& w : out.words) longest = std::max(longest, w.points.size());
        out.of_length.resize(longest + 1);
        for (size_t k = 0; k < out.words.size(); ++k) out.of_length[out.words[k].points.size()].push_back(static_cast<uint32_t>(k));
        return out;
    }();
    return spelling;
}

// Whether some word of the asker's is near the word typed: two typing errors
// away at most (one in a word of three letters), or ending like an adjective
// in "-ful" or "-ous" (a word of that class whatever its stem). The words are
// compared in small letters, without apostrophes and without accents.
bool near_asker_word(std::string_view typed) {
    const AskerSpelling& asker = asker_words();
    const std::string lower = ask_without_apostrophes(ask_lower(typed));
    const Spelt plain(ask_without_marks(lower)), as_typed(lower);
    const size_t errors = plain.points.size() > 3 ? 2 : 1;
    static constexpr std::u32string_view kEndings[] = {U"ful", U"ous", U"fully", U"ously"};
    for (std::u32string_view ending : kEndings)
        for (size_t n = ending.size() - 1; n <= ending.size() + 1 && n <= plain.points.size(); ++n)
            if (within_errors(std::u32string_view(plain.points).substr(plain.points.size() - n), ending, 1)) return true;
    bool near = false;
    asker.each_within(plain.points.size(), errors, [&](uint32_t k) { near = near || plain.within_errors(asker.words[k], errors); });
    asker.each_within(as_typed.points.size(), errors, [&](uint32_t k) { near = near || as_typed.within_errors(asker.words[k], errors); });
    return near;
}

// Whether a word may be an asker's word typed wrong: the dictionary does not
// know it, and some word of the asker's is near it. A word typed in small
// letters that the dictionary knows only as a name ("mobil" of "Mobil") is
// typed wrong as often as not. The verdict depends on the word alone, and the
// same words come question after question: each is judged once per process.
bool may_be_typed_wrong(const SpellDictionary& d, std::string_view typed) {
    static std::mutex lock;
    static std::unordered_map<std::string, bool> judged;
    std::string key(typed);
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (auto it = judged.find(key); it != judged.end()) return it->second;
    }
    const bool small = ask_lower(typed) == typed;
    const bool verdict = !(small ? d.knows(typed) : could_be_english(d, typed)) && near_asker_word(typed);
    const std::lock_guard<std::mutex> guard(lock);
    if (judged.size() >= ASK_TYPED_FOR_KEPT) judged.clear();
    judged.emplace(std::move(key), verdict);
    return verdict;
}

// The words the reader tells apart that are a typing error from the one typed
// (two from a word of seven letters or more), the nearest first: the asker's
// words and the forms of the model's words the dictionary may know
// ("vertices" of "vertice"), in small letters. Not yet confirmed as words.
std::vector<std::string> words_nearby(const AskIndex& index, std::string_view typed) {
    const std::string lower = ask_without_apostrophes(ask_lower(typed));
    const Spelt typed_plain(lower), folded(ask_fold_word(lower));
    const std::u32string& plain = typed_plain.points;
    const size_t most = plain.size() >= kFarLetters ? 2 : 1;
    std::vector<std::pair<size_t, std::string>> near;
    const auto consider = [&](std::string word) {
        const size_t errors = ask_typing_errors(plain, code_points(word), most);
        if (errors <= most) near.emplace_back(errors, std::move(word));
    };
    const std::vector<std::string_view>& listed = ask_asker_words();
    const AskerSpelling& asker = asker_words();
    asker.each_within(plain.size(), most, [&](uint32_t k) {
        const Spelt& w = asker.words[k];
        if (ask_letters_apart(typed_plain.letters, w.letters) > 2 * most) return;
        if (const size_t errors = ask_typing_errors(plain, w.points, most); errors <= most)
            near.emplace_back(errors, std::string(listed[k]));
    });
    // Each letter one word has more than another is an error of its own: only
    // the model's words of a few lengths may be near (the longest all stand
    // together, decoded in part).
    const FuzzyVocabulary& vocabulary = ask_fuzzy_vocabulary(index);
    const size_t shortest = std::min(folded.points.size() > most ? folded.points.size() - most : 0, ASK_FUZZY_LETTERS);
    const size_t longest = std::min(folded.points.size() + most, ASK_FUZZY_LETTERS);
    std::u32string room;
    for (size_t length = shortest; length <= longest; ++length)
        for (uint32_t k : vocabulary.of_length[length]) {
            const FuzzyVocabulary::Word& w = vocabulary.words[k];
            const std::string_view word = w.text;
            if (word.size() + most + 4 < lower.size() || word.size() > lower.size() + most + 4) continue;
            if (length < ASK_FUZZY_LETTERS) {
                if (ask_letters_apart(folded.letters, w.letters) > 2 * most ||
                    ask_typing_errors(folded.points, w.points, most) > most)
                    continue;
            } else if (ask_typing_errors(folded.points, whole_code_points(word, room), most) > most) {
                continue;
            }
            const std::string whole(word);
            for (std::string form : {whole, whole + "s", whole + "es",
                                     whole.ends_with("y") ? whole.substr(0, whole.size() - 1) + "ies" : std::string()})
                if (!form.empty()) consider(std::move(form));
        }
    std::ranges::sort(near);
    std::vector<std::string> out;
    for (auto& [errors, w] : near)
        if (std::ranges::find(out, w) == out.end()) out.push_back(std::move(w));
    return out;
}

// Whether a word is weighed against the model's words at all: a short word, a
// word of the model's texts, and the words of grammar, politeness and the
// question's frame are never read as another. Nor is a word the asker's own
// lexicon lists ("maths", "colour"): it is that word, spelt as the asker
// spells it, though the dictionary may not know the spelling.
bool weighed_as_typed_wrong(const AskIndex& index, std::string_view typed, const std::string& folded) {
    if (ask_char_count(folded) < kTypoMinimum || index.word_weights.count(folded)) return false;
    const std::string lower = ask_lower(typed);
    return !ask_is_stop_word(folded) && !ask_is_harmless_word(lower) && !ask_is_question_frame_word(lower) &&
           ask_asker_word_class(ask_without_apostrophes(lower)) == AskerWord::None;
}

template <typename Dictionary>
std::vector<std::string> typed_for(const AskIndex& index, std::string_view typed, const std::string& folded,
                                   Dictionary dictionary) {
    if (!weighed_as_typed_wrong(index, typed, folded)) return {};
    const FuzzyVocabulary& vocabulary = ask_fuzzy_vocabulary(index);
    MatchList near = ask_fuzzy_match(vocabulary, folded, false);
    // Two letters typed in each other's place ("pirme") are one typing error, which the edit
    // distance above counts as two.
    const std::u32string points = code_points(folded);
    const uint64_t letters = ask_letter_set(points);
    std::u32string room;
    // Swapped letters leave the number of letters and the set of them as they were.
    const bool whole = points.size() < ASK_FUZZY_LETTERS;
    for (uint32_t k : vocabulary.of_length[std::min(points.size(), ASK_FUZZY_LETTERS)]) {
        const FuzzyVocabulary::Word& fw = vocabulary.words[k];
        const std::string_view v = fw.text;
        // The letters first: they rule out most words, and cost no compare of texts.
        if (whole && fw.letters != letters) continue;
        if (v.size() != folded.size() || v == folded) continue;
        const std::u32string_view w = whole ? std::u32string_view(fw.points) : whole_code_points(v, room);
        size_t i = 0;
        while (i < w.size() && w[i] == points[i]) ++i;
        if (i + 1 < w.size() && w[i] == points[i + 1] && w[i + 1] == points[i] &&
            w.compare(i + 2, std::u32string::npos, points, i + 2, std::u32string::npos) == 0 &&
            std::ranges::none_of(near, [&](const WordMatch& m) { return m.word == v; }))
            near.push_back({std::string(v), 0.65f});
    }
    // A word that opens with the opposite of the model word's opening ("maxterm" beside "minterm")
    // names the other thing, never the model's typed wrong.
    std::erase_if(near, [&](const WordMatch& m) { return ask_opposite_openings(folded, m.word); });
    // The digits of a word are a number typed, never letters typed wrong: "rot14" says a shift of 14,
    // not the model's "rot13".
    const auto digits = [](std::string_view w) {
        std::string d;
        for (char c : w)
            if (c >= '0' && c <= '9') d.push_back(c);
        return d;
    };
    std::erase_if(near, [&](const WordMatch& m) { return digits(m.word) != digits(folded); });
    if (near.empty()) return {};
    const SpellDictionary* d = dictionary();
    if (!d) return {};
    std::vector<std::string> out;
    if (could_be_english(*d, typed)) {
        // A word of the model that shares a stem with the typed one is meant only where it opens
        // as that stem or the typed word does: a prefix the model's word adds is part of what it
        // names, which a question without it does not say ("compositions" is no "decomposition",
        // though both stand on "composition").
        const std::string lower_typed = ask_lower(typed);
        const auto opens_as = [](std::string_view word, std::string_view other) {
            const size_t n = std::min<size_t>(other.size(), 3);
            return word.substr(0, n) == other.substr(0, n);
        };
        const std::vector<std::string> own = d->stems(typed);
        for (WordMatch& m : near)
            if (std::ranges::any_of(d->stems(m.word), [&](const std::string& s) {
                    return std::ranges::find(own, s) != own.end() && (opens_as(m.word, s) || opens_as(m.word, lower_typed));
                }))
                out.push_back(std::move(m.word));
        return out;
    }
    // A word the dictionary knows one typing error from the one typed is among
    // the first it suggests ("prime" for "prme"); one two errors away is meant
    // only where the typist kept its letters in order, leaving out or doubling
    // two ("remaindr" of "remain", "combnatons" of "combinations"): two letters
    // changed make another word as often as a typo ("calcular" is no "circular").
    const std::u32string as_typed = code_points(ask_lower(typed));
    for (WordMatch& m : near) {
        const std::vector<std::string> forms = known_forms(*d, m.word);
        if (forms.empty() || std::ranges::any_of(forms, [&](const std::string& f) {
                const std::u32string form = code_points(f);
                return one_error_apart(as_typed, form) || ask_letters_apart(as_typed, form) <= kLettersKept;
            }))
            out.push_back(std::move(m.word));
    }
    return out;
}

}  // namespace

SpellDictionary::SpellDictionary(std::unique_ptr<Hunspell> hunspell, TypingTable typing)
    : hunspell_(std::move(hunspell)), typing_(std::move(typing)) {}

SpellDictionary::~SpellDictionary() = default;

std::unique_ptr<SpellDictionary> SpellDictionary::open(const std::string& affix, const std::string& words) {
    if (!readable(affix) || !readable(words)) return nullptr;
    return std::unique_ptr<SpellDictionary>(
        new SpellDictionary(std::make_unique<Hunspell>(affix.c_str(), words.c_str()), TypingTable::read(affix)));
}

bool SpellDictionary::knows(std::string_view word) const {
    std::lock_guard<std::mutex> guard(lock_);
    std::string key(word);
    if (auto it = known_.find(key); it != known_.end()) return it->second;
    const bool known = hunspell_->spell(key);
    if (known_.size() >= kWordsKept) known_.clear();
    known_.emplace(std::move(key), known);
    return known;
}

std::vector<std::string> SpellDictionary::stems(std::string_view word) const {
    std::lock_guard<std::mutex> guard(lock_);
    std::string key(word);
    if (auto it = stems_.find(key); it != stems_.end()) return it->second;
    std::vector<std::string> out = hunspell_->stem(key);
    if (stems_.size() >= kWordsKept) stems_.clear();
    stems_.emplace(std::move(key), out);
    return out;
}

std::vector<std::string> SpellDictionary::likely_words(std::string_view word) const {
    std::lock_guard<std::mutex> guard(lock_);
    return ask_likely_typed_for(typing_, word, [&](const std::string& w) { return hunspell_->spell(w); });
}

bool SpellDictionary::may_make(std::string_view word, const std::function<bool(const std::string&)>& wanted) const {
    // The typing table is read once, when the dictionary is opened: no lock guards it.
    bool made = false;
    ask_likely_typed_for(typing_, word, [&](const std::string& w) {
        made = made || wanted(w);
        return false;
    });
    return made;
}

const SpellDictionary* ask_spell_dictionary() {
    // Reading the dictionary writes some 10 MB of small objects at once.
    static const std::unique_ptr<SpellDictionary> dictionary = [] {
        const HeapRoom room(kDictionaryRoom);
        return open_system_dictionary();
    }();
    return dictionary.get();
}

std::vector<std::string> ask_typed_for(const AskIndex& index, const SpellDictionary* dictionary, std::string_view typed,
                                       const std::string& folded) {
    return typed_for(index, typed, folded, [&] { return dictionary; });
}

std::vector<std::string> ask_typed_for(const AskIndex& index, std::string_view typed, const std::string& folded) {
    // A question's words are judged by several readers, and the same words come
    // in question after question: each is judged once per index.
    if (!weighed_as_typed_wrong(index, typed, folded)) return {};
    AskIndexMemo& memo = *index.memo;
    const std::string key = std::string(typed) + '\n' + folded;
    count_weighing(key);
    {
        const std::lock_guard<std::mutex> guard(memo.typed_lock);
        if (auto it = memo.typed_for.find(key); it != memo.typed_for.end()) return it->second;
    }
    std::vector<std::string> out = typed_for(index, typed, folded, [] { return ask_spell_dictionary(); });
    const std::lock_guard<std::mutex> guard(memo.typed_lock);
    if (memo.typed_for.size() >= ASK_TYPED_FOR_KEPT) memo.typed_for.clear();
    memo.typed_for.emplace(key, out);
    return out;
}

std::optional<std::string> ask_typed_for_weighing(const AskIndex& index, std::string_view typed, const std::string& folded) {
    if (!weighed_as_typed_wrong(index, typed, folded)) return std::nullopt;
    return std::string(typed) + '\n' + folded;
}

void ask_count_typed_for(const std::string& weighing) { count_weighing(weighing); }

bool ask_is_word_of_language(std::string_view typed) {
    const SpellDictionary* d = ask_spell_dictionary();
    return d && could_be_english(*d, typed);
}

std::vector<std::string> ask_spelling_suggestions(const AskIndex& index, std::string_view typed) {
    if (ask_char_count(typed) < 3) return {};
    const SpellDictionary* d = ask_spell_dictionary();
    if (!d || !may_be_typed_wrong(*d, typed) || !within_budget(typed)) return {};
    AskIndexMemo& memo = *index.memo;
    {
        const std::lock_guard<std::mutex> guard(memo.typed_lock);
        if (auto it = memo.meant.find(std::string(typed)); it != memo.meant.end()) return it->second;
    }
    // The words near it are weighed first: where none of them and no word one likely
    // typing error makes of it is the asker's, no suggestion is, and the dictionary,
    // slow to ask for each, is not asked.
    std::vector<std::string> nearby = words_nearby(index, typed);
    std::vector<std::string> out;
    if (std::ranges::any_of(nearby, asker_suggestion) || d->may_make(typed, asker_suggestion)) {
        out = d->likely_words(typed);
        for (std::string& w : nearby)
            if (std::ranges::none_of(out, [&](const std::string& o) { return ask_lower(o) == w; }) && d->knows(w))
                out.push_back(std::move(w));
    }
    const std::lock_guard<std::mutex> guard(memo.typed_lock);
    if (memo.meant.size() >= ASK_TYPED_FOR_KEPT) memo.meant.clear();
    memo.meant.emplace(typed, out);
    return out;
}

AskSpellingBudget::AskSpellingBudget() : outermost_(!t_budget.held) {
    if (outermost_) t_budget = {true, {}, {}};
}

AskSpellingBudget::~AskSpellingBudget() {
    if (outermost_) t_budget = {};
}

}  // namespace wy

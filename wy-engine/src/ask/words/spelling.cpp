// A question's word judged against the spelling dictionary before it is read
// as a model word typed wrong.
#include "ask/words/spelling.hpp"

#include <hunspell.hxx>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "ask/words/asker_words.hpp"
#include "ask/words/fuzzy_match.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/tokens.hpp"
#include "memory/heap_room.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr size_t kTypoMinimum = 4;        // shorter words are never read as another
constexpr size_t kSuggestionLimit = 4096;  // words whose suggestions are remembered
constexpr size_t kDictionaryRoom = size_t{32} << 20;  // heap room for reading the dictionary
constexpr std::string_view kLanguage = "en_US";
constexpr const char* kSystemDirectories[] = {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"};

bool readable(const std::string& path) { return std::ifstream(path).good(); }

// The words the current question has had judged against the dictionary's
// search, while a budget is held on this thread.
struct Budget {
    bool held = false;
    std::vector<std::string> judged;
};
thread_local Budget t_budget;

// Whether the word may have the dictionary search suggestions for it within
// the question's budget: a word already judged in it may, however often it
// comes, and a new one while fewer than the budget's words have been.
bool within_budget(std::string_view word) {
    if (!t_budget.held) return true;
    if (std::ranges::find(t_budget.judged, word) != t_budget.judged.end()) return true;
    if (t_budget.judged.size() >= ASK_SPELLING_SEARCHES) return false;
    t_budget.judged.emplace_back(word);
    return true;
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

// The suggestions folded as the index folds words; a suggestion of two words
// ("pr me") stands for no one word.
std::vector<std::string> folded_suggestions(const SpellDictionary& d, std::string_view typed) {
    std::vector<std::string> out;
    for (const std::string& s : d.suggestions(typed)) {
        if (s.find_first_of(" -") != std::string::npos) continue;
        out.push_back(ask_fold_word(ask_without_apostrophes(ask_lower(s))));
    }
    return out;
}

// Whether two words are at most `most` typing errors apart (a letter left out,
// added, changed, or two neighbours swapped).
bool within_errors(const std::u32string& a, std::u32string_view b, size_t most) {
    const size_t n = a.size(), m = b.size();
    if (n > m + most || m > n + most) return false;
    std::vector<size_t> before(m + 1), row(m + 1), next(m + 1);
    for (size_t j = 0; j <= m; ++j) row[j] = j;
    for (size_t i = 1; i <= n; ++i) {
        next[0] = i;
        size_t least = next[0];
        for (size_t j = 1; j <= m; ++j) {
            size_t d = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d = std::min(d, before[j - 2] + 1);
            next[j] = d;
            least = std::min(least, d);
        }
        if (least > most) return false;
        before.swap(row);
        row.swap(next);
    }
    return row[m] <= most;
}

// Whether some word of the asker's is near the word typed: two typing errors
// away at most (one in a word of three letters), or ending like an adjective
// in "-ful" or "-ous" (a word of that class whatever its stem). The words are
// compared in small letters, without apostrophes and without accents.
bool near_asker_word(std::string_view typed) {
    static const std::vector<std::u32string> words = [] {
        std::vector<std::u32string> out;
        for (std::string_view w : ask_asker_words()) out.push_back(code_points(w));
        return out;
    }();
    const std::string lower = ask_without_apostrophes(ask_lower(typed));
    const std::u32string plain = code_points(ask_without_marks(lower)), as_typed = code_points(lower);
    const size_t errors = plain.size() > 3 ? 2 : 1;
    static constexpr std::u32string_view kEndings[] = {U"ful", U"ous", U"fully", U"ously"};
    for (std::u32string_view ending : kEndings)
        for (size_t n = ending.size() - 1; n <= ending.size() + 1 && n <= plain.size(); ++n)
            if (within_errors(plain.substr(plain.size() - n), ending, 1)) return true;
    for (const std::u32string& w : words)
        if (within_errors(plain, w, errors) || within_errors(as_typed, w, errors)) return true;
    return false;
}

template <typename Dictionary>
std::vector<std::string> typed_for(const AskIndex& index, std::string_view typed, const std::string& folded,
                                   Dictionary dictionary) {
    if (ask_char_count(folded) < kTypoMinimum || index.word_weights.count(folded)) return {};
    const std::string lower = ask_lower(typed);
    if (ask_is_stop_word(folded) || ask_is_harmless_word(lower) || ask_is_question_frame_word(lower)) return {};
    MatchList near = ask_fuzzy_match(index.vocabulary, folded, false);
    // Two letters typed in each other's place ("pirme") are one typing error, which the edit
    // distance above counts as two.
    const std::u32string points = code_points(folded);
    for (const std::string& v : index.vocabulary) {
        if (v.size() != folded.size() || v == folded) continue;
        const std::u32string w = code_points(v);
        size_t i = 0;
        while (i < w.size() && w[i] == points[i]) ++i;
        if (i + 1 < w.size() && w[i] == points[i + 1] && w[i + 1] == points[i] &&
            w.compare(i + 2, std::u32string::npos, points, i + 2, std::u32string::npos) == 0 &&
            std::ranges::none_of(near, [&](const WordMatch& m) { return m.word == v; }))
            near.push_back({v, 0.65f});
    }
    if (near.empty()) return {};
    const SpellDictionary* d = dictionary();
    if (!d) return {};
    std::vector<std::string> out, english;
    if (could_be_english(*d, typed)) {
        const std::vector<std::string> own = d->stems(typed);
        for (WordMatch& m : near)
            if (std::ranges::any_of(d->stems(m.word), [&](const std::string& s) { return std::ranges::find(own, s) != own.end(); }))
                out.push_back(std::move(m.word));
        return out;
    }
    // A word the dictionary knows one typing error from the one typed is among
    // the first it suggests ("prime" for "prme"); for any other, its whole
    // search for suggestions is asked, once per word.
    const std::u32string as_typed = code_points(ask_lower(typed));
    for (WordMatch& m : near) {
        const std::vector<std::string> forms = known_forms(*d, m.word);
        if (forms.empty()) out.push_back(std::move(m.word));
        else if (std::ranges::any_of(forms, [&](const std::string& f) { return one_error_apart(as_typed, code_points(f)); }))
            out.push_back(std::move(m.word));
        else english.push_back(std::move(m.word));
    }
    if (!english.empty() && within_budget(typed)) {
        const std::vector<std::string> suggested = folded_suggestions(*d, typed);
        for (std::string& w : english)
            if (std::ranges::find(suggested, w) != suggested.end()) out.push_back(std::move(w));
    }
    return out;
}

}  // namespace

SpellDictionary::SpellDictionary(std::unique_ptr<Hunspell> hunspell) : hunspell_(std::move(hunspell)) {}

SpellDictionary::~SpellDictionary() = default;

std::unique_ptr<SpellDictionary> SpellDictionary::open(const std::string& affix, const std::string& words) {
    if (!readable(affix) || !readable(words)) return nullptr;
    return std::unique_ptr<SpellDictionary>(
        new SpellDictionary(std::make_unique<Hunspell>(affix.c_str(), words.c_str())));
}

bool SpellDictionary::knows(std::string_view word) const {
    std::lock_guard<std::mutex> guard(lock_);
    return hunspell_->spell(std::string(word));
}

std::vector<std::string> SpellDictionary::stems(std::string_view word) const {
    std::lock_guard<std::mutex> guard(lock_);
    return hunspell_->stem(std::string(word));
}

std::vector<std::string> SpellDictionary::suggestions(std::string_view word) const {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = suggested_.find(std::string(word));
    if (it != suggested_.end()) return it->second;
    if (suggested_.size() >= kSuggestionLimit) suggested_.clear();
    return suggested_[std::string(word)] = hunspell_->suggest(std::string(word));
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
    return typed_for(index, typed, folded, [] { return ask_spell_dictionary(); });
}

bool ask_is_word_of_language(std::string_view typed) {
    const SpellDictionary* d = ask_spell_dictionary();
    return d && could_be_english(*d, typed);
}

std::vector<std::string> ask_spelling_suggestions(std::string_view typed) {
    if (ask_char_count(typed) < 3) return {};
    const SpellDictionary* d = ask_spell_dictionary();
    // A word typed in small letters that the dictionary knows only as a name
    // ("mobil" of "Mobil") is typed wrong as often as not.
    const bool small = ask_lower(typed) == typed;
    if (!d || (small ? d->knows(typed) : could_be_english(*d, typed)) || !near_asker_word(typed) || !within_budget(typed))
        return {};
    return d->suggestions(typed);
}

AskSpellingBudget::AskSpellingBudget() : outermost_(!t_budget.held) {
    if (outermost_) t_budget = {true, {}};
}

AskSpellingBudget::~AskSpellingBudget() {
    if (outermost_) t_budget = {};
}

}  // namespace wy

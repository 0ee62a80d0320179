// Finding a documented question inside a longer question.
#include "ask/forms/form_within.hpp"
#include "ask/text/quote_marks.hpp"

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "ask/index_memo.hpp"
#include "ask/question_memo.hpp"
#include "ask/step_budget.hpp"
#include "ask/word_sets.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/words/contradiction_words.hpp"
#include "ask/words/harmless_words.hpp"

namespace wy {

namespace {

constexpr size_t kShortestPart = 3;  // tokens: a lone "phi(36)" inside a sentence names too little

bool slot_at(const FormEntry& form, size_t i) {
    return std::any_of(form.inputs.begin(), form.inputs.end(), [&](const auto& in) {
        const FormSlot* slot = std::get_if<FormSlot>(&in.second);
        return slot && slot->position == i;
    });
}

// The forms by the longest of their fixed words (a long word is a rare one),
// worked out once per index by the first question that looks inside (a pass
// over the forms, a couple of milliseconds, which a long-lived process's
// warm-up pays).
const FormsWithin& forms_within(const AskIndex& index) {
    AskIndexMemo& memo = *index.memo;
    std::call_once(memo.within_made, [&] {
        FormsWithin& out = memo.within;
        out.fixed_words.resize(index.forms.size());
        for (size_t f = 0; f < index.forms.size(); ++f) {
            const FormEntry& form = index.forms[f];
            std::vector<size_t>& fixed = out.fixed_words[f];
            for (size_t i = 0; i < form.tokens.size(); ++i)
                if (form.tokens[i].kind == TokenKind::WordToken && !slot_at(form, i)) fixed.push_back(i);
            if (fixed.empty()) continue;
            const std::string* longest = &form.tokens[fixed.front()].text;
            for (size_t i : fixed)
                if (form.tokens[i].text.size() > longest->size()) longest = &form.tokens[i].text;
            if (form.tokens.size() >= kShortestPart && !form.key.empty() && form.outcome == "SOLVED")
                out.by_key[form.key][*longest].push_back(f);
            if (ask_first_fixed_word(form)) out.with_slots[*longest].push_back(f);
        }
    });
    return memo.within;
}

// Whether the part at s holds each word of the form that is no slot (`fixed`)
// where the form does, in its case-less text (what a match asks at least).
bool fixed_words_there(const FormEntry& form, const std::vector<size_t>& fixed, TokenSpan core, size_t s) {
    for (size_t i : fixed)
        if (core[s + i].kind != TokenKind::WordToken || core[s + i].text != form.tokens[i].text) return false;
    return true;
}

// Where each word stands in the question: a part begins where its form's first fixed word does.
// One array of (word, place), each word's places together in the question's order, asked once a
// core: a map of lists would take a block of its own for every word of every core a question's
// readings look inside. Each word's run in it is found by the word's hash in a table of runs: a
// core is asked for its words hundreds of times (every form under a word it writes asks for its
// first word), and a search of a sorted array compares the word with a dozen others each time.
class WordPlaces {
public:
    explicit WordPlaces(TokenSpan core) {
        size_t words = 0;
        for (const QuestionToken& t : core) words += t.kind == TokenKind::WordToken;
        size_t slots = 8;
        while (slots < 2 * words) slots <<= 1;
        runs_.assign(slots, Run{});
        // Each word's run: its slot, then how many places it has, then where its run begins.
        std::vector<uint32_t> slot_of(core.size(), 0);
        for (size_t i = 0; i < core.size(); ++i) {
            if (core[i].kind != TokenKind::WordToken) continue;
            const std::string_view w = core[i].text;
            size_t h = hash(w) & (slots - 1);
            while (runs_[h].count != 0 && core[runs_[h].token].text != w) h = (h + 1) & (slots - 1);
            if (runs_[h].count == 0) runs_[h].token = static_cast<uint32_t>(i), ++distinct_;
            ++runs_[h].count;
            slot_of[i] = static_cast<uint32_t>(h);
        }
        uint32_t next = 0;
        for (Run& r : runs_)
            if (r.count != 0) r.first = next, next += r.count;
        at_.resize(next);
        std::vector<uint32_t> filled(slots, 0);
        for (size_t i = 0; i < core.size(); ++i) {
            if (core[i].kind != TokenKind::WordToken) continue;
            const uint32_t h = slot_of[i];
            at_[runs_[h].first + filled[h]++] = {core[i].text, i};
        }
    }
    // The places of `word`, first to last (none where the core does not write it).
    std::span<const std::pair<std::string_view, size_t>> places(std::string_view word) const {
        const size_t mask = runs_.size() - 1;
        for (size_t h = hash(word) & mask; runs_[h].count != 0; h = (h + 1) & mask)
            if (at_[runs_[h].first].first == word) return {at_.begin() + runs_[h].first, at_.begin() + runs_[h].first + runs_[h].count};
        return {};
    }
    bool holds(std::string_view word) const { return !places(word).empty(); }
    size_t distinct() const { return distinct_; }
    // Each word the core writes, once.
    template <class Visit>
    void each_word(Visit visit) const {
        for (const Run& r : runs_)
            if (r.count != 0) visit(at_[r.first].first);
    }

private:
    struct Run {
        uint32_t token = 0;  // the core's first token of the word, while the runs are counted
        uint32_t first = 0, count = 0;  // the word's places in at_; an empty slot counts none
    };
    static size_t hash(std::string_view word) {
        uint64_t h = 14695981039346656037ull;  // FNV-1a
        for (const char c : word) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
    std::vector<std::pair<std::string_view, size_t>> at_;
    std::vector<Run> runs_;  // open addressing, at least twice as many slots as word tokens
    size_t distinct_ = 0;
};

// The forms under the words the core writes (kept by their longest fixed word),
// shorter than the core; in no order. The fewer words, of the forms' or of the
// core's, are the ones looked up in the others.
std::vector<size_t> forms_under(const std::unordered_map<std::string_view, std::vector<size_t>>& by_word,
                                const WordPlaces& at_word, const AskIndex& index, size_t shorter_than,
                                std::vector<size_t> out = {}) {
    auto take = [&](const std::vector<size_t>& forms) {
        for (size_t f : forms)
            if (index.forms[f].tokens.size() < shorter_than) out.push_back(f);
    };
    if (by_word.size() < at_word.distinct()) {
        for (const auto& [word, forms] : by_word)
            if (at_word.holds(word)) take(forms);
    } else {
        at_word.each_word([&](std::string_view word) {
            if (auto forms = by_word.find(word); forms != by_word.end()) take(forms->second);
        });
    }
    return out;
}

// Each start in the core where the form reads, with the inputs it reads there,
// in the question's order, until `visit(start, inputs)` returns false. `fixed`:
// the form's words that are no slot.
template <class Visit>
void form_places(const FormEntry& form, const std::vector<size_t>& fixed, TokenSpan core, const WordPlaces& at_word,
                 Visit visit) {
    const size_t n = form.tokens.size();
    if (fixed.empty()) return;
    const size_t first = fixed.front();
    for (const auto& place : at_word.places(form.tokens[first].text)) {
        const size_t p = place.second;
        if (p < first || p - first + n > core.size()) continue;
        const size_t s = p - first;
        if (!fixed_words_there(form, fixed, core, s)) continue;
        std::optional<std::vector<NamedInput>> inputs = ask_match_form(form, core.subspan(s, n));
        if (inputs && !visit(s, std::move(*inputs))) return;
    }
}

bool same_reading(const std::vector<NamedInput>& a, const std::vector<NamedInput>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || !ask_json_equal(ask_input_value_to_json(a[i].value), ask_input_value_to_json(b[i].value)))
            return false;
    return true;
}

}  // namespace

std::optional<FormWithin> ask_form_within(const AskIndex& index, TokenSpan core, size_t count,
                                          const std::vector<std::string_view>& keys) {
    std::optional<FormWithin> best;
    size_t best_length = 0, best_start = 0;
    bool disagree = false;
    // Two parts of one length chained on the value they share ("45 mod 8" and "8 in hexadecimal"
    // of "45 mod 8 in hexadecimal"): the later one is said of the earlier one's result, whose
    // operation the words around it name; it is the part, not a second reading of it.
    const auto outside_part = [&](size_t s, size_t n) {
        size_t lo = count, hi = 0;
        for (size_t k = s; k < s + n; ++k) lo = std::min<size_t>(lo, core[k].at), hi = std::max<size_t>(hi, core[k].at);
        std::vector<size_t> skipped;
        for (size_t i = 0; i < count; ++i)
            if (i < lo || i > hi) skipped.push_back(i);
        return skipped;
    };
    // The earlier part is an operation: the shared value is its right operand ("mod 8"), not the
    // value of a name ("totient of 74"), which the later part may be said of alone.
    const auto chained_after = [&](size_t later, size_t earlier, size_t n) {
        static constexpr std::string_view kSigns[] = {"+", "-", "*", "/", "^", "%", "\u00d7", "\u00b7", "\u00f7", "\u2212",
                                                      "mod", "modulo", "plus", "minus", "times", "choose"};
        if (n < 2 || earlier + n - 1 != later || core[later].kind != TokenKind::NumberToken) return false;
        const QuestionToken& sign = core[later - 1];
        const std::string_view written = sign.kind == TokenKind::WordToken ? std::string_view(sign.text) : std::string_view(sign.raw);
        return std::find(std::begin(kSigns), std::end(kSigns), written) != std::end(kSigns);
    };
    const WordPlaces at_word(core);
    const FormsWithin& memo = forms_within(index);
    // The forms of the capabilities wanted that the question's words allow, in the index's order.
    // The whole core is the form path's; a part is shorter.
    std::vector<size_t> wanted;
    for (std::string_view key : keys)
        if (auto forms = memo.by_key.find(key); forms != memo.by_key.end())
            wanted = forms_under(forms->second, at_word, index, core.size(), std::move(wanted));
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());  // a key named twice
    for (size_t f : wanted) {
        const FormEntry& form = index.forms[f];
        const size_t n = form.tokens.size();
        if (n < best_length) continue;
        form_places(form, memo.fixed_words[f], core, at_word, [&](size_t s, std::vector<NamedInput> inputs) {
            if (n > best_length || !best) {
                // The words the compared notation folded into the part ("less than or equal to" of its
                // "≤ 250", "the whole number" of its 97) stand between its first and last token as typed:
                // they are the part's, whatever follows it.
                best = FormWithin{&form, std::move(inputs), outside_part(s, n)};
                best_length = n;
                best_start = s;
                disagree = false;
            } else if (form.key != best->form->key || !same_reading(inputs, best->inputs)) {
                if (chained_after(best_start, s, n)) return false;
                if (chained_after(s, best_start, n) && !disagree) {
                    best = FormWithin{&form, std::move(inputs), outside_part(s, n)};
                    best_start = s;
                    return false;
                }
                disagree = true;
            }
            return false;
        });
    }
    if (disagree) return std::nullopt;
    return best;
}

std::optional<size_t> ask_first_fixed_word(const FormEntry& form) {
    const size_t n = form.tokens.size();
    if (n < 2 || form.key.empty() || form.outcome != "SOLVED" ||
        std::none_of(form.inputs.begin(), form.inputs.end(), [](const auto& in) { return std::holds_alternative<FormSlot>(in.second); }))
        return std::nullopt;
    size_t first = 0;
    while (first < n && (form.tokens[first].kind != TokenKind::WordToken || slot_at(form, first))) ++first;
    if (first == n) return std::nullopt;
    return first;
}

namespace {

std::vector<FormPart> forms_within_core(const AskIndex& index, TokenSpan core, size_t count);

// The parts found in a core, with the core and the index they were found for.
struct KeptParts {
    const AskIndex* index = nullptr;
    size_t count = 0;
    QuestionTokens core;
    std::vector<FormPart> parts;
};

// Per thread, for the question being read: its readings look inside the same
// core again and again (each opening of its parts, each word path), and what
// a core holds depends on its tokens alone.
struct KeptCores {
    uint64_t serial = 0;
    std::vector<KeptParts> kept;
};
thread_local KeptCores t_kept_cores;
constexpr size_t kKeptCores = 16;  // a question is read as a handful of cores

}  // namespace

std::vector<FormPart> ask_forms_within(const AskIndex& index, TokenSpan core, size_t count) {
    const uint64_t serial = ask_question_serial();
    if (serial == 0) return forms_within_core(index, core, count);
    KeptCores& kept = t_kept_cores;
    if (kept.serial != serial) kept.kept.clear(), kept.serial = serial;
    for (const KeptParts& k : kept.kept)
        if (k.index == &index && k.count == count && ask_same_tokens(k.core, core)) {
            // Found again, it costs the reading of the core's tokens compared, never the forms tried again.
            if (!ask_spend_steps(core.size())) return {};
            return k.parts;
        }
    std::vector<FormPart> parts = forms_within_core(index, core, count);
    // Parts found by a search that ran out of steps are no core's parts.
    if (kept.kept.size() < kKeptCores && !ask_out_of_steps())
        kept.kept.push_back({&index, count, QuestionTokens(core.begin(), core.end()), parts});
    return parts;
}

namespace {

std::vector<FormPart> forms_within_core(const AskIndex& index, TokenSpan core, size_t count) {
    struct Found {
        size_t start, length;  // in the core
        FormPart part;
        bool clash = false;
    };
    std::vector<Found> found;
    const WordPlaces at_word(core);
    const FormsWithin& memo = forms_within(index);
    // Only the answered forms with a slot that the question's words allow can read in it, in the index's order.
    std::vector<size_t> candidates = forms_under(memo.with_slots, at_word, index, core.size());
    std::sort(candidates.begin(), candidates.end());
    for (size_t c : candidates) {
        const FormEntry& form = index.forms[c];
        const size_t n = form.tokens.size();
        form_places(form, memo.fixed_words[c], core, at_word, [&](size_t s, std::vector<NamedInput> inputs) {
            auto same = std::find_if(found.begin(), found.end(), [&](const Found& f) { return f.start == s && f.length == n; });
            if (same != found.end()) {
                if (same->part.form->key != form.key || !same_reading(same->part.inputs, inputs)) same->clash = true;
                return true;
            }
            size_t lo = count, hi = 0;
            for (size_t k = s; k < s + n; ++k) lo = std::min<size_t>(lo, core[k].at), hi = std::max<size_t>(hi, core[k].at);
            found.push_back({s, n, FormPart{&form, std::move(inputs), lo, hi + 1}});
            return true;
        });
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.length != b.length ? a.length > b.length : a.start < b.start;
    });
    std::vector<FormPart> parts;
    std::vector<char> taken(core.size(), 0);
    for (Found& f : found) {
        const bool free = std::none_of(taken.begin() + static_cast<std::ptrdiff_t>(f.start),
                                       taken.begin() + static_cast<std::ptrdiff_t>(f.start + f.length), [](char c) { return c; });
        if (!free) continue;
        // A span read two ways takes its place, naming nothing.
        std::fill(taken.begin() + static_cast<std::ptrdiff_t>(f.start), taken.begin() + static_cast<std::ptrdiff_t>(f.start + f.length), 1);
        if (!f.clash) parts.push_back(std::move(f.part));
    }
    std::sort(parts.begin(), parts.end(), [](const FormPart& a, const FormPart& b) { return a.first < b.first; });
    return parts;
}

}  // namespace

std::optional<std::string> ask_quoted_stretches(const QuestionTokens& tokens,
                                                const std::vector<std::pair<size_t, size_t>>& stretches) {
    if (stretches.empty()) return std::nullopt;
    std::string words;
    for (size_t k = 0; k < stretches.size(); ++k) {
        if (k > 0) words += k + 1 == stretches.size() ? "' and '" : "', '";
        std::string typed;
        for (size_t i = stretches[k].first; i < stretches[k].second && i < tokens.size(); ++i)
            typed += (i > stretches[k].first && tokens[i].space_before ? " " : "") + tokens[i].raw;
        words += ask_whole_text(typed);
    }
    return "'" + words + "'";
}

std::optional<std::string> ask_beside_documented(const QuestionTokens& tokens,
                                                 const std::vector<std::pair<size_t, size_t>>& stretches) {
    const std::optional<std::string> quoted = ask_quoted_stretches(tokens, stretches);
    if (!quoted) return std::nullopt;
    return "the question says " + *quoted + " beside a documented question, which this reading does not account for";
}

std::optional<std::optional<std::string>> ask_words_around(const QuestionTokens& tokens, const std::vector<size_t>& around,
                                                           std::vector<std::pair<size_t, size_t>>* stretches_out) {
    // Brackets too: the compared core writes "(mod 7)" as "mod 7".
    static const std::unordered_set<std::string_view> marks = {",", ":", ".", "?", "!", ";", "'", "\"", "(", ")"};
    std::vector<size_t> telling;
    // The verb that opens the asking ("Count the partitions of 12", "Please
    // list ..."): the question's form of asking, which the reading's roles
    // judge against the result it gives, as they judge "how many".
    const std::optional<size_t> asking = ask_asking_verb(tokens, ask_question_form(tokens));
    const auto part_names_base = [&] {
        const std::vector<NamedBase> bases = ask_named_bases(tokens);
        return std::any_of(bases.begin(), bases.end(), [&](const NamedBase& b) {
            return b.side == BaseSide::Unknown && std::find(around.begin(), around.end(), b.first) == around.end();
        });
    };
    // A choice of both answers closing a yes or no ("Is 91 prime, yes or no?") asks that yes or no.
    const AskedForm form = ask_question_form(tokens).form;
    const size_t choice_from = form == AskedForm::Being || form == AskedForm::Having || form == AskedForm::YesNo
                                   ? tokens.size() - ask_closing_answer_choice(tokens, 0, tokens.size())
                                   : tokens.size();
    for (size_t i : around) {
        const QuestionToken& t = tokens[i];
        if ((asking && i == *asking) || i >= choice_from) continue;
        if (t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken) return std::nullopt;
        if (t.kind == TokenKind::PunctToken) {
            if (!marks.count(t.raw)) return std::nullopt;
            continue;
        }
        // Only politeness and the grammar of a question say nothing there: a
        // stop word may negate or relate ("No.", "only", "after").
        const std::string w = ask_without_apostrophes(t.text);
        // A base named there where the part names one that may be of either
        // number is a value too ("1011 in base 2 written in decimal" holds the
        // documented "1011 in base 2", the 2 the base of the number given).
        if (ask_base_word(ask_fold_word(w)) != 0 && part_names_base()) return std::nullopt;
        if (!ask_is_harmless_word(w) && !ask_is_question_frame_word(w)) telling.push_back(i);
    }
    // A number in words is quoted whole ("a dozen and a half", not "half").
    const size_t told = telling.size();
    for (size_t k = 0; k < told; ++k)
        for (auto [at, end] = ask_number_words_span(tokens, telling[k]); at < end; ++at)
            if (std::find(telling.begin(), telling.end(), at) == telling.end()) telling.push_back(at);
    std::sort(telling.begin(), telling.end());
    if (telling.empty()) return std::optional<std::string>();
    // Each stretch of words around the documented question quoted as typed,
    // harmless words inside it too ("if each child gets at least one").
    const std::unordered_set<size_t> outside(around.begin(), around.end());
    std::vector<std::pair<size_t, size_t>> stretches;
    for (size_t i : telling) {
        bool joined = !stretches.empty();
        for (size_t k = joined ? stretches.back().second : i; joined && k < i; ++k) joined = outside.count(k) > 0;
        if (joined) stretches.back().second = i + 1;
        else stretches.emplace_back(i, i + 1);
    }
    if (stretches_out) *stretches_out = stretches;
    return ask_beside_documented(tokens, stretches);
}

std::vector<size_t> ask_around_without_capability_verb(const Procedure& procedure, const QuestionTokens& tokens,
                                                       std::vector<size_t> around) {
    // Only the last word of those before the part ("Please convert ..."), with the part straight after it;
    // the words before it are judged as any around the part.
    size_t lead = 0;
    while (lead < around.size() && around[lead] == lead) ++lead;
    if (lead == 0 || lead >= tokens.size() || tokens[lead - 1].kind != TokenKind::WordToken) return around;
    const std::string word = ask_fold_bare_word(tokens[lead - 1].text);
    const bool keyword = std::any_of(procedure.keywords.begin(), procedure.keywords.end(), [&](const std::string& k) {
        return k.find(' ') == std::string::npos && ask_fold_word(ask_lower(k)) == word;
    });
    const bool names_result = std::any_of(procedure.outputs.begin(), procedure.outputs.end(), [&](const OutputDecl& o) {
        return ask_input_words_shared(o.symbol, o.meaning)->count(word) > 0;
    });
    if (keyword && !names_result) around.erase(around.begin() + static_cast<std::ptrdiff_t>(lead - 1));
    return around;
}

std::vector<size_t> ask_around_without_asked_symbol(const Procedure& procedure, const QuestionTokens& tokens,
                                                    std::vector<size_t> around) {
    const std::string& symbol = procedure.primary;
    if (symbol.empty() || std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& in) { return in.symbol == symbol; }))
        return around;
    const auto asked_at = [&](size_t at) {
        if (tokens[at].kind != TokenKind::WordToken || tokens[at].raw != symbol || at == 0) return false;
        // Given a value, it is no asked result.
        if (at + 1 < tokens.size() && tokens[at + 1].kind == TokenKind::PunctToken && tokens[at + 1].raw != "?" &&
            tokens[at + 1].raw != "." && tokens[at + 1].raw != "!")
            return false;
        const QuestionToken& before = tokens[at - 1];
        return before.kind == TokenKind::WordToken && std::find(around.begin(), around.end(), at - 1) != around.end() &&
               (before.text == "is" || before.text == "find" || before.text == "compute" || before.text == "calculate" ||
                before.text == "determine" || before.text == "give");
    };
    std::erase_if(around, asked_at);
    if (const std::optional<size_t> named = ask_letter_naming_result(procedure, symbol, tokens))
        std::erase(around, *named);
    return around;
}

std::optional<size_t> ask_letter_naming_result(const Procedure& procedure, const std::string& result,
                                               const QuestionTokens& tokens) {
    const QuestionRole role = ask_question_form(tokens);
    const size_t named = role.noun.last;
    if (role.noun.empty() || named >= tokens.size() || tokens[named].kind != TokenKind::WordToken ||
        ask_char_count(tokens[named].raw) != 1)
        return std::nullopt;
    const bool closes = named + 1 == tokens.size() ||
                        (tokens[named + 1].kind == TokenKind::PunctToken &&
                         (tokens[named + 1].raw == "?" || tokens[named + 1].raw == "." || tokens[named + 1].raw == "!"));
    if (!closes) return std::nullopt;
    const std::string letter = ask_lower(tokens[named].raw);
    if (std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                    [&](const InputDecl& in) { return ask_lower(in.symbol) == letter; }))
        return std::nullopt;
    for (size_t k = 0; k < tokens.size(); ++k)
        if (k != named && tokens[k].kind == TokenKind::WordToken && ask_lower(tokens[k].raw) == letter) return std::nullopt;
    const auto asked = std::find_if(procedure.outputs.begin(), procedure.outputs.end(),
                                    [&](const OutputDecl& o) { return o.symbol == result; });
    if (asked == procedure.outputs.end()) return std::nullopt;
    const std::shared_ptr<const WordSet> words = ask_input_words_shared(asked->symbol, asked->meaning);
    if (!std::all_of(role.noun.words.begin(), role.noun.words.end(), [&](const std::string& w) { return words->count(w) > 0; }))
        return std::nullopt;
    return named;
}

std::vector<size_t> ask_around_without_all_of_a_list(const Procedure& procedure, const QuestionTokens& tokens,
                                                      std::vector<size_t> around) {
    // The result listed: one whose meaning names the thing after "all" ("all square roots" of the roots).
    const auto lists = [&](size_t at) {
        size_t k = at + 1;
        while (k < tokens.size() && tokens[k].kind == TokenKind::WordToken && ask_is_stop_word(tokens[k].text)) ++k;
        if (k >= tokens.size() || tokens[k].kind != TokenKind::WordToken) return false;
        const std::string thing = ask_fold_bare_word(tokens[k].text);
        return std::any_of(procedure.outputs.begin(), procedure.outputs.end(), [&](const OutputDecl& o) {
            return o.kind == "list" && ask_input_words_shared(o.symbol, o.meaning)->count(thing) > 0;
        });
    };
    std::vector<size_t> kept;
    for (size_t at : around) {
        const bool before_part = at + 1 < tokens.size() && std::find(around.begin(), around.end(), at + 1) == around.end();
        if (!(before_part && tokens[at].kind == TokenKind::WordToken && tokens[at].text == "all" && lists(at))) kept.push_back(at);
    }
    return kept;
}

namespace {

// A clause's words as keyword phrases are written: lower-cased, a negation glued to its
// verb written apart ("doesn't" as "does not").
void push_condition_words(std::vector<std::string>& out, const QuestionToken& t) {
    const std::string raw = ask_lower(t.raw);
    for (std::string_view glued : {"n't", "n\u2019t"})
        if (raw.size() > glued.size() + 1 && raw.ends_with(glued)) {
            out.push_back(raw.substr(0, raw.size() - glued.size()));
            out.emplace_back("not");
            return;
        }
    out.push_back(ask_without_apostrophes(raw));
}

std::vector<std::string> condition_phrase_words(std::string_view text) {
    std::vector<std::string> out;
    std::string w;
    for (const char c : text) {
        if (c == ' ') {
            if (!w.empty()) out.push_back(std::move(w)), w.clear();
        } else {
            w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (!w.empty()) out.push_back(std::move(w));
    return out;
}

}  // namespace

std::optional<size_t> ask_own_condition_end(const Procedure& procedure, TokenSpan tokens, size_t opener) {
    static constexpr std::string_view kOpeners[] = {"if", "when", "where", "whenever"};
    if (opener >= tokens.size() || tokens[opener].kind != TokenKind::WordToken ||
        std::find(std::begin(kOpeners), std::end(kOpeners), ask_lower(tokens[opener].text)) == std::end(kOpeners))
        return std::nullopt;
    size_t k = opener + 1;
    if (k < tokens.size() && tokens[k].kind == TokenKind::WordToken && ask_lower(tokens[k].text) == "the") ++k;
    std::vector<std::string> words;
    size_t end = k;
    for (; end < tokens.size() && tokens[end].kind == TokenKind::WordToken; ++end) push_condition_words(words, tokens[end]);
    // The clause ends at a mark that ends it, or with the question.
    if (words.empty() || (end < tokens.size() && !(tokens[end].kind == TokenKind::PunctToken &&
                                                   (tokens[end].raw == "?" || tokens[end].raw == "." || tokens[end].raw == "," ||
                                                    tokens[end].raw == "!" || tokens[end].raw == ")" || tokens[end].raw == ";"))))
        return std::nullopt;
    // A phrase of two words at least: one word alone ("if ordered") names no variant whole.
    if (words.size() < 2) return std::nullopt;
    for (const std::string& keyword : procedure.keywords)
        if (condition_phrase_words(keyword) == words) return end;
    return std::nullopt;
}

std::vector<size_t> ask_around_without_own_condition(const Procedure& procedure, const QuestionTokens& tokens,
                                                     std::vector<size_t> around) {
    std::vector<bool> dropped(tokens.size(), false);
    for (size_t at : around)
        if (const std::optional<size_t> end = ask_own_condition_end(procedure, tokens, at))
            for (size_t k = at; k < *end; ++k) dropped[k] = true;
    std::erase_if(around, [&](size_t at) { return at < dropped.size() && dropped[at]; });
    return around;
}

}  // namespace wy

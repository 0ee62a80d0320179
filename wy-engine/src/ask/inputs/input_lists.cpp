// Lists in questions: bracketed lists, number tuples and runs of numbers
// ("3, 4 and 5"), placed on the procedure's list inputs by the words written
// before them when that settles every list, otherwise in order.
#include <cctype>

#include "ask/inputs/input_reader.hpp"

#include <algorithm>
#include <string>
#include <vector>
#include "ask/values/literals.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

constexpr size_t kListRunLimit = 2000;
constexpr float kListMargin = 1.25f;

size_t list_depth(const JsonValue& v) {
    if (!v.is_array() || v.items().empty() || !v.items()[0].is_array()) return 1;
    return 1 + list_depth(v.items()[0]);
}

// An edge is a pair: a list of rows of another length ("[[0,1,1],[1,0,1],[1,1,0]]",
// an adjacency matrix) is not an edge list, and its rows read as edges would
// make a graph the question does not give.
bool rows_are_edge_pairs(const JsonValue& list) {
    for (const JsonValue& row : list.items())
        if (!row.is_array() || row.items().size() != 2) return false;
    return true;
}

bool fits(const InputDecl& in, const JsonValue& list) {
    size_t depth = list_depth(list);
    if (in.type == "edges") return depth == 2 && rows_are_edge_pairs(list);
    return (in.type == "vector" && depth == 1) || (in.type == "matrix" && depth == 2);
}

// "1, 5, 9, 13 and 4 variables", "0, 2, 5, 7, 3 variables": the number after
// "and" or a comma is followed by a word of a number input still to fill, so it
// states that input, not the list's last member.
bool names_number_input(const InputReaderState& s, size_t w) {
    if (w >= s.tokens.size() || s.tokens[w].kind != TokenKind::WordToken) return false;
    const std::string word = ask_fold_bare_word(s.tokens[w].text);
    if (ask_is_stop_word(word)) return false;
    for (const InputDecl* in : ask_next_number_input(s))
        if (ask_input_words_shared(in->symbol, in->meaning)->count(word)) return true;
    return false;
}

// The run of numbers that starts at b: numbers separated by "," or "and".
std::vector<size_t> number_run(const InputReaderState& s, size_t b) {
    const QuestionTokens& t = s.tokens;
    std::vector<size_t> run = {b};
    for (size_t a = b;;) {
        size_t j = a + 1;
        bool comma = false, and_seen = false;
        if (j < t.size() && t[j].raw == ",") comma = true, ++j;
        if (j < t.size() && t[j].text == "and") {
            and_seen = true;
            ++j;
            if (j + 1 < t.size() && t[j + 1].raw == ",") break;  // "1, 2 and 3, 4": the run ends before 3
        }
        if ((!comma && !and_seen) || j >= t.size()) break;
        if (t[j].kind != TokenKind::NumberToken || s.used[j]) break;
        if (names_number_input(s, j + 1)) break;
        if (run.size() >= kListRunLimit) break;
        run.push_back(j);
        a = j;
        if (and_seen) break;
    }
    return run;
}

// Placement by words: true when every candidate was paired and stored.
bool place_by_words(InputReaderState& s, const std::vector<const InputDecl*>& inputs) {
    ScoreMatrix m(s.lists.size(), std::vector<float>(inputs.size(), 0.0f));
    bool some_positive = false;
    for (size_t r = 0; r < s.lists.size(); ++r) {
        std::vector<ContextWord> words = ask_context_words(s.tokens, s.lists[r].position, 0);
        for (size_t c = 0; c < inputs.size(); ++c) {
            if (!fits(*inputs[c], s.lists[r].value)) continue;
            m[r][c] = ask_context_score(words, *ask_input_words_shared(inputs[c]->symbol, inputs[c]->meaning), s.index.word_weights);
            some_positive = some_positive || m[r][c] > 0;
        }
    }
    Assignment a = ask_assign(m, kListMargin);
    if (a.rows_left.empty()) {
        for (auto [r, c] : a.pairs) s.store(inputs[c]->symbol, InputValue::json(s.lists[r].value), s.lists[r].written);
        return true;
    }
    if (some_positive) s.doubt("which list is which is not clear from the words before them");
    return false;
}

}  // namespace

namespace {

// Two entries in square brackets, the lower first, right after "from", "in" or the like: the
// interval a count runs over ("the integers from [1, 100]", "integers in [100, 2000]").
bool stretch_counted_from(const QuestionTokens& t, size_t i) {
    if (i == 0 || t[i - 1].kind != TokenKind::WordToken || !t[i].raw.starts_with('[')) return false;
    const std::string& before = t[i - 1].text;
    if (before != "from" && before != "in" && before != "within" && before != "between" && before != "over") return false;
    const std::optional<JsonValue> list = ask_read_list_literal(t[i].raw);
    if (!list || !list->is_array() || list->items().size() != 2) return false;
    const JsonValue& low = list->items()[0];
    const JsonValue& high = list->items()[1];
    return low.is_number() && high.is_number() && std::stod(low.number_text()) < std::stod(high.number_text());
}

// A bracketed list glued to a name ("C(10, 3)", "lcm(4, 6)") is that call's arguments: they are this
// capability's only where the name is one of its own words, its key or an input's symbol.
bool called_by_another(const InputReaderState& s, size_t i) {
    const QuestionTokens& t = s.tokens;
    if (i == 0 || t[i].space_before || t[i - 1].kind != TokenKind::WordToken || !t[i].raw.starts_with('(')) return false;
    const std::string name = ask_lower(t[i - 1].text);
    if (name == s.procedure.key || s.words->own_words.count(name) || s.words->own_words.count(ask_fold_word(name)))
        return false;
    for (const InputDecl& in : s.procedure.inputs)
        if (ask_lower(in.symbol) == name) return false;
    for (const OutputDecl& o : s.procedure.outputs)
        if (ask_lower(o.symbol) == name) return false;
    // A call the capability's own texts write ("d(5, 7)" of the don't-cares).
    const std::string call = name + "(";
    // Kept lower-cased with the procedure's words.
    for (const auto* texts : {&s.words->templates_lower, &s.words->documented_lower, &s.words->keywords_lower})
        for (const std::string& lower : *texts) {
            for (size_t at = lower.find(call); at != std::string::npos; at = lower.find(call, at + 1)) {
                const unsigned char before = at > 0 ? static_cast<unsigned char>(lower[at - 1]) : ' ';
                if (!std::isalnum(before) && before != '_') return false;
            }
        }
    return true;
}

}  // namespace

void ask_find_lists(InputReaderState& s) {
    const QuestionTokens& t = s.tokens;
    bool has_list_input = false;
    for (const InputDecl& in : s.procedure.inputs) has_list_input = has_list_input || ask_is_list_type(in.type);
    const bool one_list_input = s.procedure.inputs.size() == 1 && s.procedure.inputs[0].type == "vector";
    // Points are bracketed pairs; a bracketed run of three or more values ("residues (1, 2, 3)") is a list.
    const auto pair_at = [&](size_t k) {
        if (t[k].kind != TokenKind::ListToken || t[k].raw.rfind("(", 0) != 0) return false;
        const std::optional<JsonValue>& list = s.question->list_literal(k);
        return list && list->is_array() && list->items().size() == 2;
    };
    // A pair written again as typed ("gcd(12,18) and lcm(12,18)") is one pair, no second point.
    size_t tuples = 0;
    std::vector<std::string> pairs_seen;
    // Lists and numbers only: the question's other tokens are none of these steps'.
    const std::vector<size_t>& values = s.question->value_tokens();
    for (size_t k : values) {
        if (!pair_at(k)) continue;
        std::string pair = json_write(*s.question->list_literal(k));
        if (std::find(pairs_seen.begin(), pairs_seen.end(), pair) != pairs_seen.end()) continue;
        pairs_seen.push_back(std::move(pair));
        ++tuples;
    }
    bool pairs_said = false;
    for (size_t b : values) {
        if (s.used[b]) continue;
        if (t[b].kind == TokenKind::ListToken && b > 0 && !t[b].space_before && t[b - 1].kind == TokenKind::WordToken &&
            t[b - 1].raw.ends_with('_')) {
            // A list glued to a name's "_" ("K_{2,3}") is that name's indices: no list the question gives.
            s.used[b] = true;
            ++s.reading.unread;
        } else if (t[b].kind == TokenKind::ListToken && called_by_another(s, b)) {
            // "C(10, 3)" of a capability that is no C: the arguments of another's call, no list it is given.
            s.used[b] = true;
            ++s.reading.unread;
        } else if (t[b].kind == TokenKind::ListToken && stretch_counted_from(t, b)) {
            // "the integers from [1, 100]": the ends of the numbers counted over, no list an input takes.
            s.used[b] = true;
            ++s.reading.unread;
        } else if (t[b].kind == TokenKind::ListToken) {
            if (!pairs_said && tuples >= 2 && pair_at(b)) {
                s.doubt("points written as pairs are read only by a documented form");
                pairs_said = true;
            }
            if (const std::optional<JsonValue>& list = s.question->list_literal(b)) s.lists.push_back({b, *list, {b}});
            else s.doubt("a list that is not a list of numbers");
            s.used[b] = true;
        } else if (t[b].kind == TokenKind::NumberToken && has_list_input && !ask_comma_list(t, b).empty()) {
            // "gcd of 120,180": a list typed without blanks.
            JsonValue array = JsonValue::array();
            for (const std::string& g : ask_comma_list(t, b)) array.push_back(ask_json_number_from_text(g, std::stod(g)));
            s.lists.push_back({b, std::move(array), {b}});
            s.used[b] = true;
        } else if (t[b].kind == TokenKind::NumberToken && has_list_input) {
            std::vector<size_t> run = number_run(s, b);
            // Two numbers ("hcf of 218, 104") may be two inputs' values; they are one list where
            // the capability takes nothing but one list of numbers, joined by a comma alone and
            // closing their sentence: nothing after them may carry the run on.
            const auto closes = [&](size_t k) {
                return k >= t.size() || (t[k].kind == TokenKind::PunctToken && (t[k].raw == "?" || t[k].raw == "." || t[k].raw == "!"));
            };
            const bool pair = run.size() == 2 && one_list_input && run[1] == run[0] + 2 && t[run[0] + 1].raw == "," &&
                              closes(run[1] + 1);
            if (run.size() < 3 && !pair) continue;
            JsonValue array = JsonValue::array();
            for (size_t k : run) {
                array.push_back(ask_json_number_from_text(t[k].raw, t[k].value));
                s.used[k] = true;
            }
            s.lists.push_back({b, std::move(array), run});
        }
    }
}

namespace {

// A list the question calls a matrix ("adjacency matrix [[0, 1], [1, 0]]", "matrix = ...") is one,
// though its rows be pairs: an edge list it is not.
bool called_a_matrix(const InputReaderState& s, size_t at) {
    for (size_t k = at, steps = 0; k-- > 0 && steps < 2; ++steps) {
        const QuestionToken& t = s.tokens[k];
        if (t.kind == TokenKind::PunctToken && (t.raw == "=" || t.raw == ":")) continue;
        return t.kind == TokenKind::WordToken && (t.text == "matrix" || t.text == "matrices");
    }
    return false;
}

// "gcd(12,18) and lcm(12,18)": the values of one call written again as another call's in the same
// sentence, both calls' names glued to their brackets, give the same input the same value: read
// from both, they are no value left over. Other values in the second call ("lcm(4,6)") stay unplaced.
bool restated_call_arguments(InputReaderState& s, const ListCandidate& cand) {
    const QuestionTokens& t = s.tokens;
    const auto call_arguments = [&](size_t at) {
        return at > 0 && at < t.size() && !t[at].space_before && t[at - 1].kind == TokenKind::WordToken && t[at].raw.starts_with('(');
    };
    if (!call_arguments(cand.position)) return false;
    const std::string value = json_write(cand.value);
    for (const ListCandidate& earlier : s.lists) {
        if (earlier.position >= cand.position || !call_arguments(earlier.position) || json_write(earlier.value) != value) continue;
        // In one sentence: "(a) Find gcd(84, 36). (b) Find lcm(84, 36)." asks two questions.
        if (std::any_of(t.begin() + static_cast<std::ptrdiff_t>(earlier.position), t.begin() + static_cast<std::ptrdiff_t>(cand.position),
                        [](const QuestionToken& e) {
                            return e.kind == TokenKind::PunctToken && (e.raw == "." || e.raw == "?" || e.raw == "!" || e.raw == ";");
                        }))
            continue;
        for (const auto& [symbol, given] : s.assigned) {
            const auto* json = std::get_if<InputValue::Json>(&given.v);
            if (!json || json_write(json->value) != value) continue;
            s.store(symbol, given, cand.written);
            return true;
        }
    }
    return false;
}

}  // namespace

void ask_place_lists(InputReaderState& s) {
    const std::vector<const InputDecl*> inputs = ask_next_list_input(s);
    if (s.lists.size() >= 2 && inputs.size() >= 2 && place_by_words(s, inputs)) return;
    size_t k = 0;
    for (const ListCandidate& cand : s.lists) {
        bool taken = false;
        while (k < inputs.size()) {
            if (fits(*inputs[k], cand.value) && !(inputs[k]->type == "edges" && called_a_matrix(s, cand.position))) {
                s.store(inputs[k]->symbol, InputValue::json(cand.value), cand.written);
                ++k;
                taken = true;
                break;
            }
            if (inputs[k]->required) break;
            ++k;
        }
        if (!taken && !restated_call_arguments(s, cand)) ++s.reading.unread;
    }
}

}  // namespace wy

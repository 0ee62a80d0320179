// What the parts of a role check share: the words of the doubts and of the results.
#include <algorithm>

#include "ask/roles/role_check.hpp"
#include "ask/text/quote_marks.hpp"
#include "ask/values/written_power.hpp"
#include "ask/values/written_values.hpp"
#include "ask/word_sets.hpp"

namespace wy::roles {


// The tokens [from, to) as the question writes them.
std::string written(const QuestionTokens& t, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < t.size(); ++i) {
        if (i > from && t[i].space_before) out += ' ';
        // A number read whole from a power is quoted as typed ("10^5"), not as its digits.
        out += ask_is_written_power(t[i]) ? t[i].text : t[i].raw;
    }
    return ask_whole_text(out);
}


// Where the noun begins with the ordinal written on it: "97th number", never
// "th number"; "25th prime" of "the 25th prime", never "prime".
size_t noun_first(const Check& c) {
    size_t first = c.role.noun.first;
    if (first < c.t.size() && ask_ordinal_suffix_at(c.t, first)) --first;
    else if (first >= 2 && first <= c.t.size() && ask_ordinal_suffix_at(c.t, first - 1)) first -= 2;
    return first;
}

// Where the noun ends: past the count a word of rank takes and the things it counts ("first 10
// Fibonacci numbers", never "first" alone, which names no thing).
size_t noun_end(const Check& c) {
    size_t last = c.role.noun.last;
    if (last == 0 || last >= c.t.size() || c.t[last].kind != TokenKind::NumberToken) return last;
    static constexpr std::string_view kRanks[] = {"first", "last", "next", "initial", "final"};
    const std::string& before = c.t[last - 1].text;
    if (c.t[last - 1].kind != TokenKind::WordToken || std::find(std::begin(kRanks), std::end(kRanks), before) == std::end(kRanks))
        return last;
    size_t end = last + 1;
    while (end < c.t.size() && c.t[end].kind == TokenKind::WordToken && !ask_is_stop_word(ask_lower(c.t[end].text))) ++end;
    return end > last + 1 ? end : c.role.noun.last;
}

std::string noun_text(const Check& c) { return written(c.t, noun_first(c), noun_end(c)); }


// The noun with the article the question puts before it ("an Euler circuit", "the cycles").
std::string noun_with_article(const Check& c, std::string_view otherwise) {
    const size_t before = noun_first(c);
    // A letter glued to a sign before it ("a" of "~a") is a variable of a formula, no article.
    const bool glued = before > 1 && !c.t[before - 1].space_before && c.t[before - 2].kind == TokenKind::PunctToken;
    const bool article = before > 0 && c.t[before - 1].kind == TokenKind::WordToken && !glued &&
                         (c.t[before - 1].text == "a" || c.t[before - 1].text == "an" || c.t[before - 1].text == "the");
    const std::string a = article ? c.t[before - 1].text : std::string(otherwise);
    return (a.empty() ? "" : a + " ") + noun_text(c);
}


bool contains(const std::vector<std::string>& words, const std::string& w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}


// What a result gives, in words: "the number of independent cycles",
// "whether the graph contains a cycle", "its clique number".
std::string gives(const Check& c, std::optional<size_t> o) {
    if (!o) {
        for (size_t i = 0; i < c.procedure.outputs.size(); ++i)
            if (c.procedure.outputs[i].symbol == c.procedure.primary) o = i;
        if (!o) return "another result";
    }
    const OutputDecl& out = c.procedure.outputs[*o];
    std::string meaning = out.meaning;
    if (size_t colon = meaning.find(": "); colon != std::string::npos && c.number(*o)) meaning = meaning.substr(colon + 2);
    if (c.boolean(*o)) {
        if (meaning.rfind("true when ", 0) == 0) return "whether " + meaning.substr(10);
        if (size_t colon = meaning.find(':'); colon != std::string::npos) meaning = meaning.substr(0, colon);
        return "whether " + meaning;
    }
    if (meaning.rfind("number of ", 0) == 0) return "the " + meaning;
    if (meaning.rfind("the number of ", 0) == 0) return meaning;
    // "a maximum clique (the lexicographically smallest), ascending" -> "a maximum clique"
    // Cut at the first comma outside brackets: "pairs [p, e]" is one description.
    size_t comma = std::string::npos;
    for (size_t k = 0, depth = 0; k < meaning.size() && comma == std::string::npos; ++k) {
        if (meaning[k] == '[' || meaning[k] == '(') ++depth;
        else if ((meaning[k] == ']' || meaning[k] == ')') && depth > 0) --depth;
        else if (meaning[k] == ',' && depth == 0) comma = k;
    }
    // A bracket after an operator is a term of the formula ("n! / (k! (n-k)!)"), no remark to cut off.
    size_t remark = meaning.find(" (");
    if (remark != std::string::npos && remark > 0 && std::string_view("/*+-=^").find(meaning[remark - 1]) != std::string_view::npos)
        remark = std::string::npos;
    std::string described = meaning.substr(0, std::min(remark, comma));
    if (std::count(described.begin(), described.end(), ' ') >= 1 && ask_words(described).size() >= 2) return described;
    std::string name = out.symbol;
    std::replace(name.begin(), name.end(), '_', ' ');
    // A number named by a plural ("partitions" for p(n)) counts those things.
    if (c.number(*o) && name.find(' ') == std::string::npos && ask_fold_word(name) != name) return "the number of " + name;
    return "its " + name;
}


// The words of a result: its symbol's pieces and its meaning's words.
WordSet result_words(const Check& c, size_t o) {
    return ask_input_words(c.procedure.outputs[o].symbol, c.procedure.outputs[o].meaning);
}


// A number that counts something: "number of bridges", "count divisible by ...".
bool a_count(const Check& c, size_t o) {
    return c.number(o) && (!c.roles.outputs[o].counts.empty() || c.procedure.outputs[o].meaning.rfind("count ", 0) == 0);
}


// Words of a noun that say it is a count, or how it is written, not what it is.
bool count_word(const std::string& w) {
    return w == "number" || w == "count" || w == "total" || w == "size" || w == "amount";
}


// Whether the asked noun names the result: each of its words is one of the result's.
bool names(const Check& c, size_t o) {
    const WordSet words = result_words(c, o);
    const std::vector<std::string>& noun = c.role.noun.words;
    return std::any_of(noun.begin(), noun.end(), [&](const std::string& w) { return !count_word(w); }) &&
           std::all_of(noun.begin(), noun.end(), [&](const std::string& w) { return count_word(w) || words.count(w) > 0; });
}


// The capability's words for itself: its name and keywords.
WordSet own_words(const Check& c) {
    WordSet own = ask_word_set(ask_words(c.procedure.name));
    for (const std::string& k : c.procedure.keywords)
        for (std::string& w : ask_words(k)) own.insert(std::move(w));
    return own;
}


// The one result of a kind (a list), or none.
std::optional<size_t> only(const Check& c, std::string_view kind) {
    std::optional<size_t> found;
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
        if (c.procedure.outputs[o].kind == kind) {
            if (found) return std::nullopt;
            found = o;
        }
    return found;
}


// A number read as an input that the question states as the result's value.
void take_off_input(Check& c, size_t token) {
    const double value = c.t[token].value;
    std::erase_if(c.reading.inputs, [&](const NamedInput& in) {
        double v = 0;
        if (const auto* i = std::get_if<InputValue::Int>(&in.value.v)) v = static_cast<double>(i->value);
        else if (const auto* f = std::get_if<InputValue::Float>(&in.value.v)) v = f->value;
        else return false;
        if (v != value) return false;
        for (const InputDecl& d : c.procedure.inputs)
            if (d.symbol == in.name && d.required) c.reading.needs.push_back(in.name);
        return true;
    });
}


const DocumentedAsk* documented(const Check& c, AskedForm form) {
    for (const DocumentedAsk& d : c.asks().documented)
        if (d.form == form && d.noun == c.role.noun.words) return &d;
    return nullptr;
}

}  // namespace wy::roles

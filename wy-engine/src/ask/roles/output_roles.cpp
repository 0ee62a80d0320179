// Reading what each result of a capability is asked as, from its data.
#include <algorithm>
#include <functional>

#include "ask/roles/asked_output.hpp"
#include "ask/output_roles.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/reader_routines.hpp"

namespace wy {

namespace {

bool role_word(const QuestionTokens& t, size_t i) { return i < t.size() && t[i].kind == TokenKind::WordToken; }
bool role_is(const QuestionTokens& t, size_t i, std::string_view w) { return role_word(t, i) && t[i].text == w; }

// A plural noun: folding takes its plural off ("vertices", "bridges").
bool plural(const std::string& w) { return w.size() > 2 && w.back() == 's' && ask_fold_word(w) != w; }

// Words that may stand in a phrase of a meaning: no stop word, no one-letter
// symbol ("p", "k").
bool content(const std::string& w) { return !ask_is_stop_word(w) && ask_char_count(w) > 1; }

// The noun a meaning counts after "number of" at i: words up to the first
// that is no content word; the head is its first plural ("vertices reached",
// "prime factors counted with multiplicity"); the content words after it up
// to a sign are what the count is restricted by ("of odd degree").
std::optional<CountedNoun> counted_at(const QuestionTokens& t, size_t i) {
    while (role_is(t, i, "the") || role_is(t, i, "such") || role_is(t, i, "all")) ++i;
    std::vector<std::string> run;
    size_t k = i;
    for (; role_word(t, k) && content(t[k].text); ++k) run.push_back(t[k].text);
    if (run.empty()) return std::nullopt;
    size_t head = run.size() - 1;
    for (size_t j = 0; j < run.size(); ++j)
        if (plural(run[j])) {
            head = j;
            break;
        }
    CountedNoun noun;
    for (size_t j = 0; j <= head; ++j) noun.words.push_back(ask_fold_word(run[j]));
    for (size_t j = head + 1; j < run.size(); ++j) noun.after.push_back(ask_fold_word(run[j]));
    for (; k < t.size() && t[k].kind != TokenKind::PunctToken; ++k)
        if (role_word(t, k) && content(t[k].text)) noun.after.push_back(ask_fold_word(t[k].text));
    return noun;
}

std::vector<std::string> role_symbol_pieces(const std::string& symbol) {
    std::vector<std::string> out;
    for (std::string& p : ask_fold_pieces(ask_lower(symbol), '_'))
        if (!p.empty()) out.push_back(std::move(p));
    return out;
}

// The head of the noun phrase from i on (articles skipped), folded.
std::optional<std::string> head_after(const QuestionTokens& t, size_t i) {
    while (role_is(t, i, "a") || role_is(t, i, "an") || role_is(t, i, "the") || role_is(t, i, "one")) ++i;
    std::optional<std::string> head;
    for (; role_word(t, i) && content(t[i].text); ++i) head = ask_fold_word(t[i].text);
    return head;
}

// The head of the noun phrase that ends right before i ("a Hamiltonian cycle exists").
std::optional<std::string> head_before(const QuestionTokens& t, size_t i) {
    if (i == 0 || !role_word(t, i - 1) || !content(t[i - 1].text)) return std::nullopt;
    return ask_fold_word(t[i - 1].text);
}

void boolean_role(const OutputDecl& o, OutputRole& role) {
    const QuestionTokens t = ask_tokenize(ask_lower(o.meaning));
    for (size_t i = 0; i < t.size(); ++i) {
        if (!role_word(t, i)) continue;
        const std::string& w = t[i].text;
        std::optional<std::string> h;
        if ((w == "is" || w == "are") && i > 0 && role_is(t, i - 1, "there")) {
            if ((h = head_after(t, i + 1))) role.having.push_back(*h);
        } else if (w == "is" || w == "are") {
            if ((h = head_after(t, i + 1))) role.being.push_back(*h);
        } else if (w == "contains" || w == "contain" || w == "has" || w == "have") {
            if ((h = head_after(t, i + 1))) role.having.push_back(*h);
        } else if (w == "exists" || w == "exist") {
            if ((h = head_before(t, i))) role.having.push_back(*h);
        }
    }
    std::vector<std::string> pieces = role_symbol_pieces(o.symbol);
    if (pieces.empty()) return;
    if (pieces[0] == "is" && pieces.size() > 1) role.being.push_back(pieces.back());
    else if (pieces[0] == "has" && pieces.size() > 1) role.having.push_back(pieces.back());
    else if (pieces.size() == 1 && pieces[0] != "exists") role.being.push_back(pieces[0]);
}

void number_role(const OutputDecl& o, const WordSet& singulars, OutputRole& role) {
    const QuestionTokens t = ask_tokenize(ask_lower(o.meaning));
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if ((role_is(t, i, "number") || role_is(t, i, "count")) && role_is(t, i + 1, "of"))
            if (std::optional<CountedNoun> n = counted_at(t, i + 2)) role.counts.push_back(std::move(*n));
    // A result named by what it counts: "odd_vertices", "spanning_trees", "necklaces", a plural whose
    // singular the capability writes too ("derangement"); not a name that ends in "s" ("lucas").
    const std::string lower = ask_lower(o.symbol);
    const size_t last = lower.rfind('_');
    const std::string word = last == std::string::npos ? lower : lower.substr(last + 1);
    if (plural(word) && singulars.count(ask_fold_word(word))) role.counts.push_back({role_symbol_pieces(o.symbol), {}});
}

// "Counting multiples by inclusion-exclusion", "Number of spanning trees": a
// name that says what the capability counts names what its primary result
// counts, the noun's own words only ("by inclusion-exclusion" says how).
void name_counts(const Procedure& p, std::vector<OutputRole>& outputs) {
    const QuestionTokens t = ask_tokenize(ask_lower(p.name));
    size_t i = 0;
    if (role_is(t, 0, "counting")) i = 1;
    else if (role_is(t, 0, "number") && role_is(t, 1, "of")) i = 2;
    else return;
    std::vector<std::string> run;
    for (size_t k = i; role_word(t, k) && content(t[k].text); ++k) run.push_back(t[k].text);
    const auto head = std::find_if(run.begin(), run.end(), [](const std::string& w) { return plural(w); });
    if (head == run.end()) return;
    for (size_t o = 0; o < p.outputs.size(); ++o) {
        if (p.outputs[o].symbol != p.primary || p.outputs[o].kind != "number") continue;
        CountedNoun noun;
        for (auto w = run.begin(); w != run.end(); ++w) (w <= head ? noun.words : noun.after).push_back(ask_fold_word(*w));
        outputs[o].counts.push_back(std::move(noun));
    }
}

// Folds each word of a capability's texts once.
class Folds {
public:
    const std::string& fold(const std::string& text) {
        auto it = folded_.find(text);
        if (it == folded_.end()) it = folded_.emplace(text, ask_fold_bare_word(text)).first;
        return it->second;
    }

private:
    std::unordered_map<std::string, std::string> folded_;
};

uint64_t pair_key(std::string_view a, std::string_view b) {
    const uint64_t ha = std::hash<std::string_view>{}(a), hb = std::hash<std::string_view>{}(b);
    return (ha * 0x9E3779B97F4A7C15ull) ^ (hb + 0x632BE59BD9B4E019ull + (ha << 6) + (ha >> 2));
}

// The adjacent pairs and the opposites one text writes.
void add_text(CapabilityTexts& texts, const QuestionTokens& t, Folds& words) {
    std::vector<size_t> opposite;
    const std::string* previous = nullptr;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != TokenKind::WordToken) {
            previous = nullptr;
            continue;
        }
        const std::string& w = words.fold(t[i].text);
        if (previous) texts.pairs.insert(pair_key(*previous, w));
        previous = &w;
        if (ask_has_opposite(w)) opposite.push_back(i);
    }
    for (size_t a = 0; a < opposite.size(); ++a)
        for (size_t b = a + 1; b < opposite.size(); ++b) {
            const std::string& x = words.fold(t[opposite[a]].text);
            const std::string& y = words.fold(t[opposite[b]].text);
            if (!ask_opposite_words(x, y)) continue;
            bool alternatives = false;
            for (size_t k = opposite[a] + 1; k < opposite[b]; ++k)
                alternatives = alternatives || t[k].text == "or" || t[k].text == "/" || t[k].text == "nor";
            if (!alternatives) texts.opposites.emplace_back(x, y);
        }
}

// A documented question: its form and noun, with the result a count or a
// yes-or-no asks for (an object's documented question only vouches for its
// form: its result was settled by its own words).
void add_documented(CapabilityAsks& texts, const Procedure& procedure, const QuestionTokens& question) {
    QuestionRole role = ask_question_form(question);
    if (role.form == AskedForm::None || role.noun.empty()) return;
    // A noun alone past an opening the matcher left out ("give", "find", "what
    // is") was asked as an object: "Give the truth table of ...".
    if (role.form == AskedForm::Named && !question.empty() && question[0].at > 0) role.form = AskedForm::Object;
    for (const DocumentedAsk& d : texts.documented)
        if (d.form == role.form && d.noun == role.noun.words) return;
    const bool result = role.form == AskedForm::Count || role.form == AskedForm::Being || role.form == AskedForm::Having;
    texts.documented.push_back({role.form, std::move(role.noun.words),
                                result ? ask_asked_output(procedure, question) : std::nullopt});
}

CapabilityTexts read_texts(const Procedure& p, std::span<const FormEntry> forms) {
    CapabilityTexts texts;
    Folds words;
    auto add = [&](std::string_view text) { add_text(texts, ask_tokenize(text), words); };
    add(p.name);
    std::string key = p.key;
    std::replace(key.begin(), key.end(), '_', ' ');
    add(key);
    for (const std::string& k : p.keywords) add(k);
    for (const InputDecl& in : p.inputs) add(in.meaning);
    for (const OutputDecl& o : p.outputs) add(o.meaning);
    for (const std::string& t : p.templates) add(t);
    // The documented questions as the matcher keeps them, already cut into words.
    for (const FormEntry& f : forms)
        if (f.key == p.key) add_text(texts, f.tokens, words);
    return texts;
}

// The documented questions' forms and nouns, read past their openings
// ("find", "what is"), which ask no noun.
CapabilityAsks read_asks(const Procedure& p, std::span<const FormEntry> forms) {
    CapabilityAsks asks;
    for (const FormEntry& f : forms)
        if (f.key == p.key) add_documented(asks, p, f.tokens);
    std::vector<std::string> heads;
    for (const DocumentedAsk& d : asks.documented)
        if (d.form == AskedForm::Count && std::find(heads.begin(), heads.end(), d.noun.back()) == heads.end())
            heads.push_back(d.noun.back());
    constexpr size_t kManyThings = 4;
    asks.counts_many = heads.size() >= kManyThings || std::find(heads.begin(), heads.end(), "way") != heads.end();
    return asks;
}

}  // namespace

const CapabilityResults& CapabilityRoles::results(const Procedure& p) const {
    std::call_once(parts_->results_once, [&] {
        CapabilityResults& r = parts_->results;
        r.outputs.resize(p.outputs.size());
        // The words the capability writes, as written (not folded to singulars).
        WordSet written;
        auto add = [&](std::string_view text) {
            for (std::string& w : ask_phrase_words(text)) written.insert(std::move(w));
        };
        add(p.name);
        for (const std::string& k : p.keywords) add(k);
        for (const InputDecl& in : p.inputs) add(in.meaning);
        for (const OutputDecl& o : p.outputs) add(o.meaning);
        for (size_t i = 0; i < p.outputs.size(); ++i) {
            if (p.outputs[i].kind == "boolean") boolean_role(p.outputs[i], r.outputs[i]);
            else if (p.outputs[i].kind == "number") number_role(p.outputs[i], written, r.outputs[i]);
        }
        name_counts(p, r.outputs);
        for (const std::string& k : p.keywords) {
            const std::vector<std::string> w = ask_words(k);
            for (size_t i = 0; i + 1 < w.size(); ++i)
                r.counts_ways = r.counts_ways || (w[i] == "number" && w[i + 1] == "way");
        }
    });
    return parts_->results;
}

const CapabilityAsks& CapabilityRoles::asks(const Procedure& p, std::span<const FormEntry> forms) const {
    std::call_once(parts_->asks_once, [&] { parts_->asks = read_asks(p, forms); });
    return parts_->asks;
}

const CapabilityTexts& CapabilityRoles::texts(const Procedure& p, std::span<const FormEntry> forms) const {
    std::call_once(parts_->texts_once, [&] { parts_->texts = read_texts(p, forms); });
    return parts_->texts;
}

bool ask_texts_write_pair(const CapabilityTexts& texts, std::string_view a, std::string_view b) {
    return texts.pairs.count(pair_key(a, b)) > 0;
}

}  // namespace wy

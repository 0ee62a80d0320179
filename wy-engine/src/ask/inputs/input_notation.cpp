// A capability's notation written with letters for its inputs: "nPr", "C(n, k)",
// "S(n, k)". Its letters stand for the inputs in order, and written so it
// names the capability as its name does.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "ask/inputs/input_reader.hpp"
#include "ask/values/written_values.hpp"

namespace wy {

namespace {

bool notation_small_letter(char c) { return c >= 'a' && c <= 'z'; }

// The head and letters of a notation as a capability's name or keyword writes
// it: "P(n, k)" (the last such call in "Permutations P(n, k)") or "nPr". The head is one letter.
bool notation_of_text(std::string_view text, char& head, size_t& arity) {
    if (text.size() == 3 && notation_small_letter(text[0]) && text[1] >= 'A' && text[1] <= 'Z' && notation_small_letter(text[2])) {
        head = text[1];
        arity = 2;
        return true;
    }
    const size_t open = text.rfind('(');
    if (open == std::string_view::npos || open == 0 || text.back() != ')' || (open >= 2 && text[open - 2] != ' ')) return false;
    const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
    arity = 0;
    for (size_t k = 0; k < inside.size(); ++k) {
        if (notation_small_letter(inside[k])) ++arity;
        else if (inside[k] != ',' && inside[k] != ' ') return false;
    }
    head = text[open - 1];
    return arity > 0;
}

// Read for every procedure of the pack on each look-up: a head and its letters, no text made.
bool notation_of_procedure(const Procedure& p, std::string_view head, size_t arity) {
    if (head.size() != 1) return false;  // every notation's head is one letter
    char h = 0;
    size_t a = 0;
    if (notation_of_text(p.name, h, a) && h == head[0] && a == arity) return true;
    for (const std::string& k : p.keywords)
        if (notation_of_text(k, h, a) && h == head[0] && a == arity) return true;
    return false;
}

}  // namespace

std::vector<std::string> ask_notation_letters(const QuestionTokens& t, size_t i, std::string* head) {
    const std::string& w = t[i].raw;
    if (t[i].kind != TokenKind::WordToken) return {};
    if (w.size() == 3 && notation_small_letter(w[0]) && w[1] >= 'A' && w[1] <= 'Z' && notation_small_letter(w[2])) {
        if (head) *head = w.substr(1, 1);
        return {w.substr(0, 1), w.substr(2, 1)};
    }
    if (i + 1 >= t.size() || t[i + 1].space_before) return {};
    // The brackets may come read as one tuple ("(n, k)").
    if (t[i + 1].kind == TokenKind::ListToken) {
        char h = 0;
        size_t arity = 0;
        if (t[i + 1].raw.empty() || t[i + 1].raw[0] != '(' || !notation_of_text(w + t[i + 1].raw, h, arity)) return {};
        std::vector<std::string> letters;
        for (char c : t[i + 1].raw)
            if (notation_small_letter(c)) letters.emplace_back(1, c);
        if (head) *head = w;
        return letters;
    }
    if (t[i + 1].raw != "(") return {};
    std::vector<std::string> letters;
    for (size_t k = i + 2; k < t.size(); k += 2) {
        if (t[k].kind != TokenKind::WordToken || t[k].raw.size() != 1 || !notation_small_letter(t[k].raw[0])) return {};
        letters.push_back(t[k].raw);
        if (k + 1 < t.size() && t[k + 1].raw == ")") {
            if (head) *head = w;
            return letters;
        }
        if (k + 1 >= t.size() || t[k + 1].raw != ",") return {};
    }
    return {};
}

bool ask_notation_in_place(const Procedure& p, const std::vector<std::string>& letters) {
    if (letters.size() != p.inputs.size()) return false;
    for (size_t j = 0; j < letters.size(); ++j)
        for (size_t k = 0; k < p.inputs.size(); ++k)
            if (k != j && p.inputs[k].symbol == letters[j]) return false;
    return true;
}

bool ask_writes_own_notation(const InputReaderState& s, std::string_view head) {
    // A question that also writes another notation, another capability's or this one's head in the
    // other case ("S(n,k) ..., and s(n,k)?": the Stirling numbers of the other kind), asks of that one
    // too: no notation names the capability alone.
    for (size_t i : s.question->notation_at()) {
        std::string written;
        const std::vector<std::string> letters = ask_notation_letters(s.tokens, i, &written);
        if (letters.empty() || notation_of_procedure(s.procedure, written, letters.size())) continue;
        if (written.size() == 1) {
            std::string other = written;
            other[0] = static_cast<char>(notation_small_letter(other[0]) ? other[0] - 'a' + 'A' : std::tolower(static_cast<unsigned char>(other[0])));
            if (notation_of_procedure(s.procedure, other, letters.size())) return false;
        }
        for (const Procedure& p : s.pack.procedures)
            if (&p != &s.procedure && notation_of_procedure(p, written, letters.size())) return false;
    }
    for (size_t i : s.question->notation_at()) {
        std::string written;
        const std::vector<std::string> letters = ask_notation_letters(s.tokens, i, &written);
        if (letters.empty() || (!head.empty() && ask_lower(written) != ask_lower(head)) ||
            !notation_of_procedure(s.procedure, written, letters.size()))
            continue;
        // Each letter that is an input's symbol stands in that input's place: "C(k, n)" with n = 8 and
        // k = 3 writes C(3, 8), which no reading of the inputs by their names gives.
        if (!ask_notation_in_place(s.procedure, letters)) continue;
        // A notation two capabilities write alike ("B(n)": Bell or Bernoulli) names neither.
        size_t writers = 0;
        for (const Procedure& p : s.pack.procedures) writers += notation_of_procedure(p, written, letters.size());
        if (writers == 1) return true;
    }
    return false;
}

bool ask_calls_own_notation(const InputReaderState& s, std::string_view head) {
    const QuestionTokens& t = s.tokens;
    for (size_t i = 0; i + 2 < t.size(); ++i) {
        if (t[i].kind != TokenKind::WordToken || ask_lower(t[i].raw) != ask_lower(head) || t[i + 1].raw != "(" ||
            t[i + 1].space_before)
            continue;
        size_t arity = 0, k = i + 2;
        for (; k + 1 < t.size() && t[k].kind == TokenKind::NumberToken; k += 2) {
            ++arity;
            if (t[k + 1].raw != ",") break;
        }
        if (arity == 0 || k + 1 >= t.size() || t[k + 1].raw != ")" || !notation_of_procedure(s.procedure, t[i].raw, arity)) continue;
        size_t writers = 0;
        for (const Procedure& p : s.pack.procedures) writers += notation_of_procedure(p, t[i].raw, arity);
        if (writers == 1) return true;
    }
    return false;
}

const InputDecl* ask_input_of_indexed_symbol(const Procedure& p, std::string_view letter) {
    // The subscript letters a meaning may write an input's symbol with ("n" as "ₙ").
    static constexpr std::pair<char, std::string_view> kSubscripts[] = {
        {'n', "\u2099"}, {'k', "\u2096"}, {'m', "\u2098"}, {'x', "\u2093"}, {'p', "\u209A"}};
    if (letter.size() != 1) return nullptr;
    for (const InputDecl& in : p.inputs) {
        if (in.symbol.size() != 1) continue;
        for (const auto& [plain, sub] : kSubscripts) {
            if (in.symbol[0] != plain) continue;
            const std::string written = std::string(letter) + std::string(sub);
            for (const OutputDecl& out : p.outputs)
                for (size_t at = out.meaning.find(written); at != std::string::npos; at = out.meaning.find(written, at + 1))
                    if (at == 0 || out.meaning[at - 1] == ' ') return &in;
        }
    }
    return nullptr;
}

bool ask_indexed_symbol_told(const InputReaderState& s, std::string_view letter) {
    if (!ask_input_of_indexed_symbol(s.procedure, letter)) return false;
    // The words of the capability's name that no other capability writing the letter so has in its name.
    std::vector<std::string> own = ask_words(s.procedure.name);
    bool shared = false;
    for (const Procedure& p : s.pack.procedures) {
        if (&p == &s.procedure || !ask_input_of_indexed_symbol(p, letter)) continue;
        shared = true;
        for (const std::string& w : ask_words(p.name)) std::erase(own, w);
    }
    if (!shared) return true;
    for (const QuestionToken& k : s.tokens)
        for (const std::string& w : own)
            if (k.kind == TokenKind::WordToken && (k.text == w || k.text + "s" == w)) return true;
    return false;
}

bool ask_indexes_own_symbol(const InputReaderState& s, std::string_view head) {
    const QuestionTokens& t = s.tokens;
    for (size_t i = 0; i + 2 < t.size(); ++i)
        if (t[i].kind == TokenKind::WordToken && ask_lower(t[i].raw) == ask_lower(head) && ask_subscript_index_at(t, i + 2) &&
            ask_indexed_symbol_told(s, t[i].raw))
            return true;
    return false;
}

}  // namespace wy

// Words of a question that contradict each other: opposites, and two bases
// said of one number.
#include <algorithm>
#include <cctype>

#include "ask/roles/role_check.hpp"
#include "ask/word_sets.hpp"

namespace wy::roles {


// Two opposite words, unless they are the capability's own ("signed ...
// unsigned"), or each qualifies a result of its own ("the gcd and the lcm").
void check_opposites(Check& c) {
    for (const OppositeWords& o : c.role.opposites) {
        if (c.read_all(o.first, o.first + 1) && c.read_all(o.second, o.second + 1)) continue;
        const auto& theirs = c.texts().opposites;
        const auto own = std::find_if(theirs.begin(), theirs.end(), [&](const auto& p) {
            return (p.first == o.a && p.second == o.b) || (p.first == o.b && p.second == o.a);
        });
        if (own != theirs.end()) continue;
        std::optional<size_t> of_a, of_b;
        for (size_t k = 0; k < c.procedure.outputs.size(); ++k) {
            const std::shared_ptr<const WordSet> words_kept = ask_input_words_shared(c.procedure.outputs[k].symbol, c.procedure.outputs[k].meaning);
            const WordSet& words = *words_kept;
            const bool a = words.count(o.a) > 0, b = words.count(o.b) > 0;
            if (a && !b && !of_a) of_a = k;
            if (b && !a && !of_b) of_b = k;
        }
        // "the greatest common divisor and the least common multiple": two results, each qualified.
        bool joined = false;
        for (size_t k = o.first + 1; k < o.second; ++k)
            joined = joined || c.t[k].text == "and" || c.t[k].text == "&" || c.t[k].text == ",";
        if (of_a && of_b && joined) continue;
        c.doubt("the question says both '" + written(c.t, o.first, o.first + 1) + "' and '" +
                written(c.t, o.second, o.second + 1) + "'");
        return;
    }
}


// The side a base is said of, a base word right after the digits ("777 octal", "F36C hexadecimal")
// being theirs.
BaseSide side_said(const QuestionTokens& t, const NamedBase& b) {
    if (b.side != BaseSide::Unknown || !b.word || b.first == 0) return b.side;
    const QuestionToken& before = t[b.first - 1];
    if (before.kind == TokenKind::NumberToken) return BaseSide::Given;
    if (before.kind != TokenKind::WordToken || before.raw.empty()) return b.side;
    bool digit = false;
    for (const char ch : before.raw) {
        if (!std::isdigit(static_cast<unsigned char>(ch)) && !std::isupper(static_cast<unsigned char>(ch))) return b.side;
        digit = digit || std::isdigit(static_cast<unsigned char>(ch));
    }
    return digit ? BaseSide::Given : b.side;
}

// "decimal 255 (base 16)": two bases said of one number, or a base the
// question names that no base read holds.
void check_bases(Check& c) {
    for (size_t a = 0; a < c.role.bases.size(); ++a)
        for (size_t b = a + 1; b < c.role.bases.size(); ++b) {
            NamedBase x = c.role.bases[a];
            NamedBase y = c.role.bases[b];
            x.side = side_said(c.t, x);
            y.side = side_said(c.t, y);
            if (x.side == BaseSide::Unknown || x.side != y.side || x.base == y.base) continue;
            // The input of that side holds neither: the question gives it no one value.
            std::erase_if(c.reading.inputs, [&](const NamedInput& in) {
                const auto* i = std::get_if<InputValue::Int>(&in.value.v);
                if (!i || (i->value != x.base && i->value != y.base)) return false;
                for (const InputDecl& d : c.procedure.inputs) {
                    if (d.symbol != in.name || ask_lower(d.symbol).find("base") == std::string::npos) continue;
                    const std::string name = ask_lower(d.symbol), meaning = ask_lower(d.meaning);
                    const bool given = name.rfind("from", 0) == 0 || meaning.find("source") != std::string::npos;
                    const bool result = name.rfind("to", 0) == 0 || meaning.find("target") != std::string::npos;
                    if ((x.side == BaseSide::Given && !given) || (x.side == BaseSide::Result && !result)) return false;
                    if (d.required) c.reading.needs.push_back(in.name);
                    return true;
                }
                return false;
            });
            // Nor does another input hold the number of either ("10" of "from base 10" as digits).
            std::erase_if(c.reading.inputs, [&](const NamedInput& in) {
                const auto* text = std::get_if<InputValue::Text>(&in.value.v);
                if (!text || !((!x.word && text->text == std::to_string(x.base)) || (!y.word && text->text == std::to_string(y.base))))
                    return false;
                for (const InputDecl& d : c.procedure.inputs)
                    if (d.symbol == in.name && d.required) c.reading.needs.push_back(in.name);
                return true;
            });
            return c.doubt("the question says '" + written(c.t, x.first, x.last) + "' and '" + written(c.t, y.first, y.last) +
                           "' of the same number");
        }
    std::vector<long long> read_bases;
    for (const NamedInput& in : c.reading.inputs) {
        if (ask_lower(in.name).find("base") == std::string::npos) continue;
        if (const auto* i = std::get_if<InputValue::Int>(&in.value.v)) read_bases.push_back(i->value);
        else if (const auto* f = std::get_if<InputValue::Float>(&in.value.v)) read_bases.push_back(static_cast<long long>(f->value));
    }
    if (read_bases.empty()) return;
    for (const NamedBase& b : c.role.bases) {
        if (std::find(read_bases.begin(), read_bases.end(), b.base) != read_bases.end()) continue;
        // Only a base said of the same side contradicts it: "binary number 101101 ... to base 8" names
        // the given and the result.
        std::string other;
        const BaseSide b_side = side_said(c.t, b);
        for (const NamedBase& x : c.role.bases) {
            const BaseSide x_side = side_said(c.t, x);
            if (x.base != b.base && std::find(read_bases.begin(), read_bases.end(), x.base) != read_bases.end() &&
                (x_side == b_side || x_side == BaseSide::Unknown || b_side == BaseSide::Unknown))
                other = written(c.t, x.first, x.last);
        }
        // A base read that the question never names came from a documented wording ("the decimal
        // number"), not from this question: it is no value to leave in the form.
        std::erase_if(c.reading.inputs, [&](const NamedInput& in) {
            const auto* i = std::get_if<InputValue::Int>(&in.value.v);
            if (!i || ask_lower(in.name).find("base") == std::string::npos) return false;
            for (const NamedBase& x : c.role.bases)
                if (x.base == i->value) return false;
            for (const InputDecl& d : c.procedure.inputs)
                if (d.symbol == in.name && d.required) c.reading.needs.push_back(in.name);
            return true;
        });
        // Nor is the number of that base a value of another input ("Convert FF from base 16 to binary" read
        // through "255 to binary" gives no digits 16): the base's words claim it.
        std::erase_if(c.reading.inputs, [&](const NamedInput& in) {
            const auto* text = std::get_if<InputValue::Text>(&in.value.v);
            if (!text || text->text != std::to_string(b.base) || ask_lower(in.name).find("base") != std::string::npos)
                return false;
            for (const InputDecl& d : c.procedure.inputs)
                if (d.symbol == in.name && d.required) c.reading.needs.push_back(in.name);
            return true;
        });
        c.doubt(other.empty() ? "the question names base " + std::to_string(b.base) + " ('" + written(c.t, b.first, b.last) +
                                    "'), which no base read holds"
                              : "the question says '" + written(c.t, b.first, b.last) + "' and '" + other +
                                    "' of the same number");
        return;
    }
}

}  // namespace wy::roles

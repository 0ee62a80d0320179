// The formula reader: every token is read first (so an unreadable character is
// reported wherever it stands), then a recursive descent builds the tree, the
// loosest operator at the top:
//
//   <->  left-associative       ->   right-associative (p -> q -> r = p -> (q -> r))
//   |    left                   ^    left                &    left
//   ~ and brackets bind tightest.
#include <algorithm>
#include <string>
#include <vector>

#include "procedures/frame/prelude.hpp"
#include "procedures/logic/formula.hpp"
#include "py/re/regex.hpp"

namespace wy::dm {

namespace {

constexpr int64_t kMostCharacters = 400;

// Group 1 is the token; white space before it is taken with it. The written
// order matters: "&&" is one token, not two "&".
constexpr const char* kTokenPattern =
    "\\s*(<->|<=>|↔|⇔|->|=>|→|⇒|~|¬|!|&&|&|∧|\\|\\||\\||∨|\\^|⊕|\\(|\\)|[A-Za-z_][A-Za-z0-9_]*|[01])";

PyValue FORMULA_TOKEN_RE() {
    thread_local const PyValueResult v = pyre_builtin_compile("compile", PyValue(kTokenPattern), {}, 0);
    return v.value();
}

PyValue str_dict(std::initializer_list<std::pair<const char*, PyValue>> entries) {
    std::vector<std::pair<PyValue, PyValue>> pairs;
    for (const auto& [k, v] : entries) pairs.emplace_back(PyValue(k), v);
    return py_dict_from_vec(std::move(pairs));
}

// Symbol text -> token: an operator or bracket name, or a truth constant.
PyValue FORMULA_SYMBOLS() {
    thread_local const PyValue v = str_dict({
        {"<->", "IFF"}, {"<=>", "IFF"}, {"↔", "IFF"}, {"⇔", "IFF"},
        {"->", "IMP"},  {"=>", "IMP"},  {"→", "IMP"}, {"⇒", "IMP"},
        {"~", "NOT"},   {"¬", "NOT"},   {"!", "NOT"},
        {"&&", "AND"},  {"&", "AND"},   {"∧", "AND"},
        {"||", "OR"},   {"|", "OR"},    {"∨", "OR"},
        {"^", "XOR"},   {"⊕", "XOR"},
        {"(", "("},     {")", ")"},
        {"1", true},    {"0", false},
    });
    return v;
}

// Lower-case word -> token; a whole identifier is a keyword in any letter case.
PyValue FORMULA_KEYWORDS() {
    thread_local const PyValue v = str_dict({
        {"and", "AND"}, {"or", "OR"}, {"not", "NOT"}, {"xor", "XOR"},
        {"implies", "IMP"}, {"iff", "IFF"}, {"true", true}, {"false", false},
    });
    return v;
}

PyValue var_token(const PyValue& name) { return make_tuple({PyValue("VAR"), name}); }

// The token list of the whole text, or the reader's refusal.
PyResult<std::vector<PyValue>> read_tokens(const PyValue& s) {
    const int64_t length = TRY(py_len(s)).int_value();
    const PyValue pattern = FORMULA_TOKEN_RE();
    const PyValue symbols = FORMULA_SYMBOLS(), keywords = FORMULA_KEYWORDS();
    std::vector<PyValue> tokens;
    int64_t pos = 0;
    while (pos < length) {
        PyValue rest = TRY(py_slice(s, pos, std::nullopt, std::nullopt));
        if (!py_truthy(TRY(method(rest, "strip")))) break;  // trailing white space
        PyValue m = TRY(method(pattern, "match", {s, PyValue(pos)}));
        if (m.is_none()) {
            PyValue shown = TRY(py_slice(s, pos, pos + 10, std::nullopt));
            return value_error("cannot read the formula at '" + py_str(TRY(method(shown, "strip"))) + "'");
        }
        PyValue text = TRY(method(m, "group", {PyValue(1)}));
        pos = TRY(method(m, "end")).int_value();
        if (TRY(py_contains(symbols, text))) {
            tokens.push_back(TRY(py_getitem(symbols, text)));
            continue;
        }
        PyValue lower = TRY(method(text, "lower"));
        if (TRY(py_contains(keywords, lower)))
            tokens.push_back(TRY(py_getitem(keywords, lower)));
        else
            tokens.push_back(var_token(text));
    }
    return tokens;
}

bool is_op(const PyValue& token, std::string_view op) { return token.is(Kind::Str) && token.text() == op; }

// One recursive descent over the tokens, with a shared cursor.
class Descent {
public:
    explicit Descent(const std::vector<PyValue>& tokens) : tokens_(tokens) {}

    // The five operator levels, loosest first; each reads the next tighter one.
    PyValueResult top() { return level(0); }
    bool at_end() const { return cursor_ >= tokens_.size(); }

private:
    struct Level {
        const char* op;
        bool right_assoc;
    };
    static constexpr Level kLevels[] = {{"IFF", false}, {"IMP", true}, {"OR", false}, {"XOR", false}, {"AND", false}};

    PyValueResult tighter(size_t i) { return i + 1 < std::size(kLevels) ? level(i + 1) : unary(); }

    PyValueResult level(size_t i) {
        PyValue left = TRY(tighter(i));
        while (!at_end() && is_op(tokens_[cursor_], kLevels[i].op)) {
            ++cursor_;
            // A right-associative level reads the rest of its chain in the recursion.
            PyValue right = kLevels[i].right_assoc ? TRY(level(i)) : TRY(tighter(i));
            left = make_tuple({PyValue(kLevels[i].op), left, right});
            if (kLevels[i].right_assoc) break;
        }
        return left;
    }

    PyValueResult unary() {
        PyValue token = at_end() ? PyValue() : tokens_[cursor_++];
        if (is_op(token, "NOT")) {
            PyValue operand = TRY(unary());
            return make_tuple({PyValue("NOT"), operand});
        }
        if (is_op(token, "(")) {
            PyValue inner = TRY(top());
            if (at_end() || !is_op(tokens_[cursor_++], ")")) return value_error("unbalanced parentheses in the formula");
            return inner;
        }
        if (token.is(Kind::Tuple)) return token;
        if (token.is(Kind::Bool)) return make_tuple({PyValue("CONST"), token});
        return value_error("the formula is incomplete or malformed");
    }

    const std::vector<PyValue>& tokens_;
    size_t cursor_ = 0;
};

// Adds the names of the tree's variables to `names`, first seen first.
void collect_names(const PyValue& node, std::vector<std::string>& names) {
    const auto& parts = node.tuple_items();
    const std::string& tag = parts[0].text();
    if (tag == "VAR") {
        const std::string& name = parts[1].text();
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    } else if (tag != "CONST") {
        for (size_t i = 1; i < parts.size(); ++i) collect_names(parts[i], names);
    }
}

}  // namespace

PyValue MAX_FORMULA_VARIABLES() { return PyValue(12); }

PyValueResult logic_parse_formula(const PyValue& formula) {
    PyValue s(py_str(formula));
    if (TRY(py_len(s)).int_value() > kMostCharacters)
        return value_error("the formula is too long (at most 400 characters)");
    std::vector<PyValue> tokens = TRY(read_tokens(s));
    if (tokens.empty()) return value_error("the formula is empty");
    Descent descent(tokens);
    PyValue tree = TRY(descent.top());
    if (!descent.at_end()) return value_error("unexpected symbols at the end of the formula");
    std::vector<std::string> names;
    collect_names(tree, names);
    if (TRY(PyValue(names.size()) > MAX_FORMULA_VARIABLES()))
        return value_error("at most " + py_str(MAX_FORMULA_VARIABLES()) + " variables");
    // Code-point order: upper case before "_" before lower case.
    std::sort(names.begin(), names.end());
    std::vector<PyValue> variables(names.begin(), names.end());
    return make_tuple({tree, py_list_from_vec(std::move(variables))});
}

}  // namespace wy::dm

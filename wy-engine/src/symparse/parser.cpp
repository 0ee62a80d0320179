// Recursive descent over the tokens, one token of look-ahead (two for a keyword
// argument), no backtracking. Every rule answers a tree or nullptr; a failure
// anywhere fails the whole parse.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "symparse/number_literal.hpp"
#include "symparse/syntax.hpp"

namespace wy {

namespace {

using Tok = ExprToken::Kind;
using Node = SyntaxNode::Kind;

// Python's reserved words. True, False and None are listed too, so atom_core has to pick those
// three out before it asks is_keyword. A word in this list cannot be a variable, an attribute or a
// lambda parameter.
constexpr std::array<std::string_view, 35> kKeywords = {
    "False", "None",   "True",  "and",   "as",       "assert", "async",  "await", "break",
    "class", "continue", "def", "del",   "elif",     "else",   "except", "finally", "for",
    "from",  "global", "if",    "import", "in",      "is",     "lambda", "nonlocal", "not",
    "or",    "pass",   "raise", "return", "try",     "while",  "with",   "yield",
};

bool is_keyword(std::string_view w) { return std::find(kKeywords.begin(), kKeywords.end(), w) != kKeywords.end(); }

// Stands for a construct that is recognised but not kept: the subtrees it was built from are
// dropped by the caller, and only their summed weight lives on. The weight must therefore be added
// up before the call.
SyntaxTree opaque(uint64_t weight) {
    auto n = std::make_unique<SyntaxNode>();
    n->kind = Node::Opaque;
    n->weight = weight;
    return n;
}

SyntaxTree leaf(Node kind, uint64_t weight) {
    auto n = std::make_unique<SyntaxNode>();
    n->kind = kind;
    n->weight = weight;
    return n;
}

// Takes ownership of both operands, which must not be null. The weight is read before the moves
// below empty l and r. For "2*x" it is 2 + 1 + 2 = 5, and adding 1 to that gives 2 + 5 + 1 = 8.
SyntaxTree binop(char op, SyntaxTree l, SyntaxTree r) {
    auto n = std::make_unique<SyntaxNode>();
    n->kind = Node::BinOp;
    n->op = op;
    n->weight = 2 + l->weight + r->weight;
    n->children.push_back(std::move(l));
    n->children.push_back(std::move(r));
    return n;
}

// A cursor p_ walks the token list while the rules call each other from the loosest binding
// (element) down to the tightest (atom_core). Each rule starts at its first unread token and
// leaves the cursor just after what it took. After a nullptr the cursor position means nothing, so
// callers must pass the failure up and not try another rule.
class Parser {
public:
    // The list must end with an EndTok, as symparse_tokenize arranges: cur() indexes without a
    // bounds check, and the rules stop because EndTok matches nothing they step over.
    explicit Parser(std::vector<ExprToken> tokens) : t_(std::move(tokens)) {}

    SyntaxTree parse() {
        // Empty text, or text of blanks and comments, holds only the EndTok and has no tree.
        if (at(Tok::EndTok)) return nullptr;
        SyntaxTree first = element();
        if (!first) return nullptr;
        if (is_op(",")) {  // a tuple, a trailing comma allowed
            // A bare tuple weighs 2 plus its elements, so "1, x" is 2 + 1 + 2 = 5.
            uint64_t w = 2 + first->weight;
            while (is_op(",")) {
                ++p_;
                if (at(Tok::EndTok)) break;
                SyntaxTree e = element();
                if (!e) return nullptr;
                w += e->weight;
            }
            first = opaque(w);
        }
        // Tokens left over fail the parse. This is what refuses "x y", where element() stops
        // happily after x.
        if (!at(Tok::EndTok)) return nullptr;
        return first;
    }

private:
    // ---- the cursor ----
    const ExprToken& cur() const { return t_[p_]; }
    // The index is clamped to the last token, so looking ahead from the EndTok gives the EndTok
    // again.
    const ExprToken& peek() const { return t_[std::min(p_ + 1, t_.size() - 1)]; }
    bool at(Tok k) const { return cur().kind == k; }
    bool is_op(std::string_view o) const { return at(Tok::OpTok) && cur().text == o; }
    bool is_name(std::string_view w) const { return at(Tok::NameTok) && cur().text == w; }
    // Moves the cursor only on a match, so a false answer leaves the token for the next test. Some
    // callers ignore the answer where the token is optional.
    bool accept_op(std::string_view o) {
        if (!is_op(o)) return false;
        ++p_;
        return true;
    }
    bool accept_name(std::string_view w) {
        if (!is_name(w)) return false;
        ++p_;
        return true;
    }

    // ---- the loose levels ----
    SyntaxTree element() {
        // A starred element takes a bitor_level operand, so a comparison or "and" cannot follow
        // inside it. "*a" weighs 2 + 2 = 4.
        if (accept_op("*")) {
            SyntaxTree e = bitor_level();
            return e ? opaque(2 + e->weight) : nullptr;
        }
        SyntaxTree t = test();
        // Without ":=" the tree passes through untouched, null included. With it the result is
        // Opaque: "a := 1" weighs 1 + 2 + 1 = 4.
        if (!t || !accept_op(":=")) return t;
        SyntaxTree r = test();
        return r ? opaque(1 + t->weight + r->weight) : nullptr;
    }

    SyntaxTree test() {
        if (accept_name("lambda")) return lambda();
        SyntaxTree value = or_test();
        if (!value || !accept_name("if")) return value;
        // The condition is an or_test, while the alternative is a full test, so "a if b else c if
        // d else e" nests to the right. An "if" without its "else" fails. "a if b else c" weighs 1
        // + 2 + 2 + 2 = 7.
        SyntaxTree condition = or_test();
        if (!condition || !accept_name("else")) return nullptr;
        SyntaxTree alternative = test();
        if (!alternative) return nullptr;
        return opaque(1 + value->weight + condition->weight + alternative->weight);
    }

    // Runs after "lambda" has been consumed. The parameter list is only scanned for names and the
    // punctuation that may stand between them; any other token, the EndTok included, fails, which
    // also ends the loop when the ":" is missing. "lambda x, y: x" counts two names and weighs 2 +
    // 4 + 2 = 8.
    SyntaxTree lambda() {
        uint64_t names = 0;
        while (!is_op(":")) {
            if (at(Tok::NameTok) && !is_keyword(cur().text)) {
                ++names;
            } else if (!(at(Tok::OpTok) && (cur().text == "*" || cur().text == "," || cur().text == "/" ||
                                            cur().text == "=" || cur().text == "**"))) {
                return nullptr;
            }
            ++p_;
        }
        ++p_;
        SyntaxTree body = test();
        return body ? opaque(2 + 2 * names + body->weight) : nullptr;
    }

    SyntaxTree or_test() { return bool_level(&Parser::and_test, "or"); }
    SyntaxTree and_test() { return bool_level(&Parser::not_test, "and"); }

    // A chain of one keyword becomes a single Opaque node, not nested pairs: "a and b and c"
    // weighs 2 + 2 + 2 + 2 = 8. When the keyword does not follow, the operand is returned as it
    // is, which is how numbers, names and sums reach the top with their structure intact.
    SyntaxTree bool_level(SyntaxTree (Parser::*operand)(), std::string_view keyword) {
        SyntaxTree first = (this->*operand)();
        if (!first || !is_name(keyword)) return first;
        uint64_t w = 2 + first->weight;
        while (accept_name(keyword)) {
            SyntaxTree next = (this->*operand)();
            if (!next) return nullptr;
            w += next->weight;
        }
        return opaque(w);
    }

    SyntaxTree not_test() {
        if (accept_name("not")) {
            // Recursing here allows "not not a"; the operand may be a whole comparison, since
            // "not" binds looser than "<".
            SyntaxTree e = not_test();
            return e ? opaque(2 + e->weight) : nullptr;
        }
        SyntaxTree first = bitor_level();
        if (!first) return nullptr;
        // A chained comparison is one node that weighs 1, plus one for each operator, plus the
        // operands. "a < b < c" gives 1 + 2 + 6 = 9.
        uint64_t operators = 0, w = first->weight;
        for (;;) {
            if (at(Tok::OpTok) && (cur().text == "<" || cur().text == ">" || cur().text == "==" ||
                                   cur().text == ">=" || cur().text == "<=" || cur().text == "!=")) {
                ++p_;
            } else if (accept_name("in")) {
            } else if (accept_name("not")) {
                // After an operand, "not" can only begin "not in".
                if (!accept_name("in")) return nullptr;
            } else if (accept_name("is")) {
                // The answer is ignored on purpose: "is" and "is not" both count as one operator.
                accept_name("not");
            } else {
                break;
            }
            SyntaxTree next = bitor_level();
            if (!next) return nullptr;
            ++operators;
            w += next->weight;
        }
        // The explicit move is needed because first is an lvalue inside the conditional
        // expression, and a unique_ptr cannot be copied.
        return operators == 0 ? std::move(first) : opaque(1 + operators + w);
    }

    // ---- the operator levels ----
    SyntaxTree operator_level(SyntaxTree (Parser::*operand)(), std::initializer_list<std::string_view> ops) {
        SyntaxTree left = (this->*operand)();
        while (left && at(Tok::OpTok) && std::find(ops.begin(), ops.end(), cur().text) != ops.end()) {
            // Taken before the cursor moves, as cur() then refers to the right operand.
            std::string o = cur().text;
            ++p_;
            SyntaxTree right = (this->*operand)();
            if (!right) return nullptr;
            if (o == "+" || o == "-" || o == "*" || o == "/")
                left = binop(o[0], std::move(left), std::move(right));
            else
                left = opaque(2 + left->weight + right->weight);
        }
        return left;
    }
    // The six levels below run from loosest to tightest, each naming the next as its operand. The
    // order of this chain is the operator precedence, so a new operator belongs in the list of the
    // level that shares its binding.
    SyntaxTree bitor_level() { return operator_level(&Parser::bitxor_level, {"|"}); }
    SyntaxTree bitxor_level() { return operator_level(&Parser::bitand_level, {"^"}); }
    SyntaxTree bitand_level() { return operator_level(&Parser::shift_level, {"&"}); }
    SyntaxTree shift_level() { return operator_level(&Parser::arith_level, {"<<", ">>"}); }
    SyntaxTree arith_level() { return operator_level(&Parser::term_level, {"+", "-"}); }
    SyntaxTree term_level() { return operator_level(&Parser::factor, {"*", "/", "//", "%", "@"}); }

    SyntaxTree factor() {
        if (is_op("+") || is_op("-")) {
            char sign = cur().text[0];
            ++p_;
            // The sign applies to a whole factor, power included, so "-x**2" is -(x**2). Signs may
            // repeat, each adding a node of weight 2: "--x" weighs 6.
            SyntaxTree operand = factor();
            if (!operand) return nullptr;
            auto n = std::make_unique<SyntaxNode>();
            n->kind = Node::UnaryOp;
            n->op = sign;
            n->weight = 2 + operand->weight;
            n->children.push_back(std::move(operand));
            return n;
        }
        if (accept_op("~")) {
            SyntaxTree operand = factor();
            return operand ? opaque(2 + operand->weight) : nullptr;
        }
        if (is_name("await")) return nullptr;
        SyntaxTree base = atom();
        if (!base || !accept_op("**")) return base;
        // Calling factor() and not atom() lets the exponent carry a sign and a further power, so
        // 2**3**2 is 2**(3**2). The node's operator is '^', which the reader turns into a power.
        SyntaxTree exponent = factor();  // right-associative; 2**-1 parses
        return exponent ? binop('^', std::move(base), std::move(exponent)) : nullptr;
    }

    // ---- atoms and trailers ----
    SyntaxTree atom() {
        SyntaxTree a = atom_core();
        while (a) {
            if (accept_op("("))
                a = call(std::move(a));
            else if (accept_op("["))
                a = subscript(std::move(a));
            else if (accept_op(".")) {
                if (!at(Tok::NameTok) || is_keyword(cur().text)) return nullptr;
                ++p_;
                // The attribute's name is not kept. A call on it, as in "a.b(x)", then has an
                // Opaque base and becomes Opaque itself.
                a = opaque(2 + a->weight);
            } else
                break;
        }
        return a;
    }

    SyntaxTree atom_core() {
        switch (cur().kind) {
            case Tok::NumberTok: {
                // A literal that symparse_number refuses gives null here, which fails the parse
                // like any other null.
                SyntaxTree n = symparse_number(cur().text);
                ++p_;
                return n;
            }
            case Tok::NameTok: {
                const std::string& w = cur().text;
                // Must come before the keyword test, which would refuse all three words.
                if (w == "True" || w == "False" || w == "None") return ++p_, leaf(Node::Constant, 1);
                if (is_keyword(w)) return nullptr;
                SyntaxTree n = leaf(Node::Name, 2);
                n->name = w;
                ++p_;
                return n;
            }
            case Tok::StringTok:
                while (at(Tok::StringTok)) ++p_;  // adjacent literals are one
                return leaf(Node::Constant, 1);
            case Tok::OpTok:
                if (accept_op("...")) return leaf(Node::Constant, 1);
                if (accept_op("(")) return parenthesised();
                if (accept_op("[")) return list_display();
                if (accept_op("{")) return brace_display();
                return nullptr;
            case Tok::EndTok: return nullptr;
        }
        return nullptr;
    }

    // Runs after the "(" and decides between four forms by what follows the first element: a
    // generator, a plain group, a tuple, or a failure. A plain group returns the inner tree
    // itself, so "(x + 1)*2" keeps its sum.
    SyntaxTree parenthesised() {
        if (accept_op(")")) return opaque(2);  // the empty tuple
        SyntaxTree first = element();
        if (!first) return nullptr;
        if (is_name("for")) {
            SyntaxTree c = comprehension(std::move(first));
            return c && accept_op(")") ? std::move(c) : nullptr;
        }
        if (!is_op(",")) return accept_op(")") ? std::move(first) : nullptr;  // parentheses add nothing
        uint64_t w = 2 + first->weight;
        while (accept_op(",")) {
            // Allows the trailing comma, which makes "(a,)" a tuple of weight 2 + 2 = 4.
            if (is_op(")")) break;
            SyntaxTree e = element();
            if (!e) return nullptr;
            w += e->weight;
        }
        return accept_op(")") ? opaque(w) : nullptr;
    }

    // Runs after the "[". The list weighs 2 plus its elements; "[x for x in a]" is 2 for the list
    // and 8 for the comprehension, 10 in all.
    SyntaxTree list_display() {
        uint64_t w = 2;
        while (!is_op("]")) {
            SyntaxTree e = element();
            if (!e) return nullptr;
            if (is_name("for")) {  // a comprehension ends the list
                e = comprehension(std::move(e));
                if (!e) return nullptr;
                w += e->weight;
                break;
            }
            w += e->weight;
            if (!accept_op(",")) break;
        }
        return accept_op("]") ? opaque(w) : nullptr;
    }

    // Reads sets and dictionaries with one loop, a ":" after an element marking a key with its
    // value. "{a: b}" weighs 1 + 2 + 2 = 5, and "{}" weighs 1.
    SyntaxTree brace_display() {
        uint64_t w = 1;
        while (!is_op("}")) {
            accept_op("**");  // the operator itself adds nothing
            SyntaxTree key = element();
            if (!key) return nullptr;
            uint64_t item = key->weight;
            if (accept_op(":")) {
                SyntaxTree value = test();
                if (!value) return nullptr;
                item += value->weight;
            }
            if (is_name("for")) {  // a comprehension ends the display
                // Key and value go in as one element of their joint weight. In "{a: b for a in c}"
                // the item is 4, the comprehension 1 + 4 + 1 + 2 + 2 = 10 and the whole 11.
                SyntaxTree c = comprehension(opaque(item));
                if (!c) return nullptr;
                w += c->weight;
                break;
            }
            w += item;
            if (!accept_op(",")) break;
        }
        return accept_op("}") ? opaque(w) : nullptr;
    }

    // Expects the cursor on the first "for", which the callers have checked, and leaves the
    // closing bracket to them. Further "for" and "if" clauses add to the same node: "x for x in a
    // if b" weighs 1 + 2, then 1 + 2 + 2, then 2, which is 10.
    SyntaxTree comprehension(SyntaxTree element) {
        uint64_t w = 1 + element->weight;
        while (accept_name("for")) {
            // The target stops at bitor_level so that not_test does not take the "in" as a
            // comparison.
            SyntaxTree target = bitor_level();
            if (!target || !accept_name("in")) return nullptr;
            // An or_test and not a test: test() would read a following "if" filter as the start of
            // a conditional and fail for want of an "else".
            SyntaxTree iterable = or_test();
            if (!iterable) return nullptr;
            w += 1 + target->weight + iterable->weight;
            while (accept_name("if")) {
                SyntaxTree condition = or_test();
                if (!condition) return nullptr;
                w += condition->weight;
            }
        }
        return opaque(w);
    }

    // Runs after the "(" and owns the base. Only a plain name called with positional and keyword
    // arguments stays a Call node; other calls reduce to a weight.
    SyntaxTree call(SyntaxTree base) {
        std::vector<SyntaxTree> positional;
        uint64_t keyword_weight = 0, star_weight = 0;
        bool keywords_begun = false;
        while (!is_op(")")) {
            // The second token of look-ahead tells "k=1" from an expression that begins with a
            // name. "==" is a token of its own, so "f(a==b)" is a positional argument.
            if (at(Tok::NameTok) && peek().kind == Tok::OpTok && peek().text == "=") {
                p_ += 2;
                SyntaxTree value = test();
                if (!value) return nullptr;
                keyword_weight += 1 + value->weight;
                keywords_begun = true;
            } else if (accept_op("*")) {
                SyntaxTree value = test();
                if (!value) return nullptr;
                star_weight += 2 + value->weight;
            } else if (accept_op("**")) {
                SyntaxTree value = test();
                if (!value) return nullptr;
                star_weight += 1 + value->weight;
                keywords_begun = true;
            } else {
                SyntaxTree value = test();
                if (!value) return nullptr;
                if (is_name("for")) {  // a generator argument
                    value = comprehension(std::move(value));
                    if (!value) return nullptr;
                    star_weight += value->weight;
                } else {
                    // A plain positional argument may not follow a keyword or "**" argument.
                    if (keywords_begun) return nullptr;
                    positional.push_back(std::move(value));
                }
            }
            if (!accept_op(",")) break;
        }
        if (!accept_op(")")) return nullptr;
        uint64_t args_weight = 0;
        for (const SyntaxTree& a : positional) args_weight += a->weight;
        // star_weight also serves as a flag: each "*", "**" or generator argument adds at least 1,
        // so zero means none was present.
        if (star_weight != 0 || base->kind != Node::Name) return opaque(1 + base->weight + args_weight + keyword_weight + star_weight);
        auto n = std::make_unique<SyntaxNode>();
        n->kind = Node::Call;
        n->name = std::move(base->name);
        n->children = std::move(positional);
        n->keyword_weight = keyword_weight;
        // The 3 is 1 for the call and 2 for the name, in step with the Opaque formula above. "f(x,
        // k=1)" weighs 3 + 2 + 2 = 7.
        n->weight = 3 + args_weight + keyword_weight;
        return n;
    }

    // Runs after the "[". The two lambdas share the running weight w, and a comma separates
    // several indices or slices. "x[1:2]" weighs 2 + 2 for subscript and base, 1 for the colon and
    // 1 for each bound, 7 in all.
    SyntaxTree subscript(SyntaxTree base) {
        uint64_t w = 2 + base->weight;
        auto bound_follows = [&] { return !is_op(",") && !is_op(":") && !is_op("]"); };
        auto bound = [&]() -> bool {  // an optional bound or step; false when it fails to parse
            if (!bound_follows()) return true;
            SyntaxTree b = test();
            if (!b) return false;
            w += b->weight;
            return true;
        };
        while (!is_op("]")) {
            // Noted before bound() moves the cursor; afterwards an index just read could not be
            // told from an absent one.
            bool index = bound_follows();
            if (!bound()) return nullptr;
            if (accept_op(":")) {  // a slice: lower ":" upper, then steps
                ++w;
                if (!bound()) return nullptr;
                while (accept_op(":"))
                    if (!bound()) return nullptr;
            } else if (!index) {
                return nullptr;  // neither an index nor a slice
            }
            if (!accept_op(",")) break;
        }
        return accept_op("]") ? opaque(w) : nullptr;
    }

    std::vector<ExprToken> t_;
    // Index of the next unread token. It never passes the EndTok, because each advance follows a
    // check that the current token is of another kind.
    size_t p_ = 0;
};

}  // namespace

// A text that does not tokenize and one that does not parse give the same nullptr; the caller
// cannot tell them apart.
SyntaxTree symparse_parse(std::string_view text) {
    auto tokens = symparse_tokenize(text);
    if (!tokens) return nullptr;
    return Parser(std::move(*tokens)).parse();
}

// Reads the total stored when the node was made, without walking the tree, so a change to a
// finished node's children would not show here.
uint64_t symparse_node_weight(const SyntaxNode& n) { return n.weight; }

}  // namespace wy

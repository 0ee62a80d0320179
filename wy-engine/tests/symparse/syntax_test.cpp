// The tokenizer and the parser of expression text: token lists, syntax trees
// with their weights, and the texts refused.
#include <gtest/gtest.h>

#include "symparse/syntax.hpp"

namespace wy {
namespace {

// Flattens a token list into one line, a letter for the kind and then the text, so that a table
// row can state the whole result. A refusal becomes the word fails, whatever its cause.
std::string tokens(std::string_view text) {
    auto t = symparse_tokenize(text);
    if (!t) return "fails";
    std::string out;
    for (const ExprToken& k : *t) {
        if (!out.empty()) out += ' ';
        switch (k.kind) {
            case ExprToken::Kind::NumberTok: out += "N:" + k.text; break;
            case ExprToken::Kind::NameTok: out += "I:" + k.text; break;
            // The content of a string is dropped; the rows check only where a literal begins and
            // ends.
            case ExprToken::Kind::StringTok: out += "S"; break;
            case ExprToken::Kind::OpTok: out += "O:" + k.text; break;
            case ExprToken::Kind::EndTok: out += "END"; break;
        }
    }
    return out;
}

// Brackets are matched here, before any parsing, so (x and x) fail already as tokens. A newline
// inside brackets disappears, while outside them it ends the expression, and only blank or comment
// text may follow. A backslash joins two lines only when the newline comes directly after it.
TEST(Tokenizer, PythonLexicalRules) {
    struct Case {
        const char* text;
        const char* tokens;
    } cases[] = {
        {"2*x + 1", "N:2 O:* I:x O:+ N:1 END"},
        {"x**2", "I:x O:** N:2 END"},
        {"x**=2", "I:x O:**= N:2 END"},
        {"1e-5", "N:1e-5 END"},
        {"0x1e-5", "N:0x1e O:- N:5 END"},  // no exponent sign in a hexadecimal literal
        {"1.5E+3j", "N:1.5E+3j END"},
        {".5", "N:.5 END"},
        {"x.y", "I:x O:. I:y END"},
        {"...", "O:... END"},
        {"rb'ab' f\"x\"", "S S END"},
        {"bar'x'", "I:bar S END"},  // too long for a prefix
        {"'''a\nb'''", "S END"},
        {"x # note", "I:x END"},
        {"  # only a comment", "END"},
        {"(x +\n 1)", "O:( I:x O:+ N:1 O:) END"},
        {"x +\n 1", "fails"},
        {"x\n# a comment line", "I:x END"},
        {"x \\\n+ 1", "I:x O:+ N:1 END"},
        {"x \\ y", "fails"},
        {"(x", "fails"},
        {"x)", "fails"},
        {"x $ y", "fails"},
        {"'abc", "fails"},
        {"'a\nb'", "fails"},
        {"x\u00b2", "I:x\u00b2 END"},  // a numeric character continues a name
        {"x \u2264 1", "fails"},       // neither alphabetic nor an operator
        {"\u03b8 + 1", "I:\u03b8 O:+ N:1 END"},
    };
    for (const Case& c : cases) EXPECT_EQ(tokens(c.text), c.tokens) << c.text;
}

// Writes a tree with every operation in parentheses, which makes precedence and grouping visible:
// 2**3**2 prints as (Int 2 ^ (Int 3 ^ Int 2)), grouped from the right.
std::string tree(const SyntaxNode& n) {
    using K = SyntaxNode::Kind;
    switch (n.kind) {
        case K::Int: return "Int " + n.integer.get_str();
        case K::Float: return "Float";
        case K::Constant: return "Constant";
        case K::Name: return "Name " + n.name;
        case K::BinOp: return std::string("(") + tree(*n.children[0]) + " " + n.op + " " + tree(*n.children[1]) + ")";
        case K::UnaryOp: return std::string("(") + n.op + tree(*n.children[0]) + ")";
        // The children are the positional arguments only. In f(x, k=2) the keyword leaves no trace
        // in the text, but it still adds 2 to the weight, 7 instead of 5.
        case K::Call: {
            std::string out = "Call " + n.name + "(";
            for (size_t i = 0; i < n.children.size(); ++i) out += (i ? ", " : "") + tree(*n.children[i]);
            return out + ")";
        }
        // Stands for syntax that parses but has no node of its own here. Nothing below it is
        // printed, so the weight is what tells such rows apart.
        case K::Opaque: return "Opaque";
    }
    // Reached only by a kind that has no case above.
    return "?";
}

// The weights add up over the tree: a number counts 1, a name 2, an operation 2 plus its operands.
// So -x**2 is 2 + 1 + 2 for the power and 2 more for the sign, 7 in all. Parentheses add nothing,
// as (x) shows.
TEST(Parser, TreesAndWeights) {
    struct Case {
        const char* text;
        const char* tree;
        uint64_t weight;
    } cases[] = {
        {"x", "Name x", 2},
        {"2*x + 1", "((Int 2 * Name x) + Int 1)", 8},
        {"-x**2", "(-(Name x ^ Int 2))", 7},
        {"2**3**2", "(Int 2 ^ (Int 3 ^ Int 2))", 7},
        {"2**-1", "(Int 2 ^ (-Int 1))", 6},
        {"(x)", "Name x", 2},
        {"sin(x)", "Call sin(Name x)", 5},
        {"f(x, k=2)", "Call f(Name x)", 7},
        {"f(*a)", "Opaque", 7},
        {"x // 2", "Opaque", 5},
        {"x % 2", "Opaque", 5},
        {"x @ y", "Opaque", 6},
        {"x ^ y", "Opaque", 6},  // the bitwise operator, not a power
        {"a < b < c", "Opaque", 9},
        {"a not in b", "Opaque", 6},
        {"a is not b", "Opaque", 6},
        {"not x", "Opaque", 4},
        {"x if y else z", "Opaque", 7},
        {"lambda x: x", "Opaque", 6},
        {"[x for x in y]", "Opaque", 10},
        {"[x for x in y if x]", "Opaque", 12},
        {"{}", "Opaque", 1},
        {"()", "Opaque", 2},
        {"{1: 2, **d}", "Opaque", 5},
        {"x[1:2, ::3]", "Opaque", 9},
        {"x[]", "Opaque", 4},
        {"x.y", "Opaque", 4},
        {"1, 2", "Opaque", 4},
        {"1,", "Opaque", 3},
        {"0x1F", "Int 31", 1},
        {"0b101", "Int 5", 1},
        {"0o17", "Int 15", 1},
        {"0x_ff", "Int 255", 1},
        {"1_000", "Int 1000", 1},
        {"00", "Int 0", 1},
        {"1.5e3", "Float", 1},
        {".5", "Float", 1},
        {"1.", "Float", 1},
        {"1_e5", "Float", 1},  // the underscore stands between two hexadecimal digits
        {"2j", "Constant", 1},
        {"'abc'", "Constant", 1},
        {"'a' 'b'", "Constant", 1},
        {"True", "Constant", 1},
        {"...", "Constant", 1},
    };
    for (const Case& c : cases) {
        SyntaxTree t = symparse_parse(c.text);
        // Stops the test at the first text that does not parse, since the next lines dereference
        // the tree.
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(tree(*t), c.tree) << c.text;
        EXPECT_EQ(symparse_node_weight(*t), c.weight) << c.text;
    }
}

TEST(Parser, RefusesWhatPythonRefuses) {
    // The refusals come from different stages. Some are malformed numbers, such as 007 or 1__0,
    // though 00 is accepted above as zero. Others, like x y, have good tokens in an order that
    // forms no expression. A text holding only a comment tokenizes well but leaves nothing to
    // parse.
    for (const char* text : {"007", "1__0", "0b2", "1e", "1.2.3", "12abc", "0x", "1_", "x y", "(x, 2 +",
                             "lambda x=1: x", "f(k=1, 2)", "", "   ", "# only a comment", "x if y", "a not b",
                             "await x", "x.if", "x[,]", "if", "x = 1", "*"})
        EXPECT_FALSE(symparse_parse(text)) << text;
}

}  // namespace
}  // namespace wy

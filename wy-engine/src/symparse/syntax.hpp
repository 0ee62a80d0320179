#pragma once
// Expression text in the syntax of the Python language, split into tokens and
// parsed into a weighted syntax tree.
//
// The parser recognises the whole expression grammar (lambdas, comparisons,
// comprehensions, subscripts ...) but keeps in full only what can become a
// symbolic expression: numbers, names, + - * / and the power, the unary signs
// and calls of a named function. Every other construct is an Opaque node that
// keeps only its weight, a count of the nodes it stands for; the readers bound
// the weight of what they accept.
//
//   "2*x + 1"   -> BinOp + (BinOp * (Int 2, Name x), Int 1), weight 8
//   "x // 2"    -> Opaque, weight 5
//   "x y"       -> none (no tree, no message: the readers word the failure)
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmpxx.h>

namespace wy {

struct ExprToken {
    enum class Kind : unsigned char { NumberTok, NameTok, StringTok, OpTok, EndTok };
    Kind kind;
    std::string text;  // the literal, the identifier or the operator; empty for strings and the end
};

// The tokens of the text ending with one EndTok, or none when Python's lexical
// rules for expressions refuse it (an unclosed bracket, a stray "$", ...).
std::optional<std::vector<ExprToken>> symparse_tokenize(std::string_view text);

struct SyntaxNode;
using SyntaxTree = std::unique_ptr<SyntaxNode>;

struct SyntaxNode {
    enum class Kind : unsigned char { Int, Float, Constant, Name, BinOp, UnaryOp, Call, Opaque };
    Kind kind = Kind::Opaque;
    mpz_class integer;                // Int
    double number = 0;                // Float
    std::string name;                 // Name; the function's name of a Call
    char op = 0;                      // BinOp "+-*/" or '^' for the power; UnaryOp "+-"
    std::vector<SyntaxTree> children; // BinOp {left, right}; UnaryOp {operand}; Call's positional arguments
    uint64_t keyword_weight = 0;      // Call: the total of 1 + weight over its keyword arguments
    uint64_t weight = 0;              // of the whole subtree, fixed when the node is made
};

// The tree of the text, or none when it does not tokenize or parse.
SyntaxTree symparse_parse(std::string_view text);
// Literal 1, name 2, operation 2 + operands, call 3 + arguments + keyword part,
// Opaque its stored weight.
uint64_t symparse_node_weight(const SyntaxNode& n);

}  // namespace wy

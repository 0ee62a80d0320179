#pragma once
// The records in which given inputs travel through the engine: as the caller
// gave them (InputValue, named by a NamedInput), and after coercion
// (CoercedInput, collected by symbol in the InputMap the model's runner reads).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "input/edge_list.hpp"
#include "json/json.hpp"

namespace wy {

// One given input value: parsed JSON (in practice null, a boolean, an array or
// an object), a text, a 64-bit integer or a double. A double read from a JSON
// number keeps that number's text, so that a whole-number input judges what was
// written (96.99999999999999999 is no whole number, though its double is 97).
struct InputValue {
    struct Json { JsonValue value; };
    struct Text { std::string text; };
    struct Int { int64_t value; };
    struct Float {
        double value;
        std::string text;  // the decimal text it was read from, or empty
    };
    std::variant<Json, Text, Int, Float> v;

    static InputValue json(JsonValue j) { return {Json{std::move(j)}}; }
    static InputValue text(std::string s) { return {Text{std::move(s)}}; }
    static InputValue integer(int64_t i) { return {Int{i}}; }
    static InputValue floating(double d, std::string text = {}) { return {Float{d, std::move(text)}}; }
};

struct NamedInput {
    std::string name;
    InputValue value;
    // Where a question wrote the value: the bytes [begin, end) of each token
    // the reader read it from. Empty for a value no question wrote.
    std::vector<std::pair<uint32_t, uint32_t>> written = {};
};

// One coerced input, in the order of its variants: Number, Integer, Text,
// Boolean, Vector, Matrix (rows of one non-zero length), Edges.
struct CoercedInput {
    struct Number { double value; };
    struct Integer { int64_t value; };
    struct Text { std::string text; };
    struct Boolean { bool value; };
    struct Vector { std::vector<double> values; };
    struct Matrix { std::vector<std::vector<double>> rows; };
    struct Edges { EdgeList edges; };
    std::variant<Number, Integer, Text, Boolean, Vector, Matrix, Edges> v;
};

// Input symbol -> coerced value; entering a name again replaces the earlier value.
using InputMap = std::unordered_map<std::string, CoercedInput>;

// A JSON number that is an optional sign and digits within 64 bits -> Int; any
// other number -> Float of its text (NaN when it does not read or is infinite),
// keeping the text;
// a string -> Text; null, booleans, arrays and objects -> Json.
InputValue engine_input_from_json(const JsonValue& j);

// Python's float() grammar on a text: trimmed, one sign, "inf"/"infinity"/"nan"
// in any case, underscores only between digits. None when it does not read.
std::optional<double> py_parse_float(std::string_view text);

}  // namespace wy

#pragma once
// The records a figure plan is made of: the answer's outputs as the figures
// read them, what a plotted series follows, the declared inputs, the input
// quantities worth varying, and the plan every drawer receives. The planner
// fills them once per figure request; the drawers only read them.
//
//   outputs phi = 12 (unit ""), primary "phi"  -> series [phi]
//   a vector input "3, 4, 5"                   -> element candidates "v, entry 1" ...
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "input/records.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// One output of a solved answer: name, unit text, declared meaning (maybe
// empty), the value as the answer holds it, and the declared kind (maybe
// empty): a "list" of pairs is a list, never a table.
struct OutputRecord {
    std::string name;
    std::string unit;
    std::string meaning;
    JsonValue value;
    std::string kind = {};
};

// A whole output, or one element (0-based) of an output whose value is a list.
struct SeriesSelector {
    std::string name;
    std::optional<size_t> element;
    friend bool operator==(const SeriesSelector&, const SeriesSelector&) = default;
};

// One declared input of the capability (for a formula capability, one variable).
struct FigureInputInfo {
    std::optional<double> lower, upper;  // declared bounds
    std::string symbol;
    std::string label;  // the meaning, or the symbol when there is none
    std::string type;   // "number" when the declaration gives none
    std::string unit;   // the kind's unit; empty for "number" and unknown kinds
    std::vector<std::string> choices;  // "true" and "false" for a boolean
    std::optional<uint64_t> min_length, max_length;
    bool required = true;
    const InputDecl* decl = nullptr;  // what coerce_input reads it with; none for a formula's variable
};

// One input quantity that can be varied: a whole number input, one element of
// a list or matrix input, or a whole number written inside a text input.
struct SweepCandidate {
    enum class Kind : uint8_t { Whole, Element };
    // A number written inside a text input: the whole text and the number's byte range.
    struct HoldingText {
        std::string text;
        size_t start = 0, end = 0;
        std::string which;  // "first" or "second" when the text's two numbers read alike ("a=1, b=1")
    };

    Kind kind = Kind::Whole;
    size_t position = 0;                 // elements: the 0-based position among the entries
    std::optional<double> lower, upper;  // whole inputs: the declared bounds
    std::optional<double> step;          // the input moves in fixed steps of this size
    bool matrix = false;                 // the element belongs to a matrix
    size_t matrix_columns = 0;
    std::string input_name;
    std::string written_unit;  // a "number" input: the unit written after the number
    std::string label;         // how axis labels name it
    std::string unit;          // the unit shown beside it
    std::vector<double> elements;  // elements: every number of the list or matrix, in row order
    std::vector<SeriesSelector> plotted;
    std::optional<HoldingText> holding;
    std::optional<std::string> responsive_label;  // an output whose short text changed with it
    std::optional<std::vector<double>> explicit_samples;
    double value = 0;  // the given value
    bool integer = false;
    bool wide = false;   // the range reaches 2·|value| to both sides
    bool scale = false;  // swept on a ratio scale
    bool dense = false;  // swept outward from the value in whole units
    bool primes = false; // the input holds a prime: swept over the primes only
    double score = 0;    // how strongly the answer responded when probed
};

// Everything a drawer reads of one solved answer.
struct FigurePlan {
    std::string primary;  // the capability's primary output name
    std::vector<OutputRecord> outputs;
    std::vector<SeriesSelector> series;  // 0 to 4 quantities the figures plot
    std::optional<std::string> label_output;
    std::string summary;  // the headline, at most 64 characters, maybe empty
    std::vector<FigureInputInfo> inputs;
    std::vector<NamedInput> given;  // the request's inputs, in order
    std::string inputs_line;        // " Your inputs: ...." or empty
    std::string slug_base;          // the key with "-" for "_"
};

}  // namespace wy

#pragma once
// The messages a worker thread sends the interface thread on the result channel:
// a ComputeResult when a computation is done, a FiguresRedrawn when the shown
// figures were drawn again for a new theme. Each carries the request sequence
// number it was started with; the receiver applies it only when that number is
// still the current one, so a late result never overwrites a newer one.
//
//   {ComputeResult, seq 7} while the page's request is 7 -> shown
//   {FiguresRedrawn, seq 6} while the page's request is 7 -> dropped
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "compute/rasterise.hpp"

namespace velmor {

// One figure of a result: its texts as the planner wrote them and its picture.
// A copy shares the picture (the image is never written after it is made).
struct RenderedFigure {
    std::string slug;
    std::string title;
    std::string caption;
    std::string svg;       // before any rewriting or recolouring
    FigureImageRef image;  // null when the svg is empty or did not rasterise
};

// One computed value, ready to show.
struct ResultValue {
    std::string name{};       // the output symbol
    std::string label{};      // the declared output's meaning, else the input row's label of that name
    std::string text{};       // shown: "none", "true", "false" or the explanation's text of the value
    std::string full_text{};  // copied: a number's exact text, a string itself, else compact JSON
    std::string unit{};       // empty for the unit "1"
};

struct ComputeResult {
    std::string outcome;  // the answer's outcome code; "INTERNAL_ERROR" when it carries none
    std::string message;
    std::vector<ResultValue> values;       // empty unless solved
    std::string heading;                   // name, or "name: equation"; empty unless solved
    std::vector<std::string> assumptions;  // empty unless solved
    std::optional<std::string> explanation;
    double elapsed_ms = 0.0;  // compute_run: the engine call; a compute job's message: from Compute to the send
    bool solved = false;      // outcome == "SOLVED"
    std::string request;      // the compute request text that was computed
    std::vector<RenderedFigure> figures;
    uint64_t seq = 0;
    bool dark = false;  // the theme the figures are drawn for
};

struct FiguresRedrawn {
    std::vector<RenderedFigure> figures;  // in the order they were handed over
    uint64_t seq = 0;
    bool dark = false;
};

using ResultMessage = std::variant<ComputeResult, FiguresRedrawn>;

}  // namespace velmor

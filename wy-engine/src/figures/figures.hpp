#pragma once
// The figure entry: a figure request (the same JSON text as a compute request,
// optionally with "budget", the most recomputations, and "ms", a time value)
// becomes the compact JSON text of an array of at most four figure records
// {"slug", "title", "svg", "caption"}, in display order. It runs on the calling
// thread right after that thread computed the request: when the engine kept
// the SOLVED answer of the same request there, the planner reuses it and
// solves nothing for the answer itself.
//
//   fig_figures_for_request(pack, R"({"key":"next_prime","inputs":{"n":"100"},"target":null})")
//     -> [{"slug":"next-prime-live-1","title":"The least prime greater than n as the whole
//          number n varies","svg":"<svg class=\"wyp\" ...","caption":"..."}]
//   fig_figures_for_request(pack, "not json") -> "[]"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/budget.hpp"
#include "input/records.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// A figure request as read; members of other forms count as absent.
struct FigureRequest {
    std::string key;                  // "" unless a text
    std::vector<NamedInput> inputs;   // the first 64, object or pair form
    std::optional<std::string> target;
    std::optional<uint64_t> budget;   // an unsigned decimal integer within 64 bits
    std::optional<double> ms;         // a finite number above 0
    std::string request_key;          // the key the engine keeps its answer under
};

// The request, or nothing when the text is not JSON.
std::optional<FigureRequest> fig_read_request(std::string_view text);

// The figure records for the request as compact JSON text; "[]" when there are none.
std::string fig_figures_for_request(const ModelPack& model, std::string_view request);

}  // namespace wy

#pragma once
// The figure entry: a figure request (the same JSON text as a compute request)
// becomes the compact JSON text of an array of figure records, each an object
// {"slug", "title", "svg", "caption"} in this order, at most four, in display
// order. It runs on the calling thread, right after that thread computed the
// same request, so a planner can reuse the answer the engine kept there.
//
//   fig_figures_for_request(pack, R"({"key":"mobius","inputs":{"n":"30"},"target":null})")
//     -> "[]"  (this build draws no figures)
//   fig_figures_for_request(pack, "not json") -> "[]"
//
// The figure planner is not part of this build: the entry gives every request
// the empty answer "[]", which its callers already read as "no figures".
#include <string>
#include <string_view>

#include "pack/model_pack.hpp"

namespace wy {

// The figure records for the request, as compact JSON text; "[]" when there are none.
std::string fig_figures_for_request(const ModelPack& model, std::string_view request);

}  // namespace wy

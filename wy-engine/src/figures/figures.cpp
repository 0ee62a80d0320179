// The figure entry of a build without the figure planner: no request gets a
// figure, and the answer says so in the entry's own form, an empty array.
#include "figures/figures.hpp"

namespace wy {

std::string fig_figures_for_request(const ModelPack& model, std::string_view request) {
    (void)model;
    (void)request;
    return "[]";
}

}  // namespace wy

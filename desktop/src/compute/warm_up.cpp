// The warm-up: what the first question or search would otherwise build while
// the user waits.
#include "ask/ask.hpp"
#include "ask/choose/search.hpp"
#include "compute/compute_job.hpp"
#include "compute/svg_options.hpp"
#include "model/dm_model.hpp"

namespace velmor {

void compute_warm_up() {
    wy::dm::dm_model_force();
    // The matcher builds its shared index on its first ranking; the text is not needed.
    (void)wy::ask_search(wy::dm::dm_model(), "energy", 1);
    // The question reader's one-time tables, so that no question waits for them.
    wy::ask_warm_up(wy::dm::dm_model());
    // The figure renderer's libraries and fonts, so that the first answer's figures do not wait for them.
    (void)compute_svg_options();
}

}  // namespace velmor

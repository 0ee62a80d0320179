#pragma once
// Figures of a solved computation: the engine's figure entry gives the records
// (asked on the thread that has just computed the request, so the engine finds
// the answer it kept there and does not solve again), and each record's SVG is
// rasterised for the theme of the computation. A theme switch re-rasterises
// the shown figures on a worker and sends them back as a FiguresRedrawn.
//
//   compute_figures(dm_model, <a solved request>, false, 2.0f) -> one figure per record
//   compute_figures(dm_model, "not json", false, 2.0f)          -> no figures
#include <cstdint>
#include <string_view>
#include <vector>

#include "compute/compute_job.hpp"
#include "compute/messages.hpp"
#include "compute/result_channel.hpp"
#include "data/data.hpp"

namespace velmor {

using ModelAccessor = const wy::ModelPack& (*)();

// The figures of a request; empty when there are none. Reports no error.
std::vector<RenderedFigure> compute_figures(ModelAccessor model, std::string_view request, bool dark, float scale);

// The figures of the entry's answer text (a JSON array of {"slug", "title",
// "svg", "caption"}): one per element, in order, a missing or non-text member
// read as empty; a text that is not such an array gives none.
std::vector<RenderedFigure> compute_figures_from_records(std::string_view records, bool dark, float scale);

// Everything the theme switch hands to a re-render thread.
struct RerenderJob {
    ResultSender sender;
    std::vector<RenderedFigure> figures;  // copies of the shown figures (images shared)
    RepaintRequest context;               // the interface's repaint request
    uint64_t seq = 0;                     // the request sequence number at the switch
    bool dark = false;                    // the newly chosen theme
};

// The body of a re-render thread: every figure rasterised again at scale 2.0
// (no image when that fails), one FiguresRedrawn sent, then the repaint request.
void compute_rerender_figures(RerenderJob job);

}  // namespace velmor

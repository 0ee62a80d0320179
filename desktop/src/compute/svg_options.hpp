#pragma once
// The renderer's settings, built once per process: a private font configuration
// whose whole font database is the three embedded DejaVu Sans faces. Internal to
// the rasteriser.
#include <string>
#include <vector>

typedef struct _FcConfig FcConfig;

namespace velmor {

struct SvgOptions {
    FcConfig* fonts = nullptr;            // null only without the renderer's libraries; empty if the faces could not be placed
    std::vector<std::string> face_files;  // where the faces were written for the renderer to open
};

// Builds the settings: puts the faces into files in memory (where the system has
// none, into a private temporary folder removed at exit), makes a font configuration of exactly those files with the generic
// families the figures ask for, and makes it the process's current configuration
// so that the renderer's text layout sees no system font.
SvgOptions compute_svg_options_init();

// The process's settings, built by the first caller (others wait for it).
const SvgOptions& compute_svg_options();

}  // namespace velmor

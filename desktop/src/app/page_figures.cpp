// Figures as the page keeps them.
#include "app/app_state.hpp"

namespace velmor {

std::vector<PageFigure> app_figure_textures(const std::vector<RenderedFigure>& figures) {
    std::vector<PageFigure> out;
    out.reserve(figures.size());
    for (const RenderedFigure& f : figures) {
        PageFigure p;
        if (f.image)
            p.texture = std::make_shared<UiTexture>(f.image->pixels.data(), int(f.image->width), int(f.image->height));
        p.slug = f.slug;
        p.title = f.title;
        p.caption = f.caption;
        p.svg = f.svg;
        p.image = f.image;
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace velmor

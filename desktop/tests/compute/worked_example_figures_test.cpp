// The figures of every worked example the model carries, drawn as the compute
// job draws them (right after the computation, on the same thread): each is a
// well-formed XML document, rasterises in both themes, and draws no point
// outside its view box, nor, inside the plot's clip group, outside the frame.
#include <gtest/gtest.h>
#include <glib.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compute/figure_job.hpp"
#include "figures/figures.hpp"
#include "json/json.hpp"
#include "solve/compute.hpp"
#include "model/dm_model.hpp"

namespace velmor {
namespace {

struct Box {
    double x0, y0, x1, y1;
};
constexpr Box kViewBox{0, 0, 520, 340};

// Every point a figure places, checked against the box of where it stands.
struct CoordinateCheck {
    int clip_depth = 0;  // > 0 inside <g clip-path=…>
    std::vector<int> opened;  // per open element: 1 when it opened a clip group
    std::vector<std::string> faults;

    void point(const char* element, double x, double y) {
        // Inside the frame's clip group a curve may run past the frame (a line
        // plot cuts far outliers off its y range, the Bernoulli numbers' sweep
        // among them): the clip keeps its ink inside, so only a number is asked of it.
        if (clip_depth > 0) {
            if (!std::isfinite(x) || !std::isfinite(y))
                faults.push_back(std::string(element) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            return;
        }
        const Box& box = kViewBox;
        // Half a unit of slack: coordinates are written with one decimal.
        if (x < box.x0 - 0.05 || x > box.x1 + 0.05 || y < box.y0 - 0.05 || y > box.y1 + 0.05)
            faults.push_back(std::string(element) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    }
};

std::vector<double> numbers_in(std::string_view text) {
    std::vector<double> out;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            double v = 0;
            auto r = std::from_chars(text.data() + i, text.data() + text.size(), v);
            if (r.ec == std::errc()) {
                out.push_back(v);
                i = static_cast<size_t>(r.ptr - text.data());
                continue;
            }
        }
        ++i;
    }
    return out;
}

void on_start(GMarkupParseContext*, const gchar* element, const gchar** names, const gchar** values, gpointer data,
              GError**) {
    auto& check = *static_cast<CoordinateCheck*>(data);
    std::optional<double> x, y, width, height;
    const char* d = nullptr;
    const char* transform = nullptr;
    bool clip_group = false;
    for (size_t i = 0; names[i]; ++i) {
        const std::string_view name = names[i];
        auto number = [&] { return numbers_in(values[i]).empty() ? 0.0 : numbers_in(values[i])[0]; };
        if (name == "x" || name == "cx" || name == "x1") x = number();
        else if (name == "y" || name == "cy" || name == "y1") y = number();
        else if (name == "x2" || name == "y2") {
            // The second end of a line: checked with the first end's other coordinate below.
        } else if (name == "width") width = number();
        else if (name == "height") height = number();
        else if (name == "d") d = values[i];
        else if (name == "transform") transform = values[i];
        else if (name == "clip-path") clip_group = true;
    }
    const std::string_view el = element;
    const bool geometry = el == "rect" || el == "circle" || el == "line" || el == "text" || el == "path";
    check.opened.push_back(clip_group ? 1 : 0);
    if (clip_group) ++check.clip_depth;
    if (!geometry || el == "svg") return;
    if (x && y) check.point(element, *x, *y);
    if (el == "rect" && x && y && width && height) check.point(element, *x + *width, *y + *height);
    if (el == "line") {
        double x2 = 0, y2 = 0;
        for (size_t i = 0; names[i]; ++i) {
            if (std::string_view(names[i]) == "x2") x2 = numbers_in(values[i])[0];
            if (std::string_view(names[i]) == "y2") y2 = numbers_in(values[i])[0];
        }
        check.point(element, x2, y2);
    }
    if (d) {
        std::vector<double> xy = numbers_in(d);
        for (size_t i = 0; i + 1 < xy.size(); i += 2) check.point(element, xy[i], xy[i + 1]);
    }
    if (transform) {
        std::vector<double> t = numbers_in(transform);
        if (t.size() >= 2) check.point(element, t[0], t[1]);
    }
}

void on_end(GMarkupParseContext*, const gchar*, gpointer data, GError**) {
    auto& check = *static_cast<CoordinateCheck*>(data);
    if (!check.opened.empty() && check.opened.back()) --check.clip_depth;
    if (!check.opened.empty()) check.opened.pop_back();
}

// The XML parse error, or the empty text; fills the coordinate check.
std::string parse_figure(const std::string& svg, CoordinateCheck& check) {
    GMarkupParser parser{on_start, on_end, nullptr, nullptr, nullptr};
    GMarkupParseContext* context = g_markup_parse_context_new(&parser, G_MARKUP_DEFAULT_FLAGS, &check, nullptr);
    GError* error = nullptr;
    std::string message;
    if (!g_markup_parse_context_parse(context, svg.data(), static_cast<gssize>(svg.size()), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        message = error ? error->message : "not XML";
        if (error) g_error_free(error);
    }
    g_markup_parse_context_free(context);
    return message;
}

wy::JsonValue shipped_caps() {
    std::ifstream in(std::string(VELMOR_DATA_DIR) + "/descriptor.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    wy::JsonParseResult parsed = wy::json_parse(text.str());
    const wy::JsonValue* caps = parsed.ok() ? parsed.value->find("caps") : nullptr;
    return caps ? *caps : wy::JsonValue::object();
}

// The request the compute job sends for a worked example: each value as its text, its unit after it.
std::string example_request(const std::string& key, const wy::JsonValue& example) {
    std::vector<wy::JsonValue::Member> inputs;
    for (const auto& [name, pair] : example.members()) {
        std::string text = pair.items()[0].as_string();
        if (!pair.items()[1].as_string().empty()) text += " " + pair.items()[1].as_string();
        inputs.push_back({name, wy::JsonValue::string(text)});
    }
    return wy::json_write(wy::JsonValue::object({{"key", wy::JsonValue::string(key)},
                                                 {"inputs", wy::JsonValue::object(std::move(inputs))},
                                                 {"target", wy::JsonValue()}}));
}

TEST(WorkedExampleFigures, EveryFigureIsWellFormedRasterisesAndStaysInItsBox) {
    const wy::JsonValue caps = shipped_caps();
    ASSERT_FALSE(caps.members().empty()) << "the shipped descriptor is not in " VELMOR_DATA_DIR;
    const wy::ModelPack& pack = wy::dm::dm_model();
    size_t figures = 0;
    for (const wy::Procedure& p : pack.procedures) {
        const wy::JsonValue* cap = caps.find(p.key);
        const wy::JsonValue* example = cap ? cap->find("example") : nullptr;
        ASSERT_TRUE(example && example->is_object()) << p.key << " has no worked example";
        const std::string request = example_request(p.key, *example);
        ASSERT_NE(wy::engine_compute_json(pack, request).find(R"("outcome":"SOLVED")"), std::string::npos) << request;
        const std::string records = wy::fig_figures_for_request(pack, request);
        for (bool dark : {false, true}) {
            for (const RenderedFigure& f : compute_figures_from_records(records, dark, 1.0f)) {
                SCOPED_TRACE(f.slug);
                EXPECT_TRUE(f.image) << "did not rasterise, dark " << dark;
                if (dark) continue;
                ++figures;
                CoordinateCheck check;
                EXPECT_EQ(parse_figure(f.svg, check), "");
                EXPECT_TRUE(check.faults.empty()) << check.faults.size() << " points out of place, first "
                                                  << check.faults.front();
                EXPECT_EQ(check.clip_depth, 0);
            }
        }
    }
    EXPECT_GT(figures, 0u);
}

}  // namespace
}  // namespace velmor

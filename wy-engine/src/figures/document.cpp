// The figure document: its fixed skeleton and style sheet, the numbering of
// the figures of one answer, and the number texts of the drawing.
#include "figures/document.hpp"

#include <charconv>
#include <cmath>
#include <utility>

#include "json/json.hpp"

namespace wy {

namespace {

// One rule per class a drawer may use; every document carries all of them, so a
// document reads the same whichever drawer made it. The text classes are
// coloured for the light theme's white card, each at least 4.5 : 1 against it
// (the greys #6b6878 and #65626f, the text green #0e7c55, darker than the
// marker's and the second series' #18a874); the desktop recolours them for the
// dark card. Every text is at least 14 units high.
constexpr std::string_view kStyleSheet =
    ".wyp-g{stroke:#8a879455;stroke-width:1}"
    ".wyp-f{fill:none;stroke:#8a8794}"
    ".wyp-t{fill:#6b6878;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
    ".wyp-l{fill:#65626f;font-size:15px;font-weight:600}"
    ".wyp-c{fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round}"
    ".wyp-c2,.wyp-c3,.wyp-c4{fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round}"
    ".wyp-c2{stroke:#18a874}"
    ".wyp-c3{stroke:#7a5cf0}"
    ".wyp-c4{stroke:#8a8794;stroke-width:1.8}"
    ".wyp-m{fill:#18a874;stroke:#8a8794;stroke-width:1}"
    ".wyp-mt{fill:#0e7c55;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;font-weight:600}"
    ".wyp-d{fill:#e0306f}"
    ".wyp-d2{fill:#18a874}"
    ".wyp-d3{fill:#7a5cf0}"
    ".wyp-d4{fill:#8a8794}"
    ".wyp-b{fill:#e0306f99}"
    ".wyp-b2{fill:#18a87499}"
    ".wyp-b3{fill:#7a5cf099}"
    ".wyp-b4{fill:#8a879473}"
    ".wyp-s{fill:#e0306f40}"
    ".wyp-s2{fill:#18a87440}"
    ".wyp-s3{fill:#7a5cf040}"
    ".wyp-s4{fill:#8a879440}"
    ".wyp-bt{fill:#65626f;font-size:14px;font-weight:600}"
    ".wyp-lt{fill:#65626f;font-size:14px}"
    ".wyp-k{fill:none;stroke:#8a8794;stroke-width:2}"
    ".wyp-vt{fill:#0e7c55;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
    ".wyp-hp{fill:#e0306f}"
    ".wyp-hn{fill:#7a5cf0}"
    ".wyp-ht{fill:#65626f;font-family:ui-monospace,Menlo,Consolas,monospace}"
    // Text on a filled mark (a graph's node): black, which stands out on the
    // grey and the pink fill alike (at least 4.8 : 1), in the light and the dark
    // theme, where the greys of the other text classes vanish into the grey fill.
    ".wyp-nt{fill:#000000;font-size:14px;font-weight:600}"
    // A directed edge's arrowhead, in the grey of the edge's line.
    ".wyp-ah{fill:#8a8794}"
    // A background for a label that no free place could keep clear of the data:
    // an outline in the colour the figure is shown on (the light theme's white
    // card), painted under the glyphs, that cuts the lines crossing them. The
    // desktop gives it the dark card's colour in the dark theme.
    ".wyp-halo{paint-order:stroke;stroke:#ffffff;stroke-width:5;stroke-linejoin:round}"
    // The ground of a label standing inside a plot (the marked point's, the
    // bands' legend): a box in the card's colour under the whole label, which
    // hides the grid lines under it, between the words too. Placed off the
    // data, it hides nothing else. The desktop gives it the dark card's colour.
    ".wyp-bg{fill:#ffffff}";

constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    for (size_t hit; (hit = text.find(from, at)) != std::string::npos; at = hit + from.size()) {
        out.append(text, at, hit - at);
        out += to;
    }
    out.append(text, at, std::string::npos);
    text = std::move(out);
}

// The script characters a figure text may hold ("10⁸", "× 10⁻⁵", "gᵃᵇ mod p",
// "Fₙ₋₁"), the plain characters they stand for, and whether they are raised
// (superscripts) or lowered (subscripts).
struct ScriptMark {
    std::string_view mark;
    char plain;
    bool raised;
};
constexpr ScriptMark kScripts[] = {
    {"\u2070", '0', true}, {"\u00b9", '1', true}, {"\u00b2", '2', true}, {"\u00b3", '3', true},
    {"\u2074", '4', true}, {"\u2075", '5', true}, {"\u2076", '6', true}, {"\u2077", '7', true},
    {"\u2078", '8', true}, {"\u2079", '9', true}, {"\u207b", '-', true}, {"\u207a", '+', true},
    {"\u207d", '(', true}, {"\u207e", ')', true}, {"\u2071", 'i', true}, {"\u207f", 'n', true},
    {"\u1d43", 'a', true}, {"\u1d47", 'b', true}, {"\u1d48", 'd', true}, {"\u1d49", 'e', true},
    {"\u1d4d", 'g', true}, {"\u1d4f", 'k', true}, {"\u1d50", 'm', true}, {"\u02e3", 'x', true},
    {"\u1d38", 'L', true},
    {"\u2080", '0', false}, {"\u2081", '1', false}, {"\u2082", '2', false}, {"\u2083", '3', false},
    {"\u2084", '4', false}, {"\u2085", '5', false}, {"\u2086", '6', false}, {"\u2087", '7', false},
    {"\u2088", '8', false}, {"\u2089", '9', false}, {"\u208b", '-', false}, {"\u208a", '+', false},
    {"\u2099", 'n', false}, {"\u2096", 'k', false}, {"\u209b", 's', false}, {"\u1d62", 'i', false},
};
// How far a raised run stands above the line, and a lowered one below it, in
// hundredths of the text's own size.
constexpr int kRaise = 40, kLower = 25;

// The script character at `at`, and its length in bytes.
std::optional<std::pair<const ScriptMark*, size_t>> script_at(std::string_view text, size_t at) {
    for (const ScriptMark& m : kScripts)
        if (text.substr(at, m.mark.size()) == m.mark) return std::pair{&m, m.mark.size()};
    return std::nullopt;
}

// A shift along the text's y axis (downwards) in hundredths of an em: "-0.4em", "0.25em".
std::string em_shift(int hundredths) {
    const int size = hundredths < 0 ? -hundredths : hundredths;
    std::string text = std::to_string(size / 100) + "." + std::to_string(size % 100 / 10);
    if (size % 10) text += std::to_string(size % 10);
    return (hundredths < 0 ? "-" : "") + text + "em";
}

// A text's content with each run of script characters written as plain
// characters raised above the line or lowered below it, the text after it
// back on the line. The renderer draws a script character at about half the
// text's size, under the least size a figure text may have; raised or lowered
// plain characters keep the text's own size, whose class sets it at 14 units
// or more.
//   "× 10⁸" -> "× 10<tspan dy="-0.4em">8</tspan>"
//   "Fₙ as n" -> "F<tspan dy="0.25em">n</tspan> <tspan dy="-0.25em">as n</tspan>"
std::string raise_exponents(std::string_view content) {
    std::string out;
    int level = 0;  // where the pen stands: above the line (> 0), on it, below it
    for (size_t at = 0; at < content.size();) {
        std::string run;
        int target = 0;
        if (const auto first = script_at(content, at)) {
            const bool raised = first->first->raised;
            target = raised ? kRaise : -kLower;
            while (at < content.size()) {
                const auto r = script_at(content, at);
                if (!r || r->first->raised != raised) break;
                run += r->first->plain;
                at += r->second;
            }
        } else {
            size_t end = at;
            while (end < content.size() && !script_at(content, end)) ++end;
            run = std::string(content.substr(at, end - at));
            at = end;
        }
        if (target == level) {
            out += run;
        } else {
            // Spaces that open a shifted run stand before its tspan: a renderer
            // drops them inside one ("Bₙ as" would read "Bₙas").
            const size_t words = run.find_first_not_of(' ');
            out += run.substr(0, words == std::string::npos ? run.size() : words);
            if (words != std::string::npos)
                out += "<tspan dy=\"" + em_shift(level - target) + "\">" + run.substr(words) + "</tspan>";
            else continue;  // nothing but spaces: the pen stays where it was
        }
        level = target;
    }
    return out;
}

// Every text element of a drawn body with its exponents raised.
std::string with_raised_exponents(const std::string& body) {
    std::string out;
    out.reserve(body.size());
    size_t at = 0;
    for (size_t open; (open = body.find("<text", at)) != std::string::npos;) {
        const size_t start = body.find('>', open);
        if (start == std::string::npos) break;
        if (body[start - 1] == '/') {  // an empty text
            out.append(body, at, start + 1 - at);
            at = start + 1;
            continue;
        }
        const size_t close = body.find("</text>", start);
        if (close == std::string::npos) break;
        out.append(body, at, start + 1 - at);
        out += raise_exponents(std::string_view(body).substr(start + 1, close - start - 1));
        at = close;
    }
    out.append(body, at, std::string::npos);
    return out;
}

}  // namespace

const std::string_view FIGURE_STYLE_SHEET = kStyleSheet;

std::string fig_xml_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

void fig_wrap_document(std::string_view caption_suffix, std::string_view key_text, std::vector<FigureRecord>& figures,
                       std::optional<DrawnFigure> drawn) {
    if (!drawn || figures.size() >= MAX_FIGURES) return;
    std::string caption = drawn->caption + std::string(caption_suffix);
    const std::string number = std::to_string(figures.size() + 1);
    const std::string id = "wyr-" + std::string(key_text) + "-" + number;
    std::string body = with_raised_exponents(drawn->body);
    replace_all(body, "CLIPID", id + "-k");

    std::string svg;
    svg.reserve(FIGURE_STYLE_SHEET.size() + body.size() + 600);
    svg += "<svg class=\"wyp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"" + id + "-t\" aria-describedby=\"" +
           id + "-d\" xmlns=\"";
    svg += kSvgNamespace;
    svg += "\" font-family=\"system-ui, sans-serif\" font-size=\"12\" width=\"520\" height=\"340\"><style>";
    svg += FIGURE_STYLE_SHEET;
    svg += "</style><title id=\"" + id + "-t\">" + fig_xml_escape(drawn->title) + "</title>";
    svg += "<desc id=\"" + id + "-d\">" + fig_xml_escape(caption) + "</desc>";
    svg += body;
    svg += "</svg>";
    figures.push_back({std::string(key_text) + "-live-" + number, std::move(drawn->title), std::move(svg),
                       std::move(caption)});
}

std::string fig_records_json(const std::vector<FigureRecord>& figures) {
    std::vector<JsonValue> items;
    items.reserve(figures.size());
    for (const FigureRecord& f : figures)
        items.push_back(JsonValue::object({{"slug", JsonValue::string(f.slug)},
                                           {"title", JsonValue::string(f.title)},
                                           {"svg", JsonValue::string(f.svg)},
                                           {"caption", JsonValue::string(f.caption)}}));
    return json_write(JsonValue::array(std::move(items)));
}

std::string fig_coord(double x) {
    if (!std::isfinite(x)) return std::isnan(x) ? "NaN" : (x > 0 ? "inf" : "-inf");
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 1);
    return std::string(buf, r.ptr);
}

std::string fig_shortest(double x) {
    if (!std::isfinite(x)) return fig_coord(x);
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

}  // namespace wy

// Every figure of the model shows only what was computed, where it was
// computed: each dot of a sweep stands at a value of its input that was solved
// and at the height of the answer there, each band and each cell of a category
// map covers only whole numbers whose answer is its category (never a
// neighbour nobody solved), an axis of values of at least 0 never runs below
// 0, and "yes" and "no" keep one colour each on every figure. Checked by
// solving again at every place a figure draws, over every capability's worked
// example and two values of ours: its first whole-number input one and five
// more than the example's; and a few with few solves left for the figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "answer.hpp"
#include "figure_documents.hpp"

namespace wy::dm {
namespace {

using figure_documents::Element;
using figure_documents::elements;
using figure_documents::Figure;
using figure_documents::figures_of;
using figure_documents::has_class;

// The worked examples, and each with its first whole-number input moved up by 1 and by 5.
std::vector<std::string> value_requests() {
    std::vector<std::string> out;
    for (const std::string& request : figure_documents::worked_examples()) {
        out.push_back(request);
        const JsonValue parsed = *json_parse(request).value;
        for (const auto& [name, value] : parsed.find("inputs")->members()) {
            const std::string text = value.as_string();
            if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) continue;
            for (int64_t by : {1, 5}) {
                JsonValue inputs = *parsed.find("inputs");
                inputs.set(name, JsonValue::string(std::to_string(std::stoll(text) + by)));
                out.push_back(figure_documents::request(parsed.find("key")->as_string(), inputs));
            }
            break;
        }
    }
    // With few solves left a sweep takes whole numbers a few apart: its bands
    // must then leave the numbers between them unpainted.
    for (const char* budget : {"9", "15"})
        for (const char* inputs : {R"("key":"is_prime","inputs":{"n":"97"})", R"("key":"divisor_functions","inputs":{"n":"496"})",
                                   R"("key":"linear_diophantine","inputs":{"a":"6","b":"10","c":"7"})"})
            out.push_back(std::string("{") + inputs + R"(,"target":null,"budget":)" + budget + "}");
    return out;
}

// A tick label's number: grouped digits, a sign, a power of ten ("10^8", "-10^6"); none for another form.
std::optional<double> tick_value(const Element& e) {
    std::string s;
    for (size_t i = 0; i < e.written.size();) {
        if (e.written.compare(i, 3, "\u202f") == 0) i += 3;
        else if (e.written.compare(i, 3, "\u2212") == 0) s += '-', i += 3;
        else s += e.written[i++];
    }
    if (s.empty() || s.find_first_not_of("-0123456789.^") != std::string::npos) return std::nullopt;
    const size_t power = s.find("10^");
    if (power != std::string::npos) {
        if (power > 1 || (power == 1 && s[0] != '-')) return std::nullopt;
        const double p = std::pow(10.0, std::stod(s.substr(power + 3)));
        return power == 1 ? -p : p;
    }
    return std::stod(s);
}

// An axis read back from its ticks: value to document coordinate, linear or logarithmic.
struct ReadAxis {
    double v0 = 0, p0 = 0, v1 = 1, p1 = 1;
    bool log = false;
    double scale(double v) const { return log ? std::log10(v) : v; }
    double pixel(double v) const { return p0 + (scale(v) - scale(v0)) * (p1 - p0) / (scale(v1) - scale(v0)); }
    double value(double p) const {
        const double s = scale(v0) + (p - p0) * (scale(v1) - scale(v0)) / (p1 - p0);
        return log ? std::pow(10.0, s) : s;
    }
};

// The ticks of one axis (x: under the frame; y: left of it), as (value, coordinate); nothing
// when a label is no plain number or the axis label carries a note ("× 10⁸", "+ 990").
std::optional<std::vector<std::pair<double, double>>> ticks_of(const std::vector<Element>& texts, bool x) {
    std::vector<std::pair<double, double>> ticks;
    for (const Element& e : texts) {
        if (has_class(e, "wyp-l") && (e.content.find("(\u00d7") != std::string::npos || e.content.find("(+") != std::string::npos ||
                                      e.content.find("(\u2212") != std::string::npos))
            if ((e.at("y") == "326") == x) return std::nullopt;
        if (!has_class(e, "wyp-t")) continue;
        const bool is_x = e.at("y") == "298", is_y = e.at("x") == "90" && e.at("text-anchor") == "end";
        if (x ? !is_x : !is_y) continue;
        const std::optional<double> v = tick_value(e);
        if (!v) return std::nullopt;
        ticks.push_back({*v, x ? e.number("x") : e.number("y") - 5});
    }
    return ticks;
}

// The axis through its first and last tick, when every tick lies on it (linear, else logarithmic).
std::optional<ReadAxis> read_axis(const std::vector<Element>& texts, bool x) {
    const auto ticks = ticks_of(texts, x);
    if (!ticks || ticks->size() < 2) return std::nullopt;
    for (bool log : {false, true}) {
        ReadAxis a{ticks->front().first, ticks->front().second, ticks->back().first, ticks->back().second, log};
        if (log && !(a.v0 > 0)) continue;
        if (a.scale(a.v0) == a.scale(a.v1)) continue;
        if (std::all_of(ticks->begin(), ticks->end(), [&](const auto& t) { return std::fabs(a.pixel(t.first) - t.second) < 0.6; }))
            return a;
    }
    return std::nullopt;
}

// The request with some inputs holding other whole numbers, solved (memoised: many places share a value).
std::map<std::string, testing::Answer>& solved() {
    static std::map<std::string, testing::Answer> memo;
    return memo;
}

const testing::Answer& solve_at(const std::string& request, const std::vector<std::pair<std::string, int64_t>>& at) {
    JsonValue parsed = *json_parse(request).value;
    JsonValue inputs = *parsed.find("inputs");
    for (const auto& [name, v] : at) inputs.set(name, JsonValue::string(std::to_string(v)));
    const std::string moved = figure_documents::request(parsed.find("key")->as_string(), inputs);
    auto it = solved().find(moved);
    if (it == solved().end()) it = solved().emplace(moved, testing::answer_request(moved)).first;
    return it->second;
}

// Every short text the answer holds: "yes" or "no" for a truth value, a short text as itself.
std::set<std::string> short_texts(const testing::Answer& a) {
    std::set<std::string> out;
    for (const auto& [name, json] : a.values) {
        if (json == "true" || json == "false") out.insert(json == "true" ? "yes" : "no");
        else if (json.size() >= 3 && json.size() <= 50 && json.front() == '"') out.insert(json.substr(1, json.size() - 2));
    }
    return out;
}

std::optional<double> answer_number(const testing::Answer& a, const std::string& name) {
    for (const auto& [n, json] : a.values)
        if (n == name && !json.empty() && json.find_first_not_of("-0123456789.e+E") == std::string::npos) return std::stod(json);
    return std::nullopt;
}

// The legend above the frame: each swatch's class and the text after it.
std::map<std::string, std::string> legend_of(const std::string& svg) {
    std::map<std::string, std::string> legend;
    const std::vector<Element> rects = elements(svg, "rect"), texts = elements(svg, "text");
    for (const Element& r : rects) {
        if (r.at("y") != "28") continue;
        for (const Element& t : texts)
            if (has_class(t, "wyp-lt") && t.at("y") == "37" && std::fabs(t.number("x") - r.number("x") - 16) < 0.05)
                legend[r.at("class")] = t.content;
    }
    return legend;
}

bool whole_at(double v) { return std::fabs(v - std::round(v)) < 0.02; }

// The name between two texts of the caption ("... as a runs from" gives "a").
std::string caption_between(const std::string& text, const std::string& before, const std::string& after) {
    const size_t at = text.find(after);
    if (at == std::string::npos) return "";
    const size_t from = text.rfind(before, at);
    return from == std::string::npos ? "" : text.substr(from + before.size(), at - from - before.size());
}

bool names_input(const std::string& request, const std::string& name) {
    return !name.empty() && json_parse(request).value->find("inputs")->find(name) != nullptr;
}

// A sweep over a whole-number input: its dots at whole values whose answers
// they show, its bands over whole numbers whose answers are their categories.
void check_sweep(const std::string& request, const Figure& f, const std::vector<Element>& texts) {
    const std::string input = caption_between(f.caption, " as ", " runs from ");
    if (!names_input(request, input) || f.caption.find(" in steps of 0.") != std::string::npos) return;
    const std::optional<ReadAxis> x = read_axis(texts, true), y = read_axis(texts, false);
    if (!x) return;
    // "Marked: your a = 6 gives x_step = 5.": the output after " gives ".
    std::string output;
    if (const size_t gives = f.caption.find(" gives "); gives != std::string::npos)
        output = f.caption.substr(gives + 7, f.caption.find(" = ", gives) - gives - 7);
    const std::vector<Element> circles = elements(f.svg, "circle");
    const bool one_curve = f.svg.find("<path class=\"wyp-c2\"") == std::string::npos;
    for (const Element& c : circles) {
        if (!(c.at("class").rfind("wyp-d", 0) == 0 || c.at("class") == "wyp-m")) continue;
        const double at = x->value(c.number("cx"));
        ASSERT_TRUE(whole_at(at)) << input << " = " << at << ": a dot between whole numbers";
        if (!one_curve || output.empty() || !y) continue;
        const testing::Answer& a = solve_at(request, {{input, std::llround(at)}});
        const std::optional<double> v = answer_number(a, output);
        ASSERT_TRUE(v) << "a dot at " << input << " = " << std::llround(at) << ", which gives " << a.line();
        if (y->log && !(*v > 0)) continue;
        EXPECT_NEAR(y->pixel(*v), c.number("cy"), 1.5) << output << " at " << input << " = " << std::llround(at);
    }
    const std::map<std::string, std::string> legend = legend_of(f.svg);
    for (const Element& band : elements(f.svg, "rect")) {
        if (band.at("class").rfind("wyp-s", 0) != 0 || band.at("y") != "44" || !legend.count(band.at("class"))) continue;
        const std::string& category = legend.at(band.at("class"));
        const double lo = x->value(band.number("x")), hi = x->value(band.number("x") + band.number("width"));
        for (int64_t k = static_cast<int64_t>(std::ceil(lo + 0.01)); static_cast<double>(k) < hi - 0.01; ++k) {
            const testing::Answer& a = solve_at(request, {{input, k}});
            EXPECT_TRUE(short_texts(a).count(category))
                << "the band \"" << category << "\" covers " << input << " = " << k << ", which gives " << a.line();
        }
    }
}

// A category map over two whole-number inputs: each cell one pair of whole numbers, coloured by its answer.
void check_category_map(const std::string& request, const Figure& f, const std::vector<Element>& texts) {
    // "... combination of a from 1 to 11 and c from 2 to 12 (...": the names before each " from ".
    const size_t of = f.caption.find("combination of ") + 15, a_from = f.caption.find(" from ", of);
    const size_t and_at = f.caption.find(" and ", a_from), b_from = f.caption.find(" from ", and_at);
    if (a_from == std::string::npos || and_at == std::string::npos || b_from == std::string::npos) return;
    const std::string a_name = f.caption.substr(of, a_from - of), b_name = f.caption.substr(and_at + 5, b_from - and_at - 5);
    if (!names_input(request, a_name) || !names_input(request, b_name) || f.caption.find(" in steps of ") != std::string::npos)
        return;
    const std::optional<ReadAxis> x = read_axis(texts, true), y = read_axis(texts, false);
    ASSERT_TRUE(x && y) << f.slug;
    const std::map<std::string, std::string> legend = legend_of(f.svg);
    size_t cells = 0;
    for (const Element& r : elements(f.svg, "rect")) {
        if (r.at("class").rfind("wyp-b", 0) != 0 || r.at("class") == "wyp-bg" || r.at("y") == "28") continue;
        ++cells;
        const double left = x->value(r.number("x")), right = x->value(r.number("x") + r.number("width"));
        const double top = y->value(r.number("y")), bottom = y->value(r.number("y") + r.number("height"));
        EXPECT_LE(right - left, 1.01) << "a cell wider than one whole number";
        EXPECT_LE(top - bottom, 1.01) << "a cell taller than one whole number";
        const double a = (left + right) / 2, b = (top + bottom) / 2;
        ASSERT_TRUE(whole_at(a) && whole_at(b)) << a << ", " << b;
        const testing::Answer& answer = solve_at(request, {{a_name, std::llround(a)}, {b_name, std::llround(b)}});
        EXPECT_TRUE(short_texts(answer).count(legend.at(r.at("class"))))
            << "the cell " << a_name << " = " << std::llround(a) << ", " << b_name << " = " << std::llround(b) << " shows "
            << legend.at(r.at("class")) << ", but the answer there is " << answer.line();
    }
    EXPECT_GT(cells, 0u);
}

// A y tick below 0 only where something is drawn below 0.
void check_count_axis(const Figure& f, const std::vector<Element>& texts) {
    const auto ticks = ticks_of(texts, false);
    if (!ticks || ticks->empty() || ticks->front().first >= 0) return;
    const std::optional<ReadAxis> y = read_axis(texts, false);
    if (!y || y->log) return;
    const double zero = y->pixel(0);
    bool below = false;
    for (const Element& c : elements(f.svg, "circle"))
        if (c.at("class").rfind("wyp-d", 0) == 0 || c.at("class") == "wyp-m") below = below || c.number("cy") > zero + 0.5;
    for (const Element& r : elements(f.svg, "rect"))
        if (r.at("class").rfind("wyp-b", 0) == 0 && r.at("class") != "wyp-bg" && r.at("y") != "28")
            below = below || r.number("y") + r.number("height") > zero + 0.6;
    EXPECT_TRUE(below) << "a tick at " << ticks->front().first << " though every value drawn is at least 0";
}

// "yes" in the second series' colour and "no" in the first's, in every legend and truth table.
void check_yes_no_colours(const Figure& f) {
    for (const auto& [css, text] : legend_of(f.svg)) {
        if (text == "yes") {
            EXPECT_TRUE(css == "wyp-b2" || css == "wyp-s2") << css << " for yes";
        }
        if (text == "no") {
            EXPECT_TRUE(css == "wyp-b" || css == "wyp-s") << css << " for no";
        }
    }
    if (f.title.rfind("Truth table", 0) != 0) return;
    for (size_t at = 0; (at = f.svg.find("<rect class=\"wyp-b", at)) != std::string::npos; ++at) {
        const size_t close = f.svg.find("</text>", at);
        const std::string cell = f.svg.substr(at, close - at);
        const std::string css = cell.substr(13, cell.find('"', 13) - 13);
        const char value = cell.back();
        if (cell.find("<text class=\"wyp-bt\"") == std::string::npos || (value != '0' && value != '1')) continue;
        EXPECT_EQ(css, value == '1' ? "wyp-b2" : "wyp-b") << "a truth value " << value;
    }
}

TEST(FigureValues, EveryPlaceAFigureDrawsIsAComputedValue) {
    size_t sweeps = 0, maps = 0;
    for (const std::string& request : value_requests())
        for (const Figure& f : figures_of(request)) {
            SCOPED_TRACE(request + "\n" + f.slug + ": " + f.caption);
            const std::vector<Element> texts = elements(f.svg, "text");
            if (f.caption.find(" runs from ") != std::string::npos) {
                ++sweeps;
                check_sweep(request, f, texts);
            }
            if (f.caption.find(" for every combination of ") != std::string::npos) {
                ++maps;
                check_category_map(request, f, texts);
            }
            check_count_axis(f, texts);
            check_yes_no_colours(f);
        }
    EXPECT_GT(sweeps, 100u);
    EXPECT_GT(maps, 0u);
}

// The rows of the fault report, each as it reads now.
TEST(FigureValues, TheReportedFiguresStateWhatWasComputed) {
    const auto captions = [](const char* request) {
        std::string all;
        for (const Figure& f : figures_of(request)) all += f.caption + "\n";
        return all;
    };
    // A second prime is swept through the primes: 3, 5 and 7 have an answer.
    const std::string rsa = captions(R"({"key":"rsa_keygen","inputs":{"p":"11","q":"13","e":"7"},"target":null})");
    EXPECT_NE(rsa.find("as q runs over the primes from 2 to "), std::string::npos) << rsa;
    // The step of a stepped sweep is said.
    const std::string gcd = captions(R"({"key":"extended_gcd","inputs":{"a":"1001","b":"770"},"target":null})");
    EXPECT_NE(gcd.find("a runs from 981 to 1021 in steps of 2,"), std::string::npos) << gcd;
    // The grid's combinations are counted in a sentence that reads.
    const std::string dio = captions(R"({"key":"linear_diophantine","inputs":{"a":"6","b":"10","c":"7"},"target":null})");
    EXPECT_EQ(dio.find(" x 11 combinations"), std::string::npos) << dio;
    EXPECT_NE(dio.find("combination of a from "), std::string::npos) << dio;
    // A list of pairs is drawn as points, not as a table.
    const std::vector<Figure> squares = figures_of(R"({"key":"two_squares","inputs":{"n":"65"},"target":null})");
    EXPECT_TRUE(std::none_of(squares.begin(), squares.end(), [](const Figure& f) { return f.caption.find("Each cell") == 0; }));
    EXPECT_TRUE(std::any_of(squares.begin(), squares.end(), [](const Figure& f) {
        return f.caption.rfind("Each point is one pair of representations", 0) == 0 && f.svg.find(">(1, 8)</text>") != std::string::npos &&
               f.svg.find(">(4, 7)</text>") != std::string::npos;
    }));
}

}  // namespace
}  // namespace wy::dm

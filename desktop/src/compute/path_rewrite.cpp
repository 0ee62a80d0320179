// A path's data before it reaches the renderer. Straight-line paths (M and L
// only) with numbers beyond ±3000 are clipped to a box around the figure, so a
// line towards a far-away point keeps its visible part and its direction; every
// other path only has its numbers held to ±100000.
#include <cmath>
#include <optional>
#include <vector>

#include "compute/rasterise.hpp"

namespace velmor {
namespace {

// The figure's 520 × 340 view box widened by 4000 on every side, bounds included.
constexpr double kLeft = -4000, kRight = 4520, kBottom = -4000, kTop = 4340;
constexpr double kPlainLimit = 3000;

struct Command {
    char letter;
    std::vector<double> numbers;
};

struct Point {
    double x, y;
};

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Reads a path's data into commands. plain stays true only for M and L commands
// whose every number reads.
class PathReader {
public:
    std::vector<Command> read(std::string_view d) {
        for (char c : d) {
            if (is_ascii_letter(c) && c != 'e' && c != 'E') {
                flush();
                commands_.push_back({c, {}});
                if (c != 'M' && c != 'L') plain_ = false;
            } else if (c == ' ' || c == ',') {
                flush();
            } else if (c == '-' && !token_.empty() && token_.back() != 'e' && token_.back() != 'E') {
                flush();
                token_ += '-';  // flushed: the new token starts with the sign
            } else {
                token_ += c;  // digits, '.', '+', 'e', tabs, line breaks and anything else
            }
        }
        flush();
        return std::move(commands_);
    }
    bool plain() const { return plain_; }

private:
    void flush() {
        if (token_.empty()) return;
        const std::optional<double> v = compute_read_decimal(token_);
        if (v && !commands_.empty()) {
            // Grown then assigned rather than push_back(*v): GCC 12 mistakes the
            // reference into the optional for a dangling one.
            std::vector<double>& numbers = commands_.back().numbers;
            numbers.resize(numbers.size() + 1);
            numbers.back() = *v;
        } else
            plain_ = false;  // the token is dropped; the number clamp will see the text
        token_.clear();
    }

    std::vector<Command> commands_;
    std::string token_;
    bool plain_ = true;
};

bool in_box(Point p) { return p.x >= kLeft && p.x <= kRight && p.y >= kBottom && p.y <= kTop; }

// Parametric (Liang–Barsky) clipping of the segment a → b; the parameters of the
// visible part, or none when the segment misses the box.
std::optional<std::pair<double, double>> clip_segment(Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - kLeft, kRight - a.x, a.y - kBottom, kTop - a.y};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > t1) return std::nullopt;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return std::nullopt;
            if (r < t1) t1 = r;
        }
    }
    return std::pair{t0, t1};
}

void write_point(std::string& out, char letter, Point p) {
    out += letter;
    out += compute_format_number(p.x);
    out += ',';
    out += compute_format_number(p.y);
    out += ' ';
}

std::string clip_path(const std::vector<Command>& commands) {
    std::string out;
    std::optional<Point> prev;  // the last point read, as read
    Point pen{0, 0};            // the last point written
    bool pen_valid = false;
    for (const Command& cmd : commands) {
        for (size_t i = 0; i + 1 < cmd.numbers.size(); i += 2) {
            const Point pt{cmd.numbers[i], cmd.numbers[i + 1]};
            if ((cmd.letter == 'M' && i == 0) || !prev) {
                pen_valid = false;  // an L first in the path also moves
                if (in_box(pt)) {
                    write_point(out, 'M', pt);
                    pen = pt;
                    pen_valid = true;
                }
            } else if (auto t = clip_segment(*prev, pt)) {
                const double dx = pt.x - prev->x, dy = pt.y - prev->y;
                const Point c0{prev->x + t->first * dx, prev->y + t->first * dy};
                const Point c1{prev->x + t->second * dx, prev->y + t->second * dy};
                if (!(pen_valid && pen.x == c0.x && pen.y == c0.y)) write_point(out, 'M', c0);
                write_point(out, 'L', c1);
                pen = c1;
                pen_valid = true;
            }
            prev = pt;
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t' || out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out.empty() ? "M0,0" : out;
}

}  // namespace

std::string compute_rewrite_path(std::string_view d) {
    PathReader reader;
    const std::vector<Command> commands = reader.read(d);
    bool plain = reader.plain();
    bool all_within = true;
    for (const Command& cmd : commands) {
        if (cmd.numbers.size() % 2 != 0) plain = false;
        for (double v : cmd.numbers)
            if (!(std::fabs(v) <= kPlainLimit)) all_within = false;
    }
    if (!plain) return compute_clamp_numbers(d);
    if (all_within) return std::string(d);
    return clip_path(commands);
}

}  // namespace velmor

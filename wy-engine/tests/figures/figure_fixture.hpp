#pragma once
// The figure tests' model: a small pack of cheap capabilities whose native
// runner counts its solves and spends work steps on request, so tests of the
// budget and of exact figure sets read what the figures spent.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "figures/budget.hpp"
#include "figures/planner.hpp"
#include "num/number_text.hpp"
#include "pack/model_pack.hpp"
#include "py/work_limit.hpp"

namespace wy::figure_fixture {

// Per thread, as the engine's own state is.
struct Meter {
    uint64_t solves = 0;        // runner calls
    std::vector<double> flat_inputs;  // the n of each solve of "flat", the sizes of each of "groups"
    std::vector<std::string> texts;   // the values of each solve of "evaluate"
};
inline thread_local Meter meter;

inline JsonValue number(double x) { return JsonValue::number(num_json_float(x + 0.0)); }
inline JsonValue numbers(const std::vector<double>& xs) {
    std::vector<JsonValue> items;
    for (double x : xs) items.push_back(number(x));
    return JsonValue::array(items);
}

// What the figures read of a SOLVED answer of `key` with these values and inputs.
inline FigurePlan plan_of(std::vector<AnswerValue> values, std::vector<NamedInput> given = {},
                          const char* key = "square");

inline double number_input(const InputMap& in, const char* name) {
    const CoercedInput& c = in.at(name);
    if (const auto* n = std::get_if<CoercedInput::Number>(&c.v)) return n->value;
    return static_cast<double>(std::get<CoercedInput::Integer>(c.v).value);
}

inline std::string text_input(const InputMap& in, const char* name) {
    const auto it = in.find(name);
    return it == in.end() ? std::string() : std::get<CoercedInput::Text>(it->second.v).text;
}

// A formula of names, 0, 1, true, false, "~", "&", "|" and parentheses, under
// an assignment; nothing when it does not read or names an unassigned variable.
class FakeFormula {
public:
    FakeFormula(std::string_view text, const std::map<std::string, bool>& values) : s_(text), values_(values) {}
    std::optional<bool> value() {
        const bool v = either();
        skip();
        if (!ok_ || at_ != s_.size()) return std::nullopt;
        return v;
    }
    // The names that are no constants, sorted, once each.
    static std::vector<std::string> variables(std::string_view text) {
        std::vector<std::string> out;
        for (size_t i = 0; i < text.size();) {
            if (!std::isalnum(static_cast<unsigned char>(text[i]))) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < text.size() && std::isalnum(static_cast<unsigned char>(text[j]))) ++j;
            std::string w(text.substr(i, j - i));
            if (w != "0" && w != "1" && w != "true" && w != "false" && std::find(out.begin(), out.end(), w) == out.end())
                out.push_back(w);
            i = j;
        }
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    void skip() {
        while (at_ < s_.size() && s_[at_] == ' ') ++at_;
    }
    bool primary() {
        skip();
        if (at_ == s_.size()) return ok_ = false;
        if (s_[at_] == '~') {
            ++at_;
            return !primary();
        }
        if (s_[at_] == '(') {
            ++at_;
            const bool v = either();
            skip();
            if (at_ < s_.size() && s_[at_] == ')') ++at_;
            else ok_ = false;
            return v;
        }
        size_t j = at_;
        while (j < s_.size() && std::isalnum(static_cast<unsigned char>(s_[j]))) ++j;
        const std::string w(s_.substr(at_, j - at_));
        at_ = j;
        if (w == "1" || w == "true") return true;
        if (w == "0" || w == "false") return false;
        const auto it = values_.find(w);
        if (w.empty() || it == values_.end()) return ok_ = false;
        return it->second;
    }
    bool both() {
        bool v = primary();
        for (skip(); at_ < s_.size() && s_[at_] == '&'; skip()) {
            ++at_;
            v = primary() && v;
        }
        return v;
    }
    bool either() {
        bool v = both();
        for (skip(); at_ < s_.size() && s_[at_] == '|'; skip()) {
            ++at_;
            v = both() || v;
        }
        return v;
    }
    std::string_view s_;
    size_t at_ = 0;
    const std::map<std::string, bool>& values_;
    bool ok_ = true;
};

// Row r of the variables, the first the most significant bit.
inline std::map<std::string, bool> row_values(const std::vector<std::string>& vars, size_t r) {
    std::map<std::string, bool> values;
    for (size_t i = 0; i < vars.size(); ++i) values[vars[i]] = (r >> (vars.size() - 1 - i)) & 1;
    return values;
}

// satisfiable: satisfiable, models, first_model (an object of the row, or null).
inline RunOutcome fake_satisfiable(const InputMap& in) {
    const std::string formula = text_input(in, "formula");
    const std::vector<std::string> vars = FakeFormula::variables(formula);
    int64_t models = 0;
    JsonValue first;
    for (size_t r = 0; r < (size_t{1} << vars.size()); ++r) {
        const std::map<std::string, bool> values = row_values(vars, r);
        const std::optional<bool> v = FakeFormula(formula, values).value();
        if (!v) return RunOutcome::invalid_input("not a formula");
        if (!*v) continue;
        if (models++ == 0) {
            std::vector<JsonValue::Member> members;
            for (const std::string& name : vars) members.push_back({name, JsonValue::boolean(values.at(name))});
            first = JsonValue::object(members);
        }
    }
    return RunOutcome::solved({{"satisfiable", JsonValue::boolean(models > 0)},
                               {"models", JsonValue::number(models)},
                               {"first_model", first}}, 0);
}

// tally and rows: the number of rows of the formula and of its true rows (no truth value).
inline RunOutcome fake_tally(const InputMap& in) {
    const std::string formula = text_input(in, "formula");
    const std::vector<std::string> vars = FakeFormula::variables(formula);
    int64_t true_rows = 0;
    for (size_t r = 0; r < (size_t{1} << vars.size()); ++r) {
        const std::optional<bool> v = FakeFormula(formula, row_values(vars, r)).value();
        if (!v) return RunOutcome::invalid_input("not a formula");
        true_rows += *v;
    }
    return RunOutcome::solved({{"rows", JsonValue::number(int64_t{1} << vars.size())},
                               {"true_rows", JsonValue::number(true_rows)}}, 0);
}

// implies: true when every row that makes f true makes g true.
inline RunOutcome fake_implies(const InputMap& in) {
    const std::string f = text_input(in, "f"), g = text_input(in, "g");
    const std::vector<std::string> vars = FakeFormula::variables(f + " " + g);
    bool implies = true;
    for (size_t r = 0; r < (size_t{1} << vars.size()); ++r) {
        const std::map<std::string, bool> values = row_values(vars, r);
        const std::optional<bool> a = FakeFormula(f, values).value(), b = FakeFormula(g, values).value();
        if (!a || !b) return RunOutcome::invalid_input("not a formula");
        implies = implies && (!*a || *b);
    }
    return RunOutcome::solved({{"implies", JsonValue::boolean(implies)}}, 0);
}

// evaluate: the formula under "name = word" items (words 1/0/t/f/true/false, any case).
inline RunOutcome fake_evaluate(const InputMap& in) {
    std::map<std::string, bool> values;
    std::string items = text_input(in, "values");
    meter.texts.push_back(items);
    std::replace_if(items.begin(), items.end(), [](char c) { return c == ',' || c == ';' || c == ':' || c == '='; }, ' ');
    std::istringstream words(items);
    for (std::string name, word; words >> name >> word;) {
        std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
        values[name] = word == "1" || word == "t" || word == "true";
    }
    const std::optional<bool> v = FakeFormula(text_input(in, "formula"), values).value();
    if (!v) return RunOutcome::invalid_input("not a formula");
    return RunOutcome::solved({{"value", JsonValue::boolean(*v)}}, 0);
}

inline RunOutcome fake_caesar(const InputMap& in) {
    const int64_t k = std::get<CoercedInput::Integer>(in.at("shift").v).value * (text_input(in, "mode") == "encrypt" ? 1 : -1);
    std::string result;
    for (char c : text_input(in, "message")) {
        const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (u >= 'A' && u <= 'Z') result.push_back(static_cast<char>('A' + ((u - 'A' + k) % 26 + 26) % 26));
    }
    if (result.empty()) return RunOutcome::invalid_input("the message has no letters");
    return RunOutcome::solved({{"result", JsonValue::string(result)}}, 0);
}

// reach: every vertex, in order of first appearance.
inline RunOutcome fake_reach(const InputMap& in) {
    std::vector<JsonValue> order;
    std::vector<std::string> seen;
    for (const Edge& e : std::get<CoercedInput::Edges>(in.at("edges").v).edges)
        for (const std::string& v : {e.u, e.v})
            if (std::find(seen.begin(), seen.end(), v) == seen.end()) {
                seen.push_back(v);
                order.push_back(JsonValue::string(v));
            }
    return RunOutcome::solved({{"order", JsonValue::array(order)}, {"reached", JsonValue::number(int64_t(seen.size()))}}, 0);
}

inline JsonValue complex_number(double re, double im) { return JsonValue::object({{"re", number(re)}, {"im", number(im)}}); }

// roots: the two square roots of c, imaginary for c < 0.
inline RunOutcome fake_roots(const InputMap& in) {
    const double c = number_input(in, "c");
    const double r = std::sqrt(std::fabs(c));
    if (c >= 0) return RunOutcome::solved({{"r1", complex_number(r, 0)}, {"r2", complex_number(-r, 0)}}, 0);
    return RunOutcome::solved({{"r1", complex_number(0, r)}, {"r2", complex_number(0, -r)}}, 0);
}

// shape: a square's area s^2, a circle's 3 s^2, a point's 0.
inline RunOutcome fake_shape(const InputMap& in) {
    const double s = number_input(in, "side");
    const std::string kind = text_input(in, "kind");
    const double area = kind == "square" ? s * s : kind == "circle" ? 3 * s * s : 0;
    return RunOutcome::solved({{"area", number(area)}}, 0);
}

inline RunOutcome fake_vowels(const InputMap& in) {
    auto count = [](const std::string& t) {
        return std::count_if(t.begin(), t.end(), [](char c) { return std::string_view("aeiouAEIOU").find(c) != std::string_view::npos; });
    };
    return RunOutcome::solved({{"count", JsonValue::number(int64_t(count(text_input(in, "first")) + 2 * count(text_input(in, "second"))))}}, 0);
}

// genes: the share of capitals among all letters of both genotypes.
inline RunOutcome fake_genes(const InputMap& in) {
    const std::string all = text_input(in, "mother") + text_input(in, "father");
    const double capitals = static_cast<double>(std::count_if(all.begin(), all.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
    return RunOutcome::solved({{"chance", number(capitals / static_cast<double>(all.size()))}}, 0);
}

// quadrant: "north" or "south", "-east" or "-west", and x + y.
inline RunOutcome fake_quadrant(const InputMap& in) {
    const double x = number_input(in, "x"), y = number_input(in, "y");
    const std::string side = std::string(y >= 0 ? "north" : "south") + (x >= 0 ? "-east" : "-west");
    return RunOutcome::solved({{"side", JsonValue::string(side)}, {"sum", number(x + y)}}, 0);
}

// groups: the sum of the sizes' squares, for distinct whole sizes adding up to at most 12.
inline RunOutcome fake_groups(const InputMap& in) {
    double sum = 0, squares = 0;
    const std::vector<double>& sizes = std::get<CoercedInput::Vector>(in.at("counts").v).values;
    for (double k : sizes) {
        meter.flat_inputs.push_back(k);
        if (k != std::trunc(k) || k < 0) return RunOutcome::invalid_input("sizes are whole numbers");
        if (std::count(sizes.begin(), sizes.end(), k) > 1) return RunOutcome::invalid_input("two groups of one size");
        sum += k;
        squares += k * k;
    }
    if (sum > 12) return RunOutcome::invalid_input("the sizes add up to more than 12");
    return RunOutcome::solved({{"ways", number(squares)}}, 0);
}

using FakeCapability = RunOutcome (*)(const InputMap&);
inline constexpr std::pair<std::string_view, FakeCapability> kFakes[] = {
    {"caesar", fake_caesar},     {"evaluate", fake_evaluate}, {"genes", fake_genes},      {"groups", fake_groups},
    {"implies", fake_implies},   {"quadrant", fake_quadrant}, {"reach", fake_reach},
    {"roots", fake_roots},       {"rows", fake_tally},        {"satisfiable", fake_satisfiable},
    {"shape", fake_shape},       {"tally", fake_tally},       {"vowels", fake_vowels},
};

// square: area, perimeter, side.  parity: is_even, half.  cost: spends n work
// steps, then double = 2n.  flat: always 7 and 3.  lists: t = 0..n-1 and
// x = t / 2 + 1/4.  mixed: out = 1.  The others: kFakes.
inline void fake_run(RunOutcome& out, std::string_view key, const InputMap& in) {
    ++meter.solves;
    if (key == "square") {
        const double s = number_input(in, "side");
        out = RunOutcome::solved({{"area", number(s * s)}, {"perimeter", number(4 * s)}, {"side", number(s)}}, 0);
    } else if (key == "parity") {
        const double n = number_input(in, "n");
        out = RunOutcome::solved({{"is_even", JsonValue::boolean(std::fmod(n, 2) == 0)}, {"half", number(n / 2)}}, 0);
    } else if (key == "cost") {
        const double n = number_input(in, "n");
        for (double i = 0; i < n; ++i)
            if (!work_step().ok()) return;  // stopped at the work ceiling: no answer
        out = RunOutcome::solved({{"double", number(2 * n)}}, 0);
    } else if (key == "flat") {
        meter.flat_inputs.push_back(number_input(in, "n"));
        out = RunOutcome::solved({{"seven", number(7)}, {"tally", number(3)}}, 0);
    } else if (key == "lists") {
        const int64_t n = static_cast<int64_t>(number_input(in, "n"));
        std::vector<JsonValue> t, x;
        for (int64_t i = 0; i < n; ++i) {
            t.push_back(JsonValue::number(i));
            x.push_back(number(static_cast<double>(i) / 2 + 0.25));
        }
        out = RunOutcome::solved({{"t", JsonValue::array(t)}, {"x", JsonValue::array(x)}}, 0);
    } else if (key == "mixed") {
        out = RunOutcome::solved({{"out", number(1)}}, 0);
    } else {
        out = RunOutcome::no_answer();
        for (const auto& [name, run] : kFakes)
            if (name == key) out = run(in);
    }
}

inline const ModelPack& pack() {
    static const ModelPack p = [] {
        std::ifstream in(std::string(WY_TEST_DATA_DIR) + "/figure_pack.json");
        std::stringstream text;
        text << in.rdbuf();
        auto loaded = pack_load(text.str());
        if (!loaded.ok()) throw std::runtime_error("figure pack: " + loaded.error().message);
        ModelPack m = std::move(loaded).value();
        m.runner = fake_run;
        return m;
    }();
    return p;
}

inline FigurePlan plan_of(std::vector<AnswerValue> values, std::vector<NamedInput> given, const char* key) {
    Answer a = answer_new(SOLVED, "");
    a.values = std::move(values);
    return fig_read_plan(pack(), key, a, given);
}

// A context of `key`, a solve taken to cost 2000 steps.
inline FigureEvalContext context(const char* key, std::optional<uint64_t> budget = std::nullopt) {
    FigureEvalContext ctx = fig_eval_context(pack(), key, std::nullopt, budget, std::nullopt);
    fig_calibrate(ctx, 2000);
    return ctx;
}

// The plan of the answer to these inputs, solved under the context; the solve
// is left out of meter.solves. An empty plan when it is not solved.
inline FigurePlan solved_plan(FigureEvalContext& ctx, const std::vector<NamedInput>& given) {
    std::optional<Answer> answer = fig_budgeted_solve(ctx, given);
    meter.solves = 0;
    meter.texts.clear();
    return answer ? fig_read_plan(pack(), ctx.key, *answer, given) : FigurePlan{};
}

// How often `part` stands in `body`.
inline size_t count(const std::string& body, const std::string& part) {
    size_t n = 0;
    for (size_t at = body.find(part); at != std::string::npos; at = body.find(part, at + 1)) ++n;
    return n;
}

}  // namespace wy::figure_fixture

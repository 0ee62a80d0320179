#pragma once
// What the tests over the model's figure documents share: the figures of a
// request drawn as the desktop asks for them (right after the computation, on
// the same thread), the requests of every worked example and of every
// capability at its largest inputs, and a reader of a document's elements.
//
//   figures_of(R"({"key":"catalan","inputs":{"n":"10"},"target":null})")  -> its figures
//   elements(svg, "text")  -> every <text> with its attributes and its content unescaped
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "answer.hpp"
#include "figures/figures.hpp"

namespace wy::dm::figure_documents {

// One figure as its record reads.
struct Figure {
    std::string slug, title, svg, caption;
};

// The figures drawn right after the computation of a request (none when it is not solved).
inline std::vector<Figure> figures_of(const std::string& request) {
    if (testing::answer_request(request).outcome != "SOLVED") return {};
    std::vector<Figure> out;
    JsonParseResult parsed = json_parse(fig_figures_for_request(dm_model(), request));
    if (!parsed.ok()) return out;
    for (const JsonValue& f : parsed.value->items())
        out.push_back({f.find("slug")->as_string(), f.find("title")->as_string(), f.find("svg")->as_string(),
                       f.find("caption")->as_string()});
    return out;
}

inline JsonValue document(const char* name) {
    std::ifstream file(std::string(DM_DOCUMENTS_DIR "/") + name);
    std::stringstream text;
    text << file.rdbuf();
    JsonParseResult parsed = json_parse(text.str());
    return parsed.ok() ? *parsed.value : JsonValue::object();
}

inline std::string request(const std::string& key, const JsonValue& inputs) {
    return R"({"key": )" + json_quote(key) + R"(, "inputs": )" + json_write(inputs) + R"(, "target": null})";
}

// Every worked example of the descriptor as a request: each value as its text, its unit after it.
inline std::vector<std::string> worked_examples() {
    const JsonValue descriptor = document("descriptor.json");
    std::vector<std::string> out;
    const JsonValue* caps = descriptor.find("caps");
    if (!caps) return out;
    for (const auto& [key, cap] : caps->members()) {
        JsonValue inputs = JsonValue::object();
        for (const auto& [symbol, value_unit] : cap.find("example")->members()) {
            std::string value = value_unit.items()[0].as_string();
            if (!value_unit.items()[1].as_string().empty()) value += " " + value_unit.items()[1].as_string();
            inputs.set(symbol, JsonValue::string(value));
        }
        out.push_back(request(key, inputs));
    }
    return out;
}

// Every capability at its largest inputs: from its worked example, each whole
// number input at its declared largest value in turn, and all of them at once.
inline std::vector<std::string> largest_inputs() {
    const JsonValue descriptor = document("descriptor.json"), pack = document("forms.json");
    std::vector<std::string> out;
    const JsonValue* caps = descriptor.find("caps");
    const JsonValue* procedures = pack.find("procedures");
    if (!caps || !procedures) return out;
    for (const JsonValue& p : procedures->items()) {
        const std::string key = p.find("key")->as_string();
        const JsonValue* cap = caps->find(key);
        if (!cap) continue;
        JsonValue example = JsonValue::object();
        for (const auto& [symbol, value_unit] : cap->find("example")->members())
            example.set(symbol, JsonValue::string(value_unit.items()[0].as_string()));
        JsonValue all = example;
        size_t bounded = 0;
        for (const JsonValue& in : p.find("inputs")->items()) {
            const JsonValue* type = in.find("type");
            const JsonValue* max = in.find("max");
            const std::string symbol = in.find("symbol")->as_string();
            if (!type || type->as_string() != "integer" || !max || !example.find(symbol)) continue;
            JsonValue one = example;
            one.set(symbol, JsonValue::string(max->number_text()));
            all.set(symbol, JsonValue::string(max->number_text()));
            out.push_back(request(key, one));
            ++bounded;
        }
        if (bounded > 1) out.push_back(request(key, all));
    }
    return out;
}

// Requests whose figures are hard to draw truly: answers that grow by many
// powers of ten (from 0 too), signed ones, answers that jump between -1, 0 and
// 1, answers near 10^15 and lists of every kind (indices, names, sorted
// quantities, quantities in their own order).
inline std::vector<std::string> hard_requests() {
    const char* const requests[] = {
        R"({"key":"stirling2","inputs":{"n":"10","k":"4"},"target":null})",
        R"({"key":"stirling2","inputs":{"n":"30","k":"4"},"target":null})",
        R"({"key":"derangements","inputs":{"n":"10"},"target":null})",
        R"({"key":"derangements","inputs":{"n":"100"},"target":null})",
        R"({"key":"fibonacci","inputs":{"n":"500"},"target":null})",
        R"({"key":"catalan","inputs":{"n":"200"},"target":null})",
        R"({"key":"bell","inputs":{"n":"100"},"target":null})",
        R"({"key":"integer_partitions","inputs":{"n":"1000"},"target":null})",
        R"({"key":"permutations","inputs":{"n":"30","k":"10"},"target":null})",
        R"({"key":"combinations","inputs":{"n":"1000","k":"500"},"target":null})",
        R"({"key":"lattice_paths","inputs":{"right":"10","up":"10"},"target":null})",
        R"({"key":"stirling1","inputs":{"n":"30","k":"3"},"target":null})",
        R"({"key":"binomial_term","inputs":{"a":"-2","b":"3","n":"10","k":"5"},"target":null})",
        R"({"key":"bernoulli","inputs":{"n":"10"},"target":null})",
        R"({"key":"bernoulli","inputs":{"n":"30"},"target":null})",
        R"({"key":"mobius","inputs":{"n":"12"},"target":null})",
        R"({"key":"mobius","inputs":{"n":"30"},"target":null})",
        R"({"key":"legendre_symbol","inputs":{"a":"5","p":"11"},"target":null})",
        R"({"key":"mod_reduce","inputs":{"a":"-17","m":"5"},"target":null})",
        R"({"key":"extended_gcd","inputs":{"a":"240","b":"46"},"target":null})",
        R"({"key":"is_prime","inputs":{"n":"2147483647"},"target":null})",
        R"({"key":"mod_pow","inputs":{"base":"2","exponent":"1000000","modulus":"1000000007"},"target":null})",
        R"({"key":"linear_diophantine","inputs":{"a":"1000000000000000","b":"18","c":"30"},"target":null})",
        R"({"key":"truth_table","inputs":{"formula":"p & q | ~r"},"target":null})",
        R"({"key":"graph_degrees","inputs":{"edges":"1-2, 1-3, 2-3, 3-4"},"target":null})",
        R"({"key":"prufer_encode","inputs":{"edges":"1-4, 2-4, 3-4, 4-5, 5-6"},"target":null})",
        R"({"key":"chromatic_number","inputs":{"edges":"1-2, 2-3, 3-1, 3-4"},"target":null})",
        R"({"key":"divisor_functions","inputs":{"n":"720720"},"target":null})",
        R"({"key":"cf_rational","inputs":{"numerator":"415","denominator":"93"},"target":null})",
        R"({"key":"cf_sqrt","inputs":{"d":"94"},"target":null})",
        R"({"key":"sqrt_mod","inputs":{"a":"10","p":"13"},"target":null})",
    };
    return {std::begin(requests), std::end(requests)};
}

// One element of a figure's body: its attributes and, for a text, its content
// unescaped, without the marks of the runs it raises above its line (an
// exponent: "10<tspan dy="-0.4em">8</tspan>" is the content "108", raised,
// written "10^8").
struct Element {
    std::map<std::string, std::string> attributes;
    std::string content;
    std::string written;  // the content with "^" before each raised run
    bool raised = false;  // a run of the text stands above its line

    std::string at(const std::string& name) const {
        const auto it = attributes.find(name);
        return it == attributes.end() ? std::string() : it->second;
    }
    double number(const std::string& name) const { return std::stod(at(name)); }
};

inline std::string unescaped(std::string s) {
    for (const auto& [entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
        for (size_t at; (at = s.find(entity)) != std::string::npos;) s.replace(at, std::string(entity).size(), c);
    return s;
}

// The elements of one tag name in document order (the figures write attributes in double quotes).
inline std::vector<Element> elements(const std::string& svg, const std::string& tag) {
    std::vector<Element> out;
    for (size_t at = 0; (at = svg.find("<" + tag + " ", at)) != std::string::npos;) {
        const size_t end = svg.find('>', at);
        Element e;
        for (size_t a = at + tag.size() + 2; a < end;) {
            const size_t eq = svg.find("=\"", a);
            if (eq == std::string::npos || eq > end) break;
            const size_t close = svg.find('"', eq + 2);
            e.attributes[svg.substr(a, eq - a)] = svg.substr(eq + 2, close - eq - 2);
            a = close + 2;
        }
        if (tag == "text") {
            std::string content = svg.substr(end + 1, svg.find("</text>", end) - end - 1), written;
            for (size_t at = 0; at < content.size();) {
                if (content[at] != '<') {
                    written += content[at++];
                    continue;
                }
                const size_t close = content.find('>', at);
                if (content.compare(at, 12, "<tspan dy=\"-") == 0) {
                    e.raised = true;
                    written += '^';
                }
                at = close + 1;
            }
            e.written = unescaped(written);
            written.erase(std::remove(written.begin(), written.end(), '^'), written.end());
            e.content = unescaped(written);
        }
        out.push_back(std::move(e));
        at = end;
    }
    return out;
}

inline bool has_class(const Element& e, std::string_view css) {
    std::istringstream classes(e.at("class"));
    for (std::string c; classes >> c;)
        if (c == css) return true;
    return false;
}

// The document points of the curves' paths ("M1,2 L3,4 M5,6" is two runs).
inline std::vector<std::vector<std::pair<double, double>>> curve_runs(const std::string& svg) {
    std::vector<std::vector<std::pair<double, double>>> runs;
    for (const Element& p : elements(svg, "path")) {
        if (p.at("class").rfind("wyp-c", 0) != 0) continue;
        std::istringstream d(p.at("d"));
        for (std::string command; d >> command;) {
            const size_t comma = command.find(',');
            if (command[0] == 'M' || runs.empty()) runs.emplace_back();
            runs.back().push_back({std::stod(command.substr(1, comma - 1)), std::stod(command.substr(comma + 1))});
        }
    }
    return runs;
}

}  // namespace wy::dm::figure_documents

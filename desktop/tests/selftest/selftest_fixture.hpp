#pragma once
// Shared by the self-test tests: a run captured into texts, its report with the
// machine-dependent parts (times, the slowest label, the thread count) masked,
// and sources whose computations are fakes chosen by the capability's key.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "model/dm_model.hpp"
#include "selftest/selftest.hpp"

namespace velmor::test {

struct Captured {
    int status = -1;
    std::string out, err;
};

// Runs with VELMOR_SELFTEST_VERBOSE present (with the empty value) or absent.
inline Captured run_captured(const SelftestSources& sources, bool verbose = false) {
    if (verbose) setenv("VELMOR_SELFTEST_VERBOSE", "", 1);
    else unsetenv("VELMOR_SELFTEST_VERBOSE");
    char *out_bytes = nullptr, *err_bytes = nullptr;
    size_t out_size = 0, err_size = 0;
    std::FILE* out = open_memstream(&out_bytes, &out_size);
    std::FILE* err = open_memstream(&err_bytes, &err_size);
    Captured c;
    c.status = selftest_run_with(sources, out, err);
    std::fclose(out);
    std::fclose(err);
    c.out.assign(out_bytes, out_size);
    c.err.assign(err_bytes, err_size);
    std::free(out_bytes);
    std::free(err_bytes);
    unsetenv("VELMOR_SELFTEST_VERBOSE");
    return c;
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
        out.push_back(text.substr(from, nl - from));
    if (from < text.size()) out.push_back(text.substr(from));
    return out;
}

// A table row: an id and five whole numbers, the last one the time.
inline bool is_table_row(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    int numbers = 0;
    if (!(in >> word)) return false;
    while (in >> word) {
        if (word.find_first_not_of("0123456789") != std::string::npos) return false;
        ++numbers;
    }
    return numbers == 5;
}

// The report with the rows' times, and the SUMMARY's slowest time and label,
// total time and thread count, replaced by "~".
inline std::string masked(const std::string& report) {
    std::string out;
    for (std::string line : lines_of(report)) {
        if (is_table_row(line)) {
            line.erase(line.find_last_not_of("0123456789") + 1);
            line.erase(line.find_last_not_of(' ') + 1);
            line += " ~";
        } else if (line.starts_with("SUMMARY ")) {
            const size_t from = line.find(" slowest="), to = line.rfind(" => ");
            if (from != std::string::npos && to != std::string::npos && from < to)
                line.replace(from, to - from, " slowest=~ms (~) total=~s threads=~");
        }
        out += line + "\n";
    }
    return out;
}

inline wy::JsonValue J(std::string_view text) {
    wy::JsonParseResult r = wy::json_parse(text);
    EXPECT_TRUE(r.ok()) << text;
    return r.ok() ? *r.value : wy::JsonValue();
}

// A catalog entry of one model with one topic per list of keys.
inline IndexModel catalog_entry(std::string id, std::string display, std::vector<std::vector<std::string>> topics) {
    IndexModel m;
    m.id = std::move(id);
    m.display = std::move(display);
    for (size_t i = 0; i < topics.size(); ++i) {
        IndexTopic t;
        t.name = "topic " + std::to_string(i);
        for (const std::string& key : topics[i]) t.caps.push_back({key, key, "procedure"});
        m.topics.push_back(std::move(t));
    }
    return m;
}

// Sources over a catalog and descriptors of the test's own, whose
// computations are chosen by the key's first word:
//   missing...  no form (the model lacks it)
//   solved...   SOLVED with an explanation
//   plain...    SOLVED without one
//   needs...    NEEDS_INPUT "give n"
//   boom...     throws std::runtime_error("boom")
//   throws...   throws an int
//   drawn...    SOLVED with two figures: "graph" drawn, "tree" not
// and whose question "own:{key}" reads as the capability, "alt:{key}" as
// another one with it among the alternatives, "other" as another one alone
// and anything else as a notice.
struct FakeSources {
    std::vector<ModelEntry> models{{"discrete_math", wy::dm::dm_model, ""}};
    std::vector<IndexModel> catalog;
    std::vector<ModelData> data{ModelData{}};

    SelftestSources sources() const {
        SelftestSources s;
        s.models = models;
        s.catalog = [this]() -> const std::vector<IndexModel>& { return catalog; };
        s.model_data = [this](size_t i) -> const ModelData& { return data.at(i); };
        s.input_rows = [](std::string_view key) -> std::optional<CapabilityForm> {
            if (key.starts_with("missing")) return std::nullopt;
            CapabilityForm f;
            f.key = std::string(key);
            return f;
        };
        s.compute = [](const ModelEntry&, const CapabilityForm& form) {
            const std::string& key = form.key;
            if (key.starts_with("boom")) throw std::runtime_error("boom");
            if (key.starts_with("throws")) throw 7;
            ComputeResult r;
            r.request = key;
            if (key.starts_with("needs")) {
                r.outcome = "NEEDS_INPUT";
                r.message = "give n";
                return r;
            }
            r.outcome = "SOLVED";
            r.solved = true;
            if (!key.starts_with("plain")) r.explanation = "because";
            return r;
        };
        s.figures = [](ModelAccessor, std::string_view request, bool dark, float scale) {
            std::vector<RenderedFigure> out;
            // Drawn as the self-test asks: light theme, scale 1.0.
            if (!request.starts_with("drawn") || dark || scale != 1.0f) return out;
            RenderedFigure graph, tree;
            graph.slug = "graph";
            graph.image = std::make_shared<FigureImage>();
            tree.slug = "tree";
            out.push_back(graph);
            out.push_back(tree);
            return out;
        };
        s.ask = [](std::string_view question) -> AskOutcome {
            auto hit = [](std::string_view key) {
                SearchHit h;
                h.key = std::string(key);
                h.model_id = "discrete_math";
                return h;
            };
            auto reading = [&](std::string_view key, std::vector<SearchHit> alternatives = {}) {
                AskReading r;
                r.hit = hit(key);
                r.alternatives = std::move(alternatives);
                return r;
            };
            if (question.starts_with("own:")) return reading(question.substr(4));
            if (question.starts_with("alt:")) return reading("elsewhere", {hit("x"), hit(question.substr(4))});
            if (question == "other") return reading("elsewhere");
            AskNotice notice;
            notice.message = "not understood";
            return notice;
        };
        return s;
    }
};

}  // namespace velmor::test

// The successive matches of a whole text as plain span lists, for callers that
// need no match values (the expression readers find identifiers this way).
#include "py/re/engine.hpp"

namespace wy {

PyResult<std::vector<std::vector<ReSpan>>> pyre_all_matches(const CompiledPattern& p, std::string_view text) {
    std::vector<std::vector<ReSpan>> all;
    size_t stored = 0;
    TRY(re_engine::for_each_match(p, text, [&](const std::vector<ReSpan>& spans) -> PyResult<bool> {
        stored += spans.size();
        if (stored > re_engine::kMaxResultItems) return re_engine::result_too_large();
        all.push_back(spans);
        return true;
    }));
    return all;
}

PyResult<std::vector<ReSpan>> pyre_match_spans(const CompiledPattern& p, std::string_view text) {
    std::vector<ReSpan> out;
    TRY(re_engine::for_each_match(p, text, [&](const std::vector<ReSpan>& spans) -> PyResult<bool> {
        if (out.size() >= re_engine::kMaxResultItems) return re_engine::result_too_large();
        out.push_back(spans[0]);
        return true;
    }));
    return out;
}

}  // namespace wy

#pragma once
// The payloads of `re.Pattern` and `re.Match` values. The compiled pattern
// itself (py/re/regex.hpp) is shared read-only between values and the
// thread's pattern cache.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "py/value.hpp"

namespace wy {

struct CompiledPattern;

struct PatternObj final : Obj {
    std::string source;  // the pattern text as the procedure wrote it (for its repr)
    int64_t flags = 0;
    std::shared_ptr<const CompiledPattern> compiled;
};

struct MatchObj final : Obj {
    std::shared_ptr<const CompiledPattern> pattern;  // its group count and names
    PyValue subject;  // the whole searched str, not cut at endpos
    // Byte offsets into the subject per group 0 .. G (group 0 is the whole
    // match); {-1, -1} for a group that did not take part.
    std::vector<std::pair<int64_t, int64_t>> spans;
};

}  // namespace wy

#pragma once
// The payloads of `re.Pattern` and `re.Match` values.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "py/value.hpp"

namespace wy {

// A compiled pattern as the regular-expression module keeps it.
struct CompiledPattern;

struct PatternObj final : Obj {
    std::string source;  // the pattern text as the procedure wrote it
    int64_t flags = 0;
    std::shared_ptr<const CompiledPattern> compiled;
};

struct MatchObj final : Obj {
    PyValue pattern;  // the re.Pattern that matched
    PyValue subject;  // the searched str
    // Byte offsets into the subject per group (group 0 is the whole match);
    // {-1, -1} for a group that did not take part.
    std::vector<std::pair<int64_t, int64_t>> spans;
    int64_t pos = 0, endpos = 0;  // the searched window, in characters
};

}  // namespace wy

#pragma once
// PCRE2 glue shared by the re module's files (internal): compiling one engine
// form, running one match attempt into group spans, and the walk over the
// successive matches of a text. Only files of py/re include this header.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "py/re/regex.hpp"

namespace wy::re_engine {

// Backtracking steps one match attempt may take (PCRE2's match limit), and the
// depth and heap (KiB) its backtracking may use; past any: Other "re.error: ...".
inline constexpr uint32_t kMatchLimit = 1'000'000;
inline constexpr uint32_t kDepthLimit = 1'000'000;
inline constexpr PCRE2_SIZE kHeapLimitKiB = 128 * 1024;
// The per-thread stack of machine-code matching: its first and largest size.
inline constexpr size_t kJitStackStart = 32 * 1024;
inline constexpr size_t kJitStackMax = 1024 * 1024;

// Ceilings on what sub, split, findall and the match lists may build: the result
// is refused with Overflow before it grows past them. A text's is the runtime's.
inline constexpr size_t kMaxResultBytes = PY_MAX_STR_BYTES;
inline constexpr size_t kMaxResultItems = size_t{1} << 24;
inline PyError result_too_large() { return overflow_error(); }

// Compiles one form given in PCRE2's syntax; a refusal is Other "re.error: {}"
// with the engine's description.
PyResult<ReEngineCode> compile_form(std::string_view text);

// One match attempt of `code` on `hay` (the subject as far as the anchors see it)
// from byte `start`. True with `spans` holding groups 0 .. group_count, false for
// no match, or the engine's error as Other "re.error: {}". `anchored` accepts only
// a match starting at `start`; `utf_checked` skips the engine's UTF-8 check of a
// text it has already checked.
PyResult<bool> run(const pcre2_code* code, std::string_view hay, size_t start, size_t group_count, bool anchored,
                   bool utf_checked, std::vector<ReSpan>& spans);

// A new `re.Match` of `text` (a str) with the spans of groups 0 .. G.
PyValue new_match_value(const PatternRef& p, const PyValue& text, std::vector<ReSpan> spans);

// A parsed re.sub template: literal text and group references, in order.
struct TemplatePiece {
    std::string literal;
    int64_t group = -1;  // a group reference when >= 0 (then `literal` is empty)
};
// Reads a template against the pattern's groups; its errors are Other "re.error: ...".
PyResult<std::vector<TemplatePiece>> parse_template(std::string_view t, const CompiledPattern& p);
// Appends the expansion for one match of `text`; a group that took no part adds
// nothing. Refuses (Overflow) to grow `out` past kMaxResultBytes.
PyStatus expand_template(const std::vector<TemplatePiece>& pieces, const std::vector<ReSpan>& spans,
                         std::string_view text, std::string& out);

// Appends `piece`, refusing (Overflow) to grow `out` past kMaxResultBytes.
inline PyStatus append_capped(std::string& out, std::string_view piece) {
    if (piece.size() > kMaxResultBytes - out.size()) return result_too_large();
    out += piece;
    return {};
}

// Bytes of the character at `at`; 1 at (or past) the end, so a walk steps past it.
inline size_t char_step(std::string_view s, size_t at) {
    if (at >= s.size()) return 1;
    unsigned char c = static_cast<unsigned char>(s[at]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return n < s.size() - at ? n : s.size() - at;
}

// Calls on_match(spans) -> PyResult<bool> for every successive match of the whole
// text, in order, until it answers false: after a non-empty match the next search
// starts at its end; after an empty one a character later, and an empty match
// ending where the previous match ended is not reported. Stops at the first
// error, of the engine or of on_match.
template <class F>
PyStatus for_each_match(const CompiledPattern& p, std::string_view text, F&& on_match) {
    const pcre2_code* code = p.form(ReForm::Search);
    std::vector<ReSpan> spans;
    std::optional<size_t> last_end;
    bool checked = false;
    size_t start = 0;
    while (start <= text.size()) {
        bool found = TRY(run(code, text, start, p.group_count, false, checked, spans));
        checked = true;
        if (!found) break;
        size_t ms = static_cast<size_t>(spans[0].first), me = static_cast<size_t>(spans[0].second);
        if (ms < start || me < ms) return internal_defect("a match outside its search window");
        if (ms == me) {
            start = me + char_step(text, me);
            if (last_end == me) continue;
        } else {
            start = me;
        }
        last_end = me;
        bool go_on = TRY(on_match(static_cast<const std::vector<ReSpan>&>(spans)));
        if (!go_on) break;
    }
    return {};
}

}  // namespace wy::re_engine

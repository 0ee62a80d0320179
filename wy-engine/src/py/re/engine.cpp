// PCRE2 contexts and the per-thread match data behind every match attempt.
#include "py/re/engine.hpp"

#include <cstdlib>
#include <memory>
#include <string>

namespace wy {

void ReEngineCodeFree::operator()(pcre2_real_code_8* code) const { pcre2_code_free(code); }

namespace re_engine {

namespace {

// UTF-8 with Unicode properties for \d, \w, \s, \b and case folding; "^" under
// MULTILINE also after a final newline (as Python); "\C" refused because it
// could end a match inside a character.
constexpr uint32_t kCompileOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_CIRCUMFLEX | PCRE2_NEVER_BACKSLASH_C;

std::string engine_message(int code) {
    PCRE2_UCHAR buf[256];
    int n = pcre2_get_error_message(code, buf, sizeof buf);
    if (n < 0) return "error " + std::to_string(code);
    return std::string(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

// Contexts are only read while compiling or matching, so one of each serves every
// thread. Their creation fails only when memory is exhausted, which ends the
// process anyway.
const pcre2_compile_context* compile_context() {
    static pcre2_compile_context* ctx = [] {
        pcre2_compile_context* c = pcre2_compile_context_create(nullptr);
        if (!c) std::abort();
        pcre2_set_newline(c, PCRE2_NEWLINE_LF);  // "." and "$" know "\n" alone, as Python
        return c;
    }();
    return ctx;
}

// Machine-code matching keeps its backtracking on a stack of its own; each thread
// has one, handed out through the (shared) match context at match time.
struct ThreadJitStack {
    pcre2_jit_stack* stack = nullptr;
    ~ThreadJitStack() { pcre2_jit_stack_free(stack); }
};
thread_local ThreadJitStack thread_jit_stack;

pcre2_jit_stack* jit_stack_of_thread(void*) {
    if (!thread_jit_stack.stack) thread_jit_stack.stack = pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr);
    return thread_jit_stack.stack;  // none (out of memory) lets PCRE2 use its small default
}

pcre2_match_context* match_context() {
    static pcre2_match_context* ctx = [] {
        pcre2_match_context* c = pcre2_match_context_create(nullptr);
        if (!c) std::abort();
        pcre2_set_match_limit(c, kMatchLimit);
        pcre2_set_depth_limit(c, kDepthLimit);
        pcre2_set_heap_limit(c, kHeapLimitKiB);
        pcre2_jit_stack_assign(c, jit_stack_of_thread, nullptr);
        return c;
    }();
    return ctx;
}

// The thread's match data, grown to the most groups a pattern has needed; its
// spans are copied out right after each attempt, so a nested match (from a
// replacement function) may reuse it.
struct ThreadMatchData {
    pcre2_match_data* md = nullptr;
    uint32_t pairs = 0;
    ~ThreadMatchData() { pcre2_match_data_free(md); }

    pcre2_match_data* for_groups(size_t group_count) {
        if (group_count + 1 > pairs || !md) {
            pcre2_match_data_free(md);
            pairs = static_cast<uint32_t>(group_count + 1);
            md = pcre2_match_data_create(pairs, nullptr);
            if (!md) std::abort();
        }
        return md;
    }
};
thread_local ThreadMatchData thread_md;

}  // namespace

PyResult<ReEngineCode> compile_form(std::string_view text) {
    int err = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()), text.size(),
                                     kCompileOptions, &err, &offset, const_cast<pcre2_compile_context*>(compile_context()));
    if (!code) return other_error("re.error: " + engine_message(err));
    // Machine code where the platform has it (several times faster); without it
    // the interpreter runs the same pattern with the same results.
    (void)pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    return ReEngineCode(code);
}

PyResult<bool> run(const pcre2_code* code, std::string_view hay, size_t start, size_t group_count, bool anchored,
                   bool utf_checked, std::vector<ReSpan>& spans) {
    pcre2_match_data* md = thread_md.for_groups(group_count);
    uint32_t options = (anchored ? PCRE2_ANCHORED : 0) | (utf_checked ? PCRE2_NO_UTF_CHECK : 0);
    PCRE2_SPTR subject = reinterpret_cast<PCRE2_SPTR>(hay.empty() ? "" : hay.data());
    int rc = pcre2_match(code, subject, hay.size(), start, options, md, match_context());
    std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> deep(nullptr, pcre2_match_data_free);
    if (rc == PCRE2_ERROR_JIT_STACKLIMIT) {
        // Deep backtracking can outgrow the machine-code stack while the
        // interpreter, under its own depth and heap limits, still finishes. Its
        // backtracking frames live in the match data: a block of its own keeps
        // them from staying with the thread.
        deep.reset(pcre2_match_data_create(static_cast<uint32_t>(group_count + 1), nullptr));
        if (!deep) std::abort();
        md = deep.get();
        rc = pcre2_match(code, subject, hay.size(), start, options | PCRE2_NO_JIT, md, match_context());
    }
    if (rc == PCRE2_ERROR_NOMATCH) return false;
    if (rc < 0) return other_error("re.error: " + engine_message(rc));
    if (rc == 0) return internal_defect("match data too small for the pattern's groups");
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
    spans.assign(group_count + 1, RE_NO_SPAN);
    size_t set = static_cast<size_t>(rc) < group_count + 1 ? static_cast<size_t>(rc) : group_count + 1;
    for (size_t i = 0; i < set; ++i)
        if (ov[2 * i] != PCRE2_UNSET)
            spans[i] = {static_cast<int64_t>(ov[2 * i]), static_cast<int64_t>(ov[2 * i + 1])};
    return true;
}

}  // namespace re_engine
}  // namespace wy

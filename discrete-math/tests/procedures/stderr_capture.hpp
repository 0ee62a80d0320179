#pragma once
// What a piece of code writes to standard error (file descriptor 2), and the
// WY_DEBUG switch set or cleared for the duration of a scope.
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace wy::dm::test {

// Runs f with descriptor 2 sent to a temporary file; gives what f wrote.
template <class F>
std::string stderr_of(F&& f) {
    std::fflush(stderr);
    FILE* sink = std::tmpfile();
    int saved = ::dup(2);
    ::dup2(::fileno(sink), 2);
    f();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::string text;
    std::rewind(sink);
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, sink)) > 0;) text.append(buf, n);
    std::fclose(sink);
    return text;
}

// WY_DEBUG set to `value` (nullopt: unset) until the end of the scope.
class DebugSwitch {
public:
    explicit DebugSwitch(std::optional<std::string> value) {
        if (const char* old = std::getenv("WY_DEBUG")) saved_ = old;
        apply(value);
    }
    ~DebugSwitch() { apply(saved_); }
    DebugSwitch(const DebugSwitch&) = delete;
    DebugSwitch& operator=(const DebugSwitch&) = delete;

private:
    static void apply(const std::optional<std::string>& v) {
        if (v)
            ::setenv("WY_DEBUG", v->c_str(), 1);
        else
            ::unsetenv("WY_DEBUG");
    }
    std::optional<std::string> saved_;
};

}  // namespace wy::dm::test

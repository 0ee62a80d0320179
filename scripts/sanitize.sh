#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test through CTest there. Any sanitizer report fails
# the run, except leaks inside fontconfig and libdbus, which keep caches for the
# life of the process that the program has no way to free (scripts/lsan.supp).
# Much slower than scripts/test.sh, and separate from it.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
WY_SANITIZE=ON WY_BUILD_TYPE=RelWithDebInfo WY_BUILD_DIR=build-asan bash scripts/setup.sh
ctest --test-dir build-asan --output-on-failure --parallel "${WY_JOBS:-$(nproc)}"

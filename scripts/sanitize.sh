#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test through CTest there. Any sanitizer report fails
# the run, except leaks inside fontconfig and libdbus, which keep caches for the
# life of the process that the program has no way to free (scripts/lsan.supp).
# Much slower than scripts/test.sh, which runs only the question reader's tests
# so (scripts/sanitize-reader.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer_options.sh
WY_SANITIZE=ON WY_BUILD_TYPE=RelWithDebInfo WY_BUILD_DIR=build-asan bash scripts/setup.sh
ctest --test-dir build-asan --output-on-failure --parallel "${WY_JOBS:-$(nproc)}"

#!/usr/bin/env bash
# Builds the question reader, what it stands on and dm-json with AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs the reader's tests there: the engine's
# ask tests and the model's (dm_ask_tests, among them every documented question
# asked as written and dm-json --ask end to end). Only what those tests
# need is built, at -O1 with line tables only (build type Check), into
# build-asan-reader/ (WY_ASAN_BUILD_DIR names another). Any sanitizer report fails the run,
# also one in a process whose exit no test looks at, except leaks inside
# fontconfig and libdbus (scripts/lsan.supp). scripts/test.sh runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${WY_ASAN_BUILD_DIR:-build-asan-reader}"
WY_SANITIZE=ON WY_BUILD_TYPE=Check WY_BUILD_DIR="$dir" WY_TARGETS="wy_ask_tests dm_ask_tests dm-json" \
  bash scripts/setup.sh

source scripts/sanitizer_options.sh
# Every report goes to a file of its own as well as being fatal to its process.
reports="$(mktemp -d)"
trap 'rm -rf "$reports"' EXIT
export ASAN_OPTIONS="$ASAN_OPTIONS:log_path=$reports/report"
export UBSAN_OPTIONS="$UBSAN_OPTIONS:log_path=$reports/report"
jobs="${WY_JOBS:-$(nproc)}"
status=0
ctest --test-dir "$dir" -L '^wy_ask_tests$' --output-on-failure --no-tests=error --parallel "$jobs" || status=1
ctest --test-dir "$dir" -L '^dm_ask_tests$' --output-on-failure --no-tests=error --parallel "$jobs" || status=1
if compgen -G "$reports/report*" >/dev/null; then
  echo "sanitizer reports:" >&2
  cat "$reports"/report* >&2
  status=1
fi
exit "$status"

#!/usr/bin/env bash
# Sets up, builds and runs every test through CTest, then runs the question
# reader's tests again built with the sanitizers (scripts/sanitize-reader.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ctest --test-dir "${WY_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)"
bash scripts/sanitize-reader.sh

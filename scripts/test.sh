#!/usr/bin/env bash
# Sets up, builds and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ctest --test-dir "${WY_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)"

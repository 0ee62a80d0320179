#!/usr/bin/env bash
# Sets up (with clang), builds with clang++ into build-clang/ and runs every test
# through CTest there: the code must stay portable to both of Debian's compilers.
# Every source is compiled alone there, not in the batches of the usual build:
# a source that compiles only beside another (a helper it uses but does not
# define) fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
WY_UNITY=OFF WY_CLANG=ON WY_BUILD_DIR=build-clang bash scripts/setup.sh
ctest --test-dir build-clang --output-on-failure --parallel "${WY_JOBS:-$(nproc)}"

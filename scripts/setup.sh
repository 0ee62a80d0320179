#!/usr/bin/env bash
# Installs the Debian packages the project needs (only the missing ones, after one
# `apt-get update`), then configures and builds into build/. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential g++ cmake pkg-config ninja-build
  libgmp-dev libmpfr-dev libpcre2-dev libicu-dev libhunspell-dev hunspell-en-us
  libgtest-dev libgmock-dev libbenchmark-dev libgoogle-perftools-dev
  libsdl2-dev libimgui-dev libgl-dev libegl-dev libstb-dev
  librsvg2-dev libcairo2-dev libfontconfig-dev
  fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth libgl1-mesa-dri x11-utils
  xdotool imagemagick tesseract-ocr tesseract-ocr-eng xclip strace
  clang
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build_type="${WY_BUILD_TYPE:-Release}"
extra=()
[ "${WY_SANITIZE:-OFF}" = "ON" ] && extra+=(-DWY_SANITIZE=ON)
[ "${WY_CLANG:-OFF}" = "ON" ] && extra+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
[ "${WY_UNITY:-ON}" = "OFF" ] && extra+=(-DCMAKE_UNITY_BUILD=OFF)
cmake -S . -B "${WY_BUILD_DIR:-build}" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "${extra[@]}"
# WY_TARGETS, when set, names the only targets built (a space between two).
targets=()
if [ -n "${WY_TARGETS:-}" ]; then
  read -r -a names <<<"$WY_TARGETS"
  targets=(--target "${names[@]}")
fi
cmake --build "${WY_BUILD_DIR:-build}" --parallel "${WY_JOBS:-$(nproc)}" "${targets[@]}"

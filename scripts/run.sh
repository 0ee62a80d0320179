#!/usr/bin/env bash
# Sets up, builds and starts VELMOR: the window on a desktop, the self-test on a
# machine without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/velmor "$@"
else
  exec build/bin/velmor --selftest
fi

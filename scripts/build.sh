#!/usr/bin/env bash
# Configures and builds Corvane into build/ (or $CORVANE_BUILD_DIR), with $CORVANE_JOBS compile
# jobs at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${CORVANE_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "${CORVANE_JOBS:-$(nproc)}"

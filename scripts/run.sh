#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database when absent and starts Corvane on it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
build="${CORVANE_BUILD_DIR:-build}"
exec "$build/bin/corvane" --demo-db "${CORVANE_DEMO_DB:-$build/corvane-demo.db}" "$@"

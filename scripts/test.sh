#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: on database files (SQLite), then
# on a PostgreSQL server this script starts in a temporary folder and stops at the end. Extra
# arguments go to both CTest runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
build="${CORVANE_BUILD_DIR:-build}"
jobs="$(nproc)"

echo "== Tests on database files (SQLite)"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" "$@")

echo "== Tests on a PostgreSQL server"
# shellcheck source=scripts/test-server.sh
source scripts/test-server.sh
start_test_server
(cd "$build" && CORVANE_TEST_SERVER="$CORVANE_TEST_SERVER" QT_QPA_PLATFORM=offscreen \
    ctest --output-on-failure --parallel "$jobs" "$@")

#!/usr/bin/env bash
# Builds and runs the benchmarks on a database file (SQLite), then on a PostgreSQL server this
# script starts in a temporary folder (local socket), as scripts/test.sh does for the tests.
# Arguments name the benchmarks to run (default: all); results go to build/bench/results-*.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
build="${CORVANE_BUILD_DIR:-build}"
benches=("$@")
[ ${#benches[@]} -gt 0 ] ||
  mapfile -t benches < <(find "$build/bench" -maxdepth 1 -type f -name 'bench_*' -perm -u+x -printf '%f\n' | sort)
run_all() {
  local label="$1"
  for b in "${benches[@]}"; do
    echo "== $b ($label)"
    QT_QPA_PLATFORM=offscreen "$build/bench/$b" --benchmark_min_time=0.5 | tee -a "$build/bench/results-$label.txt"
  done
}
rm -f "$build/bench/results-sqlite.txt" "$build/bench/results-postgresql.txt"
run_all sqlite
# shellcheck source=scripts/test-server.sh
source scripts/test-server.sh
start_test_server
export CORVANE_BENCH_SERVER="$CORVANE_TEST_SERVER"
run_all postgresql

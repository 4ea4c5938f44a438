#!/usr/bin/env bash
# Sets the sign-in password of a user in the Corvane database (the server the station's
# settings name, or the one the --server options give; --database-file PATH for a file):
#
#   scripts/set-password.sh EMPLOYEEID [--server-host HOST --server-database NAME --server-user USER]
#
# The password is asked on the terminal (or read as one line from standard input) and only its
# hash, made with the settings' scrambling key, is stored.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: $0 EMPLOYEEID [options]" >&2; exit 2; }
employee="$1"; shift
scripts/deps.sh
scripts/build.sh >/dev/null
build="${CORVANE_BUILD_DIR:-build}"
exec "$build/bin/corvane" --set-password "$employee" "$@"

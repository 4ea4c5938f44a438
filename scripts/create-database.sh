#!/usr/bin/env bash
# Creates the Corvane database on a PostgreSQL server: the database itself when the server
# does not have it yet (PostgreSQL's createdb), then its schemas, tables and version row, and
# the demo hospital with --demo-data.
#
#   scripts/create-database.sh --server-host HOST [--server-port 5432] --server-database NAME \
#       --server-user USER [--demo-data]
#
# The password comes from PostgreSQL's password file (~/.pgpass, or the file PGPASSFILE names)
# or the server's own authentication, as for every PostgreSQL client. Without the --server
# options the station's settings file names the server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh >/dev/null
build="${CORVANE_BUILD_DIR:-build}"
host="" port="5432" name="" user=""
args=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    --server-host) host="$2"; shift ;;
    --server-port) port="$2"; shift ;;
    --server-database) name="$2"; shift ;;
    --server-user) user="$2"; shift ;;
  esac
  shift
done
if [ -n "$name" ]; then
  conn=(-p "$port")
  [ -n "$host" ] && conn+=(-h "$host")
  [ -n "$user" ] && conn+=(-U "$user")
  if ! psql "${conn[@]}" -d "$name" -X -q -c 'SELECT 1' >/dev/null 2>&1; then
    echo "Creating the database $name on the server"
    # Sorted byte by byte, as in the database file.
    createdb "${conn[@]}" -E UTF8 --locale=C -T template0 "$name"
  fi
fi
exec "$build/bin/corvane" --create-database "${args[@]}"

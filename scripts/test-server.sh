# Sourced by the test and benchmark scripts: start_test_server starts a throw-away PostgreSQL
# server in a temporary folder (its data and its socket there, no network port), exports
# CORVANE_TEST_SERVER with its URL, and stops it and removes the folder when the script ends.
# When run as root the server runs as an unprivileged user, since PostgreSQL refuses root.
# It fails, saying why, when the server cannot start.

start_test_server() {
  local bin
  bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
  if [ -z "$bin" ] || [ ! -x "$bin/initdb" ] || [ ! -x "$bin/pg_ctl" ]; then
    echo "test server: PostgreSQL's initdb and pg_ctl are not installed (Debian package postgresql)" >&2
    return 1
  fi
  TEST_SERVER_DIR="$(mktemp -d "${TMPDIR:-/tmp}/corvane-pg.XXXXXX")"
  local as=()
  if [ "$(id -u)" -eq 0 ]; then
    local user=postgres
    id -u "$user" >/dev/null 2>&1 || user=nobody
    chown "$user" "$TEST_SERVER_DIR"
    as=(runuser -u "$user" --)
  fi
  TEST_SERVER_RUN=("${as[@]}")
  TEST_SERVER_BIN="$bin"
  trap stop_test_server EXIT
  if ! (cd "$TEST_SERVER_DIR" && "${as[@]}" "$bin/initdb" -D "$TEST_SERVER_DIR/data" -U corvane -A trust \
        -E UTF8 --locale=C --no-sync >"$TEST_SERVER_DIR/initdb.log" 2>&1); then
    echo "test server: initdb failed:" >&2
    cat "$TEST_SERVER_DIR/initdb.log" >&2
    return 1
  fi
  # Throw-away data: no flushing to disk. Local socket only, in the folder.
  if ! (cd "$TEST_SERVER_DIR" && "${as[@]}" "$bin/pg_ctl" -D "$TEST_SERVER_DIR/data" -l "$TEST_SERVER_DIR/server.log" -w \
        -t 60 -o "-k $TEST_SERVER_DIR -c listen_addresses='' -p 5432 -c fsync=off -c synchronous_commit=off \
        -c full_page_writes=off -c max_connections=300 -c shared_buffers=64MB" start >/dev/null); then
    echo "test server: PostgreSQL did not start:" >&2
    cat "$TEST_SERVER_DIR/server.log" >&2 || true
    return 1
  fi
  export CORVANE_TEST_SERVER="postgresql:///postgres?host=$TEST_SERVER_DIR&port=5432&user=corvane"
  echo "test server: PostgreSQL $("$bin/pg_ctl" --version | awk '{print $3}') in $TEST_SERVER_DIR"
}

stop_test_server() {
  if [ -n "${TEST_SERVER_DIR:-}" ] && [ -d "$TEST_SERVER_DIR/data" ]; then
    (cd "$TEST_SERVER_DIR" && "${TEST_SERVER_RUN[@]}" "$TEST_SERVER_BIN/pg_ctl" -D "$TEST_SERVER_DIR/data" \
        -m immediate -w stop >/dev/null 2>&1) || true
  fi
  [ -n "${TEST_SERVER_DIR:-}" ] && rm -rf "$TEST_SERVER_DIR"
  TEST_SERVER_DIR=""
}

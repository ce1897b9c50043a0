#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a throwaway PostgreSQL cluster on a free local port, and names it to
# the tests in TARVAN_TEST_PG. The cluster lives in a temporary folder and is stopped and
# removed afterwards, whatever the command's outcome.
set -euo pipefail

pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$pgbin/initdb" ] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }

as_postgres() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')
data=$(mktemp -d /tmp/tarvan-pg.XXXXXX)
[ "$(id -u)" -eq 0 ] && chown postgres:postgres "$data"
user=$( [ "$(id -u)" -eq 0 ] && echo postgres || id -un )

cleanup() {
  as_postgres "$pgbin/pg_ctl" -D "$data/cluster" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$data"
}
trap cleanup EXIT

as_postgres "$pgbin/initdb" -D "$data/cluster" -U "$user" --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
as_postgres "$pgbin/pg_ctl" -D "$data/cluster" -w -l "$data/server.log" \
  -o "-c listen_addresses=127.0.0.1 -p $port -k $data -c max_connections=200 -c fsync=off" start >/dev/null

export TARVAN_TEST_PG="host=127.0.0.1 port=$port user=$user dbname=postgres"
"$@"

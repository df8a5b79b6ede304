#!/usr/bin/env bash
# The headless run of sample_net_echo against sample_echo_server on 127.0.0.1, for CTest:
#   RunNetEcho.sh SERVER CLIENT [client flags...]
set -euo pipefail
server=$1 client=$2
shift 2
fifo=$(mktemp -u)
mkfifo "$fifo"
"$server" --seconds 60 >"$fifo" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r word port <"$fifo"
[[ $word == port ]] || { echo "RunNetEcho.sh: the server did not start" >&2; exit 1; }
LUMBRA_ECHO_PORT=$port "$client" "$@"

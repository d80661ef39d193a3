#!/usr/bin/env bash
# A backup and its restore against one stand-in server: a new player registers, takes a nickname and is backed up;
# then the same device starts in an empty data folder and gets its profile back from the server.
#   tests/online/restore.sh build/playtest
set -euo pipefail
playtest=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
ZENTH_SERVER_DATA=$(mktemp -d)
export ZENTH_SERVER_DATA
trap 'rm -rf "$ZENTH_SERVER_DATA"' EXIT
cd "$root"
tests/play/run "$playtest" tests/play/online_account.play
tests/play/run "$playtest" tests/online/restore.play
echo "restored from the server's backup"

#!/usr/bin/env bash
# The scripts' apt-get waits while another program holds a package lock, and gives up once
# the wait is over: the package lists' lock (apt-get update) on a lists folder of the test's
# own, with no sources, so nothing is fetched and the system's lists stay as they are.
#   CheckAptLockWait.sh HOLD_LOCK_PROGRAM
set -euo pipefail
hold=$1
if [ "$(id -u)" -ne 0 ]; then
  echo "needs root, as the scripts' package installs do"
  exit 77
fi
source "$(dirname "$0")/../../scripts/common.sh"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/parts"
private=(-o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o Dir::Etc::SourceList=/dev/null
         -o "Dir::Etc::SourceParts=$work/parts")

# held LOCK SECONDS: holds the lock in the background, once it is taken.
held() {
  "$hold" "$1" "$2" > "$work/held" &
  for _ in $(seq 100); do [ -s "$work/held" ] && return 0; sleep 0.05; done
  echo "FAIL: the lock was not taken"; exit 1
}

# Released after 3 s: the update waits for it and succeeds.
held "$work/lists/lock" 3
start=$SECONDS
out=$(AQUABOX_APT_LOCK_WAIT=60 aquabox_apt_get update -qq "${private[@]}" 2>&1) || { echo "FAIL: $out"; exit 1; }
[ $((SECONDS - start)) -ge 2 ] || { echo "FAIL: the update did not wait for the lock: $out"; exit 1; }
grep -q "^Waiting for another package manager" <<<"$out" || { echo "FAIL: no word of the wait: $out"; exit 1; }
wait

# Held longer than the wait: the update fails, saying why.
rm -f "$work/held"
held "$work/lists/lock" 30
start=$SECONDS
if out=$(AQUABOX_APT_LOCK_WAIT=4 aquabox_apt_get update -qq "${private[@]}" 2>&1); then
  echo "FAIL: the update passed a held lock: $out"; exit 1
fi
[ $((SECONDS - start)) -lt 20 ] || { echo "FAIL: waited past AQUABOX_APT_LOCK_WAIT"; exit 1; }
grep -q "Could not get lock" <<<"$out" || { echo "FAIL: the failure does not say why: $out"; exit 1; }
echo "apt-get waits for a held lock, and gives up after the wait"

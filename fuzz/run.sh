#!/bin/sh
# Runs each fuzz target for SECONDS seconds on a copy of its seed corpus,
# one after the other, and fails when any of them finds a crash, a leak or a
# timeout (libFuzzer's default time limit per input). The targets must have
# been built by fuzz/build.sh.
#
#   fuzz/run.sh SECONDS [target...]        (default: every target)
#
# BUILD names the fuzz build tree (default: build-fuzz). Inputs that fail
# are left in fuzz-artifacts/<target>/ of the current directory; the copy of
# each corpus, with what the run added to it, is removed at the end.
#
# SECONDS is wall-clock time. The targets that write scratch files (mapping,
# link, prep, argfiles...) wait on a disk file system for much of it: with
# TMPDIR on a memory file system (TMPDIR=/dev/shm fuzz/run.sh ...) they
# spend nearly all of it running.
set -u
if [ $# -lt 1 ]; then
  echo "usage: $0 SECONDS [target...]" >&2
  exit 2
fi
seconds=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-fuzz}
if [ $# -eq 0 ]; then
  set -- $(ls "$root/fuzz/corpus")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=""
for target in "$@"; do
  program=$build/fuzz/${target}_fuzz
  if [ ! -x "$program" ]; then
    echo "$target: $program not built (run fuzz/build.sh)" >&2
    failed="$failed $target"
    continue
  fi
  # Absolute: some targets change their current directory while they run.
  artifacts=$PWD/fuzz-artifacts/$target
  mkdir -p "$work/$target" "$artifacts"
  cp "$root/fuzz/corpus/$target"/* "$work/$target/"
  echo "== $target: $seconds s"
  if ! "$program" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$artifacts/" "$work/$target" 2>"$work/$target.log"; then
    failed="$failed $target"
    tail -n 60 "$work/$target.log" >&2
  fi
  # The last status line: coverage, features, corpus, executions.
  grep -E '^#[0-9]+' "$work/$target.log" | tail -n 1
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$work/$target.log"
done
if [ -n "$failed" ]; then
  echo "failed:$failed" >&2
  exit 1
fi

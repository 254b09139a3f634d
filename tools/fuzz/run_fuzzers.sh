#!/usr/bin/env bash
# Runs each libFuzzer target for SECONDS from its checked-in seeds (and the corpus it grew in earlier
# runs in this build directory). A crash, a leak, a sanitizer report, a time-out or running out of
# memory is a finding: its input is kept in BUILD/fuzz-findings/ and the script fails.
# Usage: run_fuzzers.sh BUILD SECONDS
set -uo pipefail
build=$1 seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
findings="$build/fuzz-findings"
mkdir -p "$findings"

status=0
for target in game_files typed_lines save_files tokens; do
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$findings/$target-")
  [ -f "$here/$target.dict" ] && options+=(-dict="$here/$target.dict")
  echo "== fuzz_$target for $seconds s"
  if ! "$build/tools/fuzz/fuzz_$target" "${options[@]}" "$corpus" "$here/seeds/$target" \
       > "$build/fuzz-$target.log" 2>&1; then
    echo "fuzz_$target found a fault:"
    grep -A30 -m1 -E "^==[0-9]+==ERROR|runtime error|deadly signal|timeout|out-of-memory" "$build/fuzz-$target.log" | head -40
    status=1
  fi
  grep -E "^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb)" "$build/fuzz-$target.log" | tail -3
done
[ $status -eq 0 ] || echo "Inputs that found faults are in $findings"
exit $status

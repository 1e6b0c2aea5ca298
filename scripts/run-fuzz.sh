#!/usr/bin/env bash
# Runs each fuzz target for a bounded time: run-fuzz.sh BUILD SECONDS TARGET...
# Inputs that crash or hang a target are saved in fuzz/regressions/TARGET/,
# where the ordinary test suite replays them (see CONTRIBUTING.md, "Sanitizers and fuzzing").
set -uo pipefail
cd "$(dirname "$0")/.."
# Whole paths: a target may change its current folder while it runs.
root=$PWD
build=$(cd "$1" && pwd) seconds=$2
shift 2
failed=()
for target in "$@"; do
  work="$build/corpus/$target"
  saved="$root/fuzz/regressions/$target"
  mkdir -p "$work" "$saved"
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")
  echo "== $target: ${seconds} s"
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 "${dict[@]}" -artifact_prefix="$saved/" \
      "$work" "$root/fuzz/corpus/$target" 2>"$build/$target.log" &
  pid=$!
  wait "$pid"
  status=$?
  # The scratch folders the target made for itself (named after its process).
  for scratch in /dev/shm "${TMPDIR:-/tmp}"; do
    rm -rf "$scratch/qrv_fuzz_$pid" "$scratch"/qrv_fuzz_*_"$pid"
  done
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    tail -40 "$build/$target.log"
  fi
  grep -E "stat::number_of_executed_units|cov:" "$build/$target.log" | tail -2
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (reproducers in fuzz/regressions/)"
  exit 1
fi

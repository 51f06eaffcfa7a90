#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Long fuzzing of every libFuzzer target in fuzz/ (or of those named), beyond
# the short runs of the test suite. Each target runs for the given time on
# its corpus in fuzz/corpus/<target> with the dictionary fuzz/dict/<target>.dict;
# afterwards the inputs that add coverage are merged back into the corpus, so
# a commit keeps what the run has learnt. Prints one line per target:
# minutes, executions, coverage (libFuzzer's cov/ft at start and end), corpus
# files and bytes, crashes. Exits non-zero when any target crashed; the
# crashing inputs are left in build/fuzz-long/<target>/.
#
#   bash scripts/fuzz-long.sh [-m MINUTES] [-j PARALLEL] [TARGET...]
#
#   -m MINUTES   time per target (default 10)
#   -j PARALLEL  targets run at once (default 2, at most the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=10
parallel=2
while getopts "m:j:h" opt; do
  case "$opt" in
  m) minutes=$OPTARG ;;
  j) parallel=$OPTARG ;;
  *) sed -n '3,15p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if ! [[ "$minutes" =~ ^[0-9]+$ && "$minutes" -ge 1 && "$minutes" -le 1440 ]]; then
  echo "fuzz-long: -m takes whole minutes from 1 to 1440" >&2; exit 2
fi
cores=$(nproc 2>/dev/null || echo 1)
if ! [[ "$parallel" =~ ^[0-9]+$ && "$parallel" -ge 1 ]]; then parallel=1; fi
if [ "$parallel" -gt "$cores" ]; then parallel=$cores; fi

# The grown part of a corpus (files named by their SHA-1, as libFuzzer names
# them) is kept below these caps; hand-made and real-data seeds always stay.
max_len=131072
cap_files=300
cap_bytes=$((2 * 1024 * 1024))

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
for t in "${targets[@]}"; do
  if [ ! -f "fuzz/$t.cpp" ]; then echo "fuzz-long: no target $t in fuzz/" >&2; exit 2; fi
done

bash scripts/deps.sh
# The same sanitizers as the test suite's fuzz build, but optimised (with
# assertions kept): several times the executions in the same time.
echo "== fuzz targets (clang, ASan + UBSan, -O2) =="
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O2" \
  -DPT_SANITIZE=ON -DPT_FUZZ=ON -DPT_BENCH=OFF >/dev/null
cmake --build build/fuzz -j"$cores" --target "${targets[@]}"

out=build/fuzz-long
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

is_grown() { [[ "$(basename "$1")" =~ ^[0-9a-f]{40}$ ]]; }

# Rebuilds the grown part of corpus/<t> from scratch: the seeds first, then
# the smallest set of old and new inputs that adds coverage to them.
merge_corpus() {
  local t=$1 bin=$2 work=$3 corpus=fuzz/corpus/$1
  local old=$work/old min=$work/min f
  rm -rf "$old" "$min"
  mkdir -p "$old" "$min" "$corpus"
  for f in "$corpus"/*; do
    [ -f "$f" ] || continue
    if is_grown "$f"; then mv "$f" "$old/"; else cp "$f" "$min/"; fi
  done
  "$bin" -merge=1 -max_len=$max_len -timeout=10 -rss_limit_mb=2048 "$min" "$old" "$work/new" >"$work/merge.log" 2>&1 || {
    echo "fuzz-long: merge of $t failed, corpus left as it was (see $work/merge.log)" >&2
    mv "$old"/* "$corpus/" 2>/dev/null || true
    return 0
  }
  # Keep the grown inputs within the caps, dropping the largest first.
  local files bytes
  files=$(find "$min" -type f -regextype posix-extended -regex '.*/[0-9a-f]{40}' | wc -l)
  bytes=$(find "$min" -type f -regextype posix-extended -regex '.*/[0-9a-f]{40}' -printf '%s\n' | awk '{s += $1} END {print s + 0}')
  while [ "$files" -gt $cap_files ] || [ "$bytes" -gt $cap_bytes ]; do
    f=$(find "$min" -type f -regextype posix-extended -regex '.*/[0-9a-f]{40}' -printf '%s %p\n' | sort -n | tail -1 | cut -d' ' -f2-)
    bytes=$((bytes - $(stat -c %s "$f")))
    files=$((files - 1))
    rm -f "$f"
  done
  for f in "$min"/*; do
    if is_grown "$f"; then mv "$f" "$corpus/"; fi
  done
  rm -rf "$old" "$min"
}

run_target() {
  local t=$1 bin=build/fuzz/bin/$1 work=$out/$1
  rm -rf "$work"
  mkdir -p "$work/new"
  local dict=()
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  local start=$SECONDS
  set +e
  "$bin" -max_total_time=$((minutes * 60)) -max_len=$max_len -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "${dict[@]}" -artifact_prefix="$work/" "$work/new" "fuzz/corpus/$t" >"$work/fuzz.log" 2>&1
  echo $? >"$work/status"
  set -e
  echo $((SECONDS - start)) >"$work/seconds"
  merge_corpus "$t" "$bin" "$work"
}

echo "== fuzzing ${#targets[@]} targets, $minutes min each, $parallel at a time =="
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then wait -n || true; running=$((running - 1)); fi
  echo "start $t"
  run_target "$t" &
  running=$((running + 1))
done
wait

stat_of() { sed -n "s/^stat::$2: *//p" "$1" | tail -1; }
# "cov: N ft: M" of libFuzzer's first (INITED) and last status lines.
cov_of() { grep -E "#[0-9]+.*$2.*cov: " "$1" | sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+).*/\1\/\2/' | "$3" -1; }

failed=0
echo
printf '%-20s %7s %12s %11s %11s %13s %8s\n' target minutes execs "cov/ft(in)" "cov/ft(end)" "corpus(files)" crashes
for t in "${targets[@]}"; do
  work=$out/$t log=$out/$t/fuzz.log
  crashes=$(find "$work" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  if [ "$(cat "$work/status")" != 0 ] && [ "$crashes" -eq 0 ]; then crashes=1; fi
  [ "$crashes" -eq 0 ] || failed=1
  files=$(find "fuzz/corpus/$t" -type f | wc -l)
  bytes=$(du -sb "fuzz/corpus/$t" | cut -f1)
  printf '%-20s %7s %12s %11s %11s %13s %8s\n' "$t" "$(awk -v s="$(cat "$work/seconds")" 'BEGIN {printf "%.1f", s / 60}')" \
    "$(stat_of "$log" number_of_executed_units)" "$(cov_of "$log" INITED head)" "$(cov_of "$log" "" tail)" \
    "$files/$((bytes / 1024))K" "$crashes"
done
if [ "$failed" -ne 0 ]; then
  echo "Crashes found: see the crash-*/leak-*/timeout-*/oom-* inputs and fuzz.log in $out/<target>/."
  exit 1
fi
echo "No crashes. The grown corpora are in fuzz/corpus/ (commit them when they changed)."

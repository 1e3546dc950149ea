#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, ASan + UBSan) and runs each for a bounded time,
# starting from its seed corpus in fuzz/corpus/<target>/.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     # default: 5 seconds for each target, every target
#
# New inputs that reach more code are kept in build/fuzz/runs/<target>/corpus, so later runs go on from
# there; a crash or a broken round trip leaves its input in build/fuzz/runs/<target>/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
[ $# -gt 0 ] && shift
scripts/setup-deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
passed=0
failed=0
for t in "${targets[@]}"; do
  run="build/fuzz/runs/$t"
  mkdir -p "$run/corpus"
  if build/fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
       -artifact_prefix="$run/" "$run/corpus" "fuzz/corpus/$t" >"$run/log" 2>&1; then
    execs=$(awk '/stat::number_of_executed_units/ {print $2}' "$run/log")
    cov=$(grep -o 'cov: [0-9]*' "$run/log" | tail -1)
    echo "fuzz $t: ${execs:-?} executions in ${seconds} s, $cov"
    passed=$((passed + 1))
  else
    echo "fuzz $t: FAILED (input kept in $run/)"
    tail -n 40 "$run/log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

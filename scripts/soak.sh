#!/usr/bin/env bash
# Soak: plays a busy late-game save headless with random taps and drags for a number of game hours under
# the ASan + UBSan build, then checks that no sanitizer or escaped exception was reported, that the save
# opens again whole with the values the run ended on, and that memory did not grow.
#
#   scripts/soak.sh [HOURS] [SEED]      # default: 2 game hours, seed 1; HOURS may be a fraction (0.05 = 3 min)
#
# SOAK_PRESET picks another build (default asan), SOAK_GAME a program already built (nothing is built
# then); the work folder is build/soak (SOAK_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-2}
seed=${2:-1}
preset=${SOAK_PRESET:-asan}
work=${SOAK_DIR:-build/soak}

game=${SOAK_GAME:-}
if [ -z "$game" ]; then
  scripts/setup-deps.sh
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" --target space-agency >/dev/null
  game="build/$preset/app/space-agency"
fi

rm -rf "$work"
mkdir -p "$work"
save="$work/save"
# A small quarantine fills within the first minutes, so memory held for use-after-free checks does not
# read as growth; leaks at exit are the libraries' own, the growth check covers ours.
export ASAN_OPTIONS="detect_leaks=0:quarantine_size_mb=16:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

run_game() {  # script file, log file
  "$game" --headless --seed "$seed" --save-dir "$save" --script "$1" >"$2" 2>&1
}

reported() {  # what the sanitizers or the error pop-up said in a log
  grep -E "runtime error:|ERROR: AddressSanitizer|ERROR: LeakSanitizer|SUMMARY: |^\[exception\]" "$1" || true
}

echo "== soak: the late-game agency"
if ! run_game scripts/soak/late-game.play "$work/setup.log"; then
  grep -v '^\[log\]' "$work/setup.log" | tail -n 20
  echo "soak: FAILED (the late-game agency could not be set up)"
  exit 1
fi

# The random play: taps anywhere on the 1080 x 1920 reference screen, drags across it, short waits.
RANDOM=$seed
total=$(awk -v h="$hours" 'BEGIN { printf "%d", h * 3600 }')
# Counted in half seconds, the shortest step.
halves=$((total * 2))
checkpoint=$((halves / 4))
{
  echo "wait 3.5"
  echo "tap BeginCanvas/SwitchTheme/Content/Languages/en-US"
  echo "wait 1.5"
  echo "tap BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play"
  echo "wait 2.5"
  elapsed=0
  marked=0
  minute=0
  while [ "$elapsed" -lt "$halves" ]; do
    r=$((RANDOM % 10))
    if [ "$r" -lt 6 ]; then
      echo "tap-at $((RANDOM % 1080)) $((RANDOM % 1920))"
      echo "wait 0.5"
    elif [ "$r" -lt 8 ]; then
      echo "drag $((RANDOM % 1080)) $((RANDOM % 1920)) $((RANDOM % 1080)) $((RANDOM % 1920)) 0.5"
    else
      echo "wait 2"
      elapsed=$((elapsed + 3))
    fi
    elapsed=$((elapsed + 1))
    # Progress in play.log: a line every ten game minutes.
    if [ "$elapsed" -ge $((minute + 1200)) ]; then
      minute=$((minute + 1200))
      echo "print soak_minutes_$((minute / 120))"
    fi
    if [ "$marked" -eq 0 ] && [ "$elapsed" -ge "$checkpoint" ]; then
      echo "print soak_checkpoint"
      marked=1
    fi
  done
  for k in prop_money stats_total_stars stats_total_tables stats_total_departments; do echo "print $k"; done
} >"$work/play.play"

echo "== soak: $hours game hours ($total s) of random taps and drags, seed $seed"
start=$(date +%s)
"$game" --headless --seed "$seed" --save-dir "$save" --script "$work/play.play" >"$work/play.log" 2>&1 &
pid=$!
# Resident memory once a second, with the game seconds reached so far (the checkpoint line marks a quarter).
: >"$work/rss"
quarter=0
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  if [ "$quarter" -eq 0 ] && grep -q '^soak_checkpoint=' "$work/play.log" 2>/dev/null; then quarter=1; fi
  [ -n "$rss" ] && echo "$(($(date +%s) - start)) $quarter $rss" >>"$work/rss"
  sleep 1
done
status=0
wait "$pid" || status=$?
wall=$(($(date +%s) - start))

failed=0
fail() { echo "soak: $1"; failed=$((failed + 1)); }

[ "$status" -eq 0 ] || fail "the game exited with status $status"
found=$(reported "$work/play.log")
[ -z "$found" ] || fail "reported during play:"$'\n'"$(echo "$found" | head -n 20)"

# Memory: the peak of the last tenth of the run against the peak of the tenth after the first quarter.
read -r base last < <(awk '
  { t[NR] = $1; q[NR] = $2; r[NR] = $3 }
  END {
    for (i = 1; i <= NR; i++) if (q[i] == 1) { from = i; break }
    if (!from) from = int(NR / 4) + 1
    span = int((NR - from) / 10); if (span < 1) span = 1
    for (i = from; i < from + span && i <= NR; i++) if (r[i] > b) b = r[i]
    for (i = NR - span + 1; i <= NR; i++) if (i >= 1 && r[i] > l) l = r[i]
    print b + 0, l + 0
  }' "$work/rss")
echo "memory: ${base} kB after a quarter of the run, ${last} kB at its end"
if [ "$base" -gt 0 ] && [ "$last" -gt $((base + base / 10 + 20480)) ]; then
  fail "memory grew from ${base} kB to ${last} kB"
fi

# The save opens again with the store's own integrity check, nothing is moved aside, and it holds the
# values the run ended on.
grep -E '^(prop_money|stats_total_stars|stats_total_tables|stats_total_departments)=' "$work/play.log" >"$work/ended"
{
  echo "wait 1"
  sed 's/=.*//; s/^/print /' "$work/ended"
} >"$work/reopen.play"
if run_game "$work/reopen.play" "$work/reopen.log"; then
  grep -E '^(prop_money|stats_total_stars|stats_total_tables|stats_total_departments)=' "$work/reopen.log" >"$work/reopened" || true
  cmp -s "$work/ended" "$work/reopened" || fail "the reopened save differs: $(tr '\n' ' ' <"$work/reopened")"
else
  fail "the game did not start again on the save"
fi
ls "$save" | grep -q corrupt && fail "the save was moved aside: $(ls "$save")"
found=$(reported "$work/reopen.log")
[ -z "$found" ] || fail "reported on reopening:"$'\n'"$found"

echo "ended on: $(tr '\n' ' ' <"$work/ended")"
echo "wall time: ${wall} s for ${total} game seconds"
if [ "$failed" -eq 0 ]; then
  echo "soak: 1 passed, 0 failed"
else
  echo "soak: 0 passed, 1 failed"
  exit 1
fi

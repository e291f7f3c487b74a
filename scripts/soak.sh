#!/usr/bin/env bash
# make soak: the player bot plays a fresh player for an hour of game time on the sanitizer
# build, and the run fails on any sanitizer report, on a log line at error level that a
# normal run does not write (those are only the save and load timings), on a run that stops
# answering (no timeline line for SOAK_HANG_SECONDS of wall time), or when its resident
# memory at the end is above 1.1 times what it was after the first game minute.
# SOAK_MINUTES (60), SOAK_SEED (1), SOAK_HANG_SECONDS (300) and SOAK_BINARY change the run;
# SOAK_KEEP=DIR keeps its timeline, output and data there.
set -u
bin=${SOAK_BINARY:-build/asan/fuzzlet}
minutes=${SOAK_MINUTES:-60}
seed=${SOAK_SEED:-1}
hang=${SOAK_HANG_SECONDS:-300}
dir=$(mktemp -d)
keep() {
  if [ -n "${SOAK_KEEP:-}" ]; then
    mkdir -p "$SOAK_KEEP" && cp -r "$dir"/. "$SOAK_KEEP"/
  fi
  rm -rf "$dir"
}
trap keep EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# The sanitizer's own bookkeeping grows with the run and never shrinks: freed blocks wait in
# a quarantine (256 MiB unless told), and the stack of every allocation and free is kept for
# its reports. A 16 MiB quarantine fills within the first minutes and two frames of those
# stacks stop the rest, so what the resident memory shows is the game's own; a report still
# shows the whole stack of the faulty access (run again with more to see the allocation's).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:quarantine_size_mb=16:malloc_context_size=2}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }
lines() { if [ -f "$dir/timeline.jsonl" ]; then wc -l <"$dir/timeline.jsonl"; else echo 0; fi; }

echo "soak: $bin plays $minutes game minutes (seed $seed)"
start=$(date +%s)
"$bin" --headless --data-dir "$dir/data" --seed "$seed" --bot --bot-minutes "$minutes" \
  --bot-log "$dir/timeline.jsonl" >"$dir/output.txt" 2>&1 &
pid=$!
seen=0 last=$start rssFirst="" rssLast="" hung=0
while kill -0 "$pid" 2>/dev/null; do
  sleep 0.5
  now=$(date +%s) n=$(lines) r=$(rss "$pid")
  [ -n "$r" ] && rssLast=$r
  if [ "$n" -gt "$seen" ]; then
    seen=$n last=$now
    [ -z "$rssFirst" ] && [ -n "$r" ] && rssFirst=$r
    echo "$n ${r:-?}" >>"$dir/rss.txt"
  elif [ $((now - last)) -gt "$hang" ]; then
    hung=1
    kill -9 "$pid" 2>/dev/null
    break
  fi
done
wait "$pid"
code=$?
wall=$(($(date +%s) - start))

failed=0
fail() { echo "soak: FAIL: $*"; failed=1; }
[ "$hung" = 1 ] && fail "no timeline line for ${hang} s after game minute $seen: the run stopped answering"
[ "$hung" = 0 ] && [ "$code" != 0 ] && fail "the run exited with $code"
if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: [A-Za-z]*Sanitizer" "$dir/output.txt"; then
  fail "a sanitizer reported:"
  grep -E -A12 "ERROR: (Address|Leak)Sanitizer|runtime error:" "$dir/output.txt" | head -40
fi
errors=$(grep -F "[error]" "$dir/output.txt" | grep -vE "\[error\] (Save|Load) time = " || true)
if [ -n "$errors" ]; then
  fail "error lines a normal run does not write:"
  echo "$errors" | head -20
fi
warnings=$(grep -cF "[warning]" "$dir/output.txt")
[ "$seen" -lt "$minutes" ] && [ "$failed" = 0 ] && fail "the timeline has $seen of $minutes minutes"
ratio=""
if [ -n "$rssFirst" ] && [ -n "$rssLast" ]; then
  ratio=$(awk -v a="$rssLast" -v b="$rssFirst" 'BEGIN { printf "%.3f", a / b }')
  awk -v r="$ratio" 'BEGIN { exit !(r > 1.1) }' && fail "resident memory grew ${ratio} times (${rssFirst} kB after minute 1, ${rssLast} kB at the end)"
else
  fail "resident memory could not be read"
fi

echo "soak: $seen game minutes in $wall s of wall time; resident memory ${rssFirst:-?} kB after minute 1," \
  "${rssLast:-?} kB at the end (x${ratio:-?}); $warnings warning lines"
grep -E "^bot: " "$dir/output.txt" | sed 's/^/soak: /'
tail -n 1 "$dir/timeline.jsonl" 2>/dev/null | sed 's/^/soak: last minute: /'
if [ "$failed" = 0 ]; then echo "soak: passed"; else exit 1; fi

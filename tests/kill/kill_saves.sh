#!/usr/bin/env bash
# Kills a program that saves a skin and the settings with the Top 10 over and over (the skin
# creator's and the store's own code, see save_storm.cpp) with SIGKILL at a random moment of
# its saves, RUNS times over the same folder, and checks after every kill that each file is
# byte for byte its old or its new version. At the end a start as the game's removes the
# temporaries the kills left behind.
#   kill_saves.sh SAVE_STORM [RUNS]
# Prints one line: runs=N damaged_runs=N damaged_files=N leftovers_before_start=N leftovers_after_start=N
# and exits 1 when any file was damaged or a leftover outlived the start.
set -euo pipefail
storm=$1
runs=${2:-40}
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$storm" reference "$work/ref"
damaged_runs=0
damaged_files=0
for ((run = 1; run <= runs; run++)); do
  out="$work/out.$run"
  : >"$out"
  "$storm" storm "$work/live" >"$out" 2>/dev/null &
  pid=$!
  # Wait for one whole save, so that there is an old version to damage, then up to 150 ms.
  for ((i = 0; i < 1000; i++)); do
    grep -q saving "$out" && break
    sleep 0.01
  done
  sleep "0.$(printf '%03d' $((RANDOM % 150)))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  bad=0
  for sub in skins config; do
    for f in "$work/live/$sub"/* "$work/live/$sub"/.[!.]*; do
      [ -e "$f" ] || continue
      name=$(basename "$f")
      case "$name" in
        .luckwell-??????.tmp|*.rlk.??????|*.ini.??????|*.ini.lock) continue ;;
      esac
      if ! cmp -s "$f" "$work/ref/a/$sub/$name" && ! cmp -s "$f" "$work/ref/b/$sub/$name"; then
        echo "run $run: $sub/$name is neither its old nor its new self ($(stat -c %s "$f") bytes)" >&2
        bad=$((bad + 1))
      fi
    done
  done
  if [ "$bad" -gt 0 ]; then
    damaged_runs=$((damaged_runs + 1))
    damaged_files=$((damaged_files + bad))
  fi
done

leftovers() {
  find "$work/live" \( -name '.luckwell-??????.tmp' -o -name '*.rlk.??????' -o -name '*.ini.??????' \
    -o -name '*.ini.lock' \) | wc -l
}
before=$(leftovers)
# The leftovers are older than the next run: that start removes them.
sleep 1.1
"$storm" start "$work/live" >/dev/null 2>&1
after=$(leftovers)
echo "runs=$runs damaged_runs=$damaged_runs damaged_files=$damaged_files leftovers_before_start=$before" \
  "leftovers_after_start=$after"
[ "$damaged_files" -eq 0 ] && [ "$after" -eq 0 ]

#!/usr/bin/env bash
# The game on a real sound server: a private PulseAudio with a null sink, whose monitor is
# recorded. The cues of a roll reach the server in order (the key, the reel stops, the
# closing cue of the win), and a few seconds after the last cue the game wakes no more than
# it did before the first: the sound device is closed again.
# Usage: sound.sh PROGRAM SEND-WM-CLOSE DATA-DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$1 closer=$2

start_xvfb
start_pulse
export SDL_AUDIODRIVER=pulseaudio

# Cues of their own tones, so each can be told apart in the recording.
tone() { sox -n -r 22050 -b 16 -c 1 "$1" synth 0.05 sine "$2" gain -6; }
# play DIR STRIPS: a folder with the cues and a reel file of three strips of one fruit each.
play_dir() {
    mkdir -p "$1"
    tone "$1/KeyDown.wav" 500; tone "$1/Chih.wav" 1000
    tone "$1/Dou.wav" 2000; tone "$1/ClickDown.wav" 2000; tone "$1/ClickUp.wav" 2000
    local fruits=($2) cells=(15 12 10) reel n
    for reel in 0 1 2; do
        n=${cells[$reel]}
        printf "${fruits[$reel]},%.0s" $(seq $((n - 1))); echo "${fruits[$reel]}"
    done >"$1/Rullat.txt"
}
# Context switches of each thread of the game so far, "TID COUNT" a line: each is a wakeup.
switches() {
    for t in /proc/"$APP_PID"/task/*; do
        awk -v tid="${t##*/}" '/^(non)?voluntary_ctxt_switches/ {n += $2} END {print tid, n + 0}' "$t/status" 2>/dev/null
    done
}
# wakeups_in SECONDS: the game's wakeups over that time, by the threads there at its end (a
# thread that ended on the way took its own with it).
wakeups_in() {
    local a="$E2E_TMP/switches"
    switches >"$a"; sleep "$1"
    switches | awk 'NR == FNR {was[$1] = $2; next} {n += $2 - was[$1]} END {print n + 0}' "$a" -
}
record() {
    parec -d luckwell_null.monitor --latency-msec=20 --format=s16le --rate=44100 --channels=1 --raw >"$1" &
    rec=$!
    # Recording once the server has the stream.
    for _ in $(seq 50); do pactl list short source-outputs 2>/dev/null | grep -q . && break; sleep 0.1; done
}
heard() { python3 "$here/cue_order.py" "$1" key=500 stop=1000 other=2000; }
# wait_cues FILE N SECONDS: until N cues have reached the recording, within that time.
wait_cues() {
    local deadline=$((SECONDS + $3))
    while [ "$SECONDS" -lt "$deadline" ]; do
        [ "$(heard "$1" | tail -n 1 | wc -w)" -ge "$2" ] && return 0
        sleep 0.2
    done
    return 1
}
start_game() {
    start_app "$1" "$program"
    xdotool mousemove 0 0 # off the window, where no hover help follows it
    id=$(wait_window "Orvanta Luckwell") || { fail "main window never appeared"; cat "$E2E_TMP/app.log"; finish; }
    xdotool windowfocus --sync "$id" 2>/dev/null
}

# A roll that always wins: the key, the left and middle reels' stops, the closing cue of the
# win (the right reel's stop), recorded from the sink's monitor.
play_dir "$E2E_TMP/win" "0 0 0"
start_game "$E2E_TMP/win"
record "$E2E_TMP/win.raw"
xdotool key --clearmodifiers r
wait_cues "$E2E_TMP/win.raw" 4 8
sleep 0.5
kill "$rec"; wait "$rec" 2>/dev/null
order=$(heard "$E2E_TMP/win.raw")
peak=$(head -n 1 <<<"$order" | cut -d' ' -f2); cues=$(tail -n 1 <<<"$order")
[ "${peak:-0}" -gt 3000 ] && pass "the cues reach the sound server (peak $peak)" || fail "the recording is silent (peak ${peak:-none})"
# The closing cue may cut the middle reel's stop at once (the right reel can stop a step after
# the middle one), and the two are then heard as one.
case "$cues" in
"key stop stop stop") pass "key cue, reel stops and win cue arrive in order" ;;
"key stop stop") pass "key cue, reel stops and win cue arrive in order (the last two back to back)" ;;
*) fail "heard in this order: '$cues'"; cat "$E2E_TMP/app.log" ;;
esac
"$closer" "$id"; wait_exit 10

# A roll that never wins (no blink runs after it): the game's wakeups before the first cue
# are its own figure; within 3 s of the last cue reaching the server it is back to that, and
# stays there.
play_dir "$E2E_TMP/lose" "0 1 2"
start_game "$E2E_TMP/lose"
record "$E2E_TMP/lose.raw"
sleep 1
before=$(wakeups_in 2)
xdotool key --clearmodifiers r
# (With the last two heard as one, the wait runs to its end, past the last cue.)
wait_cues "$E2E_TMP/lose.raw" 4 8 || [ "$(heard "$E2E_TMP/lose.raw" | tail -n 1)" = "key stop stop" ] \
    || fail "the roll's cues never all arrived: '$(heard "$E2E_TMP/lose.raw" | tail -n 1)'"
quiet=""; deadline=$((SECONDS + 3))
while [ "$SECONDS" -lt "$deadline" ]; do
    n=$(wakeups_in 0.5)
    if [ "$n" -le $((before / 4 + 2)) ]; then quiet=yes; break; fi
done
after=$(wakeups_in 2)
kill "$rec"; wait "$rec" 2>/dev/null
[ -n "$quiet" ] && [ "$after" -le $((before + 4)) ] \
    && pass "the game sleeps again after the last cue ($after wakeups in 2 s, $before before the first cue)" \
    || { fail "still awake after the last cue: $n in 0.5 s, then $after in 2 s ($before in 2 s before the first cue), cues heard: $(heard "$E2E_TMP/lose.raw" | tail -n 1)"
         for t in /proc/"$APP_PID"/task/*; do echo "  $(cat "$t/comm"): $(awk '/ctxt/ {n += $2} END {print n}' "$t/status")"; done; }
# Nor do the threads Qt started for drawing the roll linger once their work is done.
pooled() { grep -lx 'Thread (pooled)' /proc/"$APP_PID"/task/*/comm 2>/dev/null | wc -l; }
no_pooled() { [ "$(pooled)" -eq 0 ]; }
wait_until 3 no_pooled && pass "no pooled thread lingers after the roll" || fail "$(pooled) pooled threads linger"
"$closer" "$id"; wait_exit 10
[ "$EXIT_CODE" = 0 ] && pass "the game ends with the sound server there" || { fail "after close: $EXIT_CODE"; tail -n 40 "$E2E_TMP/app.log"; }
finish

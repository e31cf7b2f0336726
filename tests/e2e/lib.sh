# Shared helpers of the end-to-end tests: a private Xvfb display, a private home and
# config folder, and waiting for windows and processes with time limits.

set -u
E2E_TMP=$(mktemp -d)
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/config" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

XVFB_PID=""
APP_PID=""
OPENBOX_PID=""
PULSE_PID=""
failures=0

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$OPENBOX_PID" ] && kill "$OPENBOX_PID" 2>/dev/null
    [ -n "$PULSE_PID" ] && kill "$PULSE_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$E2E_TMP"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

start_xvfb() {
    # Xvfb picks a free display itself and tells which, so tests running side by side never
    # share one. -noreset: by default the server resets when its last client leaves (xdpyinfo
    # below, or a first run of the game), and a client that connects during the reset is
    # dropped with "could not connect to display", which a loaded machine makes likely.
    local fifo="$E2E_TMP/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        if [ -s "$fifo" ]; then
            export DISPLAY=":$(head -n 1 "$fifo" | tr -d '[:space:]')"
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "could not start Xvfb"; cat "$E2E_TMP/xvfb.log"; exit 1
}

# start_openbox: the openbox window manager on the test's display (start_xvfb first). Returns
# once openbox has taken the display over: it then names itself on the root window through
# _NET_SUPPORTING_WM_CHECK, after which every new window is framed and managed.
start_openbox() {
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    local deadline=$((SECONDS + 15))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            local wm
            wm=$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{print $NF}')
            xprop -id "$wm" _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"' && return 0
        fi
        kill -0 "$OPENBOX_PID" 2>/dev/null || break
        sleep 0.05
    done
    echo "could not start openbox"; cat "$E2E_TMP/openbox.log"; exit 1
}

# start_pulse: a private PulseAudio server with one null sink, run as a plain child process
# (no daemon, no autospawn, no system-wide instance) with its runtime and state folders under
# $E2E_TMP. Exports PULSE_SERVER so the game and pactl/parec talk to it; the sink's monitor
# source is "luckwell_null.monitor". Works as root: PulseAudio only warns then.
start_pulse() {
    local dir="$E2E_TMP/pulse"
    mkdir -p "$dir/runtime" "$dir/state"
    chmod 700 "$dir/runtime"
    printf 'autospawn = no\n' >"$dir/client.conf"
    export PULSE_RUNTIME_PATH="$dir/runtime" PULSE_STATE_PATH="$dir/state"
    export PULSE_CLIENTCONFIG="$dir/client.conf" PULSE_SERVER="unix:$dir/runtime/native"
    # -n: none of the system's default.pa (no hardware, X11 or D-Bus modules); no DISPLAY, so
    # it does not start a D-Bus session bus of its own through X11 autolaunch either.
    env -u DISPLAY pulseaudio --system=false --daemonize=no --disallow-exit --exit-idle-time=-1 \
        --use-pid-file=no --realtime=no --high-priority=no --no-cpu-limit -n \
        --log-target="file:$E2E_TMP/pulse.log" \
        -L "module-native-protocol-unix socket=$dir/runtime/native auth-anonymous=1" \
        -L "module-null-sink sink_name=luckwell_null rate=48000" \
        >/dev/null 2>&1 &
    PULSE_PID=$!
    local deadline=$((SECONDS + 15))
    while [ "$SECONDS" -lt "$deadline" ]; do
        pactl list short sinks 2>/dev/null | grep -q luckwell_null && return 0
        kill -0 "$PULSE_PID" 2>/dev/null || break
        sleep 0.05
    done
    echo "could not start PulseAudio"; cat "$E2E_TMP/pulse.log" 2>/dev/null; exit 1
}

# start_app DIR PROGRAM: runs the game with DIR as its current folder.
start_app() {
    (cd "$1" && exec "$2") >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
}

# wait_window NAME [SECONDS]: prints the id of the first visible window with that name.
wait_window() {
    local id tries
    tries=$(awk -v s="${2:-15}" 'BEGIN { t = int(s * 10); print (t < 1 ? 1 : t) }')
    for _ in $(seq "$tries"); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# wait_exit [SECONDS]: waits for the game to end; sets EXIT_CODE to its exit code, or to
# "running" when it is still running after that time.
wait_exit() {
    EXIT_CODE=running
    for _ in $(seq $((${1:-10} * 10))); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            wait "$APP_PID"; EXIT_CODE=$?; APP_PID=""; return 0
        fi
        sleep 0.1
    done
}

# geometry ID: prints "X Y W H" of a window.
geometry() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '{v[$1]=$2} END {print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]}'
}

screenshot() {
    [ -n "${E2E_SCREENSHOTS:-}" ] || return 0
    mkdir -p "$E2E_SCREENSHOTS"
    import -window root "$E2E_SCREENSHOTS/$1.png" 2>/dev/null || true
}

finish() {
    if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; exit 0; fi
    echo "0 passed, 1 failed"; exit 1
}

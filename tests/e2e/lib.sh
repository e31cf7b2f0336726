# Shared helpers of the end-to-end tests: a private Xvfb display, a private home and
# config folder, and waiting for windows and processes with time limits.

set -u
E2E_TMP=$(mktemp -d)
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/config" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# The game speaks the desktop's language; the tests read its English texts whatever the
# language of the machine they run on. finnish.sh asks for Finnish itself.
export LANGUAGE=en
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

XVFB_PID=""
APP_PID=""
failures=0

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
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

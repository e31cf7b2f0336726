# The accessibility bus of a screen-reader test, sourced after lib.sh by a script that runs on
# a D-Bus session of its own (see accessibility.sh): start_atspi starts the bus launcher and
# turns the reader's switch on, as a screen reader does when it starts. The launcher ends with
# the test's other processes.

# reader_on: what a screen reader does when it starts: it says so on the session bus.
reader_on() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' >/dev/null 2>&1
}

start_atspi() {
    export XDG_RUNTIME_DIR="$E2E_TMP/run"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/bus.log" 2>&1 &
    CLEANUP_PIDS+=($!)
    wait_until 10 reader_on || { fail "the accessibility bus never answered"; cat "$E2E_TMP/bus.log"; finish; }
}

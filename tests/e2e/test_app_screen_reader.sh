# Kelvora with a screen reader's buses: a session bus and the accessibility
# bus of its own, the accessibility bridge on. app/screen_reader.py walks the
# tree, computes a bet through it alone, follows the focus, reads the About
# box and closes the window through its close button's action.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"

# Debian's own Python, which has pyatspi (python3-pyatspi).
reader_python=/usr/bin/python3
bus_launcher=/usr/libexec/at-spi-bus-launcher
command -v dbus-launch >/dev/null || e2e_skip "dbus-launch is missing (dbus-x11)"
[ -x "$bus_launcher" ] || e2e_skip "at-spi-bus-launcher is missing (at-spi2-core)"
"$reader_python" -c 'import pyatspi' 2>/dev/null || e2e_skip "pyatspi is missing (python3-pyatspi)"

e2e_start_display
eval "$(dbus-launch --sh-syntax)"
E2E_PIDS+=("$DBUS_SESSION_BUS_PID")
export DBUS_SESSION_BUS_ADDRESS
"$bus_launcher" --launch-immediately >"$E2E_ARTIFACTS/bus.log" 2>&1 &
E2E_PIDS+=("$!")
unset NO_AT_BRIDGE
# Under the sanitizer build the accessibility bridge's memory is reached
# through GLib, whose frames the fast unwinder cannot walk: the slow one
# lets the leak checker tell the bridge's (suppressed) from the program's.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi

app_start
status=0
timeout 120 "$reader_python" "$(dirname "$0")/app/screen_reader.py" \
    >"$E2E_ARTIFACTS/reader.log" 2>&1 || status=$?
[ "$status" = 0 ] || { cat "$E2E_ARTIFACTS/reader.log" >&2; e2e_fail "the screen reader's walk failed"; }

app_ended() { ! ps -o stat= -p "$E2E_APP_PID" | grep -qv '^Z'; }
e2e_wait_until "the close button's action to end the program" app_ended
wait "$E2E_APP_PID" || status=$?
e2e_expect "the program ended with status 0 (got $status)" [ "$status" = 0 ]
e2e_pass

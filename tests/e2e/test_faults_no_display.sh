# Kelvora started where there is no display: with DISPLAY unset, with it
# naming a display no server serves, and on a Wayland-only session. Each time
# it says so in one line on standard error, prints nothing else, ends with
# status 1 (not a signal) and writes no launcher.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
e2e_require_program "$APP_PROGRAM"

# A display number with no server behind it.
free_display() {
    local n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do
        n=$((n + 1))
    done
    echo ":$n"
}

# without_display NAME ENV...: runs the program with the environment changed
# as given and checks how it ends.
without_display() {
    local name=$1 status=0
    shift
    local out="$E2E_ARTIFACTS/$name.out" err="$E2E_ARTIFACTS/$name.err"
    (cd "$HOME" && exec env -u DISPLAY -u WAYLAND_DISPLAY "$@" \
        timeout -s KILL "$E2E_TIMEOUT" "$APP_PROGRAM") >"$out" 2>"$err" || status=$?
    e2e_expect "$name: status 1 (got $status; $(cat "$err"))" [ "$status" = 1 ]
    e2e_expect "$name: one line on standard error, got: $(cat "$err")" \
        [ "$(wc -l <"$err")" = 1 ]
    e2e_expect "$name: the line speaks of the display: $(cat "$err")" grep -qi 'display' "$err"
    e2e_expect "$name: nothing on standard output: $(cat "$out")" [ ! -s "$out" ]
    e2e_expect "$name: no launcher on the desktop: $(ls -A "$E2E_DESKTOP")" \
        [ -z "$(ls -A "$E2E_DESKTOP")" ]
}

without_display unset
without_display no-server DISPLAY="$(free_display)"
without_display wayland-only WAYLAND_DISPLAY=wayland-kv-none

e2e_pass

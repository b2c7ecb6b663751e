# Start-up: without a display the program says so in one line and ends with
# status 1; with one, it writes a valid launcher for itself on the desktop.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/demo/demo.sh"
e2e_require_program "$DEMO_PROGRAM"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$DEMO_PROGRAM" >"$E2E_ARTIFACTS/no-display.out" \
    2>"$E2E_ARTIFACTS/no-display.err" </dev/null || status=$?
e2e_expect "exit status 1 without a display (got $status)" [ "$status" = 1 ]
e2e_expect "one line on standard error: $(cat "$E2E_ARTIFACTS/no-display.err")" \
    [ "$(wc -l <"$E2E_ARTIFACTS/no-display.err")" = 1 ]
e2e_expect "nothing on standard output" [ ! -s "$E2E_ARTIFACTS/no-display.out" ]

demo_start
e2e_wait_output "launcher written"
launcher="$E2E_DESKTOP/Kelvora Demo.desktop"
e2e_expect "the launcher is on the desktop" [ -f "$launcher" ]
e2e_expect "the launcher is executable" [ -x "$launcher" ]
e2e_expect "the launcher is valid: $(desktop-file-validate "$launcher" 2>&1)" \
    desktop-file-validate "$launcher"
e2e_expect "the launcher runs this program" \
    grep -qxF "Exec=\"$(readlink -f "$DEMO_PROGRAM")\"" "$launcher"
cp "$launcher" "$E2E_ARTIFACTS/"

e2e_pass

# Kelvora with a home it cannot write to: the desktop, the caches and the
# data folder are all read-only. The program shows its window, calculates,
# switches pages and ends with status 0 from its close button, saying
# nothing; the home is exactly as it was, with no launcher.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
e2e_require_program "$APP_PROGRAM"

# read-only DIR COMMAND...: runs COMMAND with DIR read-only. Root writes
# through permissions, so it gets a read-only bind mount of DIR in a mount
# namespace of its own; anyone else has the write bits taken away.
read_only="$E2E_TMP/read-only"
e2e_read_only_runner "$read_only" -R

# snapshot: every name in the home with its kind and contents' checksum,
# leaving out the window manager's own files.
snapshot() {
    (cd "$HOME" && find . -path ./.cache/openbox -prune -o -print0 | sort -z | xargs -0 sh -c 'for f; do
        if [ -f "$f" ]; then echo "$f $(md5sum <"$f")"; else echo "$f $(stat -c %F "$f")"; fi
    done' sh)
}

page_differs() { ! e2e_same_image "$(app_shot_page "$1")" "$2"; }

e2e_start_display
before=$(snapshot)
e2e_start_app "$read_only" "$HOME" "$APP_PROGRAM"
APP_WINDOW=$(e2e_wait_window "$E2E_APP_PID" "Kelvora")
app_client 400 585
e2e_wait_pixel $PX $PY D7DEE5
e2e_expect "the program shows its main window alone" app_window_count_is 1

app_choose 200 44 1
app_choose 355 44 6
app_choose 700 42 1
app_click_page 383 78
app_move_away
e2e_wait_reference app-ssq-fushi-result app_shot_page ssq-fushi
page1="$E2E_ARTIFACTS/ssq-fushi.png"
app_tab 2
app_move_away
e2e_wait_until "page 2 to show" page_differs page2 "$page1"
e2e_expect "still the main window alone" app_window_count_is 1

app_close_expecting_success
e2e_expect "the program printed nothing: $(e2e_program_output)" [ -z "$(e2e_program_output)" ]
[ "$(id -u)" = 0 ] || chmod -R u+w "$HOME"
e2e_expect "no launcher on the desktop" [ ! -e "$E2E_DESKTOP/Kelvora.desktop" ]
after=$(snapshot)
e2e_expect "the home is as it was; now: $after" [ "$after" = "$before" ]

e2e_pass

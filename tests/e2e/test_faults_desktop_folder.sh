# Kelvora when its desktop launcher cannot be written: the desktop folder is
# missing, read-only (holding an older launcher), a plain file, or turned
# off (user-dirs.dirs names the home folder itself). Each time
# the program shows its window and nothing else, prints nothing, switches
# pages and ends with status 0 from its close button; afterwards the desktop
# is exactly as it was: no launcher, no half-written file, the older
# launcher and the plain file untouched.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
e2e_require_program "$APP_PROGRAM"

# read-only DIR COMMAND...: runs COMMAND with DIR read-only. Root writes
# through permissions, so it gets a read-only bind mount of DIR in a mount
# namespace of its own; anyone else has the write bits taken away.
read_only="$E2E_TMP/read-only"
e2e_read_only_runner "$read_only"

# snapshot: every name in the home with its kind and contents' checksum.
snapshot() {
    (cd "$HOME" && find . -path ./.cache -prune -o -path ./.local -prune -o -print0 |
        sort -z | xargs -0 sh -c 'for f; do
            if [ -f "$f" ]; then echo "$f $(md5sum <"$f")"; else echo "$f $(stat -c %F "$f")"; fi
        done' sh)
}

page_differs() { ! e2e_same_image "$(app_shot_page "$1")" "$2"; }

# run_with_desktop NAME [LAUNCH...]: the program (under LAUNCH, when given)
# with the desktop as the case has left it.
run_with_desktop() {
    local name=$1 page1 before after
    shift
    before=$(snapshot)
    e2e_start_app "$@" "$APP_PROGRAM"
    APP_WINDOW=$(e2e_wait_window "$E2E_APP_PID" "Kelvora")
    app_client 400 585
    e2e_wait_pixel $PX $PY D7DEE5
    e2e_expect "$name: the program shows its main window alone" app_window_count_is 1

    app_move_away
    page1=$(app_settled_page "$name-page1")
    app_tab 2
    app_move_away
    e2e_wait_until "$name: page 2 to show" page_differs "$name-page2" "$page1"
    e2e_expect "$name: still the main window alone" app_window_count_is 1

    app_close_with_button
    cp "$E2E_APP_LOG" "$E2E_ARTIFACTS/$name-app.log"
    e2e_expect "$name: the program ended with status 0 (got $APP_STATUS)" [ "$APP_STATUS" = 0 ]
    e2e_expect "$name: the program printed nothing: $(e2e_program_output)" \
        [ -z "$(e2e_program_output)" ]
    after=$(snapshot)
    e2e_expect "$name: the home is as it was; now: $after" [ "$after" = "$before" ]
}

e2e_start_display

rmdir "$E2E_DESKTOP"
run_with_desktop missing
e2e_expect "no desktop folder was made" [ ! -e "$E2E_DESKTOP" ]

mkdir "$E2E_DESKTOP"
printf '[Desktop Entry]\nType=Application\nName=Kelvora\nExec=/opt/old/kelvora\n' \
    >"$E2E_DESKTOP/Kelvora.desktop"
run_with_desktop read-only "$read_only" "$E2E_DESKTOP"
chmod u+w "$E2E_DESKTOP"
e2e_expect "the older launcher still runs the old program" \
    grep -qxF 'Exec=/opt/old/kelvora' "$E2E_DESKTOP/Kelvora.desktop"

rm -r "$E2E_DESKTOP"
echo 'not a folder' >"$E2E_DESKTOP"
run_with_desktop not-a-folder
e2e_expect "the plain file is untouched" [ "$(cat "$E2E_DESKTOP")" = 'not a folder' ]

rm "$E2E_DESKTOP"
echo 'XDG_DESKTOP_DIR="$HOME/"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
run_with_desktop turned-off
e2e_expect "no launcher in the home folder" [ ! -e "$HOME/Kelvora.desktop" ]

e2e_pass

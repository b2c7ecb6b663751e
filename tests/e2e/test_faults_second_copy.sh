# Two copies of Kelvora started at once against the same desktop: both show
# their windows and work on their own (each switches to another page, the
# other keeps its own), both end with status 0 from their close buttons, and
# the launcher they both wrote is whole and valid, with no temporary file
# left beside it.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
e2e_require_program "$APP_PROGRAM"

# Room for both windows side by side, apart.
e2e_start_display 1700x1300
app_move_away() { xdotool mousemove 1695 5; }

start_copy() {
    (cd "$HOME" && exec "$APP_PROGRAM") >"$E2E_ARTIFACTS/app-$1.log" 2>&1 &
    E2E_PIDS+=($!)
}
start_copy a
pid_a=$!
start_copy b
pid_b=$!
E2E_APP_LOG="$E2E_ARTIFACTS/app-a.log"
win_a=$(e2e_wait_window "$pid_a" "Kelvora")
E2E_APP_LOG="$E2E_ARTIFACTS/app-b.log"
win_b=$(e2e_wait_window "$pid_b" "Kelvora")

# place WINDOW X Y: moves it and waits for its first frame there.
place() {
    APP_WINDOW=$1
    xdotool windowmove "$1" "$2" "$3"
    e2e_wait_until "window $1 at ($2, $3)" app_geometry_is "$2" "$3" "$APP_WIDTH" "$APP_HEIGHT"
    app_client 400 585
    e2e_wait_pixel $PX $PY D7DEE5
}
place "$win_a" 0 0
place "$win_b" 880 660

differs() { ! e2e_same_image "$1" "$2"; }
page_differs() { differs "$(app_shot_page "$1")" "$2"; }
page_is() { e2e_same_image "$(app_shot_page "$1")" "$2"; }

app_move_away
APP_WINDOW=$win_a
start_a=$(app_settled_page a-start)
APP_WINDOW=$win_b
start_b=$(app_settled_page b-start)
e2e_expect "both copies show the same first page" e2e_same_image "$start_a" "$start_b"

APP_WINDOW=$win_a
app_tab 2
app_move_away
e2e_wait_until "page 2 in the first copy" page_differs a-page2 "$start_a"
APP_WINDOW=$win_b
app_tab 3
app_move_away
e2e_wait_until "page 3 in the second copy" page_differs b-page3 "$start_b"
e2e_expect "the second copy shows another page than the first" \
    differs "$E2E_ARTIFACTS/a-page2.png" "$E2E_ARTIFACTS/b-page3.png"
APP_WINDOW=$win_a
e2e_expect "the first copy still shows page 2" page_is a-page2-again "$E2E_ARTIFACTS/a-page2.png"

close_copy() {
    local pid=$1
    APP_WINDOW=$2
    app_close_with_button "$pid"
    e2e_expect "copy $pid ended with status 0 (got $APP_STATUS)" [ "$APP_STATUS" = 0 ]
}
close_copy "$pid_b" "$win_b"
close_copy "$pid_a" "$win_a"

launcher="$E2E_DESKTOP/Kelvora.desktop"
cp -r "$E2E_DESKTOP" "$E2E_ARTIFACTS/desktop"
e2e_expect "the desktop holds the launcher and nothing else: $(ls -A "$E2E_DESKTOP")" \
    [ "$(ls -A "$E2E_DESKTOP")" = Kelvora.desktop ]
e2e_expect "the launcher is valid: $(desktop-file-validate "$launcher" 2>&1)" \
    desktop-file-validate "$launcher"
e2e_expect "the launcher runs this program" \
    grep -qxF "Exec=\"$(readlink -f "$APP_PROGRAM")\"" "$launcher"
e2e_expect "the launcher ends with its last line whole" [ "$(tail -c 1 "$launcher" | od -An -c | tr -d ' ')" = '\n' ]
e2e_expect "the launcher holds each key once: $(cat "$launcher")" \
    [ "$(grep -c '=' "$launcher")" = "$(cut -d= -f1 "$launcher" | grep -v '^\[' | sort -u | wc -l)" ]

e2e_pass

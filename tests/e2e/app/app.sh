# Starting Kelvora for a test; source after lib.sh and e2e_init. The
# numbers repeat the main window's layout: a 3-pixel left edge and a
# 26-pixel caption around the client area, the pages at client y 120.

APP_PROGRAM="$E2E_BUILD/app/kelvora"
APP_WIDTH=806
APP_HEIGHT=627
APP_EDGE=3
APP_CAPTION=26
APP_PAGE_TOP=120

# app_start [--no-wm]: the display (with openbox unless --no-wm), the program,
# its main window on the screen; sets APP_WINDOW and WX WY WW WH.
app_start() {
    e2e_require_program "$APP_PROGRAM"
    e2e_start_display "" "${1:-}"
    e2e_start_app "$APP_PROGRAM"
    APP_WINDOW=$(e2e_wait_window "$E2E_APP_PID" "Kelvora")
    e2e_geometry "$APP_WINDOW"
    # The first frame is on the screen once the page's ground shows below
    # the pages (client y 580 and lower is the main window's own ground).
    app_client 400 585
    e2e_wait_pixel $PX $PY D7DEE5
}

# app_client X Y: screen point of a client point of the main window; sets PX PY.
app_client() {
    e2e_geometry "$APP_WINDOW"
    PX=$((WX + APP_EDGE + $1))
    PY=$((WY + APP_CAPTION + $2))
}

# app_page X Y: screen point of a point of the page on show; sets PX PY.
app_page() {
    app_client "$1" $((APP_PAGE_TOP + $2))
}

# app_click_page X Y: a left click on a point of the page.
app_click_page() {
    app_page "$1" "$2"
    xdotool mousemove $PX $PY click 1
}

# app_move_away: the pointer off the window, so nothing shows its mouse-over face.
app_move_away() {
    xdotool mousemove 1270 1010
}

# app_tab N: a click on tab N (1 to 4).
app_tab() {
    local left=$((31 + ($1 - 1) * 189))
    app_client $((left + 86)) 101
    xdotool mousemove $PX $PY click 1
}

# app_choose X Y DOWNS: opens the drop-down list at page point (X, Y), moves
# DOWNS items down and takes the item.
app_choose() {
    app_click_page "$1" "$2"
    e2e_wait_until "the drop-down list to open" app_window_count_is 2
    local i
    for ((i = 0; i < $3; i++)); do
        xdotool key Down
    done
    xdotool key Return
    e2e_wait_until "the drop-down list to close" app_window_count_is 1
}

# app_open_ticket_window: 号码对奖 from the system menu by its access key, with
# the pointer on the main window; sets TICKET and WX WY WW WH to its window.
# Alt+Space, then C: 关闭(&C) comes first and shares the key, so C highlights
# it, C again highlights 号码对奖(&C)..., and Enter chooses that.
app_open_ticket_window() {
    app_client 400 300
    xdotool mousemove $PX $PY
    xdotool key alt+space
    e2e_wait_until "the system menu" app_window_count_is 2
    xdotool key c c Return
    TICKET=$(e2e_wait_window "$E2E_APP_PID" "号码对奖")
    e2e_geometry "$TICKET"
}

app_clipboard_is() {
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

# app_put_clipboard TEXT: the desktop's clipboard holds TEXT, as another program
# leaves it.
app_put_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard
    e2e_wait_until "\"$1\" on the clipboard" app_clipboard_is "$1"
}

app_window_count_is() {
    [ "$(e2e_app_windows "$E2E_APP_PID" | wc -l)" -eq "$1" ]
}

app_geometry_is() {
    e2e_geometry "$APP_WINDOW"
    [ "$WX $WY $WW $WH" = "$*" ]
}

# app_shot_page NAME: a screenshot cut to the page area; prints its file.
app_shot_page() {
    local shot
    shot=$(e2e_screenshot "screen-$1.png")
    app_client 0 $APP_PAGE_TOP
    e2e_crop "$shot" "$((WW - APP_EDGE - 4))x457+$PX+$PY" "$E2E_ARTIFACTS/$1.png"
    echo "$E2E_ARTIFACTS/$1.png"
}

# app_settled_page NAME: app_shot_page once the page has stopped changing.
app_settled_page() {
    e2e_settled "the page" app_shot_page "$1"
}

# app_shot_window NAME [WINDOW]: a screenshot cut to the main window (or to
# WINDOW); prints its file.
app_shot_window() {
    local shot
    shot=$(e2e_screenshot "screen-$1.png")
    e2e_geometry "${2:-$APP_WINDOW}"
    e2e_crop "$shot" "${WW}x${WH}+$WX+$WY" "$E2E_ARTIFACTS/$1.png"
    echo "$E2E_ARTIFACTS/$1.png"
}

# app_close_with_button [PID]: clicks the main window's close button and waits
# for the program (E2E_APP_PID unless PID) to end; sets APP_STATUS.
app_close_with_button() {
    local pid=${1:-$E2E_APP_PID}
    e2e_geometry "$APP_WINDOW"
    xdotool mousemove $((WX + WW - 16)) $((WY + 13)) click 1
    APP_STATUS=0
    wait "$pid" || APP_STATUS=$?
}

# app_close_expecting_success: the close button ends the program with status 0.
app_close_expecting_success() {
    app_close_with_button
    e2e_expect "the program ended with status 0 (got $APP_STATUS)" [ "$APP_STATUS" = 0 ]
}

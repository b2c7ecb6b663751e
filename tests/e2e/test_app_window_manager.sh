# What the window manager may do to Kelvora's windows under openbox. The
# main window (no sizing frame, no boxes, an application window) may be
# moved, minimised and closed; the About box may be moved and closed. Neither
# is offered resizing or maximising, both name one size in their size hints,
# and a resize, maximise or full-screen request from outside leaves each as
# it was, drawn as before. Without a window manager, a resize that nothing
# refuses is undone by the program.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
WM_REQUEST="$E2E_BUILD/tests/e2e/wm_request/kv-e2e-wm-request"
e2e_require_program "$WM_REQUEST"
app_start

allowed() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed -n 's/.*= //p'; }
size_hints() { xprop -id "$1" WM_NORMAL_HINTS; }

# A request that always shows its answer: once the window is above the
# others, the window manager has handled every request sent before.
handled() {
    "$WM_REQUEST" "$1" add ABOVE
    e2e_wait_until "the window manager to handle the requests" e2e_has_wm_state "$1" _ABOVE
    "$WM_REQUEST" "$1" remove ABOVE
    e2e_wait_until "the window manager to take the window down again" \
        eval "! e2e_has_wm_state $1 _ABOVE"
}

geometry_is() {
    e2e_geometry "$1"
    [ "$WX $WY $WW $WH" = "$2" ]
}

# The functions the window asks for in its Motif hints: move 0x4, minimise
# 0x8, close 0x20 (resize 0x2, maximise 0x10).
motif_functions() { xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= [^,]*, *\([^,]*\),.*/\1/p'; }

# check_window NAME WINDOW W H FUNCTIONS: the offers, the hints, and the
# window kept through a resize, a maximise and a full-screen request.
check_window() {
    local name=$1 win=$2 w=$3 h=$4 functions=$5 actions hints place before after
    actions=$(allowed "$win")
    e2e_expect "$name: moving and closing are offered: $actions" \
        eval 'grep -q _NET_WM_ACTION_MOVE <<<"$actions" && grep -q _NET_WM_ACTION_CLOSE <<<"$actions"'
    for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
        e2e_expect "$name: $action is not offered: $actions" \
            eval '! grep -q "_NET_WM_ACTION_$action" <<<"$actions"'
    done
    e2e_expect "$name: the Motif hints ask for functions $functions ($(xprop -id "$win" _MOTIF_WM_HINTS))" \
        [ "$(motif_functions "$win")" = "$functions" ]
    hints=$(size_hints "$win")
    e2e_expect "$name: the size hints name $w by $h alone: $hints" \
        eval 'grep -q "minimum size: $w by $h" <<<"$hints" && grep -q "maximum size: $w by $h" <<<"$hints"'

    e2e_geometry "$win"
    place="$WX $WY $WW $WH"
    e2e_expect "$name: the window is $w x $h (got $WW x $WH)" [ "$WW x $WH" = "$w x $h" ]
    app_move_away
    e2e_settled "$name" app_shot_window "$name-before-window" "$win" >/dev/null

    xdotool windowsize "$win" $((w + 150)) $((h + 100))
    "$WM_REQUEST" "$win" add MAXIMIZED_VERT MAXIMIZED_HORZ
    "$WM_REQUEST" "$win" add FULLSCREEN
    handled "$win"
    e2e_wait_until "$name: to be full screen no longer" eval "! e2e_has_wm_state $win _FULLSCREEN"
    e2e_wait_until "$name: to keep its place and size ($place)" geometry_is "$win" "$place"
    e2e_expect "$name: not maximised: $(e2e_net_wm_state "$win")" \
        eval "! e2e_has_wm_state $win _MAXIMIZED"
    window_as_before() {
        local shot
        shot=$(e2e_screenshot "$name-after.png") &&
            e2e_crop "$shot" "${WW}x${WH}+$WX+$WY" "$E2E_ARTIFACTS/$name-after-window.png" &&
            e2e_same_image "$E2E_ARTIFACTS/$name-after-window.png" "$E2E_ARTIFACTS/$name-before-window.png"
    }
    e2e_wait_until "$name: to show as before" window_as_before
}

check_window main "$APP_WINDOW" "$APP_WIDTH" "$APP_HEIGHT" 0x2c
e2e_expect "main: minimising is offered: $(allowed "$APP_WINDOW")" \
    eval 'allowed "$APP_WINDOW" | grep -q _NET_WM_ACTION_MINIMIZE'

# The About box, from the system menu's last item.
e2e_geometry "$APP_WINDOW"
xdotool mousemove $((WX + 500)) $((WY + 100)) click 3
e2e_wait_until "the system menu" app_window_count_is 2
xdotool key Up Return
about=$(e2e_wait_window "$E2E_APP_PID" "关于 Kelvora")
e2e_geometry "$about"
e2e_wait_until "the About box to be drawn" e2e_screen_pixel_is_not $((WX + WW / 2)) $((WY + WH / 2)) 000000
check_window about "$about" "$WW" "$WH" 0x24
xdotool key Return
e2e_wait_until "Enter to close the About box" app_window_count_is 1

app_close_expecting_success

# Without a window manager nothing refuses a resize: the main window puts
# its own size back.
e2e_start_display 1280x1024 --no-wm
e2e_start_app "$APP_PROGRAM"
APP_WINDOW=$(e2e_wait_window "$E2E_APP_PID" "Kelvora")
app_client 400 585
e2e_wait_pixel $PX $PY D7DEE5
e2e_geometry "$APP_WINDOW"
place="$WX $WY $WW $WH"
app_move_away
e2e_settled "no-wm" app_shot_window no-wm-before-window >/dev/null
# The server has made the window larger once xdotool has ended.
xdotool windowsize "$APP_WINDOW" $((APP_WIDTH + 150)) $((APP_HEIGHT + 100))
e2e_wait_until "no-wm: the window to take its size back ($place)" geometry_is "$APP_WINDOW" "$place"
no_wm_as_before() {
    local shot
    shot=$(e2e_screenshot no-wm-after.png) &&
        e2e_crop "$shot" "${WW}x${WH}+$WX+$WY" "$E2E_ARTIFACTS/no-wm-after-window.png" &&
        e2e_same_image "$E2E_ARTIFACTS/no-wm-after-window.png" "$E2E_ARTIFACTS/no-wm-before-window.png"
}
e2e_wait_until "no-wm: the window to show as before" no_wm_as_before
e2e_pass

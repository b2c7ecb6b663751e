# The mouse wheel on a page's closed drop-down list: each notch chooses the
# next or the previous item, as Down and Up do, and the page shows the new
# choice. The wheel turns the list under the pointer; over the page's ground,
# which takes no wheel, the list with the focus.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
app_start

page_is() {
    local shot
    shot=$(app_shot_page "$1") && e2e_same_image "$shot" "$2"
}

# The focus on the first list: opened by a click, closed again by Escape.
app_click_page 200 44
e2e_wait_until "the drop-down list to open" app_window_count_is 2
xdotool key Escape
e2e_wait_until "the drop-down list to close" app_window_count_is 1
app_move_away
first=$(app_settled_page first-choice)

# Down chooses the next item; Up goes back.
xdotool key Down
e2e_wait_until "Down to choose the next item" eval '! page_is down-pending "$first"'
second=$(app_settled_page second-choice)
xdotool key Up
e2e_wait_until "Up to go back to the first item" page_is up-again "$first"

# The wheel, with the pointer over the focused list, and then over the
# window's ground away from it: the wheel turns for the list that has the focus.
app_page 200 44
xdotool mousemove $PX $PY click 5
app_move_away
e2e_wait_until "a notch down to choose the next item" page_is wheel-down "$second"
app_client 400 585
xdotool mousemove $PX $PY click 4
app_move_away
e2e_wait_until "a notch up to go back to the first item" page_is wheel-up "$first"
e2e_expect "the list stayed closed" app_window_count_is 1

# Over the red-hit list, which has no focus, the wheel turns that list: the
# page changes while the summary line, which follows the focused red-bought
# list, stays.
summary_shot() {
    local shot
    shot=$(e2e_screenshot "screen-summary-$1.png")
    app_page 128 72
    e2e_crop "$shot" "180x15+$PX+$PY" "$E2E_ARTIFACTS/summary-$1.png"
    echo "$E2E_ARTIFACTS/summary-$1.png"
}
summary=$(e2e_settled "the summary line" summary_shot first)
app_page 355 44
xdotool mousemove $PX $PY click 5
app_move_away
e2e_wait_until "a notch over the red-hit list to choose its next item" eval '! page_is other-list "$first"'
e2e_expect "the focused list kept its choice" e2e_same_image "$(summary_shot after)" "$summary"
app_page 355 44
xdotool mousemove $PX $PY click 4
app_move_away
e2e_wait_until "a notch up over it to go back" page_is other-list-back "$first"

app_close_expecting_success
e2e_pass

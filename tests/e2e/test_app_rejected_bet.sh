# A bet whose hits no draw can give leaves no result on the screen: after a
# counted bet, an impossible one and 奖金计算 bring the results table back to
# what it showed at start, on the SSQ and the QLC compound page.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
app_start

# results_shot NAME: the results table of the page on show (page pixels from
# (24, 118) to (779, 420)); prints its file.
results_shot() {
    local shot
    shot=$(e2e_screenshot "screen-$1.png")
    app_page 24 118
    e2e_crop "$shot" "756x303+$PX+$PY" "$E2E_ARTIFACTS/results-$1.png"
    echo "$E2E_ARTIFACTS/results-$1.png"
}
results_differ_from() {
    app_move_away
    ! e2e_same_image "$(results_shot now)" "$1"
}
results_same_as() {
    app_move_away
    e2e_same_image "$(results_shot now)" "$1"
}

# choose_up X Y: the item above the current one in the list at page point (X, Y).
choose_up() {
    app_click_page "$1" "$2"
    e2e_wait_until "the drop-down list to open" app_window_count_is 2
    xdotool key Up Return
    e2e_wait_until "the drop-down list to close" app_window_count_is 1
}

# SSQ compound: 20 red with 6 hit and all 16 blue numbers, the blue hit; then
# the blue missed, which no draw can give.
app_move_away
start=$(results_shot ssq-start)
app_choose 200 44 14
app_choose 355 44 6
app_choose 545 42 15
app_choose 700 42 1
app_click_page 383 78
e2e_wait_until "the SSQ prizes to show" results_differ_from "$start"
choose_up 700 42
app_click_page 383 78
e2e_wait_until "the SSQ results to clear" results_same_as "$start"

# QLC compound: seven numbers all basic hits win the first prize; marking the
# special number hit as well is impossible.
ssq_start=$start
app_tab 3
e2e_wait_until "the QLC compound page to show" results_differ_from "$ssq_start"
start=$(results_shot qlc-start)
app_choose 347 44 7
app_click_page 383 78
e2e_wait_until "the QLC first prize to show" results_differ_from "$start"
app_choose 557 44 1
app_click_page 383 78
e2e_wait_until "the QLC results to clear" results_same_as "$start"

e2e_pass

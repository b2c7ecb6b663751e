# A bet whose hits no draw can give leaves no result in the rows, and says why
# where the total would stand: after a counted bet, an impossible one and
# 奖金计算 bring the rows back to what they showed at start and put the
# engine's reason in the total's box, on the SSQ and the QLC compound page.
# Ctrl+C, and 复制结果 of the results' menu, copy what kelvora-calc prints.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
app_start

# results_shot NAME: the result rows of the page on show (page pixels from
# (24, 118) to (779, 386)); prints its file.
results_shot() {
    local shot
    shot=$(e2e_screenshot "screen-$1.png")
    app_page 24 118
    e2e_crop "$shot" "756x268+$PX+$PY" "$E2E_ARTIFACTS/results-$1.png"
    echo "$E2E_ARTIFACTS/results-$1.png"
}
# box_shot NAME: the orange-bordered box of the total (553, 387) to (778, 420).
box_shot() {
    local shot
    shot=$(e2e_screenshot "screen-box-$1.png")
    app_page 556 390
    e2e_crop "$shot" "219x28+$PX+$PY" "$E2E_ARTIFACTS/box-$1.png"
    echo "$E2E_ARTIFACTS/box-$1.png"
}
box_differs_from() {
    app_move_away
    ! e2e_same_image "$(box_shot now)" "$1"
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
start=$(e2e_settled "the SSQ results" results_shot ssq-start)
box_start=$(e2e_settled "the total's box" box_shot ssq-start)
app_choose 200 44 14
app_choose 355 44 6
app_choose 545 42 15
app_choose 700 42 1
app_click_page 383 78
e2e_wait_until "the SSQ prizes to show" results_differ_from "$start"
choose_up 700 42
app_click_page 383 78
e2e_wait_until "the SSQ results to clear" results_same_as "$start"
e2e_wait_until "the reason to show in the total's box" box_differs_from "$box_start"
expected=$(LANGUAGE=zh_CN "$E2E_BUILD/cli/kelvora-calc" ssq-fushi --red 20 --red-hit 6 --blue 16 --blue-hit 0 || true)
e2e_expect "kelvora-calc to reject the bet" grep -q 'rejected: 16 个蓝号全买' <<<"$expected"
xdotool key ctrl+c
e2e_wait_until "Ctrl+C to copy what kelvora-calc prints" app_clipboard_is "$expected"

# The results' menu: 复制结果 copies the same, after another program's text.
app_put_clipboard "another program"
app_page 300 250
xdotool mousemove $PX $PY click 3
e2e_wait_until "the results' menu to open" app_window_count_is 2
xdotool key Down Return
e2e_wait_until "the menu to close" app_window_count_is 1
e2e_wait_until "复制结果 to copy what kelvora-calc prints" app_clipboard_is "$expected"

# From the keyboard the same menu opens below the button that has the focus:
# Shift+F10, then Escape closes it and copies nothing; the menu key, then C
# chooses 复制结果.
app_put_clipboard "another program"
xdotool key shift+F10
e2e_wait_until "Shift+F10 to open the results' menu" app_window_count_is 2
xdotool key Escape
e2e_wait_until "Escape to close the menu" app_window_count_is 1
e2e_expect "Escape to copy nothing" app_clipboard_is "another program"
xdotool key Menu
e2e_wait_until "the menu key to open the results' menu" app_window_count_is 2
xdotool key c
e2e_wait_until "C to close the menu" app_window_count_is 1
e2e_wait_until "复制结果 from the keyboard to copy what kelvora-calc prints" app_clipboard_is "$expected"

# QLC compound: seven numbers all basic hits win the first prize; marking the
# special number hit as well is impossible.
ssq_start=$start
app_tab 3
e2e_wait_until "the QLC compound page to show" results_differ_from "$ssq_start"
start=$(e2e_settled "the QLC results" results_shot qlc-start)
app_choose 347 44 7
app_click_page 383 78
e2e_wait_until "the QLC first prize to show" results_differ_from "$start"
app_choose 557 44 1
app_click_page 383 78
e2e_wait_until "the QLC results to clear" results_same_as "$start"
expected=$(LANGUAGE=zh_CN "$E2E_BUILD/cli/kelvora-calc" qlc-fushi --bought 7 --basic-hit 7 --special-hit 1 || true)
xdotool key ctrl+c
e2e_wait_until "Ctrl+C to copy the QLC rejection" app_clipboard_is "$expected"

e2e_pass

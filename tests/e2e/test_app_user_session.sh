# Kelvora as a new user meets it: the window with its header, tabs, first
# page and close button; a prize calculation; every page keeping its entries
# across switching; a drag of the caption band; the About box from the
# system menu; the close button ending the program; the desktop launcher.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
app_start

e2e_expect "the window is 806 x 627 (got $WW x $WH)" [ "$WW x $WH" = "806 x 627" ]
e2e_expect "the self-drawn frame has no native decorations" \
    [ "$(xprop -id "$APP_WINDOW" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')" = "0, 0, 0, 0" ]

# Header, tabs, page 1 and the close button, as a user sees them first.
app_move_away
e2e_wait_reference app-window-at-start app_shot_window window-at-start

# Seven red numbers, six red hits, the blue number hit; then the prize.
app_choose 200 44 1
app_choose 355 44 6
app_choose 700 42 1
app_click_page 383 78
app_move_away
e2e_wait_reference app-ssq-fushi-result app_shot_page ssq-fushi
page1="$E2E_ARTIFACTS/ssq-fushi.png"
e2e_geometry "$APP_WINDOW"
e2e_crop "$E2E_ARTIFACTS/screen-ssq-fushi.png" "${WW}x${WH}+$WX+$WY" \
    "$E2E_ARTIFACTS/screenshot-ssq-fushi.png"

# An entry on each other page; then every page again, as it was left.
app_tab 2
app_choose 200 44 2
app_move_away
page2=$(app_settled_page ssq-dantuo)
app_tab 3
app_choose 145 44 3
app_move_away
page3=$(app_settled_page qlc-fushi)
app_tab 4
app_choose 172 44 1
app_move_away
page4=$(app_settled_page qlc-dantuo)
page_as_before() {
    local again
    again=$(app_shot_page "page$1-again") && e2e_same_image "$again" "$2"
}
for n in 1 2 3 4; do
    app_tab $n
    app_move_away
    eval "before=\$page$n"
    e2e_wait_until "page $n to show its entries as they were" page_as_before $n "$before"
done

# A press in the caption band away from every child, and a drag: the window
# follows.
x0=$WX
y0=$WY
e2e_drag $((WX + 500)) $((WY + 100)) 50 40 5 app_geometry_is $((x0 + 50)) $((y0 + 40)) $WW $WH
e2e_wait_until "the window to follow the drag" app_geometry_is $((x0 + 50)) $((y0 + 40)) $WW $WH

# The system menu on a right click in the band; its last item is the About box.
xdotool mousemove $((WX + 500)) $((WY + 100)) click 3
e2e_wait_until "the system menu" app_window_count_is 2
xdotool key Up Return
about=$(e2e_wait_window "$E2E_APP_PID" "关于 Kelvora")
e2e_geometry "$about"
app_move_away
e2e_wait_until "the About box to be drawn" e2e_screen_pixel_is_not $((WX + WW / 2)) $((WY + WH / 2)) 000000
e2e_wait_reference app-about-box app_shot_window about-box "$about"
xdotool key Return
e2e_wait_until "Enter to close the About box" app_window_count_is 1

# The close button ends the program, and well.
app_close_expecting_success

launcher="$E2E_DESKTOP/Kelvora.desktop"
e2e_expect "the launcher is on the desktop" [ -f "$launcher" ]
e2e_expect "the launcher is valid: $(desktop-file-validate "$launcher" 2>&1)" \
    desktop-file-validate "$launcher"
e2e_expect "the launcher runs this program" \
    grep -qxF "Exec=\"$(readlink -f "$APP_PROGRAM")\"" "$launcher"
cp "$launcher" "$E2E_ARTIFACTS/"

e2e_pass

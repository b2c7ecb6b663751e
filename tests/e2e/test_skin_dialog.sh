# A skinned dialog with all three caption buttons on a real display: its frame
# from the skin bitmaps, buttons that follow the mouse, minimise, maximise and
# restore through its own buttons, and the close button that ends it.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
PROGRAM="$E2E_BUILD/tests/e2e/skin_demo/kv-skin-demo"
BITMAPS="$(cd "$(dirname "$0")/../../res/bitmaps" && pwd)"
e2e_require_program "$PROGRAM"
e2e_start_display
e2e_start_app "$PROGRAM"
win=$(e2e_wait_window "$E2E_APP_PID" "Skin Demo")
e2e_geometry "$win"
x0=$WX y0=$WY w0=$WW h0=$WH

# The four state images of each caption-button strip, without their top two
# rows, which the window's rounded corner cuts at the right.
for i in 0 1 2 3; do
    for strip in close:31 min:31 max:29 restore:29; do
        name=${strip%:*} width=${strip#*:}
        convert "$BITMAPS/caption_$name.bmp" -crop "${width}x24+$((i * width))+2" +repage \
            "$E2E_TMP/$name$i.png"
    done
done

# shown BUTTON IMAGE: the caption band shows that image of that button, drawn
# right to left from 1 pixel inside the right edge.
shown() {
    local x width=31
    case $1 in
        close) x=$((WW - 32)) ;;
        max | restore) x=$((WW - 61)) width=29 ;;
        min) x=$((WW - 92)) ;;
    esac
    import -window root -crop "${width}x24+$((WX + x))+$((WY + 2))" +repage "$E2E_TMP/shown.png" &&
        e2e_same_image "$E2E_TMP/shown.png" "$E2E_TMP/$1$2.png"
}
# click_on BUTTON: a click in the middle of the button's hit rectangle.
click_on() {
    local from_right
    case $1 in
        close) from_right=16 ;;
        max | restore) from_right=45 ;;
        min) from_right=75 ;;
    esac
    e2e_geometry "$win"
    # Two moves: a button still active from the last click lets the mouse go
    # on the first one.
    xdotool mousemove $((WX + WW - from_right - 1)) $((WY + 13))
    xdotool mousemove $((WX + WW - from_right)) $((WY + 13))
    e2e_wait_until "$1 to follow the mouse" shown "$1" 2
    xdotool click 1
}
# shown_idle BUTTON: its normal image, or its hover image when the pointer
# has not moved since the click that changed the window.
shown_idle() { shown "$1" 0 || shown "$1" 2; }
count_output() { grep -c "^$1" "$E2E_APP_LOG" || true; }

# The frame: all three buttons in their first images, the caption bitmap at
# the left of the band, the left edge below it, the corners cut.
e2e_wait_until "the close button" shown close 0
e2e_expect "the maximise button" shown max 0
e2e_expect "the minimise button" shown min 0
convert "$BITMAPS/caption.bmp" -crop 10x22+2+2 +repage "$E2E_TMP/caption-left.png"
shot=$(e2e_screenshot frame.png)
e2e_crop "$shot" "10x22+$((WX + 2))+$((WY + 2))" "$E2E_TMP/band-left.png"
e2e_expect "the caption band comes from the caption bitmap" \
    e2e_same_image "$E2E_TMP/band-left.png" "$E2E_TMP/caption-left.png"
read -r -a px <<<"$(e2e_pixels "$shot" $WX $WY $((WX + 1)) $((WY + 100)))"
edge=$(e2e_pixel "$BITMAPS/frame_left.bmp" 1 74)
e2e_expect "the corner is cut (got ${px[0]})" [ "${px[0]}" = 000000 ]
e2e_expect "the left edge comes from its bitmap (${px[1]}, not $edge)" [ "${px[1]}" = "$edge" ]

# The buttons follow the mouse: hover, press, drag off, release outside.
xdotool mousemove $((WX + WW - 16)) $((WY + 13))
e2e_wait_until "the close button's hover image" shown close 2
xdotool mousedown 1
e2e_wait_until "the close button's pressed image" shown close 1
xdotool mousemove $((WX + WW / 2)) $((WY + WH + 60))
e2e_wait_until "the hover image while pressed outside" shown close 2
xdotool mouseup 1
e2e_wait_until "the close button back to normal" shown close 0
xdotool mousemove $((WX + WW - 75)) $((WY + 13))
e2e_wait_until "the minimise button's hover image" shown min 2
e2e_expect "a release outside sends nothing" [ "$(count_output command)" = 0 ]

# Minimise with its own button, back from the desktop.
click_on min
e2e_wait_output "command 65499"
e2e_wait_output "size 1"
e2e_wait_until "the window to be iconic" e2e_window_is "$win" IsUnMapped
xdotool windowactivate "$win"
e2e_wait_until "the window to show again" e2e_window_is "$win" IsViewable
e2e_wait_until "a restore" bash -c "grep -q '^size 0' '$E2E_APP_LOG'"
e2e_geometry "$win"
e2e_expect "the window at its old place" [ "$WX $WY $WW $WH" = "$x0 $y0 $w0 $h0" ]
e2e_wait_until "the maximise image after the restore" shown_idle max

# Maximise and restore with the one button.
click_on max
e2e_wait_output "command 65498"
e2e_wait_output "size 2"
e2e_wait_until "the window to fill the screen" bash -c \
    "xwininfo -id $win | grep -q 'Width: 1280'"
e2e_geometry "$win"
e2e_wait_until "the restore image while maximised" shown_idle restore
click_on restore
e2e_wait_output "command 65497"
restored() {
    e2e_geometry "$win"
    [ "$WX $WY $WW $WH" = "$x0 $y0 $w0 $h0" ]
}
e2e_wait_until "the window back at its place" restored
e2e_wait_until "the maximise image again" shown_idle max

# The close button ends the dialog and the program.
click_on close
e2e_wait_output "command 65496"
e2e_wait_until "the program to end" bash -c "! kill -0 $E2E_APP_PID"
rc=0
wait "$E2E_APP_PID" || rc=$?
e2e_expect "exit status 0 (got $rc)" [ "$rc" = 0 ]
e2e_expect "the dialog ended with IDCANCEL" grep -q "^ended 2" "$E2E_APP_LOG"
e2e_pass

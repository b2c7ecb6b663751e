# The demo's own frame on a real display: corners cut by its region, no
# native decorations, a caption drag that moves it, a button click, the mouse
# capture outside the window, and Chinese text in the Song-style face.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/demo/demo.sh"
demo_start

e2e_expect "the window is $DEMO_WIDTH x $DEMO_HEIGHT" [ "$WW x $WH" = "$DEMO_WIDTH x $DEMO_HEIGHT" ]
e2e_expect "the self-drawn frame has no native decorations" \
    [ "$(xprop -id "$DEMO_FRAME" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')" = "0, 0, 0, 0" ]

# The icon set with WM_SETICON: 16 x 16, yellow rim, red inside.
icon=$(xprop -id "$DEMO_FRAME" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed -n 's/.*= //p' | tr -d ' ')
IFS=, read -r -a icon <<<"$icon"
e2e_expect "the window shows its icon (${icon[*]:0:3})" \
    [ "${icon[0]} ${icon[1]} ${icon[2]}" = "16 16 $((0xFFFFFF00))" ]
e2e_expect "the icon's middle is red" [ "${icon[$((2 + 8 * 16 + 8))]}" = $((0xFFFF0000)) ]

# Rounded corners: the screen (black) shows through at the four corners,
# the frame just inside them.
shot=$(e2e_screenshot frame.png)
right=$((WX + WW - 1))
bottom=$((WY + WH - 1))
read -r -a px <<<"$(e2e_pixels "$shot" $WX $WY $right $WY $WX $bottom $right $bottom \
    $((WX + 12)) $WY $((WX + WW / 2)) $bottom $WX $((WY + WH / 2)))"
e2e_expect "corners cut (got ${px[*]:0:4})" [ "${px[*]:0:4}" = "000000 000000 000000 000000" ]
e2e_expect "caption band drawn (got ${px[4]})" [ "${px[4]}" = "$DEMO_CAPTION_COLOUR" ]
e2e_expect "edges drawn (got ${px[5]} ${px[6]})" [ "${px[5]} ${px[6]}" = "$DEMO_EDGE_COLOUR $DEMO_EDGE_COLOUR" ]

# A click on the push button.
demo_client 70 34
xdotool mousemove $PX $PY click 1
e2e_wait_output "clicked 100"

# The capture follows the pointer out of the window with no button held.
demo_client 360 190
xdotool mousemove $PX $PY
e2e_wait_output "capture taken"
xdotool mousemove $((WX + WW + 40)) $((WY + 100))
e2e_wait_output "captured move $((DEMO_WIDTH - DEMO_EDGE + 40)) $((100 - DEMO_CAPTION))"
xdotool mousemove $((WX + WW + 150)) $((WY + 100))
e2e_wait_output "capture lost"

# Text in the Song-style face: its embedded bitmaps give pure black on white,
# the same pixels every time.
demo_client 20 80
e2e_crop "$shot" "280x20+$PX+$PY" "$E2E_ARTIFACTS/song-text.png"
colours=$(convert "$E2E_ARTIFACTS/song-text.png" -format %k info:)
e2e_expect "the text is crisp black on white ($colours colours)" [ "$colours" = 2 ]
e2e_reference song-text "$E2E_ARTIFACTS/song-text.png"

# A press in the caption band and a drag move the window by the drag.
x0=$WX
y0=$WY
e2e_drag $((WX + 200)) $((WY + 12)) 100 60 5 demo_geometry_is $((x0 + 100)) $((y0 + 60)) $WW $WH
e2e_wait_until "the window to follow the drag" demo_geometry_is $((x0 + 100)) $((y0 + 60)) $WW $WH
e2e_wait_output "move $((x0 + 100 + DEMO_EDGE)) $((y0 + 60 + DEMO_CAPTION))"

e2e_pass

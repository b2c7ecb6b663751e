# Starting the demo program for a test; source after lib.sh and e2e_init.
# The numbers repeat those in demo_ids.h.

DEMO_CAPTION=30
DEMO_EDGE=3
DEMO_WIDTH=480
DEMO_HEIGHT=320
DEMO_CAPTION_COLOUR=000080
DEMO_EDGE_COLOUR=000060
DEMO_CLIENT_COLOUR=F2F7FD
DEMO_PROGRAM="$E2E_BUILD/tests/e2e/demo/kv-e2e-demo"

# demo_start: the display, the demo, its window shown; sets DEMO_FRAME and
# WX WY WW WH.
demo_start() {
    e2e_require_program "$DEMO_PROGRAM"
    e2e_start_display
    e2e_start_app "$DEMO_PROGRAM"
    DEMO_FRAME=$(e2e_wait_window "$E2E_APP_PID" "Kelvora Demo")
    e2e_geometry "$DEMO_FRAME"
    # The first frame is on the screen once the caption band shows.
    e2e_wait_pixel $((WX + WW / 2)) $((WY + 10)) "$DEMO_CAPTION_COLOUR"
}

# demo_client X Y: screen point of a client point of the frame; sets PX PY.
demo_client() {
    e2e_geometry "$DEMO_FRAME"
    PX=$((WX + DEMO_EDGE + $1))
    PY=$((WY + DEMO_CAPTION + $2))
}

demo_window_count_is() {
    [ "$(e2e_app_windows "$E2E_APP_PID" | wc -l)" -eq "$1" ]
}

demo_geometry_is() {
    e2e_geometry "$DEMO_FRAME"
    [ "$WX $WY $WW $WH" = "$*" ]
}

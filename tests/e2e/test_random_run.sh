# A long seeded run of random mouse and keyboard events on Kelvora's main
# window: clicks, drags of the caption band, list choices by mouse and keys,
# tab switches, the calculate buttons, the system menu and the About box.
# It must end with no crash, no hang and no sanitizer finding, and then every
# page must show in its summary line FormatSummary of the bought counts its
# lists show (checked against the page drawn on the headless host).
#
#   bash tests/e2e/test_random_run.sh BUILD [--full] [--seed N|random] [--events N]
#
# The short form (the default, run by scripts/test) sends 1,500 events, the
# full form 10,000. Without --seed the run uses a fixed seed, so that
# scripts/test gives the same answer every time; --seed random explores a
# new one. The seed is printed first; give it back to replay a run.
# An Enter or Escape that reaches the main window, or the system menu's
# Close, ends the program as the platform's dialog keys do: the run counts
# that as a legitimate end when the status is 0, starts the program again and
# goes on with the next event.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
shift
events=1500
seed=2
while [ $# -gt 0 ]; do
    case "$1" in
        --full) events=10000; shift ;;
        --seed)
            seed=$2
            shift 2
            if [ "$seed" = random ]; then seed=$(( (RANDOM << 15 | RANDOM) )); fi
            ;;
        --events) events=$2; shift 2 ;;
        *) e2e_fail "unknown argument $1" ;;
    esac
done
source "$(dirname "$0")/app/app.sh"
RANDOM_RUN="$(dirname "$0")/random_run"
PAGE_CHECK="$E2E_BUILD/tests/e2e/random_run/kv-page-check"
e2e_require_program "$PAGE_CHECK"
e2e_log "seed $seed, $events events (replay: bash $0 BUILD --seed $seed --events $events)"

# Sanitizer builds report here; a finding is a failure even when the program
# goes on.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:log_path=$E2E_TMP/sanitizer"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:print_stacktrace=1:log_path=$E2E_TMP/sanitizer"
no_sanitizer_findings() {
    local report
    for report in "$E2E_TMP"/sanitizer*; do
        [ -e "$report" ] || continue
        cp "$report" "$E2E_ARTIFACTS/"
        e2e_log "sanitizer report $(basename "$report"):"
        sed 's/^/    /' "$report" >&2
        return 1
    done
    return 0
}

app_start
next=0
restarts=0
while :; do
    status=0
    next=$(python3 "$RANDOM_RUN/driver.py" --seed "$seed" --events "$events" --start "$next" \
        --pid "$E2E_APP_PID" --window "$APP_WINDOW") || status=$?
    case $status in
        0) break ;;
        3)
            program=0
            wait "$E2E_APP_PID" || program=$?
            [ "$program" = 0 ] || e2e_fail "the program ended with status $program before event $next (seed $seed)"
            no_sanitizer_findings || e2e_fail "sanitizer findings before event $next (seed $seed)"
            restarts=$((restarts + 1))
            e2e_log "the program ended well before event $next; starting it again"
            E2E_APP_LOG_PREVIOUS=$E2E_APP_LOG
            cp "$E2E_APP_LOG" "$E2E_ARTIFACTS/app-$restarts.log"
            e2e_start_app "$APP_PROGRAM"
            APP_WINDOW=$(e2e_wait_window "$E2E_APP_PID" "Kelvora")
            app_client 400 585
            e2e_wait_pixel $PX $PY D7DEE5
            ;;
        *) e2e_fail "the program stopped answering (seed $seed)" ;;
    esac
done
e2e_log "all $events events sent; the program was started again $restarts times"
no_sanitizer_findings || e2e_fail "sanitizer findings during the run (seed $seed)"

# Every page: its lists as the screen shows them, and the summary line.
page_settled() {
    local a b
    a=$(app_shot_page "page$1-a") && b=$(app_shot_page "page$1-b") && e2e_same_image "$a" "$b"
}
for n in 1 2 3 4; do
    app_tab $n
    app_move_away
    e2e_wait_until "page $n to settle" page_settled $n
    shown="$E2E_ARTIFACTS/page$n-a.png"
    convert "$shown" "$E2E_TMP/page$n.ppm"
    if ! result=$("$PAGE_CHECK" $n "$E2E_TMP/page$n.ppm" "$E2E_TMP/page$n-expected.ppm"); then
        convert "$E2E_TMP/page$n-expected.ppm" "$E2E_ARTIFACTS/page$n-expected.png"
        e2e_fail "page $n: $result (seed $seed; see page$n-a.png and page$n-expected.png)"
    fi
    e2e_log "$result"
done

# The close button ends the program well, and the leak checker finds nothing.
app_close_with_button
status=$APP_STATUS
no_sanitizer_findings || e2e_fail "sanitizer findings at exit (seed $seed)"
e2e_expect "the program ended with status 0 (got $status)" [ "$status" = 0 ]
e2e_pass

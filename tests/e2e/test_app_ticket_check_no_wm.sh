# 号码对奖 with no window manager.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
TICKET_WM="--no-wm"
source "$(dirname "$0")/app/ticket_check.sh"

# 号码对奖 under a window manager (openbox).
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
TICKET_WM=""
source "$(dirname "$0")/app/ticket_check.sh"

// Every family of message numbers, styles and flags, each in its own header.
#pragma once

#include "platform/win/control_messages.h"
#include "platform/win/dialogs.h"
#include "platform/win/gdi_constants.h"
#include "platform/win/input.h"
#include "platform/win/menus.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/results.h"
#include "platform/win/sys_commands.h"
#include "platform/win/system.h"
#include "platform/win/types.h"
#include "platform/win/window_flags.h"
#include "platform/win/window_styles.h"

// Everything the code above the platform layer is written against: the
// basic types, the drawing services and classes, the window manager, the
// framework classes and the built-in controls.
#pragma once

#include "platform/draw/afx_gdi.h"
#include "platform/draw/gdi.h"
#include "platform/win/constants.h"
#include "platform/win/types.h"
#include "platform/wnd/framework/afx_app.h"
#include "platform/wnd/framework/afx_dialog.h"
#include "platform/wnd/framework/afx_menu.h"
#include "platform/wnd/framework/afx_msg_map.h"
#include "platform/wnd/framework/afx_string.h"
#include "platform/wnd/framework/afx_window_dcs.h"
#include "platform/wnd/framework/afx_wnd.h"
#include "platform/wnd/accessible.h"
#include "platform/wnd/common_dialogs.h"
#include "platform/wnd/user.h"
#if __has_include("platform/wnd/controls/afx_controls.h")
#include "platform/wnd/controls/afx_controls.h"
#endif
#if __has_include("platform/wnd/controls/message_box.h")
#include "platform/wnd/controls/message_box.h"
#endif
#if __has_include("platform/kits/kits.h")
#include "platform/kits/kits.h"
#endif
#if __has_include("platform/web/html_view.h")
#include "platform/web/html_view.h"
#endif

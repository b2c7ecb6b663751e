// What the framework's control classes build on: CWnd and CString.
#pragma once

#include "platform/wnd/framework/afx_wnd.h"

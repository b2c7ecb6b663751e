// The framework's control classes.
#pragma once

#include "platform/wnd/controls/button_ctrl.h"
#include "platform/wnd/controls/combo_box_ctrl.h"
#include "platform/wnd/controls/edit_ctrl.h"
#include "platform/wnd/controls/static_ctrl.h"
#include "platform/wnd/controls/tool_tip_ctrl.h"

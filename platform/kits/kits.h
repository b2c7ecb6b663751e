// The control kits: the button kit and the hyperlink kit.
#pragma once

#include "platform/kits/button_st.h"
#include "platform/kits/hyperlink.h"

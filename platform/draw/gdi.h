// The drawing services in the platform's customary free functions.
#pragma once

#include "platform/draw/dc.h"
#include "platform/draw/gdi_objects.h"
#include "platform/draw/gdi_types.h"
#include "platform/draw/image.h"
#include "platform/draw/loaders.h"
#include "platform/draw/paint.h"
#include "platform/draw/rect_ops.h"
#include "platform/draw/region.h"
#include "platform/draw/surface.h"
#include "platform/draw/sys_colors.h"
#include "platform/draw/text.h"

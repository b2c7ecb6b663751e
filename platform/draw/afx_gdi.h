// The framework's drawing classes: CPoint, CSize, CRect, the GDI object
// wrappers and CDC.
#pragma once

#include "platform/draw/afx_dc.h"
#include "platform/draw/afx_gdi_objects.h"
#include "platform/draw/afx_types.h"
#include "platform/draw/gdi.h"

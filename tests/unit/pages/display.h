// The headless display the page tests run on, and the synthetic mouse and
// keyboard, which go through the same routing as real input.
#pragma once

#include "platform/afx.h"
#include "platform/res/resource_module.h"

namespace kv::pages::tests::display {

// The border a dropped list draws round its items.
constexpr int kDroppedListFrame = 1;

// Installs the headless host (once per process) and the resource module.
void Start(const kv::res::ResourceModule& resources);
// Runs every queued message and pending paint.
void Pump();
void MovePointer(POINT screen);
void PressLeft(POINT screen);
void ReleaseLeft(POINT screen);
// Pressed and released on the window with the focus.
void PressKey(UINT virtualKey);
// What the screen shows at a point.
COLORREF ScreenPixel(POINT screen);

}  // namespace kv::pages::tests::display

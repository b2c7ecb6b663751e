// The headless display, the program's artwork plus the test dialogs, and the
// skin font, set up once for every skin test; and the synthetic mouse.
#pragma once

#include <gtest/gtest.h>

#include "platform/afx.h"
#include "tests/unit/skin/pixels.h"
#include "tests/unit/skin/test_resources.h"

class SkinTest : public ::testing::Test {
protected:
    // Before the members of a derived fixture are made: skinned dialogs load
    // their images when constructed.
    SkinTest();
    void TearDown() override;
};

// Runs every queued message and pending paint.
void Pump();
// The pointer and its left button, through the same routing as real input.
void MoveMouse(POINT screen);
void MoveMouse(HWND window, int windowX, int windowY);  // window coordinates
void LeftDown();
void LeftUp();
// Moves the virtual clock on by a second.
void LetTimePass();
// The whole window as shown, frame included, in window coordinates.
Pixels ReadWindow(HWND window);
// A point in window coordinates converted to the screen.
POINT WindowToScreen(HWND window, int x, int y);

// The object behind icon and cursor handles.
#pragma once

#include "platform/draw/image.h"

struct HICON__ {
    kv::draw::IconPixels pixels;
    POINT hotSpot{};
    bool cursor = false;
    int systemId = 0;     // IDI_ / IDC_ number of the system's own images
    bool shared = false;  // handed out by LoadIcon / LoadCursor; never destroyed
};

namespace kv::draw {

HICON NewIcon(IconPixels pixels, bool cursor, POINT hotSpot);
HICON SystemIcon(int id, bool cursor);
bool IsLiveIcon(HICON icon);

}  // namespace kv::draw

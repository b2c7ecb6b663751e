// Device contexts: creation, selected objects, drawing attributes, clipping.
#pragma once

#include "platform/draw/gdi_types.h"

// A memory DC starts with the 1 x 1 monochrome stock bitmap selected, the
// white brush, the black pen, the system font, OPAQUE, a white background
// and black text. The source DC only decides nothing beyond that.
HDC CreateCompatibleDC(HDC dc);
// Frees any DC: memory, screen and surface DCs alike. Objects selected into
// it go back to their owners (and are freed if they were deleted meanwhile).
BOOL DeleteDC(HDC dc);

// Answers the object of the same kind that was selected before, or null.
// Selecting a region is SelectClipRgn and answers the region kind.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);

int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
BOOL GetCurrentPositionEx(HDC dc, LPPOINT pos);

// The logical origin moves by the viewport origin (device pixels).
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous);

// The DC's clip region, in logical coordinates; it is copied, and null
// removes it. It narrows, never widens, the clip the DC was made with.
int SelectClipRgn(HDC dc, HRGN rgn);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
// The box round everything drawing can reach, in logical coordinates.
int GetClipBox(HDC dc, LPRECT box);

int GetDeviceCaps(HDC dc, int index);

namespace kv::draw {

// A DC on the desktop's screen format; GetDC(GetDesktopWindow()) answers
// one. Drawing into it lands on a small private surface.
HDC CreateScreenDC();

}  // namespace kv::draw

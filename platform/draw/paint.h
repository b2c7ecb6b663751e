// Drawing operations on a DC: fills, lines, shapes, block transfers, pixels.
// Every one is cut to the DC's clip.
#pragma once

#include "platform/draw/gdi_types.h"

// Covers left .. right - 1 and top .. bottom - 1. The brush may also be a
// system colour index plus one, as in (HBRUSH)(COLOR_WINDOW + 1).
int FillRect(HDC dc, const RECT* rc, HBRUSH brush);
// A one-pixel frame in the brush's colour along the inside of rc.
int FrameRect(HDC dc, const RECT* rc, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rc);
// The dotted focus frame, drawn by inverting every other pixel.
BOOL DrawFocusRect(HDC dc, const RECT* rc);
// The platform's 3-D edges in the system colours.
BOOL DrawEdge(HDC dc, LPRECT rc, UINT edge, UINT flags);

// From the current position up to, not including, (x, y); (x, y) becomes
// the current position.
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
// The interior (alternate rule; left and top edges in, right and bottom
// edges out) in the brush, then the closed
// outline in the pen.
BOOL Polygon(HDC dc, const POINT* points, int count);
// Interior in the brush, outline left .. right - 1, top .. bottom - 1 in the pen.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
// Copies exact pixels. A monochrome source turns black into the target's
// text colour and white into its background colour; a colour source copied
// into a monochrome target gives white where it has the source's
// background colour and black elsewhere.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
// Nearest source pixel for every target pixel, whatever the stretch mode.
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop);
// StretchBlt's copy, leaving the target as it is wherever the source pixel
// has the colour transparent (a COLORREF). Mirroring is not allowed.
BOOL TransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                    int srcWidth, int srcHeight, UINT transparent);

// DST_BITMAP: the bitmap (data) unscaled at (x, y), cut to cx x cy; a zero
// cx or cy means the bitmap's own size. DST_ICON: the icon (data).
// DST_TEXT / DST_PREFIXTEXT: the text (data, length in wParam) in the
// DC's font and text colour. DST_COMPLEX calls the callback.
BOOL DrawState(HDC dc, HBRUSH brush, DRAWSTATEPROC callback, LPARAM data, WPARAM wParam, int x,
               int y, int cx, int cy, UINT flags);

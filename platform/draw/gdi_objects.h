// Pens, brushes, fonts and bitmaps, and the calls that create, inspect and
// delete any GDI object.
#pragma once

#include "platform/draw/gdi_types.h"

HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
HFONT CreateFontIndirect(const LOGFONT* lf);

// A bitmap compatible with a DC has the DC's colour format: a memory DC that
// still holds its stock 1 x 1 bitmap (or any monochrome bitmap) gives a
// monochrome bitmap; a screen, window or surface DC, or a memory DC holding a
// colour bitmap, gives a 32-bit colour one. A null DC means the screen.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// bitsPerPixel 1 (rows of bits, each padded to 16 bits) or 32 (0x00RRGGBB
// words); bits may be null (contents then black).
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);

HGDIOBJ GetStockObject(int kind);
// Stock objects are never deleted. An object still selected into a DC is
// freed once the DC lets go of it.
BOOL DeleteObject(HGDIOBJ object);
// BITMAP for bitmaps, LOGFONT for fonts, LOGPEN for pens, LOGBRUSH for
// brushes. With a null buffer it answers the size needed.
int GetObject(HGDIOBJ object, int size, LPVOID buffer);
// OBJ_BITMAP, OBJ_BRUSH, OBJ_PEN, OBJ_FONT, OBJ_REGION; 0 for an unknown handle.
DWORD GetObjectType(HGDIOBJ object);

#include "tests/unit/skin/pixels.h"

#include <fstream>
#include <memory>

Pixels Pixels::Crop(int x, int y, int cx, int cy) const {
    Pixels out{cx, cy, {}};
    out.px.reserve(static_cast<size_t>(cx * cy));
    for (int row = y; row < y + cy; ++row) {
        for (int col = x; col < x + cx; ++col) {
            out.px.push_back(At(col, row));
        }
    }
    return out;
}

bool Pixels::AllAre(COLORREF color) const {
    return Count(color) == width * height;
}

int Pixels::Count(COLORREF color) const {
    int n = 0;
    for (COLORREF c : px) {
        n += c == color ? 1 : 0;
    }
    return n;
}

bool Pixels::BorderIs(int thickness, COLORREF color) const {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool border =
                x < thickness || y < thickness || x >= width - thickness || y >= height - thickness;
            if (border && At(x, y) != color) {
                return false;
            }
        }
    }
    return true;
}

void Pixels::Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (COLORREF c : px) {
        out.put(static_cast<char>(GetRValue(c)));
        out.put(static_cast<char>(GetGValue(c)));
        out.put(static_cast<char>(GetBValue(c)));
    }
}

void PrintTo(const Pixels& pixels, std::ostream* os) {
    *os << pixels.width << " x " << pixels.height << " pixels";
}

Pixels ReadBitmap(HBITMAP bitmap) {
    std::shared_ptr<kv::draw::Surface> surface = kv::draw::BitmapSurface(bitmap);
    Pixels out;
    if (!surface) {
        return out;
    }
    out.width = surface->Width();
    out.height = surface->Height();
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            out.px.push_back(surface->Pixel(x, y));
        }
    }
    return out;
}

Pixels ReadResourceBitmap(UINT id) {
    HBITMAP bitmap = ::LoadBitmap(nullptr, MAKEINTRESOURCE(id));
    Pixels out = ReadBitmap(bitmap);
    ::DeleteObject(bitmap);
    return out;
}

HBITMAP CutBitmap(UINT id, int x, int y, int cx, int cy) {
    HBITMAP source = ::LoadBitmap(nullptr, MAKEINTRESOURCE(id));
    HDC screen = ::GetDC(nullptr);
    HBITMAP piece = ::CreateCompatibleBitmap(screen, cx, cy);
    HDC from = ::CreateCompatibleDC(screen);
    HDC to = ::CreateCompatibleDC(screen);
    HGDIOBJ oldFrom = ::SelectObject(from, source);
    HGDIOBJ oldTo = ::SelectObject(to, piece);
    ::BitBlt(to, 0, 0, cx, cy, from, x, y, SRCCOPY);
    ::SelectObject(from, oldFrom);
    ::SelectObject(to, oldTo);
    ::DeleteDC(from);
    ::DeleteDC(to);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(source);
    return piece;
}

Pixels DrawInto(int cx, int cy, COLORREF background, const std::function<void(CDC*)>& draw) {
    auto surface = std::make_shared<kv::draw::Surface>(cx, cy);
    surface->Fill(background);
    HDC hdc = kv::draw::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
    {
        CDC dc;
        dc.Attach(hdc);
        draw(&dc);
        dc.Detach();
    }
    ::DeleteDC(hdc);
    Pixels out{cx, cy, {}};
    for (int y = 0; y < cy; ++y) {
        for (int x = 0; x < cx; ++x) {
            out.px.push_back(surface->Pixel(x, y));
        }
    }
    return out;
}

// Runs the lines of a scene on a cairo canvas. The scene language, one
// command a line, positions and sizes in whole pixels from the top-left:
//
//   size W H [BACKGROUND]            the canvas; transparent unless a colour is given
//   color NAME VALUE                 names a colour; VALUE is #rrggbb, #rrggbbaa or a name
//   hotspot X Y                      the cursor's hot spot (CUR output)
//   antialias on|off                 smoothing of shapes drawn after it (default on)
//   fill X Y W H COLOR               a solid rectangle
//   frame X Y W H COLOR [T]          a rectangle outline T pixels thick, inside the box
//   hline X1 X2 Y COLOR [T]          a horizontal rule over columns X1..X2
//   vline X Y1 Y2 COLOR [T]          a vertical rule over rows Y1..Y2
//   gradient X Y W H vertical|horizontal COLOR COLOR...   evenly spaced stops
//   roundrect X Y W H R COLOR [STROKE [T]]
//   circle CX CY R COLOR [STROKE [T]]
//   polygon COLOR X,Y X,Y X,Y...
//   line X1,Y1 X2,Y2 COLOR [T]
//   clip X Y W H [R] ... unclip      limits drawing to a (rounded) rectangle
//   text X Y "TEXT" [font=F] [size=PX] [color=C] [weight=normal|bold]
//        [align=left|center|right] [valign=top|middle|bottom] [spacing=PX]
//        [aa=on|off] [within=X1,Y1,X2,Y2]
//       X and Y place the text's ink (the pixels it really covers): its left,
//       centre or right edge (exclusive), its top, middle or bottom (exclusive).
//       `within` fails the scene when the ink leaves that inclusive box.
//   key C COLOR|none                 a pixel-art symbol for the next blocks
//   pixels X Y                       rows of symbols follow, up to a line "end"
//
// A scene of shapes alone can also be drawn larger or smaller than its own
// size, or as an SVG document; text and pixel art, whose pixels are placed
// one by one, are drawn at the scene's own size only.
#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "scene_reader.h"

namespace kv::tools {

struct Colour {
    double r = 0, g = 0, b = 0, a = 0;
};

// What the scene is drawn on.
struct Target {
    int width = 0;        // the canvas's width in pixels (the height in proportion); 0: the scene's
    std::string svgPath;  // when set, an SVG document written there, at the scene's size
};

class ScenePainter {
public:
    explicit ScenePainter(bool reportInk, Target target = {})
        : reportInk_(reportInk), target_(std::move(target)) {}
    ~ScenePainter();
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    void Run(const std::vector<SceneLine>& lines);

    cairo_surface_t* canvas() const { return canvas_; }
    int hotX() const { return hotX_; }
    int hotY() const { return hotY_; }

private:
    void Command(const SceneLine& line);
    void Text(const SceneLine& line);
    std::size_t Pixels(const std::vector<SceneLine>& lines, std::size_t at);

    Colour ParseColour(const std::string& word) const;
    void SetSource(const Colour& c);
    void StrokeOrFill(const std::vector<std::string>& words, std::size_t fillAt);
    void MakeCanvas(int width, int height);
    void NeedOwnPixels(const std::string& what) const;

    bool reportInk_;
    Target target_;
    bool ownPixels_ = true;  // drawn on pixels at the scene's own size
    cairo_surface_t* canvas_ = nullptr;
    cairo_t* cr_ = nullptr;
    int clipDepth_ = 0;
    int hotX_ = 0, hotY_ = 0;
    std::map<std::string, Colour> colours_;
    std::map<char, Colour> keys_;
};

}  // namespace kv::tools

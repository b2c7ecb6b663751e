/*
 * Carries out the commands of a scene, line by line, on one cairo canvas. Run passes each line to
 * Command, except a block of pixel art, which Pixels consumes up to its end line. The size command
 * makes the canvas and its context, and everything that draws depends on it; colours, keys and the
 * hot spot are only stored for later. Shapes go through cairo and so follow the scale and the
 * clip, while text and pixel art work in whole pixels and need an unscaled image. Any mistake in
 * the scene throws a SceneError and ends the run.
 */
#include "scene_painter.h"

#include <cairo-svg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <numbers>

namespace kv::tools {

namespace {

// Points into the vector given to Run. Run moves it on with each command and Pixels with each row,
// so an error in pixel art names the row and not the line that opened the block.
const SceneLine* g_line = nullptr;  // for error messages

// Being noreturn, it lets the helpers below go on after a check as if the value were good.
[[noreturn]] void Fail(const std::string& message) {
    throw SceneError((g_line ? g_line->Where() + ": " : std::string()) + message);
}

// The whole word has to be the number: stoi reads 12 from "12px" but reports 2 characters used out
// of 4. An empty word and a value beyond int both make stoi throw and end in the same message.
int Int(const std::string& word) {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(word, &used);
    } catch (const std::exception&) {
        Fail("not a number: " + word);
    }
    if (used != word.size()) {
        Fail("not a number: " + word);
    }
    return value;
}

// Splits at the first comma only; "1,2,3" fails because Int refuses the rest, "2,3".
std::pair<int, int> Point(const std::string& word) {
    const auto comma = word.find(',');
    if (comma == std::string::npos) {
        Fail("not a point X,Y: " + word);
    }
    return {Int(word.substr(0, comma)), Int(word.substr(comma + 1))};
}

std::vector<int> IntList(const std::string& word) {
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        const auto comma = word.find(',', start);
        // For the last piece comma is npos, and the huge count that results is cut by substr at
        // the end of the word. An empty piece, as after the last comma of "1,2,", fails in Int.
        values.push_back(Int(word.substr(start, comma - start)));
        if (comma == std::string::npos) {
            return values;
        }
        start = comma + 1;
    }
}

// The limits count arguments without the command's name, so Need(w, 2, 3) accepts three or four
// words. The commands index their words without further checks and rely on this call coming first.
void Need(const std::vector<std::string>& words, std::size_t least, std::size_t most) {
    if (words.size() < least + 1 || words.size() > most + 1) {
        Fail(words[0] + ": wrong number of arguments");
    }
}

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side so that the corner arcs never overlap: a 40 by
    // 10 box with radius 8 gets 5. Zero or less takes the plain rectangle.
    r = std::min({r, w / 2, h / 2});
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    const double pi = std::numbers::pi;
    // Without a new sub-path cairo would join the current point to the start of the first arc. The
    // arcs run clockwise from the top right corner, and the lines cairo adds between them are the
    // straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
    bool empty() const { return right < left; }
};

InkBox FindInk(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Starts inside out, so the first pixel with ink sets all four edges, and a surface without
    // ink keeps right below left, which empty() tests.
    InkBox box{w, h, -1, -1};
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // The top byte of an ARGB32 word is alpha; even the faintest antialiased edge counts
            // as ink.
            if (row[x] >> 24) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

}  // namespace

ScenePainter::~ScenePainter() {
    if (cr_) {
        cairo_destroy(cr_);
    }
    if (canvas_) {
        cairo_surface_destroy(canvas_);
    }
}

// Expects at least one word in each line, since the first is read unchecked. A scene is complete
// only if it set a size and closed its clips.
void ScenePainter::Run(const std::vector<SceneLine>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        g_line = &lines[i];
        if (lines[i].words[0] == "pixels") {
            // Pixels answers the index of the block's end line, and the loop's own step moves past
            // it: a block opened at 4 with three rows ends at 8, and the next command is 9.
            i = Pixels(lines, i);
        } else {
            Command(lines[i]);
        }
    }
    g_line = nullptr;
    if (!canvas_) {
        throw SceneError("the scene has no size");
    }
    if (clipDepth_ != 0) {
        throw SceneError("a clip is not closed with unclip");
    }
    // The caller reads the canvas's memory directly, so pending drawing has to be written to it
    // first.
    cairo_surface_flush(canvas_);
}

void ScenePainter::MakeCanvas(int width, int height) {
    if (width <= 0 || height <= 0) {
        Fail("the size must be positive");
    }
    if (!target_.svgPath.empty()) {
        canvas_ = cairo_svg_surface_create(target_.svgPath.c_str(), width, height);
        cairo_svg_surface_set_document_unit(canvas_, CAIRO_SVG_UNIT_PX);
        ownPixels_ = false;
    } else if (target_.width > 0 && target_.width != width) {
        // The scaled height must come out whole. A 32 by 20 scene at width 48 gets 48 * 20 / 32 =
        // 30 rows; a 40 by 30 scene at width 50 would need 37.5 and is refused. A target equal to
        // the scene's width takes the unscaled branch below and keeps its own pixels.
        if (target_.width * height % width != 0) {
            Fail("a canvas " + std::to_string(target_.width) +
                 " pixels wide would not have a whole number of rows");
        }
        canvas_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, target_.width,
                                             target_.width * height / width);
        ownPixels_ = false;
    } else {
        canvas_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    // Cairo's create functions return a surface in an error state rather than null, so the status
    // is what has to be tested.
    if (cairo_surface_status(canvas_) != CAIRO_STATUS_SUCCESS) {
        Fail(std::string("cannot make the canvas: ") +
             cairo_status_to_string(cairo_surface_status(canvas_)));
    }
    cr_ = cairo_create(canvas_);
    // With the scale in the context, commands keep using the scene's coordinates: at 1.5 a box at
    // 10 lands on pixel 15. An SVG canvas has the scene's size and needs none.
    if (!ownPixels_ && target_.svgPath.empty()) {
        const double scale = static_cast<double>(target_.width) / width;
        cairo_scale(cr_, scale, scale);
    }
}

// Text is placed by measured pixels and pixel art is written straight into image memory; neither
// has a counterpart on a scaled or vector canvas.
void ScenePainter::NeedOwnPixels(const std::string& what) const {
    if (!ownPixels_) {
        Fail(what + " is drawn at the scene's own size only, not scaled or as SVG");
    }
}

Colour ScenePainter::ParseColour(const std::string& word) const {
    if (word == "none") {
        return {};
    }
    // Names are looked up before the hex forms, but after "none", which a color command therefore
    // cannot redefine.
    if (const auto it = colours_.find(word); it != colours_.end()) {
        return it->second;
    }
    if (word.size() != 7 && word.size() != 9) {
        Fail("not a colour: " + word);
    }
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The short form reads three values and gets 1 added, so both forms must reach 4; its alpha
    // stays at 255. "#ff000080" gives red 1 and alpha 128 / 255, about 0.5.
    const int read = word.size() == 7
                         ? std::sscanf(word.c_str(), "#%02x%02x%02x", &r, &g, &b) + 1
                         : std::sscanf(word.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
    if (word[0] != '#' || read != 4) {
        Fail("not a colour: " + word);
    }
    return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
}

void ScenePainter::SetSource(const Colour& c) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
}

// Fills the current path with words[fillAt]; strokes it with the optional
// colour and thickness after it.
void ScenePainter::StrokeOrFill(const std::vector<std::string>& words, std::size_t fillAt) {
    SetSource(ParseColour(words[fillAt]));
    if (words.size() <= fillAt + 1) {
        cairo_fill(cr_);
        return;
    }
    // A plain fill discards the path, so this variant keeps it for the stroke. For a circle, with
    // fillAt 4, word 5 is the stroke colour and word 6 its thickness, 1 if absent.
    cairo_fill_preserve(cr_);
    SetSource(ParseColour(words[fillAt + 1]));
    cairo_set_line_width(cr_, words.size() > fillAt + 2 ? Int(words[fillAt + 2]) : 1);
    cairo_stroke(cr_);
}

// The first four commands work without a context, so colours can be named before size and used for
// its background. Those below the cr_ check draw or change the context's state.
void ScenePainter::Command(const SceneLine& line) {
    const auto& w = line.words;
    const std::string& name = w[0];
    if (name == "size") {
        Need(w, 2, 3);
        if (canvas_) {
            Fail("size given twice");
        }
        MakeCanvas(Int(w[1]), Int(w[2]));
        if (w.size() == 4) {
            SetSource(ParseColour(w[3]));
            cairo_paint(cr_);
        }
        return;
    }
    if (name == "color") {
        Need(w, 2, 2);
        // Stores the resolved value, not the word: a name defined through another one does not
        // follow when that one is defined again.
        colours_[w[1]] = ParseColour(w[2]);
        return;
    }
    if (name == "key") {
        Need(w, 2, 2);
        // Length is counted in bytes, so a character outside ASCII is refused; Pixels looks its
        // symbols up byte by byte in the same way.
        if (w[1].size() != 1) {
            Fail("a key is one character");
        }
        keys_[w[1][0]] = ParseColour(w[2]);
        return;
    }
    if (name == "hotspot") {
        Need(w, 2, 2);
        hotX_ = Int(w[1]);
        hotY_ = Int(w[2]);
        return;
    }
    if (!cr_) {
        Fail("size must come first");
    }
    if (name == "antialias") {
        Need(w, 1, 1);
        // The setting stays for later shapes, but one made inside a clip ends at unclip, which
        // restores the whole saved state.
        cairo_set_antialias(cr_, w[1] == "off" ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    } else if (name == "fill") {
        Need(w, 5, 5);
        cairo_rectangle(cr_, Int(w[1]), Int(w[2]), Int(w[3]), Int(w[4]));
        SetSource(ParseColour(w[5]));
        cairo_fill(cr_);
    } else if (name == "frame") {
        Need(w, 5, 6);
        const int x = Int(w[1]), y = Int(w[2]), width = Int(w[3]), height = Int(w[4]);
        const int t = w.size() > 6 ? Int(w[6]) : 1;
        cairo_rectangle(cr_, x, y, width, height);
        cairo_rectangle(cr_, x + t, y + t, width - 2 * t, height - 2 * t);
        // Under the even-odd rule the inner rectangle is covered twice and stays unpainted,
        // leaving a border of thickness t within the box: 0 0 10 8 with t 1 leaves out 1 1 8 6.
        // The winding rule would fill the middle, and it is put back for the shapes that follow.
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        SetSource(ParseColour(w[5]));
        cairo_fill(cr_);
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    } else if (name == "hline" || name == "vline") {
        Need(w, 4, 5);
        // Both ends belong to the line: from 2 to 5 covers 4 pixels. Thickness grows down for
        // hline and to the right for vline. The arguments are X1 X2 Y for the one and X Y1 Y2 for
        // the other.
        const int t = w.size() > 5 ? Int(w[5]) : 1;
        if (name == "hline") {
            const int x1 = Int(w[1]), x2 = Int(w[2]);
            cairo_rectangle(cr_, x1, Int(w[3]), x2 - x1 + 1, t);
        } else {
            const int y1 = Int(w[2]), y2 = Int(w[3]);
            cairo_rectangle(cr_, Int(w[1]), y1, t, y2 - y1 + 1);
        }
        SetSource(ParseColour(w[4]));
        cairo_fill(cr_);
    } else if (name == "gradient") {
        if (w.size() < 8) {
            Fail("gradient needs a box, a direction and two colours or more");
        }
        const int x = Int(w[1]), y = Int(w[2]), width = Int(w[3]), height = Int(w[4]);
        const bool vertical = w[5] == "vertical";
        if (!vertical && w[5] != "horizontal") {
            Fail("gradient direction is vertical or horizontal");
        }
        cairo_pattern_t* pattern = vertical ? cairo_pattern_create_linear(0, y, 0, y + height)
                                            : cairo_pattern_create_linear(x, 0, x + width, 0);
        // The size check above guarantees two stops or more, so stops - 1 is never zero. The
        // colours are spread evenly: three of them sit at 0, 0.5 and 1 along the box.
        const std::size_t stops = w.size() - 6;
        for (std::size_t i = 0; i < stops; ++i) {
            const Colour c = ParseColour(w[6 + i]);
            cairo_pattern_add_color_stop_rgba(pattern, static_cast<double>(i) / (stops - 1), c.r,
                                              c.g, c.b, c.a);
        }
        cairo_rectangle(cr_, x, y, width, height);
        cairo_set_source(cr_, pattern);
        cairo_fill(cr_);
        // The context holds its own reference to the pattern; this gives up the one from its
        // creation.
        cairo_pattern_destroy(pattern);
    } else if (name == "roundrect") {
        Need(w, 6, 8);
        const bool stroked = w.size() > 7;
        // Cairo centres a stroke on the path, so the path moves in by half the thickness to keep
        // the stroke inside the box. A 20 by 10 box at 0,0 with thickness 2 gets a path of 18 by 8
        // at 1,1.
        const double inset = stroked ? 0.5 * (w.size() > 8 ? Int(w[8]) : 1) : 0;
        RoundedPath(cr_, Int(w[1]) + inset, Int(w[2]) + inset, Int(w[3]) - 2 * inset,
                    Int(w[4]) - 2 * inset, Int(w[5]));
        StrokeOrFill(w, 6);
    } else if (name == "circle") {
        Need(w, 4, 6);
        cairo_new_sub_path(cr_);
        // The radius is that of the path; unlike roundrect there is no inset, so a stroke reaches
        // half its thickness beyond it.
        cairo_arc(cr_, Int(w[1]), Int(w[2]), Int(w[3]), 0, 2 * std::numbers::pi);
        StrokeOrFill(w, 4);
    } else if (name == "polygon") {
        if (w.size() < 5) {
            Fail("polygon needs a colour and three points or more");
        }
        // The first line_to acts as a move_to because there is no current point: each drawing
        // command before it has used up its path.
        for (std::size_t i = 2; i < w.size(); ++i) {
            const auto [x, y] = Point(w[i]);
            cairo_line_to(cr_, x, y);
        }
        cairo_close_path(cr_);
        SetSource(ParseColour(w[1]));
        cairo_fill(cr_);
    } else if (name == "line") {
        Need(w, 3, 4);
        const auto [x1, y1] = Point(w[1]);
        const auto [x2, y2] = Point(w[2]);
        cairo_move_to(cr_, x1, y1);
        cairo_line_to(cr_, x2, y2);
        cairo_set_line_width(cr_, w.size() > 4 ? Int(w[4]) : 1);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        SetSource(ParseColour(w[3]));
        cairo_stroke(cr_);
        // The cap is state of the shared context, so it goes back to cairo's default after the
        // stroke.
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    } else if (name == "clip") {
        Need(w, 4, 5);
        // The save keeps the state that the matching unclip brings back. Clips can nest, each one
        // narrowing the area left by the one before.
        cairo_save(cr_);
        RoundedPath(cr_, Int(w[1]), Int(w[2]), Int(w[3]), Int(w[4]), w.size() > 5 ? Int(w[5]) : 0);
        cairo_clip(cr_);
        ++clipDepth_;
    } else if (name == "unclip") {
        Need(w, 0, 0);
        // A restore without a save would put the context into an error state, in which cairo
        // ignores further drawing.
        if (clipDepth_ == 0) {
            Fail("unclip without clip");
        }
        cairo_restore(cr_);
        --clipDepth_;
    } else if (name == "text") {
        NeedOwnPixels("text");
        Text(line);
    } else {
        Fail("unknown command " + name);
    }
}

// X and Y place the ink, the pixels the glyphs really cover, and not the font's line box. So the
// text is first drawn on a surface of its own, measured there, and then painted on the canvas at
// the offset that brings its ink to the wanted spot.
void ScenePainter::Text(const SceneLine& line) {
    const auto& w = line.words;
    if (w.size() < 4) {
        Fail("text needs X, Y and the text");
    }
    const int x = Int(w[1]), y = Int(w[2]);
    const std::string& text = w[3];
    // The defaults also serve as the list of known options; within is kept apart because it has no
    // default.
    std::map<std::string, std::string> opt = {
        {"font", "AR PL UMing CN"}, {"size", "13"},    {"color", "#000000"}, {"weight", "normal"},
        {"align", "left"},          {"valign", "top"}, {"spacing", "0"},     {"aa", "on"},
    };
    std::string within;
    for (std::size_t i = 4; i < w.size(); ++i) {
        const auto eq = w[i].find('=');
        const std::string key = w[i].substr(0, eq);
        if (eq == std::string::npos || (!opt.contains(key) && key != "within")) {
            Fail("unknown text option " + w[i]);
        }
        (key == "within" ? within : opt[key]) = w[i].substr(eq + 1);
    }

    // Draw on a scratch surface first, to find the pixels the text covers.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(opt["font"].c_str());
    pango_font_description_set_absolute_size(font, Int(opt["size"]) * PANGO_SCALE);
    pango_font_description_set_weight(
        font, opt["weight"] == "bold" ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), -1);
    if (const int spacing = Int(opt["spacing"]); spacing != 0) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(spacing * PANGO_SCALE));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    cairo_font_options_t* options = cairo_font_options_create();
    // Grey antialiasing gives one coverage value per pixel, so glyph edges get no coloured fringes
    // as with subpixel rendering.
    cairo_font_options_set_antialias(
        options, opt["aa"] == "off" ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    // A layout caches its measurements and has to be told that its context changed, or the extents
    // below could come from the old font options.
    pango_layout_context_changed(layout);

    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    // Ink may reach outside the logical box, as with slanted glyphs; the margin leaves room for it
    // on each side so that it is measured too.
    const int margin = 16;
    cairo_surface_t* glyphs = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, logical.width + 2 * margin, logical.height + 2 * margin);
    cairo_t* gcr = cairo_create(glyphs);
    const Colour colour = ParseColour(opt["color"]);
    cairo_set_source_rgba(gcr, colour.r, colour.g, colour.b, colour.a);
    cairo_move_to(gcr, margin - logical.x, margin - logical.y);
    pango_cairo_update_layout(gcr, layout);
    pango_cairo_show_layout(gcr, layout);
    cairo_destroy(gcr);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);

    const InkBox ink = FindInk(glyphs);
    // Text without ink, such as spaces, has nothing to place: it is neither painted nor reported.
    if (ink.empty()) {
        cairo_surface_destroy(glyphs);
        return;
    }
    const int inkWidth = ink.right - ink.left + 1, inkHeight = ink.bottom - ink.top + 1;
    int left = x, top = y;
    // Centring halves in whole pixels: at x 50, ink 21 wide covers 40 to 60. With right alignment
    // x is the first column after the ink: at x 100, ink 30 wide covers 70 to 99.
    if (opt["align"] == "center") {
        left = x - inkWidth / 2;
    } else if (opt["align"] == "right") {
        left = x - inkWidth;
    } else if (opt["align"] != "left") {
        Fail("align is left, center or right");
    }
    if (opt["valign"] == "middle") {
        top = y - inkHeight / 2;
    } else if (opt["valign"] == "bottom") {
        top = y - inkHeight;
    } else if (opt["valign"] != "top") {
        Fail("valign is top, middle or bottom");
    }
    // Subtracting the ink's place on the glyph surface cancels the margin and the side bearing:
    // with ink.left 18 and left 40 the surface goes to 22. Its empty parts are transparent and
    // leave the canvas as it was.
    cairo_set_source_surface(cr_, glyphs, left - ink.left, top - ink.top);
    cairo_paint(cr_);
    cairo_surface_destroy(glyphs);

    const int right = left + inkWidth - 1, bottom = top + inkHeight - 1;
    if (reportInk_) {
        std::cout << line.Where() << ": \"" << text << "\" ink x " << left << ".." << right << " y "
                  << top << ".." << bottom << "\n";
    }
    if (!within.empty()) {
        const auto box = IntList(within);
        if (box.size() != 4) {
            Fail("within is X1,Y1,X2,Y2");
        }
        // The box's edges are inclusive, as are right and bottom, so ink may touch them. The test
        // comes after painting, but the exception ends the run, and the scene fails instead of
        // yielding a picture with text that does not fit.
        if (left < box[0] || top < box[1] || right > box[2] || bottom > box[3]) {
            Fail("the ink of \"" + text + "\" (x " + std::to_string(left) + ".." +
                 std::to_string(right) + ", y " + std::to_string(top) + ".." +
                 std::to_string(bottom) + ") leaves its box " + within);
        }
    }
}

// A block of pixel art: each row a word of key symbols, up to "end".
std::size_t ScenePainter::Pixels(const std::vector<SceneLine>& lines, std::size_t at) {
    const auto& w = lines[at].words;
    Need(w, 2, 2);
    if (!canvas_) {
        Fail("size must come first");
    }
    NeedOwnPixels("pixel art");
    const int x0 = Int(w[1]), y0 = Int(w[2]);
    // The rows are written into the surface's memory behind cairo's back: flush before, mark dirty
    // after. Pixels therefore replace what is there instead of blending with it, and a clip does
    // not hold them back.
    cairo_surface_flush(canvas_);
    const int width = cairo_image_surface_get_width(canvas_);
    const int height = cairo_image_surface_get_height(canvas_);
    const int stride = cairo_image_surface_get_stride(canvas_);
    unsigned char* data = cairo_image_surface_get_data(canvas_);
    std::size_t i = at + 1;
    for (int row = 0;; ++row, ++i) {
        if (i >= lines.size()) {
            Fail("pixels without end");
        }
        g_line = &lines[i];
        if (lines[i].words.size() != 1) {
            Fail("a pixel row is one word");
        }
        const std::string& symbols = lines[i].words[0];
        if (symbols == "end") {
            break;
        }
        for (std::size_t col = 0; col < symbols.size(); ++col) {
            const auto key = keys_.find(symbols[col]);
            if (key == keys_.end()) {
                Fail(std::string("no key for '") + symbols[col] + "'");
            }
            const int px = x0 + static_cast<int>(col), py = y0 + row;
            // This check alone keeps the direct write below inside the image's memory.
            if (px < 0 || py < 0 || px >= width || py >= height) {
                Fail("pixel outside the canvas");
            }
            const Colour& c = key->second;
            // ARGB32 holds colour premultiplied by alpha, so each channel is scaled by it:
            // #ff000080 is stored as 0x80800000.
            auto channel = [&c](double v) {
                return static_cast<std::uint32_t>(std::lround(v * c.a * 255));
            };
            // The stride counts bytes, so the row is found before the cast and the column, in
            // whole words, after it.
            auto* pixel = reinterpret_cast<std::uint32_t*>(data + py * stride) + px;
            *pixel = (static_cast<std::uint32_t>(std::lround(c.a * 255)) << 24) |
                     (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
        }
    }
    cairo_surface_mark_dirty(canvas_);
    return i;
}

}  // namespace kv::tools

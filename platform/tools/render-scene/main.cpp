// render-scene: draws a picture from a scene file (see scene_painter.h).
//
//   render-scene [--ink] [--size WIDTH] SCENE OUTPUT
//
// OUTPUT's extension picks the format: .bmp (24-bit, uncompressed), .ico
// (one 32-bit image), .cur (one monochrome image with the scene's hot spot),
// .png (32-bit with alpha) or .svg (the shapes as vectors, at the scene's
// size). --size draws the scene WIDTH pixels wide, the height in proportion.
// --ink prints where the ink of every text landed.
#include <cairo.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "image_writers.h"
#include "scene_painter.h"
#include "scene_reader.h"

namespace {

constexpr const char* kUsage =
    "usage: render-scene [--ink] [--size WIDTH] SCENE OUTPUT.bmp|.ico|.cur|.png|.svg\n";

// A failed open or write leaves the stream in a failed state, so the one test after the flush
// covers all three steps. The flush is needed because a full disk may show only when the buffer is
// written out.
bool WriteBytes(const std::filesystem::path& output, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    bool reportInk = false;
    int width = 0;
    int at = 1;
    // Options end at the first word without leading dashes; at then stands on the scene. A --size
    // with nothing after it fails the second test and ends in the usage text.
    for (; at < argc && std::string(argv[at]).starts_with("--"); ++at) {
        const std::string option = argv[at];
        if (option == "--ink") {
            reportInk = true;
        } else if (option == "--size" && at + 1 < argc) {
            const std::string value = argv[++at];
            // The end pointer catches trailing characters: "12px" parses as 12 but stops before
            // the p and is refused. A number too large for int comes back as an error.
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), width);
            if (error != std::errc() || end != value.data() + value.size() || width <= 0 ||
                width > 4096) {
                std::cerr << "render-scene: not a width from 1 to 4096: " << value << "\n";
                return 2;
            }
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (argc - at != 2) {
        std::cerr << kUsage;
        return 2;
    }
    const std::filesystem::path scene = argv[at], output = argv[at + 1];
    const std::string extension = output.extension().string();
    if (extension != ".bmp" && extension != ".ico" && extension != ".cur" && extension != ".png" &&
        extension != ".svg") {
        std::cerr << "render-scene: unknown output type " << extension << "\n";
        return 2;
    }
    // A width of 0 means that --size was not given, which is why the option itself refuses 0.
    if (extension == ".svg" && width > 0) {
        std::cerr << "render-scene: an SVG document scales itself; --size is for pixels\n";
        return 2;
    }
    try {
        // The painter picks its canvas from these two values: a path makes an SVG surface that
        // writes to that file, an empty one an image in memory.
        kv::tools::ScenePainter painter(
            reportInk, {width, extension == ".svg" ? output.string() : std::string()});
        painter.Run(kv::tools::ReadScene(scene));
        cairo_surface_t* canvas = painter.canvas();
        if (extension == ".svg" || extension == ".png") {
            // An SVG surface completes its document only when finished, so the status is read
            // after that; earlier it could not tell of a failed write. The PNG call writes the
            // file here and returns its own status.
            const cairo_status_t status =
                extension == ".svg" ? (cairo_surface_finish(canvas), cairo_surface_status(canvas))
                                    : cairo_surface_write_to_png(canvas, output.c_str());
            if (status != CAIRO_STATUS_SUCCESS) {
                std::cerr << "render-scene: cannot write " << output << ": "
                          << cairo_status_to_string(status) << "\n";
                return 1;
            }
            return 0;
        }
        // Borrows the canvas's memory, which the painter owns, so the encoding has to happen while
        // the painter lives. Run has flushed the surface, so the bytes are up to date.
        const kv::tools::Pixels pixels{
            cairo_image_surface_get_width(canvas), cairo_image_surface_get_height(canvas),
            cairo_image_surface_get_stride(canvas), cairo_image_surface_get_data(canvas)};
        const auto bytes = extension == ".bmp" ? kv::tools::EncodeBmp24(pixels)
                           : extension == ".ico"
                               ? kv::tools::EncodeIco32(pixels)
                               : kv::tools::EncodeCurMono(pixels, painter.hotX(), painter.hotY());
        if (!WriteBytes(output, bytes)) {
            std::cerr << "render-scene: cannot write " << output << "\n";
            return 1;
        }
    } catch (const kv::tools::SceneError& e) {
        std::cerr << "render-scene: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

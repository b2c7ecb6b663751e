// render-scene: draws a picture from a scene file (see scene_painter.h).
//
//   render-scene [--ink] SCENE OUTPUT
//
// OUTPUT's extension picks the format: .bmp (24-bit, uncompressed), .ico
// (one 32-bit image) or .cur (one monochrome image with the scene's hot spot).
// --ink prints where the ink of every text landed.
#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "image_writers.h"
#include "scene_painter.h"
#include "scene_reader.h"

int main(int argc, char** argv) {
    bool reportInk = false;
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--ink") {
        reportInk = true;
        first = 2;
    }
    if (argc - first != 2) {
        std::cerr << "usage: render-scene [--ink] SCENE OUTPUT.bmp|.ico|.cur\n";
        return 2;
    }
    const std::filesystem::path scene = argv[first], output = argv[first + 1];
    try {
        kv::tools::ScenePainter painter(reportInk);
        painter.Run(kv::tools::ReadScene(scene));
        cairo_surface_t* canvas = painter.canvas();
        const kv::tools::Pixels pixels{
            cairo_image_surface_get_width(canvas), cairo_image_surface_get_height(canvas),
            cairo_image_surface_get_stride(canvas), cairo_image_surface_get_data(canvas)};
        const std::string extension = output.extension().string();
        std::vector<std::uint8_t> bytes;
        if (extension == ".bmp") {
            bytes = kv::tools::EncodeBmp24(pixels);
        } else if (extension == ".ico") {
            bytes = kv::tools::EncodeIco32(pixels);
        } else if (extension == ".cur") {
            bytes = kv::tools::EncodeCurMono(pixels, painter.hotX(), painter.hotY());
        } else {
            std::cerr << "render-scene: unknown output type " << extension << "\n";
            return 2;
        }
        std::ofstream out(output, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::cerr << "render-scene: cannot write " << output << "\n";
            return 1;
        }
    } catch (const kv::tools::SceneError& e) {
        std::cerr << "render-scene: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

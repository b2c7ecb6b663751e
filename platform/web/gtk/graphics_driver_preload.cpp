#include "platform/web/gtk/graphics_driver_preload.h"

#include <EGL/egl.h>
#include <dlfcn.h>
#include <link.h>

#include <set>
#include <string>

namespace kv::web::gtk {
namespace {

using Names = std::set<std::string>;

int AddName(dl_phdr_info* info, size_t, void* data) {
    if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
        static_cast<Names*>(data)->insert(info->dlpi_name);
    }
    return 0;
}

Names LoadedLibraries() {
    Names names;
    dl_iterate_phdr(AddName, &names);
    return names;
}

}  // namespace

void PreloadGraphicsDriver() {
    const Names before = LoadedLibraries();
    // The default display is the one the desktop's EGL vendor picks, so the
    // driver loaded is the one WebKit's display will use: no driver is named.
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY) {
        return;
    }
    if (eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
        // Ending the display unloads its driver: hold on to everything the
        // display brought in first. A library the loader already has opens
        // again without running anything.
        for (const std::string& name : LoadedLibraries()) {
            if (!before.contains(name)) {
                dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
            }
        }
        eglTerminate(display);
    }
    eglReleaseThread();
}

}  // namespace kv::web::gtk

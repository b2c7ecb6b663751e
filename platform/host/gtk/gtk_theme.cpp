#include "platform/host/gtk/gtk_theme.h"

#include <gtk/gtk.h>

#include <cstdlib>

// Made by glib-compile-resources from plain_theme/.
extern "C" void kv_plain_theme_register_resource();

namespace kv::host::gtk {
namespace {

// GTK finds a theme of this name in the program's own resources
// (plain_theme/, compiled in).
constexpr char kPlainTheme[] = "KelvoraPlain";
bool g_plainThemeAsked = false;
bool g_desktopThemeLoaded = false;

}  // namespace

void BeginPlainTheme() {
    if (std::getenv("GTK_THEME") != nullptr) {
        return;
    }
    kv_plain_theme_register_resource();
    // Before GTK or any other thread runs: nothing reads the environment yet.
    setenv("GTK_THEME", kPlainTheme, 1);
    g_plainThemeAsked = true;
}

void EndPlainTheme() {
    if (!g_plainThemeAsked) {
        return;
    }
    // GTK reads the variable when it makes its settings, which loads the theme.
    if (gdk_display_get_default() != nullptr) {
        gtk_settings_get_default();
    }
    unsetenv("GTK_THEME");
}

void UseDesktopTheme() {
    if (!g_plainThemeAsked || g_desktopThemeLoaded) {
        return;
    }
    GtkSettings* settings = gtk_settings_get_default();
    GdkScreen* screen = gdk_screen_get_default();
    if (settings == nullptr || screen == nullptr) {
        return;
    }
    g_desktopThemeLoaded = true;
    gchar* name = nullptr;
    gboolean dark = FALSE;
    g_object_get(settings, "gtk-theme-name", &name, "gtk-application-prefer-dark-theme", &dark,
                 nullptr);
    // Named providers are GTK's own and live as long as it does.
    GtkCssProvider* theme =
        gtk_css_provider_get_named(name != nullptr ? name : "Adwaita", dark ? "dark" : nullptr);
    g_free(name);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(theme),
                                              GTK_STYLE_PROVIDER_PRIORITY_THEME);
}

}  // namespace kv::host::gtk

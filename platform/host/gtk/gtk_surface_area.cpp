/*
 * Registers at run time a GtkDrawingArea subclass whose accessible reports the layer's nodes as
 * its children. NewSurfaceArea hangs the registry and the window on the widget as object data; the
 * ATK callbacks read both back through OwnerOf and pass the question on to NodeChildCount or
 * RefNodeChild.
 */
#include "platform/host/gtk/gtk_surface_area.h"

#include <gtk/gtk-a11y.h>

#include "platform/host/gtk/gtk_accessibility.h"
#include "platform/host/gtk/gtk_accessible_object.h"

namespace kv::host::gtk {

namespace {

// Both values are stored as bare pointers with no destroy notify, so the registry must outlive the
// area.
constexpr char kAccessibilityKey[] = "kv-accessibility";
constexpr char kWindowKey[] = "kv-window";

// GObject casts between a type and its parent by address, so the parent struct must stay the first
// member here and in the three structs below.
struct KvSurfaceArea {
    GtkDrawingArea parent;
};
struct KvSurfaceAreaClass {
    GtkDrawingAreaClass parent;
};
struct KvSurfaceAccessible {
    GtkWidgetAccessible parent;
};
struct KvSurfaceAccessibleClass {
    GtkWidgetAccessibleClass parent;
};

gpointer g_accessibleParentClass = nullptr;

// The window the area shows, and the registry, for the area's accessible.
GtkAccessibility* OwnerOf(AtkObject* object, AccessibleId& node) {
    GtkWidget* area = gtk_accessible_get_widget(GTK_ACCESSIBLE(object));
    // An assistive tool may still hold the accessible after its widget is gone; callers then
    // answer 0 children or null, and node stays unset.
    if (!area) {
        return nullptr;
    }
    auto* owner =
        static_cast<GtkAccessibility*>(g_object_get_data(G_OBJECT(area), kAccessibilityKey));
    node = {static_cast<HWND>(g_object_get_data(G_OBJECT(area), kWindowKey)),
            AccessibleId::Part::Window, -1};
    return owner;
}

gint AreaChildCount(AtkObject* object) {
    AccessibleId node;
    GtkAccessibility* owner = OwnerOf(object, node);
    return owner ? NodeChildCount(*owner, node) : 0;
}

AtkObject* AreaRefChild(AtkObject* object, gint index) {
    AccessibleId node;
    GtkAccessibility* owner = OwnerOf(object, node);
    return owner ? RefNodeChild(*owner, node, index) : nullptr;
}

void AreaInitialize(AtkObject* object, gpointer data) {
    // The parent's set-up runs first, so that the role set below is the one that stays.
    ATK_OBJECT_CLASS(g_accessibleParentClass)->initialize(object, data);
    // The area itself is only a stand for what it shows.
    atk_object_set_role(object, ATK_ROLE_FILLER);
}

void AccessibleClassInit(gpointer klass, gpointer) {
    g_accessibleParentClass = g_type_class_peek_parent(klass);
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_n_children = AreaChildCount;
    atk->ref_child = AreaRefChild;
    atk->initialize = AreaInitialize;
}

GType SurfaceAccessibleType() {
    // A type name can be registered only once per process; the static keeps later calls from
    // trying again.
    static const GType type = g_type_register_static_simple(
        GTK_TYPE_WIDGET_ACCESSIBLE, "KvSurfaceAccessible", sizeof(KvSurfaceAccessibleClass),
        AccessibleClassInit, sizeof(KvSurfaceAccessible), nullptr, static_cast<GTypeFlags>(0));
    return type;
}

void AreaClassInit(gpointer klass, gpointer) {
    gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(klass), SurfaceAccessibleType());
}

GType SurfaceAreaType() {
    static const GType type = g_type_register_static_simple(
        GTK_TYPE_DRAWING_AREA, "KvSurfaceArea", sizeof(KvSurfaceAreaClass), AreaClassInit,
        sizeof(KvSurfaceArea), nullptr, static_cast<GTypeFlags>(0));
    return type;
}

}  // namespace

GtkWidget* NewSurfaceArea(GtkAccessibility& accessibility, HWND window) {
    // The new widget's reference is floating: the container it is put in takes it over.
    GtkWidget* area = GTK_WIDGET(g_object_new(SurfaceAreaType(), nullptr));
    g_object_set_data(G_OBJECT(area), kAccessibilityKey, &accessibility);
    g_object_set_data(G_OBJECT(area), kWindowKey, window);
    return area;
}

}  // namespace kv::host::gtk

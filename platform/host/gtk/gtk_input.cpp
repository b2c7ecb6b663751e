/*
 * Translates GDK key values, modifier masks and button numbers into the virtual keys, MK_* flags
 * and events the layer understands. TranslateKey puts a whole key event together, while the mouse
 * helpers give the top level's handlers the parts of a pointer event. Nothing here keeps state, so
 * each result depends on its arguments alone.
 */
#include "platform/host/gtk/gtk_input.h"

#include "platform/win/input.h"

namespace kv::host::gtk {

UINT VirtualKeyFromKeyval(guint keyval) {
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) {
        // Both cases of a letter give one code, that of the capital: a and A are both 'A'. Shift
        // is told apart by the event's flag and text.
        return 'A' + (keyval - GDK_KEY_a);
    }
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) {
        return 'A' + (keyval - GDK_KEY_A);
    }
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) {
        return '0' + (keyval - GDK_KEY_0);
    }
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) {
        // Keypad digits arrive here only when the key value is a digit; as navigation keys they
        // have KP_Home, KP_Left and the like, which the switch joins with the main block's keys.
        return VK_NUMPAD0 + (keyval - GDK_KEY_KP_0);
    }
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24) {
        return VK_F1 + (keyval - GDK_KEY_F1);
    }
    switch (keyval) {
        case GDK_KEY_BackSpace:
            return VK_BACK;
        case GDK_KEY_Tab:
        // X usually sends this value for Shift+Tab, so without it going backwards would not be
        // seen as a Tab.
        case GDK_KEY_ISO_Left_Tab:
        case GDK_KEY_KP_Tab:
            return VK_TAB;
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
        case GDK_KEY_ISO_Enter:
            return VK_RETURN;
        case GDK_KEY_Shift_L:
        case GDK_KEY_Shift_R:
            return VK_SHIFT;
        case GDK_KEY_Control_L:
        case GDK_KEY_Control_R:
            return VK_CONTROL;
        case GDK_KEY_Alt_L:
        case GDK_KEY_Alt_R:
        case GDK_KEY_Meta_L:
        case GDK_KEY_Meta_R:
        // This is AltGr on many layouts.
        case GDK_KEY_ISO_Level3_Shift:
            return VK_MENU;
        case GDK_KEY_Pause:
            return VK_PAUSE;
        case GDK_KEY_Caps_Lock:
            return VK_CAPITAL;
        case GDK_KEY_Escape:
            return VK_ESCAPE;
        case GDK_KEY_space:
        case GDK_KEY_KP_Space:
            return VK_SPACE;
        case GDK_KEY_Page_Up:
        case GDK_KEY_KP_Page_Up:
            return VK_PRIOR;
        case GDK_KEY_Page_Down:
        case GDK_KEY_KP_Page_Down:
            return VK_NEXT;
        case GDK_KEY_End:
        case GDK_KEY_KP_End:
            return VK_END;
        case GDK_KEY_Home:
        case GDK_KEY_KP_Home:
            return VK_HOME;
        case GDK_KEY_Left:
        case GDK_KEY_KP_Left:
            return VK_LEFT;
        case GDK_KEY_Up:
        case GDK_KEY_KP_Up:
            return VK_UP;
        case GDK_KEY_Right:
        case GDK_KEY_KP_Right:
            return VK_RIGHT;
        case GDK_KEY_Down:
        case GDK_KEY_KP_Down:
            return VK_DOWN;
        case GDK_KEY_Insert:
        case GDK_KEY_KP_Insert:
            return VK_INSERT;
        case GDK_KEY_Delete:
        case GDK_KEY_KP_Delete:
            return VK_DELETE;
        case GDK_KEY_KP_Multiply:
            return VK_MULTIPLY;
        case GDK_KEY_KP_Add:
            return VK_ADD;
        case GDK_KEY_KP_Subtract:
            return VK_SUBTRACT;
        case GDK_KEY_KP_Decimal:
            return VK_DECIMAL;
        case GDK_KEY_KP_Divide:
            return VK_DIVIDE;
        case GDK_KEY_Menu:
            return VK_APPS;
        default:
            // Keys without a code, a comma for one, can still type: TranslateKey fills in the text
            // on its own.
            return 0;
    }
}

WPARAM MouseKeysFromState(guint state) {
    WPARAM keys = 0;
    if (state & GDK_BUTTON1_MASK) {
        keys |= MK_LBUTTON;
    }
    // GDK numbers the middle button 2 and the right one 3.
    if (state & GDK_BUTTON2_MASK) {
        keys |= MK_MBUTTON;
    }
    if (state & GDK_BUTTON3_MASK) {
        keys |= MK_RBUTTON;
    }
    if (state & GDK_SHIFT_MASK) {
        keys |= MK_SHIFT;
    }
    if (state & GDK_CONTROL_MASK) {
        keys |= MK_CONTROL;
    }
    return keys;
}

MouseButton ButtonFromGdk(guint button) {
    switch (button) {
        case GDK_BUTTON_PRIMARY:
            return MouseButton::Left;
        case GDK_BUTTON_MIDDLE:
            return MouseButton::Middle;
        case GDK_BUTTON_SECONDARY:
            return MouseButton::Right;
        default:
            // OnButton drops the event on this answer.
            return MouseButton::None;
    }
}

KeyEvent TranslateKey(const GdkEventKey& event, DWORD time) {
    KeyEvent key;
    key.down = event.type == GDK_KEY_PRESS;
    key.virtualKey = VirtualKeyFromKeyval(event.keyval);
    key.alt = (event.state & GDK_MOD1_MASK) != 0;
    // The state is from just before the event, so pressing Shift itself reports shift as false and
    // releasing it reports true.
    key.shift = (event.state & GDK_SHIFT_MASK) != 0;
    key.control = (event.state & GDK_CONTROL_MASK) != 0;
    key.time = time;
    // Only a press carries text, so a release cannot type the character again.
    if (key.down) {
        const gunichar ch = gdk_keyval_to_unicode(event.keyval);
        if (ch != 0) {
            char utf8[8] = {};
            const int n = g_unichar_to_utf8(ch, utf8);
            // g_unichar_to_utf8 writes no terminator and returns the byte count, at most 6, so the
            // length comes from n.
            key.text.assign(utf8, static_cast<size_t>(n));
        }
    }
    return key;
}

}  // namespace kv::host::gtk

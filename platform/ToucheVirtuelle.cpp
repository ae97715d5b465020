/*
 * Translates between Qt keys (with or without the keypad modifier) and Windows virtual-key codes.
 * Digits, letters and function keys are computed by offset. Every other key goes through kTable,
 * which is searched in order in both directions: for a Qt key, the first line matching both the
 * key and the keypad flag wins; for a code, the first line with that code wins. The keypad flag is
 * what tells, for example, keypad Enter from Return when reading, while both still give RETURN.
 */
#include "ToucheVirtuelle.h"

#include <QKeyEvent>

namespace {
// One mapping: a Qt key, whether it comes with Qt::KeypadModifier, and its virtual-key code.
struct Ligne {
    int cle;
    bool pave; // keypad key
    int vk;
};

// One table both ways; for codes listed twice, the first line is what
// versQt() presses.
const Ligne kTable[] = {
    {Qt::Key_Backspace, false, VK::BACK},
    {Qt::Key_Tab, false, VK::TAB},
    {Qt::Key_Backtab, false, VK::TAB},
    {Qt::Key_Clear, true, VK::CLEAR},
    {Qt::Key_Return, false, VK::RETURN},
    {Qt::Key_Enter, true, VK::RETURN},
    {Qt::Key_Enter, false, VK::RETURN},
    {Qt::Key_Shift, false, VK::SHIFT},
    {Qt::Key_Control, false, VK::CONTROL},
    {Qt::Key_Alt, false, VK::MENU},
    {Qt::Key_AltGr, false, VK::MENU},
    {Qt::Key_Pause, false, VK::PAUSE},
    {Qt::Key_CapsLock, false, VK::CAPITAL},
    {Qt::Key_Escape, false, VK::ESCAPE},
    {Qt::Key_Space, false, VK::SPACE},
    {Qt::Key_PageUp, false, VK::PRIOR},
    {Qt::Key_PageDown, false, VK::NEXT},
    {Qt::Key_End, false, VK::END},
    {Qt::Key_Home, false, VK::HOME},
    {Qt::Key_Left, false, VK::LEFT},
    {Qt::Key_Up, false, VK::UP},
    {Qt::Key_Right, false, VK::RIGHT},
    {Qt::Key_Down, false, VK::DOWN},
    {Qt::Key_PageUp, true, VK::PRIOR},
    {Qt::Key_PageDown, true, VK::NEXT},
    {Qt::Key_End, true, VK::END},
    {Qt::Key_Home, true, VK::HOME},
    {Qt::Key_Left, true, VK::LEFT},
    {Qt::Key_Up, true, VK::UP},
    {Qt::Key_Right, true, VK::RIGHT},
    {Qt::Key_Down, true, VK::DOWN},
    {Qt::Key_Insert, true, VK::INSERT},
    {Qt::Key_Delete, true, VK::DEL},
    {Qt::Key_Print, false, VK::SNAPSHOT},
    {Qt::Key_Insert, false, VK::INSERT},
    {Qt::Key_Delete, false, VK::DEL},
    {Qt::Key_Meta, false, VK::LWIN},
    {Qt::Key_Menu, false, VK::APPS},
    {Qt::Key_Asterisk, true, VK::MULTIPLY},
    {Qt::Key_Plus, true, VK::ADD},
    {Qt::Key_Minus, true, VK::SUBTRACT},
    {Qt::Key_Period, true, VK::DECIMAL},
    {Qt::Key_Comma, true, VK::DECIMAL},
    {Qt::Key_Slash, true, VK::DIVIDE},
    {Qt::Key_NumLock, false, VK::NUMLOCK},
    {Qt::Key_ScrollLock, false, VK::SCROLL},
    // Top row of a French keyboard, unshifted.
    {Qt::Key_Ampersand, false, '1'},
    {Qt::Key_Eacute, false, '2'},
    {Qt::Key_QuoteDbl, false, '3'},
    {Qt::Key_Apostrophe, false, '4'},
    {Qt::Key_ParenLeft, false, '5'},
    {Qt::Key_Minus, false, '6'},
    {Qt::Key_Egrave, false, '7'},
    {Qt::Key_Underscore, false, '8'},
    {Qt::Key_Ccedilla, false, '9'},
    {Qt::Key_Agrave, false, '0'},
    // The other keys of a French keyboard.
    {Qt::Key_ParenRight, false, VK::OEM_4},
    {Qt::Key_degree, false, VK::OEM_4},
    {Qt::Key_Equal, false, VK::OEM_PLUS},
    {Qt::Key_Plus, false, VK::OEM_PLUS},
    {Qt::Key_Dead_Circumflex, false, VK::OEM_6},
    {Qt::Key_AsciiCircum, false, VK::OEM_6},
    {Qt::Key_Dead_Diaeresis, false, VK::OEM_6},
    {Qt::Key_Dollar, false, VK::OEM_1},
    {Qt::Key_sterling, false, VK::OEM_1},
    {Qt::Key_Ugrave, false, VK::OEM_3},
    {Qt::Key_Percent, false, VK::OEM_3},
    {Qt::Key_Asterisk, false, VK::OEM_5},
    {Qt::Key_mu, false, VK::OEM_5},
    {Qt::Key_Comma, false, VK::OEM_COMMA},
    {Qt::Key_Question, false, VK::OEM_COMMA},
    {Qt::Key_Semicolon, false, VK::OEM_PERIOD},
    {Qt::Key_Period, false, VK::OEM_PERIOD},
    {Qt::Key_Colon, false, VK::OEM_2},
    {Qt::Key_Slash, false, VK::OEM_2},
    {Qt::Key_Exclam, false, VK::OEM_8},
    {Qt::Key_section, false, VK::OEM_8},
    {Qt::Key_Less, false, VK::OEM_102},
    {Qt::Key_Greater, false, VK::OEM_102},
    {Qt::Key_twosuperior, false, VK::OEM_7},
};
}

namespace ToucheVirtuelle {

// Qt's codes for '0'..'9' and 'A'..'Z' are their ASCII values, the same as the virtual-key codes,
// so they pass through unchanged. Keypad digits move to NUMPAD0 instead: keypad 7 gives 0x60 + 7 =
// 0x67.
int depuisQt(int cle, Qt::KeyboardModifiers modificateurs)
{
    const bool pave = modificateurs.testFlag(Qt::KeypadModifier);
    if (cle >= Qt::Key_0 && cle <= Qt::Key_9)
        return pave ? VK::NUMPAD0 + (cle - Qt::Key_0) : cle;
    if (cle >= Qt::Key_A && cle <= Qt::Key_Z)
        return cle;
    // Key_F1..Key_F24 are consecutive, as are the codes from F1: F5 gives 0x70 + 4 = 0x74.
    if (cle >= Qt::Key_F1 && cle <= Qt::Key_F24)
        return VK::F1 + (cle - Qt::Key_F1);
    // The exact match on key and keypad flag comes first, so keypad Enter finds its own line.
    for (const Ligne& l : kTable)
        if (l.cle == cle && l.pave == pave)
            return l.vk;
    // A keypad key the table does not list acts as its main-keyboard twin.
    if (pave)
        for (const Ligne& l : kTable)
            if (l.cle == cle)
                return l.vk;
    // A key in neither range nor the table, such as Key_F25, gives 0.
    return 0;
}

int depuisEvenement(const QKeyEvent* evenement)
{
    // `evenement` must not be null; it is read without a check.
    return depuisQt(evenement->key(), evenement->modifiers());
}

ToucheQt versQt(int vk)
{
    // A digit code comes back as the plain Key_0..Key_9, never as the French top-row key that also
    // gives it.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return {Qt::Key(vk), Qt::NoModifier};
    // NUMPAD0..NUMPAD0+9 (0x60..0x69) give Key_0..Key_9 with the keypad modifier, the reverse of
    // depuisQt.
    if (vk >= VK::NUMPAD0 && vk <= VK::NUMPAD0 + 9)
        return {Qt::Key(Qt::Key_0 + (vk - VK::NUMPAD0)), Qt::KeypadModifier};
    if (vk >= VK::F1 && vk < VK::F1 + 24)
        return {Qt::Key(Qt::Key_F1 + (vk - VK::F1)), Qt::NoModifier};
    // The first line with the code wins: RETURN gives Key_Return, DECIMAL gives keypad Key_Period.
    for (const Ligne& l : kTable)
        if (l.vk == vk)
            return {Qt::Key(l.cle), l.pave ? Qt::KeypadModifier : Qt::NoModifier};
    // A code the table never lists, such as OEM_MINUS, gives Key_unknown with no modifier.
    return {};
}

}

#pragma once
#include <Qt>

class QKeyEvent;

// Windows virtual-key codes, in which the player's and the console's keys
// are given, mapped to and from Qt keys in one table. Keypad keys are told
// from the main keyboard's; the top-row digits of a French keyboard give the
// digit codes unshifted as well as shifted, as on Windows.
namespace VK {
constexpr int BACK = 0x08, TAB = 0x09, CLEAR = 0x0C, RETURN = 0x0D, SHIFT = 0x10, CONTROL = 0x11,
              MENU = 0x12, PAUSE = 0x13, CAPITAL = 0x14, ESCAPE = 0x1B, SPACE = 0x20, PRIOR = 0x21,
              NEXT = 0x22, END = 0x23, HOME = 0x24, LEFT = 0x25, UP = 0x26, RIGHT = 0x27, DOWN = 0x28,
              SNAPSHOT = 0x2C, INSERT = 0x2D, DEL = 0x2E, LWIN = 0x5B, APPS = 0x5D, NUMPAD0 = 0x60,
              MULTIPLY = 0x6A, ADD = 0x6B, SUBTRACT = 0x6D, DECIMAL = 0x6E, DIVIDE = 0x6F, F1 = 0x70,
              NUMLOCK = 0x90, SCROLL = 0x91, OEM_1 = 0xBA, OEM_PLUS = 0xBB, OEM_COMMA = 0xBC,
              OEM_MINUS = 0xBD, OEM_PERIOD = 0xBE, OEM_2 = 0xBF, OEM_3 = 0xC0, OEM_4 = 0xDB,
              OEM_5 = 0xDC, OEM_6 = 0xDD, OEM_7 = 0xDE, OEM_8 = 0xDF, OEM_102 = 0xE2;
}

namespace ToucheVirtuelle {
// The virtual-key code of a Qt key; 0 when the key has none.
int depuisQt(int cleQt, Qt::KeyboardModifiers modificateurs);
int depuisEvenement(const QKeyEvent* evenement);

// A Qt key that gives this code, for tests that press keys by their code.
struct ToucheQt {
    Qt::Key cle = Qt::Key_unknown;
    Qt::KeyboardModifiers modificateurs;
};
ToucheQt versQt(int codeVirtuel);
}

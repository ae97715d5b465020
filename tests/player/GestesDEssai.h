#pragma once
// The trainer's hands in the player's tests: keys by their virtual-key code
// and mouse gestures, sent to the player's real window through the window
// system as a keyboard and a mouse would send them (a double click comes as
// press, release, double click, release). Each key and click returns once
// the pictures it asked for are on screen, as the trainer looks before the
// next one.
#include "MonLatte.h"
#include "ToucheVirtuelle.h"
#include "VuesAttendues.h"

#include <QWindow>
#include <QtTest>

namespace GestesDEssai {

inline void touche(MonLatte& m, int code, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    const ToucheVirtuelle::ToucheQt t = ToucheVirtuelle::versQt(code);
    QVERIFY2(t.cle != Qt::Key_unknown, qPrintable(QStringLiteral("code %1 sans touche").arg(code)));
    QTest::keyClick(m.windowHandle(), t.cle, t.modificateurs | modificateurs);
    VuesAttendues::attendreImages(m);
}

// The centre of a control, in the window's coordinates.
inline QPoint centre(MonLatte& m, const QWidget* w)
{
    return w->mapTo(&m, w->rect().center());
}

inline void clic(MonLatte& m, const QWidget* w, Qt::MouseButton bouton = Qt::LeftButton)
{
    QTest::mouseClick(m.windowHandle(), bouton, Qt::NoModifier, centre(m, w));
    VuesAttendues::attendreImages(m);
}
inline void clicEn(MonLatte& m, QPoint ou, Qt::MouseButton bouton = Qt::LeftButton)
{
    QTest::mouseClick(m.windowHandle(), bouton, Qt::NoModifier, ou);
    VuesAttendues::attendreImages(m);
}
inline void doubleClic(MonLatte& m, QPoint ou, Qt::MouseButton bouton = Qt::LeftButton)
{
    QTest::mouseDClick(m.windowHandle(), bouton, Qt::NoModifier, ou);
    VuesAttendues::attendreImages(m);
}
inline void doubleClic(MonLatte& m, const QWidget* w, Qt::MouseButton bouton = Qt::LeftButton)
{
    doubleClic(m, centre(m, w), bouton);
}
// The pointer onto a point of a control (`xy` inside it).
inline void survol(MonLatte& m, const QWidget* w, QPoint xy)
{
    QTest::mouseMove(m.windowHandle(), w->mapTo(&m, xy));
}

}

#pragma once
#include "AttenteSignal.h"
#include "ChargementVue.h"
#include "ChargeurImage.h"
#include "FichiersHostiles.h"

#include <QLabel>
#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <future>
#include <memory>

// The designer's view decodes (ChargementVue, off the window's thread) seen
// from a test: a decode held on its worker, and the wait for the decodes of
// a window.

// Holds on its worker the decode of every view whose path ends with `nom`
// until liberer(), which waits for the held decodes to end and delivers
// what they bring; the hold is lifted at the end of the scope. `retenues`
// counts the decodes that reached the hold (any thread).
class DecodageRetenu {
public:
    explicit DecodageRetenu(const QString& nom)
    {
        ChargementVue::Passage::fixer([nom, libre = m_libre, retenues = m_retenues](const QString& chemin) {
            if (!chemin.endsWith(nom))
                return;
            ++*retenues;
            libre.wait();
        });
    }
    ~DecodageRetenu()
    {
        liberer();
        ChargementVue::Passage::fixer({});
    }
    DecodageRetenu(const DecodageRetenu&) = delete;
    DecodageRetenu& operator=(const DecodageRetenu&) = delete;
    void liberer()
    {
        if (!m_libere)
            m_liberation.set_value();
        m_libere = true;
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(0);
    }
    // Returns once a decode has reached the hold, the window's events going
    // on meanwhile; false when none came within 30 s.
    bool attendreRetenue() const
    {
        return QTest::qWaitFor([this] { return *m_retenues > 0; }, 30000);
    }

private:
    std::promise<void> m_liberation;
    std::shared_future<void> m_libre = m_liberation.get_future().share();
    std::shared_ptr<std::atomic<int>> m_retenues = std::make_shared<std::atomic<int>>(0);
    bool m_libere = false;
};

// Returns once no view of `racine` is being decoded (each ChargementVue
// under it has answered its last request), at once when none is.
inline void attendreVues(const QObject* racine)
{
    for (ChargementVue* chargement : racine->findChildren<ChargementVue*>()) {
        if (!chargement->enCours())
            continue;
        QSignalSpy fin(chargement, &ChargementVue::chargee);
        AttenteSignal::jusquA(fin);
    }
}

// The rows of a table of views refused unread, named `nom`: `genre` (a
// FichiersHostiles::Genre, made past ChargeurImage::octetsMax() for a file
// far too big) and `refus`, the sentence that names it.
inline void lignesVuesRefusees(const QString& nom)
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("refus");
    using FichiersHostiles::Genre;
    const QString pasUnFichier = QStringLiteral("« %1 » n'est pas un fichier ordinaire.").arg(nom);
    QTest::newRow("tube nommé") << int(Genre::Tube) << pasUnFichier;
    QTest::newRow("lien vers /dev/zero") << int(Genre::Zero) << pasUnFichier;
    QTest::newRow("trop grand") << int(Genre::TropGrand)
                                << QStringLiteral("« %1 » est trop grand (plus de 128 Mo).").arg(nom);
}

// What a window that shows a view's picture in `etiquette` promises, the
// view `hostile` being refused unread with the sentence `refus`:
// `montrer(nom)` asks for the view `nom` as the user does. While the
// decode of `hostile` is held the window answers (a timer fires) and the
// view `autre` shows its picture; what the held decode brings is dropped;
// asked again, `hostile` leaves the picture empty with `refus` in its
// place. Fails the test where it is broken (check
// QTest::currentTestFailed() after).
inline void verifierVueHorsDeLaFenetre(QObject* fenetre, QLabel* etiquette,
                                       const std::function<void(const QString& nom)>& montrer, const QString& hostile,
                                       const QString& autre, const QString& refus)
{
    QImage image;
    {
        DecodageRetenu retenu(hostile);
        montrer(hostile);
        QVERIFY2(retenu.attendreRetenue(), "la vue n'est pas décodée hors de la fenêtre");
        bool tire = false;
        QTimer::singleShot(0, fenetre, [&tire] { tire = true; });
        QTRY_VERIFY(tire);
        montrer(autre);
        attendreVues(fenetre);
        image = etiquette->pixmap().toImage();
        QVERIFY(!image.isNull());
        retenu.liberer();
        QCOMPARE(etiquette->pixmap().toImage(), image);
        QVERIFY(etiquette->text().isEmpty());
    }
    montrer(hostile);
    attendreVues(fenetre);
    QVERIFY(etiquette->pixmap().isNull());
    QCOMPARE(etiquette->text(), refus);
}

#pragma once
#include "DecodeurVues.h"

#include <QObject>
#include <QString>

class HotePage;

// The page search of key P: the keypad asks for a page name, the name is
// looked up among the entries of the course (exactly, case included, the
// first match winning) and the entry found is shown; a name the course
// does not hold can still be shown, once the trainer agrees, as an
// off-course page that leaves the place in the course as it was (the next
// move goes on from the entry shown before). The picture is decoded off
// the window's thread by the player's view decoder. A name that could
// reach outside the views folder is no page.
class RecherchePage : public QObject {
    Q_OBJECT
public:
    explicit RecherchePage(HotePage& hote, QObject* parent = nullptr);

    // The page name typed last (or the page label when the keypad was
    // left); True when the last lookup found it in the course.
    QString NumPage;
    bool BidouillE = false;

    // The keypad in page mode; on its answer, the lookup and the display.
    void ChercherPage();
    // Looks NumPage up among the entries: the current entry becomes the
    // first that equals it; else the off-course question.
    void TrouvePage();
    // Shows the view file `page` of the views folder in place of the
    // current entry, without changing the current entry; when it cannot,
    // the current entry again and the box "Désolé...". The view is
    // emptied at once; the rest comes once the picture is decoded, in the
    // view label's wait (AffichageImage::attenteVue): a move meanwhile
    // drops it.
    void AffichePage(const QString& page);

Q_SIGNALS:
    // A search has ended (the entry shown, the off-course page shown or
    // refused, or nothing to look for).
    void finie();

private:
    void suite();
    // Steps 3 to 9 of AffichePage once its picture is decoded (null: none).
    void montrerPage(const QString& page, bool photo, const QSize& ecran, const DecodeurVues::Image& image);

    HotePage& m_hote;
};

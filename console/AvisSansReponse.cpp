/*
 * A red-on-white label over the progress bar, hidden until montrer(true); it filters its parent's
 * events so that every resize of the bar refits its geometry and font through couvrir.
 */
#include "AvisSansReponse.h"
#include "ControlesConsole.h"
#include "SuiviCours.h"

#include <QEvent>
#include <QFontMetrics>

AvisSansReponse::AvisSansReponse(QWidget* barre)
    : QLabel(SuiviCours::description(SuiviCours::SansReponse), barre)
{
    setObjectName(QStringLiteral("AvisSansReponse"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    ControlesConsole::couleurFond(this, Qt::white);
    ControlesConsole::couleurTexte(this, Qt::red);
    hide();
    barre->installEventFilter(this);
}

void AvisSansReponse::montrer(bool sansReponse)
{
    if (sansReponse) {
        // Fitted to the bar's current size and raised above the bar's other children before it
        // shows.
        couvrir();
        raise();
    }
    setVisible(sansReponse);
}

bool AvisSansReponse::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == parentWidget() && evenement->type() == QEvent::Resize)
        couvrir();
    return QLabel::eventFilter(objet, evenement);
}

void AvisSansReponse::couvrir()
{
    const QWidget* barre = parentWidget();
    setGeometry(barre->rect());
    // The largest bold font whose line the bar holds whole.
    QFont f = font();
    f.setBold(true);
    // Starts at the bar's height less 2 and shrinks one pixel at a time; 6 is the floor and is
    // used even when the line does not fit, e.g. a 20-pixel bar tries 18 first.
    int pixels = std::max(6, barre->height() - 2);
    for (; pixels > 6; --pixels) {
        f.setPixelSize(pixels);
        const QFontMetrics fm(f);
        if (fm.height() <= barre->height() && fm.horizontalAdvance(text()) + 4 <= barre->width())
            break;
    }
    f.setPixelSize(pixels);
    setFont(f);
}

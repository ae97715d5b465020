#include "AnnonceEntrees.h"
#include "Bip.h"
#include "MonLatte.h"

#include <QLabel>

namespace {
bool programme(const QString& e)
{
    return (e.size() >= 2 && e[1] == u':') || e.contains(QStringLiteral(".EXE"));
}
}

namespace AnnonceEntrees {

void annoncer(MonLatte& m)
{
    const QString suivante = m.Etap + 1 < m.Vues ? m.entree(m.Etap + 1) : QString();
    const QString precedente = m.Etap >= 1 ? m.entree(m.Etap - 1) : QString();

    QString bulle = QStringLiteral(" Suivant... ") + suivante;
    QPixmap plus = m.Ico[1];
    QPixmap moins = m.Ico[0];
    bool complet = false;

    // The next entry.
    if (suivante.startsWith(u'P')) {
        bulle = QStringLiteral(" Suit ... Photo ") + suivante;
        plus = m.Ico[2];
    }
    if (programme(suivante)) {
        bulle = QStringLiteral(" Suit ... Programme ... ") + suivante.right(3);
        Bip(2);
        plus = m.Ico[3];
    }
    if (suivante.startsWith(QStringLiteral("SPCBT"))) {
        bulle = QStringLiteral(" Suit ... Exercice ...");
        plus = m.ImageCommand1;
    }
    if (suivante.startsWith(QStringLiteral("MESSAGE"))) {
        bulle = QStringLiteral(" Suit ... Message ...");
        plus = m.ImageCommand1;
    }
    if (suivante.startsWith(QStringLiteral("FILM"))) {
        bulle = QStringLiteral(" Suit ... Film ...");
        plus = m.Ico[6];
    }
    if (suivante.startsWith(QStringLiteral("OUVRIR"))) {
        bulle = QStringLiteral(" Fini !!!");
        plus = m.Ico[5];
        complet = true;
        Bip(4);
    }

    // The previous entry.
    if (precedente.startsWith(u'P'))
        moins = m.Ico[2];
    if (programme(precedente))
        moins = m.Ico[3];
    if (precedente.startsWith(QStringLiteral("MESSAGE")) || precedente.startsWith(QStringLiteral("SPCBT")))
        moins = m.ImageCommand1;
    if (precedente.startsWith(QStringLiteral("FILM")))
        moins = m.Ico[6];

    // The first and the last entry.
    if (m.Etap == 0) {
        moins = m.Ico[7];
        complet = true;
    }
    if (m.Etap + 1 == m.Vues) {
        plus = m.Ico[4];
        complet = true;
        Bip(2);
    }

    m.SENSE->setToolTip(bulle);
    m.Plus->setPixmap(plus);
    m.Moins->setPixmap(moins);
    if (complet)
        m.AfficheMenu(true);
}

}

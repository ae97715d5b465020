/*
 * Keeps a pointer to the installed dialog helper and falls back to the real Qt dialogs when none
 * is installed. It also turns Windows filter text into Qt's filter form.
 */
#include "Dialogues.h"
#include "DialoguesQt.h"

#include <QStringList>

namespace {
Dialogues*& installe()
{
    static Dialogues* d = nullptr;
    return d;
}
}

Dialogues& Dialogues::courant()
{
    static DialoguesQt reels;
    // The real dialogs are built at the first call of courant(), even when a helper is installed.
    return installe() ? *installe() : reels;
}

void Dialogues::installer(Dialogues* dialogues)
{
    installe() = dialogues;
}

QString Dialogues::filtreQt(const QString& filtreWindows)
{
    const QStringList morceaux = filtreWindows.split(u'|');
    QStringList filtres;
    // Takes pieces in label and pattern pairs; an odd last piece is ignored. Example: "Texte
    // (*.SQD)|*.SQD" gives "Texte (*.SQD *.sqd)": the lower-case form differs and is added, the
    // upper-case form does not.
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
        QStringList motifs;
        for (const QString& m : morceaux[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString motif = m.trimmed();
            motifs << motif;
            if (motif != motif.toLower())
                motifs << motif.toLower();
            if (motif != motif.toUpper())
                motifs << motif.toUpper();
        }
        QString libelle = morceaux[i];
        // The label's own parenthesised patterns are dropped, since the generated list replaces
        // them.
        const qsizetype parenthese = libelle.indexOf(u'(');
        if (parenthese >= 0)
            libelle = libelle.left(parenthese).trimmed();
        filtres << QStringLiteral("%1 (%2)").arg(libelle, motifs.join(u' '));
    }
    return filtres.join(QStringLiteral(";;"));
}

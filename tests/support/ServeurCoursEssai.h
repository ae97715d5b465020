#pragma once
#include "FabriqueBaseTexte.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>
#include <optional>

// The course server as the programs find it: the player's settings that
// name it, and a text database as the server holds it.
namespace ServeurCoursEssai {
inline const QString lecteur = QStringLiteral("Tavelinx");
inline const QString eleve = QStringLiteral("FichierEleve");

// The server's host, login and password as the author gives them (the
// password kept as a secret).
inline void regler(const QString& hote, const QString& identifiant, const QString& motDePasse)
{
    ReglagesRegistre::courant().EcritReglage(lecteur, eleve, "SvrAd", hote);
    ReglagesRegistre::courant().EcritReglage(lecteur, eleve, "SvrId", identifiant);
    QVERIFY(Secrets::ecrit(lecteur, eleve, "SvrPW", motDePasse));
}

// A text database at `natif` (its folders made) holding the text of one
// view of chapter 21, stamped `tampon` (none when empty).
inline void copieBase(const QString& natif, const QString& vue, const QString& texte, const QString& tampon)
{
    std::optional<QString> t;
    if (!tampon.isEmpty())
        t = tampon;
    QDir().mkpath(QFileInfo(natif).absolutePath());
    QVERIFY(FabriqueBaseTexte::creer(natif, {{"21", {{vue, FabriqueBaseTexte::rtf(texte)}}}}, t));
}
}

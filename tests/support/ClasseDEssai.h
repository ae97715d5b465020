#pragma once
// A classroom for the tests and benchmarks that run the real player and the
// real console side by side (see EcranX): one course of five views whose
// pictures are each one plain colour, and a text database whose texts are
// each printed in a colour of their own, so that the colours on the
// console's screen tell which text and which next view it shows.
#include "EcranX.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "ImagesDEssai.h"
#include "ReglagesRegistre.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <cstdio>
#include <memory>

namespace ClasseDEssai {

inline constexpr int NombreVues = 5;
inline const QString teleInst = QStringLiteral("C:\\Tavelinx\\Instructeur.txt");

// View n (1 to 5) is named V10n.
inline QString nomVue(int n)
{
    return QStringLiteral("V10%1").arg(n);
}
inline QColor couleurVue(int n)
{
    static const QColor c[] = {{200, 30, 30}, {30, 170, 40}, {40, 60, 210}, {220, 200, 20}, {150, 40, 160}};
    return c[n - 1];
}
inline QColor couleurTexte(int n)
{
    static const QColor c[] = {{13, 140, 140}, {140, 13, 90}, {90, 60, 13}, {13, 90, 200}, {200, 110, 13}};
    return c[n - 1];
}
inline const QColor vertBarre(0, 255, 0); // the progress bar, as shipped
inline const QColor rougeFini(255, 0, 0); // "C'est FINI !"

// A text in large bold capitals of one colour.
inline QString texteEnCouleur(const QColor& c)
{
    return QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red%1\\green%2\\blue%3;}"
                          "\\pard\\f0\\cf1\\b\\fs48 MMMMMMMMMMMMMMMM\\par}")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue());
}

// The course "C:\Tavelinx\21 Moteur.SQD" with its views, the trainer's text
// database, and the settings of both programs: the same remote-control
// file, the console's user 1 on that database.
inline bool preparer()
{
    using namespace FichiersTest;
    QByteArray cours("C:\\Tavelinx\\21\r\n");
    QList<FabriqueBaseTexte::Ligne> textes;
    for (int n = 1; n <= NombreVues; ++n) {
        cours += nomVue(n).toLatin1() + "\r\n";
        ImagesDEssai::ecrire(natifC("Tavelinx/21/" + nomVue(n)), QSize(64, 48), couleurVue(n), couleurVue(n), "PNG");
        textes.append({nomVue(n), texteEnCouleur(couleurTexte(n))});
    }
    ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), cours);
    QDir().mkpath(natifC("Tavelinx/Vuzaz/Programmes"));
    if (!FabriqueBaseTexte::creer(natifC("Tavelinx/Vuzaz/Programmes/TextSQD.mdb"), {{"21", textes}},
                                  QStringLiteral("14/12/2026 à 08:15:00")))
        return false;
    ReglagesRegistre& r = ReglagesRegistre::courant();
    // The player: the remote-control file, a site that answers nothing, and
    // every break at midnight, so that none falls in the middle of a test.
    for (const char* cle : {"Matin", "soir", "depart", "dejeuner"})
        if (!r.EcritReglage("Tavelinx", "Pauses", cle, "0"))
            return false;
    return r.EcritReglage("Tavelinx", "Chemin", "TeleInst", teleInst)
        && r.EcritReglage("Tavelinx", "Configuration", "Site", "http://127.0.0.1:1/")
        && r.EcritReglage("Instructeur", "Chemin", "TeleInst", teleInst)
        && r.EcritReglage("Instructeur", "Chemin", "AppNom", "Tavelinx")
        && r.EcritReglage("Instructeur", "Utilisateurs", "Nom1", "SQD")
        && r.EcritReglage("Instructeur", "Utilisateurs", "BDloc1", "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb")
        && r.EcritReglage("Instructeur", "Utilisateurs", "PosBD1", "loc")
        && r.EcritReglage("Instructeur", "Utilisateurs", "Utilisateur", "1");
}

// For the benchmarks: the classroom prepared and a private X server
// started; nullptr, with the reason on the error output, when either fails.
inline std::unique_ptr<EcranX> classeSurEcranX()
{
    if (!preparer()) {
        std::fprintf(stderr, "préparation impossible\n");
        return nullptr;
    }
    QString erreur;
    auto x = EcranX::demarrer(&erreur);
    if (!x)
        std::fprintf(stderr, "%s\n", qPrintable(erreur));
    return x;
}

// How many pixels of a screen are exactly of this colour.
inline int pixels(const QImage& ecran, const QColor& couleur)
{
    const QRgb c = couleur.rgb() & 0xFFFFFFu;
    int n = 0;
    for (int y = 0; y < ecran.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(ecran.constScanLine(y));
        for (int x = 0; x < ecran.width(); ++x)
            n += (ligne[x] & 0xFFFFFFu) == c;
    }
    return n;
}

// What the console's screen shows, told by its colours.
struct Constat {
    int texte = 0; // the view whose text shows (0: none, -1: several)
    int image = 0; // the view whose picture shows as the next one
    bool fini = false;
    bool barre = false;

    QString decrire() const
    {
        return QStringLiteral("texte %1, image %2, fini %3, barre %4")
            .arg(texte)
            .arg(image)
            .arg(fini ? "oui" : "non", barre ? "oui" : "non");
    }
};

inline Constat constater(const QImage& ecran)
{
    QHash<QRgb, int> nombres;
    for (int y = 0; y < ecran.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(ecran.constScanLine(y));
        for (int x = 0; x < ecran.width(); ++x)
            ++nombres[ligne[x] | 0xFF000000u];
    }
    const auto present = [&](const QColor& c, int seuil) { return nombres.value(c.rgb()) >= seuil; };
    Constat c;
    for (int n = 1; n <= NombreVues; ++n) {
        // A text prints a few hundred pixels of its colour; a picture fills
        // the next view's frame.
        if (present(couleurTexte(n), 300))
            c.texte = c.texte == 0 ? n : -1;
        if (present(couleurVue(n), 5000))
            c.image = c.image == 0 ? n : -1;
    }
    c.fini = present(rougeFini, 200);
    c.barre = present(vertBarre, 100);
    return c;
}

}

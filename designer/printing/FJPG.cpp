/*
 * Converts one view file into a JPEG written beside it. `convertir` builds the source and target
 * paths and rejects a missing quality. It then loads the picture with ChargeurImage and passes it
 * to `Charger`, which flattens it onto white in 24-bit RGB, and hands those pixels to
 * EcrivainJpeg. `message` turns the resulting Bilan into the text and title of a box. The
 * flattened pixels stay in `m_section` between calls, so `section()` shows the last picture
 * `convertir` or `Charger` took.
 */
#include "FJPG.h"
#include "ChargementVue.h"
#include "ChargeurImage.h"
#include "CheminWindows.h"

#include <QFileInfo>
#include <QPainter>

QString FJPG::nomJpeg(const QString& nomFichier)
{
    // Only the first dot counts. A dot at position 0 keeps the whole name, and so does a name with
    // no dot (-1): "vue.1.bmp" has its dot at 3, giving "vue" + ".jpg".
    const qsizetype point = nomFichier.indexOf(u'.');
    const QString base = point > 0 ? nomFichier.left(point) : nomFichier;
    return base + QStringLiteral(".jpg");
}

bool FJPG::Charger(const QImage& image)
{
    if (image.isNull()) {
        // A null picture also drops the former pixels, so `section()` reports none rather than a
        // stale picture.
        m_section = QImage();
        return false;
    }
    // RGB888 has no alpha channel. Filling white first and then drawing over it makes transparent
    // parts come out white.
    QImage section(image.size(), QImage::Format_RGB888);
    section.fill(Qt::white);
    QPainter peintre(&section);
    peintre.drawImage(0, 0, image);
    peintre.end();
    m_section = section;
    return true;
}

FJPG::Bilan FJPG::convertir(const QString& dossierNatif, const QString& nomFichier, std::optional<int> qualite,
                            EcrivainJpeg::Echantillonnage echantillonnage)
{
    Bilan bilan;
    const QString source = CheminWindows::dansLeDossier(dossierNatif, nomFichier);
    const QString nom = nomJpeg(nomFichier);
    bilan.cheminNatif = CheminWindows::dansLeDossier(dossierNatif, nom);
    // Checked before any path is read, so a missing quality never loads the file. `cheminNatif` is
    // already set, so `message` can still name the JPEG.
    if (!qualite) {
        bilan.resultat.erreur = EcrivainJpeg::Erreur::QualiteInvalide;
        return bilan;
    }
    // Short-circuit order means `Charger` runs only when both paths are non-empty. An empty path
    // or a null decode both count as no picture.
    if (source.isEmpty() || bilan.cheminNatif.isEmpty() || !Charger(ChargeurImage::charger(source))) {
        bilan.pasUneImage = true;
        // The refusal sentence is looked up only for a real source path.
        if (!source.isEmpty())
            bilan.refus = ChargementVue::refus(source);
        return bilan;
    }
    // `pasUneImage` stays false here, so `ok()` depends on the writer's result alone.
    bilan.resultat = EcrivainJpeg::SaveDibAsJpeg(m_section, bilan.cheminNatif, *qualite, echantillonnage);
    return bilan;
}

FJPG::Message FJPG::message(const Bilan& bilan, const QString& texteQualite)
{
    // Only the file name, not the folder, goes into the disk-full and write-failure sentences.
    const QString nom = QFileInfo(bilan.cheminNatif).fileName();
    // A refusal sentence takes precedence over the generic unreadable-view text.
    if (bilan.pasUneImage && !bilan.refus.isEmpty())
        return {bilan.refus + QStringLiteral(" Aucun fichier JPG n'a été écrit."), QStringLiteral("Convertir en JPG")};
    if (bilan.pasUneImage)
        return {QStringLiteral("Cette vue n'est pas une image lisible : aucun fichier JPG n'a été écrit."),
                QStringLiteral("Convertir en JPG")};
    const EcrivainJpeg::Resultat& r = bilan.resultat;
    switch (r.erreur) {
    // Success gives a Message with empty text and title.
    case EcrivainJpeg::Erreur::Aucune: return {};
    case EcrivainJpeg::Erreur::QualiteInvalide:
        return {QStringLiteral("La compression « %1 » n'est pas valable : tapez un nombre entier de 1 à 100 "
                               "(95 par défaut).")
                    .arg(texteQualite),
                QStringLiteral("Compression")};
    case EcrivainJpeg::Erreur::EchantillonnageInvalide:
        return {QStringLiteral("Cet échantillonnage n'est pas possible en JPG."), QStringLiteral("Convertir en JPG")};
    case EcrivainJpeg::Erreur::ImageVide:
        return {QStringLiteral("Cette vue n'a aucun point à écrire : aucun fichier JPG n'a été écrit."),
                QStringLiteral("Convertir en JPG")};
    case EcrivainJpeg::Erreur::TropGrande:
        return {QStringLiteral("Cette vue est trop grande pour le format JPG (65500 points de côté au plus) : "
                               "aucun fichier JPG n'a été écrit."),
                QStringLiteral("Convertir en JPG")};
    case EcrivainJpeg::Erreur::DisquePlein:
        return {QStringLiteral("Le disque est plein : %1 n'a pas été écrit, le fichier qui portait ce nom est "
                               "resté tel qu'il était.")
                    .arg(nom),
                QStringLiteral("Convertir en JPG")};
    case EcrivainJpeg::Erreur::Ecriture:
        return {QStringLiteral("%1 n'a pas pu être écrit (%2) ; le fichier qui portait ce nom est resté tel qu'il "
                               "était.")
                    .arg(nom, r.detail),
                QStringLiteral("Convertir en JPG")};
    // Encoder failures leave the switch and get the library-style text below, with the writer's
    // numeric code in brackets.
    case EcrivainJpeg::Erreur::Encodeur: break;
    }
    return {QStringLiteral("IJL ERROR: [") + QString::number(r.code) + QStringLiteral("] - Failed to save to JPG"),
            QStringLiteral("Intel(R) JPEG Library")};
}

/*
 * Validates the next view's names, builds a local picture path or a web request from them, and
 * decides how the next entry is shown; every name passes nomSimple first.
 */
#include "ProchaineVue.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "CouleurBGR.h"
#include "ServeurVuzaz.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace ProchaineVue {

Genre genre(const QString& prochaine)
{
    if (prochaine.isEmpty())
        return Genre::Fin;
    // Example: an empty entry gives Fin, "A320" gives Image, and "EXER1" gives SansImage.
    return prochaine.size() > 4 ? Genre::SansImage : Genre::Image;
}

bool nomSimple(const QString& nom)
{
    if (!CheminWindows::nomSimple(nom))
        return false;
    for (const QChar c : nom)
        if (c.unicode() < 0x20)
            return false;
    return true;
}

QString fichierLocal(const QString& cheminVue, const QString& ata, const QString& prochaine)
{
    if (!nomSimple(ata) || !nomSimple(prochaine) || cheminVue.isEmpty())
        return QString();
    const QString natif = versNatif(cheminVue + ata + u'\\' + prochaine);
    const QString dossier = versNatif(cheminVue + ata);
    if (natif.isEmpty() || dossier.isEmpty())
        return QString();
    const QFileInfo fichier(natif);
    if (!fichier.isFile() || fichier.isHidden())
        return QString();
    // The picture itself, not a link that leads out of the chapter folder.
    const QString reel = fichier.canonicalFilePath();
    const QString dossierReel = QFileInfo(dossier).canonicalFilePath();
    // The resolved file must sit directly in the resolved chapter folder, so a link that leads
    // elsewhere, or one into a subfolder, gives an empty result.
    if (reel.isEmpty() || dossierReel.isEmpty() || QFileInfo(reel).absolutePath() != dossierReel)
        return QString();
    return natif;
}

QString requete(const QString& site, const QString& appNom, const QString& ata, const QString& prochaine)
{
    const QUrl url(site.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    // Only an absolute http or https address with a host is accepted, whatever the case of its
    // scheme.
    if (!url.isValid() || (schema != u"http" && schema != u"https") || url.host().isEmpty())
        return QString();
    if (!nomSimple(appNom) || !nomSimple(ata) || !nomSimple(prochaine))
        return QString();
    return ServeurVuzaz::requeteVue(site.trimmed(), {appNom, ata, prochaine});
}

Boite boite(const QString& prochaine)
{
    // An entry of six characters or more shows its last three in red (BGR 0x0000FF), so "EXER12"
    // shows "R12"; one of five or fewer shows whole in black.
    if (prochaine.size() > 5)
        return {prochaine.right(3), CouleurBGR::versQColor(0x0000FF)};
    return {prochaine, Qt::black};
}

}

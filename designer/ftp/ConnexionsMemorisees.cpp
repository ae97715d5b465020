/*
 * Reads and writes the six saved connections in the designer's registry settings: slot i is the
 * section named by i, with one key per field, and the password goes through Secrets instead of the
 * plain settings.
 */
#include "ConnexionsMemorisees.h"
#include "ApplicationConcepteur.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"

namespace ConnexionsMemorisees {

namespace {
const QString cleUtil = QStringLiteral("TxtUtil");
const QString cleMDP = QStringLiteral("txtMDP");
const QString cleSite = QStringLiteral("TxtSite");
const QString cleDrv = QStringLiteral("drvloc");
const QString cleDir = QStringLiteral("dirloc");
const QString cleFil = QStringLiteral("filloc");
}

// Slot 0 is section "0" and slot 5 is section "5".
QString section(int i)
{
    return QString::number(i);
}

Table lire()
{
    ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString app = ApplicationConcepteur::nom();
    Table t;
    for (int i = 0; i < nombre; ++i) {
        const QString s = section(i);
        ConnexionMemorisee& c = t[i];
        // A missing value reads as an empty string, so an unused slot comes back with every field
        // empty.
        c.TxtUtil = r.LitReglage(app, s, cleUtil, QString());
        c.txtMDP = Secrets::lit(app, s, cleMDP).value_or(QString());
        c.TxtSite = r.LitReglage(app, s, cleSite, QString());
        c.local.drvloc = r.LitReglage(app, s, cleDrv, QString());
        c.local.dirloc = r.LitReglage(app, s, cleDir, QString());
        c.local.filloc = r.LitReglage(app, s, cleFil, QString());
    }
    return t;
}

bool ecrire(const Table& t)
{
    ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString app = ApplicationConcepteur::nom();
    bool ok = true;
    for (int i = 0; i < nombre; ++i) {
        const QString s = section(i);
        const ConnexionMemorisee& c = t[i];
        // Each write runs before "&& ok", so one failure does not skip the writes after it; ok
        // only remembers it. An empty password removes the stored secret, and that removal does
        // not count in ok.
        ok = r.EcritReglage(app, s, cleUtil, c.TxtUtil) && ok;
        // The keyring when one answers, else the owner-only settings store.
        if (!c.txtMDP.isEmpty())
            ok = Secrets::ecrit(app, s, cleMDP, c.txtMDP) && ok;
        else
            Secrets::efface(app, s, cleMDP);
        ok = r.EcritReglage(app, s, cleSite, c.TxtSite) && ok;
        ok = r.EcritReglage(app, s, cleDrv, c.local.drvloc) && ok;
        ok = r.EcritReglage(app, s, cleDir, c.local.dirloc) && ok;
        ok = r.EcritReglage(app, s, cleFil, c.local.filloc) && ok;
    }
    return ok;
}

}

#include "ListeFichiers.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "MotifFichier.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

ListeFichiers::ListeFichiers(QWidget* parent)
    : QListWidget(parent)
{
}

bool ListeFichiers::setChemin(const QString& cheminWindows)
{
    const QString natif = versNatif(cheminWindows);
    if (natif.isEmpty() || !QFileInfo(natif).isDir())
        return false;
    QString windows = versWindows(natif);
    if (windows.isEmpty())
        windows = cheminWindows;
    if (windows.endsWith(u'\\') && windows.size() > 3)
        windows.chop(1);
    m_chemin = windows;
    rafraichir();
    return true;
}

void ListeFichiers::setMotif(const QString& motif)
{
    m_motif = motif;
    rafraichir();
}

QString ListeFichiers::fichier() const
{
    const QListWidgetItem* i = currentItem();
    return i ? i->text() : QString();
}

QString ListeFichiers::cheminFichier() const
{
    const QString nom = fichier();
    return nom.isEmpty() ? QString() : CheminWindows::joindre(m_chemin, nom);
}

bool ListeFichiers::choisir(const QString& nom)
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().compare(nom, Qt::CaseInsensitive) == 0) {
            setCurrentRow(i);
            return true;
        }
    return false;
}

void ListeFichiers::rafraichir()
{
    const QString garde = fichier();
    const QSignalBlocker bloque(this);
    clear();
    if (m_chemin.isEmpty())
        return;
    addItems(noms(m_chemin, m_motif));
    if (!garde.isEmpty())
        choisir(garde);
}

QStringList ListeFichiers::noms(const QString& chemin, const QString& motif)
{
    const QString natif = versNatif(chemin);
    const QStringList filtres = MotifFichier::filtres(motif);
    if (natif.isEmpty() || filtres.isEmpty())
        return {};
    return QDir(natif).entryList(filtres, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

void ListeFichiers::setCouleurTexte(const QColor& couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, couleur);
    setPalette(p);
}

QColor ListeFichiers::couleurTexte() const
{
    return palette().color(QPalette::Text);
}

/*
 * Fills a file list either on the spot or from a QtConcurrent worker, and keeps the chosen file
 * across refills by its name. Every refill goes through remplir, which drops excluded names and
 * chooses the kept name again with signals blocked. A generation counter ties each background read
 * to the request that started it: rafraichir bumps it on every call, and a finished watcher whose
 * number is not the latest discards its result. m_lecture and m_garde carry the busy state, and
 * the name to choose again, across the wait.
 */
#include "ListeFichiers.h"
#include "FichierReprise.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "MotifFichier.h"
#include "NomsListeFichiers.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QSignalBlocker>
#include <QtConcurrent>
#include <utility>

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
    // A folder with no Windows form still becomes current, under the path as it was given.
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

void ListeFichiers::choisirFichier(const QString& cheminWindows)
{
    // The folder comparison ignores case, so "c:\tavelinx" matches "C:\Tavelinx"; a file in
    // another folder, or one not listed, clears the selection.
    if (CheminWindows::dossier(cheminWindows).compare(m_chemin, Qt::CaseInsensitive) != 0
        || !choisir(CheminWindows::nom(cheminWindows)))
        setCurrentRow(-1);
}

void ListeFichiers::rafraichir()
{
    // During a read the list is empty, so the name to keep is the one saved when that read
    // started, not the current row.
    const QString garde = m_lecture ? m_garde : fichier();
    if (!m_fond || m_chemin.isEmpty()) {
        // A read under way on a worker is dropped: this one is newer.
        ++m_generation;
        const bool lisait = std::exchange(m_lecture, false);
        remplir(m_chemin.isEmpty() ? QStringList() : noms(m_chemin, m_motif), garde);
        // chargementChange(false) comes only when this call ended a read that was under way.
        if (lisait)
            Q_EMIT chargementChange(false);
        return;
    }
    const QString natif = versNatif(m_chemin);
    const QStringList filtres = MotifFichier::filtres(m_motif);
    // The list is emptied at once, with nothing chosen, until the worker's names arrive.
    remplir({}, QString());
    m_garde = garde;
    // Example: two calls in a row take generations 5 and 6; when read 5 finishes, m_generation is
    // already 6, so its names are dropped and only read 6 fills the list.
    const int generation = ++m_generation;
    auto* suivi = new QFutureWatcher<QStringList>(this);
    // The watcher is a child of the list and is deleted later in every case, whether its result is
    // stale or not.
    connect(suivi, &QFutureWatcher<QStringList>::finished, this, [this, suivi, generation] {
        suivi->deleteLater();
        if (generation != m_generation)
            return;
        m_lecture = false;
        remplir(suivi->result(), m_garde);
        Q_EMIT chargementChange(false);
    });
    // The worker gets the native path and filters as captured values, so it touches no member of
    // the widget.
    suivi->setFuture(QtConcurrent::run([natif, filtres] { return NomsListeFichiers::lire(natif, filtres); }));
    // chargementChange(true) is emitted only when no read was already under way; a read replaced
    // by a newer one emits nothing of its own.
    if (!std::exchange(m_lecture, true))
        Q_EMIT chargementChange(true);
}

void ListeFichiers::remplir(const QStringList& n, const QString& garde)
{
    // Signals stay blocked while the rows are replaced and the kept name is chosen again, so the
    // refill reports no change of selection.
    const QSignalBlocker bloque(this);
    clear();
    if (m_exclus.isEmpty()) {
        addItems(n);
    } else {
        for (const QString& nom : n)
            if (!m_exclus.contains(nom, Qt::CaseInsensitive))
                addItem(nom);
    }
    if (!garde.isEmpty())
        choisir(garde);
}

void ListeFichiers::setExclus(const QStringList& noms)
{
    m_exclus = noms;
    rafraichir();
}

void ListeFichiers::listerVues()
{
    setExclus({FichierReprise::nom()});
}

void ListeFichiers::setRemplissageFond(bool fond)
{
    m_fond = fond;
    // Plain names in one font: the view need not measure each of them.
    setUniformItemSizes(fond);
}

QStringList ListeFichiers::noms(const QString& chemin, const QString& motif)
{
    return NomsListeFichiers::noms(chemin, motif);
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

#pragma once
#include <QListWidget>
#include <QStringList>

// A Windows file list: the normal files of one folder (no folders, no
// hidden files) whose names match a pattern ("*.SQD", "*", several joined
// by ";") without regard to case, sorted by name. The folder is held in
// Windows form and resolved through CarteLecteurs.
//
// By default a folder is read on the spot. With setRemplissageFond(true)
// (for folders that may hold tens of thousands of files) it is read and
// sorted on a worker thread: setChemin and rafraichir empty the list and
// return at once, `chargementChange(true)` comes, and the names come in
// one step from the event loop, followed by `chargementChange(false)`;
// only the last read asked for is shown. The names and their order are the
// same in both forms.
class ListeFichiers : public QListWidget {
    Q_OBJECT
public:
    explicit ListeFichiers(QWidget* parent = nullptr);
    QString chemin() const { return m_chemin; }
    // Shows another folder; false, and nothing changed, when it is not an
    // existing folder of a mapped drive.
    bool setChemin(const QString& cheminWindows);
    QString motif() const { return m_motif; }
    void setMotif(const QString& motif);
    // Names never shown, whatever the pattern (compared without regard to
    // case): files of the folder that are not the list's kind.
    void setExclus(const QStringList& noms);
    // The list shows views folders: every list of views leaves out the
    // player's resume file, which lies among them and is no view.
    void listerVues();
    // The chosen file's name, empty when none is chosen.
    QString fichier() const;
    // The chosen file joined to the folder, empty when none is chosen.
    QString cheminFichier() const;
    // Chooses the file of that name (compared without regard to case).
    bool choisir(const QString& nom);
    // Selects the file `cheminWindows` when it lies in the list's folder and
    // is listed; otherwise leaves no file selected.
    void choisirFichier(const QString& cheminWindows);
    // Reads the folder again, keeping the chosen file when it is still there.
    void rafraichir();
    // The names such a list shows for a folder (Windows or native path) and
    // a pattern, in its order; empty when the folder cannot be read. The
    // list reads its names through NomsListeFichiers, which needs no widget.
    static QStringList noms(const QString& chemin, const QString& motif);
    // The colour of the names (the programs use it as a signal).
    void setCouleurTexte(const QColor& couleur);
    QColor couleurTexte() const;

    void setRemplissageFond(bool fond);
    // True from a read's start on a worker thread to the list being filled.
    bool enChargement() const { return m_lecture; }

Q_SIGNALS:
    void chargementChange(bool enCours);

private:
    void remplir(const QStringList& noms, const QString& garde);

    QString m_chemin;
    QString m_motif = QStringLiteral("*");
    QStringList m_exclus;
    bool m_fond = false;
    bool m_lecture = false;
    int m_generation = 0;
    // The file to choose again once the read under way is shown.
    QString m_garde;
};

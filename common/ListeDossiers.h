#pragma once
#include <QListWidget>

// A Windows folder list: the folders from the drive's root down to the
// current one, then the current folder's own subfolders, indented as on
// Windows. A double click or Enter on a folder makes it current and emits
// cheminChange. Paths are in Windows form ("C:\Tavelinx\21"), resolved
// through CarteLecteurs, with the case the folders have on disk.
class ListeDossiers : public QListWidget {
    Q_OBJECT
public:
    explicit ListeDossiers(QWidget* parent = nullptr);
    // The current folder; "C:\" at a drive's root, empty before any is set.
    QString chemin() const { return m_chemin; }
    // Makes a folder current (without emitting cheminChange); false, and
    // nothing changed, when it is not an existing folder of a mapped drive.
    bool setChemin(const QString& cheminWindows);
    // Reads the folders again (one may have been made or removed).
    void rafraichir();
    // The folder shown on a row.
    QString cheminDeLigne(int ligne) const;

Q_SIGNALS:
    void cheminChange(const QString& chemin);

private:
    void ouvrirLigne(int ligne);
    QString m_chemin;
};

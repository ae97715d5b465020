#pragma once
#include <QPrinter>
#include <QString>
#include <memory>

// A printer whose job goes into a new PDF file of a folder, and only into
// that file: the file is made anew (never an existing name, never through
// a link) and the job is written through the descriptor that made it, not
// through its name again. So, in a folder other users may write (a shared
// print folder), whatever they do to the name meanwhile (rename the file,
// put a link or another file in its place), the job never opens or writes
// anything but the file made for it. Names are `<base>-NNNN.pdf`, the
// first number free in the folder. One job per object, on one thread at a
// time; the file stays open while the object lives.
class ImprimantePdf : public QPrinter {
public:
    // A printer for a new file `<base>-NNNN.pdf` of `dossier` (made when
    // missing); none when no file can be made there. `chemin` gets its
    // native path.
    static std::unique_ptr<ImprimantePdf> creer(const QString& dossier, const QString& base, QString* chemin);
    ~ImprimantePdf() override;
    ImprimantePdf(const ImprimantePdf&) = delete;
    ImprimantePdf& operator=(const ImprimantePdf&) = delete;

    // The size of the file made for the job, wherever its name has gone;
    // -1 when it cannot be known.
    qint64 taille() const;
    // Removes the job's file from its folder when its name still names it
    // (a name another file or a link has taken meanwhile stays).
    void retirer();

private:
    ImprimantePdf(int dossier, int fichier, const QString& nom);

    int m_dossier = -1;
    int m_fichier = -1;
    QString m_nom;
};

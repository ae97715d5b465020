#pragma once
#include "BaseTexte.h"
#include "SourceEnregistrements.h"

#include <QHash>
#include <QObject>
#include <QVariant>
#include <optional>

// The data control of a window on its text database (the designer's `Data1`,
// shared by its main window and tool windows; the player's and the console's
// own). It holds:
// - the database name, the path of the base (Windows form or native);
//   changing it closes the open base, which the next refresh opens;
// - a record source (SourceEnregistrements), set by each user before it
//   reads; no user may rely on the source another one left;
// - the rows the last refresh read, with a current row (the first).
// Every failure answers false (or no value) and leaves erreur() saying why,
// with the code the windows branch on.
//
// The text operations of the designer (ChargeTexte, MetAJourTexte,
// AjouteTexte, CreeTableAta, LitMAJ, MarqueMAJ) set their own record source
// and leave it on the view's text (or on MAJ for the stamp): the current
// row is then the text as stored, for the editor's change tracking.
class ControleDonnees : public QObject {
    Q_OBJECT
public:
    explicit ControleDonnees(BaseTexte::Acces acces = BaseTexte::Acces::LectureEcriture,
                             int attenteMs = BaseTexte::attenteParDefaut(), QObject* parent = nullptr);

    QString nomBase() const { return m_nomBase; }
    void setNomBase(const QString& chemin);

    const SourceEnregistrements& source() const { return m_source; }
    void setSource(const SourceEnregistrements& source) { m_source = source; }

    // Opens the base when it is closed, then reads the record source; the
    // current row is the first read. A source without rows is no failure
    // (reading a field then is); a missing table or base is.
    bool rafraichir();
    // Closes the base (before another program or tool replaces the file).
    void fermer();
    // The same behind its caller, who returns at once (BaseTexte::
    // fermerDerriere): for a window that goes.
    void fermerDerriere();
    bool ouverte() const { return m_base.ouverte(); }
    // The open base, for the operations that have no record source
    // (table list with counts, table deletion...).
    BaseTexte& base() { return m_base; }
    const ErreurBase& erreur() const { return m_erreur; }

    int nombreDeLignes() const { return int(m_lignes.size()); }
    bool aLigneCourante() const { return m_courante >= 0 && m_courante < m_lignes.size(); }
    void premier() { m_courante = 0; }
    // Moves to the next row; false past the last.
    bool suivant();

    // What a refresh read, as a value that may go from one thread to
    // another: the record source, the rows, and the failure when it failed.
    struct Lecture {
        SourceEnregistrements source;
        QList<QHash<QString, QVariant>> lignes;
        ErreurBase erreur;
        bool reussie = false;
    };
    // The last refresh (call it right after rafraichir()).
    Lecture lecture(bool reussie) const { return {m_source, m_lignes, m_erreur, reussie}; }
    // Takes what another control read (on another connection, another
    // thread) as if this one had read it: its source, its rows with the
    // first current, its failure.
    void adopter(const Lecture& lecture);
    // A field of the current row, named without regard to case ("RPage",
    // "Texte", "MAJ"); a null QVariant for a Null value. No value without a
    // current row (PasDeLigne) or for a field the row has not.
    std::optional<QVariant> champ(const QString& nom);

    // Opens the base if needed: whether a text database is there to work in
    // (an empty new one included).
    bool baseUtilisable();
    // The owner code of the base: "ABC" for TextABC.mdb.
    QString CodeProprietaire() const { return BaseTexte::CodeProprietaire(m_nomBase); }

    // The view's RTF. TableAbsente, PasDeLigne or TexteNul when there is none
    // to show: the editor then offers to add it.
    std::optional<QString> ChargeTexte(const RequeteTexte& requete);
    // Rewrites the view's row with the RTF and stamps the base, at once or
    // not at all (see BaseTexte).
    std::optional<BaseTexte::Enregistrement> MetAJourTexte(const RequeteTexte& requete, const QString& rtf);
    // Adds the view's row (creating the table, see BaseTexte) and stamps.
    std::optional<BaseTexte::Enregistrement> AjouteTexte(const RequeteTexte& requete, const QString& rtf);
    // A new empty chapter table; the stamp of the last change is left as it
    // is (a table without texts changes no text).
    bool CreeTableAta(const QString& nom);
    // The stamp, for the label that shows it.
    std::optional<QString> LitMAJ();
    // Writes the stamp of now; answers the stamp written.
    std::optional<QString> MarqueMAJ();

Q_SIGNALS:
    void nomBaseChange(const QString& chemin);
    // A text, a table or the stamp was written through this control.
    void baseModifiee();

private:
    bool ouvrirSiFermee();
    bool echec(const ErreurBase& e);
    void garder(const SourceEnregistrements& source, const LigneTexte& ligne);
    std::optional<BaseTexte::Enregistrement> enregistrer(const RequeteTexte& requete, const QString& rtf, bool ajout);

    BaseTexte m_base;
    BaseTexte::Acces m_acces;
    int m_attenteMs;
    QString m_nomBase;
    SourceEnregistrements m_source;
    QList<QHash<QString, QVariant>> m_lignes;
    qsizetype m_courante = -1;
    ErreurBase m_erreur;
};

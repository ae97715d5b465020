#pragma once
#include "CadreImpression.h"
#include "ContexteConcepteur.h"

#include <QWidget>
#include <memory>

class BaseTexte;
class EtiquetteVue;
class ListeFichiers;
class QButtonGroup;
class EtiquetteAjustee;
class QLabel;
class QListWidget;
class QTextDocument;
class QPushButton;
class QTextEdit;

// The teacher's book "Livre du maitre": the entries of the open course
// ("Vues Séléctionnées", active at opening) or every file of its views
// folder ("Vues disponibles"), each name whole in both lists
// (NomsEntiers), the item last clicked previewed (picture,
// name in capitals, instructor text from the designer's text database in
// rich text), and "Imprimer", which prints the selected items of the active
// list in list order, one print job each: a portrait page, and more pages
// when its text runs past the first (LivreDuMaitre::dessinerPages). A run
// prints at most CadreImpression::PagesMax items, shows
// its progress and can be stopped. The text database is opened read-only:
// the window writes nothing. The preview's picture is decoded off the
// window's thread (EtiquetteVue), the name and text shown at once; a view
// refused unread is named in the empty picture. Each page's picture is
// decoded off the window's thread too, the next one's while a page prints
// (CadreImpression::imprimerChoisis); a view refused unread prints its
// placeholder with the sentence that names it. ferme() is emitted when it
// closes; it deletes itself then.
class LDM : public QWidget {
    Q_OBJECT
public:
    explicit LDM(const ContexteConcepteur& contexte, QWidget* parent = nullptr);
    ~LDM() override;

    // "Imprimer".
    void imprime();

Q_SIGNALS:
    void ferme();
    void impressionFinie();

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    // The list the options make active, and its current item's name.
    QListWidget* listeActive() const;
    void choisirListe(bool disponibles);
    void apercu();
    // Puts the instructor text of a view of the views folder into
    // `document` (emptied first; left empty when there is none).
    void chargerTexte(QTextDocument& document, const QString& nom);

    ContexteConcepteur m_contexte;
    std::unique_ptr<BaseTexte> m_base;
    CadreImpression* m_cadre = nullptr;
    QLabel* m_image1 = nullptr;
    EtiquetteVue* m_vue = nullptr;
    EtiquetteAjustee* m_label1 = nullptr;
    QTextEdit* m_text1 = nullptr;
    ListeFichiers* m_file1 = nullptr;
    QListWidget* m_list1 = nullptr;
    QPushButton *m_option1 = nullptr, *m_option2 = nullptr;
    QPushButton *m_command3 = nullptr, *m_command2 = nullptr;
};

/*
 * Declares the Qt-backed set of dialogs, which Dialogues::courant() returns when no other helper
 * is installed.
 */
#pragma once
#include "Dialogues.h"

// The real boxes and dialogs, on Qt's widgets.
class DialoguesQt : public Dialogues {
public:
    // Default arguments come from the type a call goes through: called directly on a DialoguesQt,
    // every argument must be given, since these overrides declare none.
    Reponse message(QWidget* parent, const QString& texte, const QString& titre, Icone icone,
                    Boutons boutons, std::optional<Reponse> parDefaut) override;
    std::optional<QString> saisie(QWidget* parent, const QString& invite, const QString& titre,
                                  const QString& defaut, bool masque) override;
    QString ouvrirFichier(QWidget* parent, const QString& titre, const QString& dossier,
                          const QString& filtre) override;
    QString enregistrerFichier(QWidget* parent, const QString& titre, const QString& chemin,
                               const QString& filtre) override;
    QString choisirDossier(QWidget* parent, const QString& titre, const QString& dossier) override;
    std::optional<QColor> choisirCouleur(QWidget* parent, const QColor& initiale) override;
    void bip() override;
};

#pragma once
#include <QString>
#include <initializer_list>

class QColor;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Makers of the designer's main-window controls, named as the window names
// them (their object names): a button with its tooltip, a label, a
// background colour, widgets side by side, and the hidden frames that ask
// for a name with "Confirmation" and "&Abandon". They build controls only;
// the window wires them.
namespace ControlesOrganisate {
QPushButton* bouton(const QString& nom, const QString& texte, const QString& bulle = QString());
QLabel* etiquette(const QString& nom, const QString& texte = QString());
// The control's background (its base and window colours).
void fond(QWidget* w, const QColor& couleur);
QHBoxLayout* enLigne(std::initializer_list<QWidget*> widgets);

// The object names and texts of a confirmation frame.
struct NomsCadre {
    QString cadre, titre, boite, confirmation, abandon, etiquette, note;
};
// A hidden frame holding a text box, a note, "Confirmation" and "&Abandon".
QGroupBox* cadreConfirmation(const NomsCadre& noms, QLineEdit*& boite, QPushButton*& confirmation,
                             QPushButton*& abandon);
}

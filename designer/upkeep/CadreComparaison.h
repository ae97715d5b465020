#pragma once
#include <QFrame>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

// The frame "Comparaison de fichiers déroulés" of the folder update tool
// (Frame2): it lies over the whole window that holds it when shown. It
// compares two copies of a course file by their dates, line counts and
// character counts (the counts that differ in red); when the counts agree
// it checks them line by line at once without showing itself, otherwise it
// shows both listings and leaves the check to "Analyse détaillée". "OK"
// hides it. Messages go through the dialog helper, titled "Comparaison".
class CadreComparaison : public QFrame {
    Q_OBJECT
public:
    // A child of `fenetre`, hidden, placed over it.
    explicit CadreComparaison(QWidget* fenetre);

    // The comparison of `f1` (source side) and `f2` (destination side),
    // Windows paths; `titre` is shown in the title line. False, after the
    // message "Pas de comparaison possible", when either file is missing
    // or unreadable: nothing else changes then.
    bool comparer(const QString& f1, const QString& f2, const QString& titre);
    // The line-by-line check of the two copies last read.
    void analyseDetaillee();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QListWidget *m_list3 = nullptr, *m_list4 = nullptr;
    QLabel* m_label8[2] = {nullptr, nullptr};
    QLabel *m_label9 = nullptr, *m_label10 = nullptr, *m_label11 = nullptr, *m_label12 = nullptr, *m_label13 = nullptr;
    QPushButton *m_command10 = nullptr, *m_command9 = nullptr;
    QStringList m_premier, m_second;
};

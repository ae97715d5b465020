/*
 * Shows two course-file listings side by side, with their dates, line counts and character counts
 * read through ComparaisonDeroules. comparer fills the frame from the two files. When both counts
 * match, it checks the lines at once through analyseDetaillee and the frame stays hidden;
 * otherwise it shows the frame, whose "Analyse détaillée" button runs the same check. The frame
 * covers its window by filtering that window's resize events. m_premier and m_second keep the
 * lines read for the detailed check.
 */
#include "CadreComparaison.h"
#include "ComparaisonDeroules.h"
#include "Dialogues.h"
#include "Sablier.h"
#include "TexteBrut.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString titreComparaison = QStringLiteral("Comparaison");

QLabel* etiquette(const QString& nom, const QString& texte = QString())
{
    auto* l = new QLabel(texte);
    l->setObjectName(nom);
    return l;
}

// Both labels of a pair turn black when their texts match and red when they differ.
void colorer(QLabel* a, QLabel* b)
{
    const bool pareils = a->text() == b->text();
    for (QLabel* l : {a, b})
        l->setStyleSheet(pareils ? QStringLiteral("color: #000000") : QStringLiteral("color: #ff0000"));
}
}

CadreComparaison::CadreComparaison(QWidget* fenetre)
    : QFrame(fenetre)
{
    setObjectName(QStringLiteral("Frame2"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grille = new QGridLayout(this);
    auto* titreCadre = etiquette(QStringLiteral("Frame2Titre"), QStringLiteral("Comparaison de fichiers déroulés"));
    m_label13 = etiquette(QStringLiteral("Label13"));
    QFont gras = m_label13->font();
    gras.setBold(true);
    gras.setPointSizeF(gras.pointSizeF() * 1.8);
    m_label13->setFont(gras);
    grille->addWidget(titreCadre, 0, 0, 1, 2);
    grille->addWidget(m_label13, 1, 0, 1, 2, Qt::AlignHCenter);
    QLabel* lignes[2];
    QLabel* signes[2];
    for (int i = 0; i < 2; ++i) {
        auto* date = new QHBoxLayout;
        date->addWidget(etiquette(QStringLiteral("Label7(%1)").arg(i), QStringLiteral("Fichier du :")));
        m_label8[i] = etiquette(QStringLiteral("Label8(%1)").arg(i));
        date->addWidget(m_label8[i], 1);
        grille->addLayout(date, 2, i);
        lignes[i] = etiquette(i == 0 ? QStringLiteral("Label9") : QStringLiteral("Label10"));
        signes[i] = etiquette(i == 0 ? QStringLiteral("Label11") : QStringLiteral("Label12"));
        grille->addWidget(lignes[i], 3, i);
        grille->addWidget(signes[i], 4, i);
    }
    m_label9 = lignes[0];
    m_label10 = lignes[1];
    m_label11 = signes[0];
    m_label12 = signes[1];
    m_list3 = new QListWidget;
    m_list3->setObjectName(QStringLiteral("List3"));
    m_list4 = new QListWidget;
    m_list4->setObjectName(QStringLiteral("List4"));
    grille->addWidget(m_list3, 5, 0);
    grille->addWidget(m_list4, 5, 1);
    grille->setRowStretch(5, 1);
    m_command10 = new QPushButton(QStringLiteral("Analyse détaillée"));
    m_command10->setObjectName(QStringLiteral("Command10"));
    m_command9 = new QPushButton(QStringLiteral("OK"));
    m_command9->setObjectName(QStringLiteral("Command9"));
    grille->addWidget(m_command10, 6, 0);
    grille->addWidget(m_command9, 6, 1);
    connect(m_command10, &QPushButton::clicked, this, &CadreComparaison::analyseDetaillee);
    connect(m_command9, &QPushButton::clicked, this, &QWidget::hide);
    TexteBrut::etiquettes(this);
    hide();
    // The frame follows the window's resizes through eventFilter, so it keeps covering the whole
    // window.
    fenetre->installEventFilter(this);
    setGeometry(fenetre->rect());
}

bool CadreComparaison::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == parent() && evenement->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QFrame::eventFilter(objet, evenement);
}

bool CadreComparaison::comparer(const QString& f1, const QString& f2, const QString& titre)
{
    m_list3->clear();
    m_list4->clear();
    // The counts from an earlier comparison are cleared before anything is read.
    for (QLabel* l : {m_label9, m_label10, m_label11, m_label12})
        l->clear();
    const ComparaisonDeroules::Releve premier = ComparaisonDeroules::relever(f1);
    // The second file is read only when the first one was; otherwise an empty Releve stands for
    // the failed read.
    const ComparaisonDeroules::Releve second = premier.lu ? ComparaisonDeroules::relever(f2)
                                                          : ComparaisonDeroules::Releve();
    if (!premier.lu || !second.lu) {
        Dialogues::courant().message(parentWidget(), QStringLiteral("Pas de comparaison possible"), titreComparaison,
                                     Dialogues::Icone::Exclamation);
        return false;
    }
    m_label13->setText(titre);
    {
        // The busy cursor lasts only while the labels and lists fill, and ends before any message
        // or before the frame shows.
        Sablier sablier;
        m_label8[0]->setText(ComparaisonDeroules::texteDate(premier.date));
        m_label8[1]->setText(ComparaisonDeroules::texteDate(second.date));
        m_premier = premier.lignes;
        m_second = second.lignes;
        m_list3->addItems(m_premier);
        m_list4->addItems(m_second);
        m_label9->setText(QString::number(m_premier.size()) + QStringLiteral(" Lignes."));
        m_label11->setText(QString::number(premier.signes) + QStringLiteral(" Signes."));
        m_label10->setText(QString::number(m_second.size()) + QStringLiteral(" Lignes."));
        m_label12->setText(QString::number(second.signes) + QStringLiteral(" Signes."));
        colorer(m_label9, m_label10);
        colorer(m_label11, m_label12);
    }
    // The labels' texts are compared, which is the same as comparing the counts: "120 Lignes."
    // matches "120 Lignes.".
    if (m_label9->text() == m_label10->text() && m_label11->text() == m_label12->text()) {
        m_command10->setEnabled(true);
        // With matching counts the line check runs right away and its message is the only thing
        // shown.
        analyseDetaillee();
    } else {
        show();
        raise();
    }
    return true;
}

void CadreComparaison::analyseDetaillee()
{
    Dialogues& d = Dialogues::courant();
    // The index is that of the first line that differs; the message then quotes that line of the
    // source side, or nothing if the index lies past its end.
    const std::optional<qsizetype> i = ComparaisonDeroules::premiereDifference(m_premier, m_second);
    if (i) {
        // A beep comes before the critical message, but not before the message that the files are
        // the same.
        d.bip();
        d.message(parentWidget(), QStringLiteral("Fichiers différents (au moins) à la page ") + m_premier.value(*i),
                  titreComparaison, Dialogues::Icone::Critique);
    } else {
        d.message(parentWidget(), QStringLiteral("Les deux fichiers sont identiques"), titreComparaison,
                  Dialogues::Icone::Information);
    }
}

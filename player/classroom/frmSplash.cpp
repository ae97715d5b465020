/*
 * Builds the player's small white window and runs it either as the About box or as the leaving
 * screen. The constructor paints the background, lays out five styled labels and the version label
 * from sizes in twips, hides the settings dialog and starts the 80 ms timer T. On the leaving
 * screen, each tick of T counts towards the final tick, where `terminer` ends the player;
 * signalerEchecs pushes that tick later. aPropos stops T and lets a click or a key close the box,
 * and dechargement then brings back the hidden dialog, or restarts the housekeeping timer when
 * there is no dialog.
 */
#include "frmSplash.h"
#include "CarteLecteurs.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "HoteFenetres.h"
#include "Lanceur.h"
#include "Quitter.h"
#include "TexteBrut.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#ifndef VUZAZ_VERSION_MAJEURE
// A build that does not define the version shows "0.0" and revision 0.
#define VUZAZ_VERSION_MAJEURE 0
#define VUZAZ_VERSION_MINEURE 0
#define VUZAZ_VERSION_REVISION 0
#endif

namespace {
const QString departement = QStringLiteral("Service Formation Maintenance");
const QString contact = QStringLiteral("Le responsable pédagogique");
const QString courrielContact = QStringLiteral("formation@tavelinx.invalid");

QString majeureMineure()
{
    return QStringLiteral("%1.%2").arg(VUZAZ_VERSION_MAJEURE).arg(VUZAZ_VERSION_MINEURE);
}

// The picture under the texts: white, a pale blue band along the left.
QPixmap fond(const QSize& taille)
{
    // A pale blue gradient fades to white over the left third of the width. A two-pixel navy
    // border is drawn one pixel in from the edges.
    QPixmap p(taille);
    p.fill(Qt::white);
    QPainter g(&p);
    QLinearGradient bande(0, 0, taille.width() / 3.0, 0);
    bande.setColorAt(0, QColor(200, 220, 245));
    bande.setColorAt(1, Qt::white);
    g.fillRect(QRect(QPoint(0, 0), taille), bande);
    g.setPen(QPen(QColor(0, 0, 128), 2));
    g.drawRect(QRect(QPoint(1, 1), taille - QSize(2, 2)));
    return p;
}
}

frmSplash::frmSplash(HoteFenetres& m, Quitter* dialogue, std::function<void()> terminer)
    : FenetreLecteur(m, QStringLiteral("frmSplash"), true, false)
    , m_dialogue(dialogue)
    , m_terminer(std::move(terminer))
{
    // Without a close button the window can only be closed by a click or a key, and only when it
    // is the About box.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The picture covers the whole window.
    Image1->setGeometry(QRect(QPoint(0, 0), Twips::versPixels(QSize(5760, 2925))));
    Image1->setPixmap(fond(Image1->size()));

    struct Modele {
        QString texte;
        QColor couleur;
        int taille;
        bool gras, italique, souligne;
        QPoint place;
    };
    const Modele modeles[5] = {
        {contact, QColor(0, 0, 0xC0), 8, true, false, true, {720, 2160}},
        {departement, QColor(0x80, 0x80, 0), 8, true, true, false, {1965, 750}},
        {QStringLiteral("Pour toute information "), Qt::black, 8, true, true, false, {390, 1485}},
        {QStringLiteral("Veuillez contacter :"), Qt::black, 8, true, true, false, {510, 1785}},
        {QStringLiteral("Logiciel d'Animation en Salle"), QColor(0, 0, 0xC0), 12, false, false, false, {735, 1035}},
    };
    for (int i = 0; i < 5; ++i) {
        const Modele& d = modeles[i];
        Label2[i] = new QLabel(d.texte, this);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        QFont f = Label2[i]->font();
        f.setPointSize(d.taille);
        f.setBold(d.gras);
        f.setItalic(d.italique);
        f.setUnderline(d.souligne);
        Label2[i]->setFont(f);
        QPalette lp = Label2[i]->palette();
        lp.setColor(QPalette::WindowText, d.couleur);
        Label2[i]->setPalette(lp);
        Label2[i]->adjustSize();
        Label2[i]->move(Twips::versPixels(d.place));
    }
    // Only the contact label and the version label are watched by eventFilter, so these two are
    // the only labels that answer a click.
    Label2[0]->setCursor(Qt::PointingHandCursor);
    Label2[0]->installEventFilter(this);

    Lversion = new QLabel(QStringLiteral("Version :"), this);
    Lversion->setObjectName(QStringLiteral("Lversion"));
    Lversion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lversion->setGeometry(Twips::versPixels(2805, 2610, 2820, 255));
    Lversion->installEventFilter(this);

    // The load.
    if (m_dialogue)
        m_dialogue->hide();
    // The window has the same twips size as Image1, so the background picture fills it exactly.
    setFixedSize(Twips::versPixels(QSize(5760, 2925)));
    Lversion->setText(texteVersion(dateProgramme()));
    // The label shows major.minor and the date, while the tooltip adds the revision, for example
    // "2.3.7".
    Lversion->setToolTip(QStringLiteral("%1.%2").arg(majeureMineure()).arg(VUZAZ_VERSION_REVISION));
    // The tooltip lists the arguments the player was started with, without the program's own path,
    // joined by single spaces.
    const QString ligne =
        TexteBrut::bulle(QStringLiteral("Ligne de commande = ") + QCoreApplication::arguments().mid(1).join(u' '));
    Label2[2]->setToolTip(ligne);
    Label2[3]->setToolTip(ligne);
    TexteBrut::etiquettes(this);

    T = new QTimer(this);
    T->setObjectName(QStringLiteral("T"));
    T->setInterval(80);
    connect(T, &QTimer::timeout, this, &frmSplash::T_Timer);
    T->start();
}

QString frmSplash::texteVersion(const QDate& date)
{
    return QStringLiteral("Version :") + majeureMineure() + QStringLiteral(" (")
        + (date.isValid() ? date.toString(QStringLiteral("dd/MM/yy")) : QString()) + QStringLiteral(").");
}

QString frmSplash::adresseContact()
{
    // The subject carries the major.minor version, so the contact can tell which build wrote.
    return QStringLiteral("mailto:") + courrielContact + QStringLiteral("?subject= Diapolaris Version :")
        + majeureMineure();
}

// Looks for the program file by its ".exe" name in the player's folder. If that path is empty or
// the file does not exist, it falls back to the binary that is running, so the date comes from a
// file that exists.
QDate frmSplash::dateProgramme()
{
    // The player's program file in its folder, else the binary running.
    const QString programme = versNatif(DossierProgramme::fichier(DossierProgramme::nomApplication() + QStringLiteral(".exe")));
    QFileInfo i(programme);
    if (programme.isEmpty() || !i.exists())
        i = QFileInfo(QCoreApplication::applicationFilePath());
    return i.lastModified().date();
}

void frmSplash::aPropos()
{
    // The flag must be set before the window shows, because the mouse and key handlers and
    // eventFilter only close the box or act while it is set.
    m_aPropos = true;
    T->stop();
    show();
    raise();
    activateWindow();
}

void frmSplash::T_Timer()
{
    // The test is for equality, so `terminer` runs once, exactly at the final tick. At 80 ms per
    // tick, tick 10 comes after about 0.8 s and tick 50 after about 4 s.
    if (++m_tics == m_ticFinal && m_terminer)
        m_terminer();
}

void frmSplash::signalerEchecs(const QStringList& echecs)
{
    // An empty list leaves the window unchanged and keeps the end at tick 10.
    if (echecs.isEmpty())
        return;
    // The label is created on the first call and reused after that, so each later call replaces
    // the text.
    if (!Lechec) {
        Lechec = new QLabel(this);
        Lechec->setObjectName(QStringLiteral("Lechec"));
        // Plain text shows file names and paths exactly as given. The label is inset 8 pixels from
        // each edge so the border stays visible.
        Lechec->setTextFormat(Qt::PlainText);
        Lechec->setWordWrap(true);
        Lechec->setAlignment(Qt::AlignCenter);
        Lechec->setAutoFillBackground(true);
        QPalette p = Lechec->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
        Lechec->setPalette(p);
        QFont f = Lechec->font();
        f.setBold(true);
        Lechec->setFont(f);
        Lechec->setGeometry(rect().adjusted(8, 8, -8, -8));
    }
    Lechec->setText(echecs.join(u'\n'));
    Lechec->show();
    Lechec->raise();
    m_ticFinal = 50;
}

void frmSplash::dechargement()
{
    // The timer is stopped in both roles, so no tick can call `terminer` while the window unloads.
    T->stop();
    // However the About box goes (a click, a key, the window's own close),
    // the dialog it hid comes back; with no dialog left, the housekeeping
    // timer it stopped runs again.
    if (!m_aPropos)
        return;
    if (m_dialogue) {
        m_dialogue->show();
        m_dialogue->raise();
        m_dialogue->activateWindow();
        m_dialogue->revenir();
    } else {
        m_principale.relancerMenage();
    }
}

void frmSplash::RetourQuitter()
{
    close();
}

void frmSplash::mousePressEvent(QMouseEvent* evenement)
{
    // The press is accepted even on the leaving screen, where it does nothing.
    evenement->accept();
    if (m_aPropos)
        RetourQuitter();
}

void frmSplash::keyPressEvent(QKeyEvent* evenement)
{
    evenement->accept();
    // Only keys that produce a character close the box, so Shift or Ctrl pressed alone leave it
    // open.
    if (m_aPropos && !evenement->text().isEmpty())
        RetourQuitter();
}

bool frmSplash::eventFilter(QObject* objet, QEvent* evenement)
{
    // On the leaving screen these clicks go to the base filter and do nothing here.
    if (m_aPropos && evenement->type() == QEvent::MouseButtonPress) {
        if (objet == Label2[0]) {
            // The box stays open; a mail program that cannot start shows nothing.
            Lanceur::courant().ouvrirAdresse(adresseContact());
            // Returning true consumes the press, so it never reaches the window's own
            // mousePressEvent, which would close the box.
            return true;
        }
        if (objet == Lversion) {
            Lversion_Click();
            return true;
        }
    }
    return FenetreLecteur::eventFilter(objet, evenement);
}

void frmSplash::Lversion_Click()
{
    Dialogues& d = Dialogues::courant();
    d.message(this,
              QStringLiteral("Logiciel d'Animation en Salle.\nTous droits réservés : ce logiciel ne peut être "
                             "copié ni diffusé sans l'accord du service formation."),
              QString(), Dialogues::Icone::Information);
    const QString titre = QStringLiteral("Suivi des modifications");
    const QString historique[] = {
        QStringLiteral("avril 2003, dernière modif = Lance les fichiers s'ils sont dans le repertoire des vues ou "
                       "si le chemin complet est annoncé."),
        QStringLiteral("Janvier 2004, Ecran instructeur et fichier Télécommande"),
        QStringLiteral("Avril 2006, Instructeur + Pointeur + Détails et améliorations de code"),
        QStringLiteral("Juin 2006, Nouveau Exp stagiaire"),
        QStringLiteral("Sep 2006, Amelior deux pages Nettoyage codes stranges"),
    };
    // Each message box is modal, and the window may be destroyed while one is open. The guard
    // stops the loop before it uses a deleted window.
    const QPointer<frmSplash> garde(this);
    for (const QString& ligne : historique) {
        if (!garde)
            return;
        d.message(this, ligne, titre, Dialogues::Icone::Aucune);
    }
}

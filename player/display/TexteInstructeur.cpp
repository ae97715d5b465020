#include "TexteInstructeur.h"
#include "BaseTexte.h"
#include "CarteLecteurs.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "HoteTexteInst.h"
#include "LecteurRtf.h"
#include "RechercheTexte.h"
#include "TexteTropLong.h"
#include "ReglagesRegistre.h"
#include "Twips.h"

#include <QFutureWatcher>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QTextEdit>
#include <QtConcurrent>

namespace {
// Design sizes, twips.
constexpr int LargeurTextInst = 6255, HauteurTextInst = 2895;
constexpr int LargeurCommand1 = 1605, HauteurCommand1 = 960;
constexpr int GaucheTexte = 30, GaucheCache = -10000;

const QColor rouge(255, 0, 0);
const QColor marine(0, 0, 128);

QString cleChemin() { return QStringLiteral("Chemin"); }
QString cleBD() { return QStringLiteral("BD"); }
}

TexteInstructeur::TexteInstructeur(HoteTexteInst& hote, const QPixmap& imageBouton, QObject* parent)
    : QObject(parent)
    , m_hote(hote)
{
    QWidget* f = hote.fenetre();
    TextInst = new QTextEdit(f);
    TextInst->setObjectName(QStringLiteral("TextInst"));
    TextInst->setReadOnly(true);
    TextInst->setFocusPolicy(Qt::NoFocus);
    // Only the left button acts in the panel: no menu of the editor, which
    // would take the keys from the player.
    TextInst->setContextMenuPolicy(Qt::NoContextMenu);
    TextInst->resize(Twips::versPixels(QSize(LargeurTextInst, HauteurTextInst)));
    TextInst->hide();
    TextInst->viewport()->installEventFilter(this);

    // A graphical button: its picture over its caption.
    Command1 = new QToolButton(f);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("Base de donnée"));
    Command1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Command1->setIcon(QIcon(imageBouton));
    Command1->setIconSize(imageBouton.size());
    Command1->setFocusPolicy(Qt::NoFocus);
    Command1->resize(Twips::versPixels(QSize(LargeurCommand1, HauteurCommand1)));
    Command1->hide();
    connect(Command1, &QToolButton::clicked, this, &TexteInstructeur::ChoisitBaseVuzaz);

    Data1 = new ControleDonnees(BaseTexte::Acces::LectureSeule, BaseTexte::attenteParDefaut(), this);
    Data1->setObjectName(QStringLiteral("Data1"));
    m_recherche = new RechercheTexte(BaseTexte::attenteParDefaut(), this);
    connect(m_recherche, &RechercheTexte::lue, this,
            [this](quint64, const ControleDonnees::Lecture& lecture) { lue(lecture); });
}

TexteInstructeur::~TexteInstructeur() = default;

QString TexteInstructeur::baseReglee()
{
    return ReglagesRegistre::courant().LitReglage(DossierProgramme::nomApplication(), cleChemin(), cleBD());
}

void TexteInstructeur::placer(const QSize& ecranTwips)
{
    const int haut = ecranTwips.height() - HauteurTextInst - 20;
    TextInst->setGeometry(Twips::versPixels(GaucheTexte, haut, LargeurTextInst, HauteurTextInst));
    Command1->setGeometry(
        Twips::versPixels(GaucheTexte + LargeurTextInst / 2, haut + HauteurCommand1, LargeurCommand1, HauteurCommand1));
}

bool TexteInstructeur::enCours() const
{
    return m_recherche->enCours() || m_verification;
}

void TexteInstructeur::chargement()
{
    TextInst->clear();
    QPalette p = TextInst->palette();
    p.setColor(QPalette::Text, rouge);
    TextInst->setPalette(p);
    TextInst->setTextColor(rouge);
    TextInst->insertPlainText(QStringLiteral("Chargement..."));
}

void TexteInstructeur::poser(int gauche)
{
    TextInst->move(Twips::versPixels(gauche), TextInst->y());
}

void TexteInstructeur::basculer()
{
    if (!TextInst->isHidden()) {
        TextInst->hide();
        Command1->hide();
        m_recherche->annuler();
    } else {
        chargement();
        const QPointer<QObject> garde(this);
        m_hote.afficher();
        if (!garde || m_hote.termine())
            return;
        // Opened by the key, the panel shows where the trainer reads it.
        poser(GaucheTexte);
        ChargeTexteInst();
        TextInst->show();
        TextInst->raise();
        Command1->raise();
    }
    m_hote.rendreClavier();
}

void TexteInstructeur::ChargeTexteInst()
{
    const QString base = baseReglee();
    if (base.isEmpty()) {
        Command1->show();
        Command1->raise();
        return;
    }
    if (Data1->nomBase() != base)
        Data1->setNomBase(base);
    demander(Mode::Charge);
}

void TexteInstructeur::RafraichitTexteInst()
{
    chargement();
    demander(Mode::Rafraichit);
}

void TexteInstructeur::demander(Mode mode)
{
    m_mode = mode;
    m_requete = m_hote.vueCourante();
    // No chapter, or no base chosen yet: nothing to read, the panel keeps
    // what it shows.
    if (m_requete.ata.isEmpty() || Data1->nomBase().isEmpty()) {
        m_recherche->annuler();
        if (mode == Mode::Rafraichit)
            poser(GaucheTexte);
        Q_EMIT texteAffiche();
        return;
    }
    m_recherche->demander(Data1->nomBase(), m_requete);
}

void TexteInstructeur::lue(const ControleDonnees::Lecture& lecture)
{
    Data1->adopter(lecture);
    if (m_hote.termine())
        return;
    if (!lecture.reussie) {
        if (m_mode == Mode::Charge) {
            Dialogues::courant().message(m_hote.fenetre(),
                                         QStringLiteral("Cela ne fonctionne pas car...") + lecture.erreur.message
                                             + QStringLiteral(". Ata: ") + m_requete.ata + QStringLiteral("; Vue:  ")
                                             + m_requete.entree,
                                         QStringLiteral("Erreur insoluble"), Dialogues::Icone::Aucune);
        } else {
            poser(GaucheTexte);
        }
        Q_EMIT texteAffiche();
        return;
    }
    const std::optional<QVariant> texte = Data1->champ(QStringLiteral("texte"));
    if (!texte) {
        // No row for the view: "Chargement..." stays.
        if (m_mode == Mode::Rafraichit)
            TextInst->setTextColor(rouge);
        Q_EMIT texteAffiche();
        return;
    }
    QPalette p = TextInst->palette();
    p.setColor(QPalette::Text, marine);
    TextInst->setPalette(p);
    // A row without text (Null) shows as an empty text. A text longer than
    // the designer's editor takes is never laid out here, on the window's
    // thread: a line says so instead.
    const QString rtf = texte->isNull() ? QString() : texte->toString();
    if (TexteTropLong::refuse(rtf.size()))
        TextInst->setPlainText(TexteTropLong::avis(rtf.size()));
    else
        LecteurRtf::charger(TextInst->document(), rtf);
    if (m_mode == Mode::Rafraichit)
        poser(TextInst->toPlainText().size() > 1 ? GaucheTexte : GaucheCache);
    Q_EMIT texteAffiche();
}

void TexteInstructeur::ChoisitBaseVuzaz()
{
    if (m_verification)
        return;
    const QString reglee = baseReglee();
    const QString choisi = Dialogues::courant().ouvrirFichier(
        m_hote.fenetre(), QStringLiteral("Séléctionner la base de données correspondant au cours"),
        reglee.isEmpty() ? QStringLiteral("C:\\*.mdb") : reglee, QStringLiteral("Vuzaz (*.Mdb)|*.Mdb"));
    if (choisi.isEmpty())
        return;
    // Whether the file is a text database is checked off the window's
    // thread: a base on a slow or busy disk never holds the player up.
    m_verification = true;
    auto* veilleur = new QFutureWatcher<ErreurBase>(this);
    connect(veilleur, &QFutureWatcher<ErreurBase>::finished, this, [this, veilleur, choisi] {
        veilleur->deleteLater();
        m_verification = false;
        if (m_hote.termine())
            return;
        if (veilleur->result()) {
            // Not a text database: the setting stays, the button too.
            Q_EMIT texteAffiche();
            return;
        }
        // Kept in Windows form, as every path of the settings.
        const QString windows = versWindows(choisi);
        const QString base = windows.isEmpty() ? choisi : windows;
        ReglagesRegistre::courant().EcritReglage(DossierProgramme::nomApplication(), cleChemin(), cleBD(), base);
        // The readers open the chosen file anew, even under the same name.
        m_recherche->fermer();
        Data1->setNomBase(base);
        Command1->hide();
        ChargeTexteInst();
    });
    veilleur->setFuture(QtConcurrent::run([choisi] { return BaseTexte::examiner(choisi); }));
}

bool TexteInstructeur::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == TextInst->viewport() && evenement->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        Command1->setVisible(Command1->isHidden());
        if (Command1->isVisible())
            Command1->raise();
        return true;
    }
    return QObject::eventFilter(objet, evenement);
}

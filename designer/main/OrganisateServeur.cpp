// The designer's main window and the course server: the text base upload
// and the server's copy of the picture on show.
#include "CheminWindows.h"
#include "ChargeurImage.h"
#include "Dialogues.h"
#include "LitAppNom.h"
#include "Organisate.h"
#include "ParametresServeur.h"
#include "ServeurVuzaz.h"
#include "Telecharger.h"
#include "TemporairePrive.h"
#include "TransfertBase.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace {
const QString attention = QStringLiteral("Attention");
const QString impossibleConnexion = QStringLiteral("Impossible de se connecter");
const QString envoiImpossible = QStringLiteral("Envoi de la base sur serveur impossible");
}

void Organisate::EnvoieBase()
{
    // The yields below let a second click in: one upload at a time.
    if (m_envoiEnCours) {
        Dialogues::courant().bip();
        return;
    }
    m_envoiEnCours = true;
    QPointer<Organisate> fenetre(this);
    // Lets the event loop run once; false when the window went meanwhile.
    const auto cede = [&fenetre] {
        QCoreApplication::processEvents();
        return !fenetre.isNull();
    };
    Dialogues& dialogues = Dialogues::courant();
    TransfertBase::preparerFTP();

    const QString code = m_command17->text();
    if (db.isEmpty() || code.size() != 3) {
        dialogues.message(this, QStringLiteral("Pas de base ouverte"), QStringLiteral("Action annulée"),
                          Dialogues::Icone::Critique);
        finEnvoi();
        return;
    }
    if (!m_base->protegee(code)
        && dialogues.message(this,
                             QStringLiteral("Cette base n'est pas sécurisée, cette action n'est à effectuer que si vous "
                                            "êtes détenteur de la base ")
                                 + code + QStringLiteral("!!! Voulez vous continuer ?"),
                             attention, Dialogues::Icone::Question, Dialogues::Boutons::OuiNon)
            != Dialogues::Reponse::Oui) {
        finEnvoi();
        return;
    }

    const std::optional<QDateTime> tamponLocal = TransfertBase::tamponDe(Data1());
    if (!cede())
        return;
    QuestionAppNom question;
    question.titre = QStringLiteral("Merci");
    question.proposerNomConnu = true;
    LitAppNom(question, this);
    LitParametresFTP(sAppNom(), this);
    TransfertBase transfert(sAppNom(), db);

    if (!TransfertBase::connecter()) {
        m_labMAJ->setText(impossibleConnexion);
        finEnvoi();
        return;
    }
    transfert.recupererCopie();
    if (!cede())
        return;

    if (!transfert.copieRecue()) {
        m_labMAJ->setText(QStringLiteral("Récupération du fichier sur serveur Impossible"));
        const QString texte =
            QStringLiteral("Je n'arrive pas à récupérer la base sur le serveur; cela peut être du à une défaillance du "
                           "réseau ou bien cette base ne s'y est jamais trouvée.\r\n"
                           "- Cliquez sur ''NON'' pour annuler si vous n'êtes pas certains de detenir sur ce PC la base "
                           "la plus à jour.\r\n"
                           "- Cliquez sur ''OUI'' pour envoyer sans vérification cette base sur le serveur.");
        if (dialogues.message(this, texte, QStringLiteral("Problème à distance"), Dialogues::Icone::Question,
                              Dialogues::Boutons::OuiNon, Dialogues::Reponse::Non)
            == Dialogues::Reponse::Oui) {
            FermeBase();
            const bool envoye = transfert.envoyer();
            if (!cede())
                return;
            m_labMAJ->setText(envoye ? QStringLiteral("Base chargée sur serveur.") : envoiImpossible);
        }
        finEnvoi();
        return;
    }

    const std::optional<QDateTime> tamponServeur = transfert.tamponCopie();
    if (TransfertBase::serveurEnRetard(tamponServeur, tamponLocal)) {
        if (dialogues.message(this,
                              QStringLiteral("Votre base sur le serveur ftp n'est pas à jour, voulez vous charger votre "
                                             "base de donnée locale sur le serveur ?"),
                              QStringLiteral("Mise à jour"), Dialogues::Icone::Question, Dialogues::Boutons::OuiNon)
            == Dialogues::Reponse::Oui) {
            FermeBase();
            if (!cede())
                return;
            // The connection may have lapsed while the question was open.
            if (!TransfertBase::connecter()) {
                m_labMAJ->setText(impossibleConnexion);
            } else {
                const bool envoye = transfert.envoyer();
                if (!cede())
                    return;
                m_labMAJ->setText(envoye ? QStringLiteral("Serveur mis à jour") : envoiImpossible);
            }
        }
    } else {
        m_labMAJ->setText(QStringLiteral("Base sur serveur déjà à jour"));
    }
    finEnvoi();
}

// The closing steps of every upload: the data control on the local base
// again. The server's copy goes with the upload's TransfertBase.
void Organisate::finEnvoi()
{
    QPointer<Organisate> fenetre(this);
    FermeBase();
    QCoreApplication::processEvents();
    if (!fenetre)
        return;
    OuvreBase();
    Data1().setSource(SourceEnregistrements::maj());
    Data1().rafraichir();
    m_envoiEnCours = false;
}

void Organisate::AfficheImageServeur()
{
    if (CheminImage.isEmpty())
        return;
    const QString image = CheminImage;
    LitAppNom(QuestionAppNom(), this);
    const QString site = LitSite(sAppNom(), this);
    // The picture's folder and name, as the server's tree mirrors the local one.
    const auto encode = [](const QString& texte) { return QString::fromLatin1(QUrl::toPercentEncoding(texte)); };
    const QString adresse = ServeurVuzaz::adresseVue(site, encode(sAppNom()),
                                                     encode(CheminWindows::nom(CheminWindows::dossier(image))),
                                                     encode(CheminWindows::nom(image)));
    const QString copie = TemporairePrive::nouveauFichier(Application, QStringLiteral("TMPOrg-"));
    const bool recue = !copie.isEmpty() && Telecharger(adresse, copie);
    if (recue)
        montreImage(copie);
    if (!copie.isEmpty())
        QFile::remove(copie);
    if (recue && !m_image.isNull()) {
        m_iweb->show();
        m_iweb->raise();
        return;
    }
    // Nothing came, or nothing that is a picture: the local one again.
    m_iweb->hide();
    montreImage(image);
}

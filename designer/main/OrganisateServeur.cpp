// The designer's main window and the course server: the text base upload
// and the server's copy of the picture on show.
#include "CheminWindows.h"
#include "VueAffichee.h"
#include "Dialogues.h"
#include "LitAppNom.h"
#include "Organisate.h"
#include "ParametresServeur.h"
#include "ServeurVuzaz.h"
#include "EnvoiBaseServeur.h"
#include "EtatFTP.h"
#include "TelechargementFond.h"
#include "TransfertBase.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {
const QString attention = QStringLiteral("Attention");
}

void Organisate::EnvoieBase()
{
    // One upload at a time: the server works while the window goes on.
    if (m_envoi) {
        Dialogues::courant().bip();
        return;
    }
    Dialogues& dialogues = Dialogues::courant();

    const QString code = m_boutons.command17->text();
    if (m_db.isEmpty() || code.size() != 3) {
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
    QuestionAppNom question;
    question.titre = QStringLiteral("Merci");
    question.proposerNomConnu = true;
    LitAppNom(question, this);
    LitParametresFTP(sAppNom(), this);
    const EchangesServeur::Compte compte = EchangesServeur::Compte::programme();

    EnvoiBaseServeur::Rappels rappels;
    rappels.demander = [this](EnvoiBaseServeur::Question q) {
        Dialogues& d = Dialogues::courant();
        if (q == EnvoiBaseServeur::Question::Distance) {
            const QString texte = QStringLiteral(
                "Je n'arrive pas à récupérer la base sur le serveur; cela peut être du à une défaillance du "
                "réseau ou bien cette base ne s'y est jamais trouvée.\r\n"
                "- Cliquez sur ''NON'' pour annuler si vous n'êtes pas certains de detenir sur ce PC la base "
                "la plus à jour.\r\n"
                "- Cliquez sur ''OUI'' pour envoyer sans vérification cette base sur le serveur.");
            return d.message(this, texte, QStringLiteral("Problème à distance"), Dialogues::Icone::Question,
                             Dialogues::Boutons::OuiNon, Dialogues::Reponse::Non)
                == Dialogues::Reponse::Oui;
        }
        return d.message(this,
                         QStringLiteral("Votre base sur le serveur ftp n'est pas à jour, voulez vous charger votre "
                                        "base de donnée locale sur le serveur ?"),
                         QStringLiteral("Mise à jour"), Dialogues::Icone::Question, Dialogues::Boutons::OuiNon)
            == Dialogues::Reponse::Oui;
    };
    rappels.etat = [this](const QString& texte) { m_boutons.labMAJ->setText(texte); };
    rappels.fermerBase = [this] { FermeBase(); };
    rappels.fin = [this] {
        m_envoi->deleteLater();
        m_envoi = nullptr;
        unsetCursor();
        finEnvoi();
    };
    // The window shows that it waits for the server, and refuses a second upload.
    setCursor(Qt::BusyCursor);
    m_envoi = new EnvoiBaseServeur(compte, sAppNom(), m_db, tamponLocal, std::move(rappels), this);
    m_envoi->demarrer();
}

// The closing steps of every upload: the data control on the local base
// again. The server's copy goes with the upload.
void Organisate::finEnvoi()
{
    FermeBase();
    OuvreBase();
    Data1().setSource(SourceEnregistrements::maj());
    Data1().rafraichir();
}

void Organisate::AfficheImageServeur()
{
    if (m_cheminImage.isEmpty())
        return;
    const QString image = m_cheminImage;
    LitAppNom(QuestionAppNom(), this);
    const QString site = LitSite(sAppNom(), this);
    // The picture's folder and name, as the server's tree mirrors the local one.
    const auto encode = [](const QString& texte) { return QString::fromLatin1(QUrl::toPercentEncoding(texte)); };
    const QString adresse = ServeurVuzaz::adresseVue(site, encode(sAppNom()),
                                                     encode(CheminWindows::nom(CheminWindows::dossier(image))),
                                                     encode(CheminWindows::nom(image)));
    // Fetched in the background; a later fetch takes the place of this one.
    auto* telechargement = findChild<TelechargementFond*>(QStringLiteral("imageServeur"), Qt::FindDirectChildrenOnly);
    if (!telechargement) {
        telechargement = new TelechargementFond(Application, this);
        telechargement->setObjectName(QStringLiteral("imageServeur"));
    }
    disconnect(telechargement, &TelechargementFond::termine, this, nullptr);
    connect(telechargement, &TelechargementFond::termine, this, [this, image](const QString&, const QString& copie) {
        unsetCursor();
        if (m_cheminImage != image) {
            // Another picture is on show meanwhile: it stays.
            QFile::remove(copie);
            return;
        }
        // The copy shows, marked; nothing that is a picture: the local one again.
        if (!copie.isEmpty())
            return m_vue->montrerServeur(copie, image);
        m_zone.iweb->hide();
        m_vue->montrer(image);
    });
    setCursor(Qt::BusyCursor);
    telechargement->demarrer(adresse);
}

/*
 * Answers the program's dialog boxes from a queue of scripted expectations. The attendre methods
 * append an Attente, and each box method builds a Boite describing what was asked and passes it to
 * prendre. prendre records the box in vues and either consumes the first expectation or logs the
 * box as unexpected. Only the head of the queue can match, so expectations must be queued in the
 * order the boxes come; bilan then reports stray boxes and unused expectations.
 */
#include "DialoguesScriptes.h"

#include <QtTest>

namespace {
// Short genre names, used only in the sentences of bilan and of unexpected boxes; the empty string
// after the switch covers a value outside the enumeration.
QString nomGenre(DialoguesScriptes::Genre g)
{
    switch (g) {
    case DialoguesScriptes::Genre::Message: return QStringLiteral("message");
    case DialoguesScriptes::Genre::Saisie: return QStringLiteral("saisie");
    case DialoguesScriptes::Genre::OuvrirFichier: return QStringLiteral("ouvrir");
    case DialoguesScriptes::Genre::EnregistrerFichier: return QStringLiteral("enregistrer");
    case DialoguesScriptes::Genre::Dossier: return QStringLiteral("dossier");
    case DialoguesScriptes::Genre::Couleur: return QStringLiteral("couleur");
    }
    return QString();
}
}

DialoguesScriptes& DialoguesScriptes::installes()
{
    // Valid only when a DialoguesScriptes is the installed Dialogues; the cast gives null
    // otherwise, which the assertion catches in debug builds.
    auto* d = dynamic_cast<DialoguesScriptes*>(&Dialogues::courant());
    Q_ASSERT(d);
    return *d;
}

void DialoguesScriptes::attendreMessage(const QString& extrait, Reponse reponse)
{
    m_attentes.append({Genre::Message, extrait, reponse, std::nullopt, std::nullopt});
}

void DialoguesScriptes::attendreSaisie(const QString& extrait, std::optional<QString> reponse)
{
    // An input box is always answered Ok here; Cancel is carried by an empty optional in texte,
    // which saisie returns unchanged.
    m_attentes.append({Genre::Saisie, extrait, Reponse::Ok, reponse, std::nullopt});
}

void DialoguesScriptes::attendreFichier(Genre genre, const QString& chemin)
{
    // The path travels in texte and is returned as is by the file methods, so an empty one comes
    // back empty.
    m_attentes.append({genre, QString(), Reponse::Ok, chemin, std::nullopt});
}

void DialoguesScriptes::attendreCouleur(std::optional<QColor> couleur)
{
    m_attentes.append({Genre::Couleur, QString(), Reponse::Ok, std::nullopt, couleur});
}

void DialoguesScriptes::reinitialiser()
{
    m_attentes.clear();
    m_inattendues.clear();
    vues.clear();
    bips = 0;
}

QString DialoguesScriptes::bilan() const
{
    // Unexpected boxes come first, in the order they were shown, then one line per expectation
    // never consumed; one stray message plus one missing input box gives two lines.
    QStringList problemes = m_inattendues;
    for (const Attente& a : m_attentes)
        problemes << QStringLiteral("boîte attendue jamais venue : %1 « %2 »").arg(nomGenre(a.genre), a.extrait);
    return problemes.join(u'\n');
}

std::optional<DialoguesScriptes::Attente> DialoguesScriptes::prendre(const Boite& boite)
{
    // Every box is recorded, matched or not, so a test can inspect vues afterwards.
    vues.append(boite);
    // Same genre and extrait found in the text or the title; an empty extrait, as queued by the
    // file and colour expectations, matches any box of that genre.
    const bool correspond = !m_attentes.isEmpty() && m_attentes.first().genre == boite.genre
        && (boite.texte.contains(m_attentes.first().extrait) || boite.titre.contains(m_attentes.first().extrait));
    if (!correspond) {
        m_inattendues << QStringLiteral("boîte inattendue : %1, titre « %2 », texte « %3 »%4")
                             .arg(nomGenre(boite.genre), boite.titre, boite.texte,
                                  m_attentes.isEmpty() ? QString()
                                                       : QStringLiteral(" (attendue : « %1 »)").arg(m_attentes.first().extrait));
        // A window that asks again and again until it gets an answer would
        // never end: the test stops here, saying which box it was.
        if (m_inattendues.size() > 1000)
            qFatal("%s", qPrintable(QStringLiteral("boîte posée sans fin : ") + m_inattendues.last()));
        // The head expectation stays queued, so a later box can still match it.
        return std::nullopt;
    }
    return m_attentes.takeFirst();
}

Dialogues::Reponse DialoguesScriptes::message(QWidget*, const QString& texte, const QString& titre, Icone icone,
                                              Boutons boutons, std::optional<Reponse> parDefaut)
{
    const auto a = prendre({Genre::Message, titre, texte, icone, boutons, parDefaut, QString(), false});
    if (a)
        return a->reponse;
    // An unexpected message gets the cautious answer for its buttons: Ok when Ok is the only
    // button, Non for yes/no, Annuler otherwise.
    switch (boutons) {
    case Boutons::Ok: return Reponse::Ok;
    case Boutons::OuiNon: return Reponse::Non;
    default: return Reponse::Annuler;
    }
}

std::optional<QString> DialoguesScriptes::saisie(QWidget*, const QString& invite, const QString& titre,
                                                 const QString& defaut, bool masque)
{
    const auto a = prendre({Genre::Saisie, titre, invite, Icone::Aucune, Boutons::OkAnnuler, std::nullopt, defaut, masque});
    // An unexpected input box yields no value, which the caller sees as Cancel.
    return a ? a->texte : std::nullopt;
}

QString DialoguesScriptes::ouvrirFichier(QWidget*, const QString& titre, const QString& dossier, const QString& filtre)
{
    // File dialogs put the filter in texte and the proposed folder or path in defaut, so an
    // extrait is matched against the title or the filter.
    const auto a = prendre({Genre::OuvrirFichier, titre, filtre, Icone::Aucune, Boutons::OkAnnuler, std::nullopt, dossier, false});
    return a ? a->texte.value_or(QString()) : QString();
}

QString DialoguesScriptes::enregistrerFichier(QWidget*, const QString& titre, const QString& chemin, const QString& filtre)
{
    const auto a = prendre({Genre::EnregistrerFichier, titre, filtre, Icone::Aucune, Boutons::OkAnnuler, std::nullopt, chemin, false});
    return a ? a->texte.value_or(QString()) : QString();
}

QString DialoguesScriptes::choisirDossier(QWidget*, const QString& titre, const QString& dossier)
{
    const auto a = prendre({Genre::Dossier, titre, QString(), Icone::Aucune, Boutons::OkAnnuler, std::nullopt, dossier, false});
    return a ? a->texte.value_or(QString()) : QString();
}

std::optional<QColor> DialoguesScriptes::choisirCouleur(QWidget*, const QColor&)
{
    // Title and text are empty, so only an empty extrait matches, which is what attendreCouleur
    // queues.
    const auto a = prendre({Genre::Couleur, QString(), QString(), Icone::Aucune, Boutons::OkAnnuler, std::nullopt, QString(), false});
    return a ? a->couleur : std::nullopt;
}

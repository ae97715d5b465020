#pragma once
// What the tests of the console's notes share: the classroom of
// ConsoleDEssai at 18:35:07 on 14/12/2026, a site folder served by real
// loopback FTP and web servers on demand, the console following view V101,
// and the gestures of note taking. A test class derives from it and calls
// these from its own slots.
#include "CadreNote.h"
#include "ConnexionFTP.h"
#include "ConsoleDEssai.h"
#include "EtatFTP.h"
#include "Horloge.h"
#include "ServeurBoucle.h"
#include "ServeurCoursEssai.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <optional>

class EssaiNotes : public QObject {
public:
    inline static const QString& lecteur = ServeurCoursEssai::lecteur;
    inline static const QString identifiant = QStringLiteral("formateur");
    inline static const QString motDePasse = QStringLiteral("Notes-Secret-42");

    std::unique_ptr<Instructeur> f;
    std::unique_ptr<QTemporaryDir> m_site;
    std::unique_ptr<ServeurBoucle> m_ftp;
    std::unique_ptr<ServeurBoucle> m_web;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    // The notes file of owner SQD in the site folder, and its bytes.
    QString surLeServeur() { return m_site->filePath(QStringLiteral("notesSQD.txt")); }
    QByteArray serveur() { return FichiersTest::lireOctets(surLeServeur()); }

    // A control or a part of the console window, by its object name.
    template <class T> T* controle(const char* nom) { return ConsoleDEssai::nomme<T>(*f, QString::fromLatin1(nom)); }

    // Slots' bodies: the FTP time-outs once, a fresh classroom before each
    // test, and everything stopped after it.
    void avantTout() { ConnexionFTP::delaisParDefaut() = {6000, 6000}; }
    void avant()
    {
        ConsoleDEssai::classe();
        ConsoleDEssai::vueLocale(2);
        Horloge::fixer(QDateTime(QDate(2026, 12, 14), QTime(18, 35, 7)));
        m_site = std::make_unique<QTemporaryDir>();
    }
    void apres()
    {
        f.reset();
        m_ftp.reset();
        m_web.reset();
        EtatFTP::programme().libererFTP();
        Horloge::fixer(QDateTime());
        VERIFIER_DIALOGUES();
    }

    // The course server's account in the player's settings.
    void regleServeur(const QString& hote, const QString& mdp = motDePasse)
    {
        ServeurCoursEssai::regler(hote, identifiant, mdp);
    }
    // An FTP server on the site folder (with the given rights when some are
    // named), set as the course server.
    void demarrerFtp(const QString& droits = QString())
    {
        m_ftp = droits.isEmpty() ? ServeurBoucle::ftp(m_site->path(), identifiant, motDePasse)
                                 : ServeurBoucle::ftpDroits(m_site->path(), identifiant, motDePasse, droits);
        QVERIFY(m_ftp);
        regleServeur(m_ftp->hote());
    }
    // A web server on the site folder, set as the player's site.
    void demarrerWeb()
    {
        m_web = ServeurBoucle::web(m_site->path());
        QVERIFY(m_web);
        ReglagesRegistre::courant().EcritReglage(lecteur, QStringLiteral("Configuration"), QStringLiteral("Site"),
                                                 m_web->url());
    }
    // The console following view V101 of chapter 21, its follow-up ticks
    // run by the test; `page` on show when given.
    void console(const std::optional<QString>& page = std::nullopt)
    {
        ConsoleDEssai::position(QStringLiteral("21"), QStringLiteral("V101"), 4, QStringLiteral("V102"), 1);
        f = ConsoleDEssai::demarrerSansSuivi();
        ConsoleDEssai::tic(*f);
        if (page)
            controle<QLabel>("LabNumPage")->setText(*page);
    }
    void attendreNotes()
    {
        auto* cadre = f->findChild<CadreNote*>();
        QVERIFY(cadre);
        QTRY_VERIFY_WITH_TIMEOUT(!cadre->occupe(), 20000);
    }
    // "Insérer une note (N)", the note typed, then "Envoyer" or Esc.
    void noter(const QString& note, bool echap = false)
    {
        controle<QAction>("MnoteInser")->trigger();
        auto* boite = controle<QPlainTextEdit>("Text4");
        QVERIFY(boite->isVisible());
        QCOMPARE(controle<QGroupBox>("Frame3")->title(), QStringLiteral("Prendre une note"));
        boite->setPlainText(note);
        if (echap)
            QTest::keyClick(boite, Qt::Key_Escape);
        else
            QTest::mouseClick(controle<QPushButton>("Command4"), Qt::LeftButton);
        attendreNotes();
    }
    // The pad closed: the next view's picture back.
    void verifierNoteFermee()
    {
        QVERIFY(controle<QPlainTextEdit>("Text4")->isHidden());
        QVERIFY(controle<QPushButton>("Command4")->isHidden());
        QVERIFY(!controle<QLabel>("Image3")->isHidden());
        QCOMPARE(controle<QGroupBox>("Frame3")->title(), QStringLiteral("Prochaine vue"));
    }
    QString texteMontre() { return controle<QTextEdit>("Text1")->toPlainText(); }
    // The follow-up and manual mode's refresh.
    QTimer* suivi() { return controle<QTimer>("Timer1"); }
    QTimer* rafraichissement() { return controle<QTimer>("Timer2"); }
};

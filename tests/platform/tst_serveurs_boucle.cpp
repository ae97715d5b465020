// The loopback FTP and web servers that the network tests run against.
#include "EnvironnementTest.h"
#include "ServeurBoucle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <curl/curl.h>

namespace {
size_t versTampon(char* donnees, size_t taille, size_t nombre, void* tampon)
{
    static_cast<QByteArray*>(tampon)->append(donnees, qsizetype(taille * nombre));
    return taille * nombre;
}

struct Lecture {
    QByteArray octets;
    qint64 position = 0;
};
size_t depuisTampon(char* sortie, size_t taille, size_t nombre, void* source)
{
    auto* l = static_cast<Lecture*>(source);
    const qint64 n = std::min<qint64>(qint64(taille * nombre), l->octets.size() - l->position);
    memcpy(sortie, l->octets.constData() + l->position, size_t(n));
    l->position += n;
    return size_t(n);
}

// One transfer: GET (or FTP listing) into `recu`, or an upload of `envoi`.
CURLcode transfert(const QString& url, QByteArray* recu, const QByteArray* envoi = nullptr,
                   const char* utilisateur = nullptr)
{
    CURL* c = curl_easy_init();
    const QByteArray u = url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    if (utilisateur)
        curl_easy_setopt(c, CURLOPT_USERPWD, utilisateur);
    Lecture source{envoi ? *envoi : QByteArray(), 0};
    if (envoi) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, depuisTampon);
        curl_easy_setopt(c, CURLOPT_READDATA, &source);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(envoi->size()));
    } else {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, versTampon);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, recu);
    }
    const CURLcode r = curl_easy_perform(c);
    curl_easy_cleanup(c);
    return r;
}
}

class TstServeursBoucle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    void cleanupTestCase() { curl_global_cleanup(); }

    void serveurFtp()
    {
        QTemporaryDir racine;
        QDir().mkpath(racine.filePath("Tavelinx/21"));
        {
            QFile f(racine.filePath("Tavelinx/21/V0102"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("vue");
        }
        auto serveur = ServeurBoucle::ftp(racine.path(), "formateur", "mot-de-passe");
        QVERIFY(serveur);
        const QString base = QStringLiteral("ftp://%1/").arg(serveur->hote());

        QByteArray liste;
        QCOMPARE(transfert(base + "Tavelinx/21/", &liste, nullptr, "formateur:mot-de-passe"), CURLE_OK);
        QVERIFY(liste.contains("V0102"));

        const QByteArray envoi("FicVue contenu\r\n");
        QCOMPARE(transfert(base + "Tavelinx/FicVue", nullptr, &envoi, "formateur:mot-de-passe"), CURLE_OK);
        QFile recu(racine.filePath("Tavelinx/FicVue"));
        QVERIFY(recu.open(QIODevice::ReadOnly));
        QCOMPARE(recu.readAll(), envoi);

        QByteArray refuse;
        QCOMPARE(transfert(base, &refuse, nullptr, "formateur:faux"), CURLE_LOGIN_DENIED);
    }

    void serveurWeb()
    {
        QTemporaryDir racine;
        QDir().mkpath(racine.filePath("Tavelinx/21"));
        {
            QFile f(racine.filePath("Tavelinx/21/V0102"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("image");
        }
        auto serveur = ServeurBoucle::web(racine.path());
        QVERIFY(serveur);
        QByteArray corps;
        QCOMPARE(transfert(serveur->url() + "Tavelinx/21/V0102", &corps), CURLE_OK);
        QCOMPARE(corps, QByteArray("image"));
        QByteArray absent;
        QCOMPARE(transfert(serveur->url() + "Tavelinx/21/ABSENT", &absent), CURLE_HTTP_RETURNED_ERROR);
    }
};

TAVELINX_TEST_MAIN(TstServeursBoucle)
#include "tst_serveurs_boucle.moc"

#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// One name of a server folder, as the server listed it.
struct EntreeFTP {
    QString nom;
    bool dossier = false;
};

// Reads what an FTP server sends for a folder listing: the machine form of
// MLSD, or the "ls -l" and DOS forms of LIST. Entries keep the server's order.
// A name that could reach outside its folder or break a command ("." or "..",
// a name holding "/", "\", NUL, CR or LF, a name beginning with ":") is
// dropped, and so is a line that matches no form; in MLSD a line without facts also drops the entry just
// before it, whose name a line break inside it has cut in two. Lines end in
// CR LF or in LF alone (libcurl hands ASCII listings over with LF).
namespace ListeFTP {
QList<EntreeFTP> lireMlsd(const QByteArray& brut, bool utf8);
QList<EntreeFTP> lireList(const QByteArray& brut, bool utf8);

// True for a name that stands for one thing inside its folder
// (CheminWindows::nomSimple).
bool nomAcceptable(const QString& nom);

// Names travel as UTF-8 when the server says it speaks it, else in the
// Windows code page, as the stations of the classroom always did.
QString decoderNom(const QByteArray& octets, bool utf8);
QByteArray encoderNom(const QString& nom, bool utf8);

// The local path of a listed name inside a local folder (native paths), or
// an empty text when the name is not acceptable (CheminWindows::dansLeDossier).
QString cheminLocal(const QString& dossierNatif, const QString& nom);
}

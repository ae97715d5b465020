#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A private temporary folder of the program, where the files that the first
// programs kept at fixed places (a server copy of a base, a downloaded
// picture) are written instead: under the user's cache directory
// (".../tavelinx/<prefix>-XXXXXX"), readable by its owner only, unique to
// each use, and removed with everything in it when the object goes. No value
// when it could not be made.
std::unique_ptr<QTemporaryDir> DossierTemporaire(const QString& prefixe);

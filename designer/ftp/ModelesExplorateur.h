#pragma once

class ArbresSite;
class CommandesSite;
class EchangesExplorateur;
class GlissementsExplorateur;
class ListageSite;
class SuiviTransfertDossier;
class TransfertsJournalises;
class VuesFichiers;

// The pieces of the FTP explorer that other pieces call: the site trees,
// the server worker, the listing, the views of the files, the logged
// transfers, the folder transfer's course, the drags and the site toolbar.
// The window owns them and fills this as it makes them, each before any
// event can reach a piece that uses it; they live as long as the window.
struct ModelesExplorateur {
    ArbresSite* arbres = nullptr;
    EchangesExplorateur* echanges = nullptr;
    ListageSite* listage = nullptr;
    VuesFichiers* vues = nullptr;
    TransfertsJournalises* transferts = nullptr;
    SuiviTransfertDossier* suiviDossier = nullptr;
    GlissementsExplorateur* glissements = nullptr;
    CommandesSite* commandesSite = nullptr;
};

#pragma once

class HoteSortie;
class HoteStagiaires;
class Quitter;

// The exit that keeps the page ("Go..." with "Quitter en &Conservant la page
// en memoire."): shows the leaving screen, hides the player, deletes the
// remote-control file, saves the options and the strip positions, records
// the course as the last one (DernOuv, today) and the current entry in the
// views folder's "Last.txt", sends "End" to the trainee screens when they are
// on, and lets the leaving screen end the player about one second later.
// Every failing step is passed over; when the entry, the course or the
// options could not be written, the leaving screen says so (see
// frmSplash::signalerEchecs).
// `stagiaires`: the same window as the trainee screens see it.
void SortieSauvegarde(HoteSortie& principale, HoteStagiaires& stagiaires, Quitter& dialogue);

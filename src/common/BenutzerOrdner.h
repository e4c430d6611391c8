#pragma once
// Where an installed program keeps each user's files. A program built in
// its tree keeps its program folder beside its file, as it always did. An
// installed one (its file in PREFIX/bin, the libraries in PREFIX/lib) finds
// its shipped, read-only files in PREFIX/share/quillet and never writes
// there: each user's program folder (profile, data-path file, colour
// tables) is $XDG_CONFIG_HOME/quillet, the data folders (fonts, frames,
// stencils, macros) lie in $XDG_DATA_HOME/quillet, as the freedesktop base
// directories say ($HOME/.config and $HOME/.local/share when unset).

#include <string>

struct BenutzerOrdner {
    std::string einstellungen;  // the user's program folder
    std::string daten;          // the user's data folders' parent
};

// The shipped files of an installed program whose file (or library) lies in
// `eigenerOrdner`: eigenerOrdner/../share/quillet when it holds the shipped
// profile; else empty (a build tree).
std::string InstallierteVorlagen(const std::string& eigenerOrdner);

// The user's folders from the environment; empty when neither the XDG
// variables nor HOME name an absolute folder.
BenutzerOrdner FindeBenutzerOrdner();

// The folder a part of the program whose file lies in `eigenerOrdner` keeps
// its files in: the user's program folder when installed, else
// eigenerOrdner itself.
std::string ProgrammOrdnerFuer(const std::string& eigenerOrdner);

// Makes the user's folders (owner-only where they are new), brings the
// user's copy of the help up to the installed one (AktualisiereHilfe),
// copies every other shipped file the user's program folder lacks (made
// writable for the user), and sets each data folder the user's files do not
// name yet to its folder under `daten`, which it makes. Nothing but the
// help is ever overwritten, so the user's settings survive every later
// start. False when a folder cannot be made or a file not copied.
bool RichteBenutzerOrdnerEin(const std::string& vorlagen, const BenutzerOrdner& ordner);

// Brings the user's copy of the shipped help (the "*.hilfe" files beside
// the profile and the page folder "Hilfe") in `einstellungen` up to the
// installed one in `vorlagen`, so that an upgrade's help reaches every
// user: a page is copied when the copy is missing, or when the installed
// page is not the one copied last time (its size or time differs from the
// stamp "Hilfe.stand" kept beside the copy) and the copy differs from it.
// A start with an unchanged installation copies nothing and so keeps a
// page the user changed. Files the user added, and a link or folder the
// user put in a page's place, are never touched; nothing is deleted. The
// number of pages copied; -1 when a page or the stamp could not be written
// (the pages that failed are tried again at the next start).
int AktualisiereHilfe(const std::string& vorlagen, const std::string& einstellungen);

// ProgrammOrdnerFuer for the program itself, with its user folders made
// from the shipped files first when it is installed.
std::string BereiteProgrammOrdner(const std::string& programmOrdner);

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

// Makes the user's folders (owner-only where they are new), copies every
// shipped file the user's program folder lacks (made writable for the
// user), and sets each data folder the user's files do not name yet to its
// folder under `daten`, which it makes. What exists is never overwritten,
// so the user's settings survive every later start. False when a folder
// cannot be made.
bool RichteBenutzerOrdnerEin(const std::string& vorlagen, const BenutzerOrdner& ordner);

// ProgrammOrdnerFuer for the program itself, with its user folders made
// from the shipped files first when it is installed.
std::string BereiteProgrammOrdner(const std::string& programmOrdner);

#pragma once
// The program's folders (GetPfad) and the test every reader applies before it
// joins a name from a design, a parameter file, the profile or the user to
// one of them: only a plain name stays inside its folder.

#include "platform/core/String.h"

// Folder kinds of GetPfad; the values are the numbers the system passes.
enum Pfadart : unsigned {
    kPfadSchriften = 1,      // font data
    kPfadRahmen = 2,         // frame data: the frame libraries
    kPfadSchablonen = 3,     // stencil data
    kPfadMakros = 4,         // macro data
    kPfadLeer = 5,           // always an empty text
    kPfadEdit = 6,           // the fixed edit folder
    kPfadProgrammdatei = 7,  // the program file's folder, asked anew each time
    kPfadProgramm = 8,       // the program folder as the application object keeps it
};

// The folder without a trailing backslash; an empty text for kind 5, for a
// folder not set and for any other kind.
CString GetPfad(unsigned kind);

// Sets one of the folders the application object keeps (kinds 1 to 4 and 8),
// without a trailing backslash or slash; other kinds are ignored.
void SetPfad(unsigned kind, const CString& folder);
// Forgets every folder set, as at process start (tests).
void ResetPfade();

// A plain name: not empty, not "." or "..", no '\', '/' or ':', no control
// character, at most 255 bytes. Any other name counts as a missing file.
bool IsPlainName(const char* name);

// folder + '\' + name (one backslash also when the folder ends in one);
// empty when the folder is empty or the name is not plain.
CString JoinPfad(const CString& folder, const char* name);

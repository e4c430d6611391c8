#pragma once
// The automatic digitizing parameter sets: one stitch parameter set each for
// running lines, satin-like areas and fills, kept as one small INI file per
// set (the set's name is the file title) in the program folder, and the
// file-level operations on them.

#include "parameters/ParaSatz.h"
#include "platform/core/String.h"
#include "platform/core/StringList.h"

class CKivoParaSatz {
public:
    // Each part with the defaults of its kind.
    CKivoParaSatz();

    // false at once for an empty name or a name that is not a file name, and
    // when the file does not exist; then the satin, the fill and the
    // running part in this order, false at the first part that cannot be
    // read (the parts read before keep their new values, the others their
    // old ones).
    bool Load(const CString& name);
    // Writes the satin, the fill and the running part into the set's file;
    // false when the name cannot be a file name or a part could not be
    // written.
    bool Save(const CString& name) const;

    bool operator==(const CKivoParaSatz& other) const;
    bool operator!=(const CKivoParaSatz& other) const { return !(*this == other); }

    // File sections and the INI parts each is written with.
    static constexpr const char* kRunSektion = "RunPara";
    static constexpr const char* kPlattSektion = "PlattPara";
    static constexpr const char* kSteppSektion = "SteppPara";

    CParaSatz m_RunPara;    // running lines ("Stepplinie")
    CParaSatz m_PlattPara;  // satin-like areas ("Plattstich")
    CParaSatz m_SteppPara;  // fills ("Flächen")
};

// The folder of the sets (the program folder, kind 8); empty when not set.
CString GetKivoParaFolder();
// ".KivoPara".
CString GetKivoParaExtension();
// The file of the set: folder, backslash, name and extension; empty when the
// folder is not set or the name is empty or not a file name (a set name
// never reaches a path outside the folder).
CString GetKivoParaFile(const CString& name);
// Empties the list; false when the folder is not set; otherwise the titles
// of every set file of the folder, sorted without regard to case (so the
// lists read alike on every machine), and true.
bool ListKivoParaSets(CStringList& names);
bool KivoParaSetExists(const CString& name);
// Renames the old set's file to the new name's; false when the folder is
// not set or the file system refuses.
bool RenameKivoParaSet(const CString& oldName, const CString& newName);
// Deletes the set's file; false when the folder is not set or the file
// system refuses.
bool DeleteKivoParaSet(const CString& name);
// A set name that may become a file name (not empty, IsValidFileName).
bool IsKivoParaName(const CString& name);

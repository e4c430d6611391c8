#pragma once
// A reference to a font: its title, the folder it is looked up in (the font
// data folder unless set) and its kind code once known.

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CFontReference {
public:
    CFontReference();
    explicit CFontReference(const CString& name);

    // FALSE, with the folder unchanged, for an empty path or one that is not
    // an existing folder; otherwise the folder becomes the font folder.
    BOOL SetFolder(const CString& path);
    const CString& GetFolder() const { return m_sFolder; }

    // The font's file in the folder (title + the kind's extension); empty
    // when the title is not a plain name or no such font file exists.
    CString GetPath() const;

    // The folder's catalogue entry of this title decides the kind; false
    // (kind 0) when the folder holds no font of that title.
    bool Resolve();

    CString m_sName;  // the font's title
    WORD m_nArt = 0;  // kind code, 0 while unknown

private:
    CString m_sFolder;
};

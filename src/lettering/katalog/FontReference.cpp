/*
 * Finds the file behind a font title by searching the folder's catalogue. The catalogue entry
 * supplies the kind code, and the path is then put together from folder, title and the extension
 * belonging to that code. Each lookup reads the folder again, so a result reflects the files
 * present at that moment.
 */
#include "lettering/katalog/FontReference.h"

#include <string>

#include "common/ProgramFolders.h"
#include "lettering/katalog/FontKatalog.h"
#include "platform/core/FileAttributes.h"
#include "platform/core/StringList.h"

CFontReference::CFontReference() : m_sFolder(GetPfad(kPfadSchriften)) {}

CFontReference::CFontReference(const CString& name) : m_sName(name), m_sFolder(GetPfad(kPfadSchriften)) {}

BOOL CFontReference::SetFolder(const CString& path) {
    if (path.IsEmpty()) {
        return FALSE;
    }
    const DWORD attributes = GetFileAttributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return FALSE;
    }
    m_sFolder = path;
    return TRUE;
}

bool CFontReference::Resolve() {
    // Cleared first, so that each failing return leaves the kind at 0 rather than at the value of
    // an earlier lookup.
    m_nArt = 0;
    if (!IsPlainName(m_sName)) {
        return false;
    }
    CStringList fonts;
    GetFontList(m_sFolder, fonts);
    for (POSITION pos = fonts.GetHeadPosition(); pos != nullptr;) {
        CString title, date;
        WORD kind = 0;
        // The first match wins. If one title exists in several kinds, the catalogue's order puts
        // the lowest code first: VFont (5) is taken before TFont (12).
        if (SplitFontEntry(fonts.GetNext(pos), title, date, kind) && title.CompareNoCase(m_sName) == 0) {
            m_nArt = kind;
            return true;
        }
    }
    return false;
}

CString CFontReference::GetPath() const {
    // Resolve() stores the kind in the object, so this const method runs it on a copy; the
    // caller's m_nArt stays as it was, even if it is still 0.
    CFontReference probe(*this);
    if (!probe.Resolve()) {
        return CString();
    }
    const char* endung = nullptr;
    // These extensions must match the catalogue's table: a code missing here gives an empty path
    // although the font is listed.
    switch (probe.m_nArt) {
        case 5: endung = ".VFont"; break;
        case 8: endung = ".PFont"; break;
        case 9: endung = ".SFont"; break;
        case 12: endung = ".TFont"; break;
        case 13: endung = ".RFont"; break;
        case 76: endung = ".TFontDBCS"; break;
        case 77: endung = ".RFontDBCS"; break;
        default: return CString();
    }
    return JoinPfad(m_sFolder, m_sName + endung);
}

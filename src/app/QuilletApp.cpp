/*
 * Implements the application object and the free functions through which other code reaches its
 * colours and file-open requests. Names of files to open travel as global atoms: they are queued
 * here or posted directly to a window, always under one registered message. The default colours
 * live in one array, which is read singly, as a range or as a bitmap colour table, and the display
 * palette is built from that table. The constructor registers the object with outside code, and
 * shutdown withdraws the registrations that still point to it.
 */
#include "app/QuilletApp.h"

#include <cstring>
#include <vector>

#include "app/DisplayColours.h"
#include "app/MainFrame.h"
#include "dialogs/bilder/BildBausteinDialoge.h"
#include "dialogs/info/AboutDlg.h"
#include "document/schablone/SchablonenPara.h"
#include "lettering/LetterCopyBuffer.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/Profile.h"
#include "platform/core/StringList.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Palette.h"
#include "platform/ui/Atoms.h"
#include "views/basis/BausteinAblage.h"
#include "views/hilfslinie/ZeichenlinienZustand.h"

namespace {

// Section names are read in one call into a buffer of this size.
constexpr DWORD kSektionenPuffer = 32768;
// The palette version of logical palettes.
constexpr WORD kPaletteVersion = 0x300;

}  // namespace

// Gives null when there is no application object or it is of another class, so callers test the
// result before using it.
CQuilletApp* GetQuilletApp() {
    return dynamic_cast<CQuilletApp*>(AfxGetApp());
}

BEGIN_MESSAGE_MAP(CQuilletApp, CBasisApp)
    ON_COMMAND(ID_DARSTELLUNGSFARBEN_VERWENDEN, &CQuilletApp::OnDarstellungsfarbenVerwenden)
    ON_UPDATE_COMMAND_UI(ID_DARSTELLUNGSFARBEN_VERWENDEN, &CQuilletApp::OnUpdateDarstellungsfarbenVerwenden)
    ON_COMMAND(ID_MUSTERFARBEN_VERWENDEN, &CQuilletApp::OnMusterfarbenVerwenden)
    ON_UPDATE_COMMAND_UI(ID_MUSTERFARBEN_VERWENDEN, &CQuilletApp::OnUpdateMusterfarbenVerwenden)
    ON_COMMAND(ID_FILE_OPEN, &CQuilletApp::OnDateiOeffnen)
    ON_COMMAND(ID_STANDARDFARBEN, &CQuilletApp::OnStandardfarben)
    ON_COMMAND(ID_DARSTELLUNGSFARBEN, &CQuilletApp::OnDarstellungsfarben)
    ON_COMMAND(ID_FILE_NEW, &CQuilletApp::OnDateiNeu)
    ON_COMMAND(ID_NEUE_SCHABLONE, &CQuilletApp::OnNeueSchablone)
    ON_COMMAND(ID_RAHMEN_BEARBEITEN, &CQuilletApp::OnRahmenBearbeiten)
    ON_COMMAND(ID_ALPHABETE_VERWALTUNG, &CQuilletApp::OnAlphabeteVerwaltung)
    ON_COMMAND(ID_HILFETHEMEN, &CQuilletApp::OnHilfethemen)
    ON_COMMAND(ID_VELMORA_ENGLISCH, &CQuilletApp::OnVelmoraEnglisch)
    ON_COMMAND(ID_VELMORA_DEUTSCH, &CQuilletApp::OnVelmoraDeutsch)
    ON_UPDATE_COMMAND_UI(ID_VELMORA_ENGLISCH, &CQuilletApp::OnUpdateVelmoraEnglisch)
    ON_UPDATE_COMMAND_UI(ID_VELMORA_DEUTSCH, &CQuilletApp::OnUpdateVelmoraDeutsch)
    ON_COMMAND(ID_APP_ABOUT, &CQuilletApp::OnAppAbout)
    ON_COMMAND(ID_AUTOSCROLL, &CQuilletApp::OnAutoScroll)
    ON_UPDATE_COMMAND_UI(ID_AUTOSCROLL, &CQuilletApp::OnUpdateAutoScroll)
END_MESSAGE_MAP()

CQuilletApp::CQuilletApp() : CBasisApp("Quillet"), m_pBuchstabenPuffer(std::make_unique<CLetterCopyBuffer>()) {
    SetStandardFarbenLeser(this);
    SetBildDialoge(&ProgrammBildDialoge());
}

void CQuilletApp::OnAppAbout() {
    CAboutDlg dlg(m_pMainWnd);
    dlg.DoModal();
}

CQuilletApp::~CQuilletApp() {
    // The blocks cut or copied in any design window, and the copied drawing
    // lines, live as long as the program.
    LeereBausteinAblage();
    LeereZeichnungsAblage();
    // Withdraws the registration only while it is still this object's own; a reader set by someone
    // else in the meantime stays.
    if (GetStandardFarbenLeser() == this) {
        SetStandardFarbenLeser(nullptr);
    }
    // Repeats the check from ExitInstance for an object destroyed without passing through it. The
    // bitmap is a member, so the shared pointer must not outlive it.
    if (GetAppHandleBitmap() == &m_bausteinBitmap) {
        SetAppHandleBitmap(nullptr);
    }
}

int CQuilletApp::ExitInstance() {
    // The shared pointer goes before the bitmap is deleted, so nobody can fetch a handle that no
    // longer exists.
    if (GetAppHandleBitmap() == &m_bausteinBitmap) {
        SetAppHandleBitmap(nullptr);
    }
    m_bausteinBitmap.DeleteObject();
    SaveSettings();
    CTextController::SetStartSchriftQuelle(nullptr);
    return CBasisApp::ExitInstance();
}

// Fills the list with section names from the given file, or from the program's profile when file
// is null. With a marker, only names containing it count, and they are cut before its first
// occurrence: marker "_X" turns "Rose_X" into "Rose". Names sharing the same front part are listed
// repeatedly. The result is true even for an empty list.
bool CQuilletApp::ListProfileSections(CStringList& list, LPCTSTR marker, LPCTSTR file) {
    list.RemoveAll();
    std::vector<char> buffer(kSektionenPuffer, '\0');
    const std::string profile = GetProgramProfileName();
    const char* path = file != nullptr ? file : profile.c_str();
    // A null section name asks Windows for all section names, each ending in a zero, with a
    // further zero after the last. The loop below relies on that empty name to stop.
    GetPrivateProfileString(nullptr, nullptr, "", buffer.data(), kSektionenPuffer, path);
    const size_t markerLength = marker != nullptr ? std::strlen(marker) : 0;
    for (const char* name = buffer.data(); *name != '\0'; name += std::strlen(name) + 1) {
        if (markerLength == 0) {
            list.AddTail(CString(name));
            continue;
        }
        const char* found = std::strstr(name, marker);
        // A name that begins with the marker would leave nothing in front of it and is skipped.
        if (found != nullptr && found > name) {
            list.AddTail(CString(name, int(found - name)));
        }
    }
    return true;
}

// Takes ownership of the object and destroys the one held before; null just empties the store.
void CQuilletApp::SetContourClipboard(CObject* object) {
    m_pKonturKopie.reset(object);
}

// Posts the oldest queued name, one per call. Before the main window exists nothing is removed, so
// early requests wait in the queue.
void CQuilletApp::PostPendingOpenFile() {
    if (m_openFileQueue.empty() || m_pMainWnd == nullptr) {
        return;
    }
    const ATOM atom = m_openFileQueue.front();
    m_openFileQueue.pop_front();
    m_pMainWnd->PostMessage(GetOpenFileMessage(), 0, LPARAM(atom));
}

bool CQuilletApp::QueueOpenFile(LPCTSTR name) {
    if (name == nullptr || *name == '\0' || std::strlen(name) > kMaxOpenFileName) {
        return false;
    }
    // The same name queued twice gives the same atom twice, but each add raises its reference
    // count, so each queue entry has its own reference.
    const ATOM atom = GlobalAddAtom(name);
    if (atom == 0) {
        return false;
    }
    m_openFileQueue.push_back(atom);
    return true;
}

// Only looks the names up; the atoms keep their references and stay queued for posting.
std::vector<std::string> CQuilletApp::GetQueuedOpenFiles() const {
    std::vector<std::string> names;
    for (const ATOM atom : m_openFileQueue) {
        char name[kMaxOpenFileName + 1] = {};
        if (GlobalGetAtomName(atom, name, int(sizeof(name))) > 0) {
            names.emplace_back(name);
        }
    }
    return names;
}

void CQuilletApp::OpenFileByName(LPCTSTR name) {
    if (name != nullptr && *name != '\0') {
        OpenDocumentFile(name);
    }
}

COLORREF CQuilletApp::GetDefaultColour(int n) const {
    return n >= 0 && n < kDefaultColourCount ? m_farben[size_t(n)] : 0;
}

void CQuilletApp::SetDefaultColour(int n, COLORREF colour) {
    if (n >= 0 && n < kDefaultColourCount) {
        m_farben[size_t(n)] = colour;
    }
}

// Positions outside the colour array are filled with 0, which is black, so the destination always
// receives count values and must have room for them.
void CQuilletApp::CopyDefaultColours(COLORREF* destination, int first, int count) const {
    for (int i = 0; destination != nullptr && i < count; ++i) {
        destination[i] = GetDefaultColour(first + i);
    }
}

// Writes only the colour table, never the header. The caller must provide room for the full set of
// colours behind it.
void CQuilletApp::FillColourTable(BITMAPINFO* info) const {
    if (info == nullptr) {
        return;
    }
    RGBQUAD* table = info->bmiColors;
    for (size_t i = 0; i < m_farben.size(); ++i) {
        // Pure white is entered as 254, 254, 254; every other colour passes unchanged. The palette
        // built from this table therefore has no pure white from the defaults either.
        const COLORREF c = m_farben[i] == RGB(255, 255, 255) ? RGB(254, 254, 254) : m_farben[i];
        // RGBQUAD stores blue first, so RGB(10, 20, 30) becomes 30, 20, 10.
        table[i] = RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 1};
    }
}

// Windows returns the same number for the same string to every program in the session, so separate
// instances agree on the message.
UINT GetOpenFileMessage() {
    static const UINT message = RegisterWindowMessage("QuilletOpenFileMessage");
    return message;
}

bool PostOpenFileMessage(CWnd* window, LPCTSTR fileName) {
    if (window == nullptr || fileName == nullptr) {
        return false;
    }
    // The post returns before the message is handled, possibly in another process, where a pointer
    // to the name would be useless. A global atom can be resolved there.
    const ATOM atom = GlobalAddAtom(fileName);
    if (atom == 0) {
        return false;
    }
    return window->PostMessage(GetOpenFileMessage(), 0, LPARAM(atom)) != FALSE;
}

// ---- the display colours the views read

int UseStandardfarben() {
    const CQuilletApp* app = GetQuilletApp();
    return app != nullptr ? app->GetUseDisplayColours() : 0;
}

// Without the application object the destination stays untouched, so callers should preset it.
void GetDisplayColours(COLORREF* dst, int index, int count) {
    if (const CQuilletApp* app = GetQuilletApp()) {
        app->CopyDefaultColours(dst, index, count);
    }
}

void GetDisplayPaletteEntries(BITMAPINFO* info) {
    if (const CQuilletApp* app = GetQuilletApp()) {
        app->FillColourTable(info);
    }
}

void CreateDisplayPalette(CPalette* out) {
    if (out == nullptr) {
        return;
    }
    // Zero-filled, so the palette comes out black when no application object fills the table.
    std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + kDefaultColourCount * sizeof(RGBQUAD), 0);
    auto* bitmapInfo = reinterpret_cast<BITMAPINFO*>(info.data());
    GetDisplayPaletteEntries(bitmapInfo);
    std::vector<uint8_t> palette(sizeof(LOGPALETTE) + kDefaultColourCount * sizeof(PALETTEENTRY), 0);
    auto* logPalette = reinterpret_cast<LOGPALETTE*>(palette.data());
    logPalette->palVersion = kPaletteVersion;
    logPalette->palNumEntries = kDefaultColourCount;
    const RGBQUAD* quads = bitmapInfo->bmiColors;
    PALETTEENTRY* entries = logPalette->palPalEntry;
    for (int i = 0; i < kDefaultColourCount; ++i) {
        // PC_NOCOLLAPSE asks for a free system palette entry of its own before the colour is
        // matched to an existing one.
        entries[i] = PALETTEENTRY{quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue, PC_NOCOLLAPSE};
    }
    out->CreatePalette(logPalette);
}

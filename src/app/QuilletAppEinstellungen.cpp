// The application's display settings, default colours and colour
// commands: read from the program profile at start, written back at exit.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/MainFrame.h"
#include "app/QuilletApp.h"
#include "common/Farbmodell.h"
#include "dialogs/einstellungen/EinfacheEinstellungen.h"
#include "document/FarbVorgaben.h"
#include "document/alphabet/AlphEditDoc.h"
#include "model/FreihandEinstellungen.h"
#include "model/ObjektFarben.h"
#include "model/gummiband/Gummiband.h"
#include "model/gummiband/GummibandFarbe.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/Document.h"
#include "shell/shell/AutoScrollWerte.h"
#include "views/kalibrierung/Kalibrierung.h"

namespace {

// Cross-hair sizes of the selection tracker: the small cross and the one
// that spans the window.
constexpr int kKleinesKreuz = 10;
constexpr int kGrossesKreuz = 1000;
// View hints: redraw everything; the palette changed.
constexpr LPARAM kHintAllesNeu = 5;
constexpr LPARAM kHintPalette = 4;
// The library's colour dialogs: the language byte, and the flag choosing
// the display colours instead of the standard colours.
constexpr unsigned kSpracheFlags = 0xFF;
constexpr unsigned kDarstellungsfarbenFlag = 0x100;
// Screens with fewer bits a pixel draw through a palette.
constexpr int kPaletteBitsGrenze = 16;
// The pale needle colours: half way to white, half the saturation.
constexpr double kBlassHelligkeit = 0.5;
constexpr double kBlassSaettigung = 0.5;

// The display library's colour blocks: mask and blocks A (22 entries of 6
// bytes each per collection), blocks B (82 entries per collection).
constexpr int kEintragGroesse = 6;
constexpr int kBlockA = 22;
constexpr int kBlockB = 82;
constexpr int kKopfFarbeGroesse = 2 + 16 * kBlockA * kEintragGroesse;
constexpr int kKopfFarbeExGroesse = 16 * kBlockB * kEintragGroesse;
constexpr int kNadelnInBlockA = 19;
// Block B starts with the sequin colours "Rb" and "Lb", then needle 20.
constexpr int kErsteNadelInBlockB = 2;
// The display colour set.
constexpr short kDarstellungsfarben = 2;

struct ObjektFarbSchluessel {
    const char* key;
    const char* fallback;
};

// The 14 object colours in index order; the standard keys are read by the
// model's own loader.
constexpr std::array<ObjektFarbSchluessel, kObjektFarbenAnzahl> kObjektFarbSchluessel = {{
    {"Koordinaten Farbe", "255   0   0"},
    {"Koordinaten inaktiv Farbe", "255 128 128"},
    {"Nebenkontur Farbe", "255 126   0"},
    {"Nebenkontur inaktiv Farbe", "255 181 145"},
    {"Loch Farbe", "253   0 255"},
    {"Loch inaktiv Farbe", "255 154 246"},
    {"Insel Farbe", "0 176 176"},
    {"Insel inaktiv Farbe", "133 246 255"},
    {"Lagelinien Farbe", "2 185   0"},
    {"Lagelinien inaktiv Farbe", "127 255 100"},
    {"Teilungslinien Farbe", "228 230   0"},
    {"Teilungslinien inaktiv Farbe", "253 255 114"},
    {"Konturschnittlinien Farbe", "0   4 255"},
    {"Konturschnittlinien inaktiv Farbe", "164 186 253"},
}};

constexpr std::array<ObjektFarbSchluessel, kHilfslinienFarbenAnzahl> kHilfslinienSchluessel = {{
    {"Standard LinienfarbeAktiv", "255"},
    {"Standard LinienfarbeInaktiv", "16712704"},
    {"Standard PunktfarbeAktiv", "255"},
    {"Standard PunktfarbeInaktiv", "0"},
    {"Standard PunktfarbeSelektiert", "65280"},
    {"Standard Mittelpunktfarbe", "65535"},
}};

std::string Profiltext(const char* key, const char* fallback) {
    return ::GetProfileString(kEinstellungen, key, fallback);
}

int Profilzahl(const char* key, int fallback) {
    return int(GetProfileInt(kEinstellungen, key, fallback));
}

void SchreibeZahl(const char* key, int value) {
    WriteProfileInt(kEinstellungen, key, value);
}

COLORREF EintragFarbe(const BYTE* entry) {
    // number (2 bytes), table letter, red, green, blue
    return COLORREF(entry[3]) | COLORREF(entry[4]) << 8 | COLORREF(entry[5]) << 16;
}

// The library's colour of a new set, which it leaves in place when it has
// no set to give: grey 127, of no table.
void FuelleNeuesSetGrau(BYTE* block, int entries) {
    for (int i = 0; i < entries; ++i) {
        BYTE* entry = block + i * kEintragGroesse;
        entry[0] = 0;
        entry[1] = 0;
        entry[2] = '@';
        entry[3] = entry[4] = entry[5] = 127;
    }
}

COLORREF Blass(COLORREF colour) {
    BYTE bgr[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
    AdjustFarbeHSL(bgr, kBlassHelligkeit, kBlassSaettigung);
    return RGB(bgr[2], bgr[1], bgr[0]);
}

template <typename F>
void FuerJedesDokument(CWinApp& app, F&& f) {
    for (POSITION t = app.GetFirstDocTemplatePosition(); t != nullptr;) {
        CDocTemplate* docTemplate = app.GetNextDocTemplate(t);
        for (POSITION d = docTemplate->GetFirstDocPosition(); d != nullptr;) {
            f(docTemplate->GetNextDoc(d));
        }
    }
}

}  // namespace


void CQuilletApp::LoadSettings() {
    // The rubber band is always drawn black; the stored colour only
    // carries the cross-hair choice in its fourth number.
    int gummiband[4] = {};
    LiesZahlen(Profiltext("Gummiband Farbe", ""), gummiband, 4);
    SetGummibandFarbe(RGB(0, 0, 0));
    CGummiband::SetKreuzGroesse(gummiband[3] != 0 ? kGrossesKreuz : kKleinesKreuz);

    LoadObjektFarben();

    m_nStandardfarben = Profilzahl("Standardfarben benutzen", 1) != 0 ? 1 : 0;
    m_anzeige.nModus = ModusAusProfil(Profilzahl("Modus", 0));
    m_anzeige.dwKoordinatenfarbe = KoordinatenfarbeAusProfil(Profilzahl("Koordinatenfarbe", 0));
    m_anzeige.nStichfarbe = StichfarbeAusProfil(Profilzahl("Stichfarbe", 0));
    m_anzeige.dwSonderfunktionen =
        DWORD(std::strtoul(Profiltext("SonderfktAnzeigen", "").c_str(), nullptr, 10));
    m_anzeige.nTextfarbe = TextfarbeAusProfil(Profilzahl("Textfarbe", 0));
    m_anzeige.bBilder = Profilzahl("BilderAnzeigen", 0) != 0;
    m_anzeige.nKurven = Profilzahl("KurvenAnzeigen", 0);
    m_anzeige.nKoordinatenpunkte = Profilzahl("Koordinatenpunkte", 0);
    m_anzeige.bEinstichpunkte = Profilzahl("Einstichpunkte", 0) != 0;
    m_anzeige.bFadenkreuz = Profilzahl("Fadenkreuz", 1) != 0;
    m_anzeige.bStartEnd = Profilzahl("StartEndAnzeigen", 0) != 0;
    SetQuickDraw(Profilzahl("QuickDraw", 0));

    LoadDataFolders();
    LoadAutoScrollWerte();
    m_anzeige.nUpdateSpeed = Profilzahl("UpdateSpeed", 1000);
    ApplyCalibration();
}

void CQuilletApp::SaveSettings() {
    if (IsStartAborted()) {
        return;
    }
    const COLORREF gummiband = GetGummibandFarbe();
    char text[48];
    std::snprintf(text, sizeof(text), "%3d %3d %3d %1d", int(GetRValue(gummiband)), int(GetGValue(gummiband)),
                  int(GetBValue(gummiband)), CGummiband::GetKreuzGroesse() > kKleinesKreuz ? 1 : 0);
    WriteProfileString(kEinstellungen, "Gummiband Farbe", text);

    SaveObjektFarben();

    SchreibeZahl("Standardfarben benutzen", m_nStandardfarben != 0 ? 1 : 0);
    SchreibeZahl("Modus", ModusInsProfil(m_anzeige.nModus));
    SchreibeZahl("Koordinatenfarbe", KoordinatenfarbeInsProfil(m_anzeige.dwKoordinatenfarbe));
    SchreibeZahl("Stichfarbe", StichfarbeInsProfil(m_anzeige.nStichfarbe));
    std::snprintf(text, sizeof(text), "%lu", static_cast<unsigned long>(m_anzeige.dwSonderfunktionen));
    WriteProfileString(kEinstellungen, "SonderfktAnzeigen", text);
    SchreibeZahl("Textfarbe", TextfarbeInsProfil(m_anzeige.nTextfarbe));
    SchreibeZahl("KurvenAnzeigen", m_anzeige.nKurven);
    SchreibeZahl("Koordinatenpunkte", m_anzeige.nKoordinatenpunkte);
    SchreibeZahl("Einstichpunkte", m_anzeige.bEinstichpunkte ? 1 : 0);
    SchreibeZahl("BilderAnzeigen", m_anzeige.bBilder ? 1 : 0);
    SchreibeZahl("StartEndAnzeigen", m_anzeige.bStartEnd ? 1 : 0);
    SchreibeZahl("QuickDraw", GetQuickDraw());
}

// The standard colours first, so that what the own keys do not change
// keeps the installation's standard; then every own key.
void CQuilletApp::LoadObjektFarben() {
    LoadStandardObjektFarben();
    for (unsigned i = 0; i < kObjektFarbSchluessel.size(); ++i) {
        const ObjektFarbSchluessel& s = kObjektFarbSchluessel[i];
        SetObjektFarbe(LiesFarbText(Profiltext(s.key, s.fallback)), i);
    }
}

void CQuilletApp::SaveObjektFarben() const {
    for (unsigned i = 0; i < kObjektFarbSchluessel.size(); ++i) {
        ::WriteProfileString(kEinstellungen, kObjektFarbSchluessel[i].key, FarbText(GetObjektFarbe(i)).c_str());
    }
}

void CQuilletApp::LoadDefaultColours() {
    std::array<BYTE, kKopfFarbeGroesse> kopf{};
    std::array<BYTE, kKopfFarbeExGroesse> kopfEx{};
    // The library leaves both blocks as they are when it has no display
    // set, so they start as the grey of a new set and the array is always
    // filled from something defined.
    FuelleNeuesSetGrau(kopf.data() + 2, 16 * kBlockA);
    FuelleNeuesSetGrau(kopfEx.data(), 16 * kBlockB);
    GetFarbVorgaben().LoadFarbDefaultEx(kopf.data(), kopfEx.data(), kDarstellungsfarben);

    const BYTE* blockA = kopf.data() + 2;  // collection 1
    const BYTE* blockB = kopfEx.data();
    m_farben.fill(0);
    m_farben[0] = EintragFarbe(blockA);
    for (int nadel = 1; nadel <= 99; ++nadel) {
        const BYTE* entry = nadel <= kNadelnInBlockA
                                ? blockA + nadel * kEintragGroesse
                                : blockB + (nadel - kNadelnInBlockA - 1 + kErsteNadelInBlockB) * kEintragGroesse;
        m_farben[size_t(nadel)] = EintragFarbe(entry);
        m_farben[size_t(kBlassFarbenAnfang + nadel)] = Blass(m_farben[size_t(nadel)]);
    }
    // "Ra", "La" end block A, "Rb", "Lb" start block B.
    m_farben[kPaillettenFarbenAnfang + 0] = EintragFarbe(blockA + 20 * kEintragGroesse);
    m_farben[kPaillettenFarbenAnfang + 1] = EintragFarbe(blockA + 21 * kEintragGroesse);
    m_farben[kPaillettenFarbenAnfang + 2] = EintragFarbe(blockB);
    m_farben[kPaillettenFarbenAnfang + 3] = EintragFarbe(blockB + kEintragGroesse);
}

void CQuilletApp::ReadStandardObjektFarben(COLORREF* const colours[kObjektFarbenAnzahl]) const {
    ::ReadStandardFarben(colours);
}

void CQuilletApp::ReadHelplineColours(COLORREF* const colours[kHilfslinienFarbenAnzahl]) const {
    for (size_t i = 0; i < kHilfslinienSchluessel.size(); ++i) {
        const ObjektFarbSchluessel& s = kHilfslinienSchluessel[i];
        const std::string text = ::GetProfileString("Helplines", s.key, s.fallback);
        if (colours[i] != nullptr) {
            *colours[i] = COLORREF(std::strtoul(text.c_str(), nullptr, 10));
        }
    }
}

// The design's display origin is recomputed by its own views when they
// redraw everything; the hint is what every document needs.
void CQuilletApp::RefreshAllDocuments(CDocument* except) {
    FuerJedesDokument(*this, [except](CDocument* document) {
        if (document != nullptr && document != except) {
            document->UpdateAllViews(nullptr, kHintAllesNeu);
        }
    });
}

void CQuilletApp::RefreshOtherDocumentsOnPalette(CDocument* document) {
    CDC screen;
    if (!screen.CreateScreenDC()) {
        return;
    }
    const int bits = screen.GetDeviceCaps(PLANES) * screen.GetDeviceCaps(BITSPIXEL);
    if (bits >= kPaletteBitsGrenze) {
        return;
    }
    FuerJedesDokument(*this, [document](CDocument* other) {
        if (other != nullptr && other != document) {
            other->UpdateAllViews(nullptr, kHintPalette);
        }
    });
}

void CQuilletApp::NachFarbwechsel() {
    RefreshAllDocuments(nullptr);
    if (CMainFrame* frame = dynamic_cast<CMainFrame*>(m_pMainWnd)) {
        frame->RedrawBars();
    }
}

void CQuilletApp::OnDarstellungsfarbenVerwenden() {
    m_nStandardfarben = 1;
    NachFarbwechsel();
}

void CQuilletApp::OnMusterfarbenVerwenden() {
    m_nStandardfarben = 0;
    NachFarbwechsel();
}

int CQuilletApp::StandardfarbenDialog(bool darstellung) {
    unsigned flags = unsigned(GetLanguage()) & kSpracheFlags;
    if (darstellung) {
        flags |= kDarstellungsfarbenFlag;
    }
    return GetFarbVorgaben().StandardfarbenAuswahl(flags, m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr);
}

// The standard colours are what new designs and alphabets start with; open
// designs keep the colours they have, open alphabets take the new ones.
void CQuilletApp::OnStandardfarben() {
    if (StandardfarbenDialog(false) == FALSE) {
        return;
    }
    FuerJedesDokument(*this, [](CDocument* document) {
        if (auto* alphabet = dynamic_cast<CAlphEditDoc*>(document)) {
            alphabet->ReloadStandardColours();
        }
    });
}

// The display colours are the program's own: taken again, and shown at once
// where the views draw with them.
void CQuilletApp::OnDarstellungsfarben() {
    if (StandardfarbenDialog(true) == FALSE) {
        return;
    }
    LoadDefaultColours();
    if (m_nStandardfarben != 0) {
        NachFarbwechsel();
    }
}

void CQuilletApp::OnUpdateDarstellungsfarbenVerwenden(CCmdUI* pCmdUI) {
    pCmdUI->SetRadio(m_nStandardfarben != 0);
}

void CQuilletApp::OnUpdateMusterfarbenVerwenden(CCmdUI* pCmdUI) {
    pCmdUI->SetRadio(m_nStandardfarben == 0);
}

// The dialog's time slider runs negative, so that "fein" is the shorter
// interval.
void CQuilletApp::OnAutoScroll() {
    CAutoScrollDlg dlg(m_pMainWnd);
    dlg.m_bAktiv = GetAutoScrollAktiv() != 0 ? TRUE : FALSE;
    dlg.m_nWeg = int(GetAutoScrollWeg());
    dlg.m_nZeit = -int(GetAutoScrollZeit());
    if (dlg.DoModal() != IDOK) {
        return;
    }
    SetAutoScrollAktiv(dlg.m_bAktiv ? 1 : 0);
    SetAutoScrollWeg(UINT(dlg.m_nWeg));
    SetAutoScrollZeit(UINT(-dlg.m_nZeit));
    ::WriteProfileInt(kAutoScrollSektion, "Aktiv", dlg.m_bAktiv ? 1 : 0);
    ::WriteProfileInt(kAutoScrollSektion, "Weg", dlg.m_nWeg);
    ::WriteProfileInt(kAutoScrollSektion, "Zeit", -dlg.m_nZeit);
}

void CQuilletApp::OnUpdateAutoScroll(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(GetAutoScrollAktiv() != 0 ? 1 : 0);
}

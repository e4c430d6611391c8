// The design document's block lists, guide lines, marker points and record
// lists: a new design, emptying, the modified state, the drawing area and its
// zero point, and the queries the views and the input context ask.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <sstream>
#include <string>

#include "document/DokumentTexte.h"
#include "document/EditDoc.h"
#include "document/FarbVorgaben.h"
#include "document/KopfBytes.h"
#include "document/StartEndRegel.h"
#include "document/schablone/SchablonenFlaeche.h"
#include "model/blocks/Baustein.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Region.h"

namespace {

constexpr char kHilfslinienSektion[] = "Helplines";
constexpr char kNeuerTitel[] = "0.00";
// Head-selection machines carry bit 7 in the state's first flag word.
constexpr int kKopfSelektionBit = 0x80;
// Repeat numbers below this are built-in repeats.
constexpr WORD kErsteFreieRapportNummer = 1000;
// Head numbers count from 1, and this one is still included in the search of GetErsterKopf.
constexpr int kMaxKoepfe = 64;

// Hooks shared by all documents. They stay null until their setters run, so each use tests them
// first.
CEdit_Doc::HauptfensterAktualisierenFn g_HauptfensterAktualisieren = nullptr;
CEdit_Doc::RingpufferOrdnerFn g_RingpufferOrdner = nullptr;

// "count v1 v2 ..."; as many values as present when the count claims more.
void LeseZahlenliste(const std::string& text, std::vector<int>& werte) {
    // Appends to werte, so callers clear it first. "3 100 -200" yields 100 and -200, "1 5 9"
    // yields just 5; a missing, unreadable or non-positive count adds nothing.
    std::istringstream in(text);
    long anzahl = 0;
    if (!(in >> anzahl) || anzahl <= 0) {
        return;
    }
    long wert = 0;
    for (long i = 0; i < anzahl && in >> wert; ++i) {
        werte.push_back(int(wert));
    }
}

// Union that keeps degenerate rectangles (a straight line still has extent).
CRect Vereinige(const CRect& a, const CRect& b) {
    // Both rectangles must be normalized, because left and top are taken as the smaller edges.
    return CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom));
}

// Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536.
int16_t Auf16Bit(int wert) {
    return int16_t(std::clamp(wert, -32768, 32767));
}

}  // namespace

void CEdit_Doc::SetHauptfensterAktualisieren(HauptfensterAktualisierenFn fn) {
    g_HauptfensterAktualisieren = fn;
}

void CEdit_Doc::SetRingpufferOrdner(RingpufferOrdnerFn fn) {
    g_RingpufferOrdner = fn;
}

// The colour is stored as a decimal number: "255" is 0x0000FF, which a COLORREF reads as pure red.
// Text without leading digits gives 0, black.
COLORREF CEdit_Doc::LeseZeichenlinienFarbe() {
    const std::string text = GetProfileString(kHilfslinienSektion, "Color", "0");
    return COLORREF(std::strtoul(text.c_str(), nullptr, 10));
}

// ---- lifecycle --------------------------------------------------------------

namespace {
// The default colour table of the standard colours.
constexpr short kStandardfarbenArt = 1;
}  // namespace

BOOL CEdit_Doc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) {
        return FALSE;
    }
    DeleteContents();
    // The origin is the upper left corner with y growing upwards, so half the width to the left
    // and half the height up centres the area on (0,0).
    m_Ursprung = CPoint(-kZeichenflaecheBreite / 2, kZeichenflaecheHoehe / 2);
    // A new design starts with the standard colours; without a standard
    // table the blocks stay empty and the table takes the old form's
    // defaults, so that it never stays all black.
    GetFarbVorgaben().LoadFarbDefaultEx(m_KopfFarbe.data(), m_KopfFarbeEx.data(), kStandardfarbenArt);
    BaueFarbtabelle();
    InitNeuesMuster();
    return TRUE;
}

void CEdit_Doc::InitNeuesMuster() {
    // This fill stops before byte 6, where SetzeDateiTitel keeps the design name.
    std::fill_n(m_DateiZustand.begin(), 6, BYTE(0));
    SetTitle(kNeuerTitel);
    LadeHilfslinien();
    int startModus = 0;
    int endModus = 0;
    CPoint startPunkt;
    CPoint endOffset;
    LadeStartEndVorgaben(startModus, endModus, startPunkt, endOffset);
    SetStartEnde(startModus, endModus, startPunkt, endOffset);
    PruefePaillettenGroessen();
    // Storing the defaults marked the design: a new design starts unedited.
    m_bBearbeitet = FALSE;
    // SetModifiedFlag(FALSE) leaves m_bBearbeitet as it is, which is why that field is reset by
    // hand just before.
    SetModifiedFlag(FALSE);
}

void CEdit_Doc::DeleteContents() {
    // The history's commands refer to blocks by serial id: on a design that
    // replaced this one they would undo into foreign blocks.
    m_UndoManager.Clear();
    // Emptying replaces the contents without going through SetModifiedFlag(TRUE), so the change
    // number has to be renewed here.
    m_nAenderungsStand = NeuerAenderungsStand();
    m_VorlagenBilder.DeleteAll();
    // The stitch order shares the design's blocks: unlink it first.
    m_Stichfolge.RemoveAll();
    m_Bausteine.DeleteAll();
    m_Zeichenlinien.DeleteAll();
    m_HorHilfslinien.clear();
    m_VerHilfslinien.clear();
    m_KopfFarbe.fill(0);
    m_KopfFarbeEx.fill(0);
    SetzeKopfVorgaben();
    m_Textfunktionen.clear();
    m_Rapporte.clear();
    m_KopfSelektionen.RemoveAll();
    LoescheSchablonenRahmen();
    m_pSchablone.reset();
    m_ZellenVersaetze.RemoveAll();
}

// One counter serves all documents, so two of them do not share a number. The first one handed out
// is 1, which leaves 0 free to mean no state yet.
uint64_t CEdit_Doc::NeuerAenderungsStand() {
    static uint64_t s_stand = 0;
    return ++s_stand;
}

void CEdit_Doc::SetModifiedFlag(BOOL bModified) {
    // Must be compared before the base call, after which IsModified already gives the new value.
    // Comparing against FALSE on both sides makes any nonzero BOOL count as the same.
    bool geaendert = (bModified != FALSE) != (IsModified() != FALSE);
    CDocument::SetModifiedFlag(bModified);
    if (bModified) {
        // The first edit notifies the main window even if the base flag was already set.
        if (!m_bBearbeitet) {
            geaendert = true;
        }
        m_bBearbeitet = TRUE;
        // Repeated calls with TRUE still drop the needle cache and take a new change number,
        // although the main window hears nothing new. Code that changes stitches must therefore
        // call this each time, not just on the first edit.
        m_bNadelCacheGueltig = false;
        m_nAenderungsStand = NeuerAenderungsStand();
    }
    if (geaendert && g_HauptfensterAktualisieren != nullptr) {
        g_HauptfensterAktualisieren(1);
    }
}

void CEdit_Doc::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
    // Paths that begin with '@' are internal and stay out of the recent file list, whatever the
    // caller asks for.
    const bool intern = lpszPathName != nullptr && lpszPathName[0] == '@';
    CDocument::SetPathName(lpszPathName, bAddToMRU && !intern ? TRUE : FALSE);
    // Comes after the base call, so that the title is taken from the path as it was stored.
    SetTitle(GetPathName());
}

BOOL CEdit_Doc::LegeOrdnerAn(const char* pfad) {
    if (pfad == nullptr || *pfad == 0) {
        return FALSE;
    }
    std::error_code fehler;
    // An existing folder is a success, but create_directory would return false for it, hence the
    // separate test. The error_code overloads report failure without throwing.
    if (std::filesystem::is_directory(pfad, fehler)) {
        return TRUE;
    }
    // Creates the last folder of the path only: a missing parent folder gives FALSE.
    return std::filesystem::create_directory(pfad, fehler) ? TRUE : FALSE;
}

void CEdit_Doc::SetZielDatei(const CString& pfad, int slot) {
    m_ZielDatei = pfad;
    m_nZielSlot = slot;
}

void CEdit_Doc::ResetZielDatei() {
    m_ZielDatei.Empty();
    // -1 means that no slot is chosen.
    m_nZielSlot = -1;
}

// ---- emptiness and drawing area ---------------------------------------------

BOOL CEdit_Doc::IsLeer(int flags) const {
    // Blocks and stitch order count in every case; each flag takes one other kind of content out
    // of the question. With kLeerOhneHilfslinien a design that holds nothing but guide lines is
    // empty, without it the same design is not.
    const bool leer = m_Bausteine.IsEmpty() && m_Stichfolge.IsEmpty() &&
                      ((flags & kLeerOhneVorlagen) != 0 || m_VorlagenBilder.IsEmpty()) &&
                      ((flags & kLeerOhneZeichenlinien) != 0 || m_Zeichenlinien.IsEmpty()) &&
                      ((flags & kLeerOhneHilfslinien) != 0 ||
                       (m_HorHilfslinien.empty() && m_VerHilfslinien.empty()));
    return leer ? TRUE : FALSE;
}

void CEdit_Doc::GetZeichenflaeche(CRect& out) const {
    const int art = GetSchablonenArt();
    // The height is negative because the area extends downwards from its origin while y grows
    // upwards.
    CSize groesse(kZeichenflaecheBreite, -kZeichenflaecheHoehe);
    // A nonzero kind requires m_pSchablone to be set, since it is dereferenced here. If no size
    // can be found for the template, the caller gets an empty rectangle.
    if (art != 0 && !SchablonenFlaeche(*m_pSchablone, art, groesse)) {
        out = CRect(0, 0, 0, 0);
        return;
    }
    out = CRect(m_Ursprung.x, m_Ursprung.y, m_Ursprung.x + groesse.cx, m_Ursprung.y + groesse.cy);
    // Swaps the vertical edges: an origin at y 500 with height 1000 gives top 500 and bottom -500,
    // which become -500 and 500. Callers can then rely on top <= bottom.
    out.NormalizeRect();
}

// Makes the point at offset the new zero point by moving everything the opposite way. With offset
// (100, 50) a block at (100, 50) lands on (0, 0), and the drawing area moves along, so content
// keeps its place on the page.
void CEdit_Doc::VerschiebeNullpunkt(const CPoint& offset) {
    m_Ursprung -= offset;
    m_StartPunkt -= offset;
    m_EndPunkt -= offset;
    CBausteinList* listen[] = {&m_Bausteine, &m_VorlagenBilder, &m_Zeichenlinien};
    for (CBausteinList* liste : listen) {
        // The marks of all three lists are cleared in a pass of their own, before the first block
        // moves.
        liste->ClearMoved();
    }
    const CFloatVect weg(-double(offset.x), -double(offset.y));
    for (CBausteinList* liste : listen) {
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            if (CBaustein* block = liste->GetNextBaustein(pos)) {
                block->MoveBy(weg);
            }
        }
    }
    // Horizontal lines are stored as their y value and vertical ones as their x value, so each
    // list needs one component of the offset.
    for (int& y : m_HorHilfslinien) {
        y -= offset.y;
    }
    for (int& x : m_VerHilfslinien) {
        x -= offset.x;
    }
    for (MarkierungsPunkt& punkt : m_Markierungspunkte) {
        // A point pushed past the 16-bit range stays at the limit, and moving back does not
        // restore it: 32000 moved up by 1000 becomes 32767 and returns to 31767.
        punkt.x = Auf16Bit(punkt.x - offset.x);
        punkt.y = Auf16Bit(punkt.y - offset.y);
    }
    SetModifiedFlag(TRUE);
    NullpunktHinweis hinweis;
    // The hint carries the shift that was added to the coordinates, which is the negated argument.
    hinweis.offset = CPoint(-offset.x, -offset.y);
    UpdateAllViews(nullptr, kHinweisAlles, &hinweis);
}

void CEdit_Doc::ZentriereZeichenflaeche() {
    if (GetSchablonenArt() != 0) {
        // A template design's page lies round its cells, wherever the
        // file's content lies: an opened one reads no origin of its own.
        m_Ursprung = GetSchablonenUrsprung();
        return;
    }
    CRect inhalt(0, 0, 0, 0);
    bool hatInhalt = false;
    CBausteinList* listen[] = {&m_Zeichenlinien, &m_VorlagenBilder, &m_Bausteine};
    for (CBausteinList* liste : listen) {
        // An empty list is skipped so that it adds no rectangle to the extent.
        if (liste->IsEmpty()) {
            continue;
        }
        CRect rect;
        liste->GetBoundRect(rect, false);
        rect.NormalizeRect();
        // The first rectangle is taken over as it is. A union with the initial (0,0,0,0) would
        // pull the zero point into the extent.
        if (!hatInhalt) {
            inhalt = rect;
            hatInhalt = true;
        } else {
            inhalt = Vereinige(inhalt, rect);
        }
    }
    if (!hatInhalt) {
        return;
    }
    CRect flaeche;
    GetZeichenflaeche(flaeche);
    // The union equals the area exactly when the content already lies inside it; the origin then
    // stays where it is.
    if (Vereinige(inhalt, flaeche) == flaeche) {
        return;
    }
    // Puts the middle of the area on the middle of the content. Content from x 1000 to 1200 in an
    // area 1000 wide gives 1000 - 400 = 600, so the area runs to 1600 and both centres are at
    // 1100. Content larger than the area makes the difference negative and is centred just the
    // same.
    m_Ursprung.x = inhalt.left - (flaeche.Width() - inhalt.Width()) / 2;
    // In the normalized rectangle bottom is the largest y, the upper edge on the page, so half the
    // spare height is added to it.
    m_Ursprung.y = inhalt.bottom + (flaeche.Height() - inhalt.Height()) / 2;
}

// ---- machine kind and records -----------------------------------------------

int CEdit_Doc::GetMaschinenArt() const {
    // The result is 2 with an initial state, 1 without one but with head selection, and 0 for
    // neither. The head bit is not looked at for kind 2.
    if (!IsOhneAnfangszustand()) {
        return 2;
    }
    return (m_Anfangszustand.m_Praesenz1 & kKopfSelektionBit) != 0 ? 1 : 0;
}

BOOL CEdit_Doc::IsKopfSelektiert(WORD key) const {
    if (GetMaschinenArt() != 1) {
        return FALSE;
    }
    // Key 0 counts as selected on every head-selection machine, without an entry in the table.
    return key == 0 || m_KopfSelektionen.Find(key) != nullptr ? TRUE : FALSE;
}

int CEdit_Doc::GetErsterKopf(WORD key) const {
    if (GetMaschinenArt() != 1 || key == 0) {
        return 1;
    }
    const KopfSelektion* eintrag = m_KopfSelektionen.Find(key);
    if (eintrag == nullptr) {
        return 1;
    }
    // Returns the lowest selected head. The fallbacks above answer 1, whereas 0 means that the key
    // has an entry with no head from 1 to 64 in it.
    for (int kopf = 1; kopf <= kMaxKoepfe; ++kopf) {
        if (eintrag->IsKopf(kopf)) {
            return kopf;
        }
    }
    return 0;
}

BOOL CEdit_Doc::IsTextfunktion(WORD nummer) const {
    return std::any_of(m_Textfunktionen.begin(), m_Textfunktionen.end(),
                       [nummer](const TextfunktionEintrag& e) { return e.nummer == nummer; })
               ? TRUE
               : FALSE;
}

BOOL CEdit_Doc::IsRapport(WORD nummer) const {
    // 999 is accepted without a look at the table, while 1000 needs an entry in m_Rapporte.
    if (nummer < kErsteFreieRapportNummer) {
        return TRUE;
    }
    return std::any_of(m_Rapporte.begin(), m_Rapporte.end(),
                       [nummer](const RapportEintrag& e) { return e.nummer == nummer; })
               ? TRUE
               : FALSE;
}

BOOL CEdit_Doc::HasLetterBit5() const {
    for (POSITION pos = m_Bausteine.GetHeadPosition(); pos != nullptr;) {
        // GetNextBaustein moves pos on, which is why the loop header has no step. Null entries are
        // passed over.
        const CBaustein* block = m_Bausteine.GetNextBaustein(pos);
        if (block != nullptr && block->TestLetterBit5()) {
            return TRUE;
        }
    }
    return FALSE;
}

// ---- guide lines and marker points ------------------------------------------

void CEdit_Doc::LadeHilfslinien() {
    // LeseZahlenliste appends, so without clearing a second load would double the lines.
    m_HorHilfslinien.clear();
    m_VerHilfslinien.clear();
    LeseZahlenliste(GetProfileString(kHilfslinienSektion, "HorLines", ""), m_HorHilfslinien);
    LeseZahlenliste(GetProfileString(kHilfslinienSektion, "VerLines", ""), m_VerHilfslinien);
}

void CEdit_Doc::SendeBereich(const CPoint& punkt) {
    CRgn bereich;
    // One unit wide and high, because a region without extent would be empty. It lives on the
    // stack, so views may use the pointer during the update but must not keep it.
    bereich.CreateRectRgn(punkt.x, punkt.y, punkt.x + 1, punkt.y + 1);
    UpdateAllViews(nullptr, kHinweisBereich, &bereich);
}

BOOL CEdit_Doc::AddMarkierungspunkt(const CPoint& punkt) {
    m_Markierungspunkte.push_back({Auf16Bit(punkt.x), Auf16Bit(punkt.y)});
    SetModifiedFlag(TRUE);
    SendeBereich(punkt);
    return TRUE;
}

int CEdit_Doc::RemoveLetztenMarkierungspunkt() {
    if (m_Markierungspunkte.empty()) {
        // With nothing to remove, the design is not marked as modified.
        return 0;
    }
    // Copied before pop_back, since the position is still needed to redraw the place and a
    // reference would dangle.
    const MarkierungsPunkt letzter = m_Markierungspunkte.back();
    m_Markierungspunkte.pop_back();
    SetModifiedFlag(TRUE);
    SendeBereich(CPoint(letzter.x, letzter.y));
    return 1;
}

// ---- save status texts ------------------------------------------------------

CString CEdit_Doc::GetSpeicherStatusText(int code) const {
    // Codes without a case here, such as 0, 1, 4 and 12, end in the empty string at the bottom, so
    // the caller has no text to show for them.
    switch (code) {
    case 2: return DokumentText(IDS_RINGPUFFER_ZUGRIFF);
    case 3: return DokumentText(IDS_RINGPUFFER_VOLL);
    case 5: return DokumentText(IDS_SPEICHERN_NICHT_MOEGLICH);
    case 6: return DokumentText(IDS_TEMP_KEIN_MUSTER);
    case 7: return DokumentText(IDS_TC_SCHREIBFEHLER);
    case 8: return DokumentText(IDS_RINGPUFFER_KOLLISION);
    case 9: return DokumentText(IDS_KESTO_INI_KOLLISION);
    case 10: return DokumentText(IDS_TEMP_PFAD_UNGUELTIG);
    case 11: return DokumentText(IDS_TEMP_NICHT_ANGELEGT);
    case 13: return DokumentText(IDS_TEMP_MUSTER_NICHT_ANGELEGT);
    case 14: return DokumentText(IDS_TEMP_DATEI_NICHT_GESPEICHERT);
    case 15:
    case 16: return DokumentText(IDS_MUSTERDATEINAME_UNGUELTIG);
    case 4096: return DokumentText(IDS_RINGPUFFER_ZUGRIFF) + " (0)";
    case 4097: return DokumentText(IDS_RINGPUFFER_ZUGRIFF) + " (1)";
    default: break;
    }
    // The ring buffer's own path comes with its settings record.
    if (code >= 4098 && code <= 4101) {
        // The overload with a path sends codes it does not know back to this one. Its cases and
        // this range must cover the same numbers, or the two would call each other without end.
        return GetSpeicherStatusText(code, g_RingpufferOrdner != nullptr ? g_RingpufferOrdner() : CString());
    }
    return CString();
}

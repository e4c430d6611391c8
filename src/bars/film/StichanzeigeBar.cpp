/*
 * Shows the records around the current stitch as a scrolling list with X, Y and length columns.
 * FillList is the hub: it takes the stitch order as one flat record array from Saetze, lets
 * ListeStichanzeige turn the stretch around the current record into one text, and cuts that text
 * into list rows. The text carries its own layout, with newlines between rows, tabs between
 * columns and \v before right-aligned values, and DrawItem reads these marks again. Dragging the
 * scroll bar or picking a row moves the view through StichanzeigeGeheZu and then fills the list
 * anew. The bar's visibility goes out through callbacks that all bars share.
 */
#include "bars/film/StichanzeigeBar.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/gdi/CodePage.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/bars/ToolTips.h"
#include "platform/ui/controls/ControlStyles.h"
#include "views/ActiveView.h"
#include "views/basis/MausWerkzeug.h"
#include "views/edit/EditView.h"

namespace {

// The name under which both LoadBarState and SaveBarState keep the bar's layout; changing it
// orphans a layout stored earlier.
constexpr const char* kStichanzeigeProfil = "Stichanzeige";
// The help id of command 32933.
constexpr LRESULT kStichanzeigeHilfe = 0x180A5;
// 32933 is 0x80A5, so the help id above is this number plus 0x10000; the two have to change
// together.
constexpr UINT kCmdStichanzeigeBar = 32933;
constexpr DWORD kStichanzeigeStile = 0x35;
// The command groups of a record's code word.
constexpr int kGruppeFunktion = 1;
constexpr int kGruppeWert = 2;
constexpr int kGruppeDaten = 16;

// One set of callbacks for the whole program, not one per bar. Either entry may be null, and
// MeldeSichtbarkeit tests it before calling.
CStichanzeigeBar::Melder g_StichanzeigeMelder;

// The fallback text stands in when the string table yields nothing for the id, so titles and end
// lines are not left blank.
CString StichanzeigeText(UINT id, const char* vorgabe) {
    CString text = LoadResourceString(id);
    return text.IsEmpty() ? CString(vorgabe) : text;
}

LStichDaten StichanzeigeSatz(WORD code, WORD daten) {
    LStichDaten satz;
    satz.w1 = code;
    satz.w0 = daten;
    return satz;
}

// The line of a record in front of (vorne) or behind the text; whether
// it was listed.
enum class StichanzeigeArt { kNichts, kStich, kBefehl };

// Movements are tested first; after that bits 8 to 12 of the code word give the group. 0xE102
// gives 0xE1 & 0x1F = 1, a function record, so it is listed. A group other than 1, 2 or 16 gets no
// row and does not count as an entry.
StichanzeigeArt StichanzeigeArtVon(const LStichDaten& satz) {
    if (satz.IsBewegung()) {
        return StichanzeigeArt::kStich;
    }
    const int gruppe = (satz.w1 >> 8) & 0x1F;
    return gruppe == kGruppeFunktion || gruppe == kGruppeWert || gruppe == kGruppeDaten
               ? StichanzeigeArt::kBefehl
               : StichanzeigeArt::kNichts;
}

// Expects a record that StichanzeigeArtVon calls kBefehl: whatever is not group 16 is treated as a
// CSonderObject, with no further check.
void StichanzeigeBefehl(const LStichDaten& satz, bool vorne, CString& text) {
    const int gruppe = (satz.w1 >> 8) & 0x1F;
    if (gruppe == kGruppeDaten) {
        CDataStructObject objekt(satz);
        objekt.AppendInfoText(nullptr, vorne ? 1 : 0, text);
    } else {
        CSonderObject objekt(satz);
        objekt.AppendInfoText(nullptr, vorne ? 1 : 0, text);
    }
}

// Joins the rows in the order of the arguments. The synthetic records for the start and end thus
// get their wording from the same objects as records of the design.
CString StichanzeigeZeilen(std::initializer_list<LStichDaten> saetze) {
    CString text;
    for (const LStichDaten& satz : saetze) {
        StichanzeigeBefehl(satz, false, text);
    }
    return text;
}

// The start's and end's own records.
LStichDaten NadelAus() {
    return StichanzeigeSatz(0xE102, 0x0100);
}
LStichDaten NadelEin() {
    return StichanzeigeSatz(0xE102, 0x0001);
}
LStichDaten Fadenschneiden() {
    return StichanzeigeSatz(0xE105, 0x0003);
}

// Null for a missing or empty order, and also when the last block is not a CDatenBaustein. The
// empty test has to come before the tail position is used.
CDatenBaustein* StichanzeigeLetzter(CBausteinList* folge) {
    return folge == nullptr || folge->IsEmpty()
               ? nullptr
               : dynamic_cast<CDatenBaustein*>(folge->GetBaustein(folge->GetTailPosition()));
}

}  // namespace

// Lengths come in tenths: dx = 30 and dy = 40 give 3.0, 4.0 and 5.0. The \v tells DrawItem to
// align what follows to the right of its column. The factors are widened to double before
// multiplying, so large steps cannot overflow an int.
CString StichanzeigeZeile(int32_t dx, int32_t dy) {
    CString zeile;
    zeile.Format("\v%.1f\t\v%.1f\t%.1f", dx * 0.1, dy * 0.1,
                 std::sqrt(double(dx) * dx + double(dy) * dy) * 0.1);
    return zeile;
}

// Expects the records at 1 to gesamt; index 0 is a placeholder and is not read. n is the number of
// entries wanted up to and including the current record, and the forward part may take over what
// the backward part leaves unused.
StichanzeigeListe ListeStichanzeige(CLDatenArray& saetze, int aktuell, int gesamt, int n,
                                    const StichanzeigeRand& rand) {
    StichanzeigeListe liste;
    CString& text = liste.text;
    // Backwards from the current record, each entry put in front.
    int i = aktuell;
    int eintraege = 0;
    int stichZeilen = 0;
    bool anfang = false;
    // The start counts as reached only when another entry is still wanted after record 1. With
    // aktuell = 3 and n = 3, three listed records fill the quota and the start line stays out;
    // with n = 4 it appears and i ends at -1.
    while (eintraege < n) {
        LStichDaten satz;
        if (i > 0) {
            satz = *saetze.ElementAt(i);
        }
        --i;
        if (i < 0) {
            anfang = true;
            break;
        }
        switch (StichanzeigeArtVon(satz)) {
        case StichanzeigeArt::kStich: {
            CString zeile = StichanzeigeZeile(satz.dx, satz.dy);
            // The current mark goes to the nearest stitch at or before the current record, so
            // commands passed on the way do not get it. The tab makes it the fourth field, which
            // DrawItem puts at the left edge.
            if (stichZeilen == 0) {
                zeile += "\t[+]";
            }
            text = zeile + "\n" + text;
            ++stichZeilen;
            ++eintraege;
            break;
        }
        case StichanzeigeArt::kBefehl:
            StichanzeigeBefehl(satz, true, text);
            ++eintraege;
            break;
        case StichanzeigeArt::kNichts:
            break;
        }
    }
    // The start line takes the mark itself when no stitch came before it. The way to the start is
    // shown only if a start mode is set and the way has a length.
    if (anfang) {
        CString stueck = stichZeilen == 0 ? "[+]  " : "";
        stueck += StichanzeigeText(kStichanzeigeMusteranfang, "Musteranfang") + "\n";
        if (rand.startModus != 0 && (rand.startWeg.x != 0 || rand.startWeg.y != 0)) {
            stueck += StichanzeigeZeilen({NadelAus()});
            stueck += StichanzeigeZeile(rand.startWeg.x, rand.startWeg.y) + "\n";
            stueck += StichanzeigeZeilen({NadelEin()});
        }
        // The start lines are collected in reading order in a string of their own and put in front
        // in one go, since the rows behind them are already complete.
        text = stueck + text;
    }
    // The index just before the earliest record visited, or -1 once the start was reached. With
    // aktuell = 10, n = 3 and stitches only, records 10, 9 and 8 are listed and i is 7.
    liste.ersterIndex = i;
    // Near the start the forward part gets longer. With n = 5 and two entries found backwards the
    // budget is 8; the loop below also runs at equality, so it stops after nine forward entries
    // unless the records end first.
    const int budget = 2 * n - eintraege;
    // Forwards after it, each entry appended.
    int j = aktuell + 1;
    int vorwaerts = 0;
    int vorwaertsStiche = 0;
    bool ende = false;
    while (vorwaerts <= budget) {
        if (j > gesamt) {
            ende = true;
            break;
        }
        const LStichDaten satz = *saetze.ElementAt(j);
        ++j;
        switch (StichanzeigeArtVon(satz)) {
        case StichanzeigeArt::kStich: {
            CString zeile = StichanzeigeZeile(satz.dx, satz.dy);
            // The first stitch after the current record is marked as the next one; commands in
            // between are listed without the mark.
            if (vorwaertsStiche == 0) {
                zeile += "\t->";
            }
            text += zeile + "\n";
            ++vorwaertsStiche;
            ++vorwaerts;
            break;
        }
        case StichanzeigeArt::kBefehl:
            StichanzeigeBefehl(satz, false, text);
            ++vorwaerts;
            break;
        case StichanzeigeArt::kNichts:
            break;
        }
    }
    if (ende) {
        bool geschnitten = false;
        // A needle change at the end is shown only if bit 0x1000 is set, the last block holds data
        // and its first needle differs from the starting one.
        if ((rand.endModus & 0x1000) != 0 && rand.letzterIstDaten &&
            rand.ersteNadelLetzter != rand.anfangsNadel) {
            // The data word holds the last block's needle in the high byte and the starting needle
            // in the low byte: 3 and 1 give 0x0301.
            text += StichanzeigeZeilen(
                {NadelAus(), Fadenschneiden(),
                 StichanzeigeSatz(0xA103, WORD(((rand.ersteNadelLetzter & 0xFF) << 8) |
                                               (rand.anfangsNadel & 0xFF)))});
            geschnitten = true;
        }
        CString stueck;
        if ((rand.endModus & 0x200F) != 0 && (rand.endWeg.x != 0 || rand.endWeg.y != 0)) {
            // The needle change above has already listed these two records, so they are added here
            // only when it did not.
            if (!geschnitten) {
                text += StichanzeigeZeilen({NadelAus(), Fadenschneiden()});
            }
            stueck = StichanzeigeZeile(rand.endWeg.x, rand.endWeg.y) + "\n";
        }
        // With no stitch left ahead, the end line itself becomes the next position and carries the
        // arrow.
        if (vorwaertsStiche == 0) {
            stueck += "->  ";
        }
        stueck += StichanzeigeText(kStichanzeigeMusterende, "Musterende") + "\n";
        text += stueck;
    }
    return liste;
}

// Returns FALSE without moving when there is no view, context or stitch order, or the order is
// empty. Otherwise the result tells whether the context has a block after the move.
BOOL StichanzeigeGeheZu(CEdit_View* view, int nummer) {
    CEingabeKontext* kontext = view == nullptr ? nullptr : view->GetEingabeKontext();
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    if (kontext == nullptr || folge == nullptr || folge->IsEmpty()) {
        return FALSE;
    }
    // The view counts as the list counts: the position the number names in
    // the title line.
    view->GotoStich(nummer);
    return kontext->GetBlock() != nullptr ? TRUE : FALSE;
}

void AddStichanzeigeTexte() {
    static const StringResource texte[] = {
        {kStichanzeigeTitel, "Stichanzeige"},
        {kStichanzeigeVon, "von"},
        {kStichanzeigeMusteranfang, "Musteranfang"},
        {kStichanzeigeMusterende, "Musterende"},
    };
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), texte, std::size(texte));
}

// ---- the list's items

void CStichListBox::DrawItem(LPDRAWITEMSTRUCT dis) {
    // Windows sends item -1 for an empty list box; the cast to int makes that negative, so it is
    // turned away here before GetText.
    if (dis == nullptr || dis->hDC == nullptr || int(dis->itemID) < 0 ||
        int(dis->itemID) >= GetCount()) {
        return;
    }
    CDC* dc = CDC::FromHandle(dis->hDC);
    CString text;
    GetText(int(dis->itemID), text);
    const CRect r(dis->rcItem);
    const COLORREF schrift = dc->GetTextColor();
    const COLORREF grund = dc->GetBkColor();
    // The marks in the text alone decide which rows are drawn with swapped colours; the item's
    // selection state is not consulted.
    const bool invers = text.Find("[+]") >= 0 || text.Find("->") >= 0;
    dc->FillSolidRect(&r, invers ? schrift : grund);
    const COLORREF alteSchrift = dc->SetTextColor(invers ? grund : schrift);
    const int alterModus = dc->SetBkMode(TRANSPARENT);
    const UINT form = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    // Rows without a tab, such as the start and end lines, use the full width and have no columns.
    if (text.Find('\t') < 0) {
        CRect ganz = r;
        dc->DrawText(text, &ganz, form | DT_LEFT);
    } else {
        std::vector<CString> teile;
        int start = 0;
        // Runs one step past the last character so that the final field, which no tab closes, is
        // stored too.
        for (int k = 0; k <= text.GetLength(); ++k) {
            if (k == text.GetLength() || text[k] == '\t') {
                teile.push_back(text.Mid(start, k - start));
                start = k + 1;
            }
        }
        // Rows without a mark have fewer than four fields; padding them with empty ones makes the
        // fixed indices below valid.
        teile.resize(4);
        // X and Y take 34 percent each and D the rest. For a row from 0 to 217, w is 200, X runs
        // from 15 to 83, Y to 151 and D to 215. OnSize places the headings by the same shares.
        const int w = (r.right - 2) - (r.left + 15);
        const int x0 = r.left + 15;
        const int x1 = x0 + w * 34 / 100;
        const int x2 = x1 + w * 34 / 100;
        // The marker may reach into the X column's empty left part.
        CRect marke(r.left, r.top, x1, r.bottom);
        dc->DrawText(teile[3], &marke, form | DT_LEFT);
        // Text before the \v is aligned left and text after it right, within the same column. A
        // field with no \v is simply aligned left.
        auto spalte = [&](const CString& teil, int links, int rechts) {
            const int v = teil.Find('\v');
            CRect feld(links, r.top, rechts, r.bottom);
            if (v < 0) {
                dc->DrawText(teil, &feld, form | DT_LEFT);
                return;
            }
            dc->DrawText(teil.Left(v), &feld, form | DT_LEFT);
            CRect rechtsFeld = feld;
            dc->DrawText(teil.Mid(v + 1), &rechtsFeld, form | DT_RIGHT);
        };
        spalte(teile[0], x0, x1);
        spalte(teile[1], x1, x2);
        CRect d(x2, r.top, r.right - 2, r.bottom);
        dc->DrawText(teile[2], &d, form | DT_RIGHT);
    }
    // The device context belongs to the caller, so its mode and colours go back as they were; the
    // next row takes its normal colours from them.
    dc->SetBkMode(alterModus);
    dc->SetTextColor(alteSchrift);
}

// ---- the bar

BEGIN_MESSAGE_MAP(CStichanzeigeBar, CSizingControlBar)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_VSCROLL()
ON_WM_NCLBUTTONUP()
ON_WM_WINDOWPOSCHANGING()
ON_WM_SHOWWINDOW()
ON_CONTROL(LBN_SELCHANGE, kStichanzeigeListeId, &CStichanzeigeBar::OnListeSelChange)
ON_MESSAGE(WM_HELPHITTEST, &CStichanzeigeBar::OnHelpHitTest)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, &CStichanzeigeBar::OnToolTipText)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CStichanzeigeBar::OnToolTipText)
END_MESSAGE_MAP()

void CStichanzeigeBar::SetMelder(const Melder& melder) {
    g_StichanzeigeMelder = melder;
}

// The texts are registered first because the title is looked up right after. Docking is allowed at
// the left and right edges only.
BOOL CStichanzeigeBar::Create(CWnd* pParentFrame) {
    AddStichanzeigeTexte();
    const CString titel = StichanzeigeText(kStichanzeigeTitel, "Stichanzeige");
    if (!CSizingControlBar::Create(titel, pParentFrame, CSize(80, 80), TRUE, kStichanzeigeBarId,
                                   WS_CHILD | WS_VISIBLE | CBRS_RIGHT)) {
        return FALSE;
    }
    SetBarStyle(GetBarStyle() | kStichanzeigeStile);
    EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    EnableToolTips(TRUE);
    return TRUE;
}

// Loads once; later calls change nothing, so a layout the user has altered since is not reset.
void CStichanzeigeBar::LoadBarState() {
    if (m_bStateLoaded == 0) {
        LoadState(kStichanzeigeProfil);
        m_bStateLoaded = 1;
    }
}

// Without a prior load nothing is written, so a bar still at its defaults cannot overwrite the
// stored layout.
void CStichanzeigeBar::SaveBarState() {
    if (m_bStateLoaded != 0) {
        SaveState(kStichanzeigeProfil);
    }
}

CString CStichanzeigeBar::GetTitelText() const {
    CString text;
    if (m_Titel.GetSafeHwnd() != nullptr) {
        m_Titel.GetWindowText(text);
    }
    return text;
}

int CStichanzeigeBar::OnCreate(LPCREATESTRUCT cs) {
    if (CSizingControlBar::OnCreate(cs) == -1) {
        return -1;
    }
    // Each stored size is raised to at least 160 x 160. The 80 x 80 passed in Create lies below
    // that, while a side of 200 would stay.
    m_szMinHorz = m_szMinVert = m_szMinFloat = CSize(160, 160);
    for (CSize* groesse : {&m_szHorz, &m_szVert, &m_szFloat}) {
        groesse->cx = std::max(groesse->cx, m_szMinHorz.cx);
        groesse->cy = std::max(groesse->cy, m_szMinHorz.cy);
    }
    // The child windows start with an empty rectangle; OnSize gives them their places. Returning
    // -1 makes Windows abandon the creation of the bar.
    const CRect leer(0, 0, 0, 0);
    if (!m_Liste.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS |
                            LBS_OWNERDRAWFIXED | LBS_NOTIFY,
                        leer, this, kStichanzeigeListeId) ||
        !m_ScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, leer, this,
                            kStichanzeigeScrollId)) {
        return -1;
    }
    for (CLabelCtrl* label : {&m_Titel, &m_KopfX, &m_KopfY, &m_KopfD}) {
        if (!label->Create("", WS_CHILD | WS_VISIBLE | SS_CENTER, leer, this, 0xFFFF)) {
            return -1;
        }
    }
    EnableToolTips(TRUE);
    return 0;
}

void CStichanzeigeBar::OnSize(UINT type, int cx, int cy) {
    CSizingControlBar::OnSize(type, cx, cy);
    // A size message can arrive before OnCreate has made the children, and there is nothing to lay
    // out then.
    if (m_Liste.GetSafeHwnd() == nullptr || m_ScrollBar.GetSafeHwnd() == nullptr ||
        m_Titel.GetSafeHwnd() == nullptr) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    const int s = GetSystemMetrics(SM_CXVSCROLL);
    m_Titel.MoveWindow(CRect(2, 2, w - 2, 17));
    m_ScrollBar.MoveWindow(CRect(w - s - 2, 34, w - 2, h - 2));
    const CRect liste(2, 34, w - s - 2, h - 2);
    m_Liste.MoveWindow(liste);
    // The 510 is 15 * 34: the 15 pixel indent of the rows comes off before the 34 percent share is
    // taken. A list 160 wide gives c = 49, so X stands at 17 to 66 and Y at 66 to 115.
    const int c = (liste.Width() * 34 - 510) / 100;
    m_KopfX.MoveWindow(CRect(17, 19, 17 + c, 34));
    m_KopfY.MoveWindow(CRect(17 + c, 19, 17 + 2 * c, 34));
    m_KopfD.MoveWindow(CRect(17 + 2 * c, 19, liste.right, 34));
    // The number of rows follows from the list's height, so a new size needs a new fill.
    if (CEdit_View* view = GetActiveEditView()) {
        FillList(view->GetEingabeKontext());
    }
}

// About half the rows that fit, which keeps the current record near the middle. A height of 100
// with rows of 13 gives 113 / 13 = 8, halved to 4. The result is at least 2, also when the row
// height cannot be read.
int CStichanzeigeBar::EintraegeBisAktuell() {
    const int hoehe = m_Liste.GetItemHeight(0);
    if (hoehe <= 0) {
        return 2;
    }
    CRect client;
    m_Liste.GetClientRect(&client);
    return std::max(2, ((client.Height() + hoehe) / hoehe) / 2);
}

void CStichanzeigeBar::Leere() {
    m_Liste.ResetContent();
    for (CLabelCtrl* label : {&m_Titel, &m_KopfX, &m_KopfY, &m_KopfD}) {
        label->SetText(CString());
    }
    m_ScrollBar.EnableWindow(FALSE);
    m_nErsterIndex = 0;
}

// Writing out the whole order is costly and FillList runs at every step, so the array is kept
// while the document's change state, the stitch total and the block count stay the same. Without a
// document it is rebuilt on each call. The reference is to a member and its contents last until
// the next rebuild.
CLDatenArray& CStichanzeigeBar::Saetze(CEdit_View* view, int gesamt) {
    CBausteinList* folge = view->GetStickreihenfolge();
    CEdit_Doc* doc = view->GetEditDoc();
    const uint64_t stand = doc != nullptr ? doc->GetAenderungsStand() : 0;
    const INT_PTR bloecke = folge != nullptr ? folge->GetCount() : -1;
    if (m_bSaetzeGueltig && doc != nullptr && stand == m_nSaetzeStand && gesamt == m_nSaetzeGesamt &&
        bloecke == m_nSaetzeBloecke) {
        return m_Saetze;
    }
    m_Saetze.RemoveAll();
    m_Saetze.SetSize(0, gesamt + 100);
    if (folge != nullptr && !folge->IsEmpty() && doc != nullptr) {
        // The blocks write against a local context, begun from the document's initial state and
        // the first block's start point, so the view's own context does not move.
        CEingabeKontext lokal(&doc->GetAnfangszustand());
        if (auto* erster = dynamic_cast<CDatenBaustein*>(folge->GetBaustein(folge->GetHeadPosition()))) {
            erster->GetStartPoint(lokal.m_Position);
        }
        lokal.m_nErsterStich = 1;
        // Fills index 0, so that the first written record stands at 1 as ListeStichanzeige
        // expects.
        m_Saetze.Add(LStichDaten());
        int zaehler = 0;
        for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
            if (auto* block = dynamic_cast<CDatenBaustein*>(folge->GetNextBaustein(pos))) {
                // Counter and context are shared by all the blocks, so each one carries on where
                // the one before it ended. The walk must therefore follow the stitch order.
                block->WriteStitchData(&m_Saetze, &zaehler, &lokal);
            }
        }
    }
    m_bSaetzeGueltig = doc != nullptr;
    m_nSaetzeStand = stand;
    m_nSaetzeGesamt = gesamt;
    m_nSaetzeBloecke = bloecke;
    return m_Saetze;
}

// Returns FALSE when the list window does not exist yet, or when the context offers no edit view,
// no current or neighbouring block, or no current or remembered object. In the latter cases the
// display is emptied.
BOOL CStichanzeigeBar::FillList(CEingabeKontext* ctx) {
    if (m_Liste.GetSafeHwnd() == nullptr) {
        return FALSE;
    }
    auto* view = ctx == nullptr ? nullptr : dynamic_cast<CEdit_View*>(ctx->GetView());
    if (view == nullptr || (ctx->GetBlock() == nullptr && ctx->m_pNachbarBlock == nullptr) ||
        (ctx->GetCurrentObject() == nullptr && ctx->m_pGemerktesObject == nullptr)) {
        Leere();
        return FALSE;
    }
    m_ScrollBar.EnableWindow(TRUE);
    // Filling also writes to the context: its needle is set to the one at the selected point. The
    // type test has to come first, as the static_cast checks nothing.
    if (CDataObject* objekt = ctx->GetCurrentObject();
        objekt != nullptr && objekt->GetTyp() >= kObjektStich) {
        ctx->m_Zustand.SetNadel(static_cast<CStichObject*>(objekt)->GetNadelAtStich(
            ctx->m_EditAuswahl.m_PunktIndex));
    }
    const int n = EintraegeBisAktuell();
    CBausteinList* folge = view->GetStickreihenfolge();
    CEdit_Doc* doc = view->GetEditDoc();
    const int gesamt = folge == nullptr ? 0 : folge->WalkToBlock(nullptr, nullptr, false);
    const int aktuell = ctx->GetStichNummer();
    CLDatenArray& saetze = Saetze(view, gesamt);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // A scroll bar's highest position is nMax - nPage + 1. With gesamt = 100 and n = 5 that is 109
    // - 10 + 1 = 100, so the thumb can reach the last stitch and go no further.
    info.nMax = gesamt + 2 * n - 1;
    info.nPage = UINT(2 * n);
    info.nPos = aktuell;
    m_ScrollBar.SetScrollInfo(&info, TRUE);
    CString titel;
    // The casts match the arguments to the format: a CString object must not be passed through a
    // variable argument list as it is.
    titel.Format("%ld %s %ld", long(aktuell),
                 static_cast<const char*>(StichanzeigeText(kStichanzeigeVon, "von")), long(gesamt));
    m_Titel.SetText(titel);
    m_KopfX.SetText(CString("X"));
    m_KopfY.SetText(CString("Y"));
    m_KopfD.SetText(CString("D"));

    // Without a document the default values stay, and the list then shows what they call for at
    // its ends.
    StichanzeigeRand rand;
    if (doc != nullptr) {
        CPoint startPunkt;
        CPoint endVersatz;
        doc->GetStartEndPunkt(rand.startModus, rand.endModus, startPunkt, endVersatz);
        rand.startWeg = doc->GetStartweg();
        rand.endWeg = doc->GetEndweg();
        rand.anfangsNadel = doc->GetAnfangszustand().GetNadel();
        if (CDatenBaustein* letzter = StichanzeigeLetzter(folge)) {
            rand.letzterIstDaten = true;
            rand.ersteNadelLetzter = letzter->GetFirstNeedle();
        }
    }
    const StichanzeigeListe liste = ListeStichanzeige(saetze, aktuell, gesamt, n, rand);
    m_nErsterIndex = liste.ersterIndex;
    m_Liste.ResetContent();
    int start = 0;
    const CString& text = liste.text;
    // The pass at the text's end closes a last row that has no newline. Empty lines are dropped
    // and make no row.
    for (int k = 0; k <= text.GetLength(); ++k) {
        if (k == text.GetLength() || text[k] == '\n') {
            if (k > start) {
                m_Liste.AddString(text.Mid(start, k - start));
            }
            start = k + 1;
        }
    }
    // Paints at once, so that the steps made in a loop by OnListeSelChange become visible one by
    // one.
    m_Liste.UpdateWindow();
    return TRUE;
}

void CStichanzeigeBar::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    CEdit_View* view = GetActiveEditView();
    if (view == nullptr) {
        return;
    }
    // Arrow and page clicks act like the arrow keys in the view's current tool and do nothing when
    // there is none. Only the thumb moves by stitch number, and only it refills the list here.
    CMausWerkzeug* werkzeug = view->GetCurrentTool();
    switch (code) {
    case SB_LINEUP:
        if (werkzeug != nullptr) {
            werkzeug->OnKeyUp(view, 1);
        }
        break;
    case SB_LINEDOWN:
        if (werkzeug != nullptr) {
            werkzeug->OnKeyDown(view, 1);
        }
        break;
    case SB_PAGEUP:
        if (werkzeug != nullptr) {
            werkzeug->OnKeyLeft(view, TRUE);
        }
        break;
    case SB_PAGEDOWN:
        if (werkzeug != nullptr) {
            werkzeug->OnKeyRight(view, TRUE);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        StichanzeigeGeheZu(view, int(pos));
        FillList(view->GetEingabeKontext());
        break;
    // Other codes, such as the end of scrolling, do not reach the base class.
    default:
        return;
    }
    CSizingControlBar::OnVScroll(code, pos, bar);
}

void CStichanzeigeBar::OnListeSelChange() {
    CEdit_View* view = GetActiveEditView();
    if (view == nullptr) {
        return;
    }
    // Target and start are read before the loop, since each FillList in it sets m_nErsterIndex and
    // the scroll position anew.
    const int ziel = m_Liste.GetCurSel() + m_nErsterIndex;
    const int p = m_ScrollBar.GetScrollPos();
    // One stitch at a time, as the stitch position walks.
    const int schritt = p < ziel ? 1 : -1;
    // From 5 to 8 this visits 6, 7 and 8. When both are equal the step is -1 and k already starts
    // below the target, so nothing moves.
    for (int k = p + schritt; schritt > 0 ? k <= ziel : k >= ziel; k += schritt) {
        StichanzeigeGeheZu(view, k);
        FillList(view->GetEingabeKontext());
    }
    // Picking a row gave the list the focus; handing it back lets the keyboard work in the design
    // again.
    view->SetFocus();
}

// The close button sends the bar's own command to the main window and skips the base class, so
// closing takes the same way as the command.
void CStichanzeigeBar::OnNcLButtonUp(UINT hitTest, CPoint point) {
    if (hitTest == HTCLOSE) {
        if (CWnd* rahmen = AfxGetMainWnd()) {
            rahmen->SendMessage(WM_COMMAND, kCmdStichanzeigeBar, 0);
        }
        return;
    }
    CSizingControlBar::OnNcLButtonUp(hitTest, point);
}

void CStichanzeigeBar::OnWindowPosChanging(WINDOWPOS* pos) {
    CSizingControlBar::OnWindowPosChanging(pos);
    if (pos == nullptr) {
        return;
    }
    if ((pos->flags & SWP_HIDEWINDOW) != 0) {
        MeldeSichtbarkeit(false);
    } else if ((pos->flags & SWP_SHOWWINDOW) != 0) {
        MeldeSichtbarkeit(true);
    }
}

// Showing and hiding by ShowWindow come here rather than as a position change.
void CStichanzeigeBar::OnShowWindow(BOOL show, UINT status) {
    CSizingControlBar::OnShowWindow(show, status);
    MeldeSichtbarkeit(show != FALSE);
}

void CStichanzeigeBar::MeldeSichtbarkeit(bool gezeigt) {
    // Hiding is reported only while the bar floats, showing in either state. A docked bar that
    // disappears therefore triggers no callback.
    if (!gezeigt && IsFloating()) {
        if (g_StichanzeigeMelder.geschlossen != nullptr) {
            g_StichanzeigeMelder.geschlossen();
        }
    } else if (gezeigt && g_StichanzeigeMelder.gezeigt != nullptr) {
        g_StichanzeigeMelder.gezeigt();
    }
}

LRESULT CStichanzeigeBar::OnHelpHitTest(WPARAM, LPARAM) {
    return kStichanzeigeHilfe;
}

BOOL CStichanzeigeBar::OnToolTipText(UINT, NMHDR* header, LRESULT* result) {
    if (header == nullptr) {
        return FALSE;
    }
    // The tool's id, or the control id of a tool that is a window, names
    // the string of the tip.
    UINT id = UINT(header->idFrom);
    // The ANSI and the wide structure hold text buffers of different size, so uFlags lies at
    // different offsets and has to be read through the matching type.
    const UINT flags = header->code == TTN_NEEDTEXTA
                           ? reinterpret_cast<TOOLTIPTEXTA*>(header)->uFlags
                           : reinterpret_cast<TOOLTIPTEXTW*>(header)->uFlags;
    // With this flag idFrom is a window handle rather than an id, and the string is looked up by
    // that window's control id.
    if ((flags & TTF_IDISHWND) != 0) {
        CWnd* tool = CWnd::FromHandle(reinterpret_cast<HWND>(header->idFrom));
        id = tool != nullptr ? UINT(tool->GetDlgCtrlID()) : 0;
    }
    // 80 bytes, the size of szText in the ANSI structure, which the memcpy below copies whole. An
    // id of 0 leaves the text empty.
    char text[80] = {};
    if (id != 0) {
        ::LoadString(AfxGetResourceHandle(), id, text, int(sizeof text));
    }
    if (header->code == TTN_NEEDTEXTA) {
        auto* tip = reinterpret_cast<TOOLTIPTEXTA*>(header);
        std::memcpy(tip->szText, text, sizeof tip->szText);
        tip->lpszText = nullptr;
    } else {
        auto* tip = reinterpret_cast<TOOLTIPTEXTW*>(header);
        const std::u16string breit = gdi::FromAnsi(text).toStdU16String();
        // Cuts the text to leave room for the terminating zero: at most 79 of the 80 characters
        // are copied.
        const size_t n = std::min(breit.size(), std::size(tip->szText) - 1);
        for (size_t i = 0; i < n; ++i) {
            tip->szText[i] = WCHAR(breit[i]);
        }
        tip->szText[n] = 0;
        tip->lpszText = nullptr;
    }
    if (result != nullptr) {
        *result = 0;
    }
    return TRUE;
}

void CStichanzeigeBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CSizingControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}

// Docked, the title stands where the kit's grip lines would: they would
// strike it through, so only the title is drawn (the buttons come after).
void CStichanzeigeBar::NcPaintGripper(CDC* dc, const CRect& client) {
    if (m_bHasGripper && !IsFloating() && dc != nullptr) {
        ZeichneTitel(dc, client);
        return;
    }
    CSizingControlBar::NcPaintGripper(dc, client);
}

void CStichanzeigeBar::ZeichneTitel(CDC* dc, const CRect& client) {
    CString titel;
    GetWindowText(titel);
    CFont schrift;
    // Aligned to the top or bottom edge, the title is turned by 90 degrees (900 tenths) and runs
    // upwards along the left side. Otherwise it stands level above the client area.
    const bool quer = (GetBarStyle() & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    schrift.CreateFont(-10, 0, quer ? 900 : 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, "Arial");
    CFont* alt = dc->SelectObject(&schrift);
    const int modus = dc->SetBkMode(TRANSPARENT);
    const COLORREF farbe = dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
    // Bottom alignment makes the given point the lower edge of the text, so the title lies outside
    // the client area in the strip beside it.
    const UINT ausrichtung = dc->SetTextAlign(TA_BOTTOM);
    if (quer) {
        dc->TextOut(client.left - 1, client.bottom - 1, titel);
    } else {
        dc->TextOut(client.left + 1, client.top - 1, titel);
    }
    dc->SetTextAlign(ausrichtung);
    dc->SetTextColor(farbe);
    dc->SetBkMode(modus);
    // The old font must be selected again before schrift is destroyed at the end of the method,
    // because GDI does not delete a font that is still selected.
    dc->SelectObject(alt);
}

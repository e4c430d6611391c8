#pragma once
// The docking stitch list "Stichanzeige": the stitches and commands of the
// active design around the current stitch of the design view's element
// input context, as text lines (displacement X, Y and length in mm, the
// machine functions, text blocks and repeats, the design's start and
// end). The current stitch ("[+]") and the next one ("->") are drawn
// inverted. Selecting a line steps the view there; the scroll bar steps
// through the design with the current tool's keys.

#include <cstdint>

#include "controls/LabelCtrl.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/bars/SizingControlBar.h"
#include "platform/ui/controls/ListBox.h"

class CEdit_View;
class CEingabeKontext;

constexpr UINT kStichanzeigeBarId = 1618;
constexpr UINT kStichanzeigeListeId = 1103;
constexpr UINT kStichanzeigeScrollId = 1074;
// The bar's texts: its title, "von" of the title line, the design's start
// and end.
constexpr UINT kStichanzeigeTitel = 1618;
constexpr UINT kStichanzeigeVon = 1619;
constexpr UINT kStichanzeigeMusteranfang = 2003;
constexpr UINT kStichanzeigeMusterende = 2004;
void AddStichanzeigeTexte();

// What the listing reads besides the records: the design's start and end
// settings and the moves and needles they add.
struct StichanzeigeRand {
    int startModus = 0;        // not 0: the design does not start at its first stitch
    CPoint startWeg{0, 0};     // from the design's start point to the first block
    int endModus = 0;          // the end-position word
    CPoint endWeg{0, 0};       // from the last block's end to the design's end point
    bool letzterIstDaten = false;
    int ersteNadelLetzter = 0;  // the first needle of the last block
    int anfangsNadel = 0;       // the needle of the initial machine state
};

// The listing of n entries up to and including the current record and
// about n after it.
struct StichanzeigeListe {
    CString text;
    int ersterIndex = 0;  // one below the earliest record listed, -1 at the start
};
StichanzeigeListe ListeStichanzeige(CLDatenArray& saetze, int aktuell, int gesamt, int n,
                                    const StichanzeigeRand& rand);
// One stitch line: "\v%.1f\t\v%.1f\t%.1f" in millimetres.
CString StichanzeigeZeile(int32_t dx, int32_t dy);

// Moves the view's element input context to stitch number (from the
// design's start); FALSE when no block takes it.
BOOL StichanzeigeGeheZu(CEdit_View* view, int nummer);

class CStichListBox : public CListBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The default item height stays.
    void MeasureItem(LPMEASUREITEMSTRUCT) override {}
    int CompareItem(LPCOMPAREITEMSTRUCT) override { return 1; }
};

class CStichanzeigeBar : public CSizingControlBar {
    DECLARE_MESSAGE_MAP()
public:
    // What the bar tells the main frame: closed while floating, shown.
    struct Melder {
        void (*geschlossen)() = nullptr;
        void (*gezeigt)() = nullptr;
    };
    static void SetMelder(const Melder& melder);

    // Titled "Stichanzeige", docking left or right only.
    BOOL Create(CWnd* pParentFrame);
    // The kit's saved size and place, loaded once; saved only once loaded.
    void LoadBarState();
    void SaveBarState();
    BOOL IsStateLoaded() const { return m_bStateLoaded != 0; }
    // The list, the title, the headers and the scroll bar from the
    // context; FALSE (and the bar emptied) when it gives no position.
    BOOL FillList(CEingabeKontext* ctx);
    int GetErsterIndex() const { return m_nErsterIndex; }
    CStichListBox& GetListe() { return m_Liste; }
    CScrollBar& GetScrollBar() { return m_ScrollBar; }
    CString GetTitelText() const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnSize(UINT type, int cx, int cy);
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnNcLButtonUp(UINT hitTest, CPoint point);
    void OnWindowPosChanging(WINDOWPOS* pos);
    void OnShowWindow(BOOL show, UINT status);
    void OnListeSelChange();
    LRESULT OnHelpHitTest(WPARAM, LPARAM);
    // The tip of a control: the string of its id, at most 79 characters.
    BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    void NcPaintGripper(CDC* pDC, const CRect& rcClient) override;

private:
    // The number of entries listed up to and including the current one.
    int EintraegeBisAktuell();
    // The window text in the gripper band.
    void ZeichneTitel(CDC* dc, const CRect& client);
    void Leere();
    // The records of the whole design, built anew only when the design
    // changed since the last fill (a step through it changes nothing).
    CLDatenArray& Saetze(CEdit_View* view, int gesamt);
    // The frame hears that the user closed (hidden while floating) or
    // showed the bar.
    void MeldeSichtbarkeit(bool gezeigt);

    CScrollBar m_ScrollBar;
    CLabelCtrl m_Titel;
    CLabelCtrl m_KopfX;
    CLabelCtrl m_KopfY;
    CLabelCtrl m_KopfD;
    CStichListBox m_Liste;
    int32_t m_nErsterIndex = 0;
    // What the kept records were built from.
    CLDatenArray m_Saetze;
    bool m_bSaetzeGueltig = false;
    uint64_t m_nSaetzeStand = 0;
    int m_nSaetzeGesamt = -1;
    INT_PTR m_nSaetzeBloecke = -1;
    BYTE m_bStateLoaded = 0;
};

#pragma once
// The help-line bar: the parameter bar of the drawing-line tool. It chooses
// the shape and connection kind of the next drawing line (in the view's
// help-line editor's input word), closes curves and sets corner points, and
// shows and edits the geometry of the one selected line: centre, radius and
// angles of a circle, width and height of a rectangle or an ellipse, the
// corner rounding of a rectangle and the corner count of a regular polygon.
// A last group duplicates the selected lines at a parallel shift. Every
// change to an existing line is one undoable command of the active view.

#include <array>
#include <memory>

#include "bars/ParaBar.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/controls/Static.h"

class CEdit_View;
class CFlyoutToolBar;
class CHelplineBaustein;
class CHelplineEditor;
class CParaEditBox;

class CHelplineParaBar : public CParaBar {
    DECLARE_DYNAMIC(CHelplineParaBar)
    DECLARE_MESSAGE_MAP()
public:
    // The groups of the bar that show (the section mask).
    enum Abschnitt : WORD {
        kAbschnittDuplizieren = 0x01,
        kAbschnittEllipse = 0x02,
        kAbschnittKreis = 0x04,
        kAbschnittRechteck = 0x08,
        kAbschnittVieleck = 0x10,
        kAbschnittNeuesVieleck = 0x20,
    };
    // The input word's bits.
    static constexpr WORD kWortGerade = 0x0001;
    static constexpr WORD kWortKurve = 0x0002;
    static constexpr WORD kWortGeschlossen = 0x0004;
    static constexpr WORD kWortEcke = 0x0008;
    static constexpr WORD kWortKreis = 0x1000;
    static constexpr WORD kWortRechteck = 0x2000;
    static constexpr WORD kWortVieleck = 0x4000;
    static constexpr WORD kWortEllipse = 0x8000;
    // The bar's bitmaps: the tool images and the label icons.
    static constexpr UINT kBitmap = 152;
    static constexpr UINT kIconBitmap = 239;
    static constexpr int kSlotAnzahl = 32;
    static constexpr int kBoxAnzahl = 10;
    static constexpr int kIconAnzahl = 9;

    CHelplineParaBar();
    ~CHelplineParaBar() override;

    BOOL CreateControls(CFrameWnd* pParent) override;
    void UpdateFromSelection() override;

    CParaEditBox* GetEditBox(UINT id) const;
    WORD GetAbschnitte() const { return m_wAbschnitte; }
    UINT GetForm() const { return m_nForm; }
    UINT GetVerbindung() const { return m_nVerbindung; }
    CFlyoutToolBar* GetFlyout() const { return m_pFlyout; }

    // The bar's angle convention: whole degrees counted from the top,
    // clockwise, from the line's radians; and back.
    static int WinkelAnzeige(double radians);
    static double WinkelAusAnzeige(double degrees);

protected:
    void OnPaint();
    // Shape and connection.
    void OnFormFlyout();
    void OnVerbindungFlyout();
    void OnUpdateFormKnopf(CCmdUI* pCmdUI);
    void OnUpdateVerbindungKnopf(CCmdUI* pCmdUI);
    void OnGerade();
    void OnKurvenVerbindung();
    void OnUpdateVerbindung(CCmdUI* pCmdUI);
    void OnKurve();
    void OnUpdateKurve(CCmdUI* pCmdUI);
    void OnFormWahl(UINT nID);
    void OnUpdateFormWahl(CCmdUI* pCmdUI);
    void OnGeschlossen();
    void OnEckpunkt();
    void OnUpdatePunktArt(CCmdUI* pCmdUI);
    // Duplicating and the values of the selected line (HelplineParaBarWerte.cpp).
    void OnDuplizieren();
    void OnUpdateDuplizieren(CCmdUI* pCmdUI);
    void OnParallelBox();
    void OnUpdateParallelBox(CCmdUI* pCmdUI);
    void OnMittelpunkt();
    void OnUpdateMittelpunkt(CCmdUI* pCmdUI);
    void OnKreisWerte();
    void OnUpdateKreis(CCmdUI* pCmdUI);
    void OnGroesse();
    void OnUpdateGroesse(CCmdUI* pCmdUI);
    void OnEckenradius();
    void OnUpdateEckenradius(CCmdUI* pCmdUI);
    void OnEckenanzahl();
    void OnUpdateEckenanzahl(CCmdUI* pCmdUI);
    void OnGleichseitig();
    void OnUpdateGleichseitig(CCmdUI* pCmdUI);

private:
    BOOL CreateEditBoxes();
    void CreateIcons();
    void DeleteClosedFlyout();
    // Sets or clears mask bits; the layout runs again when the mask changed.
    void SetzeAbschnitt(WORD bits, bool an);
    // The layout follows a shape chosen since it last ran; true when it ran.
    bool FormGewechselt();
    void ZeigeSlots(int from, int to, bool zeigen);
    void SetSlot(int index, UINT id, UINT style, int imageOrWidth);
    void ZeigeBox(UINT id, bool zeigen, int lessRight = 0);
    void ZeigeIcon(int icon, int slot, short margin, bool zeigen);
    // The one selected line, or null.
    CHelplineBaustein* EinzigeLinie(CHelplineEditor& editor) const;
    // A length in design units shown in mm; an angle in the bar's degrees.
    void ZeigeLaenge(UINT id, double units);
    void ZeigeWinkel(UINT id, double radians, bool ende);
    void Einheit(int slot, const char* text);
    bool Geaendert(UINT id);
    void Unveraendert(UINT id);
    // The active view's editor; null without a design view.
    CHelplineEditor* Editor(CEdit_View** view) const;

    std::array<std::unique_ptr<CParaEditBox>, kBoxAnzahl> m_Boxen;
    std::array<CStatic, kIconAnzahl> m_Icons;
    std::array<CBitmap, kIconAnzahl> m_IconBitmaps;
    std::array<bool, kIconAnzahl> m_IconDa{};
    CFlyoutToolBar* m_pFlyout = nullptr;
    WORD m_wAbschnitte = 0;
    UINT m_nForm = 33008;
    UINT m_nVerbindung = 33011;
    UINT m_nLayoutForm = 0;
};

// The bar the main frame makes for the drawing-line tool.
CParaBar* NewHelplineParaBar();
// The bar's label icons and the labels of its ids (the program enters them at start).
void AddHelplineParaBarResources();

#pragma once
// The text bar: the parameter bar of the monogram text tool. It shows the
// attributes the selected letters of the active design view have in common
// (font, template, size, alignment, slant, thickening, needle or repeat
// pattern, division, underlay, satin, stop and trim at the caret, maximum
// text length) and changes them through the view's text controller, each
// change one undo step. Its "Parameter" button shows the modeless text
// parameter dialog, whose notices the main frame hands to this bar.

#include <array>
#include <memory>

#include "bars/ParaBar.h"
#include "bars/textbar/SchriftComboBox.h"
#include "controls/ParaComboBox.h"
#include "dialogs/textpara/TextParaDialog.h"
#include "model/blocks/text/TextVorlage.h"
#include "platform/gdi/Brush.h"

class CFlyoutToolBar;
class CParaEditBox;
class CTextController;
class CVuqView;

// The underlay flags beside those of TextVorlage.h that also count: 0x01
// as a contour, 0x02 as a zigzag.
enum TextUnterlegerNebenBit : int {
    kUnterlegerKontur2 = 0x01,
    kUnterlegerZickzack2 = 0x02,
};

// The underlay drop-down's image and the flyout item marked for the flags;
// without a centre-line font a contour with centre line counts as none.
struct TextUnterlegerAnzeige {
    int bild;
    UINT befehl;
};
TextUnterlegerAnzeige TextUnterlegerFuer(int flags, bool mittellinieErlaubt);
// The division drop-down's image for a division kind.
int TextTeilungsBild(int kind);

// The bar's view of the active design view.
struct TextBarZiel {
    CVuqView* view = nullptr;
    CTextController* controller = nullptr;
    // The view's current tool is the text tool.
    bool textModus = false;
};

class CTextParaBar : public CParaBar {
    DECLARE_DYNAMIC(CTextParaBar)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr UINT kBitmap = 149;
    static constexpr int kSlotAnzahl = 32;
    static constexpr int kBoxAnzahl = 6;
    // The edit boxes in their order of creation.
    static constexpr UINT kBoxIds[kBoxAnzahl] = {32901, 33056, 32913, 32915, 32914, 33160};
    static constexpr UINT kVorlagenBox = 33116;
    static constexpr UINT kLaengenFeld = 33160;
    static constexpr int kLaengenSlot = 19;
    // The satin tool tip's buffer.
    static constexpr int kTipLaenge = 80;

    // The ids of the text parameter dialog's fields.
    static constexpr UINT kDialogErsteId = 1000;
    static constexpr UINT kDialogLetzteId = 1999;

    CTextParaBar();
    ~CTextParaBar() override;

    BOOL CreateControls(CFrameWnd* pParent) override;
    void UpdateFromSelection() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // Slot 0 and 1: the repeat directory and repeat number (a design with an
    // initial machine state), else the next-needle button and needle box.
    void SetRapportModus(bool rapport);

    CParaEditBox* GetEditBox(UINT id) const;
    CSchriftComboBox& GetSchriftCombo() { return m_Schrift; }
    CParaComboBox& GetVorlagenCombo() { return m_Vorlage; }
    CTextParaDialog& GetDialog() { return m_Dialog; }
    CFlyoutToolBar* GetFlyout() const { return m_pFlyout; }
    // How often the bar laid itself out (tests).
    int GetLayoutZaehler() const { return m_nLayouts; }
    // The satin button's tool tip for the current letters; false for the default one.
    bool SatinTip(char* buffer, int size) const;

    static TextBarZiel Ziel();

protected:
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    void OnDropDown(NMHDR* header, LRESULT* result);

    // ---- font, template, alignment, slant, thickening (TextParaBarBefehle.cpp)
    void OnSchrift();
    void OnUpdateSchrift(CCmdUI* pCmdUI);
    void OnVorlage();
    void OnUpdateVorlage(CCmdUI* pCmdUI);
    void OnAusrichtung(UINT nID);
    void OnUpdateAusrichtung(CCmdUI* pCmdUI);
    void OnGroesse();
    void OnUpdateGroesse(CCmdUI* pCmdUI);
    void OnKursiv();
    void OnUpdateKursiv(CCmdUI* pCmdUI);
    void OnVerdickung();
    void OnUpdateVerdickung(CCmdUI* pCmdUI);
    void OnStandardVerdickung();
    void OnUpdateStandardVerdickung(CCmdUI* pCmdUI);
    void OnStandardLage();
    void OnUpdateStandardLage(CCmdUI* pCmdUI);
    void OnPlattstich();
    void OnUpdatePlattstich(CCmdUI* pCmdUI);
    // ---- needle, repeat, stop, trim, length, flyouts (TextParaBarNadel.cpp)
    void OnNadel();
    void OnUpdateNadel(CCmdUI* pCmdUI);
    void OnNaechsteNadel();
    void OnRapport();
    void OnUpdateRapport(CCmdUI* pCmdUI);
    void OnRapportVerzeichnis();
    void OnStopTrim(UINT nID);
    void OnUpdateStopTrim(CCmdUI* pCmdUI);
    void OnMaxLaengeSchalter();
    void OnUpdateMaxLaengeSchalter(CCmdUI* pCmdUI);
    void OnMaxLaenge();
    void OnUpdateMaxLaenge(CCmdUI* pCmdUI);
    void OnTeilungFlyout();
    void OnUpdateTeilungKnopf(CCmdUI* pCmdUI);
    void OnTeilung(UINT nID);
    void OnUpdateTeilung(CCmdUI* pCmdUI);
    void OnUnterlegerFlyout();
    void OnUpdateUnterlegerKnopf(CCmdUI* pCmdUI);
    void OnUnterleger(UINT nID);
    void OnUpdateUnterleger(CCmdUI* pCmdUI);
    // ---- the parameter dialog (TextParaBarDialog.cpp)
    void OnParameter();
    void OnUpdateParameter(CCmdUI* pCmdUI);
    void OnDialogFeld(UINT nID);
    void OnDialogKnopf(UINT nID);
    void OnDialogSeite(UINT nID);
    void OnFuellungErweitert();
    void OnRandErweitert();

private:
    BOOL CreateCombos();
    BOOL CreateEditBoxes();
    void SetzeSlots();
    void PlaceControls();
    void RecalcDockLayout();
    void DeleteClosedFlyout();
    void OpenFlyout(UINT owner, const UINT* ids, const int* images, int count);
    // The box's value unless it is empty; false without a value.
    bool BoxWert(UINT id, double& value) const;
    // Rewrites the box unless it has the focus or shows the text already.
    void ZeigeText(UINT id, const CString& text);
    bool HatFokus(UINT id) const;
    // Thickening box as the font kind needs it: 1 VFont, 2 millimetre
    // kinds, 0 others.
    static int VerdickungsArt(const CTextController& controller);
    void StelleVerdickungEin(int art);
    // A spacing pair of the dialog: percent field, mm field, setter.
    void AbstandProzent(UINT prozentId, UINT mmId, bool (CTextController::*setze)(int));
    void AbstandMm(UINT prozentId, UINT mmId, bool (CTextController::*setze)(int));
    void Erweitert(int which);

    CSchriftComboBox m_Schrift;
    CParaComboBox m_Vorlage;
    std::array<std::unique_ptr<CParaEditBox>, kBoxAnzahl> m_Boxen;
    CTextParaDialog m_Dialog;
    CFlyoutToolBar* m_pFlyout = nullptr;
    CBrush m_NadelBrush;
    int m_nVerdickungsArt = -1;
    int m_nLayouts = 0;
};

// The bar the main frame makes for the text tool.
CParaBar* NewTextParaBar();
// The bar's bitmap and texts (the program enters them at start).
void AddTextParaBarResources();

#pragma once
// The stitch-programming bar: the parameter bar of the stitch-data and
// reference-point modes. It shows and changes the element that the element
// input context of the active design view inputs or edits (input type,
// stitch type and group, point form, division and border with their values,
// stencil, macro and the parameter dialogs) and, in manual input, the
// machine functions of the current stitch. It owns no design data: every
// change is an undoable command run by the active view.

#include <array>
#include <memory>
#include <vector>

#include "bars/ParaBar.h"
#include "bars/ProgParaBarLayout.h"
#include "controls/ParaComboBox.h"
#include "platform/gdi/Brush.h"

class CEdit_View;
class CEingabeKontext;
class CFlyoutToolBar;
class CParaEditBox;
class CParaSatz;

class CProgParaBar : public CParaBar {
    DECLARE_DYNAMIC(CProgParaBar)
    DECLARE_MESSAGE_MAP()
public:
    // The numeric boxes in their order of creation.
    static constexpr int kEditBoxAnzahl = 26;
    static constexpr UINT kEditBoxIds[kEditBoxAnzahl] = {
        32901, 33091, 33093, 33056, 33057, 33058, 33059, 33060, 33061, 33062, 33063, 33068, 33156,
        33085, 32898, 32943, 32884, 32885, 32886, 33076, 32887, 32888, 32889, 32890, 32891, 33353};
    static constexpr UINT kStichartBox = 32893;
    static constexpr UINT kGruppenBox = 40007;
    // The toolbar id of the flyouts.
    static constexpr UINT kFlyoutId = 0xE800;

    CProgParaBar();
    ~CProgParaBar() override;

    BOOL CreateControls(CFrameWnd* pParent) override;
    void UpdateFromSelection() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // The update pass; the controls follow their belegung when these moved.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // The layout kind the view needs: its input command outside stitch-data
    // editing and manual input; otherwise the laser layout while the laser
    // is on at the current stitch, else the manual layout.
    static UINT GetLayoutArt(CEdit_View* view);
    void SetLayout(UINT layoutArt, int maschinenArt);
    void PlaceControls();
    // Both lists for the element kind of the input command, the context's
    // group and stitch type selected.
    void FillStichartCombos(UINT eingabeArt);

    UINT GetLayoutArt() const { return m_nLayoutArt; }
    CParaEditBox* GetEditBox(UINT id) const;
    CParaComboBox& GetStichartCombo() { return m_Stichart; }
    CParaComboBox& GetGruppenCombo() { return m_Gruppe; }
    CFlyoutToolBar* GetFlyout() const { return m_pFlyout; }

protected:
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnPaint();
    void OnDropDown(NMHDR* header, LRESULT* result);

    // The flyouts (ProgParaBar.cpp).
    void OnEingabeart();
    void OnUpdateEingabeart(CCmdUI* pCmdUI);
    void OnTeilungFlyout();
    void OnRandFlyout();
    void OnFormFlyout();
    void OnUpdateTeilungKnopf(CCmdUI* pCmdUI);
    void OnUpdateRandKnopf(CCmdUI* pCmdUI);
    void OnUpdateFormKnopf(CCmdUI* pCmdUI);

    // The element parameters (ProgParaBarElement.cpp).
    void OnTeilung(UINT nID);
    void OnTeilungRegulaer() { OnTeilung(32920); }
    void OnUpdateTeilung(CCmdUI* pCmdUI);
    void OnRandart(UINT nID);
    void OnUpdateRandart(CCmdUI* pCmdUI);
    void OnForm(UINT nID);
    void OnUpdateForm(CCmdUI* pCmdUI);
    void OnGeschlossen();
    void OnUpdateGeschlossen(CCmdUI* pCmdUI);
    void OnEcke();
    void OnUpdateEcke(CCmdUI* pCmdUI);
    void OnStichart();
    void OnStichgruppe();
    void OnUpdateStichart(CCmdUI* pCmdUI);
    void OnUpdateStichgruppe(CCmdUI* pCmdUI);
    void OnStencil();
    void OnUpdateStencil(CCmdUI* pCmdUI);
    void OnMakro();
    void OnUpdateMakro(CCmdUI* pCmdUI);
    void OnParameter();
    void OnRunParameter();
    void OnUpdateParameter(CCmdUI* pCmdUI);
    void OnStichdistanz();
    void OnRunLaenge();
    void OnRand0();
    void OnRand1();
    void OnTeilungWert();
    void OnMinMax();
    void OnRhythmus();
    void OnWinkel();
    void OnStichlaenge();
    void OnUpdateWertBox(CCmdUI* pCmdUI);

    // The machine functions of manual input and the laser layout
    // (ProgParaBarFunktionen.cpp): on/off buttons, value buttons with their
    // boxes, the needle and the sequin devices.
    void OnSchalter(UINT nID);
    void OnUpdateSchalter(CCmdUI* pCmdUI);
    void OnWertKnopf(UINT nID);
    void OnWertBoxEingabe(UINT nID);
    void UpdateFunktionsWert(CCmdUI* pCmdUI);
    void OnNadelBox();
    void OnNaechsteNadel();
    void OnUpdateNadel(CCmdUI* pCmdUI);
    void OnPaillette(UINT nID);
    void OnUpdatePaillette(CCmdUI* pCmdUI);
    void OnUpdateLaser(CCmdUI* pCmdUI);
    LRESULT OnBoxEnter(WPARAM wParam, LPARAM lParam);

    // Complex-fill edit levels, the parallel interlock line and the sequin
    // automatic of line input (ProgParaBarKomplex.cpp).
    void OnStichlagenEbene(UINT nID);
    void OnUpdateStichlagenEbene(CCmdUI* pCmdUI);
    void OnFuellStruktur(UINT nID);
    void OnUpdateFuellStruktur(CCmdUI* pCmdUI);
    void OnParalleleVerzahnung();
    void OnUpdateParalleleVerzahnung(CCmdUI* pCmdUI);
    void OnParallelDistanz();
    void OnPaillettenautomatik();
    void OnUpdatePaillettenautomatik(CCmdUI* pCmdUI);
    void ShowPaillettenStichartFlyout();
    void OnUpdatePaillettenStichartKnopf(CCmdUI* pCmdUI);
    void OnPaillettenStichart(UINT nID);
    void OnUpdatePaillettenStichart(CCmdUI* pCmdUI);

private:
    BOOL CreateComboBoxes();
    BOOL CreateEditFields();
    // The belegung written, the bitmap of the layout loaded when it changes.
    void ApplySlots(const ProgBarSlots& belegung, int from, int to);
    void SetRandFelder(int randArt);
    void SetTeilungFelder(int teilung);
    void RecalcDockLayout();
    std::vector<CRect> FeldRects() const;
    ProgBarLage LageFuer(CEdit_View* view, UINT layoutArt) const;
    // Whether the manual layout still fits the design (update of 32938).
    bool ManuellPasst(CEdit_View* view) const;
    bool HasVerzahnungsFeld(CEdit_View* view) const;
    void DeleteClosedFlyout();
    void OpenFlyout(UINT owner, UINT bitmap, const UINT* ids, const int* images, int count, BYTE columns);
    // The active view with its context in element input; null otherwise.
    CEdit_View* ElementView(CEingabeKontext** context) const;
    // Runs the command in the active view.
    static bool Execute(CEdit_View* view, class UndoCommand* command);
    // A partial set run as a ParameterCommand.
    static bool ExecuteParameter(CEdit_View* view, const CParaSatz& satz);
    // The box's text; false without the box.
    bool BoxText(UINT id, CString& text) const;
    // Rewrites the box unless it has the focus or already shows the text.
    void ZeigeText(UINT id, const CString& text);
    void ZeigeWert(UINT id, double value);
    void DrawUnitLabels();
    void UpdateRandBox(UINT id, int16_t code);
    // A fringe box's value committed; a box's number into a partial set.
    void CommitRand(UINT id);
    void CommitWert(UINT id, void (*setze)(CParaSatz& satz, double wert));
    // The division (32872) or border (32878) button follows the context's kind.
    void UpdateArtKnopf(CCmdUI* pCmdUI, bool rand);
    // The active view's context with its element checked once per update
    // pass (a command checks it anew); null without an active design view.
    CEingabeKontext* FunktionsKontext(CEdit_View** view);
    // A box's number checked against the design's lists; a refused one is
    // reported and the box keeps the focus.
    bool PruefeFunktionsBox(CEdit_View* view, UINT id, int code, int wert);
    void ZeigeFunktionsBox(UINT id, int code, int wert);
    // One button of the family of six sequin buttons.
    void UpdatePaillettenKnopf(CCmdUI* pCmdUI, CEdit_View* view, CEingabeKontext* context);

    CFlyoutToolBar* m_pFlyout = nullptr;
    std::array<std::unique_ptr<CParaEditBox>, kEditBoxAnzahl> m_Boxen;
    CParaComboBox m_Stichart;
    CParaComboBox m_Gruppe;
    CBrush m_NadelBrush;
    UINT m_nLayoutArt = 0;
    int m_nMaschinenArt = -1;
    std::vector<CRect> m_PlatzierteFelder;
    // The bar's own update pass runs; the element was checked in it.
    bool m_bImUpdate = false;
    bool m_bElementGeprueft = false;
    // A box whose number was refused keeps the focus after its Enter.
    CParaEditBox* m_pAbgelehnt = nullptr;
};

// The bar the main frame makes for the stitch-programming modes.
CParaBar* NewProgParaBar();

#pragma once
// The block bar: the parameter bar of the block editing tool. For the one
// marked block it shows and takes the numeric transform (reference point,
// width and height in percent, rotation and slant) and turns or mirrors
// it; for the one marked text block it offers the lettering settings: text
// on a help line, envelope, fitting, letter stretching, writing direction,
// alignment, vertical position, curve distance and the angles on a circle.
// Every change goes through an undoable command of the active design view,
// except the letter-stretching switch.

#include <array>
#include <memory>

#include "bars/ParaBar.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/controls/Static.h"

class CBaustein;
class CEdit_View;
class CParaEditBox;
class CTextBaustein;

class CBausteinParaBar : public CParaBar {
    DECLARE_DYNAMIC(CBausteinParaBar)
    DECLARE_MESSAGE_MAP()
public:
    // Which layout the bar shows, by the marked selection.
    enum Modus : short {
        kModusUnbestimmt = -1,      // before the first computation
        kModusTransform = 0,        // a plain block, several or none
        kModusTransformText = 1,    // a free text: transform plus its two text buttons
        kModusKurveVor = 2,         // a text on an open help line, forwards
        kModusKurveRueck = 3,       // the same, backwards
        kModusKreisVor = 4,         // a text on a circle, forwards
        kModusKreisRueck = 5,       // the same, backwards
        kModusHuelle = 6,           // a text in an envelope
    };
    // The bar's bitmaps: the button images and the label icons.
    static constexpr UINT kBitmap = 148;
    static constexpr UINT kIconBitmap = 239;
    static constexpr int kSlotAnzahl = 24;
    static constexpr int kBoxAnzahl = 10;
    // The transform values: reference point x and y, width, height, rotation, slant.
    static constexpr int kWertAnzahl = 6;
    // An entry of the caches that holds no value.
    static constexpr double kNichtGesetzt = 3.4028235e38;

    // One cache of transform values (reference point in design units of
    // 0.1 mm, width and height in percent, angles in degrees).
    struct Werte {
        std::array<double, kWertAnzahl> wert{kNichtGesetzt, kNichtGesetzt, kNichtGesetzt,
                                             kNichtGesetzt, kNichtGesetzt, kNichtGesetzt};
    };

    CBausteinParaBar();
    ~CBausteinParaBar() override;

    BOOL CreateControls(CFrameWnd* pParent) override;
    // Lays out the slots of the current mode and places the text boxes.
    void UpdateFromSelection() override;
    // The mode of the marked selection; the layout only when it changed.
    void SetModeFromSelection() override;

    // The mode the marked selection of the view asks for (the view's text
    // controller takes the one marked text block as its current one).
    static short ModusFuer(CEdit_View* view);

    short GetModus() const { return m_nModus; }
    CParaEditBox* GetEditBox(UINT id) const;
    const Werte& GetGezeigt() const { return m_Gezeigt; }
    const Werte& GetAnstehend() const { return m_Anstehend; }

    // The two halves of the transform section's update; whether anything
    // changed.
    bool ShowTransformValues(CBaustein* block);
    bool HideTransformSection();

protected:
    void OnPaint();
    // The transform section (BausteinParaBarTransform.cpp).
    void OnZerren();
    void OnUpdateZerren(CCmdUI* pCmdUI);
    void OnWerteUebernehmen();
    void OnUpdateWerteUebernehmen(CCmdUI* pCmdUI);
    void OnTransformBox();
    void OnDrehen90();
    void OnSpiegelnH();
    void OnSpiegelnV();
    void OnUpdateDrehenSpiegeln(CCmdUI* pCmdUI);
    // The lettering settings (BausteinParaBarText.cpp).
    void OnTextAufKurve();
    void OnUpdateTextAufKurve(CCmdUI* pCmdUI);
    void OnHuellform();
    void OnUpdateHuellform(CCmdUI* pCmdUI);
    void OnHuellformAuswahl();
    void OnUpdateHuellformAuswahl(CCmdUI* pCmdUI);
    void OnAnpassung(UINT nID);
    void OnUpdateAnpassung(CCmdUI* pCmdUI);
    void OnVerzerren();
    void OnUpdateVerzerren(CCmdUI* pCmdUI);
    void OnRichtung();
    void OnUpdateRichtung(CCmdUI* pCmdUI);
    void OnVertikal();
    void OnUpdateVertikal(CCmdUI* pCmdUI);
    void OnAusrichtung();
    void OnUpdateAusrichtung(CCmdUI* pCmdUI);
    void OnStartwinkel();
    void OnMittelwinkel();
    void OnEndwinkel();
    void OnUpdateWinkel(CCmdUI* pCmdUI);
    void OnKurvenabstand();
    void OnUpdateKurvenabstand(CCmdUI* pCmdUI);

private:
    BOOL CreateEditBoxes();
    BOOL CreateIcons();
    bool SlotVerborgen(int index) const;
    void ZeigeBox(int box, bool zeigen);
    void ZeigeIcon(int icon, int slot, short margin, bool zeigen);
    // The transform section's helpers.
    bool ZeigeTransformSection(CEdit_View& view, CBaustein& block);
    void TransformBoxenAktiv(bool aktiv);
    void LiesTransformBoxen(Werte& werte);
    void Begrenze(CEdit_View& view, Werte& werte, double maxProzent);
    void FuehreWerteAus(CEdit_View& view, CBaustein& block, const Werte& werte, BYTE kopie);
    void DrehenSpiegeln(double breite, double hoehe, double drehung);
    // The angle and curve distance boxes follow the text.
    void ZeigeTextWert(int box, CTextBaustein* text, int welcher);
    void WinkelAusBox(int box, int welcher);
    // The active view in block mode with its one marked block, or null.
    CEdit_View* BausteinView() const;
    static CBaustein* EinzigerBaustein(CEdit_View& view);
    // The text condition: the controller's current text of at most one line
    // on a help line in a view in block mode; null otherwise.
    CTextBaustein* KurvenText(CEdit_View** view) const;
    // The controller's current text in a view in block mode, or null.
    CTextBaustein* AktuellerText(CEdit_View** view) const;
    void Einheit(int slot, const char* text, bool grau);
    void LayoutNeu();

    std::array<std::unique_ptr<CParaEditBox>, kBoxAnzahl> m_Boxen;
    std::array<CStatic, kBoxAnzahl> m_Icons;
    std::array<CBitmap, kBoxAnzahl> m_IconBitmaps;
    std::array<bool, kBoxAnzahl> m_IconDa{};
    short m_nModus = kModusUnbestimmt;
    Werte m_Gezeigt;
    Werte m_Anstehend;
};

// The bar the main frame makes for the block tool.
CParaBar* NewBausteinParaBar();
// The bar's button images and the labels of its ids (the program enters them at start).
void AddBausteinParaBarResources();

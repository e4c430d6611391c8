#pragma once
// Using a drawing line as punch line (command 33113 "Linie verwenden (X)"),
// laid over the reference-point mode: a click picks a drawing line, a
// second marks the start point on it (at once when the element's current
// point lies on it), a third the end point, and the section is applied to
// the element being punched. The palette "Linien verwenden" beside the
// view uses the whole line, the line to its end, reverses it or cancels;
// a right click shows it. Esc steps back, and from the first step leaves.

#include <memory>

#include "views/tools/BSModus.h"

class CEdit_View;

class BSModusLinieVerwenden : public BSModus {
public:
    // The input steps (m_nSchritt).
    enum Schritt : int {
        kLinieWaehlen = 0,
        kStartpunktWaehlen = 1,
        kEndpunktWaehlen = 2,
    };
    // The palette's answers, as it stores them before command 104.
    enum Antwort : int {
        kPaletteSchliessen = 0,
        kPaletteGanz = 1,
        kPaletteBisEnde = 2,
        kPaletteRueckwaerts = 3,
        kPaletteAbbrechen = 4,
    };
    // The palette's button bits.
    enum Knoepfe : UINT {
        kKnopfGanz = 0x1,
        kKnopfBisEnde = 0x2,
        kKnopfRueckwaerts = 0x4,
        kKnopfAbbrechen = 0x8,
    };
    // The modeless palette as the tool needs it; the dialogs component
    // makes it, the program installs the maker.
    class Palette {
    public:
        virtual ~Palette() = default;
        virtual void SetButtonStates(UINT knoepfe) = 0;
        // Shown without taking the activation.
        virtual void Zeige() = 0;
        virtual int GetErgebnis() const = 0;
        virtual void SetErgebnis(int ergebnis) = 0;
    };
    using PaletteFabrik = std::unique_ptr<Palette> (*)(CEdit_View* view);
    static void SetPaletteFabrik(PaletteFabrik fabrik);

    BSModusLinieVerwenden();

    void OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    void Cancel(CView* view) override;
    BOOL SetCursor(CView* view) override;
    void GetIdleMessage(CView* view, UINT* id, LPCSTR* text) override;
    // -1 as "LinienVerwenden"/"ImmerAnzeigen" says, 1 shows the palette,
    // 0 carries out what the palette answered.
    void OnDialogDone(CView* view, int verwenden) override;

    // The palette's buttons for the step and the view's line.
    UINT Knoepfe(CEdit_View* edit) const;
    Palette* GetPalette() const { return m_pPalette.get(); }

private:
    // The view's end mark cleared, the section applied, back to the start.
    void WendeAn(CEdit_View* edit);
    // Prompt and cursor after a change of step.
    void Erneuere(CView* view);

    std::unique_ptr<Palette> m_pPalette;
};

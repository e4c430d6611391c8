#pragma once
// The rubber band of a view: straight lines from the free end (normally the
// cursor) to up to four further points, a cross at the free end, an
// arrowhead at the most recent point and, while an element is entered, the
// element in its temporary state. The element input and the mouse tools
// move its points; every change that alters what is shown invalidates the
// band's old and new device rectangles itself, so that callers never
// repaint and a cursor move costs two small rectangles.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CDC;
class CEingabeKontext;
class CEingabeView;
class CGummibandView;
class CView;

class CGummiband {
public:
    static constexpr int kMaxPunkte = 4;
    // Invalidated rectangles are this much larger than the band's bounds,
    // in device pixels: room for the pen widths and the arrowhead.
    static constexpr int kInvalidierRand = 10;
    // The arrowhead's largest length and half width, device pixels.
    static constexpr int kPfeilLaenge = 10;
    static constexpr int kPfeilHalbeBreite = 3;
    static constexpr int kKreuzGroesseVorgabe = 10;

    CGummiband() = default;

    // ---- the owning view
    // Attaches the band; the process-wide band colour becomes the view's
    // contrast colour.
    void SetView(CView* view);
    CView* GetView() const { return m_pView; }

    // ---- process-wide values
    // Half length of the cross arms, device pixels.
    static void SetKreuzGroesse(int pixel);
    static int GetKreuzGroesse();
    // "Einstellungen"/"AutomatikDick" (default 1): the element under input
    // is drawn with thick lines. Read once; the setter stores 0 or 1 and
    // writes the profile.
    static BOOL GetAutomatikDick();
    static void SetAutomatikDick(BOOL dick);
    // Cross size, the "AutomatikDick" cache (unread) and the colour back to
    // their start values (tests).
    static void ResetProzessWerte();

    // ---- points
    // All points (0, 0), counts, marks and flags 0; view and element kept.
    void Reset();
    // Free end and start point := the view's cursor, no further points,
    // neither cross nor arrow; the element is forgotten.
    void RestartAtCursor();
    // Free end and start point := the point, no further points, the cross
    // shown; the element is forgotten and the lines go with it.
    void RestartAt(const CFloatVect& punkt);
    // As RestartAt, but the element is kept and the lines are drawn with it.
    void RestartKeepLines(const CFloatVect& punkt);
    // Free end and start point := the other band's free end.
    void TakeFreeEndFrom(const CGummiband& andere);
    // Moves the free end; with redraw the band repaints where it was and is.
    void SetFreeEnd(const CFloatVect& punkt, CDC* dc, BOOL redraw);
    void MoveBy(const CFloatVect& d);
    void HideCross();
    // Appends a further point and points the arrow at it; refused (FALSE,
    // nothing invalidated) at four.
    BOOL AddPoint(const CFloatVect& punkt, BOOL mark);
    // Appends a further point joined to the first; refused at four.
    BOOL AppendPoint(const CFloatVect& punkt);
    // Puts a further point in front of the others; refused at four.
    BOOL InsertPoint(const CFloatVect& punkt, BOOL mark);
    // 0 the free end, 1 to 4 the further points.
    BOOL GetPoint(CFloatVect* out, int i) const;

    // ---- the element
    // Shows the element of the context, unless it is shown already at the
    // same point in the same state; the cross hides when Alt is held,
    // otherwise as asked.
    void AttachElement(CEingabeKontext* context, BOOL kreuzAus);
    CEingabeKontext* GetEingabe() const { return m_pEingabe; }

    // ---- drawing (device pixels, the mapping cached from the context)
    // The high byte of flags goes to the element's drawing.
    void Draw(CDC* dc, UINT flags);
    // The band's device rectangle (not inflated); empty when nothing at all.
    void GetBoundRect(CRect* out) const;
    // Invalidates the bound rectangle inflated by kInvalidierRand.
    void Invalidate();

    int GetAnzahl() const { return m_nAnzahl; }
    CFloatVect GetStartpunkt() const { return m_aPunkte[0]; }
    int GetPfeil() const { return m_nPfeil; }
    int GetMarkiert() const { return m_nMarkiert; }
    int GetVerbinden() const { return m_nVerbinden; }
    BOOL IsKreuzAus() const { return m_bKreuzAus; }
    BOOL IsLinienMitElement() const { return m_bLinienMitElement; }

private:
    // Free end and start point at the point, no further points, no marks,
    // the cross shown, the arrow index as given.
    void Neustart(const CFloatVect& punkt, int pfeil);
    // ---- steps of Draw and GetBoundRect
    BOOL HatElement() const;
    BOOL ZeigtLinien() const;
    BOOL IsAltGedrueckt() const;
    static BOOL IsElementAktiv(const CEingabeKontext* kontext);
    void MerkeAbbildung(CDC* dc);
    CPoint ZuPixel(const CFloatVect& p) const;
    // The far end of further point i's line: the midpoint of the free end
    // and point 1 for the marked and the joined point, else the free end.
    CFloatVect LinienEnde(int i) const;
    CFloatVect Mitte() const;
    // The line's own end: point i, or the midpoint when it is the marked one.
    CFloatVect LinienAnfang(int i) const;
    void ZeichneElement(CDC* dc, UINT flags);
    // The device rectangle inflated by kInvalidierRand, invalidated in the
    // owning view.
    void InvalidiereRechteck(CRect r);
    void ZeichneLinien(CDC* dc) const;
    void ZeichnePfeil(CDC* dc) const;
    void ZeichneKreuz(CDC* dc, const CFloatVect& mitte) const;

    CFloatVect m_ptFrei;
    CFloatVect m_aPunkte[kMaxPunkte + 1];
    int8_t m_nAnzahl = 0;
    int8_t m_nPfeil = 0;      // 0 cross only, -1 neither cross nor arrow
    int8_t m_nVerbinden = 0;  // -1: further points 1 and 2 are joined too
    int8_t m_nMarkiert = 0;
    BYTE m_bKreuzAus = 0;
    CEingabeKontext* m_pEingabe = nullptr;
    BYTE m_bLinienMitElement = 0;
    int32_t m_bZustand = 0;  // the element's active state at the last draw
    CView* m_pView = nullptr;
    CEingabeView* m_pEingabeView = nullptr;
    CGummibandView* m_pBandView = nullptr;
    // The mapping of the last draw; until the first the view converts.
    BYTE m_bAbbildung = 0;
    CPoint m_WindowOrg;
    CPoint m_ViewportOrg;
    CSize m_WindowExt{1, 1};
    CSize m_ViewportExt{1, 1};
    CRect m_ElementRect;  // device pixels, empty when none drawn
};

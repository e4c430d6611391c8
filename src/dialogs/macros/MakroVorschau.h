#pragma once
// The preview of a stitch macro as it will be embroidered: a fill of rows
// and columns of copies, one row of copies along a line, or a single copy,
// with the width, height, distances, shift and mirroring of its dialog.
// The macro is read from its file through LoadMakroDatei.

#include <vector>

#include "geometry/SFloatVectArray.h"
#include "platform/ui/controls/Static.h"

class CDC;

class CMakroVorschau : public CStatic {
    DECLARE_MESSAGE_MAP()
public:
    // Loads the macro (under the wait cursor) and repaints; a macro that
    // does not load leaves the name empty. The stitches are centred on the
    // x axis.
    void SetMakro(CString name);
    void SetParameter(double widthPct, double heightPct, double distXPct, double distYPct,
                      double shiftPct, int mirrorH, int mirrorV, int trim);

    const CString& GetName() const { return m_Name; }
    // The base length in design units, at most 10000; 1.0 without a macro.
    double GetLaenge() const;
    // The natural height in design units; 1.0 without a macro.
    double GetHoehe() const;
    // The shortest step longer than 0 (-1.0 when there is none) and the
    // longest step at the current size, in design units; 0.0 for a macro
    // of fewer than two stitches.
    double GetKuerzesterStich() const;
    double GetLaengsterStich() const;
    BOOL HasPailletten() const;

    // Paints the preview into the client rectangle (what WM_PAINT does).
    void Zeichnen(CDC& dc, const CRect& client);

    // Paint one copy only (with no row distance); the owner sets it.
    int m_bEinzeln = 0;

protected:
    void OnPaint();

private:
    // One copy's transform: x' = m0 x + m4, y' = m3 y + m5.
    struct Kopie {
        double m0, m3, m4, m5;
    };
    // The isotropic mapping that shows five times the box around the origin.
    void Abbildung(CDC& dc, const CRect& work) const;
    // The copies of the current mode, in drawing order.
    void KopienSammeln(std::vector<Kopie>& kopien) const;
    // Draws a copy; with trim off, one whose box corners are not both
    // visible is left out.
    void DrawKopie(CDC& dc, const Kopie& m) const;
    // The shortest (true) or longest step at the current size.
    double Stichlaenge(bool shortest) const;

    CString m_Name;
    double m_BreiteProzent = 100.0;
    double m_HoeheProzent = 100.0;
    double m_AbstandXProzent = 100.0;
    double m_AbstandYProzent = 100.0;
    double m_VerschubProzent = 0.0;
    int m_SpiegelH = 0;
    int m_SpiegelV = 0;
    int m_Beschneiden = 0;
    CFloatVect m_P1;
    CFloatVect m_P2;
    double m_Laenge = 0.0;
    CSFloatVectArray m_Stiche;
    // The device points of the copy being drawn, kept for the next copy.
    mutable std::vector<POINT> m_Punkte;
};

// The isotropic mapping of the macro pictures: the window of that extent
// (each component rounded, 0 made 1, y negated so that y grows upward) and
// origin over the rectangle, centred in it.
void MakroAbbildung(CDC& dc, const CRect& rect, double extentX, double extentY, double originX,
                    double originY);

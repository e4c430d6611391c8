#pragma once
// The working state of one row's placement (CFlaechenParameter::
// PlaceZeilenStiche): what each step of it leaves for the next.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/Spline.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/parameters/ZeilenVerbindung.h"
#include "plenmora/scanrows/RasterZeile.h"

struct ZeilenLauf {
    // previous: where the link of the previous row is handed.
    explicit ZeilenLauf(CZeilenVerbindung& previous) : m_VorigeVerbindung(previous) {}

    // The edge kind the row is placed with and what it implies; macro rows
    // are placed as edge kind Kontur.
    void SetRandArt(RandArt art) {
        m_RandArt = art;
        m_bOhneFransen = IsOhneFransen(art);
        m_bEckWende = IsEckRand(art);
        m_bProjizierterStart = IsEinfacherRand(art);
    }

    // The point of a position along the row: on its curve, from the stitch
    // start of a projected straight row, else from the row's start point.
    CFloatVect PunktBei(double position) const {
        if (m_bGekruemmt) {
            return m_Zeile.m_pCurve->GetPoint(position, -1);
        }
        if (m_bProjizierterStart) {
            return m_StichStart + m_WegProPosition * (position - m_PositionAmStichStart);
        }
        return m_Zeile.m_Line.A + m_Richtung * position;
    }

    CRasterZeile m_Zeile;                  // the row, taken out of the ring
    CRasterZeile* m_pRingZeile = nullptr;  // its slot in the ring, which later rows read
    CZeilenVerbindung& m_VorigeVerbindung;  // what the previous row left
    CFloatVect m_EintrittsPunkt;           // the current point on entry
    int m_LetzterAlterStich = -1;          // the last stitch index on entry
    uint32_t m_Flags = 0;                  // the row's flags
    RandArt m_RandArt = RandArt::Einfach;
    bool m_bMakro = false;              // macro motifs instead of row stitches
    bool m_bOhneFransen = false;        // IsOhneFransen(m_RandArt)
    bool m_bEckWende = false;           // IsEckRand(m_RandArt)
    bool m_bProjizierterStart = false;  // IsEinfacherRand(m_RandArt)
    bool m_bVorigeVerkuerzt = false;    // the previous row was shortened
    bool m_bStartVerbunden = false;     // the turn already joined the row start
    bool m_bEndeVerschoben = false;     // the turn moved the row end in the ring
    bool m_bGekruemmt = false;          // the row has a curve
    CFloatVect m_Richtung;              // unit vector from the row's start to its end
    // The range of the row: positions on its curve, or lengths from its
    // start point (from the current point's projection for a projected start).
    double m_BereichStart = 0.0;
    double m_BereichEnde = 0.0;
    CFloatVect m_StichStart;  // the current point when the stitches begin
    // Projected straight rows: the way per unit of position from
    // m_StichStart, which is the point of position m_PositionAmStichStart.
    CFloatVect m_WegProPosition;
    double m_PositionAmStichStart = 0.0;
};

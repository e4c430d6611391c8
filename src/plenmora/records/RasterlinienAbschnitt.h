#pragma once
// The row pieces that the outline fill hands back to "Quillet" when it asks
// for the raster lines of a fill: one element per stitched piece of a row.
// "Quillet" owns the list and deletes the elements through their virtual
// destructor. Offsets of the exchange format map to members as follows:
//
//   0x04 m_Zeile        0x48 m_StartPos   0x58 m_KonturStart   0x70 m_StartPunkt
//   0x44 m_ZeilenNr     0x50 m_EndePos    0x64 m_KonturEnde    0x78 m_EndPunkt

#include <cstdint>
#include <memory>

#include "geometry/FloatVect.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedObList.h"
#include "platform/core/Object.h"

struct CRasterZeile;

class CRasterlinienAbschnitt : public CObject {
public:
    CRasterlinienAbschnitt() = default;
    CRasterlinienAbschnitt(const CRasterlinienAbschnitt&) = delete;
    CRasterlinienAbschnitt& operator=(const CRasterlinienAbschnitt&) = delete;

    // The piece of a row record, in stitching direction: start and end are
    // exchanged in every field when the record's scan row is read in reverse.
    // A curved record gives a copy of its curve with its start and end
    // lengths, a straight one the line between its end points (start 0, end
    // its length). (Defined in RasterlinienAbschnittFromZeile.cpp.)
    static std::unique_ptr<CRasterlinienAbschnitt> FromZeile(const CRasterZeile& record);

    CSpline m_Zeile;           // the piece as a curve, in stitching direction
    int32_t m_ZeilenNr = -1;   // the scan row's number, -1 when there is none
    double m_StartPos = -1.0;  // length along m_Zeile where the piece starts
    double m_EndePos = -1.0;   // and where it ends
    CSplinePos m_KonturStart;  // on the contour
    CSplinePos m_KonturEnde;
    CFloatVect m_StartPunkt;
    CFloatVect m_EndPunkt;
};

// Owned by "Quillet", which creates it and later deletes it with its elements.
class CRasterlinienAbschnListe : public CTypedObList<CRasterlinienAbschnitt> {
public:
    CRasterlinienAbschnListe() : CTypedObList(10) {}

    // Removes the elements from the tail and deletes each.
    void DeleteAll();
};

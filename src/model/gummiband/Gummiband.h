#pragma once
// The points of a view's rubber band: the free end (normally the cursor),
// the start point and up to four further points, with the arrow and mark
// indices that the drawing uses. The element input and the stitch objects
// move these points; the drawing and the invalidation of the view come with
// the design views.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

class CGummiband {
public:
    static constexpr int kMaxPunkte = 4;

    CGummiband() = default;

    // All points (0, 0), counts, marks and flags 0.
    void Reset();
    // Free end and start point := the point, no further points, the arrow
    // on the start; marks and the cross flag cleared.
    void RestartAt(const CFloatVect& punkt);
    // Appends a further point and points the arrow at it; refused at four.
    BOOL AddPoint(const CFloatVect& punkt, BOOL mark);
    // Appends a further point joined to the first; refused at four.
    BOOL AppendPoint(const CFloatVect& punkt);
    // Puts a further point in front of the others; refused at four.
    BOOL InsertPoint(const CFloatVect& punkt, BOOL mark);
    // 0 the free end, 1 to 4 the further points.
    BOOL GetPoint(CFloatVect* out, int i) const;
    void MoveBy(const CFloatVect& d);

    int GetAnzahl() const { return m_nAnzahl; }
    CFloatVect GetStartpunkt() const { return m_aPunkte[0]; }
    int GetPfeil() const { return m_nPfeil; }
    int GetMarkiert() const { return m_nMarkiert; }
    int GetVerbinden() const { return m_nVerbinden; }

private:
    CFloatVect m_ptFrei;
    CFloatVect m_aPunkte[kMaxPunkte + 1];
    int8_t m_nAnzahl = 0;
    int8_t m_nPfeil = 0;       // 0 cross only, -1 neither cross nor arrow
    int8_t m_nVerbinden = 0;   // -1: further points 1 and 2 are joined too
    int8_t m_nMarkiert = 0;
    BYTE m_bKreuzAus = 0;
};

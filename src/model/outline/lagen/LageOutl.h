#pragma once
// A stitch-direction curve of a complex fill: two positions on the closed
// spline of one contour with the density of the region it governs, or a
// special layer ("Sonderlage") that shapes a corner. The ends are stored in
// relative form (t as a fraction of the segment), so that the curve follows
// its contour when points move; the geometry works in absolute form (t as a
// length along the segment), and GetPositionen/SetPositionen convert.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "platform/core/Object.h"

class CArchive;
class CSFloatVectArray;
class CSpline;

// The stored values of m_SonderlageTyp.
enum SonderlageForm : int16_t {
    SonderlageKeine = 0,  // an ordinary stitch-direction curve
    SonderlageGehrung = 1,
    SonderlageKappe = 2,
    SonderlageFischgraet = 3,
};

class CLageOutl : public CObject {
    DECLARE_SERIAL(CLageOutl)

public:
    // Both ends unset (t 0.0, segment -1), all values 0, number -1.
    CLageOutl();
    CLageOutl(int16_t dichte, int16_t sonderlageTyp);
    // Copies both positions, the density, the number and the special-layer values.
    CLageOutl(const CLageOutl& other);
    CLageOutl& operator=(const CLageOutl&) = delete;
    ~CLageOutl() override = default;

    // CheckPositionen on the spline, then both ends in absolute form (the
    // outputs' auxiliary words are left as they are). On failure both
    // outputs become (0.0, 0, 0) and the result is false.
    bool GetPositionen(const CSpline& spline, CSplinePos& start, CSplinePos& ende);
    // GetPositionen, then the spline's points there; on failure the points
    // are left unchanged and the result is false.
    bool GetPunkte(const CSpline& spline, CFloatVect& startPunkt, CFloatVect& endPunkt);
    // Stores two absolute positions in relative form. Nothing is stored when
    // the spline has no segments or a position lies beyond it. A t beyond its
    // segment is stored as 1.0, and on a segment of length 0 as 0.0.
    void SetPositionen(const CSpline& spline, CSplinePos start, CSplinePos ende);
    void GetRelPositionen(CSplinePos& start, CSplinePos& ende) const;
    // Stores two relative positions; with a point list, an end at the end
    // node of a closed list moves to node 0 and positions beyond the list
    // store nothing.
    void SetRelPositionen(const CSFloatVectArray* punkte, CSplinePos start, CSplinePos ende);
    // Whether the curve is valid on the spline; normalises ends at the
    // spline's end node and t above 1.0, and resets a curve lying beyond the
    // spline to segment 0 at both ends.
    bool CheckPositionen(const CSpline& spline);
    void SwapPositionen();

    // Version 1 and a count of the 16-bit words that follow, so that readers
    // skip surplus words and take 0 for missing ones.
    void Serialize(CArchive& ar) override;

    int16_t GetDichte() const { return m_Dichte; }
    void SetDichte(int16_t dichte) { m_Dichte = dichte; }
    int16_t GetSonderlageTyp() const { return m_SonderlageTyp; }
    void SetSonderlageTyp(int16_t typ) { m_SonderlageTyp = typ; }
    int16_t GetGehrungUeberlappung() const { return m_GehrungUeberlappung; }
    void SetGehrungUeberlappung(int16_t wert) { m_GehrungUeberlappung = wert; }
    int16_t GetGehrungEckenrundung() const { return m_GehrungEckenrundung; }
    void SetGehrungEckenrundung(int16_t wert) { m_GehrungEckenrundung = wert; }
    int16_t GetNummer() const { return m_Nummer; }
    void SetNummer(int16_t nummer) { m_Nummer = nummer; }
    int16_t GetStartSegment() const { return m_Start.segment; }
    void SetStartSegment(int16_t segment) { m_Start.segment = segment; }
    int16_t GetEndSegment() const { return m_Ende.segment; }
    void SetEndSegment(int16_t segment) { m_Ende.segment = segment; }
    // Relative t.
    void SetStartT(double t) { m_Start.t = t; }
    void SetEndT(double t) { m_Ende.t = t; }

private:
    // An end at the spline's end node (segment = count, t 0.0) moves to
    // node 0 when the spline closes within the node tolerance; otherwise, with
    // toLastSegment, to the end of the last segment.
    static void NormaliseEndNode(const CSpline& spline, CSplinePos& pos, bool toLastSegment);
    // Reads the special-layer words of a record with `rest` counted words
    // left after the ends and the density, and skips the surplus.
    void ReadSonderlageWords(CArchive& ar, int rest);

    CSplinePos m_Start{0.0, -1, 0};
    CSplinePos m_Ende{0.0, -1, 0};
    int16_t m_Dichte = 0;
    int16_t m_SonderlageTyp = SonderlageKeine;
    int16_t m_GehrungUeberlappung = 0;
    int16_t m_GehrungEckenrundung = 0;
    int16_t m_Nummer = -1;  // set by CLagenListe::SetNummern; never stored
};

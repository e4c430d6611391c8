#pragma once
// The coarse structure of a contour or centre line: corners at nodes, arcs
// and straights between positions, and of a contour its feature points
// (corners and bends, each with the side to which it turns).
//
// Every contour keeps its figure on its right-hand side, so a CEckePlus (a
// right turn) is a convex corner and a CEckeMinus (a left turn) a concave
// one; an arc with Seite 1 bends to the right (convex).

#include <cstdint>
#include <memory>

#include "geometry/SplinePos.h"
#include "platform/core/Object.h"
#include "vaskort/konturen/BesitzListe.h"

class CSpline;
class CSPArray;

// The stored kinds of the elements.
enum class ElementArt : int32_t {
    EckePlus = 0,
    EckeMinus = 1,
    Bogen = 2,
    Gerade = 3,
    Bereich = 4,
};

class CKonturElement : public CObject {
public:
    virtual CSplinePos GetStartPos() const = 0;
    virtual CSplinePos GetEndPos() const = 0;
    virtual bool IstEcke() const { return false; }
    // A copy with every member of the element's class.
    virtual std::unique_ptr<CKonturElement> Kopie() const = 0;

    ElementArt m_Art;

protected:
    explicit CKonturElement(ElementArt art) : m_Art(art) {}
    CKonturElement(const CKonturElement&) = default;
    CKonturElement& operator=(const CKonturElement&) = default;
};

// A corner at node Segment; Winkel is its turn in degrees, in [0, 360).
class CEcke : public CKonturElement {
public:
    CSplinePos GetStartPos() const override { return CSplinePos(0.0, m_Segment); }
    CSplinePos GetEndPos() const override { return CSplinePos(0.0, m_Segment); }
    bool IstEcke() const override { return true; }

    int16_t m_Segment = 0;
    double m_Winkel = 0.0;

protected:
    CEcke(ElementArt art, int16_t segment, double winkel)
        : CKonturElement(art), m_Segment(segment), m_Winkel(winkel) {}
};

// A node where the contour turns right (corner turn +1).
class CEckePlus : public CEcke {
public:
    CEckePlus(int16_t segment, double winkel) : CEcke(ElementArt::EckePlus, segment, winkel) {}
    std::unique_ptr<CKonturElement> Kopie() const override {
        return std::make_unique<CEckePlus>(*this);
    }
};

// A node where the contour turns left (corner turn -1).
class CEckeMinus : public CEcke {
public:
    CEckeMinus(int16_t segment, double winkel) : CEcke(ElementArt::EckeMinus, segment, winkel) {}
    std::unique_ptr<CKonturElement> Kopie() const override {
        return std::make_unique<CEckeMinus>(*this);
    }
};

// A piece of curve from (StartT, StartSegment) to (EndT, EndSegment).
class CKurvenStueck : public CKonturElement {
public:
    CSplinePos GetStartPos() const override { return CSplinePos(m_StartT, m_StartSegment); }
    CSplinePos GetEndPos() const override { return CSplinePos(m_EndT, m_EndSegment); }
    void SetStartPos(const CSplinePos& pos) {
        m_StartT = pos.t;
        m_StartSegment = pos.segment;
    }
    void SetEndPos(const CSplinePos& pos) {
        m_EndT = pos.t;
        m_EndSegment = pos.segment;
    }

    double m_StartT = 0.0;
    double m_EndT = 0.0;
    int16_t m_StartSegment = 0;
    int16_t m_EndSegment = 0;

protected:
    CKurvenStueck(ElementArt art, const CSplinePos& start, const CSplinePos& end)
        : CKonturElement(art),
          m_StartT(start.t),
          m_EndT(end.t),
          m_StartSegment(start.segment),
          m_EndSegment(end.segment) {}
};

// An arc: Seite 1 when its tangent turns with a negative cross product (to
// the right); Drehung is its accumulated turn in degrees.
class CBogen : public CKurvenStueck {
public:
    CBogen(const CSplinePos& start, const CSplinePos& end, uint8_t seite, double drehung)
        : CKurvenStueck(ElementArt::Bogen, start, end), m_Seite(seite), m_Drehung(drehung) {}
    std::unique_ptr<CKonturElement> Kopie() const override {
        return std::make_unique<CBogen>(*this);
    }

    uint8_t m_Seite;
    double m_Drehung;
};

// A straight; Richtung in degrees, in [0, 360).
class CGerade : public CKurvenStueck {
public:
    CGerade(const CSplinePos& start, const CSplinePos& end, double richtung)
        : CKurvenStueck(ElementArt::Gerade, start, end), m_Richtung(richtung) {}
    std::unique_ptr<CKonturElement> Kopie() const override {
        return std::make_unique<CGerade>(*this);
    }

    double m_Richtung;
};

// A stretch of curve without further description.
class CBereich : public CKurvenStueck {
public:
    CBereich(const CSplinePos& start, const CSplinePos& end)
        : CKurvenStueck(ElementArt::Bereich, start, end) {}
    std::unique_ptr<CKonturElement> Kopie() const override {
        return std::make_unique<CBereich>(*this);
    }
};

// An owning list of elements.
using CKonturElementListe = CBesitzListe<CKonturElement>;

// The stored kinds of feature points: corners by their element kind, bends by
// the sign of their curvature (positive: the contour turns left, concave).
enum class MerkPunktArt : int32_t {
    EckePlus = 0,
    KruemmungNegativ = 1,
    EckeMinus = 2,
    KruemmungPositiv = 3,
    Keine = 5,
};

class CMerkPunkt : public CObject {
public:
    CMerkPunkt() = default;
    CMerkPunkt(MerkPunktArt art, int16_t segment, double t)
        : m_Art(art), m_Segment(segment), m_T(t) {}

    // (T, Segment); (0, -1) for a point of kind Keine.
    CSplinePos GetPos() const {
        return m_Art == MerkPunktArt::Keine ? CSplinePos(0.0, -1) : CSplinePos(m_T, m_Segment);
    }

    MerkPunktArt m_Art = MerkPunktArt::Keine;
    int16_t m_Segment = -1;
    double m_T = 0.0;
};

// An owning list of feature points, sorted by position.
using CMerkPunktListe = CBesitzListe<CMerkPunkt>;

// Empties liste and fills it with the corners, arcs and straights of kurve
// in curve order. A corner at node 0 only when kurve is closed within 0.1.
void ZerlegeInElemente(const CSpline& kurve, CKonturElementListe& liste);
// Appends a copy of every corner, arc and straight of quelle to ziel.
void ElementeKopieren(CKonturElementListe& ziel, const CKonturElementListe& quelle);
// The first arc, straight or stretch of liste whose span contains pos (a
// piece whose end lies before its start wraps over the end of the contour);
// nullptr when there is none.
CKonturElement* FindeStueckAnPos(const CKonturElementListe& liste, const CSplinePos& pos);
// Inserts punkt before the first point with a larger position (segment, then
// T); equal positions keep their order. Takes ownership.
void MerkPunktEinfuegen(CMerkPunktListe& liste, std::unique_ptr<CMerkPunkt> punkt);
// The positions of quelle strictly between a and b on kurve, in the order
// from a towards b (over the end of the contour when b lies before a); each
// part keeps quelle's order. Returns their number.
int PositionenZwischen(CSPArray& out, const CSpline& kurve, const CSplinePos& a,
                       const CSplinePos& b, const CSPArray& quelle);

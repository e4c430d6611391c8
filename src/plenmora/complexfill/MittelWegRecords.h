#pragma once
// The records of a centred run, the travel run of the complex fill that
// follows the centre courses of a chain of sub-blocks: the centre-course
// point as the run sees it, the travel point chosen from it, the path element
// that covers one stretch of the run, and the bundles and bundle groups that
// the swing forms. All live for one centred run only.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedObList.h"
#include "platform/core/Array.h"
#include "platform/core/Object.h"
#include "plenmora/records/SubBlockOutl.h"

class CArchive;
class CCurveElement;
struct CULVerlaufPunkt;

// One point of a sub-block's centre course.
struct CMittelWegPunkt {
    // Marks: a break point of the run, and the points added at an element's
    // end that take the contour lengths of the curve's first or last node.
    static constexpr int16_t kBruch = 1;
    static constexpr int16_t kErsterKnoten = 2;
    static constexpr int16_t kLetzterKnoten = 4;
    // Bytes of the archived record.
    static constexpr int kArchivGroesse = 72;

    CMittelWegPunkt() = default;
    // The course point's fields up to its clearance, the sub-block, the
    // marks and the course point's end mark.
    CMittelWegPunkt(const CULVerlaufPunkt& punkt, CSubBlockOutl* block, int16_t marken);

    CFloatVect m_Punkt;
    CFloatVect m_ZeilenStart;
    CFloatVect m_ZeilenEnde;
    CSplinePos m_PosStart{0.0, -1, 0};  // segment -1: off the contour
    CSplinePos m_PosEnde{0.0, -1, 0};
    int32_t m_ZeilenNr = -1;
    int32_t m_KnotenIndex = -1;
    double m_Abstand = 0.0;  // clearance from the contour; -1.0 not computed
    CSubBlockOutl* m_pBlock = nullptr;  // not owned
    int16_t m_Marken = 0;
    int16_t m_EndMarke = 0;
};

// One travel point of a path element, made from the point at m_QuellIndex
// of the element's centre-course points.
struct CHolRunPunkt : CMittelWegPunkt {
    static constexpr int kArchivGroesse = 92;

    CHolRunPunkt() = default;
    CHolRunPunkt(const CMittelWegPunkt& punkt, int32_t index)
        : CMittelWegPunkt(punkt),
          m_QuellIndex(index),
          m_Referenz(punkt.m_Punkt),
          m_ReferenzAbstand(punkt.m_Abstand) {}

    int32_t m_QuellIndex = -1;
    CFloatVect m_Referenz;  // the position before the swing
    double m_ReferenzAbstand = -1.0;
};

// Arrays of the two records with the order in which the points were taken
// from the centre course: +1 ascending, -1 descending, 0 neither. Archived
// as the count and the records field by field; a sub-block reference is
// written as 0 and read back as null (a pointer means nothing in a file).
class CMittelWegPunktArray : public CArray<CMittelWegPunkt, const CMittelWegPunkt&> {
public:
    void Serialize(CArchive& ar) override;
    int16_t m_Richtung = 0;
};

class CHolRunPunktArray : public CArray<CHolRunPunkt, const CHolRunPunkt&> {
public:
    void Serialize(CArchive& ar) override;
    int16_t m_Richtung = 0;
};

// One path element: the stretch of a centred run through a chain of
// sub-blocks, each entered and left through opposite pair edges.
class CHolRunAbschnitt : public CObject {
public:
    CHolRunAbschnitt() = default;
    CHolRunAbschnitt(const CHolRunAbschnitt&) = delete;
    CHolRunAbschnitt& operator=(const CHolRunAbschnitt&) = delete;

    // Both point arrays, the curve, the sub-blocks with their edges and
    // corners, the flags, the swing signs and the route from the other
    // element; the lead-in and the link record stay.
    void KopiereKopf(const CHolRunAbschnitt& anderer);
    // The length of the centre-course points from a to b (a < 0: 0, b < 0:
    // the last); 0.0 for a > b or b beyond the last point.
    double GetLaenge(int a, int b) const;
    // The same course through the same sub-blocks; end edges count as equal
    // when both are cross edges.
    bool IsGleicherVerlauf(const CHolRunAbschnitt& o) const;
    // The same course run the other way.
    bool IsGegenVerlauf(const CHolRunAbschnitt& o) const;
    // Splits the element at side a of sub-block X: the part beyond it as a
    // new element (owned by the caller), or null when it does not split.
    CHolRunAbschnitt* Teile(CSubBlockOutl* X, int16_t a);
    // The centre-course point a travel point was made from; null when its
    // source index lies outside the point array.
    const CMittelWegPunkt* GetQuellPunkt(const CHolRunPunkt& punkt) const;

    CMittelWegPunktArray m_Punkte;
    CHolRunPunktArray m_HolRunPunkte;
    CSFloatVectArray m_Anlauf;  // stitched before the travel points
    CCurveElement* m_pKurve = nullptr;       // not owned
    CSubBlockOutl* m_pErsterBlock = nullptr;  // not owned
    int16_t m_EintrittKante = -1;
    int16_t m_EintrittEcke = -1;
    CSubBlockOutl* m_pLetzterBlock = nullptr;  // not owned
    int16_t m_AustrittKante = -1;
    int16_t m_AustrittEcke = -1;
    CAnfahrPunktArray m_Weg;
    // The turn at a pair edge that leads into this element; no sub-block
    // when none.
    CAnfahrPunkt m_Verbindung;
    uint8_t m_bAngepasst = 0;
    uint8_t m_bGruppiert = 0;
    uint8_t m_bErledigt = 0;
    uint8_t m_bZurueckgehalten = 0;
    int16_t m_StartSchwung = 0;
    int16_t m_EndSchwung = 0;

private:
    // Steps of Teile: the route split at a cross edge or a pair edge; the
    // index at which the new element's route begins, -1 when none.
    int SplitteWegQuer(CSubBlockOutl* X, int16_t a, CHolRunAbschnitt& neu);
    int SplitteWegPaar(CSubBlockOutl* X, int16_t a, CHolRunAbschnitt& neu);
    // The first point that moves to the new element, -1 when none.
    int FindePunktTeilung(const CHolRunAbschnitt& neu) const;
};

// The owner deletes the elements (DeleteAll); the destructor only drops
// the nodes.
class CHolRunAbschnittListe : public CTypedObList<CHolRunAbschnitt> {
public:
    CHolRunAbschnittListe() : CTypedObList(10) {}
    ~CHolRunAbschnittListe() override { RemoveAll(); }
    CHolRunAbschnittListe(const CHolRunAbschnittListe&) = delete;
    CHolRunAbschnittListe& operator=(const CHolRunAbschnittListe&) = delete;
    void DeleteAll();
};

// The elements that run through the same stretch of sub-blocks; it owns
// none of them.
class CHolRunBuendel : public CObject {
public:
    CHolRunBuendel() = default;
    ~CHolRunBuendel() override { m_Abschnitte.RemoveAll(); }
    CHolRunBuendel(const CHolRunBuendel&) = delete;
    CHolRunBuendel& operator=(const CHolRunBuendel&) = delete;

    // Splits the first element whose route runs through X at side a (the new
    // element also goes after it into liste) and moves the new element and
    // every later one into a new bundle (owned by the caller); null when no
    // element runs through X or nothing would move.
    CHolRunBuendel* Teile(CSubBlockOutl* X, int16_t a, CHolRunAbschnittListe& liste);
    // Appends the other bundle's elements (when it has any) and clears the
    // grouped flag.
    void Anhaengen(const CHolRunBuendel& anderer);
    // The number of route steps of all elements.
    INT_PTR GetAnzahlWege() const;
    // The step crosses a step of the elements in the same sub-block.
    bool Kreuzt(const CAnfahrPunkt& r) const;
    // Every step of the element crosses the bundle (false without steps).
    bool KreuztAlle(const CHolRunAbschnitt& e) const;
    // The bundle has elements and every step of them crosses the other.
    bool KreuztBuendel(const CHolRunBuendel& anderer) const;
    // Holds every element back.
    void HaltZurueck();
    // Some element shares a pair edge of a sub-block with e's route.
    bool HatGemeinsameWege(const CHolRunAbschnitt& e) const;
    CHolRunAbschnitt* GetErster() const { return m_Abschnitte.GetHead(); }
    CHolRunAbschnitt* GetLetzter() const { return m_Abschnitte.GetTail(); }

    CHolRunAbschnittListe m_Abschnitte;
    uint8_t m_bGruppiert = 0;
};

class CHolRunBuendelListe : public CTypedObList<CHolRunBuendel> {
public:
    CHolRunBuendelListe() : CTypedObList(10) {}
    ~CHolRunBuendelListe() override { RemoveAll(); }
    CHolRunBuendelListe(const CHolRunBuendelListe&) = delete;
    CHolRunBuendelListe& operator=(const CHolRunBuendelListe&) = delete;
    // Deletes the bundles, never their elements.
    void DeleteAll();
};

// The bundles that share one course (the first is the reference) and the
// further bundles that touch it; it owns none of them.
class CHolRunBuendelGruppe : public CObject {
public:
    CHolRunBuendelGruppe() = default;
    ~CHolRunBuendelGruppe() override {
        m_Buendel.RemoveAll();
        m_Beruehrend.RemoveAll();
    }
    CHolRunBuendelGruppe(const CHolRunBuendelGruppe&) = delete;
    CHolRunBuendelGruppe& operator=(const CHolRunBuendelGruppe&) = delete;

    CHolRunBuendelListe m_Buendel;
    CHolRunBuendelListe m_Beruehrend;
};

class CHolRunBuendelGruppenListe : public CTypedObList<CHolRunBuendelGruppe> {
public:
    CHolRunBuendelGruppenListe() : CTypedObList(10) {}
    ~CHolRunBuendelGruppenListe() override { RemoveAll(); }
    CHolRunBuendelGruppenListe(const CHolRunBuendelGruppenListe&) = delete;
    CHolRunBuendelGruppenListe& operator=(const CHolRunBuendelGruppenListe&) = delete;
    void DeleteAll();
};

// The middle of B's side at corner x across the odd edge k as a contour
// length: half the strip's length from the corner, forward or backward.
double GetSeitenMitte(CSubBlockOutl* B, const CSpline& kontur, int16_t x, int16_t k);
// A course point's distance from the side middle (length mitte, point M):
// along the contour from its row end on that side (zeilenEnde: cross edge
// 3), straight when that row end has no contour position.
double GetMittelPunktAbstand(const CSpline& kontur, const CULVerlaufPunkt& p, bool zeilenEnde,
                             double mitte, const CFloatVect& M);

// The centre-course point of sub-block B nearest the middle of its side at
// corner x across edge k: the first point for edge 2, the last for edge 0;
// for a cross edge found by descent from the first point. 0 without points.
int32_t SucheMittelPunktIndex(CSubBlockOutl* B, int16_t x, int16_t k);

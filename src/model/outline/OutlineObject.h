#pragma once
// The complex fill (kind 21): a fill area bounded by an outer contour and any
// number of secondary contours, with holes, islands, stitch-direction lines
// (plain mode) or stitch-direction curves on the contours (direction-curve
// mode, the "gegliederte Fläche"), cut lines that join holes to the boundary,
// and the settings of the colour-gradient fill with its interlock lines.
//
// Invariants: the two modes exclude each other (curve lists present means no
// direction lines, and the densities live in the curves); in direction-curve
// mode there is one curve list per boundary contour, the outer contour's
// first; one division word per island; the cut list always matches the cut
// marks of the contour points (every operation that changes contour points
// ends by rebuilding it). The object owns every contour, list, curve and cut
// record it holds; copies are deep.
//
// Contours are addressed by five 1-based indices (0 = not selected): hole,
// island, direction line, secondary contour, interlock line; the later kinds
// take precedence (GetKontur). Boundary contours are numbered 0 (outer) and
// 1..N (secondary). The error contour numbers 0 outer, 1..H holes, H + i the
// secondary contour i.
//
// The sources are split by topic: OutlineObject.cpp (construction, copying,
// contour access, densities, islands, errors), OutlineObjectSerialize.cpp,
// OutlineObjectKonturen.cpp (mode switch, orientation, inside tests, old
// direction lines), OutlineObjectSchleifen.cpp (loop check),
// OutlineObjectEndpunkt.cpp, OutlineMarken.cpp (the free point-mark and
// index helpers) and, for the cut list, OutlineObjectSchnitte.cpp and
// OutlineObjectUeberlappung.cpp.

#include <cstdint>

#include "fuellen/records/FillStructs.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/outline/KnotenPunkt.h"
#include "model/outline/LagenListenListe.h"
#include "model/outline/SchnittAuswahl.h"
#include "model/outline/SchnittBau.h"
#include "model/outline/SchnittListe.h"
#include "model/outline/SchnittMarken.h"
#include "platform/core/String.h"
#include "platform/core/WordArrays.h"

class CFloatLine;
class CSpline;
class CSPArrayList;
class CXPointArray;
struct ErrorVaskort;

// Kept on the first point of the first direction line once the lines were
// stored: they are in today's order (the cut marks are SchnittMarke's).
constexpr uint16_t kLagelinienOrdnung = 0x0800;

// The input commands under which a complex fill is edited.
enum KomplexEingabe : uint16_t {
    kKomplexAussenkontur = 32801,
    kKomplexGegliedert = 33077,
};

// Error codes a complex fill stores.
constexpr int kFehlerSchleife = -10;
constexpr int kFehlerSchnitteLoeschen = -20;
constexpr int kFehlerSchnitteFehlen = -25;

class COutlineObject : public CFlaechenObject {
    DECLARE_SERIAL(COutlineObject)

public:
    // Empty contours, the construction values and the program-wide gradient
    // defaults.
    COutlineObject();
    // The values of the context's parameter set; under the structured input
    // command the fill starts in direction-curve mode.
    explicit COutlineObject(const CEingabeKontext& context);
    ~COutlineObject() override;

    // ---- contour access (OutlineObject.cpp)

    // Never null: the outer contour is the fallback.
    CSFloatVectArray* GetKontur(int hole, int island, int line, int secondary, int interlock);
    // Steps to the next curve: secondary, hole, island, line, interlock.
    bool NextKonturIndex(int& hole, int& island, int& line, int& secondary, int& interlock) const;
    // 0 the outer contour, 1..N the secondary contours; null otherwise.
    CSFloatVectArray* GetKonturByIndex(int16_t i);
    const CSFloatVectArray* GetKonturByIndex(int16_t i) const;
    // 0 outer, i secondary i, -1 for anything else.
    int16_t GetKonturIndex(const CSFloatVectArray* contour) const;
    void GetKonturen(CSFloatVectArray& outer, CSFloatVectArrayList& secondary) const;
    void GetLoecher(CSFloatVectArrayList& holes) const;
    void GetAlleKonturen(CSFloatVectArrayList& list) const;
    // The point beside the contour (hole, secondary) at pos, the distance off
    // it but never nearer to another boundary or hole contour.
    void GetPunktNebenKontur(CFloatVect& out, int hole, int secondary, CSplinePos pos,
                             double distance);
    // The crossing of any curve with the segment nearest to point.
    bool FindeNaechstenSchnittpunkt(const CFloatLine& segment, CFloatVect& point);
    // Hole index (0-based) of a contour, -1 when it is no hole.
    int GetLochIndex(const CSFloatVectArray* contour) const;
    // The boundary contours 0..N; and those followed by the holes, the
    // contours a cut list is built from.
    SchnittBau::KonturFolge GetRandKonturen();
    SchnittBau::KonturFolge GetSchnittKonturen();
    // Calls visit(curve) for every curve in stepping order; with
    // onlyAreaContours the walk ends before the islands (the outer contour,
    // the secondary contours and the holes).
    template <class Visit>
    void FuerAlleKurven(bool onlyAreaContours, Visit visit);
    // Interlock lines over all groups, first and second curve of each in
    // turn (a group's further curves take no number); GetVerzahnungslinie is
    // 0-based (null outside).
    int GetVerzahnungslinienAnzahl() const;
    CSFloatVectArray* GetVerzahnungslinie(int n) const;
    // ---- interlock lines: lookup, input, partners, automatic mode (OutlineObjectVerzahnung*.cpp)
    // The curve's number, -1 when it is not a first or second curve.
    int GetVerzahnungslinienIndex(const CSFloatVectArray* curve) const;
    // The group whose first curve is curve; null otherwise.
    CSFloatVectArrayList* GetVerzahnungsPaar(const CSFloatVectArray* curve) const;
    // k 1-based: line k - 1 is a first curve alone in its group.
    bool IsVerzahnungslinieOhnePartner(int k) const;
    bool IsVerzahnungsAutomatik() const { return m_bFVLinienAuto != 0; }
    int GetFVBasisLinie() const { return m_FVBasisLinie; }
    // The two band widths in automatic mode; -1.0 for both and false otherwise.
    bool GetVerzahnungsAutomatikWerte(double* verzahn, double* unverzahn) const;
    // n 0-based: a generated line, hidden from point editing.
    bool IsAutoVerzahnungslinie(int n) const;
    // The context's current interlock line (1-based, count + 1 starts a new
    // line; point index -1 on a lone first curve starts its partner); p and
    // points relative to the start point. The list input may change points.
    bool InsertVerzahnungspunkt(CEingabeKontext& context, CFloatVect p);
    bool InsertVerzahnungspunkte(CEingabeKontext& context, CSFloatVectArray& points);
    // Line k (1-based) gets its partner at the parallel distance (|d| > 1.0).
    bool AddParalleleVerzahnungslinie(int k, double distance);
    bool SetVerzahnungsAutomatik(int basis, double verzahn, double unverzahn);
    bool BerechneAutoVerzahnungslinien();
    bool BeendeVerzahnungsAutomatik(bool nurBasis);
    void BehalteNurBasislinie();

    CSFloatVectArray& GetAussenkurve() { return m_Aussenkurve; }
    CSFloatVectArrayList& GetNebenkonturen() { return m_Nebenkonturen; }
    CSFloatVectArrayList& GetLochkurven() { return m_Lochkurven; }
    CSFloatVectArrayList& GetLagelinien() { return m_Lagelinien; }
    CSFloatVectArrayList& GetInseln() { return m_Inseln; }
    CSFloatVectArrayListList& GetVerzahnungslinien() { return m_Verzahnungslinien; }
    CLagenListenListe& GetLagenListen() { return m_LagenListen; }
    CShortArray& GetStichdichten() { return m_Stichdichten; }
    const CShortArray& GetStichdichten() const { return m_Stichdichten; }
    CDWordArray& GetInselTeilungen() { return m_InselTeilungen; }
    CSchnittListe& GetSchnitte() { return m_Schnitte; }
    CKnotenPunktArray& GetSchnittAnker() { return m_SchnittAnker; }
    CSchnittAuswahl& GetSchnittBearbeitung() { return m_SchnittBearbeitung; }

    // ---- stitch-direction curves (running number n over all lists, 1-based)

    CLageOutl* GetStichlagekurve(int n, CSFloatVectArray** contour, CLagenListe** list, int* k);
    CLagenListe* GetLagenListe(const CSFloatVectArray* contour);
    CSFloatVectArray* GetKonturDerLagenListe(const CLagenListe* list);
    int GetStichlagekurvenNummer(const CLagenListe* list, int k) const;
    int GetErsteStichlagekurveDerKontur(int i) const;
    int GetKonturIndexDerStichlagekurve(int n) const;
    CSFloatVectArray* GetKonturDerStichlagekurve(int n);
    uint16_t GetStichlagekurvenAnzahl() const;
    void DeleteLagenListen();
    bool IsGegliedert() const { return HasLagenListenOrSchnitte(); }
    bool HasLagenOrSchnitte() const;

    // ---- direction lines and densities

    bool HatEinfacheStichlage() const;
    CFloatVect GetStichlageRichtung() const;
    int SetStichlageRichtung(CFloatVect v);
    bool SetStichlageLinie(CFloatVect p0, CFloatVect p1);
    void SetStichdichte(int line, int curve, int16_t value);
    int16_t GetStichdichte(const CEingabeKontext& context);
    void SkaliereStichdichten(double factor);
    void SetAlleStichdichten(int16_t value);
    int16_t GetVerkuerzung() const { return m_Verkuerzung; }
    int32_t GetDistanzkompensation() const { return m_Distanzkompensation; }

    // ---- islands

    int GetInselTeilung(int n, int& first, int& second) const;
    void SetInselTeilung(int n, int kind, int first, int second);

    // ---- cut lines: queries of the list

    int GetSchnittAnzahl() const;
    // The n-th record (1-based) of list, or of the object's list; null outside.
    CSchnitt* GetSchnitt(int n, const CSchnittListe* list = nullptr) const;
    int GetSchnittNummer(const CSchnitt* cut) const;
    static double GetSchnittMindestabstand() { return 2.0; }
    static double GetSchnittParameter3() { return 3.0; }
    uint8_t GetSchnittOption() const { return m_bSchnittOption; }

    // ---- errors

    void SetFehlerAusErrorVaskort(const ErrorVaskort& report);
    void SetFehlerSchnitteFehlen();

    // ---- mode tests and switch (OutlineObjectKonturen.cpp)

    bool HasLagenListenOrSchnitte() const;
    bool HasLagenListen() const { return !m_LagenListen.IsEmpty(); }
    int GetEingabeKommando() const;
    int SwitchToLagenListen();

    // ---- orientation and inside tests

    // 1, -1 or 0, also kept in the contour. Samples on cut lines that run
    // through this contour both ways are skipped; spans (pairs of positions)
    // restrict the samples to them.
    int16_t GetKonturOrientierung(CSFloatVectArray* contour, const CSpline* spline = nullptr,
                                  CSPArrayList* spans = nullptr);
    bool IstRichtungInnen(CSFloatVectArray* contour, const CSpline& spline, CSplinePos pos,
                          CFloatVect point, bool otherSide);
    bool IstRichtungInnen2(CSFloatVectArray* contour, const CSpline& spline, CSplinePos pos,
                           CFloatVect point, bool otherSide);
    bool IstStreckeInnen(CSFloatVectArray* contour, const CSpline& spline, CSplinePos pos1,
                         CSplinePos pos2);

    // ---- old direction lines (loading older designs)

    static void RichteLagelinienAus(CSFloatVectArrayList& lines);
    static void SortiereLagelinien(CSFloatVectArrayList& lines, CShortArray& densities);

    // ---- contour loops (OutlineObjectSchleifen.cpp)

    bool PruefeKonturSchleifen(CSFloatVectArray* contour, const CSpline* spline, bool cutContext,
                               const CSPArray* cutPositions);
    bool SchleifeMitSchnitt(CSFloatVectArray* contour, const CSpline& spline, int16_t orientation,
                            const CXPointArray& crossings, const CSPArray* cutPositions);
    int16_t KlassifiziereSchleife(CSFloatVectArray* contour, const CSpline& spline,
                                  int16_t orientation, CSplinePos a, CSplinePos b,
                                  const CXPointArray& crossings, const CSPArray* cutPositions,
                                  bool* onLoop);
    bool PositionInInnenschleife(CSFloatVectArray* contour, const CSpline& spline,
                                 const int16_t* orientation, CSplinePos pos);
    bool SegmentKreuztLoch(CFloatVect a, CFloatVect b) const;

    // ---- contours as a whole and the end point (OutlineObjectEndpunkt.cpp)

    void SetKonturenClosed(uint8_t closed);
    uint8_t GetKonturenClosed() const { return m_bKonturenGeschlossen; }
    // The nearest position on the outer or a secondary contour; its tag is
    // the contour number.
    CSplinePos FindeNaechsteKonturPos(CFloatVect point) const;
    // Snaps a point (relative) onto the end of a special-layer curve pair.
    bool FangeEndpunkt(CFloatVect& point);

    // ---- cut list: overlap areas and validity (OutlineObjectUeberlappung.cpp)

    bool IsEinseitigerSchnitt(const CSchnitt* cut) const;
    bool IsUeberlappungsSchnitt(const CSchnitt* cut) const;
    bool HasUeberlappung(int16_t cutIndex) const;
    CSchnitt* FindEinseitigenSchnittInListe(const CSchnittListe& list, CFloatVect point,
                                            bool byStart) const;
    CSchnitt* FindEinseitigenSchnittAt(CFloatVect point, bool byStart) const;
    CSchnitt* FindVerkettetenSchnittInListe(const CSchnittListe& list, CSchnitt* cut) const;
    CSchnitt* FindVerkettetenSchnitt(CSchnitt* cut) const;
    bool FindUeberlappungsEndpunkt(CSchnitt* first, CSchnitt* second, int& node) const;
    bool IsUeberlappungsScheitel(const CSFloatVectArray* contour, int16_t node) const;
    bool FindUeberlappungAtPunktInListe(const CSFloatVectArray* contour, int16_t node,
                                        const CSchnittListe& list, CSchnitt** first,
                                        CSchnitt** second) const;
    bool FindUeberlappungAtPunkt(const CSFloatVectArray* contour, int16_t node, CSchnitt** first,
                                 CSchnitt** second) const;
    void MarkUeberlappungsPunkte();
    bool IsSchnittGueltig(CSchnitt* cut, const CSchnittListe& list) const;

    // ---- cut list: building and keeping in step (OutlineObjectSchnitte.cpp)

    int UpdateSchnittListe();
    int BuildSchnittListe(CSchnittListe& list);
    void SammleSchnittKanten(CKantenPosArray& out);
    // The end of the edge a neighbour is looked for at; for FindFolgeKante
    // AmStart walks backwards and AmEnde forwards.
    bool FindUmkehrKante(const CKantenPos& edge, const CKantenPosArray& set,
                         SchnittBau::KantenEnde side, CKantenPos& out) const;
    bool FindFolgeKante(const CKantenPos& edge, const CKantenPosArray& set,
                        SchnittBau::KantenEnde direction, CKantenPos& out) const;
    bool FillSchnitt(CSchnitt& cut, const CKantenPosArray& set, const CKantenPos& firstForward,
                     const CKantenPos& lastForward, const CKantenPos& firstReturn,
                     const CKantenPos& lastReturn) const;
    void EntferneSchnittKanten(const CSchnitt& cut, CKantenPosArray& set) const;
    CSchnitt* FindSchnitt(CFloatVect a, CFloatVect b) const;
    void SchnitteOnPointDeleted(int16_t index, const CSFloatVectArray* contour);
    void SchnitteOnPointsDeleted(const CSFloatVectArray* contour, int16_t first, int16_t count);
    void SchnitteOnPointInserted(int16_t index, const CSFloatVectArray* contour);
    void GetSchnittEndpunkte(const CSchnittListe& list, CPunktPosArray& out) const;
    void BereinigeSchnittFlags();

    // ---- the object interface

    void Serialize(CArchive& ar) override;
    CDataObject* Clone() const override;
    void CopyFrom(const CDataObject* other) override;
    void SetEndpunkt(CFloatVect punkt) override;
    void SetEndpunktNearest(CFloatVect punkt) override;

private:
    // Serialisation steps (OutlineObjectSerialize.cpp).
    WORD SchreibVersion();
    void SerializeSchreiben(CArchive& ar);
    void SerializeLesen(CArchive& ar);
    void SchreibeVerlaufsBlock(CArchive& ar, WORD version) const;
    void LeseVerlaufsBlock(CArchive& ar, WORD version);
    void SchreibeKonturen(CArchive& ar, WORD version);
    void LeseKonturen(CArchive& ar, WORD version);
    // The direction lines' order mark and the densities' normalisation.
    void LagelinienNachLaden();
    void DichtenNachLagelinien();
    // Whether d leaves the spline at pos into the area of a contour of the
    // orientation (or, with otherSide, out of it); false for orientation 0.
    static bool RichtungInnen(const CSpline& spline, CSplinePos pos, CFloatVect d,
                              int16_t orientation, bool otherSide);
    // The program-wide gradient defaults.
    void SetzeVerlaufsVorgaben();
    // Deletes every element of every list (destructor).
    void LoescheAlles();
    // Error contour number of a contour (0 outer, k + 1 hole k, H + i
    // secondary i), -1 when it belongs to none of them.
    int FehlerKonturNummer(const CSFloatVectArray* contour) const;

    // ---- members, in their order
    CSFloatVectArray m_Aussenkurve;
    CSFloatVectArrayList m_Nebenkonturen;
    CSFloatVectArrayList m_Lochkurven;
    CSFloatVectArrayList m_Lagelinien;
    CLagenListenListe m_LagenListen;
    CSFloatVectArrayList m_Inseln;
    CDWordArray m_InselTeilungen;
    CSFloatVectArrayListList m_Verzahnungslinien;
    CShortArray m_Stichdichten;
    int16_t m_Verkuerzung = 100;
    int32_t m_Distanzkompensation = 0;
    CSchnittListe m_Schnitte;
    CKnotenPunktArray m_SchnittAnker;
    CSchnittAuswahl m_SchnittBearbeitung;
    uint8_t m_bKonturenGeschlossen = 0;
    uint8_t m_bSchnittOption = 1;
    double m_MinLinienLaenge = 2.0;

public:
    // Filled by the structured calculation; the gradient fill's work curves
    // and area values. Never stored.
    RASTERLINIEN_START_ENDE m_RasterlinienStartEnde;
    CSFloatVectArrayList m_FVHilfskurven;
    // The gradient settings (the parameter set's keys).
    uint8_t m_FVMethodeStarkeVerzahnung = 1;
    double m_FVStichUeberlapp = 15.0;
    double m_FVStichUeberlappExtra = 10.0;
    uint8_t m_FVStichWegfallenErlaubt = 0;
    double m_FVErsatzStichLaenge = 10.0;
    uint8_t m_FVRasterlinienGesamt = 0;
    uint8_t m_FVUnterlegerUeberGruppe = 1;
    CShortArray m_FVGebietsWerte;
    CString m_FVReihe;
    double m_FVMindestDiffGraben = 0.0;
    double m_FVMindestRandAbstand = 0.0;
    double m_FVMindestBreite = 0.0;
    uint8_t m_bFVLinienAuto = 0;
    int32_t m_FVBasisLinie = -1;
    double m_FVVerzahnBreite = 20.0;
    double m_FVUnverzahnBreite = 10.0;

    // Plain-mode shortening and distance compensation, set by the parameter
    // code.
    void SetVerkuerzungWert(int16_t value) { m_Verkuerzung = value; }
    void SetDistanzkompensation(int32_t value) { m_Distanzkompensation = value; }
    double GetMinLinienLaenge() const { return m_MinLinienLaenge; }
    void SetMinLinienLaenge(double value) { m_MinLinienLaenge = value; }
    void SetSchnittOption(uint8_t value) { m_bSchnittOption = value; }
};

template <class Visit>
void COutlineObject::FuerAlleKurven(bool onlyAreaContours, Visit visit) {
    int loch = 0;
    int insel = 0;
    int linie = 0;
    int neben = 0;
    int verzahnung = 0;
    do {
        visit(*GetKontur(loch, insel, linie, neben, verzahnung));
    } while (NextKonturIndex(loch, insel, linie, neben, verzahnung) &&
             (!onlyAreaContours || (insel == 0 && linie == 0 && verzahnung == 0)));
}

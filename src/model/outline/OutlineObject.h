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
#include <vector>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/outline/konturen/KnotenPunkt.h"
#include "model/outline/lagen/LagenListenListe.h"
#include "model/outline/schnitte/SchnittAuswahl.h"
#include "model/outline/schnitte/SchnittBau.h"
#include "model/outline/schnitte/SchnittListe.h"
#include "model/outline/schnitte/SchnittMarken.h"
#include "platform/core/String.h"
#include "platform/core/WordArrays.h"
#include "plenmora/records/FillStructs.h"

class CFloatLine;
class CSpline;
class CSPArray;
class CSPArrayList;
class CListeKonturenMitLagen;
struct EditAuswahl;
class CDatenArray;
class CXPointArray;
class CXSplineLineArray;
struct ErrorVaskort;
// The colour-gradient fill's records.
class CBrueckenListe;
class CFarbVerlaufsBandListe;
class CFarbVerlaufsGebiet;
class CFarbVerlaufsGebietListe;
class CFarbVerlaufsNachbar;
class CFarbVerlaufsWegListe;
class CRasterlinienAbschnitt;
class CRasterlinienAbschnListe;
class CSchnittpunktListe;
struct OutlineFarbverlaufStruct;
struct CStichlagenPlatzierung;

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

    // ---- stitch-direction curves: order, re-anchoring, adding, dragging (OutlineObjectLagen*.cpp)

    // How the contour of ReanchorLage was edited at node Z (the stored numbers).
    enum LagenAnkerModus : int { kAnkerVerschoben = 0, kAnkerEingefuegt = 1, kAnkerGeloescht = 2 };
    // Handle codes of the curve drags.
    enum LagenGriff : int { kGriffStart = 0, kGriffEnde = 1, kGriffGanz = 2 };

    // Ladder order and placement geometry (OutlineObjectLagenOrdnung.cpp);
    // all positions absolute on the contour's closed spline.
    static bool IsLageOrderValid(CLageOutl* a, CLageOutl* b, const CSpline& spline);
    static void CleanupLagenListe(CLagenListe* list, const CSpline& spline, bool dropLater,
                                  CLageOutl* from, CLageOutl* to);
    static bool PlaceLageAtTip(const CSpline& spline, int16_t orientation, const CFloatLine& line,
                               CSplinePos from, CSplinePos to, CSplinePos& first,
                               CSplinePos& second);
    static bool FindLageAlongEdge(int node, CFloatVect direction, const CSpline& spline,
                                  int& first, int& second);

    // After one point edit (OutlineObjectLagenPunkt.cpp): the contour is
    // already changed, oldSpline is its closed spline from before.
    void ReanchorLagenForInsertedPoint(CSFloatVectArray* contour, const CSpline& oldSpline, int z,
                                       int16_t orientation = 0);
    void ReanchorLagenForDeletedPoint(CSFloatVectArray* contour, const CSpline& oldSpline, int z);
    void ReanchorLagenForMovedPoint(CSFloatVectArray* contour, const CSpline& oldSpline, int z);
    // One curve; false when it is to be deleted. Unset outputs (segment -1)
    // keep the old position.
    static bool ReanchorLage(CSplinePos start, CSplinePos end, CSplinePos& newStart,
                             CSplinePos& newEnd, const CSpline& oldSpline,
                             const CSpline& newSpline, int16_t orientation,
                             const CLagenListe* copies, int z, int mode);

    // After edits of runs of points (OutlineObjectLagenLauf.cpp). A removed
    // run may wrap past the contour's end (l + m beyond the old last index).
    void ReanchorLagenForRemovedPoints(CSFloatVectArray* contour, const CSpline& oldSpline,
                                       int16_t orientation, int l, int m);
    void ReanchorLagenForInsertedPoints(CSFloatVectArray* contour, const CSpline& oldSpline, int a,
                                        const CSFloatVectArray& inserted,
                                        int16_t orientation = 0);
    void ReanchorLagenForReplacedRange(CSFloatVectArray* contour, const CSFloatVectArray& oldPoints,
                                       int16_t orientation, CSplinePos k1, CSplinePos k2, int c,
                                       int d);
    static bool ReanchorLageRemovedPoints(CSplinePos start, CSplinePos end, CSplinePos& newStart,
                                          CSplinePos& newEnd, const CSpline& oldSpline,
                                          const CSpline& newSpline, int16_t orientation,
                                          const CLagenListe* copies, int l, int m);
    static bool ReanchorLageInsertedPoints(CSplinePos start, CSplinePos end, CSplinePos& newStart,
                                           CSplinePos& newEnd, const CSpline& oldSpline,
                                           const CSpline& newSpline, int16_t orientation,
                                           const CLagenListe* copies, int a, int count);
    static bool ReanchorLageReplacedRange(CSplinePos start, CSplinePos end, CSplinePos& newStart,
                                          CSplinePos& newEnd, const CSpline& oldSpline,
                                          const CSpline& newSpline, int16_t orientation,
                                          const CLagenListe* copies, CSplinePos k1, CSplinePos k2,
                                          int c, int d, int last, CSplinePos k1New);

    // On a changed node list (OutlineObjectLagenAnker.cpp).
    static void ShiftLagenForInsertedPoint(CLagenListe* list, const CSpline& oldSpline, double d,
                                           int s);
    static void ShiftLagenForRemovedPoint(CLagenListe* list, const CSpline& oldSpline, int k);
    // kept: one byte per old node, non-zero when it survived; null = all.
    void ReanchorLagenListe(CSFloatVectArray* contour, const CSpline& oldSpline,
                            const CByteArray* kept, int16_t orientation);
    static bool MapLageToNewKontur(CSplinePos start, CSplinePos end, const CSpline& oldSpline,
                                   const CSpline& newSpline, int16_t orientation,
                                   const CByteArray& kept, CSplinePos& newStart,
                                   CSplinePos& newEnd);
    static bool RefindLageEnds(CSplinePos start, CSplinePos end, const CSpline& oldSpline,
                               const CSpline& newSpline, int16_t orientation, bool keepNodeEnds,
                               CSplinePos& newStart, CSplinePos& newEnd);
    // whichEnd 0 finds the end, 1 the start; newNode -1 for none.
    static bool RefindLageEnd(CSplinePos start, CSplinePos end, const CSpline& oldSpline,
                              const CSpline& newSpline, int16_t orientation, int whichEnd,
                              CSplinePos& out, int newNode);
    void RemoveInvalidLagen();
    static void RemoveLagenInKonturRange(CLagenListe* list, const CSpline& spline, int a, int b);

    // Adding and deleting (OutlineObjectLagenEdit.cpp); numbers are the
    // running curve numbers over all lists.
    bool AddLagenFromLine(CFloatVect first, CFloatVect second, int16_t density, int16_t form,
                          int& number);
    bool CanAddLagen() const;
    int InsertChordLage(CLagenListe* list, const CSpline& spline, CSplinePos a, CSplinePos b,
                        int16_t density, int16_t form);
    bool AddTipLage(CLagenListe* list, const CSpline& spline, int16_t orientation,
                    const CFloatLine& line, bool& appended, int16_t density, int16_t form);
    // pairs is emptied and refilled with (entering, leaving) records side by
    // side: pair i at 2i and 2i + 1.
    static void PairLageHits(CLagenListe* list, const CSpline& spline,
                             const CXSplineLineArray& entering, const CXSplineLineArray& leaving,
                             CXSplineLineArray& pairs);
    static void GetLagenRegion(CLagenListe* list, const CSpline& spline, CSplinePos pos,
                               CSplinePos& ownFrom, CSplinePos& ownTo, CSplinePos& oppositeFrom,
                               CSplinePos& oppositeTo);
    bool DeleteLage(int& number);
    bool IsSonderlage(int number);
    bool GetSonderlage(int number, int16_t& form, int16_t& overlap, int16_t& rounding);
    bool SetSonderlage(int number, int16_t form, int16_t overlap, int16_t rounding);

    // Handle drags (OutlineObjectLagenGriff.cpp): DragLageHandle and the two
    // under it change nothing; MoveLageHandle commits (point in design
    // coordinates, the others relative to the object).
    bool MoveLageHandle(int number, int handle, CFloatVect point, int& outNumber);
    bool DragLageHandle(int number, const CSpline& spline, int handle, CFloatVect point,
                        CSplinePos& start, CSplinePos& end, int& outNumber);
    bool DragLageEnd(int number, const CSpline& spline, int endFlag, CFloatVect point,
                     CSplinePos& start, CSplinePos& end, int& outNumber);
    bool DragLageParallel(int number, const CSpline& spline, CFloatVect point, CSplinePos& start,
                          CSplinePos& end, int& outNumber);

    // The end point snapped back onto the nearest contour after a geometry
    // change; true when it moved (the end-changed flag is then set).
    bool UpdateEndpunkt();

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

    // ---- cut-line queries, contour nodes, insertion, deletion and contour
    // split and merge (OutlineObjectSchnittAbfragen.cpp, OutlineObjectKnoten.cpp,
    // OutlineObjectSchnittEingabe.cpp, OutlineObjectUeberlappungAufloesen.cpp,
    // OutlineObjectSchnittLoeschen.cpp, OutlineObjectKonturTeilung.cpp)

    // Lists of cut records that do not own them; every query empties its out
    // list first.
    using SchnittZeiger = std::vector<CSchnitt*>;
    using KonturZeiger = std::vector<CSFloatVectArray*>;

    void GetSchnitteAmPunkt(CSFloatVectArray* contour, int16_t node, SchnittZeiger& out);
    void GetSchnitteAmPunktInListe(CSFloatVectArray* contour, int16_t node, SchnittZeiger& out,
                                   const CSchnittListe* list);
    void SammleSchnitteAmPunkt(CSFloatVectArray* contour, int16_t node, SchnittZeiger& out,
                               const CSchnittListe& list);
    // side 0 both chains, 1 and 2 the chain on that side of the orientation
    // (0 = the orientation of the first forward edge's contour).
    void GetAbzweigendeSchnitte(CSchnitt* cut, SchnittZeiger& out, int side, int16_t orientation);
    // Each dependent cut once, even when damaged marks form a ring.
    void GetAbhaengigeSchnitte(CSchnitt* cut, SchnittZeiger& out, int16_t orientation);
    void GetSchnitteZwischen(CSFloatVectArray* contour, CSplinePos from, CSplinePos to,
                             SchnittZeiger& out);
    void GetSchnitteAnPos(CSFloatVectArray* contour, CSplinePos pos, SchnittZeiger& out);
    void GetSchnitteAnPosInListe(CSFloatVectArray* contour, CSplinePos pos, SchnittZeiger& out,
                                 const CSchnittListe& list);
    void GetSchnitteBeiPos(CSFloatVectArray* contour, const CSpline& spline, CSplinePos pos,
                           SchnittZeiger& out);
    void GetSchnitteMitEndeNahe(CSFloatVectArray* contour, int16_t node, float tolerance,
                                SchnittZeiger& out);
    void FindSchnittEnden(CSFloatVectArray* contour, int16_t node, CSchnitt*& first,
                          CSchnitt*& second, const CSchnittListe& list);
    bool FindSchnittMitInnenpunkt(CSFloatVectArray* contour, int16_t node, CSchnitt*& out);
    void GetAnschlussSchnitte(CSchnitt* cut, CSchnitt*& atStart, CSchnitt*& atEnd);
    void GetDeckungsgleicheKnoten(CSFloatVectArray* contour, int16_t node, CPunktPosArray& out,
                                  bool rebuiltList);
    // Flags: 0 the boundary leaves the occurrence by the edge after it, 1 by
    // the edge before it; flag3 is 1 when the third has the first's flag.
    bool GetRandKnoten(CSFloatVectArray* contour, int16_t node, CPunktPos& first,
                       CPunktPos& second, int& flag1, int& flag2, CPunktPos* third = nullptr,
                       int* flag3 = nullptr);
    void BuildKnotenPunkte(CKnotenPunktArray& out);
    void GetVerbundeneKonturen(CSFloatVectArray* contour, KonturZeiger& out);
    bool IsKnotenBelegt(CSFloatVectArray* contour, const CSpline* spline, int16_t node);
    bool IsSchnittEndpunkt(CSFloatVectArray* contour, int16_t node, bool rebuiltList);
    bool IsEndpunktVonSchnitt(const CSFloatVectArray* contour, int16_t node, CSchnitt* cut) const;
    bool IsNaheSchnittEnde(CSchnitt* cut, const CSFloatVectArray* contour, int16_t node,
                           double tolerance) const;
    bool SchnittBeruehrtPos(const CSchnitt* cut, const CSFloatVectArray* contour, CSplinePos pos,
                            int side) const;
    bool IsSchnittAnPos(CSFloatVectArray* contour, CSplinePos pos, bool overlapTest);
    bool IsSchnittAmKnoten(CSFloatVectArray* contour, int16_t node, bool overlapTest);
    bool IsSchnittAnPosInListe(CSFloatVectArray* contour, CSplinePos pos, const CSchnittListe& list,
                               bool overlapTest);
    bool IsPosImSchnitt(CSFloatVectArray* contour, CSplinePos pos);
    bool IsKnotenImSchnitt(CSFloatVectArray* contour, int16_t node);
    bool HabenGemeinsamenSchnitt(CSFloatVectArray* contour, int16_t a, int16_t b);
    bool IsSchnittInEinerKontur(const CSchnitt* cut) const;
    // Each walk goes once round the contour at most.
    bool IsPosInUeberlappung(CSFloatVectArray* contour, CSplinePos pos, CSchnitt** atPos = nullptr,
                             CSchnitt** first = nullptr, CSchnitt** second = nullptr);
    bool IsBereichInUeberlappung(CSFloatVectArray* contour, int16_t first, int16_t last);

    // Contour nodes for cut ends (OutlineObjectKnoten.cpp). The references
    // handed in stay valid for the changed contour; the spline is rebuilt.
    int16_t SetzeSchnittKnoten(CSplinePos& pos, CSFloatVectArray* contour, CSpline& spline,
                               int excluded, const CFloatVect* target, CPunktPosArray* points,
                               CSPArray* positions, CLagenListe* curves, bool shiftCuts,
                               bool invert);
    // `inserted` is the position that was split; `spline` the one before.
    void OnKnotenEingefuegt(CSplinePos inserted, CSFloatVectArray* contour, const CSpline& spline,
                            CPunktPosArray* points, CSPArray* positions, CLagenListe* curves,
                            bool shiftCuts);
    void OnKnotenEntfernt(int16_t removed, CSFloatVectArray* contour, const CSpline& spline,
                          CPunktPosArray* points, CSPArray* positions, CLagenListe* curves,
                          bool shiftCuts);

    // Entering a cut line (OutlineObjectSchnittEingabe.cpp): P1 and P2 in
    // design coordinates; the new cut's number, or -1.
    bool KannSchnitteEingeben() const;
    bool SchnittEingeben(CFloatVect p1, CFloatVect p2, int16_t& number);
    bool SchnittZuLoch(CFloatVect p1, CFloatVect p2, int16_t& number);
    bool SchnittInKontur(int16_t contourNumber, CFloatVect p1, CFloatVect p2, int16_t& number);
    bool SchnittEinfuegen(int16_t contourNumber, CSplinePos from, CSplinePos to, int16_t& number);
    bool LochAnbinden(CSFloatVectArray* boundary, CSplinePos b, CSFloatVectArray* hole,
                      CSplinePos h, int16_t& number);
    // side 1 takes the other side of the contour as the area (a hole).
    void FindeSchnittTreffer(CSFloatVectArray* contour, CFloatVect p1, CFloatVect p2,
                             CXSplineLineArray& entering, CXSplineLineArray& leaving, int side);

    // Overlap areas dissolved (OutlineObjectUeberlappungAufloesen.cpp). The
    // changed flag tells that the contours changed even when the result is
    // false.
    bool AufloesenUeberlappung(CSchnitt*& cut, bool tidy, CSPArray* positions, uint16_t* flagWord,
                               bool* noCut, bool* changed);
    bool RemoveUeberlappung(int16_t cutIndex, bool* changed = nullptr);

    // Deleting and carrying out cut lines (OutlineObjectSchnittLoeschen.cpp).
    // The renumbering array pairs each boundary contour at the start with the
    // contour that holds it now.
    bool LoescheSchnitt(int16_t& number, bool& changed, bool removeInserted);
    bool LoescheAlleSchnitte(bool* changed, bool removeInserted, CShortArray* renumbering,
                             bool clearAllFlags);
    bool EntferneSchnitt(CSchnitt*& cut, bool& changed, bool dropOnFailure, bool removeInserted,
                         CPunktPosArray* renumbering);
    bool ReduziereSchnitt(CSchnitt*& cut, bool& changed, bool dropOnFailure, bool removeInserted,
                          CPunktPosArray* renumbering);
    bool SchnittDurchfuehren(int16_t number);
    bool SchnittDurchfuehrenRekursiv(CSchnitt* cut);
    void LoeseSchnittMarken(CSchnitt* cut);
    void LoeseEinseitigenSchnittMarken(CSchnitt* cut);
    // Bit 0: b comes back along a right after it; bit 1 the other way round.
    int IsSpitze(const CKantenPos& a, const CKantenPos& b) const;
    bool EntferneSpitze(CKantenPos a, CKantenPos b, bool removeInserted,
                        CPunktPosArray* renumbering);
    // `segment` is the caller's position segment; the node decides.
    bool FindSpitzenSchnitt(CSFloatVectArray* contour, int16_t node, int16_t segment,
                            CSchnitt*& out);

    // Splitting and merging contours at a cut (OutlineObjectKonturTeilung.cpp).
    bool TrenneKontur(const CKantenPos& a, const CKantenPos& b, bool removeInserted,
                      CPunktPosArray* renumbering);
    bool VereinigeKonturen(CKantenPos a, CKantenPos b, bool removeInserted,
                           CPunktPosArray* renumbering);
    void AbgleichLagenBeimVereinigen(CLagenListe* survivor, const CSpline& survivorSpline, int i,
                                     CLagenListe* absorbed, const CSpline& absorbedSpline, int j);

    // ---- overlap areas made, cut drags previewed and cut lines moved
    // (OutlineObjectUeberlappungErzeugen.cpp, OutlineObjectSchnittVorschau.cpp,
    // OutlineObjectSchnittGelenke.cpp, OutlineObjectSchnittGriff.cpp,
    // OutlineObjectSchnittVerschieben.cpp). Cut numbers are 1-based; drag
    // points of the previews are relative to the object, the positions of
    // the commits in design coordinates.
    enum SchnittGriff : int16_t { kSchnittGriffStart = 0, kSchnittGriffEnde = 1, kSchnittGriffGanz = 2 };
    bool CanToggleUeberlappung(int16_t cutIndex);
    // S may get an overlap area with the cut handed out (see ToggleUeberlappung).
    bool FindUeberlappungsPartner(int16_t cutIndex, CSchnitt** partner = nullptr);
    // Creation first, else removal; newIndex the selected cut afterwards (0
    // after a removal).
    bool ToggleUeberlappung(int16_t cutIndex, int16_t& newIndex);
    bool CreateUeberlappung(int16_t cutIndex, int16_t& newIndex);
    void ResetSchnittBearbeitung() { m_SchnittBearbeitung.Reset(); }
    // Where the dragged handle would put the cut; changes nothing but out
    // (and, with final, the calculation error -10).
    bool PreviewSchnittEdit(int cutIndex, int handle, CFloatVect point, CSchnittAuswahl& out);
    bool CalcSchnittEndVerschiebung(int cutIndex, bool endFlag, CFloatVect point,
                                    CSchnittAuswahl& out, bool final);
    bool CalcSchnittVerschiebung(int cutIndex, CFloatVect point, CSchnittAuswahl& out, bool final);
    bool CalcUeberlappungsEndVerschiebung(CSchnitt* cut, bool endFlag, CFloatVect point,
                                          CSchnittAuswahl& out, bool final);
    bool PruefeSchnittGelenke(CSchnitt* cut, CFloatVect newPoint, bool endFlag);
    bool PruefeSchnittVerschiebung(CSchnitt* cut, CFloatVect newStart, CFloatVect newEnd);
    bool PruefeSelbstschnittNahe(CSFloatVectArray* contour, const CSpline& spline,
                                 const CXSplineLineArray& crossings, CSplinePos reference);
    // Moves the inner joints (and the cuts hanging on them) in proportion;
    // false, with nothing moved, when a joint lies beyond the cut's end.
    bool VerschiebeSchnittInnenpunkte(CSchnitt* cut, CFloatVect newStart, CFloatVect newEnd);
    // The commits: the moved cut's new number, 0 when nothing changed.
    int16_t EditSchnitt(uint16_t number, int16_t handle, CFloatVect position);
    int16_t MoveSchnittEnde(int number, bool second, CFloatVect position);
    int16_t MoveEinseitigesSchnittEnde(CSchnitt* cut, bool second, CFloatVect position);
    int16_t MoveSchnitt(int number, CFloatVect position);
    // One end of a two-sided cut on one side of its slit: the edge there,
    // its contour and whether the edge runs towards the end.
    struct SchnittSeite {
        CSFloatVectArray* kontur = nullptr;
        int kante = -1;
        bool zumEnde = false;
    };

private:
    // The contours and curve lists as they were before an edit's first
    // change, put back on a later refusal.
    struct SchnittSicherung;
    void SichereKonturen(SchnittSicherung& copy) const;
    void StelleKonturenHer(const SchnittSicherung& copy);
    SchnittSeite GetSchnittSeite(CSchnitt* cut, bool second, bool returnChain) const;
    // Side flag of a record to the chain that moves (orientation o).
    static bool IstRueckwegSeite(int16_t side, int16_t o) { return o < 0 ? side == 1 : side == 0; }
    bool PruefeSchnittGelenkeRing(CSchnitt* cut, CFloatVect newStart, CFloatVect newEnd,
                                  bool directionTest, std::vector<const CSchnitt*>& visited);
    bool VerschiebeInnenpunkteRing(CSchnitt* cut, CFloatVect newStart, CFloatVect newEnd,
                                   std::vector<const CSchnitt*>& visited);
    bool NeuesSchnittEnde(CSchnitt* cut, CFloatVect from, CFloatVect point, CSFloatVectArray* k,
                          int currentNode, int16_t o, bool final, CSplinePos& out,
                          CFloatVect& outPoint);
    bool PruefeNeueSchnittLinie(CSchnitt* cut, CFloatVect a, CFloatVect b, double endTolerance);
    // The one-sided end drag passes no cut but its own and its holder.
    bool NurEigeneSchnitteZwischen(CSchnitt* cut, bool endFlag, CSFloatVectArray* contour,
                                   const CSpline& spline, CSplinePos pos);
    // A slit within one contour: the new end stays on its own end's stretch.
    bool BleibtAufSeinerSeite(CSchnitt* cut, CSFloatVectArray* contour, const CSpline& spline,
                              int currentNode, CSplinePos pos);
    // The new landing of a moving end (n returned in node); false when the
    // end would not move.
    bool SetzeSchnittEndKnoten(CSplinePos& target, int& node, CFloatVect otherEnd,
                               SchnittSeite& moving, SchnittSeite& opposite,
                               CPunktPos* follow = nullptr);
    // The side of the cut's end that lies towards the point (off the line).
    bool SeiteZumPunkt(CSchnitt* cut, bool second, CFloatVect point, SchnittSeite& moving,
                       SchnittSeite& opposite) const;
    // Transfer, old landing tidied, curves carried: the end `second` of the
    // cut moves from `before` to node n of the moving contour.
    void SchnittEndeUmsetzen(CSchnitt* cut, SchnittSeite moving, SchnittSeite opposite, int n,
                             CFloatVect before);
    // The stretch between the old landing and node changes sides of the
    // slit; node becomes the landing's index afterwards, the result is the
    // index of the old landing on the opposite contour.
    int UebertrageStrecke(const SchnittSeite& moving, const SchnittSeite& opposite, int& node);
    void RaeumeAlteLandungAuf(CSFloatVectArray* contour, int node);
    int16_t BeendeSchnittEdit(CFloatVect newStart, CFloatVect newEnd);
    // Two cuts ending at different nodes of the wedge contour q are made to
    // meet in one: the apex stretch goes to v and u; the four edges follow.
    bool BuildUeberlappungsKontur(CSFloatVectArray* q, CSFloatVectArray* v, CSFloatVectArray* u,
                                  CKantenPos& rS, CKantenPos& eS, CKantenPos& rP, CKantenPos& eP);
    // The wedge contour of a new overlap area leaves the object with its
    // curve list; an outer wedge is replaced by the last secondary contour.
    void EntferneKeilKontur(CSFloatVectArray* wedge);

public:

private:
    // Steps of the cut-line editing: the references a node operation keeps
    // valid, the direction test at a node, a free node moved aside (true
    // when it had to be dropped) and a node removed with the closed seam kept.
    struct KnotenBezuege {
        CPunktPosArray* points;
        CSPArray* positions;
        CLagenListe* curves;
        bool shiftCuts;
    };
    bool SchnittRichtungAmKnoten(CSFloatVectArray* contour, const CSpline& spline, int node,
                                 CFloatVect p, const CFloatVect* target, bool invert);
    bool SchiebeKnotenBeiseite(CSplinePos& pos, CSFloatVectArray* contour, CSpline& spline,
                               int node, bool forward, CFloatVect p, const KnotenBezuege& refs);
    void EntferneKnoten(CSplinePos& pos, CSFloatVectArray* contour, CSpline& spline, int node,
                        const KnotenBezuege& refs);
    // Curved segments beside a cut end get a node near it; both indices follow.
    void SchaerfeSchnittKnoten(CSFloatVectArray* contour, CSpline& spline, int& node, int& other);
    // The direction curves of a divided contour: those inside w..v go to the
    // new contour's list, those across the cut are deleted.
    void TeileLagenAufKontur(CLagenListe* curves, CLagenListe* newCurves, const CSpline& old,
                             int w, int v, const CSFloatVectArray& c, const CSFloatVectArray& n);
    // The direction curves after the loop x..y was cut out (kante: the new edge).
    void UebertrageLagenNachSchleife(CSFloatVectArray* contour, const CSpline& old,
                                     const CSpline& now, int x, int y, int kante, int removed);
    // A record dropped as plain contour edges, when it is still in the list.
    void VerwerfeSchnitt(CSchnitt* cut, bool& changed);
    void LoeseEndMarkenAm(CSFloatVectArray* contour, int node);
    // A node deleted with the curves shifted; at the seam of a closed contour
    // point 1 takes point 0's place and node 1 goes.
    bool LoescheKnotenGeschlossen(CSFloatVectArray* contour, int node);
    // A free node inserted by a cut is deleted (true); otherwise, with
    // undoCorner, it loses its cut corner. keepShape spares shape nodes.
    bool RaeumeKnotenAuf(CSFloatVectArray* contour, int node, bool undoCorner, bool keepShape);
    void RaeumeTrennstelleAuf(CSFloatVectArray* contour, int junction);
    void RaeumeVereinigungAuf(CSFloatVectArray* m, int junction);
    // Out of the secondary or the hole list, with its curve list; deleted.
    void EntferneKonturMitLagen(CSFloatVectArray* contour, CPunktPosArray* renumbering);
    void UebernehmeLagenBeimVereinigen(const CSFloatVectArray& m, CLagenListe& lm, int i, int r,
                                       CLagenListe& ll, int j, int lLetzter);

public:
    // ---- the object interface

    void Serialize(CArchive& ar) override;
    CDataObject* Clone() const override;
    void CopyFrom(const CDataObject* other) override;
    void SetEndpunkt(CFloatVect punkt) override;
    void SetEndpunktNearest(CFloatVect punkt) override;

    // ---- point editing: inserting, deleting and moving contour points with the
    // follow-up of a contour edit (punkte/OutlineObjectPunkt*.cpp). Points
    // handed in are design coordinates; the context says what is edited.
    BOOL InsertPunkt(CEingabeKontext* context, CFloatVect punkt) override;
    BOOL InsertPunkte(CEingabeKontext* context, const CSFloatVectArray* punkte) override;
    // count points backwards from the current one (0 counts as 1, -1 clears
    // the fill down to its first outer point); 1 while the outer contour has points.
    BOOL DeletePunkt(CEingabeKontext* context, int count) override;
    // The shift of the start point: (0, 0) but in stitch-data mode.
    CFloatVect SetPunkt(CEingabeKontext* context, CFloatVect punkt) override;
    CFloatVect MoveAll(CEingabeKontext* context, CFloatVect offset) override;
    // Clears the generated cut marks (0x4000, 0x8000) on the nodes beside
    // index whose direction the edit (a LagenAnkerModus) turned, and on the
    // points joined to them; oldSpline is the contour's closed spline before.
    void PruefeTangenten(CSFloatVectArray* contour, const CSpline& oldSpline,
                         bool wasFirstEqualLast, int16_t index, int mode);
    // Removes a point of the outer contour; false when refused (a cut end
    // that cannot go with it, message 33186).
    bool DeleteAussenPunkt(int index);
    // After an end of the contour moved: closes the contour when the ends
    // met, or lets the other end follow when they were joined before.
    void HalteKonturGeschlossen(CSFloatVectArray* contour, int16_t& index, bool anchored,
                                bool wasJoined);
    // Merges the moved point with a neighbour nearer than 2.0.
    void VereinigeNahePunkte(CSFloatVectArray* contour, int16_t& index, bool anchored);
    // The same for a moved cut end; a neighbour that ends a cut stays.
    void VereinigeNahePunkteAmSchnitt(CSFloatVectArray* contour, int16_t& index);
    // Moves a cut end with every point joined to it; (0, 0).
    CFloatVect SetSchnittEndpunkt(CSFloatVectArray* contour, int index, CFloatVect p);

private:
    // Steps of the point editing: the curve or cut line of two clicks, the
    // insertion into each kind of contour, the deletion of a point of the
    // outer or a secondary contour, the removal from a list of an emptied
    // contour, the follow-up of an anchored edit and the regeneration of
    // the automatic interlock lines. A merge's removed index, -1 for none.
    BOOL KurveOderSchnittKlick(CEingabeKontext* context, CFloatVect punkt, int mode);
    int InsertRandPunkt(CEingabeKontext* context, CSFloatVectArray* contour, bool anchored,
                        CFloatVect p);
    int InsertRandPunkte(CEingabeKontext* context, CSFloatVectArray* contour, bool anchored,
                         CSFloatVectArray& points);
    bool LoescheRandPunkt(CSFloatVectArray* contour, int index);
    BOOL DeleteNebenPunkte(CEingabeKontext* context, int count);
    BOOL DeleteNebenkonturPunkte(CEingabeKontext* context, int count);
    void NachPunktAenderung(CSFloatVectArray* contour, const CSpline& oldSpline,
                            bool wasFirstEqualLast, int index, int mode);
    void RegeneriereVerzahnung(CEingabeKontext* context, bool interlockEdited);
    int VereinigeAmSchnitt(CSFloatVectArray* contour, int16_t& index);
    int16_t SetzeSchnittEndpunkt(CSFloatVectArray* contour, int16_t index, CFloatVect p);
    void VerschiebeMitStichen(CFloatVect startBefore);

public:

    // ---- contours as a whole, parameters, stitch data, tie-in and the calculation
    // (OutlineObjectKonturTausch.cpp, OutlineObjectParameter.cpp,
    // OutlineObjectStichdaten.cpp, OutlineObjectVerstich.cpp,
    // OutlineObjectBerechnung.cpp)

    // Contours from the automatic punching: holes (kind 1) drop every curve
    // list; the density goes to the new curves only.
    void SetFromKonturenMitLagen(const CListeKonturenMitLagen& list, int16_t density);
    void AddKonturenMitLagen(const CListeKonturenMitLagen& list, int16_t density);
    // Rebuilds the curve list of a boundary contour from position pairs.
    void SetStichlagenInKontur(CSFloatVectArray* contour, const CSPArrayList& positions,
                               int16_t density);
    // The outer contour first with its layers, the secondary contours with
    // theirs, the holes without; empty for an empty outer contour.
    bool GetKonturenMitLagen(CListeKonturenMitLagen& list) const;
    void SetKonturen(const CSFloatVectArray& outer, const CSFloatVectArrayList& secondary,
                     const CSFloatVectArrayList& holes, int16_t density, bool makeLists);
    // Closes outer, secondary and hole contours geometrically (gap 1.0).
    void CloseKonturen();
    // Subtracts the offset from every contour point (keepFirst: not from
    // outer point 0).
    void MoveKonturen(CFloatVect offset, bool keepFirst);
    // Keeps (or removes) the boundary contours joined to secondary contour n
    // (0: the outer contour) through cut lines.
    void BehalteVerbundeneKonturen(int n);
    void EntferneVerbundeneKonturen(int n);
    // Points nearer than 2.0 to their predecessor leave every boundary
    // contour and hole (corners and cut marks stay).
    bool EntferneNahePunkte();
    bool VereinfacheKonturen(double minDistance, double maxDeviation, double smoothing);

    // The shortening percentage; 1 when it changed.
    int SetVerkuerzung(int16_t value);

    void GetParameter(CParaSatz* set) override;
    void SetParameter(const CParaSatz* set) override;
    void SetDefinedParameter(const CParaSatz* set) override;
    BOOL IsComplete() const override;
    int UpdateExtent(int arg) override;
    BOOL GetBoundingRect(CEingabeKontext* context, CFloatRect* out) override;
    // Shows the stored calculation error once and moves the context to its
    // cause; the code is 0 afterwards.
    int ReportFehler(CEingabeKontext* context) override;
    BOOL NeedsSprung(CFloatVect origin, CFloatVect previous) override;
    int AppendInfoText(CEingabeKontext* context, int kind, CString& text) override;

    // The construction (outer contour, holes, direction, density, division)
    // instead of the stitches.
    int WriteStichdaten(CDatenArray* out, CFloatVect origin, CEingabeKontext* context) override;
    BOOL IsEmpty() const override;
    BOOL CleanupKonturen(CDatenBaustein* block, int flags, int minDistance, int value) override;

    // Tie-in and tie-off stitches from a profile along the row ends the
    // structured calculation left; relative to the fill's reference point
    // (tie-in) or its last stitch (tie-off). True when stitches were appended.
    bool BerechneAnstick(CSFloatVectArray& out, int profileNumber);
    bool BerechneVerstick(CSFloatVectArray& out, int profileNumber);

    // Colour gradient, plain fill or structured fill.
    BOOL CalcStiche(CDatenBaustein* block, int mode, CFloatVect origin) override;
    // The code of a calculation path the program does not carry yet (the
    // structured fill's library call, see BerechneCxOutline).
    static constexpr int kFehlerPfadFehlt = -101;

    // ---- colour-gradient fill: driver, areas, narrow places, order (farbverlauf/)
    // The gradient fill of the areas between the interlock lines; 1 when
    // every area call succeeded, 0 on a contour fault or a failed area call.
    int CalcFarbverlauf(int flags, int* point, int* contour, int* status);
    // Lengthens the curves beyond the contours they cross; true when one
    // changed.
    bool VerlaengereVerzahnungslinien();
    void BaueFarbverlaufStruct(OutlineFarbverlaufStruct& record, int flags,
                               const CFarbVerlaufsGebietListe& areas);
    // The record's copy of one of the fill's curves; null when not found.
    CSFloatVectArray* FindeStructKurve(const CSFloatVectArray* curve,
                                       OutlineFarbverlaufStruct& record) const;
    void KopiereRandstuecke(const CFarbVerlaufsBandListe& source, CFarbVerlaufsBandListe& destination,
                            OutlineFarbverlaufStruct& record) const;
    // Builds the areas (the list emptied first); messages 33367 and 33351.
    bool BerechneVerzahnungsgebiete(CFarbVerlaufsGebietListe& areas, const CIntArray& inside,
                                    int flags);
    // Bridges across narrow wedges along the fill's raster sections; off
    // while the minimum width is 0.
    void BerechneEngstellen(int flags, CSchnittpunktListe& crossings, CBrueckenListe& connectors,
                            CFarbVerlaufsGebietListe& areas, bool& error);
    // The section of the next row (upward) or the row before that continues
    // section; null when there is none.
    CRasterlinienAbschnitt* FindeNachbarabschnitt(const CRasterlinienAbschnitt& section,
                                                  bool upward,
                                                  const CRasterlinienAbschnListe& sections) const;
    // Chains the areas from the start point to the end point; the id of the
    // first, -1 when the order fails (false).
    bool OrdneGebiete(CFarbVerlaufsGebietListe& areas, const CSFloatVectArrayListList& lines,
                      const CIntArray& inside, int32_t& firstId);
    void SetzeUebergang(CFarbVerlaufsGebiet* previous, const CFarbVerlaufsNachbar* link,
                        CFarbVerlaufsGebiet* area, const CSpline& s);
    void PasseUnterlegerEintrittAn(CFarbVerlaufsWegListe& travel, CFarbVerlaufsGebiet& area,
                                   const CSpline& s) const;
    // Whether the fill has an underlay (the low four bits of its kind).
    bool HatUnterleger() const { return (UnterlegerArtFlags & 0x0F) != 0; }

    // The pieces the contours fall into once the cut lines are carried out
    // (on a copy): the outer and secondary pieces, and the holes. False when
    // a cut line could not be carried out.
    bool GetTeilstuecke(CSFloatVectArrayList& outer, CSFloatVectArrayList& holes,
                        CShortArray* valueMap, int option);
    // The piece nearest to the point (outer pieces before holes on ties).
    bool GetNaechstesTeilstueck(CSFloatVectArray& out, CFloatVect point);
    // Deletes the curve lists and carries out every cut line; true.
    bool ClearLagenAndApplySchnitte();

    // ---- point navigation, hit test, point flags and transforms (punkte/)
    // Outside raw stitch data the fill steps through its edit points: the
    // contour points in walk order (outer, secondary, holes, islands,
    // direction lines, interlock lines not generated), then the division
    // lines; at edit level 1 the two handles of the current stitch-direction
    // curve, at level 2 those of the current cut line.
    CFloatVect GetAktuellerStich(CEingabeKontext* context) override;
    BOOL GetStichPos(CEingabeKontext* context, CFloatVect* out, BOOL current) override;
    BOOL GetNaechsterStich(CEingabeKontext* context, CFloatVect* out) override;
    CSFloatVectArray* GetAktuelleKontur(CEingabeKontext* context) override;
    BOOL GotoErsterStich(CEingabeKontext* context) override;
    BOOL GotoNaechsterStich(CEingabeKontext* context) override;
    BOOL GotoVorherigerStich(CEingabeKontext* context) override;
    BOOL GotoLetzterStich(CEingabeKontext* context) override;
    int16_t GotoNaechsteFunktion(CEingabeKontext* context) override;
    int16_t GotoVorherigeFunktion(CEingabeKontext* context) override;
    int DrawStichCursor(CEingabeKontext* context, int what, CGummiband* band) override;
    // rect in design units.
    BOOL FindStichInRect(CEingabeKontext* context, const CRect* rect) override;
    // The hit test's steps; notiert is the anchored contour that was current
    // (null when a curve, cut or another kind was). A hit makes the part
    // current and switches the edit level.
    bool FindStichlagekurveInRect(CEingabeKontext* context, const CRect& rect,
                                  const CSFloatVectArray* notiert);
    bool FindSchnittInRect(CEingabeKontext* context, const CRect& rect);
    bool FindKonturPunktInRect(CEingabeKontext* context, const CRect& rect,
                               const CSFloatVectArray* notiert);
    // From curve (cut) number erste on, wrapping once: the hit and its
    // handle (kGriffStart, kGriffEnde, kGriffGanz).
    bool FindStichlagekurvenGriff(int erste, const CRect& rect, int& n, int& griff);
    bool FindSchnittGriff(int erste, const CRect& rect, int& n, int& griff);
    // The handle of curve n in the rectangle, -1 for none.
    int TestStichlagekurvenGriff(int n, const CRect& rect);
    // The contour or division-line point nearest to p (design units) becomes
    // current; its distance, -1 at edit levels 1 and 2.
    double SelectNaechsterKonturPunkt(CEingabeKontext* context, CPoint p);
    BOOL SetEckpunkt(CEingabeKontext* context, BOOL corner) override;
    BOOL SetVerbindungsart(CEingabeKontext* context, int art) override;
    BOOL SetKonturClosed(CEingabeKontext* context, BOOL closed) override;
    BOOL IsEckpunkt(CEingabeKontext* context) override;
    BOOL IsKurvenpunkt(CEingabeKontext* context) override;
    BOOL IsKonturClosed(CEingabeKontext* context) override;
    // Neither maps the interlock lines nor turns the fill direction of a
    // fill without direction lines; the affine Transform does both.
    void TransformRelativ(CBaustein* block, const CTransform2D* t, CFloatVect origin) override;
    int Transform(CDatenBaustein* block, const CTransform2D* t) override;

    // Drawing (zeichnen/): the construction by role and colour with the edit
    // feedback, and the stitches, the contours or the filled area. The
    // routines draw at origin (view offset + start point), optionally
    // through a transform, and return the touched rectangle in whole design
    // units (empty when nothing was drawn).
    int DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode, CFloatVect cursor) override;
    int DrawStiche(CDC* dc, CFloatVect offset, CDarstellungsKontext* drawing) override;
    CRect DrawAlleStichlagekurven(CDC* dc, CFloatVect origin, COLORREF colour, int width,
                                  const CTransform2D* t);
    // n is the running curve number (1-based); below 1 or past the last
    // curve nothing is drawn.
    CRect DrawStichlagekurvenDerKontur(CDC* dc, int n, CFloatVect origin, COLORREF colour,
                                       int width, bool computeMinimum);
    // With the device context's current pen, whose colour and width the
    // caller names (a special-layer curve is drawn dashed in them).
    CRect DrawLagenListe(CDC* dc, CLagenListe* list, const CSFloatVectArray& contour,
                         CFloatVect origin, bool computeMinimum, const CTransform2D* t,
                         COLORREF colour, int width);
    CRect DrawStichlagekurve(CDC* dc, CLageOutl* curve, const CSpline& spline, CFloatVect origin,
                             bool computeMinimum, const CTransform2D* t, COLORREF colour,
                             int width);
    CRect DrawEinzelneStichlagekurve(CDC* dc, int n, CFloatVect origin, COLORREF colour,
                                     int width, bool computeMinimum);
    // dragOffset relative to the object; the handles as squares of 7 pixels.
    CRect DrawStichlagekurveMitGriffen(CDC* dc, int n, CFloatVect origin, bool dragPending,
                                       int16_t pointIndex, CFloatVect dragOffset,
                                       COLORREF colour, int width);
    // A segment shorter than the minimum shown length (2.0, or 15 pixels
    // when computeMinimum and that is longer; then kept in the object) grows
    // at both ends; a segment of length 0 stays.
    void ErweiterKurzeStrecke(CDC* dc, CFloatVect& a, CFloatVect& b, bool computeMinimum);
    CRect DrawGummibandLinie(CDC* dc, CFloatVect start, COLORREF colour, CFloatVect cursor);
    CRect DrawAlleSchnitte(CDC* dc, CFloatVect origin, COLORREF colour, int width,
                           const CTransform2D* t);
    CRect DrawSchnitt(CDC* dc, CSchnitt* cut, CFloatVect origin, const CTransform2D* t);
    CRect DrawEinzelnerSchnitt(CDC* dc, int16_t n, CFloatVect origin, COLORREF colour, int width);
    // The contour segments the cuts are attached to on boundary contour i.
    void DrawSchnittsegmente(CDC* dc, int16_t i, CFloatVect origin, COLORREF colour, int width);
    CRect DrawSchnittMitGriffen(CDC* dc, int16_t n, CFloatVect origin, bool dragPending,
                                int16_t pointIndex, CFloatVect cursor, COLORREF colour, int width,
                                bool overrideSet);
    CRect DrawVerzahnungsVerbindungen(CDC* dc, CFloatVect origin, COLORREF colour, int width,
                                      const CTransform2D* t);
    CRect DrawVerzahnungslinien(CDC* dc, CFloatVect origin, COLORREF colour, int width,
                                int contourMode, const CTransform2D* t);
    // The area between the outer contour, the secondary contours and the
    // holes, filled by the winding rule with the current pen and brush.
    void DrawFlaecheGefuellt(CDC* dc, CFloatVect origin, const CTransform2D* t);
    // The rubber band of a moved cut end: the contour and the contour that
    // meets it at the current point as one path (the closed one first, the
    // other spliced in at the common point); pointIndex moves to the point's
    // place in it. False, with out empty, when the point is no cut end shared
    // with another contour or starts a cut-attached segment.
    bool VerbindeKonturenAmSchnitt(CSFloatVectArray* contour, int16_t& pointIndex,
                                   CSFloatVectArray& out);
    // The filled area's steps for contours of total length L at the given
    // design units per pixel: every 3 pixels, at least 5 and at most 10,000
    // steps (the step then L / 5 or L / 10,000).
    static int FuellSchritte(double length, double unitsPerPixel, double& step);

private:
    // Steps of DrawKonstruktion (OutlineObjectZeichnen.cpp).
    struct KonstruktionsLauf;
    void PruefePunkt(KonstruktionsLauf& lauf);
    void ZeichneKonturen(KonstruktionsLauf& lauf);
    void ZeichneKontur(KonstruktionsLauf& lauf, CSFloatVectArray& kontur, int art, int n);
    void ZeichneBearbeitung(KonstruktionsLauf& lauf);
    // Steps of DrawStiche (OutlineObjectZeichnenStiche.cpp): the construction
    // beside the stitches, and the contours as lines in the colours by role.
    void ZeichneKonturenBeiStichen(CDC* dc, CFloatVect offset, CDarstellungsKontext& drawing,
                                   DWORD flags, bool jumpPending);
    void ZeichneKonturlinien(CDC* dc, CFloatVect origin, const CTransform2D* t,
                             const COLORREF* colours, int width, int mode);
    bool GeheZuLetzterKontur(CEingabeKontext* context);
    // Handles and points are found only while the construction is shown or
    // the fill is being edited.
    bool KonstruktionSichtbar(const CEingabeKontext* context) const;
    bool SucheTeilungslinie(CEingabeKontext* context, const CRect& rect, int linie);
    bool FindKonturSegmentInRect(CEingabeKontext* context, const CRect& rect,
                                 const CSFloatVectArray* notiert);
    // The contour the flags act on (no direction line); null at edit levels
    // 1 and 2, for a number out of range or, with mitIndex, a point index
    // outside the contour.
    CSFloatVectArray* FlagKontur(CEingabeKontext* context, bool mitIndex);
    // The outer or a secondary contour (those carrying curve lists).
    bool IstVerankert(const CSFloatVectArray* kontur) const;
    void VerzahnungNachFlag(CEingabeKontext* context);
    void ErweitereUm(const CSFloatVectArray& kontur);
    void ErweitereUm(const CSFloatVectArrayList& liste);

public:

private:
    // Keeps (behalten) or removes the boundary contours joined to secondary
    // contour n; an outer contour that goes takes the first one left.
    void WaehleVerbundeneKonturen(int n, bool behalten);
    // The calculation's three paths; each sets result, status, error
    // contour and error point.
    struct BerechnungsErgebnis {
        int r = 0;
        int status = 0;
        int kontur = 0;
        int punkt = 0;
    };
    BerechnungsErgebnis BerechneEinfach(int flags);
    BerechnungsErgebnis BerechneGegliedert(int flags);
    BerechnungsErgebnis BerechneFarbverlauf(int flags);
    // Parameter exchange steps: the density of the part selection's line or
    // curve (-1 without), the values of the set (all or only the defined
    // ones), the island division word and the special-layer values.
    int16_t GetStichdichte(const EditAuswahl& auswahl);
    void ParameterAnwenden(const CParaSatz& set, bool onlyDefined);
    void InselTeilungAusSatz(const CParaSatz& set);
    void SonderlageNachSatz(CParaSatz& set);
    void SonderlageAusSatz(const CParaSatz& set, bool onlyDefined);
    // Stitch-data steps: whether every construction point fits a record; the
    // points 1.. of a contour with their connection and corner records; the
    // point clean-up of every curve.
    bool KonstruktionPasst(const CEingabeKontext* context) const;
    void SchreibeKonturPunkte(CDatenArray* out, CEingabeKontext* context,
                              const CSFloatVectArray& kontur, int& zuletzt) const;
    bool BereinigeKurven(int flags, int minDistance);
    // Tie-in (false) or tie-off (true) from the profile.
    bool BerechneSicherung(CSFloatVectArray& out, int profileNumber, bool tieOff);

    // ---- interlock-line trim and thickening (OutlineObjectVerzahnungBereinigen.cpp,
    // OutlineObjectVerdicken.cpp, VerdickenEcken.cpp)
public:
    // Groups cut to two curves; curves of fewer than two points and empty
    // groups removed.
    void BereinigeVerzahnungslinien();
    // Moves every contour by the signed distance: a positive one grows the
    // filled area. Curves and cut lines follow; the two points a cut joins
    // meet again at a common point.
    void Verdicken(float distance);
    void VerdickeKontur(CSFloatVectArray* contour, bool outerOrSecondary, float distance);
    // Curve positions beyond the last node of a contour whose closed spline
    // needed a closing segment go to the end of that segment.
    void BegrenzeStichlagen(CSFloatVectArray* contour);
    // The common point of the cut end at node i of a and node j of b after
    // an offset by distance.
    static CFloatVect BerechneAnkerPunkt(const CSFloatVectArray& a, int16_t i,
                                         const CSFloatVectArray& b, int16_t j, double distance);
    // The offset's reports on one contour (context: its CVersatzKontext).
    static void VersatzPunktEingefuegt(void* context, const CSFloatVectArray& before, int index,
                                       const CSFloatVectArray& after, int orientation);
    static void VersatzPunkteEntfernt(void* context, const CSFloatVectArray& before, int first,
                                      int count, const CSFloatVectArray& after, int orientation);
    static void VersatzPunkteEntferntUmlaufend(void* context, const CSFloatVectArray& before,
                                               const CSFloatVectArray& after, CSplinePos first,
                                               CSplinePos second, int firstIndex, int count);
    static void VersatzEckenFertig(void* context, const CSFloatVectArray& points, float distance,
                                   const CShortArray& corners);
    // A corner rounded at node e of the contour (P, Q the rounding's ends):
    // curve ends on the segment before (after: false) or after it keep their
    // distance from the node.
    void VersatzEckeGerundet(CSFloatVectArray* contour, int e, CFloatVect p, CFloatVect q,
                             bool after);

private:
    // The anchors moved to their common points after every contour moved.
    void SetzeSchnittAnker(double distance, const CSFloatVectArrayList* kopien = nullptr,
                           const CSchnittListe* schnittKopie = nullptr,
                           const CLagenListenListe* lagenKopie = nullptr);
    void SetzeAnkerPunkte(const CKnotenPunkt& anker, CFloatVect punkt,
                          const CSFloatVectArray* nurKontur);

public:
    // ---- direction curves at the corners and cut ends of a thickening (VerdickenStichlagen.cpp)
    // The curves of the moved contour n at the corners the offset listed,
    // placed again after the old contour o with its old curves.
    void StichlagenAnEckenAnpassen(CSFloatVectArray& o, CLagenListe& altLagen, CSFloatVectArray* n,
                                   float distance, const CShortArray& ecken);
    // The curves around one corner: old nodes c, e and new nodes m, nn.
    void StichlagenAnKnotenpaarAnpassen(const CSFloatVectArray& o, const CSpline& so,
                                        CLagenListe& altLagen, CSFloatVectArray* n,
                                        const CSpline& sn, CLagenListe& neuLagen, int16_t r,
                                        int16_t c, int16_t e, int16_t m, int16_t nn);
    // The curves at the cut end at point k of contour c.
    void StichlagenAnSchnittendeAnpassen(CSFloatVectArray& o, const CSchnittListe& altSchnitte,
                                         CLagenListe& altLagen, CSFloatVectArray* c, int16_t k);
    // Moves both ends of one new curve; false (nothing changed) when no
    // placement keeps the old geometry.
    bool PlatziereStichlage(const CStichlagenPlatzierung& p);
    // Whether the line from q along w runs into node x of s (or the one
    // after it) where the contour turns sharply or a cut joins at node k of c.
    bool IsHaftknoten(const CSFloatVectArray* c, int16_t k, const CSpline& s, int16_t x,
                      CFloatVect q, CFloatVect w) const;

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

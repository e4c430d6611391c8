#pragma once
// The parameter object of the complex fill: the fill head, the sub-blocks the
// area is cut into, the stitch-direction curves as curve elements and an
// embedded outline parameter for the underlay and the contour work.

#include <cstdint>
#include <vector>

#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

struct CxOutlineStruct;
struct RASTERLINIEN_START_ENDE;
class CSFloatVectArrayList;
class CLagenKurve;
class CLagenAbschnittArray;
class CSubBlockZeilenListe;
class CHashZeile;
class CDurchgang;
class CDurchgangListe;
class CDurchgangPunktArray;
struct CULEndKante;
class CXSplineLine;
struct CULVerlaufPunkt;
class CHolRunAbschnitt;
class CHolRunAbschnittListe;
class CHolRunBuendelListe;
class CHolRunBuendelGruppe;
class CHolRunBuendelGruppenListe;
class CULBahn;
class CULBahnEnde;
class CULBahnListe;
class CULReihenListe;
class CULKnick;
class CULKnickListe;
class CULReihe;

class CCxOutlineParameter : public CFlaechenParameter {
    DECLARE_DYNAMIC(CCxOutlineParameter)

public:
    CCxOutlineParameter();
    ~CCxOutlineParameter() override = default;

    // ---- Loading (CxOutlineParameter.cpp) ----
    // The head with the complex fill's own underlay rules, the row shift of
    // the row angle and the density of the first stitch-direction section
    // (400 without one). flags is the export's masked flag word.
    void Load(CxOutlineStruct& record, int flags);

    // The density of the whole fill: that of the first section of the first
    // stitch-direction curve, 400 when there is none; at least 1.
    static int32_t GetCxDichte(const CxOutlineStruct& record);

    uint8_t IsHolRunAufMitte() const { return m_HolRunAufMitte; }

    // ---- Centre courses and the group copy (complexfill/MittelVerlauf.cpp, KopiereGruppe.cpp) ----
    // The centre courses of the list's sub-blocks of one group (all for a
    // negative group), then the junction marks and the joined fan ends.
    void BerechneULMittelVerlaeufe(CSubBlockListOutl& liste, int gruppe);
    // One sub-block's centre course, its rows laid first when it has none
    // and is not chained; nothing for null.
    void BerechneULMittelVerlauf(CSubBlockOutl* block);
    // The target list emptied and filled with copies of the main list's
    // sub-blocks of the group, their links re-pointed to the copies (null
    // outside the group); with the options also their rows, the junctions
    // wholly inside the group and the chain state.
    void KopiereGruppe(int32_t gruppe, uint8_t mitZeilen, uint8_t mitVerzweigungen,
                       uint8_t mitKettenZustand, CSubBlockListOutl& ziel);

    // ---- Area underlay: inner contours, rows and kinks, courses and course curves (complexfill/InnenKontur.cpp, ULReihen.cpp, ULKnicke.cpp, ULKnickReihen.cpp, ULBahnen.cpp, ULBahnKurve.cpp, ULBahnEnde.cpp) ----
    // The end values of an inner contour: per end (1 the first, 2 the last
    // direction line) whether the contour has a straight end there and the
    // two contour lengths where that end begins and ends (-1.0 without).
    struct CULKonturEnden {
        uint8_t m_Flag1 = 0;
        double m_A1 = -1.0;
        double m_B1 = -1.0;
        uint8_t m_Flag2 = 0;
        double m_A2 = -1.0;
        double m_B2 = -1.0;
        // End 1 or 2 set straight, from b (first side) to a (second side).
        void SetEnde(int ende, double b, double a) {
            (ende == 1 ? m_Flag1 : m_Flag2) = 1;
            (ende == 1 ? m_B1 : m_B2) = b;
            (ende == 1 ? m_A1 : m_A2) = a;
        }
    };
    // The point offset: every point of the element's closed point list moved
    // inward by abstand along its bisector, kept short of the opposite side;
    // never fails. punkte (may be null) gets the moved points.
    static void VersetzeKurve(const CCurveElement* kurve, double abstand, CSpline& ausgabe,
                              CSFloatVectArray* punkte);
    // The inner contour at abstand: end-line, pointed-end and offset
    // constructions, the point offset as fallback. 0 (ausgabe a degenerate
    // contour at the first point) when the offset contour is rejected.
    static uint8_t BerechneInnenKontur(const CCurveElement* kurve, double abstand, CSpline& ausgabe,
                                       CSFloatVectArray* punkte, CULKonturEnden& enden);

    // Bit 0x04 of the underlay bits: the double (two-pass) area underlay.
    bool HasULBit2() const { return (m_UnterlegerArt & 0x04) != 0; }
    // The rows of the course curve between two nodes, in travel order from
    // the first node to the second (emptied first; empty for equal nodes).
    void BerechneULReihen(CCurveElement* kurve, bool vorwaerts, int knoten1, int knoten2,
                          bool ende1, bool ende2, CULReihenListe& reihen);
    // The return pass of the same interval split at the row nearest the start
    // length; the length where the first row from the start begins, else the
    // start length.
    double TeileULReihenAmStart(CCurveElement* kurve, double start, int knoten1, int knoten2,
                                bool ende1, bool ende2, CULReihenListe& abStart,
                                CULReihenListe& bisStart);
    // Rows laid on the temporary sub-block, recorded in arbeit as laid, then
    // slanted, a lost trailing row dropped and the ends extended.
    void ErzeugeULReihen(CSubBlockOutl* block, CULReihenListe& arbeit, bool vorwaerts);
    void NeigeULReihen(CSubBlockOutl* block, bool vorwaerts) const;
    static void EntferneULNachzuegler(CSubBlockOutl* block);
    void VerlaengereULReihen(CSubBlockOutl* block) const;
    // Kinks of the rows: the runs of rows that fan out or cross where the
    // course bends (none while ULFlaecheEckenSonder is 0).
    void BehandleULKnicke(CSubBlockOutl* block, CULReihenListe& arbeit, bool vorwaerts);
    // The runs of kink pairs of the row list, as kinks with their first and
    // last row (a run does not include the row that closes it).
    void SucheULKnickLaeufe(CSubBlockOutl* block, CULKnickListe& knicke) const;
    // The corner a run turns round, with the run widened to the rows near it
    // and narrowed where it fans beyond a right angle; false when the run
    // is no kink.
    bool AnalysiereULKnick(CSubBlockOutl* block, POSITION erste, POSITION letzte, bool vorwaerts,
                           CULKnick& knick) const;
    // Kinks round one corner merged; overlapping kinks split at a shared row,
    // or the weaker one dropped.
    void BereinigeULKnicke(CSubBlockOutl* block, CULReihenListe& arbeit,
                           CULKnickListe& knicke) const;
    // The rows between the kink's first and last row replaced by two fans
    // parallel to them, one continued past its bound; nothing when the kink's
    // rows are gone, turn by less than 30 degrees, or the spacing is 0.
    void ErneuereULKnickReihen(CSubBlockOutl* block, bool vorwaerts, const CULKnick& knick) const;

    // The courses of the group from (start, startEcke) to (ziel, zielEcke) of
    // the work list, in sewing order (the list emptied first; empty for a
    // null start or target).
    void BerechneULBahnen(CULBahnListe& liste, CSubBlockOutl* start, int16_t startEcke,
                          CSubBlockOutl* ziel, int16_t zielEcke);
    // Steps after the courses are found: the first step of a travel path
    // that only turns at the previous course's end corner moves both corners
    // across; every course gets its two chain ends; the junctions of the main
    // list fill the end records of the courses they join.
    void VerbindeULWegAnfaenge(CULBahnListe& liste);
    void SetzeULKettenEnden(CULBahnListe& liste);
    void SetzeULKnoten(CULBahnListe& liste);
    // The nearest chain end of an element not yet done, with the path to it.
    uint8_t SucheNaechsteULKurve(CSubBlockOutl* block, int16_t ecke, CSubBlockOutl*& ziel,
                                 int16_t& zielEcke, CAnfahrPunktArray& weg);
    // The underlay row spacing along the direction curve.
    double GetULZeilenAbstand() const;
    // The underlay angle as the turning underlay uses it: brought into
    // -90..90 (only its tangent and |cosine| count) and kept within +-60
    // degrees, beyond which the fixed-angle underlay takes over.
    double GetULWinkel() const;
    // Whether the angle, brought into 0..180, lies in 61..119 degrees, where
    // the area underlay keeps its fixed angle instead of turning.
    bool IsULWinkelFest() const;
    // The density word of the course curve's nodes: spacing x 200, kept
    // within the 16-bit word.
    int16_t GetULDichteWort() const;
    // The underlay edge distance (0.1 mm).
    double GetULRandAbstand() const { return double(m_UnterlegerFlaeche2); }

    // The course curve of a course: a copy of its element at the underlay
    // spacing, shrunk to the inner contour, its ends kept or built as a
    // junction course; on failure the course's state is KurveFehlt.
    void BerechneULBahnKurve(CCurveElement* kurve, CULBahn& bahn);
    // Moves the rows onto the inner contour (the nodes are rebuilt).
    void PasseULZeilenAnKontur(CCurveElement* kurve, const CULKonturEnden& enden);
    // Makes sure a row of the course curve crosses its inner contour twice:
    // unless one already does, rows are halved in (up to 7 rounds per
    // interval) between all rows when none meets the contour, else around
    // the rows that meet it; rows that meet it are inserted into the nodes.
    static void SucheULKonturZeilen(CCurveElement* kurve, const CCurveElement& richtung,
                                    double abstand);
    // The last row between a row crossing the inner contour and a missing
    // row that still meets it (or comes within half its length), by up to 7
    // halvings; 0 (fehlt unchanged) when the rows do not bracket the contour.
    static uint8_t SucheULKonturGrenze(const CCurveElement* kurve, const CCurveElement& richtung,
                                       const CCurveNode& trifft, CCurveNode& fehlt,
                                       double abstand);
    // One end of the course curve (0 the first row, 1 the last).
    void BerechneULBahnEnde(CCurveElement* kurve, CULBahn& bahn, int ende);
    void FuegeULEndeEin(CCurveElement* kurve, CULBahn& bahn, int ende, double abstand);
    uint8_t BerechneULKnotenBahn(CCurveElement* kurve, CULBahn& bahn);
    // Centre-line underlay passes (complexfill/MittelDurchgaenge.cpp): the
    // way from B through pair edge a on to where the pair edges lack passes
    // (K each), and back; detours taken into liste (with the lead record
    // first). Bounded by kMaxMittelAufrufe calls and kMaxMittelSchritte steps
    // after a call with reset.
    static constexpr int kMaxMittelAufrufe = 100;
    static constexpr int kMaxMittelSchritte = 100000;
    void ErgaenzeMittelDurchgaenge(CSubBlockOutl* B, int16_t a, int16_t b, int16_t K,
                                   CAnfahrPunktArray& out, bool reset, CObList* liste,
                                   const CAnfahrPunkt* vorlauf);
    // The rings that lead from B0 across pair edge s0 round back into it,
    // stamped with a ring number each; true when any was found.
    bool SucheMittelRing(CSubBlockOutl* B0, int16_t s0, int16_t k0, int16_t K,
                         CAnfahrPunktArray& out);
    // Completes a link array with detours where its start, its cross-edge
    // exits and entries, its end and its open exits leave pair edges short.
    void VervollstaendigeMittelWeg(CAnfahrPunktArray& weg, int16_t K, CObList* liste);
    // Rewrites the link arrays of the list's fill order into one underlay
    // route that crosses every pair edge ULKonturAnzahl times.
    void PlaneULMittelDurchgaenge(CSubBlockListOutl* liste);
    // Removes the detour a route makes round the end of a junction where it
    // steps straight from one branch's head to the other's (junctions of the
    // work list with listenFlag, else of the main list).
    void EntferneUmwegAnTeilung(CAnfahrPunktArray& weg, uint8_t listenFlag);
    // The chain of a pass on the main list; with the underlay route
    // (IsUnterlegerRoute) first along the underlay's own chain of the area,
    // whose prepared paths the chain then reuses.
    void BildeKetteMitUnterleger();
    // The reversible-start byte of the chain builder for these underlay bits.
    static uint8_t GetUmkehrbarerStart(uint16_t unterleger);
    // Underlay bits 0 or 3 with 5 and 6, and an odd pass count.
    static bool IsUnterlegerRoute(uint16_t unterleger, uint16_t anzahl);
    // The main list's prepared paths replaced by those of the other list,
    // mapped by sub-block number; a path through a sub-block the main list
    // lacks is dropped.
    void UebernimmUnterlegerWege(const CSubBlockListOutl& quelle);
    // The walk counters and the last ring stamp of this fill (never 0).
    int m_MittelAufrufe = 0;
    int m_MittelSchritte = 0;
    int16_t m_MittelRingStempel = 0;

    // ---- Route corrections of the centred run (complexfill/MittelWegKorrektur.cpp, NaechsterMittelPunkt.cpp) ----
    // Straightens the path at sub-blocks with a marked corner and lets steps
    // that enter or leave through a cross edge start or end at the course
    // point nearest the middle of that side, rerouting through the
    // neighbours when that point lies in one; n is the pass limit
    // (ULKonturAnzahl for a line underlay, else 0).
    void KorrigiereMittelWeg(CAnfahrPunktArray& weg, int16_t n);
    // The course point nearest the middle of B's side at corner x across edge
    // k, searched along the strip of sub-blocks that continue that side: B's
    // first point for edge 2, its last for edge 0.
    void SucheNaechstenMittelPunkt(CSubBlockOutl* B, int16_t x, int16_t k, CSubBlockOutl*& outBlock,
                                   int32_t& outIndex);
    // Steps of the corrections: the marked corners, and the cross-edge end
    // and start of the step at index i (the index to go on with).
    void KorrigiereMarkierteEcken(CAnfahrPunktArray& weg, int16_t n);
    bool KorrigiereMarkierteEcke(CAnfahrPunktArray& weg, INT_PTR i, bool eintritt, int16_t n);
    INT_PTR KorrigiereQuerEnde(CAnfahrPunktArray& weg, INT_PTR i, int16_t n, bool& entfernt);
    INT_PTR KorrigiereQuerStart(CAnfahrPunktArray& weg, INT_PTR i, int16_t n);
    // The strip start of the side middle search: the sub-block along the
    // pair edges whose side at x continues across k; B when there is none.
    static CSubBlockOutl* SucheMittelKettenStart(CSubBlockOutl* B, int16_t x, int16_t k);
    // Builds a sub-block's centre course once; its pass counters stay.
    void SichereMittelVerlauf(CSubBlockOutl* block);

    // ---- Travel points of a centred run's path element (complexfill/HolRunPunkte.cpp) ----
    // Fills the element's travel points: break points, spacing between
    // them, the sideways correction against the neighbours (or start and
    // end) and, with bKnicke, the bend correction.
    void BerechneAbschnittPunkte(CHolRunAbschnitt* e, uint8_t bKnicke,
                                 const CHolRunAbschnitt* vorher, const CFloatVect* start,
                                 const CHolRunAbschnitt* nachher, const CFloatVect* ende);
    // Appends the travel points after index a up to index b.
    void TeileAbschnittStrecke(CHolRunAbschnitt* e, int32_t a, int32_t b);

    // ---- Centred run: swing, path elements, the run and the travel between sub-blocks (complexfill/HolRunSchwingen.cpp, HolRunAbschnitte.cpp, HolRun.cpp, HolRunEnden.cpp, HolRunZwischenPositionen.cpp, FahreZuSubBlock.cpp) ----
    // The swing amount: the low byte of the underlay swing (0: no swing).
    double GetSchwungBetrag() const;
    // The swing of runs that share a course: ring groups, chains of
    // elements, shared stretches with one reference element, then every
    // other element on its own; the elements it finishes are marked done.
    // Nothing when the swing amount is 0.
    void SchwingeHolRuns(uint8_t flag, CHolRunAbschnittListe& liste, int16_t wort,
                         const CFloatVect& ende);
    // Elements of one centre ring bundled by their ring stamp; rings whose
    // heads run the same stretch share their course.
    void SchwingeRingGruppen(CHolRunAbschnittListe& liste);
    // Steps of the swing: chains of elements that lead into each other,
    // the re-cut where a chain's neighbours share a course, the groups of
    // chains over one stretch and the shared swing of one group.
    void BildeHolRunKetten(CHolRunAbschnittListe& liste, CHolRunBuendelListe& B);
    void SchneideHolRunBuendel(CHolRunAbschnittListe& liste, CHolRunBuendelListe& B);
    void GruppiereHolRunBuendel(CHolRunBuendelListe& B, CHolRunBuendelGruppenListe& gruppen);
    void SchwingeBuendelGruppe(CHolRunBuendelGruppe& gruppe, CHolRunBuendelListe& B,
                               CHolRunAbschnittListe& liste);
    // The travel points of the reference p, copied (reversed for a run the
    // other way) into q and g, and all of them swung to opposite sides.
    void SchwingeGemeinsamenVerlauf(CHolRunAbschnitt* q, CHolRunAbschnitt* p,
                                    const std::vector<CHolRunAbschnitt*>& g,
                                    CHolRunAbschnittListe& liste);
    // The sign that continues the swing of an element p joins: 1 when none.
    int16_t GetAnschlussSchwung(const CHolRunAbschnitt& p, const CHolRunAbschnittListe& liste) const;
    // r's points and travel points become p's (reversed with gegen), bend
    // corrected, r's own ends kept where they lie apart.
    void UebernimmHolRunPunkte(CHolRunAbschnitt& r, const CHolRunAbschnitt& p, bool gegen);
    // The path cut into elements that run straight through neighbouring
    // sub-blocks across their pair edges (the list emptied first, its old
    // elements not deleted; the caller owns the new ones). A step in and out
    // through one pair edge is a turn: it adds no points and becomes the
    // next element's link when it leads there.
    void BildeHolRunAbschnitte(const CAnfahrPunktArray& weg, CHolRunAbschnittListe& liste);
    // The swing step, then the travel points of every element it left.
    void BerechneHolRunPunkte(CHolRunAbschnittListe& liste, const CFloatVect& ende, uint8_t flag,
                              int16_t wort);
    // Lead-ins from the previous end to each element's first travel point,
    // joined ends of touching elements and corner points round filled
    // sub-blocks.
    void VerbindeHolRunAbschnitte(CHolRunAbschnittListe& liste);
    // The lead-in along the pair edge of e's turn when the sub-block beyond
    // it is filled and e begins round its corner.
    void VerbindeWendeAnPaarKante(CHolRunAbschnitt& e);
    // e2's lead-in becomes one point beside the junction's corner when the
    // step from e1 to e2 passes close to it (the junctions of m_SubBlocks3
    // with quelle set, else of m_SubBlocks).
    void SetzeKnotenUebergang(CHolRunAbschnitt* e1, CHolRunAbschnitt* e2, uint8_t quelle);
    // The first course point beyond the junction's tails that keeps t from J
    // and the minimal stitch length from A and B; M when none.
    // The centred run along the path towards ende, its stitches added
    // (bLinie: a line underlay's route, with its pass count and the third
    // list's junctions; bOhneUeberlapp: the first element not widened to
    // the last stitch).
    void BerechneHolRun(CAnfahrPunktArray& weg, const CFloatVect& ende, uint8_t bLinie,
                        uint8_t bOhneUeberlapp);
    // The cut distance at B's pair edge e: 0 where an unfilled neighbour
    // continues the strip, 1 where the joined corner neighbours continue it,
    // else the end distance (at least 1).
    double GetHolRunSchnitt(const CSubBlockOutl* B, int16_t e, double dEnde) const;
    // The element's points cut back from its entry and exit pair edges (the
    // first element's start widened to the last stitch where it lies by the
    // contour).
    void KuerzeHolRunAbschnitt(CHolRunAbschnitt* E, double dEnde, uint16_t ueberlapp, bool erster,
                               const CFloatVect& letzter, uint8_t bOhneUeberlapp);
    // A turn at a pair edge between E and N: through the neighbour's course,
    // beyond the joined corner neighbours, or at a cross edge.
    void WendeHolRunAbschnitte(CHolRunAbschnitt* E, CHolRunAbschnitt* N, double dEnde);
    void WendeInNachbar(CHolRunAbschnitt& E, CHolRunAbschnitt& N, CSubBlockOutl* Q, int16_t k,
                        double dEnde);
    void WendeAnQuerKante(CHolRunAbschnitt& E, CHolRunAbschnitt& N);
    // The cut measured against the far end of the chain of neighbours that
    // continues the element across its end edge (seiten: 1 start, 2 end).
    void KuerzeHolRunAnKantenkette(CHolRunAbschnitt* E, double dEnde, int16_t seiten);
    // A turning point beyond E's last point towards K's contour, appended to
    // E and put first into N.
    void WendeUeberVerbundeneNachbarn(CHolRunAbschnitt* E, CHolRunAbschnitt* N, CSubBlockOutl* K);
    // Ends kept D = m + 0.5 away from the last stitch P, the end point Q and
    // the neighbouring elements that do not continue them.
    void KuerzeHolRunAnEnden(CHolRunAbschnittListe& liste, const CFloatVect& P, const CFloatVect& Q,
                             double m);
    // The ends eased along their rows towards the middle of the neighbours'
    // edges where two chains meet across the end edge.
    void SchiebeHolRunEnden(CHolRunAbschnitt* E, const CHolRunAbschnitt* vorher,
                            const CHolRunAbschnitt* nachher);
    // A single travel point between positions within 1.0 of each other goes.
    void EntferneEinzelneHolRunPunkte(CHolRunAbschnittListe& liste, const CFloatVect& P,
                                      const CFloatVect& Q);
    // The travel from A's end corner (its pair and cross edge) to B's start
    // corner: along B's prepared path when it has one, else from corner to
    // corner; the carried pull offset is cleared once travelled. pEnde, when
    // given, overrides the end flag of the pass run.
    void FahreZuSubBlock(CSubBlockOutl* A, int16_t aPaar, int16_t aQuer, CSubBlockOutl* B,
                         int16_t bPaar, int16_t bQuer, CSubBlockListOutl& liste, uint8_t bEndStich,
                         uint8_t* pEnde);
    // A path run to its last corner: centred with HolRunAufMitte, else along
    // the edge courses; with bEndStich the corner point ends it.
    void FahreAnfahrweg(const CAnfahrPunktArray& weg, CSubBlockListOutl& liste, uint8_t bEndStich,
                        uint8_t* pEnde);
    void FahreDurchSubBlock(const CAnfahrPunkt& schritt, CSubBlockListOutl& liste,
                            uint8_t bEndStich);
    // From corner a of A to corner b of B through the sub-block met round
    // the corner point or one intermediate sub-block; false when nothing was
    // travelled.
    bool FahreEckeZuEcke(CSubBlockOutl* A, int16_t a, CSubBlockOutl* B, int16_t b,
                         CSubBlockListOutl& liste, uint8_t f);
    bool FahreUeberNachbarn(CSubBlockOutl* A, int16_t a, CSubBlockOutl* B, int16_t b,
                            CSubBlockListOutl& liste, uint8_t f);
    // The intermediate sub-block L crossed along m's pair edge from m ^ 1 to
    // m: in two legs round a filled sub-block, else straight on the rail.
    void FahreEntlangNachbar(CSubBlockOutl* L, int16_t v, int16_t m, int16_t w,
                             const CSubBlockOutl* B, bool kandidat, bool gefahren, uint8_t f);
    // Straight from A's corner a to B's corner b on the travel rail, with
    // B's corner point as the end stitch when asked.
    void FahreKante(CSubBlockOutl* A, int16_t a, CSubBlockOutl* B, int16_t b, uint8_t bMitStart,
                    uint8_t bEndStich);
    // The centred travel from position von to position bis of the contour
    // element (given on its second curve with bUmrechnen): along the centre
    // courses from the row nearest von to the row nearest bis, or, within one
    // row, along the travel rail of an open pair edge holding both.
    void FahreHolRunZwischenPositionen(CCurveElement* K, CSplinePos von, CSplinePos bis,
                                       uint8_t bUmrechnen, uint8_t flag);
    // Within one row: along the rail of block's open pair edge holding both
    // lengths, else straight to von.
    void FahreAufKante(CCurveElement* K, CSubBlockOutl* block, const CSplinePos& von,
                       const CSplinePos& bis, double lf, double lt, const CFloatVect& letzter);
    // Running stitches along the curve from von to bis in the direction,
    // from where the needle stands.
    void FahreKurveZwischenPosRichtung(CSpline* kurve, const CSplinePos& von, const CSplinePos& bis,
                                       int16_t richtung, const CFloatVect& aktuell, uint8_t flag);
    CFloatVect SucheKnotenPunktHinterEnden(CSubBlockOutl* T0, int16_t c0, const CFloatVect& J,
                                           const CFloatVect& A, const CFloatVect& B, double t,
                                           const CFloatVect& M);

    // ---- Sewing the area underlay (complexfill/ULBahnFahrt.cpp, FuelleULBahn.cpp, NaeheULReihen.cpp, NaeheULBahn.cpp, ULBahnEnden.cpp) ----
    // The travel minimum of the course linking: the larger of RunMin and the
    // minimal stitch length.
    double GetULFahrMinimum() const;
    // A length on the direction curve's contour mapped onto the course
    // curve's reference spline: across the cross-section through it, else by
    // the end node that holds it, else the nearest point.
    double GetLaengeAufULKurve(double laenge, const CCurveElement* richtung,
                               const CCurveElement* bahnKurve) const;
    // The run-curve position of a sub-block's corner, moved along the run
    // curve away from the corner by up to RunAbst (half the width) where an
    // odd edge leads into neighbours on the same direction curve.
    CSplinePos GetEckPos(const CSubBlockOutl* block, int16_t ecke, int16_t kante) const;
    // A run between two run-curve positions: centred with HolRunAufMitte,
    // else along the edge courses; the Ex form ignores its two extra words.
    void FahreZwischenPos(CCurveElement* K, const CSplinePos& von, const CSplinePos& bis,
                          int flag);
    void FahreZwischenPosEx(CCurveElement* K, const CSplinePos& von, const CSplinePos& bis, int,
                            int, int flag);
    // Running stitches along the curve the shorter way between two positions.
    void FahreKurveZwischenPos(CSpline* kurve, const CSplinePos& von, const CSplinePos& bis);
    // The course's approach path, with stitches at its first and last
    // corner positions unless the run is centred.
    void FahreULAnfahrweg(CULBahn& bahn);
    // From where the previous course ended to the course curve at the link
    // length; the length where sewing continues.
    double FahreZuULBahn(CCurveElement* richtung, CCurveElement* bahnKurve, CULBahn& bahn,
                         const CULBahn* vorher, double laenge);
    // The fixed-angle area underlay of one course through the embedded
    // outline fill, at the underlay angle (and at +90 for the double one).
    void FuelleULBahn(CULBahn& bahn);
    void FuelleULBahnen(CULBahnListe& liste);
    // One course curve per course, appended to m_ULBahnKurven.
    void ErzeugeULBahnKurven(CULBahnListe& liste);
    // Every direction curve's run curve as its inner contour at RunAbst.
    void BerechneRunKurven();
    // The area underlay of the work list's group from (von, vonEcke) to
    // (nach, nachEcke) with the underlay's row values swapped in; true when
    // the needle arrived at (nach, nachEcke).
    bool BerechneFlaechenUnterleger(CSubBlockOutl* von, int16_t vonEcke, CSubBlockOutl* nach,
                                    int16_t nachEcke);
    // One course of the turning area underlay: rows sewn through the row
    // placement, linked to the course before and led towards the next.
    void NaeheULBahn(CULBahn& bahn, CULBahnListe& liste, const CULBahn* vorher, CULBahn* naechste);
    // The rows of the list placed as scan rows from the length L on.
    void NaeheULReihen(CCurveElement* K, double L, CULReihenListe& reihen);
    // From the current position (point) to the leading end of row a.
    void FahreZuULReihe(CCurveElement* K, CSplinePos pos, CFloatVect P, CULReihe& a, bool erste);
    // Whether the change from row a to row b needs a travel along the course
    // curve (from, to), and the row ends moved where the straight change
    // would cross the direction curve.
    void PruefeULReihenWechsel(CCurveElement* K, CULReihe& a, CULReihe* b, bool& fahren,
                               CSplinePos& von, CSplinePos& bis, bool& gerade);
    // Along the curve from F to T, cutting across where the curve bulges to
    // the right of the chord.
    void FahreKurveMitSehne(CSpline* kurve, const CSplinePos& F, const CSplinePos& T);
    // The course finished at length L: joined with the next course, or led
    // to its end corner.
    void BeendeULBahn(CCurveElement* K, CCurveElement* D, double L, CULBahn& bahn,
                      CULBahn* naechste, CULBahnListe& liste);
    // The course curve's ends moved or widened where a neighbouring course
    // of the same direction curve continues across the end edge.
    void ErweitereULBahnEnden(CULBahn& bahn, CULBahnListe& liste);
    // The steps of BeendeULBahn: the junction sub-block and corner an end of
    // the course meets at corner x over edge pair (kante), from its end
    // records; null when none.
    static CSubBlockOutl* GetULKnotenBlock(const CULBahn& bahn, CSubBlockOutl* block,
                                           int16_t ecke, int16_t kante, int16_t& knotenEcke);
    // The point lies in V's region and not in D's (ray parity).
    static bool IsInNachbarRegion(const CFloatVect& Q, const CCurveElement* D,
                                  const CCurveElement* V);
    // One end (0 start, 1 end) of the course curve moved along the normal of
    // the junction line (odd neighbour edge) or overlapped into the
    // neighbouring region (even edge); false when untouched.
    bool VerschiebeULBahnEnde(CULBahn& bahn, CULBahnListe& liste, CCurveElement* K,
                              CCurveElement* D, int ende);
    // The junction at an end and its end edge of one segment; false when
    // the end meets no neighbouring course.
    bool HoleULEndKante(CULBahn& bahn, CCurveElement* K, CCurveElement* D, int ende,
                        CULEndKante& out);
    // The end widened by an overlap strip into the neighbouring course
    // region (complexfill/ULBahnUeberlapp.cpp); false when untouched.
    bool UeberlappeULBahnEnde(CULBahnListe& liste, CCurveElement* K, int ende,
                              const CULEndKante& kante);
    // The node lengths beyond the changed end edge moved by its growth and
    // the new end node from source point zoneStart to zoneEnde put in.
    static void SetzeULEndKnoten(CCurveElement* K, int ende, const CULEndKante& kante, int a2,
                                 int zoneStart, int zoneEnde);
    // The course curves of the turning area underlay (one per course).
    CCurveList m_ULBahnKurven;

    // ---- Course curve at a marked corner of an end sub-block (complexfill/ULBahnEcke.cpp) ----
    // The course curve's ends rebuilt round the marked corner of their end
    // sub-block, where the direction curve turns and the corner chain leads
    // back to the sub-block.
    void PasseULBahnAnEckeAn(CULBahn& bahn);
    // One end (0 start, 1 end); false when untouched.
    bool PasseULBahnEndeAnEckeAn(CULBahn& bahn, CCurveElement* K, int ende, bool konturPunkte);
    // The course curve rebuilt with the corner construction bau between the
    // cuts erster and zweiter (E and F at bau's indices iE and iF), its
    // nodes carried over and the new ones of the corner put in (from the
    // direction curve's chords on its stretch from cVon forward to cBis, the
    // cross-section's lengths, widened by the cross-section quer).
    static bool BaueULBahnEcke(CCurveElement* K, const CCurveElement* D, int ni, bool X1,
                               const CSplinePos& erster, const CSplinePos& zweiter,
                               const CSFloatVectArray& bau, int iE, int iF, double cVon,
                               double cBis, const CFloatVect& quer, bool konturPunkte);

    // ---- Course curve ends against a specially built neighbour (complexfill/ULBahnNachbar.cpp) ----
    // The course curve's end zones rebuilt as one straight end edge where
    // the end record points at a neighbouring course built by the junction
    // course routine.
    void SetzeULBahnEndeAnNachbar(CULBahn& bahn, CULBahnListe& liste);
    // One end (0 start, 1 end) of the course curve cut from position von
    // forward to bis, the points between removed; false when untouched.
    bool SchneideULBahnEnde(CCurveElement* K, int ende, const CSplinePos& von,
                            const CSplinePos& bis);
    // The cross-section variant: the cut from the cross-section of the
    // direction curve at the end record's junction length to the end zone;
    // false when untouched.
    bool SchneideULBahnQuerschnitt(CCurveElement* K, const CCurveElement* D,
                                   const CULBahnEnde& rec, int ende);

    // ---- The driver, the hand-over between sub-blocks and the underlay step (complexfill/KomplexDriver.cpp, UebergabeSubBlock.cpp, SubBlockEcken.cpp, Unterleger.cpp) ----
    // The whole fill: decomposition, areas, passes, output. 1 when it ran,
    // 0 when the area could not be cut into sub-blocks.
    int Berechnen(CSFloatVectArray& out, RASTERLINIEN_START_ENDE* rse, uint8_t maxRows);
    // The first sub-block of the main list not yet filled; null when none.
    CSubBlockOutl* GetNaechsterOffenerBlock() const;
    // The links from the list's sub-blocks of other areas into the area are
    // cut: exits cleared, entry candidates removed.
    static void TrenneFremdeGebiete(CSubBlockListOutl& liste, int32_t gebiet);
    // One pass from (block, ecke, laenge) through the entry candidates of its
    // area, then its end and target.
    void FuelleDurchgang(CSubBlockOutl* block, int16_t ecke, double laenge, uint8_t& erster);
    // The nearest entry candidate of the area of von by route length.
    bool SucheNaechstenEinstieg(CSubBlockOutl* von, int16_t ecke, CSubBlockOutl*& ziel,
                                int16_t& index, CAnfahrPunktArray& schritte);
    void FuelleUndVerbinde(CSubBlockOutl* block, int16_t ecke, double laenge, uint8_t erster,
                           CSubBlockOutl* T, int16_t e, double s, CAnfahrPunktArray& schritte);
    // The jump stitch (0x800) at a pass step's start on the run curve; with
    // einrasten the contour point where it lies close to the corner.
    void SetzeSprungstich(CSubBlockOutl* block, int16_t ecke, double laenge, bool einrasten);
    // The first stitch at the start entry when the way there enters the area.
    void SetzeStartstich();
    // Between a curve position and a corner of a sub-block: to it before it
    // is filled, from it afterwards, and back along the last row to the
    // pass target's end position at a chain's end.
    void FahreZurEcke(CSubBlockOutl* S, int16_t x, double p, uint8_t platzieren,
                      uint8_t naechsterMitWeg);
    int FahreVonEcke(CSubBlockOutl* S, int16_t x, double p);
    void FahreZumKettenEnde();
    // The position lies in the end stretch of the node at corner x.
    bool IsAmKurvenEnde(const CSubBlockOutl* S, int16_t x, double p) const;
    // The points of the row placed last.
    void GetLetzteZeile(CSFloatVectArray& out) const { out.Copy(m_LetzteZeile); }
    int32_t PlaceZeilenStiche(CRasterZeilenRing& ring) override;
    // The start moved across the sub-block to the opposite corner (or the
    // path's next entry) when the position lies on the far cross edge.
    void AdjustStartAcrossSubBlock(CSubBlockOutl*& S, int16_t& j, double s, CAnfahrPunktArray& A);
    // After a pass's chain has its rows: the start, the underlay, the runs of
    // the chain one by one with the travel between them, the chain's end.
    void HandOverToNextSubBlock(bool erster);
    // The underlay step of a chain from (block, ecke) to the next sub-block's
    // start corner; fertig 1 when the needle arrived there.
    void BerechneUnterleger(CSubBlockOutl* block, int16_t ecke, CSubBlockOutl* naechster,
                            int16_t naechsteEcke, uint8_t& fertig);
    CSFloatVectArray m_LetzteZeile;

    // ---- Line underlay at the contour (complexfill/KonturUnterleger.cpp) ----
    // The group of start walked along its edge courses from startEcke and
    // back, stitched unless the run would only double back; endEcke gets
    // the corner the underlay ends at. bVorher: before the area underlay.
    void StickeULVerlauf(CSubBlockOutl* start, int16_t startEcke, int16_t* endEcke,
                         CSubBlockOutl* naechster, bool bVorher);
    // Whether the run of the path is stitched (the tests of StickeULVerlauf
    // against the area underlay and the next block's approach path).
    bool IsULVerlaufAusgeben(const CAnfahrPunktArray& weg, const CSubBlockOutl* naechster,
                             bool bVorher) const;
    // The connection number of the branches of the current underlay search:
    // this fill's own, so that a call does not depend on earlier ones.
    int32_t m_ULVerbindungsNr = -1;

    // ---- Line underlay on the centre line (complexfill/MittelRoute.cpp) ----
    // The centred run of the route from (S, startEcke), or from the start of
    // the approach path, through the group copy to (T, d).
    void FahreULMittelweg(CSubBlockOutl* S, int16_t startEcke, CSubBlockOutl* T, int16_t d,
                          const CAnfahrPunktArray& anfahr);
    void BaueULMittelRoute(CSubBlockOutl* S, int16_t startEcke, CSubBlockOutl* T, int16_t d,
                           const CAnfahrPunktArray& anfahr, CAnfahrPunktArray& out);
    // The chain walk from B entered by side s at corner k, with its side
    // branches and continuation; outL and outE where it ends. tiefe counts
    // the nested continuations (bounded by the group's sub-block count).
    void SucheMittelFolge(CSubBlockOutl* B, int16_t s, int16_t k, CAnfahrPunktArray& out,
                          CSubBlockOutl*& outL, int16_t& outE, INT_PTR tiefe);
    bool SucheNaechsterMittelBlock(CSubBlockOutl* B, int16_t s, CSubBlockOutl*& N, int16_t& seite,
                                   int16_t& ecke, CAnfahrPunktArray& C);
    bool SucheUnbesuchteMittelKette(CSubBlockOutl* B, int16_t s, CSubBlockOutl*& N,
                                    int16_t& seite, int16_t& ecke, CAnfahrPunktArray& C);
    void ErgaenzeMittelSeitenzweige(CAnfahrPunktArray& W, INT_PTR tiefe);

    // ---- Contour elements (complexfill/LagenKurven.cpp) ----
    // Turns a contour record into a contour element numbered with counter
    // (then incremented): the points cleaned, closed, both splines built, the
    // chords ordered along the contour. Nothing below three points.
    void AddLagenKurve(CLagenKurve& record, int32_t& counter);
    // The chords of a record as nodes: lengths, density, kind and words,
    // oriented and ordered along the contour.
    static void BaueKurvenKnoten(CCurveNodeArray& nodes, const CSpline& contour,
                                 const CLagenAbschnittArray& chords);
    // The density comes from the first chord: the template rows are made
    // with it.
    void SetDichteAusLage(int16_t density);
    // Drops chords of no length, adds chords at curved caps and drops
    // elements left with fewer than two chords.
    void PrepareLagenKurven();

    // ---- Row fans beside boundary lines (complexfill/FaecherReihen.cpp) ----
    // The fan beside a boundary start line, from its fan end sF towards the
    // target p; true with the rows in list and p where the ordinary rows
    // begin; false (list empty, p unchanged) when fewer than two rows fit.
    static bool LegeStartFaecher(const CSpline& contour, int16_t elementNr, double sF, double& p,
                                 double sO, double e1, double e2, double w, uint8_t seite,
                                 int32_t richtung, CSubBlockZeilenListe& list);
    // The fan beside a boundary end line, from p up to the line; false when
    // no row fits.
    static bool LegeEndFaecher(const CSpline& contour, int16_t elementNr, double p, double sF,
                               double sO, double e1, double e2, double w, uint8_t seite,
                               int32_t richtung, CSubBlockZeilenListe& list);

    // ---- Connecting run (complexfill/Verbindungslinie.cpp) ----
    // Running stitches on the straight line from one point to the other
    // (AddLaufStiche).
    void Verbindungslinie(const CFloatVect& from, const CFloatVect& to, uint8_t withStart,
                          CSFloatVectArray* output, uint8_t keepEnd);

    // ---- Decomposition into sub-blocks (complexfill/SubBlocksVorbereiten.cpp, Anfahrweg.cpp) ----
    bool BereiteSubBlocksVor();
    bool ErzeugeSubBlocks();
    // The splits at an element's corners, cut marks, boundary chords and at
    // the places its chord ends come near another element.
    void TeileAnKurvenStellen(CCurveElement* element);
    CSubBlockOutl* SucheStartBlock(const CFloatVect& punkt, int16_t* ecke, double* laenge,
                                   uint8_t* seite, uint8_t* aufKurve);
    CSubBlockOutl* SucheEndBlock(const CFloatVect& punkt, int16_t* ecke, double* laenge);
    // The element whose contour lies nearest the point, with the length there.
    CCurveElement* SucheNaechsteKurve(const CFloatVect& punkt, double& laenge) const;
    // The end at length L lies on the open pair edge through corner c, at
    // least the minimal stitch length from the corner point.
    bool IsEndeAufPaarKante(double laenge, const CSubBlockOutl* block, int16_t ecke) const;
    // An intermediate sub-block from A's corner point around which B is met.
    struct CZwischenBlock {
        CSubBlockOutl* m_pBlock = nullptr;  // L
        int16_t m_Ecke = -1;                // v, L's corner at A's corner point
        int16_t m_ZielEcke = -1;            // m, the corner walked round
        int16_t m_Kante = -1;               // w
        int16_t m_ErreichtEcke = -1;        // s, B's corner met; -1 for an exact hit
    };
    bool SucheZwischenBlock(CSubBlockOutl* a, int16_t ecke, CSubBlockOutl* b, int16_t zielEcke,
                            CZwischenBlock& ergebnis);
    void BerechneAnfahrweg(CSubBlockOutl* a, int16_t ecke, CSubBlockOutl* b, int16_t zielEcke,
                           CAnfahrPunktArray& weg);

    // ---- Route search between sub-blocks (complexfill/SucheWeg.cpp) ----
    // The better of the route across the contour elements and the list's
    // route from (a, ecke) to (b, zielEcke); listenSuche is handed to the
    // list's search.
    bool SucheWeg(CSubBlockListOutl& liste, CSubBlockOutl* a, int16_t ecke, CSubBlockOutl* b,
                  int16_t zielEcke, bool listenSuche, CAnfahrPunktArray& weg, double& laenge);
    // SucheWeg from the corner on edge kante of a, the path then leaving
    // along that edge.
    bool SucheWegMitKante(CSubBlockListOutl& liste, CSubBlockOutl* a, int16_t kante,
                          CSubBlockOutl* b, int16_t zielEcke, bool listenSuche,
                          CAnfahrPunktArray& weg, double& laenge);
    // Breadth first over the contour elements linked to each other, then
    // the routes within each element along the chain found; a failure
    // leaves the partial path and length.
    bool SucheWegUeberKurven(CSubBlockListOutl& liste, CSubBlockOutl* a, int16_t ecke,
                             CSubBlockOutl* b, int16_t zielEcke, CAnfahrPunktArray& weg,
                             double& laenge);

    // ---- Rows of the strips and chains, their stitches, raster lines (complexfill/StreifenReihen.cpp, LaufReihen.cpp, Glaetten.cpp, StichleLauf.cpp, Rasterlinien.cpp) ----
    // Least row spacing, bisection trials of SucheAbstandsPos, fan tolerance
    // and parity layings.
    static constexpr double kMinAbstand = 0.1;
    static constexpr int kMaxAbstandsVersuche = 10001;
    static constexpr double kFaecherToleranz = 0.2;
    static constexpr int kMaxParitaetsSchritte = 5;
    // The spacing at a line: density x 0.005 x scale, at least kMinAbstand.
    static double GetLinienAbstand(const CCurveNode& linie, double skala);
    // The ramped spacing of a row of that length, kept at kMinAbstand.
    double GetRampenAbstand(double abstand, double laenge) const;
    // One strip of block from line d towards d + row direction: rows into
    // out, positions reached in outB / outA (B side, A side). The row count
    // measure, -1.0 when no row resulted.
    double LegeStreifenReihen(CSubBlockOutl* block, int16_t d, double startB, double startA,
                              double endB, double endA, double skala, bool ersterStreifen,
                              bool letzterStreifen, int z, double bisher, CSubBlockZeilenListe& out,
                              double& outB, double& outA);
    // The strip seen by the four row generators.
    struct CStreifen {
        const CCurveElement* m_pElement = nullptr;
        const CSpline* m_pKontur = nullptr;
        int16_t m_Richtung = 1;  // row direction: +1 B side forward along the contour
        double m_StartB = 0.0, m_StartA = 0.0, m_EndB = 0.0, m_EndA = 0.0;
        double m_AbstandStart = 0.0, m_AbstandEnde = 0.0;
        CFloatLine m_StartLinie, m_EndLinie;  // from the B end to the A end
        bool m_AbschnittRecord = false;
        // The contour direction in which a side's position advances.
        int RichtungB() const { return m_Richtung; }
        int RichtungA() const { return -m_Richtung; }
        CFloatVect Punkt(double s) const;
        // Whether s lies on the side's way from its start to its end.
        bool AufSeiteB(double s) const;
        bool AufSeiteA(double s) const;
        CCurveNode Knoten(double b, double a) const;
    };
    // Generators: fan, two-sided, one-sided, proportional. outB / outA get
    // the positions where they stopped; zuKurz reports a fan row shorter
    // than 1 with the section record set.
    bool LegeReihenFaecher(const CStreifen& s, CSubBlockZeilenListe& out, double& outB,
                           double& outA, bool& zuKurz, bool& faecherAufA) const;
    bool LegeReihenBeidseitig(const CStreifen& s, CSubBlockZeilenListe& out, double& outB,
                              double& outA) const;
    bool LegeReihenEinseitig(const CStreifen& s, CSubBlockZeilenListe& out, double& outB,
                             double& outA) const;
    void LegeReihenProportional(const CStreifen& s, CSubBlockZeilenListe& out, double& outB,
                                double& outA) const;
    // Along the contour from a towards b (direction richtung), the position
    // at perpendicular distance e from the line reihe; -1.0 when none.
    static double SucheAbstandsPos(const CSpline& kontur, const CFloatLine& reihe, double a,
                                   double b, double e, int richtung);
    // A gap above 1.2 x the larger spacing between consecutive rows on the
    // side (1: first end point = B side).
    static bool HatZeilenLuecke(const CStreifen& s, const CSubBlockZeilenListe& rows, int seite);
    // True when the rows leave the strip's end unreached (orientation 1: the
    // B side decides first, 0: the A side).
    static bool PruefeStreifenEnde(const CStreifen& s, const CSubBlockZeilenListe& rows,
                                   double posB, double posA, int orientierung);
    // A row between the contour positions b (first end) and a (second end).
    static CSubBlockZeile* NeueZeile(const CStreifen& s, double b, double a);

    // Chains and runs.
    void FuelleKette();
    void SammleLauf(CSubBlockOutl* erster, CTypedObList<CSubBlockOutl>& lauf);
    bool SammleKettenLauf(CSubBlockOutl* erster, CTypedObList<CSubBlockOutl>& lauf);
    bool IstLaufFortsetzung(CSubBlockOutl* block, int16_t kante, CSubBlockOutl*& nachfolger);
    void PruefeLaufRaender(CTypedObList<CSubBlockOutl>& lauf, uint8_t& ersteBehalten,
                           uint8_t& letzteBehalten);
    void FuelleLauf(CTypedObList<CSubBlockOutl>& lauf);
    double LegeLaufReihen(CTypedObList<CSubBlockOutl>& lauf, uint8_t ersteBehalten,
                          uint8_t letzteBehalten, int z, double skala);
    // Lays the rows of a sub-block on its own, forward, when it has none and
    // is not chained yet (the edge and centre courses need rows to follow).
    void LegeEigeneReihen(CSubBlockOutl* block);
    // The parity flag of a run (1: an even row count measure wanted).
    int GetParitaet(CTypedObList<CSubBlockOutl>& lauf, uint8_t ersteBehalten,
                    uint8_t letzteBehalten) const;
    // The target of the parity iteration for measure x and parity z.
    static double GetParitaetsZiel(double x, int z);
    void SetzeReihenRichtung(CTypedObList<CSubBlockOutl>& lauf);
    void VerlaengereReihe(CSubBlockOutl* block, CSubBlockZeile* zeile);
    void ErgaenzeLaufEnde(CTypedObList<CSubBlockOutl>& lauf);
    void EntferneAusgangsReihen(CTypedObList<CSubBlockOutl>& lauf);
    void SetzeErsteStiche(CTypedObList<CSubBlockOutl>& lauf);
    // The first stitch of a row from the block's fan arrays of strip index i.
    CFloatVect GetErsterStich(const CSubBlockOutl* block, const CSubBlockZeile& zeile) const;
    void NummeriereReihen();
    // The side (0 or 1) at which the rows must end at the line, -1 when free.
    int GetFesteSeite(const CSubBlockOutl* block, int16_t knoten) const;

    // Smoothing of the spacing where it jumps at strip borders.
    void GlaetteUebergaenge();
    void GlaetteLauf(CTypedObList<CSubBlockOutl>& lauf);

    // Stitch output of a run.
    CSubBlockOutl* StichleLauf(CSubBlockOutl* block);
    void StichleLaufAnfang(CTypedObList<CSubBlockOutl>& lauf);
    CFloatVect GetSprungEndpunkt(CSubBlockOutl* block) const;

    // Raster lines at the start and the end of the fill.
    void SetRasterlinienStartEnde(RASTERLINIEN_START_ENDE& linien, uint8_t maximum);
    void SammleRasterlinien(CSubBlockOutl* block, int16_t ecke, CSFloatVectArrayList& liste,
                            uint8_t maximum);

    // The overlap row count of the head ("OverlapAbs"; 0: no overlap at
    // the ends of a run and no travel to a run's first row).
    uint16_t GetUeberlappZeilen() const { return uint16_t(m_OverlapAbs); }
    // The start positions moved back across the strip's start chord (the
    // end positions on across its end chord) into a neighbouring strip that
    // already has rows, by the overlap rows; unchanged when that leaves the
    // neighbouring strip.
    void GetUeberlappStart(const CSubBlockOutl* block, int16_t d, CStreifen& s) const;
    void GetUeberlappEnde(const CSubBlockOutl* block, int16_t d, CStreifen& s) const;
    // Boundary chords of a strip: the comparison line of each, whether it
    // stays a boundary, the fan end and the positions the searches set.
    struct CGrenzLinien {
        bool m_Start = false, m_Ende = false;                  // still a boundary chord
        bool m_StartFaecherB = false, m_EndeFaecherB = false;  // fan end on the B side
        double m_StartZiel = -1.0;  // where the ordinary rows may begin on the fan side
        CFloatLine m_Schluss;       // the end chord's piece that the closing row lies on
    };
    void PruefeGrenzLinien(const CCurveElement& e, int16_t d, int16_t d2, CStreifen& s,
                           CGrenzLinien& g) const;
    // The raster row of a run's row: its ends in stitch order, the hash row
    // h and the flags of the first and last row of the run, of fan rows and
    // of rows with the third flag byte.
    static CRasterZeile GetRasterZeile(const CSubBlockZeile& z, CHashZeile* h, bool erste,
                                       bool letzte);

    // ---- Line underlay: edge courses and stitch output of passes (complexfill/ULVerlauf.cpp, ULVerlaufEcken.cpp, Durchgaenge.cpp) ----
    // Both edge courses of one sub-block, its rows first computed when it
    // has none and is not chained.
    void BerechneULVerlauf(CSubBlockOutl* block, CSubBlockListOutl* liste);
    // The courses of the first (or second) list, of one group (all when
    // negative), then corrected at the contour corners; the second list takes
    // the first list's courses over once those are complete.
    void BerechneULVerlaeufe(bool ersteListe, int32_t gruppe);
    // A row in the middle of every gap above 2.5 between consecutive rows.
    void FuelleZeilenLuecken(CSubBlockOutl* block);
    // The course point nearest every sharp contour corner on a rail is
    // pulled onto the point RunAbst inside the corner and fixed.
    void KorrigiereULVerlaufAnKurvenEcken(CSubBlockListOutl* liste, int32_t gruppe);
    bool SucheNaechstenVerlaufPunkt(const CCurveElement* kurve, CSubBlockListOutl* liste,
                                    double laenge, const CFloatVect& punkt,
                                    CULVerlaufPunkt** verlaufPunkt, CSubBlockOutl** block,
                                    int32_t* index);
    // Stitches of a pass list, repeated ULKonturAnzahl times (once with
    // bMitVorbereitung) alternating with the offset run; out, when given,
    // gets the last pass's transition points.
    void StickeDurchgaenge(CDurchgangListe& liste, CSubBlockListOutl* bloecke,
                           const CFloatVect& start, uint8_t bMitVorbereitung,
                           uint8_t bOhneEndStiche, CSFloatVectArray* out);
    void BaueDurchgangLauf(const CDurchgang& durchgang, bool erster, bool letzter,
                           const CFloatVect& vorher, bool ersterBleibt, CSFloatVectArray& out);
    void BaueVersetztenLauf(CDurchgangListe& liste, const CFloatVect& vorher,
                            const CFloatVect& start, CSFloatVectArray& out);
    // The step distance of the passes: the larger of RunMin and the minimal
    // stitch length.
    double GetDurchgangSchritt() const;

    // ---- Run along an approach path (complexfill/LaufeAnfahrweg.cpp, BereiteAnfahrwegVor.cpp, VerbindeDurchgaenge.cpp, BerechneWendungen.cpp, BerechneAnUndAuslauf.cpp, LaufeZwischenPositionen.cpp) ----
    // Every sub-block of the path gets its edge courses; the path is
    // rewritten in place so that each record runs along one cross edge.
    void BereiteAnfahrwegVor(CAnfahrPunktArray* weg, CSubBlockListOutl* liste);
    // Consecutive passes meet: common end points, the turn into the next
    // lane RunAbst from the pair edge, junction trimming, exchanged ends at
    // junction groups, and the run closed where it began.
    void VerbindeDurchgaenge(CDurchgangListe& liste, CSubBlockListOutl& bloecke,
                             bool bMitVorbereitung);
    void PasseDurchgangAn(CDurchgang& d, const CDurchgang* vorher, const CDurchgang* nachher,
                          CSubBlockListOutl& bloecke);
    // Steps of PasseDurchgangAn, written for the pass's start (its end with
    // the points reversed): the cut beside the pass anderer across the cross
    // edge, and the extension T into the following sub-blocks.
    void SchneideDurchgangAnfang(CDurchgang& d, CSubBlockOutl* block, int16_t ecke,
                                 const CDurchgang* anderer, int16_t andereEcke,
                                 const CSubBlockOutl* anderBlock, CSubBlockListOutl& bloecke);
    void VerlaengereDurchgangAnfang(CSubBlockOutl* block, int16_t ecke,
                                    bool anschluss, const CSubBlockOutl* anderBlock,
                                    int16_t andereEcke, CSubBlockListOutl& bloecke,
                                    CDurchgangPunktArray& T);
    // The surplus course points at junction records (step 3 of
    // VerbindeDurchgaenge).
    void TrimmeAnKnoten(CDurchgang& d, const CDurchgang* vorher, const CDurchgang* nachher,
                        CSubBlockListOutl& bloecke, bool bMitVorbereitung);
    // Turns between a pass and the next one that comes back along the other
    // cross edge of the same sub-block, written into the first pass's
    // transition points.
    void BerechneWendungen(CDurchgangListe& liste, CSubBlockListOutl& bloecke);
    // Steps of BerechneWendungen: the turn point at a bridged pair edge
    // (false: no turn), centred between the rails of C between the two hits,
    // kept ULKonturAbstandEndlage from the curve's end lines (false: moved
    // back to M), the fallback in the row of the neighbours nearest M, the
    // turn in a neighbour's lane, and the writing of the turn.
    bool BerechneUeberbrueckteWendung(const CDurchgang& A, const CDurchgang& B,
                                      CSubBlockListOutl& bloecke, double V, CFloatVect& Q);
    CFloatVect ZentriereWendung(const CCurveElement* C, const CSubBlockListOutl& bloecke,
                                const CXSplineLine& R0, const CXSplineLine& R1);
    bool HalteWendungVomKurvenEnde(const CCurveElement* C, const CSubBlockListOutl& bloecke,
                                   const CXSplineLine& R1, const CFloatVect& M, CFloatVect& Q);
    bool WendeInNachbarZeile(CSubBlockOutl* K1, const CSubBlockOutl* K2, int16_t c1,
                             const CFloatVect& M, CFloatVect& Q);
    bool WendeUeberNachbarn(CDurchgang& A, const CDurchgang& B, CFloatVect& T);
    void SchreibeWendung(CDurchgang& A, CDurchgang& B, const CFloatVect& Q, bool zentriert);
    // Lead-in runs into the first point and lead-out runs out of the last
    // point of every pass, with a detour through the lane where it helps.
    void BerechneAnUndAuslauf(CDurchgangListe& liste);
    // One turn point where two consecutive passes meet at a junction.
    void BerechneKnotenWendungen(CDurchgangListe& liste, CSubBlockListOutl& bloecke);
    // Steps of both: where a pass end's run comes from (goes to), the detour
    // point T through the lane (false: the direct run), a connecting run
    // appended, the two ends of a pass, and the junction turn (false: none,
    // letzter the last candidate examined).
    struct CLaufQuelle;
    void SucheLaufQuelle(const CDurchgang& C, const CDurchgang* anderer, bool anlauf,
                         CLaufQuelle& q);
    bool SucheUmweg(const CDurchgang& C, const CLaufQuelle& q, bool anlauf, bool mitAnderem,
                    const CFloatVect& ziel, CFloatVect& T);
    void HaengeLaufAn(const CFloatVect& von, const CFloatVect& bis, CSFloatVectArray& ziel,
                      bool ohneLetzten);
    void BerechneAnlauf(CDurchgang& C, CDurchgang* P, const CFloatVect& R);
    void BerechneAuslauf(CDurchgang& C, CDurchgang* N);
    bool SucheKnotenWendung(const CSubBlockVerzweigung& J, const CFloatVect& PL,
                            const CFloatVect& CF, CSubBlockListOutl& bloecke, CFloatVect& wendung,
                            CFloatVect& letzter);
    // Runs the path's passes along the edge courses: optional preparation,
    // the pass list, end distances, joining, turns, lead-ins and lead-outs,
    // junction turns, trimming and the stitch output; start is handed to the
    // trimming and the output.
    void LaufeAnfahrweg(CAnfahrPunktArray& weg, CSubBlockListOutl* liste, bool bMitVorbereitung,
                        CFloatVect start, uint8_t bEndeAmStart, uint8_t bOhneEndStiche,
                        CSFloatVectArray* pAusgabe);
    // From position A to position B of the element (given on its second
    // spline with bZweiteKurve) along the edge courses of its sub-blocks of
    // the first list; the courses are restored afterwards.
    void LaufeZwischenPositionen(CCurveElement* K, CSplinePos A, CSplinePos B,
                                 uint8_t bZweiteKurve);
    // The course points of the element's sub-blocks nearest the lengths LA
    // and LB, away from open pair edges.
    struct CVerlaufsTreffer;
    void SucheNaechsteVerlaufsPunkte(CCurveElement* K, double LA, double LB,
                                     CVerlaufsTreffer& bestA, CVerlaufsTreffer& bestB);


    // ---- Sub-blocks ----
    CSubBlockListOutl m_SubBlocks;       // the main list
    int32_t m_SchabloneVorbereitet = 0;  // 1 once the template rows are made
    uint16_t m_Verkuerzung = 1;          // shortening percent of the head
    CSubBlockListOutl m_SubBlocks2;
    CSubBlockListOutl m_SubBlocks3;

    // ---- Curves ----
    CCurveList m_LagenKurven;  // the stitch-direction curves
    COutlineParameter m_Outline;

    // ---- Underlay values of the complex fill ----
    uint16_t m_ULKonturAbstandEndlage = 2;
    uint16_t m_ULFlaecheAbstandEndlage = 2;
    uint8_t m_ULFlaecheEckenSonder = 100;
    uint8_t m_HolRunAufMitte = 0;  // run to the centre
};

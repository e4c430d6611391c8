#pragma once
// The parameter object of one colour-gradient area call: everything the
// calculation needs, copied out of the caller's OutlineFarbverlaufStruct.
// Only the areas' entry data go back into the struct.

#include <cstdint>
#include <vector>

#include "geometry/DoubleArray.h"
#include "geometry/FloatVect.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "platform/core/Object.h"
#include "plenmora/records/GradientArea.h"
#include "plenmora/records/VerlaufsRandRecord.h"

class CAreaList;
class CHashList;
class COutlineParameter;
struct OutlineFarbverlaufStruct;
struct Outlinestruct;
struct VerlaufsBandRecord;
struct CVerzahnungsWende;

// Appends piece to out; when the last point of out lies closer than
// minDistance to the first of piece, that last point goes first.
void AnhaengenMitAbstand(CSFloatVectArray& out, const CSFloatVectArray& piece, double minDistance);

class CFarbVerlaufParameter : public CObject {
    DECLARE_DYNAMIC(CFarbVerlaufParameter)

public:
    CFarbVerlaufParameter();
    // Deletes the copied contours, interlock lines, further contours and areas.
    ~CFarbVerlaufParameter() override;
    CFarbVerlaufParameter(const CFarbVerlaufParameter&) = delete;
    CFarbVerlaufParameter& operator=(const CFarbVerlaufParameter&) = delete;

    // The values of the neighbour piece in work back to none.
    void Reset();
    // Takes over flags and the struct: contours, interlock lines, settings
    // and a copy of every area, whose boundary pieces point at the copies
    // here; the copy with the struct's current identifier becomes current.
    // Drops whatever an earlier intake left.
    void Laden(int flags, OutlineFarbverlaufStruct& record);
    // Hands every area's entry data back to the struct's area list (same
    // count only): point and side where the copy has an entry, else the
    // entry flag cleared. The entry row stays here.
    void EintrittZurueckschreiben(CFarbVerlaufsGebietListe& areas) const;

    // The contour with index: 0 the outer contour, then the holes, then the
    // second contours; null for a negative index or one past the end.
    CSFloatVectArray* GetKontur(int32_t index) const;
    // The interlock curve with index, counted over all line pairs in order;
    // null for -1 or one past the end.
    CSFloatVectArray* GetVerzahnung(int32_t index) const;
    // The contour index as the local struct of area sees it (its holes list
    // empty, its second list only the contours the area's hole flags
    // select): 0 for the outer contour, the 1-based rank among the selected
    // contours for a selected second contour when zweiteListe is set, -1
    // otherwise.
    int32_t LokalerKonturIndex(const CFarbVerlaufsGebiet* area, int32_t index,
                               uint8_t zweiteListe) const;
    // The underlay bits of the head's underlay word; bit 0x80 suppresses the
    // route.
    static constexpr uint16_t kUnterlegerBits = 0x0F;
    static constexpr uint16_t kOhneWeg = 0x80;

    // The struct's minimum stitch length; 10 without a struct.
    double GetMinAbstand() const;
    static constexpr double kMinAbstandOhneStruct = 10.0;
    // The area with that identifier, or null.
    CFarbVerlaufsGebiet* FindeGebiet(int32_t id) const;

    // ---- Steps of the area calculation (gradientareas/GebietBerechnen.cpp) ----
    // Gives every neighbour piece of the current area the next sequence number.
    void NummeriereNachbarn();
    // An area without entry takes the entry of the first partner (in the
    // order of its neighbour pieces) that has one, the side converted
    // (KonvertiereSeite); nothing when none has.
    void UebernimmEintritt();
    // A partner's entry side as seen from the other area: with the strong
    // method inverted (0 to 1, any other to 0), else any non-zero side 1;
    // -1 (none) stays -1 either way.
    static int32_t KonvertiereSeite(int32_t side, uint8_t starkeVerzahnung);
    // Where the underlay and the cover rows of the current area start: the
    // point of the group contour at the area's start position, or, when its
    // contour start position is set on a contour other than the outer one,
    // the point there on that contour. A contour index or segment that names
    // nothing keeps the group-contour point; without a usable group contour
    // the point where the stitches so far end. Stored in m_StartPunkt.
    CFloatVect BerechneStartPunkt();
    // Where the current area's cover fill ends: the point at its end
    // position on the group contour (tag 0) or on the contour the tag
    // names; the start point when that names nothing.
    CFloatVect EndPunkt() const;

    // ---- Steps that run the outline fill (exports/FarbVerlaufsGebietExport.cpp) ----
    // The current area's underlay into out (emptied first), its last point
    // dropped: for the area's group once (the group contour with every
    // second contour) when the struct asks for it per group, else for the
    // area alone (its own contour with the second contours it holds); none
    // without underlay bits, for a group already sewn or without a contour.
    // true when an underlay was sewn.
    bool UnterlegerBerechnen(CSFloatVectArray& out);
    // The local struct of the current area's cover fill, without its cut
    // records: the assembled outline (assembled first when needed) with the
    // second contours the area holds, the group contour as the row outline,
    // no underlay bits, from the start point to the point at the area's end
    // position (on the group contour, or on the contour its tag names), and
    // the area's entry. false when the outline has fewer than 2 points.
    bool FuellStructAufbauen(Outlinestruct& local);
    // The local struct of a cover fill of area (assembled first when
    // needed) from start to end, with its entry when it has one; false when
    // its outline has fewer than 2 points. FuellStructAufbauen for the
    // current area; the partner simulation for a partner.
    bool GebietsStruct(CFarbVerlaufsGebiet& area, const CFloatVect& start, const CFloatVect& end,
                       Outlinestruct& local) const;
    // The struct's common values with the parameter's flags for a fill of
    // the current area: outer contour, second contours, no direction lines,
    // start and end at p, the fill beginning at p.
    void LokalerStruct(Outlinestruct& local, const CSFloatVectArray& outer, bool alleZweiten,
                       const CFloatVect& p) const;
    // The same for a fill of area (whose hole flags choose the second
    // contours).
    void LokalerStruct(Outlinestruct& local, const CSFloatVectArray& outer, bool alleZweiten,
                       const CFloatVect& p, const CFarbVerlaufsGebiet* area) const;

    // ---- The driver and its steps (exports/FarbVerlaufsGebietExport.cpp) ----
    // One area's stitches into out (emptied first): route, underlay, cover
    // rows, joined by AnhaengenMitAbstand. The cover fill's result; 0 with
    // out empty without struct or current area, or when the route fails.
    int GebietBerechnen(CSFloatVectArray& out);
    // The travel from the previous area along the current area's route
    // steps into out; true with out empty without steps or with bit kOhneWeg.
    bool WegBerechnen(CSFloatVectArray& out);
    // The route's travel fill on the whole fill (every contour of both
    // lists) from the last point, loaded from local, which must outlive
    // travel; false when its contours cannot be used.
    bool ReiseVorbereiten(Outlinestruct& local, COutlineParameter& travel) const;
    // The struct of the travel's fill, from von: the whole fill, every
    // contour of both lists.
    void ReiseStruct(Outlinestruct& local, const CFloatVect& von) const;
    // A route step along one contour beside area along, sewn by a fill of
    // its own over the whole fill (rows and areas built, the zones towards
    // areas other than vorher and nachher its cut records) from travel's
    // last stitch, and appended to travel's stitches; travel maps the
    // contour number. false when the travel fails.
    bool SchrittEntlangKontur(COutlineParameter& travel, const CFarbVerlaufsWegSchritt& step,
                              const CFarbVerlaufsGebiet& along, int32_t vorher,
                              int32_t nachher) const;
    // Whether a route step along area along passes one of its interlock
    // zones: both ends on the outer contour, and the ends of a kind-1
    // neighbour piece of along on the stretch between them.
    static bool FuehrtDurchGebiet(const CFarbVerlaufsWegSchritt& step,
                                  const CFarbVerlaufsGebiet& along);
    // The travel of such a step through the area (out emptied first, its
    // last point dropped): a fill of along on a copy of the struct sews only
    // the travel along along's outline between the step's ends, from von.
    bool WegDurchGebiet(const CFarbVerlaufsWegSchritt& step, const CFarbVerlaufsGebiet& along,
                        const CFloatVect& von, CSFloatVectArray& out) const;
    // The cover rows of the current area into out, the last point dropped.
    // The worker's result; its status reaches the struct on failure.
    int DeckstichBerechnen(CSFloatVectArray& out);
    // The cut records of the current area's neighbour pieces into the local
    // struct (emptied first): where the area's outline runs along an
    // interlock zone, keyed by the piece's sequence number.
    void SchnittRecordsAufbauen(Outlinestruct& local) const;
    // The same for the cover fill of area.
    void SchnittRecordsAufbauen(Outlinestruct& local, const CFarbVerlaufsGebiet* area) const;
    // The cut records of a route step along the contour beside area along
    // (out emptied first): one per neighbour piece of along whose partner is
    // neither vorher nor nachher (the areas of the steps before and after),
    // keyed by a running number from 0, active when the partner is done,
    // spanning the zone's stretch of the contour (kind 2: the whole contour);
    // contour numbers as the caller's, which the travel's fill shares.
    void WegSchnittRecords(const CFarbVerlaufsGebiet& along, int32_t vorher, int32_t nachher,
                           CVerlaufsRandListe& out) const;
    // The hook of the outline fill worker: the start call hangs the
    // interlock row records of every neighbour piece on the rows; a block
    // call of the area's own run keeps or takes its entry and places the
    // row ends (BearbeiteNachbarn); a block call of a partner run pairs the
    // turns (PartnerAbschnitt) and ends that run. False at once for a null
    // or foreign context or without row list.
    static bool FarbVerlaufCallback(void* context, uint8_t start, uint8_t partner,
                                    CAreaList* walk, COutlineParameter* owner, CFloatVect point,
                                    int32_t row, int32_t side, CFloatVect current);

    // ---- The partner simulation (gradientareas/PartnerSimulation.cpp) ----
    // A section of the area's own run: every neighbour piece with a partner
    // in list order becomes the piece in work; its records are computed
    // when the start call did not; a piece of kind 0 is extended against its
    // partner (walk, owner, entry side and entry row set), any other is
    // placed against its partner's rows (SimulierePartner). Each piece once
    // per cover fill.
    void BearbeiteNachbarn(CAreaList& walk, COutlineParameter& owner);
    // The neighbour values (Reset) taken from piece n.
    void UebernimmNachbar(const CFarbVerlaufsNachbar& n);
    // Places the row ends of piece n on the own walk's rows. A partner that
    // is done is the fixed side, and its rows are learnt from a run of its
    // fill that ends in its first section (the partner-run flag set), where
    // PartnerAbschnitt pairs the turns of both walks. A partner not yet
    // done is the later side: this area's ends are then the fixed ones,
    // which the partner's rows cannot change, and no run is made (nothing
    // is placed while this area's entry side or row is unknown). When the
    // partner's run does not reach a section, the partner is mirrored on
    // the own rows (SetzeZeilenEnden without partner rows). A failed run
    // hands its error to the struct while its status is 0. true when the
    // turns were paired against the partner's own rows.
    bool SimulierePartner(const CFarbVerlaufsNachbar& n);
    // The first section of a partner run: the partner's entry row, the
    // records of the piece in work on the partner's rows (roles exchanged),
    // and the pairing of both walks' turns. Always false: it ends the run.
    bool PartnerAbschnitt(CAreaList& walk, COutlineParameter& owner);

    // ---- Row ends in the interlock zones (gradientareas/VerzahnungsZeilen.cpp) ----
    // Hangs on every row of rows that ends inside the zone of neighbour
    // piece n a record keyed by its sequence number: both crossings, the
    // limit (the partner's outline, kept FVMindestRandAbstand away) and the
    // direction; replaces the rows' earlier records of that key. The number
    // of records hung.
    // With getauscht, the records of the partner's rows: the roles of the
    // two areas exchanged (the zone runs from the paired curve to n's own,
    // the current area's outline is the limit).
    int VerzahnungsZeilen(CHashList& rows, const CFarbVerlaufsNachbar& n,
                          const CFloatVect& direction, bool getauscht = false) const;
    // Places the row ends of neighbour piece n on rows: as the fixed side by
    // the interlock sequence, or, when the partner is done, as the later side
    // matched with the partner's turns and reaching past their ends by the
    // overlap (owner gives the row spacing for the strong method's gaps);
    // clamped to their limits, kept from lining up into grooves. A piece of
    // kind 0 is not simulated: its set ends reach towards a partner still to
    // come. The rows' crossings inside the zone move to the ends.
    // partnerRows, when given, are the partner's own rows with their
    // records (VerzahnungsZeilen getauscht); without them the partner's
    // records are mirrored on rows, which holds while both areas share the
    // rows of their group.
    void SetzeZeilenEnden(CHashList& rows, const CFarbVerlaufsNachbar& n,
                          const CFloatVect& direction, const COutlineParameter* owner = nullptr,
                          CHashList* partnerRows = nullptr) const;
    // Zone curves are continued straight along their end tangents by this
    // much, once, so that rows past their ends still meet them.
    static constexpr double kKurvenVerlaengerung = 1000.0;
    // The later side's turns matched with the fixed side's (by the method),
    // their ends pushed past the matched fixed ends by the overlap, and with
    // the strong method past a farther neighbouring fixed turn too when the
    // two lie more than the spread apart.
    void UeberlappeSpaetereSeite(std::vector<CVerzahnungsWende>& fest,
                                 std::vector<CVerzahnungsWende>& spaeter,
                                 const CFloatVect& direction,
                                 const COutlineParameter* owner) const;

    // Where the values come from: the intake keeps the struct.
    int32_t m_nFlags = 0;
    CSFloatVectArray m_AussenKontur;
    CSFloatVectArrayList m_Loecher{10};         // the struct's first contour list
    CSFloatVectArrayList m_ZweiteKonturen{10};  // second list: islands, chosen per area
    CSFloatVectArrayListList m_Verzahnungslinien;  // at most two curves per pair
    CSFloatVectArrayList m_Verlaufslinien{10};     // further contours
    CFarbVerlaufsGebietListe m_Gebiete;            // owned
    CFarbVerlaufsGebiet* m_pAktuellesGebiet = nullptr;
    CFloatVect m_LetzterPunkt;
    CFloatVect m_StartPunkt;
    OutlineFarbverlaufStruct* m_pStruct = nullptr;
    OutlineFarbverlaufStruct* m_pKopierStruct = nullptr;
    CFloatVect m_AktuellePosition;  // of the outline walk
    int32_t m_nVorherigesGebiet = -1;
    int32_t m_nStueckZaehler = -1;  // last sequence number given to a neighbour piece
    CShortArray m_GruppenMitUnterleger;
    uint8_t m_bVerzahnungBegonnen = 0;
    void* m_pWalk = nullptr;
    void* m_pWalkOwner = nullptr;
    // The neighbour piece in work.
    int32_t m_nNachbarNr = -1;
    int32_t m_nNachbarArt = CFarbVerlaufsNachbar::KeineArt;
    CFarbVerlaufsGebiet* m_pNachbarPartner = nullptr;
    CFarbVerlaufsRandstueck* m_pNachbarStuecke[2] = {nullptr, nullptr};
    CFarbVerlaufsStueckVerweise m_NachbarWeitere;  // not owned
    CFarbVerlaufsRandstueck* m_pNachbarEnden[2] = {nullptr, nullptr};
    int32_t m_nNachbarWert = 0;
    void* m_pPartnerWalk = nullptr;
    void* m_pPartnerWalkOwner = nullptr;
    // The piece whose partner run is under way; null outside one. Set to
    // null by the run's first section, so later sections of that run do
    // nothing.
    const CFarbVerlaufsNachbar* m_pSimulierterNachbar = nullptr;
    uint8_t m_bGepaart = 0;  // the partner run paired the turns
    // The sequence numbers of the pieces placed in this cover fill.
    std::vector<int32_t> m_PlatzierteStuecke;
    uint8_t m_FVMethodeStarkeVerzahnung = 0;
    double m_FVStichUeberlapp = 15.0;
    double m_FVStichUeberlappExtra = 25.0;
    double m_FVMindestRandAbstand = 2.0;
    double m_FVMindestDiffGraben = 5.0;
    uint8_t m_FVUnterlegerUeberGruppe = 1;
    // The spread of the interlock; fixed, never loaded.
    static constexpr double kSpreizFaktor = 1.15;
    double m_fSpreizung = kSpreizFaktor;
    uint8_t m_bErweiterterRand = 1;  // edge kind above 2
    CDoubleArray m_FVReihe;          // each in [0, 1]

private:
    void LoescheKopien();
    // The copy of the struct's array that p points at, by place; null when
    // p is null or none matches.
    CSFloatVectArray* BildeAb(const CSFloatVectArray* p, const OutlineFarbverlaufStruct& record) const;
    void BildeStueckeAb(CFarbVerlaufsBandListe& list, const OutlineFarbverlaufStruct& record) const;
};

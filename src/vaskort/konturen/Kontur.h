#pragma once
// The working form of one contour of a figure being punched. Every contour
// keeps the material of its figure on its right-hand side: outer contours and
// further figures run at orientation +1, holes at -1 (as CSpline::
// GetOrientation counts them), so a left turn is a concave corner. Its point
// list is always closed (the last point repeats the first, with the same
// corner bit) and Kurve is always the spline built from it with option 0.
//
// Coordinates and lengths are the worker's working units (see CVaskort).
// The stitch-layer, centre-line, branch and overlap members are filled by
// the steps that build on this class; this class builds, resets and exports.

#include <cstdint>
#include <functional>
#include <memory>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "platform/core/ObList.h"
#include "platform/core/Object.h"
#include "vaskort/ergebnis/ErrorVaskort.h"
#include "vaskort/konturen/KonturElement.h"
#include "vaskort/konturen/KonturVerbindung.h"
#include "vaskort/konturen/Lage.h"
#include "vaskort/konturen/MittelLinienMarke.h"
#include "vaskort/mittellinie/MittelLinie.h"

class CKonturAenderung;
class CKonturMitLagen;
class CUeberlappung;

// Point kind bits of the punching library beyond the geometry's PointKind.
namespace VaskortPunkt {
constexpr uint16_t Eingefuegt = 0x4000;   // a point the library inserted
constexpr uint16_t SchnittEnde = 0x8000;  // set with the corner bit on the ends of a cut
}  // namespace VaskortPunkt

// The error codes a contour reports (negative, in the first word of Fehler).
namespace VaskortFehler {
constexpr int16_t Keiner = 0;
constexpr int16_t LochKreuzt = -6;      // a hole crosses a contour
constexpr int16_t Selbstschnitt = -10;  // self-intersection or undetermined orientation
}  // namespace VaskortFehler

// The cut of a two-figure split at a sharp bend: the apex, the ends of the
// interval's first and last layer, the two ray hits across the figure and
// the corner layer line as the contour keeps it (ecke1, ecke2) and as the
// new figure gets it (ecke3, ecke4).
struct CZweiFigurenSchnitt {
    CSplinePos spitze{0.0, -1};
    CSplinePos lb{0.0, -1};
    CSplinePos fb{0.0, -1};
    CSplinePos la{0.0, -1};
    CSplinePos fa{0.0, -1};
    CSplinePos treffer1{0.0, -1};
    CSplinePos treffer2{0.0, -1};
    CSplinePos ecke1{0.0, -1};
    CSplinePos ecke2{0.0, -1};
    CSplinePos ecke3{0.0, -1};
    CSplinePos ecke4{0.0, -1};
};

// The cut set of a three-figure split at a sharp bend: the apex, the ends of
// the interval's first and last layer, the cut line across the figure
// (schnitt1, schnitt2), where the two lines from the apex end on it (ende1
// for the second, ende2 for the first; segment -1 for a point on the cut
// line, else the line's own contour end) and the corner layer line.
struct CDreiFigurenSchnitt {
    CSplinePos spitze{0.0, -1};
    CSplinePos lb{0.0, -1};
    CSplinePos fb{0.0, -1};
    CSplinePos la{0.0, -1};
    CSplinePos fa{0.0, -1};
    CSplinePos schnitt1{0.0, -1};
    CSplinePos schnitt2{0.0, -1};
    CXSplineLine ende1{0.0, -1, 0.0, CFloatVect()};
    CXSplineLine ende2{0.0, -1, 0.0, CFloatVect()};
    CSplinePos ecke1{0.0, -1};
    CSplinePos ecke2{0.0, -1};
};

// Positions and line hits following a node insertion.
void PositionenNachEinfuegen(CSPArray& positionen, const CSplinePos& split);
void LinienNachEinfuegen(CXSplineLineArray& linien, const CSplinePos& split);
void LinieNachRotation(CXSplineLine& linie, int16_t start, const CSpline& neu);

class CKontur : public CObject {
public:
    // The stored values of Art.
    enum Art : int32_t { AussenKontur = 0, Figur = 1, Loch = 2 };

    // Copies punkte, closes them (a last point nearer than toleranz to the
    // first becomes its copy, else a copy is appended), marks them closed,
    // builds Kurve, tests for self-intersection (selbstschnittPruefen),
    // determines the orientation and turns the points to this kind's
    // direction; then builds the elements and feature points. A fault sets
    // Ungueltig and the code -10. orientierung, when not 0, is stored as
    // the caller's direction in place of the one found.
    CKontur(const CSFloatVectArray& punkte, int art, double toleranz, bool winkelLinear,
            bool selbstschnittPruefen, double abstand, CObList* alleKonturen, int16_t orientierung);
    ~CKontur() override;
    CKontur(const CKontur&) = delete;
    CKontur& operator=(const CKontur&) = delete;

    // ---- Resets (Kontur.cpp) ----
    // Drops everything derived from the points: elements, bends, feature
    // points, branch data, the centre line and the layers (the given layers
    // too with mitVorgaben).
    void Zuruecksetzen(bool mitVorgaben);
    void MittelLinieLoeschen();
    void MittelLinienDatenLoeschen();
    void StichlagenLoeschen(bool mitVorgaben);

    // ---- Kind, state and error (Kontur.cpp) ----
    bool IstAussenkontur() const { return m_Art == AussenKontur; }
    bool IstInnenkurve() const { return m_Art == Loch; }
    bool IstFigurUmriss() const { return m_Art == AussenKontur || m_Art == Figur; }
    int GetArt() const { return m_Art; }
    uint8_t GetLagenBerechnet() const { return m_LagenBerechnet; }
    void SetLagenBerechnet(uint8_t value) { m_LagenBerechnet = value; }
    void GetFehler(ErrorVaskort& out) const { out = m_Fehler; }
    int16_t GetFehlerCode() const { return m_Fehler.code; }
    bool IstUngueltig() const { return m_Ungueltig != 0; }
    int16_t GetOrientierung() const { return m_Orientierung; }
    const CSFloatVectArray& Punkte() const { return *m_Punkte; }
    const CSpline& Kurve() const { return *m_Kurve; }
    // Where this contour came from: its kind and index among the caller's
    // contours (see CVaskort::GetFehler); pieces split off keep their
    // origin's.
    void SetHerkunft(bool loch, int16_t index) {
        m_HerkunftLoch = loch;
        m_HerkunftIndex = index;
    }
    bool GetHerkunftLoch() const { return m_HerkunftLoch; }
    int16_t GetHerkunftIndex() const { return m_HerkunftIndex; }

    // ---- Orientation, tangents, points (Kontur.cpp) ----
    // CSpline::GetOrientation of Kurve, stored in the point list's cache.
    int16_t BestimmeOrientierung();
    // Tangent at the end of segment knoten - 1 (knoten <= 0: the curve's end).
    void EinlaufTangente(CFloatVect& out, int16_t knoten) const;
    // Tangent at the start of segment knoten.
    void AuslaufTangente(CFloatVect& out, int16_t knoten) const;
    // Makes pos a node and returns its index. A neighbouring node within 0.5
    // is reused (pos is then moved onto it); otherwise a point is inserted
    // behind node s (eingefuegt true) and pos is left for the caller to shift.
    int16_t PunktEinfuegen(CSplinePos& pos, bool* eingefuegt);
    // Rotates the contour to start at its first point at exactly (0, 0) and
    // moves the layer ends with it; nothing without such a point.
    void StartpunktWiederherstellen();
    // Exports the contour and its layers (t as a fraction of the segment), in
    // the caller's direction. False, with out emptied, for holes and empty
    // contours.
    bool GetKurveMitLage(CKonturMitLagen& out);
    // Indices i of marked segments (point i has 0x1000, point i + 1 0x2000),
    // of those starting at p, and (as i + 1) of those ending at p.
    void MarkenPaare(CIntArray& out) const;
    void MarkenPaareMitStart(CFloatVect p, CIntArray& out) const;
    void MarkenPaareMitEnde(CFloatVect p, CIntArray& out) const;

    // ---- Turning (KonturDrehung.cpp) ----
    // -1, 0 or +1 from the cross product of the two layer directions
    // (positive cross product: -1).
    int16_t Drehsinn(const CLage& a, const CLage& b) const;
    // The right and left turning of kurve from a forward to b, in degrees.
    static void Drehsummen(const CSpline& kurve, CSplinePos a, CSplinePos b, double& rechts,
                           double& links);
    // +1 when kurve turns more to the right than to the left from a to b, -1
    // in the mirrored case, 0 when equal or a position has no segment.
    static int16_t KurvenDrehsinn(const CSpline& kurve, CSplinePos a, CSplinePos b);
    static bool IstEinseitigGedreht(const CSpline& kurve, CSplinePos a, CSplinePos b);
    static bool IstBeidseitigGedreht(const CSpline& kurve, CSplinePos a, CSplinePos b);

    // ---- Elements and feature points (KonturElemente.cpp) ----
    // Elements of Kurve, its bends and its feature points.
    void ElementeBilden();
    void MerkPunkteBilden();
    // Rebuilds MittelLinienStuecke from MittelLinienElemente: merged, nearly
    // straight arcs made straights, arcs joined across corners of their side.
    void MittelLinienStueckeBilden();
    void StueckeZusammenfassen();
    // Positions of the corner feature points (with the bends when asked):
    // all, the convex ones, the concave ones.
    void EckenPositionen(CSPArray& out, bool mitKruemmung) const;
    void EckenPositionenPlus(CSPArray& out, bool mitKruemmung) const;
    void EckenPositionenMinus(CSPArray& out, bool mitKruemmung) const;
    CKonturElement* FindeEcke(const CSplinePos& pos) const;
    bool HatEcke(const CSplinePos& pos) const { return FindeEcke(pos) != nullptr; }
    bool IstEckeMinus(int16_t knoten) const;
    // Whether a concave corner lies within 50 of (t, segment) at either end
    // of the segment.
    bool IstNaheEckeMinus(const CSpline& kurve, int16_t segment, double t) const;
    const CKonturElementListe& KurvenElemente() const { return m_KurvenElemente; }
    const CMerkPunktListe& MerkPunkte() const { return m_MerkPunkte; }

    // ---- Centre line (KonturMittelLinie.cpp) ----
    bool MittelLinieVorhanden() const { return m_MittelLinie.GetSize() > 0; }
    // Takes a caller's centre line: densified to at most 200 between points,
    // elements and pieces built, not shortened at its ends.
    void MittelLinieVorgeben(const CSFloatVectArray& punkte);
    const CSFloatVectArray& MittelLinie() const { return m_MittelLinie; }
    const CSpline* MittelLinienKurve() const { return m_MittelLinienKurve.get(); }
    const CKonturElementListe& MittelLinienStuecke() const { return m_MittelLinienStuecke; }
    const CLagenListe& Stichlagen() const { return m_Stichlagen; }
    CLagenListe& Stichlagen() { return m_Stichlagen; }
    CLagenListe& VorgabeLagen1() { return m_VorgabeLagen1; }
    CLagenListe& VorgabeLagen2() { return m_VorgabeLagen2; }

    // ---- Centre line for the layer search (KonturMittelLinie.cpp) ----
    // Computes the centre line from the points; false leaves no centre-line
    // object.
    bool MittelLinieBerechnen();
    // (Re)reads the centre line from its object, shortens both ends to clean
    // end ribs and builds its elements and pieces.
    bool MittelLinieAufbauen();
    // Drops points at one end until the rib there crosses the centre line
    // only near its own point; false when only one point is left.
    bool MittelLinieEndeKuerzen(bool amStart);
    // A convex figure whose centre line runs far from the contour compared
    // with its reach is too compact for a search along it.
    bool MittelLinieUnbrauchbar() const;
    // The rib at the centre-line start (second hit first) and end (first hit
    // first), only when it crosses the centre line nowhere else.
    bool StartRippe(CSplinePos& zweiter, CSplinePos& erster) const;
    bool EndRippe(CSplinePos& erster, CSplinePos& zweiter) const;
    // The contour hits of the line through spline's point at (t, segment)
    // along its normal: pos1 against the normal, pos2 along it; both none
    // (segment -1) when either is missing.
    bool MittelLinieRippe(const CSpline& spline, double t, int16_t segment, CSplinePos& pos1,
                          CSplinePos& pos2) const;
    bool MittelLinieRippeBeiLaenge(const CSpline& spline, double laenge, CSplinePos& pos1,
                                   CSplinePos& pos2) const;
    // Where the chord between contour positions a and b crosses the centre
    // line (segment -1: nowhere inside the figure).
    CSplinePos MittelLinieKreuzung(const CSplinePos& a, const CSplinePos& b) const;
    // How often that chord crosses the centre line (hits within 0.5 of the
    // previous one count once).
    int16_t ZaehleKreuzungen(const CSplinePos& a, const CSplinePos& b) const;
    int16_t ZaehleKreuzungenDerLage(const CLage& lage) const;

    // ---- Stitch-layer search (src/vaskort/stichlagen) ----
    // The whole search; true when layers were produced.
    bool StichlagenSuchen();
    void VorgabeLageHinzufuegen(CSplinePos a, CSplinePos b);
    void VorgabeLageHinzufuegen(int16_t knotenA, int16_t knotenB);
    void VorgabeGruppeSetzen(const CTypedObList<CLage>& gruppe);
    void VorgabeLagenKopieren(const CKontur& andere);
    CLage* ErsteStartLage() const;
    CLage* ErsteEndLage() const;
    // Removes and deletes a layer, keeping the start and end counts.
    void LageEntfernen(POSITION pos, CLage* lage);
    bool LiegtPositionAmStart(const CSplinePos& p) const;
    bool GetStartLagenVorhanden() const { return m_StartLagenVorhanden != 0; }
    bool GetEndLagenVorhanden() const { return m_EndLagenVorhanden != 0; }
    int16_t GetAnzahlStartLagen() const { return m_AnzahlStartLagen; }
    int16_t GetAnzahlEndLagen() const { return m_AnzahlEndLagen; }
    double GetAbstand() const { return m_Abstand; }
    // Given groups and rib layers at the two ends (RandLagen.cpp).
    void StartUndEndLagenSetzen();
    void VorgabeLagenEinordnen();
    bool RippenLagenSetzen();
    bool GruppeAmMittelLinienStart(const CTypedObList<CLage>& gruppe) const;
    // One chord across the figure, a start and an end layer on it.
    bool StichlagenOhneMittelLinie();
    // Replaces or drops end layers shorter than Abstand.
    void EndLagenBereinigen();
    bool StartLageAnpassen(bool& entfernen);
    bool EndLageAnpassen(bool& entfernen);
    // Layer geometry (LagenGeometrie.cpp). Every output layer is reset first
    // and filled only on success.
    double LagenDrehwinkel(const CLage& a, const CLage& b, int16_t s) const;
    double LagenWinkel(const CLage& a, const CLage& b) const;
    bool RippenKreuzen(const CSplinePos& a1, const CSplinePos& a2, const CSplinePos& b1,
                       const CSplinePos& b2) const;
    bool LagenInOrdnung(const CLage& a, const CLage& b) const;
    bool LageDurchPunkt(CLage& n, bool pAlsPos1, const CSplinePos& p, CFloatVect d) const;
    bool LageDurchPunktZwischen(CLage& n, bool pAlsPos1, const CSplinePos& p, CFloatVect d,
                                const CSplinePos& von, const CSplinePos& bis) const;
    bool ZwischenLage(const CLage& a, const CLage& b, CLage& n, double f, int16_t s) const;
    bool MittlereZwischenLage(const CLage& a, const CLage& b, CLage& n, int16_t s) const;
    bool MittelLage(const CLage& a, const CLage& b, CLage& n) const;
    bool LageZwischenLagen(const CLage& a, const CLage& b, const CSplinePos& p, int16_t s,
                           CLage& n) const;
    bool LageProportional(const CLage& a, const CLage& b, const CSplinePos& p, CLage& n) const;
    bool LageGedreht(const CLage& a, const CLage& b, const CSplinePos& p, int16_t s,
                     CLage& n) const;
    bool LageAnPosition(const CSplinePos& p, CLage& n) const;
    bool SehneAusserhalb(const CSplinePos& p1, const CSplinePos& p2, const CLage& a,
                         const CLage& b) const;
    // The centre-line length where the rotation from a to the rib first
    // reaches grenze, searched from von towards bis.
    double DrehgrenzeVorwaerts(const CLage& a, double von, double bis, int16_t s,
                               double grenze) const;
    double DrehgrenzeRueckwaerts(const CLage& a, double von, double bis, int16_t s,
                                 double grenze) const;
    // Moves b along the centre line until its side distances to a balance.
    bool LageVorwaertsAusgleichen(const CLage& a, CLage& b, double bis, int16_t s) const;
    bool LageRueckwaertsAusgleichen(CLage& b, const CLage& a, double bis, int16_t s) const;
    bool LagenpaarAusgleichen(CLage& a, CLage& b, double grenzeA, double grenzeB) const;
    // The rib at a centre-line length as a layer (MittelPos, Pos1, Pos2).
    bool RippenLage(double laenge, CLage& n) const;
    double MittelLaenge(const CSplinePos& p) const;
    // Centre-line analysis (MittelLinienAnalyse.cpp).
    double MittelLinienLaengeAnKreuzung(double laengeA, double laengeB) const;
    void MittelLinienMarkenBilden();
    bool EckenMarke(int16_t knoten, int16_t& art, CSplinePos& mittelPos, CSplinePos& pos1,
                    CSplinePos& pos2) const;
    bool BreitenSprung(int16_t segment, double t1, double t2, int16_t& art,
                       double* seitenAbstand = nullptr) const;
    bool BreitenSprungOrt(int16_t segment, int16_t art, double& t, CSplinePos& pos1,
                          CSplinePos& pos2) const;
    bool SucheEndMarke(const CSplinePos& start, CSplinePos& ende) const;
    bool MarkenPaar(const CMittelLinienMarke& a, const CMittelLinienMarke& b) const;
    bool RippeEinfach(const CMittelLinienMarke& marke) const;
    bool DrehungZwischen(const CKonturElementListe& liste, const CSpline& spline,
                         const CSplinePos& a, const CSplinePos& b, double& links,
                         double& rechts) const;
    bool DrehungZwischenLagen(const CLage& l1, const CLage& l2, double& links,
                              double& rechts) const;
    static int16_t VergleicheDrehung(double links, double rechts);
    bool EinseitigeDrehungZwischen(const CSplinePos& a, const CSplinePos& b) const;
    bool BeidseitigeDrehungZwischen(const CSplinePos& a, const CSplinePos& b) const;
    bool BeidseitigeDrehungZwischenLagen(const CLage& l1, const CLage& l2) const;
    bool GeringeDrehung(const CKonturElementListe& liste, const CSpline& spline,
                        const CSplinePos& a, const CSplinePos& b) const;
    int16_t VergleicheDrehungZwischen(const CSplinePos& a, const CSplinePos& b) const;
    int16_t VergleicheDrehungZwischenLagen(const CLage& l1, const CLage& l2) const;
    // Where the centre line has turned by more than 40 degrees, walking from
    // the interval's end back towards the start, or from its start on.
    CSplinePos PositionNachDrehungZurueck(const CKonturElementListe& liste, const CSpline& spline,
                                          const CMittelLinienIntervall& intervall) const;
    CSplinePos PositionNachDrehungVor(const CKonturElementListe& liste, const CSpline& spline,
                                      const CMittelLinienIntervall& intervall) const;
    const CMittelLinienMarkenListe& MittelLinienMarken() const { return m_MittelLinienMarken; }
    // Layer groups on centre-line intervals (LagenGruppen.cpp).
    void IntervalleUndGruppenBilden();
    void MarkenIntervalleBilden();
    void KnickIntervalleBilden();
    void LagenGruppenBilden();
    bool GruppenLagenBerechnen(CLagenGruppe& g) const;
    bool GruppenRandLagenSuchen(const CMittelLinienIntervall& i, CLage& erste,
                                CLage& letzte) const;
    void GruppenLagenFuellen(const CMittelLinienIntervall& i, CLage* mitte, CLage& erste,
                             CLage& letzte) const;
    const CMittelLinienIntervallListe& MittelLinienIntervalle() const {
        return m_MittelLinienIntervalle;
    }
    const CLagenGruppenListe& LagenGruppen() const { return m_LagenGruppen; }
    // Refinement of the layer run (stichlagen/) and the hook correction (konturen/KonturHaken.cpp).
    void LagenEntlangMittelLinie();
    bool LageQuerZuRichtung(const CSplinePos& m, double winkel, CLage& n) const;
    void LagenLaengsBogen(const CBogen& b, CLagenListe& lagen) const;
    bool LageAmMittelLinienEnde(const CSplinePos& m, CLage& n) const;
    void GruppenEinsetzen();
    const CKonturElementListe& LagenStuecke() const { return m_LagenStuecke; }
    // Inserts a new middle layer before the end run (appends without one).
    POSITION MittelLageEinfuegen(CLage* lage);
    // 0 start or end layer, 1 crossing the centre line once, 2 any other.
    int LagenKlasse(const CLage& lage) const;
    // The larger side distance of a before b over the smaller (infinite for a
    // smaller of 0, 0 when both are 0).
    double SeitenVerhaeltnis(const CLage& a, const CLage& b) const;
    void LagenOrdnen();
    void KreuzendeLagenEntfernen(CLage* lage, bool vorwaerts);
    void LagenAusduennen();
    bool LageBehalten(const CLage& u, const CLage& v, const CLage& n) const;
    void LagenAbstandPruefen();
    bool EckLagenZusammenfassen(CLage& a, const CLage& b, const CLage* vorA,
                                const CLage* nachB) const;
    void DrehungBegrenzen();
    void SeitenVerhaeltnisGlaetten();
    void SeitenVerhaeltnisAusgleichen(const CLage& a0, CLage& a1, CLage& a2, const CLage& a3) const;
    void SpreizungBegrenzen();
    bool SpreizungImIntervallBegrenzen(double von, double bis);
    // Calls aufruf(i) for the ranges 0 .. bereiche - 1, each repeated while it
    // changes something, at most kMaxSpreizungsAufrufe calls in all but at
    // least one per range; returns the number of calls.
    static constexpr int kMaxSpreizungsAufrufe = 50;
    static int SpreizungsAufrufeVerteilen(int bereiche, const std::function<bool(int)>& aufruf);
    bool RippenAusgeglichen(const CLage& p, const CLage& q) const;
    void UebergangsLagenSetzen(double& von, double& bis);
    bool UebergangsLageVorwaerts(const CLage& q, CLage& c, double grenze) const;
    bool UebergangsLageRueckwaerts(CLage& c, const CLage& q, double grenze) const;
    void MarkenLagenSetzen();
    void MarkenStartLageSetzen();
    void MarkenEndLageSetzen();
    void MarkenLageSetzen(bool amStart);
    void UeberdrehungAmStartEntfernen();
    void UeberdrehungAmEndeEntfernen();
    // The partial removal after the over-rotation walk, K its last layer.
    void UeberdrehungTeilweiseEntfernen(bool amStart, const CLage* s, const CLage* k, int16_t d);
    void EckLagenSetzen();
    POSITION LageNachEinfuegen(CLage* n, const CLage* a, const CLage* b);
    bool IstHakenAmStart() const;
    bool IstHakenAmEnde() const;

    // ---- Hole removal: crossings, cut points, cut costs, branch points, hole
    //      connections, hole cut and tube join (src/vaskort/loecher) ----
    double GetToleranz() const { return m_Toleranz; }
    bool GetWinkelLinear() const { return m_WinkelLinear != 0; }
    CObList* AlleKonturen() const { return m_AlleKonturen; }
    CZweigPunktListe& ZweigPunkte() { return m_ZweigPunkte; }
    CZweigSchnittListe& ZweigSchnitte() { return m_ZweigSchnitte; }
    // Crossings (SchnittKreuzung.cpp). pos within 0.1 of a node where the
    // contour passes d on the same side before and after: d only touches.
    bool BeruehrtNurAmKnoten(CFloatVect d, const CSplinePos& pos) const;
    // Whether the straight line from (tA, segA) here to (tB, segB) on ander
    // crosses a contour of the figure; hits within 10 along the curve of
    // either end are the ends themselves.
    bool SchnittKreuztKontur(int16_t segA, double tA, const CKontur* ander, int16_t segB,
                             double tB) const;
    // Cut points (SchnittpunktEinfuegen.cpp). Makes pos a node and returns its
    // index; every change of the nodes goes into protokoll (emptied first)
    // and pos follows them.
    int16_t SchnittpunktEinfuegen(CSplinePos& pos, CFloatVect gegenpunkt,
                                  CBesitzListe<CKonturAenderung>& protokoll, bool ohneEckenwahl);
    bool HatStartEndMarke(int16_t knoten) const;
    // The same, with the connections brought along.
    int16_t SchnittpunktMitVerbindungenEinfuegen(CSplinePos pos, CFloatVect gegenpunkt,
                                                 CVerbindungsListe& verbindungen);
    // Cut costs and cut searches (SchnittKosten.cpp); -1: no result.
    double Verbindungskosten(CFloatVect p, CFloatVect q, CFloatVect tinP, CFloatVect toutP,
                             CFloatVect tinQ, CFloatVect toutQ) const;
    double SeitenKosten(bool seite, CFloatVect p, CFloatVect q, CFloatVect tinP, CFloatVect toutP,
                        CFloatVect tinQ, CFloatVect toutQ) const;
    double StrahlVerbindung(bool seite, CFloatVect p, CFloatVect tinP, CFloatVect toutP,
                            int16_t& segment, double& t) const;
    double BesteVerbindungsPosition(const CSpline& kurve, CFloatVect p, CFloatVect tinP,
                                    CFloatVect toutP, CSplinePos start, int16_t& segment,
                                    double& t) const;
    bool SucheGegenPosition(bool seite, CFloatVect p, CFloatVect tinP, CFloatVect toutP,
                            CSplinePos& out) const;
    // Near positions and branch points (NahePositionen.cpp, ZweigPunkte.cpp).
    bool SucheNahePositionen(const CMerkPunkt& m, CSPArray& positionen, double faktor) const;
    void SucheVerzweigungen();
    void SucheVerzweigungen(CZweigPunktListe& liste, CSplinePos von, CSplinePos bis);
    // Probes with a spike into the figure; Punkte and Kurve are restored.
    bool IstVerzweigungsPunkt(const CMerkPunkt& m, CSPArray* positionen);
    bool PruefeVerzweigung(const CMerkPunkt& m, CSPArray* positionen, double faktor) const;
    bool PruefeVerzweigungMitStufe(const CMerkPunkt& m, int16_t stufe) const;
    bool BogenEntferntSich(CFloatVect p, CSplinePos a, CSplinePos b) const;
    bool BogenDrehtSich(CSplinePos a, CSplinePos b, double grenzWinkel) const;
    // Hole connection search (LochVerbindungen.cpp): candidates in list order
    // of the holes and feature points; Kontur1 is the contour searched on.
    void VerbindungenSuchen(const CTypedObList<CKontur>& loecher,
                            CVerbindungsListe& verbindungen) const;
    void VerbindungenZuLoechern(const CTypedObList<CKontur>& loecher,
                                const CTypedObList<CMerkPunkt>& punkte,
                                CVerbindungsListe& verbindungen) const;
    void VerbindungenZuLoch(CKontur* loch, const CTypedObList<CMerkPunkt>& punkte,
                            CVerbindungsListe& out) const;
    void VerbindungenVonPunkten(CKontur* loch, const CTypedObList<CMerkPunkt>& punkte,
                                CVerbindungsListe& out) const;
    void VerbindungenZurFigur(CKontur* figur, CVerbindungsListe& out) const;
    bool EckeZuEcke(const CMerkPunkt& m, CKontur* ander, CKonturVerbindung& out) const;
    bool EckeZuKontur(const CMerkPunkt& m, CKontur* ander, CKonturVerbindung& out) const;
    bool MerkPunktZuMerkPunkt(const CMerkPunkt& m, CKontur* ander, CKonturVerbindung& out) const;
    bool ErsatzVerbindung(CKontur* loch, CKonturVerbindung& out) const;
    // Enclosing contour, hole cut and tube join (LochSchnitt.cpp).
    CKontur* SucheUmgebendeKontur(const CObList& konturen, bool* abbruch);
    void LochZuFigur();
    bool LochEinschneiden(CVerbindungsListe& verbindungen, CKontur** loch,
                          CTypedObList<CKontur>& loecher);
    void VerbindungenNachLochSchnittAktualisieren(CVerbindungsListe& verbindungen,
                                                  CKonturVerbindung schnitt, int16_t h,
                                                  CTypedObList<CKontur>& loecher);
    void InnenKonturVerbinden(CKontur* innen);

    // ---- Branch cuts and the split along them (loecher/ZweigSchnitte.cpp,
    //      loecher/ZweigTrennung.cpp, konturen/VorgabeLagenAnpassen.cpp) ----
    // Replaces schnitte by one cut for every branch point that gets one.
    void SucheZweigSchnitte(CZweigPunktListe& punkte, CZweigSchnittListe& schnitte) const;
    bool SucheBestenZweigSchnitt(const CZweigPunkt& p, CZweigSchnitt& schnitt) const;
    // The candidates; each resets schnitt first.
    bool SchnittEckeZuEcke(const CZweigPunkt& p, CZweigSchnitt& schnitt) const;
    bool SchnittZuMerkPunkt(const CZweigPunkt& p, CZweigSchnitt& schnitt) const;
    bool SchnittEckeZurKontur(const CZweigPunkt& p, CZweigSchnitt& schnitt) const;
    // The opposite position found on side 0 (arc length laengeQ0) counts
    // only when it lies more than 20 along the curve from side 1's;
    // laengeQ1 is kKeineSeiteEins when side 1 found none, which lets
    // only positions beyond 19 through.
    static constexpr double kKeineSeiteEins = -1.0;
    static bool SeiteNullGetrennt(double laengeQ1, double laengeQ0);
    bool SchnittBogenZurKontur(const CZweigPunkt& p, CZweigSchnitt& schnitt) const;
    bool SucheGegenPositionAnEcke(bool seite, const CSplinePos& ecke, CFloatVect tin,
                                  CFloatVect tout, CSplinePos& gegen) const;
    bool IstSchnittZulaessig(const CSplinePos& a, const CSplinePos& b) const;
    bool IstSchnittZulaessigEinfach(const CSplinePos& a, const CSplinePos& b) const;
    bool ZweigSchnittKreuztKontur(const CSplinePos& a, const CSplinePos& b) const;
    bool BogenWeichtAb(const CSplinePos& a, const CSplinePos& b) const;
    bool IstGlatterBogen(const CSplinePos& a, const CSplinePos& b) const;
    // Splits until no cut is left; at most as many splits as the contour had
    // points on entry (a split inserts nodes, so the count alone need not
    // fall).
    bool ZerlegeAnZweigSchnitten(CObList& teile);
    CKontur* TrenneBestenZweigAb();
    bool IstSchnittWinkelZulaessig(const CZweigSchnitt& schnitt) const;
    // Splits along the cut; the new piece (a further figure) or nullptr when
    // either side would keep fewer than three points.
    CKontur* TrenneAnSchnitt(const CZweigSchnitt& schnitt, bool schnitteMitnehmen);
    // Makes pos a node; the given layers, the cuts, *andererKnoten and
    // *anderePos follow every change.
    int16_t KnotenEinfuegen(CSplinePos pos, CFloatVect gegenpunkt, int16_t* andererKnoten,
                            CSplinePos* anderePos = nullptr);
    void ZweigeNachTrennungAnpassen(CZweigSchnittListe& alte, int16_t a, int16_t b,
                                    const CSpline& alteKurve, CKontur* teil);
    // Drops or renumbers the given layers after the segments from .. to
    // (wrapping when from >= to) of alteKurve went to the other side.
    void VorgabeLagenAnpassen(int16_t von, int16_t bis, const CSpline& alteKurve);
    void VorgabeLagenNachEinfuegen(const CSplinePos& split);
    void VorgabeLagenNachLoeschen(int16_t knoten, const CSpline& alt, const CSpline& neu);
    void VorgabeLagenNachRotation(int16_t start, const CSpline& neu);
    // Forgotten areas (stichlagen/VergesseneGebiete.cpp): at a concave corner
    // between two neighbouring layers; trennen when it is to be split off.
    bool IstVergessenesGebiet(const CMerkPunkt& m, bool& trennen) const;
    bool HatVergessenesGebiet() const;
    // Runs durchgang again while it reports a change, at most hoechstens
    // times after the first; returns the restarts made.
    static int NeustartsBegrenzen(int hoechstens, const std::function<bool()>& durchgang);
    // Where cut figures meet (stichlagen/Ueberlappungen.cpp): the small figure
    // between two cut figures gets its start layer across its cut edge (node
    // b to node a) and an end layer.
    bool SetzeLagenFuerKleineFigurBeiUeberlappung(int16_t a, int16_t b);
    // Splitting at sharp bends (loecher/KnickTeilung.cpp): the gap test of
    // an interval's ribs (true: no sharp bend), the apex on the inner side,
    // the two-figure cut and split.
    bool IstZwischenraumZuGross(const CSplinePos& a1, const CSplinePos& a2, const CSplinePos& b1,
                                const CSplinePos& b2, bool positiv) const;
    void SpitzeSuchen(CFloatVect d, const CSplinePos& la, const CSplinePos& fa, CSplinePos& spitze,
                      bool& ecke) const;
    bool SpitzeUeberStrahl(CFloatVect d, const CSplinePos& la, const CSplinePos& fa,
                           CSplinePos& spitze, bool& ecke) const;
    bool SpitzeAusMerkPunkten(const CSplinePos& la, const CSplinePos& fa, CSplinePos& spitze,
                              bool& ecke) const;
    bool SucheSchnitteFuerZweiFiguren(const CMittelLinienIntervall& intervall, bool positiv,
                                      CZweiFigurenSchnitt& schnitt);
    bool InZweiFigurenTeilen(const CZweiFigurenSchnitt& schnitt, CObList& neue);
    // The cut search's last step: the corner layer ends e1, e2 lying beyond
    // the ray hits become cut ends or corner layer ends of schnitt.
    void TrefferAnEckenAnpassen(const CSplinePos& e1, const CSplinePos& e2,
                                CZweiFigurenSchnitt& schnitt) const;
    // The three-figure split (loecher/DreiFigurenSchnitte.cpp and
    // DreiFigurenTeilung.cpp): its cut search, the cut direction, the split
    // with the cut ends made nodes, and the two layers of the kept part.
    bool SucheSchnitteFuerEineLageInDreiFiguren(const CMittelLinienIntervall& intervall,
                                                bool positiv, CDreiFigurenSchnitt& schnitt);
    CFloatVect SchnittRichtungWaehlen(const CSplinePos& lb, const CSplinePos& fb,
                                      const CSplinePos& la, const CSplinePos& fa,
                                      const CSplinePos& ecke1, const CSplinePos& ecke2) const;
    // The cut line across the lines from a (the apex) to the contour
    // positions laengere and kuerzere, searched by halving steps along the
    // longer line (the first one when ersteLaenger) in direction d (or -d):
    // its ends and where it meets the lines go to schnitt.
    bool SchnittLinieHalbieren(CFloatVect a, const CSplinePos& laengere,
                               const CSplinePos& kuerzere, bool ersteLaenger, CFloatVect d,
                               CDreiFigurenSchnitt& schnitt) const;
    // A second corner layer end near the next node (within 0.05 of the
    // layer's length, at most 2.0) moves onto it.
    void Ecke2Fangen(const CSplinePos& ecke1, CSplinePos& ecke2) const;
    // The part the cut leaves here, from schnitt2 forward to schnitt1, is
    // too flat to be a figure.
    bool IstSchnittZuFlach(const CSplinePos& schnitt1, const CSplinePos& schnitt2) const;
    bool InDreiFigurenTeilen(const CDreiFigurenSchnitt& schnitt, CObList& neue);
    void SchnittPunkteEinfuegen(CDreiFigurenSchnitt& schnitt);
    void GemeinsameLagenSetzen(int16_t k1, int16_t k2, const CSplinePos& ecke1,
                               const CSplinePos& ecke2);
    // Makes pos a node; the given layers, positionen and linien follow.
    int16_t SchnittpunktMitPositionenEinfuegen(CSplinePos pos, CFloatVect gegenpunkt,
                                               bool ohneEckenwahl, CSPArray& positionen,
                                               CXSplineLineArray& linien);
    // Nodes on curved segments beside node knoten (which follows them, as
    // do positionen and linien).
    void NachbarnTeilen(int16_t& knoten, CSPArray& positionen,
                        CXSplineLineArray* linien = nullptr);
    // Given layers of split figures (stichlagen/TeilfigurLagen.cpp).
    void BildeVorgabeLagen(CLagenListe& gruppe, const CSplinePos& p1, const CSplinePos& p2,
                           int16_t knoten, const CSplinePos& q1, const CSplinePos& q2,
                           CFloatVect e1, CFloatVect e2, bool rueckwaerts);
    void SetzeLagenDerTeilfigur(int16_t k1, int16_t k2, int16_t knoten, const CSplinePos& q1,
                                const CSplinePos& q2, CFloatVect e1, CFloatVect e2,
                                bool rueckwaerts);
    // Keeps the given layers on the nodes from von forward to bis of
    // alteKurve (anzahl points), renumbered for the new start node start.
    void VorgabeLagenBeschneiden(int16_t start, int16_t bis, int16_t von, int16_t anzahl,
                                 const CSpline& alteKurve);

private:
    bool KannSchnittEndeSein(int16_t knoten, CFloatVect p, CFloatVect gegenpunkt,
                             bool ohneEckenwahl) const;
    void KnotenLoeschen(int16_t knoten, CSplinePos& pos, CBesitzListe<CKonturAenderung>& protokoll);
    // The geometry of a feature point as a cut end: point, incoming and
    // outgoing tangent (a bend has one tangent).
    void MerkPunktGeometrie(const CMerkPunkt& m, CFloatVect& p, CFloatVect& tin,
                            CFloatVect& tout) const;
    // A candidate cheaper than best that crosses no contour becomes out.
    bool KandidatNehmen(double kosten, double& best, const CMerkPunkt& punkt1,
                        const CSplinePos& pos1, CKontur* ander, const CMerkPunkt& punkt2,
                        const CSplinePos& pos2, CKonturVerbindung& out) const;
    // The extra point before (vorher) or after node knoten of kontur, with
    // this contour's tolerance; false when none is due.
    bool ExtraPunkt(const CKontur& kontur, int16_t knoten, bool vorher, CSFloatVect& punkt,
                    CSplinePos& split) const;
    // The probe of IstVerzweigungsPunkt: a spike from p along d (cut to
    // length) put into the contour, its tip tested, the contour restored.
    bool SondeTesten(const CMerkPunkt& m, CFloatVect p, CFloatVect d, double dNah);
    // The extra points at a cut node of kontur, the node index following
    // them and the connections brought along.
    void ExtraPunkteEinsetzen(CKontur& kontur, int16_t& knoten, CVerbindungsListe& verbindungen);
    // Inserts a point into the point list and rebuilds the curve.
    void PunktEinsetzen(int index, const CSFloatVect& punkt);

public:
    // ---- Steps of the worker (loecher/, stichlagen/) ----
    // Splits off the arms at the branch points; aufgeteilt receives this
    // contour followed by the pieces split off it.
    bool VerzweigungenAufloesen(CObList& aufgeteilt);
    // Splits at sharp bends; appends new contours to neue.
    void GemeinsameLageSuchen(double& abgelehnterWinkel, double& angenommenerWinkel, CObList& neue);
    void StichlagenVerfeinern();
    void HakenKorrigieren();
    // Splits off the areas no layer covers; appends them to neue.
    void VergesseneGebieteAbtrennen(CObList& neue);
    bool UeberlappungSuchen(int16_t index, CUeberlappung& u, CObList& konturen);

private:
    // The closing, corner and direction rules of the construction.
    void PunkteSchliessen(double toleranz);
    void EckenAbgleichen();
    void KurveNeuBauen();
    // The point indices (start + ende) of the marked segments whose start
    // (ende 0) or end (ende 1) point lies exactly at p.
    void MarkenPaareAn(CFloatVect p, int ende, CIntArray& out) const;
    // The positions of the feature points of the given kinds, in list order.
    void MerkPunktPositionen(CSPArray& out, bool eckePlus, bool eckeMinus, bool mitKruemmung) const;
    void SelbstschnittPruefen(double toleranz);
    // The common end of the new-layer operations: the direction lies between
    // a's and b's, the centre-line crossing is set, and the line runs inside
    // the contour.
    bool LageAbschliessen(const CLage& a, const CLage& b, CLage& n) const;
    // One step of the end trimming for the first (amStart) or last layer.
    bool RandLageAnpassen(bool amStart, bool& entfernen);
    // One walk of PositionNachDrehungZurueck (rueckwaerts) or ...Vor.
    CSplinePos PositionNachDrehung(const CKonturElementListe& liste, const CSpline& spline,
                                   const CMittelLinienIntervall& intervall, bool rueckwaerts) const;
    // One of the two balancing walks of a single layer.
    bool LageAusgleichen(const CLage& a, CLage& b, double bis, int16_t s, bool vorwaerts) const;
    double Drehgrenze(const CLage& a, double von, double bis, int16_t s, double grenze,
                      bool vorwaerts) const;
    // A run of one layer at the head (amStart) or the tail of Stichlagen.
    void RandLageSetzen(bool amStart, const CSplinePos& pos1, const CSplinePos& pos2, uint16_t art);
    // A given group as the start run (each layer with its ends swapped) or as
    // the end run, outermost layer at the head or the tail.
    void GruppeEinordnen(const CLagenListe& gruppe, bool amStart);

    int32_t m_Art;
    std::unique_ptr<CSFloatVectArray> m_Punkte;
    std::unique_ptr<CSpline> m_Kurve;
    uint8_t m_LagenBerechnet = 0;
    double m_Toleranz;
    int16_t m_Orientierung = 0;
    uint8_t m_Ungueltig = 0;
    ErrorVaskort m_Fehler;
    uint8_t m_WinkelLinear;
    CObList m_KruemmungsAbschnitte;  // owned CCurveSection records
    CObList* m_AlleKonturen;         // the worker's list, not owned
    CKonturElementListe m_KurvenElemente;
    CMerkPunktListe m_MerkPunkte;
    CZweigPunktListe m_ZweigPunkte;      // branch points
    CZweigSchnittListe m_ZweigSchnitte;  // branch cuts
    uint8_t m_StartLagenVorhanden = 0;
    uint8_t m_EndLagenVorhanden = 0;
    int16_t m_AnzahlStartLagen = 0;
    int16_t m_AnzahlEndLagen = 0;
    CLagenListe m_VorgabeLagen1;
    CLagenListe m_VorgabeLagen2;
    double m_Abstand;
    CLagenListe m_Stichlagen;
    std::unique_ptr<CMittelLinie> m_MittelLinienObjekt;  // the centre-line computation
    CSFloatVectArray m_MittelLinie;
    std::unique_ptr<CSpline> m_MittelLinienKurve;
    CKonturElementListe m_MittelLinienElemente;
    CKonturElementListe m_MittelLinienStuecke;
    CKonturElementListe m_LagenStuecke;
    CMittelLinienMarkenListe m_MittelLinienMarken;
    CMittelLinienIntervallListe m_MittelLinienIntervalle;
    CLagenGruppenListe m_LagenGruppen;
    uint8_t m_IntervalleGebildet = 0;
    bool m_HerkunftLoch = false;
    int16_t m_HerkunftIndex = 0;
};

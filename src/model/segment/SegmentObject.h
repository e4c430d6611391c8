#pragma once
// The satin object: a column of satin stitches between two rails. It keeps
// both rails and the centre line with one point per index (a rung), a
// shortening and a density per index, the stitch angle and the width. The
// user enters rail pairs, or a centre line from which the rails at marked
// indices are computed; branches split the column into runs of their own.
//
// Invariants: the three lines have equal counts and both per-index arrays
// one entry per index; the start point sits on the first rail-0 point (or a
// marked first centre point); at most one point of the last index of branch
// 0 carries the end anchor, and the end point is that point.

#include <cstdint>

#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "model/flaechen/FlaechenObject.h"

// Kind bits of satin points besides the contour bits.
namespace SegmentPunkt {
constexpr uint16_t Mittelmarke = 0x0100;  // centre line: rails computed from it
constexpr uint16_t Endanker = 0x0200;     // the end point lies on this point
constexpr uint16_t Definiert = 0x0400;    // rails: entered or computed
constexpr uint16_t Zweiganfang = 0x0800;  // this index opens a branch
}  // namespace SegmentPunkt

constexpr int16_t kSegmentVerkuerzungVorgabe = 100;
constexpr int16_t kSegmentDichteVorgabe = 500;
// Densities below the floor are calculated with the raised value.
constexpr int16_t kSegmentDichteMin = 100;
constexpr int16_t kSegmentDichteErsatz = 200;
// The end point snaps onto a rung point nearer than this.
constexpr double kEndpunktFang = 10.0;

// Seen from B, whether the next pair's ends C and D must be exchanged so
// that A joins D and B joins C.
BOOL EndenpaarTest(CFloatVect A, CFloatVect B, CFloatVect C, CFloatVect D);

// Writes the rail positions computed from the centre line C (width w, stitch
// angle W in degrees) into A and B at C's marked indices. A and B hold at
// least as many points as C. Returns 1.
int SchienenAusMittellinie(CSFloatVectArray& A, CSFloatVectArray& B, const CSFloatVectArray& C,
                           int w, int W);
// Lengthens short straight pieces that run in line into or out of a corner.
void EckstreckenAnpassen(CSFloatVectArray& L, int w);

class CSegmentObject : public CFlaechenObject {
    DECLARE_SERIAL(CSegmentObject)

public:
    // Empty lines, angle 90, width 50.
    CSegmentObject();
    // Angle and width from the set's "StichlageWinkel" and "Breite".
    explicit CSegmentObject(const CParaSatz& set);
    ~CSegmentObject() override;

    // ---- lines and per-index values

    // 0 rail 0, 1 rail 1, 2 centre line; null otherwise.
    CSFloatVectArray* GetLinie(int i);
    CSFloatVectArray& Schiene0() { return m_Schiene0; }
    CSFloatVectArray& Schiene1() { return m_Schiene1; }
    CSFloatVectArray& Mittellinie() { return m_Mittellinie; }
    const CSFloatVectArray& Schiene0() const { return m_Schiene0; }
    const CSFloatVectArray& Schiene1() const { return m_Schiene1; }
    const CSFloatVectArray& Mittellinie() const { return m_Mittellinie; }
    const CShortArray& Verkuerzungen() const { return m_Verkuerzungen; }
    const CShortArray& SegStichdichten() const { return m_SegStichdichten; }
    int GetIndexAnzahl() const { return m_Schiene0.GetSize(); }
    // Appends one rung with the given per-index values.
    void AddIndex(const CSFloatVect& p0, const CSFloatVect& p1, const CSFloatVect& mitte,
                  int16_t verkuerzung = kSegmentVerkuerzungVorgabe,
                  int16_t dichte = kSegmentDichteVorgabe);
    // Removes index i from the three lines and both arrays.
    void RemoveIndex(int i);

    int16_t GetStichlageWinkel() const { return m_StichlageWinkel; }
    int16_t GetBreite() const { return m_Breite; }
    void SetStichlageWinkel(int16_t w) { m_StichlageWinkel = w; }
    void SetBreite(int16_t b) { m_Breite = b; }

    // 500 outside the indices.
    int16_t GetStichdichte(int n) const;
    void SetStichdichte(int n, int16_t v);
    // 100 outside the indices.
    int16_t GetVerkuerzung(int n) const;
    void SetStichdichteAll(int16_t v);
    void SetVerkuerzungAll(int16_t v);
    // The run of equal densities from n on takes v.
    void SetStichdichteAbschnitt(int n, int16_t v);
    // Index n and every later one take v; 1 when it changed.
    int SetVerkuerzungAb(int n, int16_t v);

    // ---- branches (indices counted on rail 0)

    BOOL HasTrennpunkt() const;
    int GetTeilAnfang(int n) const;
    int GetTeilEnde(int n) const;
    int GetTeilNummer(int i) const;

    // ---- rails (SegmentSchienen.cpp)

    // Untwists the rungs from index n on (n < 0: from 0 without the start
    // test); whether the start pair was exchanged (TRUE for n < 0).
    BOOL SchienenEntkreuzen(int n);
    // Exchanges the rails for the indices 0 to n.
    void SchienenTauschen(int n);
    int CalcRailsFromMittelLinie();
    void MoveLinien(CFloatVect offset, BOOL keepFirst);
    // The start point moves by p; everything relative to it moves back.
    // With keepFirstStitch the first stitch stays.
    void VerankereNeu(CFloatVect p, BOOL keepFirstStitch = TRUE);
    void SetMittelLinienModus();

    // ---- construction and stitch display (SegmentObjectDraw.cpp). The
    // context's current line is its hole number (0 rail 0, 1 rail 1, 2 the
    // centre line), its current contour its division line number, the forms
    // of rail 0 and rail 1 its first and second rail forms.
    // The rails, marked centre stretches, rungs and point markers branch by
    // branch, with the feedback of the point or rung under the cursor; bit 0:
    // the current point is the first, bit 1: it carries the end anchor.
    int DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode, CFloatVect cursor) override;
    // The construction of the branch first..last; the rectangle to repaint.
    CRect DrawTeil(CDC* dc, int first, int last, CFloatVect origin, CEingabeKontext* context,
                   int mode, int line, CFloatVect cursor, BOOL rungFeedback, COLORREF override);
    // The stitches, with a construction preview of rails and rungs (or the
    // filled band) when the drawing context asks for the construction. 1.
    int DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing) override;
    // The preview of the branch first..last: rails, marked centre-line
    // stretches and rungs at the origin (the start point included), through
    // the drawing context's transform when it has one.
    void DrawTeilVorschau(CDC* dc, int first, int last, CFloatVect origin,
                          const CDarstellungsKontext& drawing, int konturModus) const;

private:
    // The preview colour of branch 0 or of the later branches.
    COLORREF VorschauFarbe(const CDarstellungsKontext& dk, DWORD flags, bool ersterZweig) const;
    // The construction preview of DrawStiche; the jump into the satin first
    // when the stitch drawing drew nothing.
    void ZeichneVorschau(CDC* dc, CFloatVect origin, CDarstellungsKontext& dk, DWORD flags,
                         int konturModus, bool sprung);

public:

    // ---- start and end point (SegmentEndpunkt.cpp)

    // The start point moves onto the first point nearest to p (relative).
    void SetStartpunkt(CFloatVect p);
    // The centre line's last point (absolute); the end point without one.
    CFloatVect GetMittelEndpunkt() const;
    CFloatVect GetAnzeigeEndpunkt() const;
    // The rail the last end snap anchored on (0 at program start).
    static int GetVerankerungsschiene();
    static void ResetVerankerungsschiene();

    // ---- the object interface

    void Serialize(CArchive& ar) override;
    CDataObject* Clone() const override;
    void CopyFrom(const CDataObject* other) override;
    void SetEndpunkt(CFloatVect punkt) override;
    int WriteStichdaten(CDatenArray* out, CFloatVect origin, CEingabeKontext* context) override;
    BOOL IsEmpty() const override;
    BOOL HasMittelLinienMarke() const override;
    void ClearMittelLinienMarken(CDatenBaustein* block) override;
    BOOL CleanupKonturen(CDatenBaustein* block, int flags, int minDistance, int value) override;
    void TransformRelativ(CBaustein* block, const CTransform2D* envelope,
                          CFloatVect origin) override;
    int Transform(CDatenBaustein* block, const CTransform2D* transform) override;
    BOOL CalcStiche(CDatenBaustein* block, int mode, CFloatVect origin) override;
    BOOL IsComplete() const override;
    int UpdateExtent(int mode) override;
    int ReportFehler(CEingabeKontext* context) override;
    BOOL NeedsSprung(CFloatVect origin, CFloatVect previous) override;
    int AppendInfoText(CEingabeKontext* context, int kind, CString& text) override;
    void GetParameter(CParaSatz* set) override;
    void SetParameter(const CParaSatz* set) override;
    void SetDefinedParameter(const CParaSatz* set) override;
    void Reverse() override {}
    void SetEndpunktNearest(CFloatVect punkt) override;

    // ---- point input, editing and navigation (SegmentObjectEingabe.cpp,
    // SegmentObjectNavigation.cpp, SegmentObjectTreffer.cpp). The context's
    // stitch mode hands them to the stitch object, a current contour above 0
    // (a division line) to the fill area.
    // Opens index k + 1 at q (relative) on the context's current line; false
    // when a centre point is refused as too near the last one.
    BOOL InsertPunktpaar(CEingabeKontext* context, CFloatVect q);
    BOOL InsertPunkt(CEingabeKontext* context, CFloatVect punkt) override;
    BOOL InsertPunkte(CEingabeKontext* context, const CSFloatVectArray* punkte) override;
    BOOL DeletePunkt(CEingabeKontext* context, int mode) override;
    CFloatVect SetPunkt(CEingabeKontext* context, CFloatVect punkt) override;
    CFloatVect MoveAll(CEingabeKontext* context, CFloatVect offset) override;
    BOOL SetEckpunkt(CEingabeKontext* context, BOOL corner) override;
    BOOL SetVerbindungsart(CEingabeKontext* context, int art) override;
    BOOL SetKonturClosed(CEingabeKontext* context, BOOL closed) override;
    BOOL IsEckpunkt(CEingabeKontext* context) override;
    // The pair code: 2 both rails straight, 3 both curved, 4 rail 0 curved,
    // 5 rail 1 curved.
    BOOL IsKurvenpunkt(CEingabeKontext* context) override;
    BOOL IsKonturClosed(CEingabeKontext* context) override;
    // Arms (1) or drops (0) a branch start for the next point entered.
    int ZweigUmschalten(CEingabeKontext* context);
    // 0 enabled, 1 armed, 2 disabled, 3 disabled inside a later branch.
    int GetZweigStatus(CEingabeKontext* context);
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
    int DrawStichCursor(CEingabeKontext* context, int mode, CGummiband* band) override;
    BOOL FindStichInRect(CEingabeKontext* context, const CRect* rect) override;
    // The point nearest to p (absolute) becomes current; its distance.
    double SelectNaechstenPunkt(CEingabeKontext* context, CFloatVect p);
    BOOL GetBoundingRect(CEingabeKontext* context, CFloatRect* out) override;

private:
    // Steps of the editing above.
    // Rail r of index k takes q as an entered point (the pair completed).
    void VervollstaendigePaar(CEingabeKontext* context, int r, CFloatVect q);
    // The context's current index, line and forms at index k of line c.
    void NimmIndex(CEingabeKontext* context, int k, int c);
    // Removes the n indices ending at k; a removed branch start passes to
    // the index after them.
    void EntferneIndizes(int ab, int n);
    BOOL SucheTrefferPunkte(CEingabeKontext* context, const CRect& rect, int ab);
    BOOL SucheTrefferKurven(CEingabeKontext* context, const CRect& rect);
    BOOL SucheTrefferSprossen(CEingabeKontext* context, const CRect& rect);
    void ExtendAllePunkte();
    // Re-anchors when the first point (rail 0, or a marked centre point
    // nearer to the start) left the start point.
    void HalteStartpunkt();
    // Re-anchors by s unless it is (0, 0), updates the extent and marks the
    // object; returns s.
    CFloatVect BeendeVerschiebung(CFloatVect s);

private:
    // Truncates the lines to the shortest and brings both arrays to that
    // count (a stored satin whose counts differ).
    void GleicheAnzahlen();
    void ParameterUebernehmen(const CParaSatz& set, bool onlyDefined);
    // Writes the construction bracket's records (SegmentStichdaten.cpp).
    void WriteKonstruktion(CDatenArray* out, CEingabeKontext* context);
    bool KonstruktionPasst(const CEingabeKontext* context) const;
    void Markiere();
    // Exchanges pair a, each point keeping its own contour bits.
    void TauschePaar(int a);

    CSFloatVectArray m_Schiene0;
    CSFloatVectArray m_Schiene1;
    CSFloatVectArray m_Mittellinie;
    CShortArray m_Verkuerzungen;
    CShortArray m_SegStichdichten;
    int16_t m_StichlageWinkel = 90;
    int16_t m_Breite = 50;
};

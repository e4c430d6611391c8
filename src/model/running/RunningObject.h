#pragma once
// The running-stitch line: a main line and further curves drawn point by
// point, with the running parameters of its stitch type and the sequin-stitch
// parameters. Its stitches come from the running calculation of the stitch
// library and lie in the inherited stitch list. Points are relative to the
// start point; the end point (also relative) stays on the last point of the
// main line for an odd number of line passes and on its first for an even
// number.

#include <cstdint>
#include <functional>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "model/StichObject.h"
#include "platform/core/String.h"

struct RunningStruct;
template <typename T>
class ParamValue;
class CMaschinenZustand;

// The sequin mode of the machine state: with the sequin automatic on, device
// (1 right, 2 left) + 2 x variant (1 a, 2 b) - 3, else 0.
int GetPaillettenModus(const CMaschinenZustand& zustand);

// Bits of RunMakroFlags: the macro is switched off; the bit handed to the
// calculation.
namespace RunMakroFlag {
constexpr uint8_t Aus = 0x80;
constexpr uint8_t Weitergabe = 0x10;
}  // namespace RunMakroFlag

class CRunningObject : public CStichObject {
    DECLARE_SERIAL(CRunningObject)

public:
    CRunningObject();
    // Start at the context's position, every parameter from its parameter
    // set, the sequin mode from its machine state; no points.
    explicit CRunningObject(CEingabeKontext* context);
    ~CRunningObject() override;

    // ---- curves

    // n below 1: the main line; otherwise further curve n (1-based), n
    // lowered to the number of further curves. Null only when n >= 1 and
    // there is no further curve.
    CSFloatVectArray* GetKurve(int n);
    int GetKurvenAnzahl() const { return int(Kurven.GetCount()); }
    void AddKurve(const CSFloatVectArray& kurve);
    // The main line and further curves become copies; the start point moves
    // onto the first point of the line, and the end point onto its last or
    // first point by the parity of LinienRepeat.
    void SetKurven(const CSFloatVectArray& linie, const CSFloatVectArrayList* kurven);
    // Subtracts offset from every point (the line's first kept with skipFirst).
    void MoveKurven(CFloatVect offset, BOOL skipFirst);
    // 0 when n is the current count; else the edit state 1, the end point by
    // parity, 1.
    int SetLinienRepeat(uint16_t n);
    // A new state 2 is taken only while the state is 1; non-zero clears the
    // calculated flag.
    void SetCoordEditState(int16_t state);
    // The end point on the last (odd LinienRepeat) or first point of the line.
    void SetzeEndpunktNachRepeat();

    // ---- property setters (RunningObjectSetter.cpp): 1 when the value
    // differed, was stored and the coordinates were marked changed; else 0.

    int SetRunLaenge(uint16_t v);
    uint16_t GetRunLaenge() const { return RunLaenge; }
    int SetRunVerkuerzung(int16_t v);
    int SetRunStichlaengeIrreg(uint8_t v);
    int SetRunSwingIrreg(uint8_t v);
    int SetQuerstichBreite(int16_t v);
    int SetQuerstichWinkel(uint16_t v);
    int SetUeberstechFaktor(uint16_t v);
    int SetStichRepeat(uint16_t v);
    int SetBohnenstich(uint8_t v);
    int SetBohnenstichBreite(uint16_t v);
    // All five stored when any differs.
    int SetRunningMakro(const CString& name, uint16_t width, uint16_t height, uint16_t spacing,
                        uint8_t flags);
    // Only the defined values are taken; marked once at the end.
    BOOL SetSwingShift(const ParamValue<uint16_t> swing[5], const ParamValue<uint16_t> shift[5]);

    // ---- calculation (RunningObjectCalc.cpp)

    // The running macro's shape into MakroForm: 0 without a macro (also when
    // its file is missing or unreadable: the name is then cleared).
    BOOL LoadMakro();

    // ---- interface

    void Serialize(CArchive& ar) override;
    CDataObject* Clone() const override;
    void CopyFrom(const CDataObject* other) override;
    int WriteStichdaten(CDatenArray* out, CFloatVect origin, CEingabeKontext* context) override;
    BOOL IsEmpty() const override;
    // Mirrors turn the E-stitch; hand-edited stitches follow the transform,
    // others are calculated anew.
    int Transform(CDatenBaustein* block, const CTransform2D* transform) override;
    void TransformRelativ(CBaustein* block, const CTransform2D* envelope,
                          CFloatVect origin) override;
    BOOL CalcStiche(CDatenBaustein* block, int mode, CFloatVect origin) override;
    int16_t GetKoordStatus() const override { return KoordStatus; }
    BOOL SetCalculated(BOOL calculated) override;
    BOOL IsCalculated() const override { return Berechnet != 0; }
    BOOL IsComplete() const override;
    int UpdateExtent(int flag) override;
    int ReportFehler(CEingabeKontext* context) override;
    BOOL NeedsSprung(CFloatVect origin, CFloatVect previous) override;
    int AppendInfoText(CEingabeKontext* context, int kind, CString& text) override;
    void GetParameter(CParaSatz* set) override;
    void SetParameter(const CParaSatz* set) override;
    void SetDefinedParameter(const CParaSatz* set) override;
    void Reverse() override {}
    void AddMakroName(CStringList* names) override;
    void RenameMakro(const CStringList* pairs) override;

    // ---- drawing, clean-up and point navigation (RunningObjectZeichnen.cpp,
    // RunningObjectBereinigen.cpp, RunningObjectEingabe.cpp)
    // Every curve (only the current one outside mode 5) as its spline in the
    // active or inactive colour, with the edit preview of the point at the
    // cursor; bit 0: the current point is the first, bit 1: it carries the
    // end point (main line only).
    int DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode, CFloatVect cursor) override;
    // The needle exchange, the construction preview (curves and the jump to
    // them) when asked, then the stitches.
    int DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing) override;
    // The current curve's rectangle in design coordinates; FALSE when the
    // context names no curve of the object.
    BOOL GetBoundingRect(CEingabeKontext* context, CFloatRect* out) override;
    // Simplification, corner and connection flags, thinning of every curve;
    // a calculated object is recalculated after a change.
    BOOL CleanupKonturen(CDatenBaustein* block, int flags, int minDistance, int value) override;
    // After a mirror: the sequin device and sizes swapped as asked, then a
    // new calculation; the context ends on the last point.
    int MirrorPailletten(CEingabeKontext* context, BYTE swapDevices, BYTE swapLeft,
                         BYTE swapRight) override;
    // Curve 0, point 0 / the last point of the last curve (in stitch mode:
    // the stitches); TRUE when the context moved.
    BOOL GotoErsterStich(CEingabeKontext* context) override;
    BOOL GotoLetzterStich(CEingabeKontext* context) override;
    // Point editing on the context's current curve and point (stitch mode:
    // the stitches). Inserted points take the context's point form; the start
    // and end point stay on the curve that carries them.
    BOOL InsertPunkt(CEingabeKontext* context, CFloatVect punkt) override;
    BOOL InsertPunkte(CEingabeKontext* context, const CSFloatVectArray* punkte) override;
    // -1: back to the first point of the main line, without further curves
    // and stitches; n: the n points up to the current one. TRUE while the
    // main line has points.
    BOOL DeletePunkt(CEingabeKontext* context, int anzahl) override;
    CFloatVect SetPunkt(CEingabeKontext* context, CFloatVect punkt) override;
    CFloatVect MoveAll(CEingabeKontext* context, CFloatVect offset) override;
    BOOL SetEckpunkt(CEingabeKontext* context, BOOL corner) override;
    BOOL SetVerbindungsart(CEingabeKontext* context, int art) override;
    BOOL SetKonturClosed(CEingabeKontext* context, BOOL closed) override;
    BOOL IsEckpunkt(CEingabeKontext* context) override;
    BOOL IsKurvenpunkt(CEingabeKontext* context) override;
    BOOL IsKonturClosed(CEingabeKontext* context) override;
    // Navigation over the points of all curves (RunningObjectNavigation.cpp).
    CFloatVect GetAktuellerStich(CEingabeKontext* context) override;
    BOOL GetStichPos(CEingabeKontext* context, CFloatVect* out, BOOL current) override;
    BOOL FindStichInRect(CEingabeKontext* context, const CRect* rect) override;
    BOOL GetNaechsterStich(CEingabeKontext* context, CFloatVect* out) override;
    CSFloatVectArray* GetAktuelleKontur(CEingabeKontext* context) override;
    BOOL GotoNaechsterStich(CEingabeKontext* context) override;
    BOOL GotoVorherigerStich(CEingabeKontext* context) override;
    int16_t GotoNaechsteFunktion(CEingabeKontext* context) override;
    int16_t GotoVorherigeFunktion(CEingabeKontext* context) override;
    int DrawStichCursor(CEingabeKontext* context, int kind, CGummiband* band) override;
    // The point of all curves nearest to the design position becomes current;
    // returns its distance.
    double SelectNaechsterPunkt(CEingabeKontext* context, CFloatVect position);

private:
    // Whether the start and end point lie on a curve (within the minimum
    // stitch length of its spline), and where.
    struct Anhaftung {
        bool start = false;
        bool startEntlang = false;  // on the first segment near the first point
        double startT = 0;
        bool ende = false;
        bool endeAmLetzten = false;
    };
    Anhaftung AnhaftungVorher(const CSFloatVectArray& kurve) const;
    // Puts the attached points back on the changed curve; returns the move
    // of the start point.
    CFloatVect AnhaftungNachher(CSFloatVectArray& kurve, const Anhaftung& a);
    // The start point moves by p; every relative point moves back by it.
    void VerschiebeStartpunkt(CFloatVect p);
    // A hand edit: modified, coordinates changed, extent widened.
    void PunkteGeaendert(const CSFloatVectArray& kurve);
    void SetzeEndpunktAuf(int index);
    CSFloatVect* AktuellerPunkt(CEingabeKontext* context);
    // After a start move reported by the stitch editing: the curves move back.
    CFloatVect MitKurven(CFloatVect verschiebung);
    COLORREF KurvenFarbe(const CDarstellungsKontext& dk, bool hauptlinie, bool aktiv) const;
    void ZeichnePunktMarken(CDC* dc, const CDarstellungsKontext& dk, CFloatVect origin,
                            const CSFloatVectArray& kurve) const;
    void ZeichneVorschau(CDC* dc, CFloatVect origin, CDarstellungsKontext& dk);
    // The context on a point: curve, index, the point's kind bits and the
    // input command. TRUE when that moved it.
    BOOL SetzeAktuellenPunkt(CEingabeKontext* context, int kurve, int index);
    // The steps of the hit test outside stitch mode: a point of the curves,
    // then the first curve whose spline crosses the rectangle.
    BOOL SucheTrefferPunkt(CEingabeKontext* context, const CRect& rect);
    BOOL SucheTrefferKurve(CEingabeKontext* context, const CRect& rect);

public:

    // ---- the object's data, in stored order

    CSFloatVectArray Linie;
    CSFloatVectArrayList Kurven;  // owning
    int16_t KoordStatus = 0;
    int32_t Berechnet = 0;

    CString RunGruppe;
    CString RunName;
    uint16_t RunLaenge = 40;
    int16_t RunVerkuerzung = 100;
    uint8_t RunStichlaengeIrreg = 0;
    uint8_t RunSwingIrreg = 0;
    int16_t QuerstichBreite = 0;
    uint16_t QuerstichWinkel = 0;
    uint16_t UeberstechFaktor = 0;
    uint16_t StichRepeat = 1;
    uint16_t LinienRepeat = 1;
    uint8_t Bohnenstich = 0;
    uint16_t BohnenstichBreite = 0;
    CString RunningMakro;
    uint16_t RunMakroBreite = 100;
    uint16_t RunMakroHoehe = 100;
    uint16_t RunMakroAbstand = 100;
    uint8_t RunMakroFlags = RunMakroFlag::Weitergabe;
    uint16_t SwingShiftAnzahl = 0;
    uint16_t Swing[5] = {0, 0, 0, 0, 0};
    uint16_t Shift[5] = {0, 0, 0, 0, 0};

    uint8_t PaillettenStich = 0;
    uint8_t OhneRest = 1;
    uint8_t EckeAnfahren = 1;
    uint8_t Verdeckt = 0;
    uint8_t Gespiegelt = 0;
    uint8_t EinmalUeberstechen = 0;
    uint8_t AnderesBandZurueck = 0;
    uint8_t KeinZwischenstich = 0;
    int16_t MehrStiche = 0;
    int16_t PaillettenStichArt = 0;
    int16_t PaillettenAbstand = 0;
    int16_t Ueberstechwert = 6;
    int16_t MaxSteppstichLaenge = 30;
    int16_t ZwischenstichAnzahl = 1;
    int16_t MinStichLaenge = 10;
    int16_t HolstichLaenge = 30;
    int16_t Stichwinkel = 120;
    int16_t Toleranzwinkel = 0;
    int16_t Zugausgleich = 5;
    int16_t PaillettenModus = -1;  // -1: not yet taken from the machine state

    // Work members of the calculation, never stored or copied.
    CSFloatVectArray MakroForm;
    float MakroLaenge = 0.0f;

private:
    void KopiereParameter(const CRunningObject& other);
    // Every running and sequin-stitch parameter by value, flags not looked at.
    void SetParameterWerte(const CParaSatz& set);
    // Start, end and every point of every curve through map (absolute
    // positions); the extent from the mapped points.
    void AbbildenKurven(const std::function<CFloatVect(CFloatVect)>& map);
    // Every curve, the main line first.
    template <class Visit>
    void ForEachKurve(Visit&& visit);
};

// The running record from the object: head, parameters, sequin settings of
// the object's sequin mode, copies of the line and of the further curves of
// two or more points. The macro fields are zero and the macro empty while
// the macro is switched off.
void BuildRunningStruct(const CRunningObject& run, RunningStruct& s);

#pragma once
// The fill-area stitch object: what a filled area carries besides its
// outline. The stitch group and name, the stitch division, the edge with its
// irregularities and fringe, the template and macro fills, the underlay, the
// ramp, the division lines, and the bookkeeping of the last calculation. Its
// derived classes (the complex fill and the satin) add the outlines; a plain
// fill area (kind 20) holds division lines only and calculates nothing.
//
// Members that a parameter set names carry the set's key as their name; the
// work values of a calculation (macro and template shapes, ramp values) are
// filled just before each calculation and never stored or copied.

#include <cstdint>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "model/StichObject.h"

// Bits of a division-line point's kind word and of the clean-up flags.
namespace TeilungsPunkt {
constexpr uint16_t Gerade = 0x0001;
constexpr uint16_t Kurve = 0x0002;
constexpr uint16_t Geschlossen = 0x0004;
constexpr uint16_t Ecke = 0x0008;
}  // namespace TeilungsPunkt

namespace Bereinigung {
constexpr int EckenEntfernen = 0x01;
constexpr int Gerade = 0x02;
constexpr int Kurve = 0x04;
constexpr int Ausduennen = 0x08;
constexpr int Dichte = 0x10;
constexpr int Vereinfachen = 0x20;
constexpr int Punkte = 0x2F;  // any of the point clean-ups
}  // namespace Bereinigung

// Division kinds (the stored numbers).
enum TeilungsArt : uint8_t {
    kTeilungKeine = 0,
    kTeilungEinfach = 1,
    kTeilungIrregulaer = 2,
    kTeilungRhythmisch = 3,
    kTeilungAbgestochen = 4,
    kTeilungRegelmaessig = 5,
};
constexpr uint8_t kTeilungMax = 5;
constexpr uint8_t kRandArtMax = 6;

// The "switched off" bit of the template and macro flags.
constexpr uint8_t kFlagAbgeschaltet = 0x80;

// The ramp profile has five values.
constexpr int kRampenWerteAnzahl = 5;

class CFlaechenObject : public CStichObject {
    DECLARE_SERIAL(CFlaechenObject)

public:
    // A plain fill area (kind 20), as the archive creates it.
    CFlaechenObject() : CFlaechenObject(kObjektFlaeche) {}
    // Empty division lines and work curves, the defaults of a new area.
    explicit CFlaechenObject(int32_t kind);
    // The keyed members from the parameter set.
    CFlaechenObject(const CParaSatz& set, int32_t kind);
    ~CFlaechenObject() override;

    // ---- calculation state

    // 1 marks the coordinates changed (clears the calculated flag); 2 is
    // honoured only from 1; any non-zero state clears the calculated flag.
    void SetCoordEditState(int16_t state);
    int16_t GetKoordStatus() const override { return KoordStatus; }
    BOOL SetCalculated(BOOL calculated) override;
    BOOL IsCalculated() const override { return Berechnet != 0 ? TRUE : FALSE; }
    // The result of the last calculation; no comparison, no marking.
    void SetFehlerCode(int code) { FehlerCode = code; }
    int GetFehlerCode() const { return FehlerCode; }
    int GetFehlerKontur() const { return FehlerKontur; }
    int GetFehlerPunkt() const { return FehlerPunkt; }
    void ResetFehler();

    // ---- setters (1 when the value changed; only then the object is marked)

    uint8_t GetTeilung() const { return Teilung; }
    BOOL SetTeilung(uint8_t teilung);
    BOOL GetTeilungsLaengen(int16_t& min, int16_t& max) const;
    BOOL SetTeilungsLaengen(int16_t min, int16_t max);
    BOOL GetRandIrreg(int16_t& a, int16_t& b, CString& fringe) const;
    BOOL SetRandIrreg(int16_t a, int16_t b, const CString& fringe);
    BOOL SetUnterleger(uint16_t runAbst, uint16_t runMax, uint16_t runMin,
                       int16_t ulKonturAbstandEndlage, uint16_t unterlegerArtFlags,
                       uint8_t unterlegerSwing1, int16_t ulKonturMindestRandAbstand,
                       uint8_t unterlegerSwing2, int16_t unterlegerDichte, int16_t deckstichSwing,
                       uint8_t unterlegerFlaeche2, uint8_t unterlegerFlaeche1,
                       int16_t unterlegerWinkel, uint8_t ulKonturAnzahl,
                       int16_t ulFlaecheAbstandEndlage, uint8_t ulFlaecheEckenSonder,
                       int32_t bMitKurzLangRegelIn, int32_t holRunAufMitte,
                       int32_t ulFlaecheMitdrehend, int32_t bInselOhneEinstichIn);
    // The same twenty members as SetUnterleger; 1.
    BOOL GetUnterleger(uint16_t* runAbst, uint16_t* runMax, uint16_t* runMin,
                       int16_t* ulKonturAbstandEndlage, uint16_t* unterlegerArtFlags,
                       uint8_t* unterlegerSwing1, int16_t* ulKonturMindestRandAbstand,
                       uint8_t* unterlegerSwing2, int16_t* unterlegerDichte, int16_t* deckstichSwing,
                       uint8_t* unterlegerFlaeche2, uint8_t* unterlegerFlaeche1,
                       int16_t* unterlegerWinkel, uint8_t* ulKonturAnzahl,
                       int16_t* ulFlaecheAbstandEndlage, uint8_t* ulFlaecheEckenSonder,
                       int32_t* bMitKurzLangRegelOut, int32_t* holRunAufMitte,
                       int32_t* ulFlaecheMitdrehend, int32_t* bInselOhneEinstichOut) const;
    // Compared exactly.
    BOOL SetMakroReihenWert(double value);

    // ---- division lines

    CSFloatVectArrayList& GetTeilungslinien() { return Teilungslinien; }
    const CSFloatVectArrayList& GetTeilungslinien() const { return Teilungslinien; }
    // Line n (1-based); null when there is none.
    CSFloatVectArray* GetTeilungslinie(int n) const;
    // Every point minus the offset, after the start point moved by it.
    void MoveTeilungslinien(CFloatVect offset);
    static int GetMinimalerStich();

    // ---- macro and template shapes of a calculation (FlaechenLaden.cpp)

    // 1 with MakroForm and the macro measures loaded; 0 (name cleared on a
    // missing or unreadable file) otherwise.
    BOOL LoadMakro();
    // 1 with the template shape turned into the fill's frame; 0 without a
    // template, after a cancelled selection or an unreadable file.
    BOOL LoadSchablone(CSFloatVectArray& shape, CFloatVect& origin, CFloatVect& size);

    // ---- drawing the division lines (FlaechenObjectDraw.cpp)
    // The construction: every division line in mode 5 (with the edit preview
    // of the point at the cursor), else the current one, with point markers.
    int DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode, CFloatVect cursor) override;
    // The division lines as curves in their inactive colour; 0 without any.
    int DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing) override;

    // ---- the object interface

    void Serialize(CArchive& ar) override;
    CDataObject* Clone() const override;
    void CopyFrom(const CDataObject* other) override;
    int WriteStichdaten(CDatenArray* out, CFloatVect origin, CEingabeKontext* context) override;
    BOOL IsEmpty() const override;
    BOOL CleanupKonturen(CDatenBaustein* block, int flags, int minDistance, int value) override;
    void TransformRelativ(CBaustein* block, const CTransform2D* envelope,
                          CFloatVect origin) override;
    int Transform(CDatenBaustein* block, const CTransform2D* transform) override;
    void Reverse() override {}
    void GetParameter(CParaSatz* set) override;
    void SetParameter(const CParaSatz* set) override;
    void SetDefinedParameter(const CParaSatz* set) override;
    void AddMakroName(CStringList* names) override;
    void RenameMakro(const CStringList* pairs) override;
    void AddSchabloneName(CStringList* names) override;
    void RenameSchablone(const CStringList* pairs) override;
    virtual void SetEndpunktNearest(CFloatVect) {}

    // ---- division-line editing, navigation and hit test
    // (FlaechenObjectEditieren.cpp, FlaechenObjectNavigation.cpp). The
    // current line is the context's division line number (1-based, 0 none),
    // the current point its point index (-1 none), the next point's kind its
    // area form word.
    BOOL GetBoundingRect(CEingabeKontext* context, CFloatRect* out) override;
    BOOL InsertPunkt(CEingabeKontext* context, CFloatVect punkt) override;
    BOOL InsertPunkte(CEingabeKontext* context, const CSFloatVectArray* punkte) override;
    BOOL DeletePunkt(CEingabeKontext* context, int mode) override;
    CFloatVect SetPunkt(CEingabeKontext* context, CFloatVect punkt) override;
    CFloatVect MoveAll(CEingabeKontext* context, CFloatVect offset) override;
    BOOL SetEckpunkt(CEingabeKontext* context, BOOL corner) override;
    BOOL SetVerbindungsart(CEingabeKontext* context, int art) override;
    BOOL SetKonturClosed(CEingabeKontext* context, BOOL closed) override;
    BOOL IsEckpunkt(CEingabeKontext* context) override;
    BOOL IsKurvenpunkt(CEingabeKontext* context) override;
    BOOL IsKonturClosed(CEingabeKontext* context) override;
    CFloatVect GetAktuellerStich(CEingabeKontext* context) override;
    BOOL GetStichPos(CEingabeKontext* context, CFloatVect* out, BOOL current) override;
    BOOL GetNaechsterStich(CEingabeKontext* context, CFloatVect* out) override;
    BOOL GotoErsterStich(CEingabeKontext* context) override;
    BOOL GotoNaechsterStich(CEingabeKontext* context) override;
    BOOL GotoVorherigerStich(CEingabeKontext* context) override;
    BOOL GotoLetzterStich(CEingabeKontext* context) override;
    int16_t GotoNaechsteFunktion(CEingabeKontext*) override { return 0; }
    int16_t GotoVorherigeFunktion(CEingabeKontext*) override { return 0; }
    int AppendInfoText(CEingabeKontext*, int, CString&) override { return 0; }
    int DrawStichCursor(CEingabeKontext* context, int mode, CGummiband* band) override;
    BOOL FindStichInRect(CEingabeKontext* context, const CRect* rect) override;
    // The division-line point nearest to p (absolute) becomes current; its
    // distance, FLT_MAX without division lines.
    double FindNaechstenPunkt(CEingabeKontext* context, CFloatVect p);

protected:
    // Modified and the coordinates changed.
    void Markiere();
    // The division-line records of the stitch data (stitches-only state
    // aside); false when a point does not fit a record.
    void WriteTeilungslinien(CDatenArray* out, CEingabeKontext* context);
    // Whether every division-line point fits a construction record.
    bool TeilungslinienPassen(const CEingabeKontext* context) const;

private:
    void SerializeSchreiben(CArchive& ar);
    void SerializeLesen(CArchive& ar);
    WORD SchreibVersion() const;
    // Takes the keyed members; with onlyDefined, only the defined ones.
    void UebernehmeParameter(const CParaSatz& set, bool onlyDefined);

public:
    // ---- members (the parameter set's keys where they have one)
    int32_t FehlerKontur = 0;
    int32_t FehlerPunkt = 0;
    CSFloatVectArrayList Teilungslinien;
    CSFloatVectArray MakroForm;
    CFloatVect MakroMin;
    CFloatVect MakroMax;
    float MakroBreiteWert = 0.0f;
    float MakroHoeheWert = 0.0f;
    float MakroAbstandWert = 0.0f;
    int32_t MakroVerschubWert = 0;
    CSFloatVectArray SchabloneForm;
    CFloatVect SchabloneUrsprung;
    CFloatVect SchabloneGroesse;
    int32_t FehlerCode = 0;
    double MakroReihenWert = 0.0;
    int32_t RampenWerte[kRampenWerteAnzahl] = {0, 0, 0, 0, 0};
    int16_t KoordStatus = 0;
    int32_t Berechnet = 0;
    CString StichGruppe;
    CString StichName;
    uint8_t Teilung = kTeilungKeine;
    uint16_t MinLaenge = 10;
    uint16_t MaxLaenge = 40;
    uint16_t TeilungWert = 50;
    uint16_t Stichlaenge = 40;
    int16_t Rhythmus = 3;
    uint16_t AbstechWinkel = 45;
    CString SchabloneName;
    int16_t SchabloneBreite = 50;
    uint8_t SchabloneVerschub = 0;
    uint8_t SchabloneFlags = 0;
    CString MakroName;
    int16_t MakroBreite = 100;
    int16_t MakroHoehe = 100;
    int16_t MakroAbstand = 100;
    int16_t MakroAbstandBreite = 100;
    uint8_t MakroVerschub = 0;
    uint8_t MakroFlags = 0;
    uint8_t RandArt = 0;
    uint8_t RandStichLaenge = 10;
    int16_t Rand0Irreg = 0;
    int16_t Rand1Irreg = 0;
    CString RandFransenReihe;
    int32_t bMitKurzLangRegel = 0;
    int32_t bInselOhneEinstich = 0;
    int16_t Verschub = 50;
    int16_t Verkuerzlaenge = 80;
    int16_t OverlapAbs = 0;
    int16_t PullRel = 0;
    int16_t PullAbs = 0;
    int16_t RampeNr = 0;
    int16_t DeckstichSwing = 0;
    uint16_t UnterlegerArtFlags = 0;
    uint16_t RunAbst = 8;
    uint16_t RunMax = 40;
    uint16_t RunMin = 10;
    uint8_t ULKonturAnzahl = 1;
    uint8_t UnterlegerSwing1 = 0;
    int16_t ULKonturMindestRandAbstand = 4;
    int16_t ULKonturAbstandEndlage = 2;
    int32_t HolRunAufMitte = 1;
    int16_t UnterlegerDichte = 2000;
    uint8_t UnterlegerSwing2 = 0;
    uint8_t UnterlegerFlaeche1 = 5;
    uint8_t UnterlegerFlaeche2 = 40;
    uint8_t ULFlaecheEckenSonder = 100;
    int16_t ULFlaecheAbstandEndlage = 2;
    int16_t UnterlegerWinkel = 45;
    int32_t ULFlaecheMitdrehend = 1;
};

// The most fringe characters the archive stores.
constexpr int kFransenMaxLaenge = 255;

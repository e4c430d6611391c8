#pragma once
// The marker object: a place in a data block's object list where the stitch
// data is structured, the start of a numbered text block or the boundary
// between two repeat sections. It is written as 16-bit value records (and,
// for repeats, the repeat jump) and read back from them; while the stitch
// data is walked, a repeat marker sets the current repeat number. The drawing
// slots come with the stitch drawing.

#include <cstdint>

#include "model/DataObject.h"

class FunktionsNutzung;
struct LStichDaten;

enum DataStructTyp : uint8_t {
    kStructKeiner = 0,
    kStructTextbaustein = 1,
    kStructRapport = 2,
};

class CDataStructObject : public CDataObject {
    DECLARE_SERIAL(CDataStructObject)

public:
    // Kind 2, no marker.
    CDataStructObject();
    // A 16-bit value record gives its type and, by flag bit 14, the start
    // or end number; a repeat jump gives a repeat with its jump; anything
    // else an empty marker.
    explicit CDataStructObject(const StichDaten& record);
    explicit CDataStructObject(const LStichDaten& record);
    explicit CDataStructObject(const CEingabeKontext* context);

    BYTE GetTyp() const { return m_Typ; }
    WORD GetNummer() const { return m_Nummer; }
    WORD GetEndNummer() const { return m_EndNummer; }
    int8_t GetSprung() const { return m_Sprung; }
    void Set(BYTE typ, WORD nummer, WORD endNummer, int8_t sprung);

    // Merges a further record of the same boundary into the marker.
    void SetFromStichDaten(const StichDaten& record);
    BOOL IsRapport() const { return m_Typ == kStructRapport ? TRUE : FALSE; }
    // The value record, or for a repeat without the start flag its jump.
    StichDaten GetStichDaten(BOOL start) const;
    BOOL CountFunktion(FunktionsNutzung* nutzung) const;

    // A repeat also stores end number and jump; AusStichdaten stays.
    void Serialize(CArchive& ar) override;
    CDataObject* Clone() const override;
    void CopyFrom(const CDataObject* other) override;
    int AppendStichListe(CLDatenArray* out, CFloatVect origin, CEingabeKontext* context) override;
    int WriteStichdaten(CDatenArray* out, CFloatVect origin, CEingabeKontext* context) override;
    int ReadStichdaten(const CDatenArray* data) override;
    BOOL IsEmpty() const override;
    int CountStichdaten(CFloatVect origin, CEingabeKontext* context) override;
    void UpdateNadelStatus(CEingabeKontext* context) override;
    void TransformRelativ(CBaustein* block, const CTransform2D* envelope,
                          CFloatVect origin) override;
    int Transform(CDatenBaustein* block, const CTransform2D* transform) override;
    int16_t GetStichStatus() const override { return m_AusStichdaten; }
    void RoundKoordinaten(CFloatVect reference) override;
    int UpdateExtent(int unused) override;
    CFloatVect GetAktuellerStich(CEingabeKontext* context) override;
    BOOL GetStichPos(CEingabeKontext* context, CFloatVect* out, BOOL current) override;
    BOOL GotoErsterStich(CEingabeKontext* context) override;
    BOOL GotoNaechsterStich(CEingabeKontext* context) override;
    BOOL GotoVorherigerStich(CEingabeKontext* context) override;
    BOOL GotoLetzterStich(CEingabeKontext* context) override;
    int16_t GotoNaechsteFunktion(CEingabeKontext* context) override;
    int16_t GotoVorherigeFunktion(CEingabeKontext* context) override;
    BOOL NeedsSprung(CFloatVect origin, CFloatVect previous) override;
    // 1 unrelated, 2 equal, 3 same kind with another value, 4 the jump of
    // this repeat.
    BOOL IsSameFunktion(StichDaten record) override;
    int AppendInfoText(CEingabeKontext* context, int kind, CString& text) override;
    int DrawStichCursor(CEingabeKontext* context, int kind, CGummiband* band) override;
    BOOL FindStichInRect(CEingabeKontext* context, const CRect* rect) override;
    void GetParameter(CParaSatz* set) override;
    void SetParameter(const CParaSatz* set) override;
    void SetDefinedParameter(const CParaSatz* set) override;
    // Start and end number change places, the jump its sign.
    void Reverse() override;

    // ---- drawing (funktionen/FunktionsZeichnen.cpp)
    // Nothing; 2 in drawing mode 2, else 3.
    int DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode, CFloatVect cursor) override;
    // The jump line to the marker; a repeat sets the drawing context's repeat
    // number and moves its head copies by its jump. Always 1.
    int DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing) override;
    // What drawing the marker leaves in the drawing context besides the pen
    // (the trim display bit ends; a repeat sets the repeat number and moves
    // the head copies), for drawing and for passing it alike.
    void WirkeAufKontext(CDarstellungsKontext& drawing) const;

private:
    // The repeat number of the state follows the marker.
    void SetzeRapport(CEingabeKontext* context, WORD nummer) const;
    // The context's search finds the marker: 1 text block, 2 repeat, else 0.
    int16_t Gefunden(const CEingabeKontext* context) const;

    BYTE m_Typ = 0;
    WORD m_Nummer = 0;
    WORD m_EndNummer = 0;
    int8_t m_Sprung = 0;
    int16_t m_AusStichdaten = 0;
};

#pragma once
// The design object of one machine function inside a data block's object
// list: a stop, a needle change, a trim, a sequin action, a speed change and
// the other codes. It has no geometry beyond its position; it turns into one
// function record (two halves for the needle change and the borer) of the
// stitch data, advances the machine state of the context that walks the
// design, and names itself in the info texts. The drawing slots come with the
// stitch drawing.

#include <cstdint>

#include "model/DataObject.h"

class CMaschinenZustand;
class FunktionsNutzung;
struct LStichDaten;

class CSonderObject : public CDataObject {
    DECLARE_SERIAL(CSonderObject)

public:
    // Kind 1, no function.
    CSonderObject();
    // From a 4-byte or 12-byte record: the group-1 code (group 2 code 1 as
    // 255, code 2 as 254), parameter and value bytes; a record that is
    // neither gives an empty object.
    explicit CSonderObject(const StichDaten& record);
    explicit CSonderObject(const LStichDaten& record);
    // At the context's current position, no function.
    explicit CSonderObject(const CEingabeKontext* context);

    BYTE GetFunktion() const { return m_Funktion; }
    BYTE GetParameter() const { return m_Parameter; }
    BYTE GetWert() const { return m_Wert; }
    void SetFunktion(BYTE code, BYTE parameter, BYTE wert);
    void SetAusStichdaten(int16_t value) { m_AusStichdaten = value; }

    void SetFromStichDaten(const StichDaten& record);
    // The single-record form (the needle change with both flag bits).
    StichDaten GetStichDaten() const;
    // Needle change and borer are written in two halves around the move.
    BOOL IsZweiteilig() const;
    // The function would change nothing in this state.
    BOOL IsRedundant(const CMaschinenZustand& zustand) const;
    BOOL CountFunktion(FunktionsNutzung* nutzung) const;

    // Stores the CDataObject part and the three bytes; AusStichdaten stays.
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
    // 1 unrelated, 2 same function and setting, 3 same function with another
    // setting, 5 the repeat marker of a repeat jump.
    BOOL IsSameFunktion(StichDaten record) override;
    int AppendInfoText(CEingabeKontext* context, int kind, CString& text) override;
    int DrawStichCursor(CEingabeKontext* context, int kind, CGummiband* band) override;
    BOOL FindStichInRect(CEingabeKontext* context, const CRect* rect) override;
    void GetParameter(CParaSatz* set) override;
    void SetParameter(const CParaSatz* set) override;
    void SetDefinedParameter(const CParaSatz* set) override;
    // Parameter and value change places.
    void Reverse() override;
    int MirrorPailletten(CEingabeKontext* context, BYTE swapDevices, BYTE swapLeft,
                         BYTE swapRight) override;

    // The info text's name and parameter, without the column formatting.
    CString GetFunktionsText() const;

    // ---- drawing (funktionen/FunktionsZeichnen.cpp)
    // A sequin drop shows its sequin outside drawing mode 2; 2 in mode 2,
    // else 3.
    int DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode, CFloatVect cursor) override;
    // The way to the function (a borer cross, a jump line, or for a sequin
    // drop the sequin), then the drawing context's state takes the function.
    // Always 1.
    int DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing) override;
    // What drawing the function leaves in the drawing context besides the
    // pen: the machine state, the trim and repeat-jump display bits and the
    // head copies' offset. Drawing it and passing it without drawing (a
    // block outside the clip) both go through here, so that what follows
    // looks the same either way.
    void WirkeAufKontext(CDarstellungsKontext& drawing) const;

private:
    // The state value of the function becomes the byte (write form: the
    // trim sets the trim mark, a sequin takes its sub-code).
    void UebernimmZustand(CMaschinenZustand& zustand, BYTE wert) const;
    // The navigation form: a sequin switches on and off and takes device
    // and variant; the trim changes nothing.
    void WendeAn(CMaschinenZustand& zustand, BYTE wert) const;
    // The context's search mode and filter find this function.
    bool IsGesucht(const CEingabeKontext* context) const;
    void SetzeAusdehnung(bool ausRecord);

    BYTE m_Funktion = 0;
    BYTE m_Parameter = 0;
    BYTE m_Wert = 0;
    int16_t m_AusStichdaten = 0;
};

#pragma once
// The design object that carries a list of stitches. Used directly (kind 9)
// it holds raw stitch data that stays as entered or read; as the base of the
// fill and running objects it holds the stitches their calculation produced.
// Besides the stitches it keeps the needle and needle attributes they are
// sewn with, where they lie in the design's stitch data, whether they were
// edited by hand, and a few cached figures.
//
// Stitches are relative to the start point; each stitch's kind word is its
// flag word (StichFlag): what the machine does on the way to the stitch.

#include "geometry/SFloatVectArray.h"
#include "model/DataObject.h"

struct LStichDaten;
class CDataList;
class CNadelStopListe;
class FunktionsNutzung;
class CMaschinenZustand;
class CNeedleSet;

class CStichObject : public CDataObject {
    DECLARE_SERIAL(CStichObject)

public:
    // Raw stitches (kind 9), as dynamic creation makes them.
    CStichObject() : CStichObject(kObjektStich) {}
    // Empty stitch list, needle 1, no records, generated stitches.
    explicit CStichObject(int32_t kind);
    // Start at the context's current position; needle, needle status, borer
    // and colour-code mode from the context's machine state.
    CStichObject(const CEingabeKontext* context, int32_t kind);

    // ---- stitches and figures

    const CSFloatVectArray& GetStiche() const { return m_Stiche; }
    CSFloatVectArray& GetStiche() { return m_Stiche; }
    int GetStichAnzahl() const { return m_Stiche.GetSize(); }
    int32_t GetErsterSatz() const { return m_nErsterSatz; }
    int32_t GetSatzAnzahl() const { return m_nSatzAnzahl; }
    void SetSaetze(int32_t erster, int32_t anzahl) {
        m_nErsterSatz = erster;
        m_nSatzAnzahl = anzahl;
    }
    int32_t GetFunktionsAnzahl() const { return m_nFunktionsAnzahl; }
    BYTE IsVerstickenFaellig() const { return m_bVerstickenFaellig; }
    void SetVerstickenFaellig(BYTE due) { m_bVerstickenFaellig = due; }
    WORD GetFlags() const { return m_wFlags; }
    int32_t GetKuerzesterStich() const { return m_nKuerzesterStich; }

    // Subtracts the offset from every stitch (from the second when keepFirst
    // is set), after the start moved by it; returns the stitch count.
    int MoveStiche(CFloatVect offset, BOOL keepFirst);
    // Counts each function bit of each stitch once.
    void UpdateFunktionsAnzahl();
    // The indices of the longest and shortest stitch (0 when none; ties keep
    // the earlier index).
    void UpdateStichLaengen();
    // The longest-stitch index; vector, when asked and the index is not 0,
    // receives that stitch's step.
    int GetLaengsterStich(CFloatVect* vector) const;

    // ---- needle and attributes

    // TRUE when the needle changed.
    BOOL SetNadel(int16_t nadel);
    // The needle for colours and display: in colour-code mode the needle of
    // the colour code, else the stored number.
    int16_t GetNadel() const;
    int16_t GetGespeicherteNadel() const { return m_nNadel; }
    // The needle in effect at stitch i: the stored needle, changed by every
    // needle change on stitches 1 to i + 1 (i limited to the last index - 1).
    int16_t GetNadelAtStich(int i) const;
    BOOL SetFarbcodeModus(BOOL on);
    BOOL IsFarbcodeModus() const { return (m_wFlags & ObjektFlag::Farbcode) != 0; }
    int GetModeBits() const { return m_wFlags & ObjektFlag::NadelStatus; }
    BOOL SetModeBits(int value);
    BOOL GetModeBit2() const { return (m_wFlags & ObjektFlag::Bohrer) != 0; }
    BOOL SetModeBit2(BOOL on);
    // Sets or clears one of the block's generated-connection bits (4, 5).
    void SetVerbindungsBit(WORD bit, BOOL on);
    // The block's marks on the connection objects it made: tie-in (bit 4),
    // tie-off or connecting stitch (bit 5).
    void SetTieInMark(BOOL on) { SetVerbindungsBit(ObjektFlag::StartVerbindung, on); }
    void SetConnectMark(BOOL on) { SetVerbindungsBit(ObjektFlag::NaechsteVerbindung, on); }
    BOOL IsTieInMarked() const { return (m_wFlags & ObjektFlag::StartVerbindung) != 0; }

    // ---- display settings of "Einstellungen", cached for the process

    // Stitches longer than this are shown as jumps (0.1 mm).
    static int GetMaximalerStich();
    // Only the cache: the settings dialog writes the profile itself.
    static void SetMaximalerStich(int value);
    // Stitches from this length on are hidden (0.1 mm).
    static int GetSticheAusblendenAb();
    static void SetSticheAusblendenAb(int value);
    // Moves after a trim are hidden.
    static BOOL IsFadenschneidenAusblenden();
    static void SetFadenschneidenAusblenden(BOOL hide);
    // Forgets the three cached values (tests, and a changed profile).
    static void ResetEinstellungen();

    // ---- interface

    // Raises CArchiveException. The stitch list travels only when the
    // design stores stitches; otherwise the object keeps its first stitch.
    void Serialize(CArchive& ar) override;

    CDataObject* Clone() const override;
    void CopyFrom(const CDataObject* other) override;
    CFloatVect GetEndpunkt() const override;
    BOOL IsEmpty() const override;
    BOOL GetBoundingRect(CEingabeKontext* context, CFloatRect* out) override;
    int16_t GetStichStatus() const override { return m_nStichStatus; }
    // 2 only while the state is 1; any non-zero state switches the
    // calculated flag off.
    void SetStichStatus(int16_t state) override;
    int UpdateExtent(int unused) override;
    int Transform(CDatenBaustein* block, const CTransform2D* transform) override;
    void TransformRelativ(CBaustein* block, const CTransform2D* envelope,
                          CFloatVect origin) override;
    void RoundKoordinaten(CFloatVect reference) override;
    // Each flag word stays with its stitch.
    void Reverse() override;
    int MirrorPailletten(CEingabeKontext* context, BYTE swapDevices, BYTE swapLeft,
                         BYTE swapRight) override;
    void GetParameter(CParaSatz* set) override;
    void SetParameter(const CParaSatz* set) override;
    void SetDefinedParameter(const CParaSatz* set) override;

    // ---- stitch-data conversion (stichdaten/StichObjectStichdaten.cpp)
    // The conversions advance the context's machine state and positions, so
    // a design's objects are converted in design order with one context.
    int WriteStichdaten(CDatenArray* out, CFloatVect origin, CEingabeKontext* context) override;
    int AppendStichListe(CLDatenArray* out, CFloatVect origin, CEingabeKontext* context) override;
    // Reads only records that lie inside the data.
    int ReadStichdaten(const CDatenArray* data) override;
    int CountStichdaten(CFloatVect origin, CEingabeKontext* context) override;
    void UpdateNadelStatus(CEingabeKontext* context) override;
    // Every stitch object begins with a move, also a zero one.
    BOOL NeedsSprung(CFloatVect origin, CFloatVect previous) override;
    CFloatVect GetStartStich(CFloatVect origin) override;
    // The record with the 1-based index among the object's 12-byte records;
    // a needle change comes before its move here. The context is only read.
    void GetStichRecord(CEingabeKontext* context, int index, CFloatVect origin,
                        LStichDaten* out);

    // ---- stitch-data editing (stichedit/)
    // The current stitch is the context's current index; navigation replays
    // needle changes into the context's machine state.
    CFloatVect GetAktuellerStich(CEingabeKontext* context) override;
    BOOL GetStichPos(CEingabeKontext* context, CFloatVect* out, BOOL current) override;
    BOOL GetNaechsterStich(CEingabeKontext* context, CFloatVect* out) override;
    BOOL GotoErsterStich(CEingabeKontext* context) override;
    BOOL GotoNaechsterStich(CEingabeKontext* context) override;
    BOOL GotoVorherigerStich(CEingabeKontext* context) override;
    BOOL GotoLetzterStich(CEingabeKontext* context) override;
    int16_t GotoNaechsteFunktion(CEingabeKontext* context) override;
    int16_t GotoVorherigeFunktion(CEingabeKontext* context) override;
    BOOL InsertPunkt(CEingabeKontext* context, CFloatVect punkt) override;
    BOOL InsertPunkte(CEingabeKontext* context, const CSFloatVectArray* punkte) override;
    BOOL DeletePunkt(CEingabeKontext* context, int mode) override;
    CFloatVect SetPunkt(CEingabeKontext* context, CFloatVect punkt) override;
    CFloatVect MoveAll(CEingabeKontext* context, CFloatVect offset) override;
    int AppendInfoText(CEingabeKontext* context, int kind, CString& text) override;
    BOOL FindStichInRect(CEingabeKontext* context, const CRect* rect) override;
    // Feeds the view's rubber band with the current stitch and its
    // neighbours (offset by the block origin); 3 beyond the last stitch, 5
    // without a current one.
    int DrawStichCursor(CEingabeKontext* context, int kind, CGummiband* band) override;

    // Switches the function of the record on the stitch after the current one.
    BOOL ToggleFunktion(CEingabeKontext* context, StichDaten record);
    // Mode -1 clears stop and needle change, 0 sets a stop, n > 0 a change to
    // needle n; below -1 nothing.
    BOOL SetStopOderNadel(int k, int mode);
    // Splits before stitch k and returns the part from k on (null when k is
    // not below the last index). With cut, stitch k is dropped and its
    // position handed out; at the last index it removes the last stitch.
    // einzelnerStich at the last index hands out the last stitch as an object
    // of its own.
    CStichObject* TeileAnStich(int k, CFloatVect* cut, bool einzelnerStich = false);
    // Appends other's stitches; returns the index of the first one.
    int AppendStiche(const CStichObject* other);
    // Raw stitch objects and function objects in place of the flags.
    BOOL AufloesenInObjekte(CDataList* out);
    // Splits wherever the laser beam must switch (moves longer than the
    // threshold with the beam off); the parts follow in out.
    BOOL TeileFuerLaser(CFloatVect origin, CEingabeKontext* context, int threshold,
                        CDataList* out);
    BOOL InsertZwischenstiche(CEingabeKontext* context);
    BOOL CanInsertZwischenstiche(const CEingabeKontext* context) const;
    // A double stitch at the current stitch: back to the stitch before and
    // forward again. FALSE unless 2 <= current index <= stitch count - 2.
    BOOL DoppelstichEinfuegen(CEingabeKontext* context);
    BOOL InsertErsterStich(CFloatVect punkt);
    BOOL DeleteErsterStich();
    int GetRecordNummer(int n) const;
    CFloatVect GetStichPosition(int index) const;
    BOOL CountFunktion(FunktionsNutzung* nutzung) const;
    BOOL AddToNadelStopListe(CEingabeKontext* context, CNadelStopListe* list);

    // ---- tie-off at trims (stichedit/StichObjectVerstich.cpp)
    // Once after a calculation (while the tie-off is due and the object has
    // functions): a trim before a move longer than trimLimit stays and is
    // secured by a tie-off before it and a tie-in after its landing; a
    // shorter move loses its trim and, when longer than tieOffLimit, still
    // gets both. The tie-off is then no longer due. Always TRUE.
    BOOL ApplyVerstickGrenzen(int tieOffLimit, int trimLimit);

private:
    // Stitch j, or (0, 0) with flag word 0 outside the list.
    CSFloatVect StichAt(int j) const;
    int LetzterIndex() const { return m_Stiche.GetSize() - 1; }
    // The start point moves onto d relative to the old one; the stitches
    // stay where they are.
    void VerschiebeStart(const CFloatVect& d);
    // A hand edit: stitch state 1, modified.
    void Bearbeitet();

    // The first stitch, or (0, 0) for an empty list.
    CFloatVect ErsterStich() const;
    // Raises CMemoryException when the list cannot take count stitches.
    void GrowOrThrowStiche(int count);
    // Sequin stitches take the sub-codes the machine state gives them.
    void AbgleichPailletten(CMaschinenZustand& zustand);

protected:
    // Needle, needle status, borer and colour-code mode of the machine state
    // the object is sewn in.
    void UebernehmeNadel(const CMaschinenZustand& zustand);

    CSFloatVectArray m_Stiche;
    int32_t m_nErsterSatz = -1;     // first record in the design's stitch data
    int32_t m_nSatzAnzahl = -1;     // number of records there
    int16_t m_nStichStatus = 0;     // 0 generated, else edited by hand
    int16_t m_nNadel = 1;           // needle 1 to 19, or a colour code
    WORD m_wFlags = 0;              // ObjektFlag
    BYTE m_bVerstickenFaellig = 0;  // the tie-off at trims is still due
    int32_t m_nLaengsterStich = 0;
    int32_t m_nKuerzesterStich = 0;
    int32_t m_nFunktionsAnzahl = 0;

private:
    // The last stitch, or (0, 0) for an empty list.
    CFloatVect LetzterStich() const;

public:
    // ---- stitch drawing (darstellung/StichObjectZeichnen.cpp)
    // The stitches as runs of up to 1000 points in the needle colour: hidden
    // from SticheAusblendenAb on, jumps from MaximalerStich on, trims hidden
    // on request, colours switched at needle changes, sequin symbols, markers
    // or borer crosses; the drawing context's needle, range and position are
    // kept in step with the object. Without a context a default one is used.
    // 1 after drawing or moving, 0 with drawing switched off or without
    // memory for the points.
    int DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing) override;
    // The stitches first to last (last 0: to the end) only, entered from the
    // stitch before first (from the start point when first is 0).
    int DrawStichBereich(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing, int first,
                         int last);
    // The stitches around the context's current stitch, by the drawing mode;
    // bit 0 of the result: no stitch before it, bit 1: none after it.
    int DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode, CFloatVect cursor) override;
    // Symbols of the stops (kinds 0x1), needle changes (0x2) and trims (0x4)
    // at the stitches where the machine performs them, for the needles in
    // the set; needle changes also switch the context's needle. Returns the
    // stitch count.
    int DrawFunktionsSymbole(CDC* dc, CEingabeKontext* context, const CNeedleSet& needles,
                             int kinds);

protected:
    // The needle exchange with the drawing context's machine state: into the
    // state (objectToState) or from it.
    void AbgleichNadel(CDarstellungsKontext& drawing, bool objectToState);

private:
    // Stitch drawing steps.
    // The way in: a move for the borer, else a line (a jump when the needles
    // agree); the needle-dependent display bits are cleared for an object
    // with the needle on or the borer. False when the realistic renderer
    // draws nothing more (needle off).
    bool ZeichneEinstieg(CDC* dc, CDarstellungsKontext& drawing, CFloatVect einstieg);
    // The batches of stitches first to last, point 0 at stitch first. False
    // without memory for the points.
    bool ZeichneStapel(CDC* dc, CFloatVect origin, CDarstellungsKontext& drawing, int first,
                       int last);
};

#pragma once
// The element input context: the per-view state of point input and element
// editing. It answers, for one view, which stitch object (the element) is
// being built or edited and in which data block, which input command is
// active, which part of a complex fill and which point of it is current,
// which form the next input point gets, which stitch parameters new elements
// receive, and which machine state is in effect at the current position.
//
// It is at the same time a drawing context (its first base, constructed
// first) and a stitch parameter set (its second base, which carries the part
// selection). Pointers are not owned: blocks belong to the design, objects to
// their blocks, the view to the window system.

#include <cstdint>

#include "geometry/FloatRect.h"
#include "geometry/FloatVect.h"
#include "model/DarstellungsKontext.h"
#include "model/ModelDecl.h"
#include "parameters/ParaSatz.h"

class CDataObject;
class CEingabeView;
class CHelplineBaustein;
class CSFloatVect;
class CSFloatVectArray;
class CKopfSelektionArray;
class StichDaten;
class CGummiband;
class CObject;
class CDesignInfo;
struct EingabePosition;

// Input commands (the ids of their commands).
enum EingabeArt : uint16_t {
    kEingabePaarweise = 32798,     // satin, rails input in pairs
    kEingabeAussenkontur = 32801,  // complex fill from its outer contour
    kEingabeMittellinie = 32820,   // satin input as a centre line
    kEingabeLinie = 32826,         // running line
    kEingabeManuell = 32865,       // raw stitches
    kEingabeGegliedert = 33077,    // complex fill, structured input
};

// Edit modes of a complex fill.
enum StichlagenModus : int32_t {
    kModusPunkte = 0,
    kModusStichlagen = 1,
    kModusSchnitte = 2,
};

// The criteria of the stitch search; the context only holds them.
struct SuchKriterien {
    uint16_t art = 0;
    int32_t funktion = 0;
    int32_t stichNummer = 0;
    int32_t minLaenge = 128;
    int32_t maxLaenge = 16000;
    BYTE maschinentyp[3] = {0, 0, 0};
};

class CEingabeKontext : public CDarstellungsKontext, public CParaSatz {
public:
    // Form word of the next input point: a curve.
    static constexpr uint16_t kFormVorgabe = 0x0002;

    // No element, input command "manuell", stitch mode, the parameter set's
    // defaults; with an initial state, the machine state is a copy of it.
    explicit CEingabeKontext(const CMaschinenZustand* anfangszustand = nullptr);
    ~CEingabeKontext() override;
    CEingabeKontext(const CEingabeKontext&) = delete;
    CEingabeKontext& operator=(const CEingabeKontext&) = delete;

    // ---- the owner
    // The design view that owns the context (null in the alphabet editor and
    // in local contexts); the alphabet view that owns it instead.
    void SetView(CEingabeView* view);
    void SetFenster(CEingabeView* window);
    CEingabeView* GetView() const { return m_pView; }

    // ---- the element
    // With forget set, invalidates the element's feedback and forgets block,
    // object, neighbour block and saved object. Always clears the part
    // selection and the pick state; the rail-end flag becomes 1.
    void Reset(int forget);
    CDatenBaustein* GetBlock() const { return m_pBlock; }
    CDataObject* GetCurrentObject() const { return m_pObject; }
    // The current object; in the alphabet editor without one, its letter.
    CDataObject* GetObject() const;
    // Both set and the object an element of the block.
    BOOL IsObjectInBlock() const;
    // The block becomes current after the previous one is finished; the
    // owning design view hears of it when this is its own context.
    void SetElement(CDatenBaustein* block);
    // A modified current block gets its transform reset to its new extents.
    void FinishBlock();

    // The block model answers whether a block holds an object; until it is
    // linked no block holds any.
    using BausteinEnthaeltFn = BOOL (*)(const CDatenBaustein* block, const CDataObject* object);
    static void SetBausteinEnthaelt(BausteinEnthaeltFn fn);

    // ---- view updates; without an owner they do nothing (and report 0)
    int UpdateViews(int hint, CObject* hintObject);
    int UpdateRegion(const CRect& rect);
    int UpdateElementBlock();
    void InvalidateView();
    void InvalidateRect(const CRect& rect);
    // The element's edit feedback: its edit rectangle and extent moved by
    // the block origin, inflated by 6 pixels (the whole window when it has
    // none), with the area it had the last time, drawn again in the view's
    // off-screen picture; the whole window too while the construction is
    // not shown.
    void InvalidateElement();
    // Stitch-layer and cut handles depend on view settings: refreshed while
    // they are shown.
    void RefreshEditFeedback();
    void SetModified(BOOL modified);
    BOOL IsGummibandModus() const;

    // ---- input command and insert mode
    // The deferred refresh of a design view starts when the command changes.
    void SetEingabeArt(uint16_t command);
    uint16_t GetEingabeArtFeld() const { return m_nEingabeArt; }
    BOOL IsEinfuegeModus() const { return m_nEinfuegeModus != 0 ? TRUE : FALSE; }
    // The insert mode, inverted while Ctrl is held.
    BOOL IsEinfuegen() const;
    BOOL IsAlt() const;
    void SetEinfuegeModus(BOOL on);

    // ---- machine state
    // The initial state of the owner's design, else of the active design
    // view's design, else the defaults of a context without a design.
    void InitMaschinenZustand();

    // ---- complex-fill parts
    // The edit mode while a complex fill is edited outside stitch mode, else 0.
    int GetStichlagenModus() const;
    void SetSonderlage(BYTE on) { m_bSonderlage = on; }
    // ---- edit level of a complex fill (eingabe/EingabeKontextStichlagenModus.cpp)
    // Nothing when the level is set already. With convert and a complex fill
    // as element, the part selection follows: from points to level 1 the
    // current contour's first curve, from a curve back to level 0 its
    // contour; otherwise the part selection is reset. The element's block is
    // redrawn.
    void SetStichlagenModus(int mode, BOOL convert);
    // The drawing of a complex fill under edit reads these: a whole contour
    // being dragged (with the drag start, relative to the element's start
    // point), a stitch-direction curve or cut line being drawn (with its first
    // point, relative to the start point) and the mouse tool's word (handle
    // drag previews only while it is 0).
    BYTE m_bKonturZiehen = 0;
    CFloatVect m_KonturZiehStart;
    BYTE m_bNeueLinie = 0;
    CFloatVect m_NeueLinieStart;
    int32_t m_nWerkzeug = 0;

    // ---- the fields, in their order
    uint16_t m_nEingabeArt = kEingabeManuell;
    uint16_t m_nVorherigeEingabeArt = kEingabePaarweise;
    uint16_t m_nParameterEingabeArt = kEingabePaarweise;
    int32_t m_nKlickEinfuegen = 0;  // the insert mode of the press being handled
    int32_t m_nStichlagenModus = kModusPunkte;
    BYTE m_bSonderlage = 0;
    CEingabeView* m_pView = nullptr;  // owning design view
    CDatenBaustein* m_pBlock = nullptr;
    CDataObject* m_pObject = nullptr;
    CBaustein* m_pNachbarBlock = nullptr;       // next to the insertion position
    CDataObject* m_pGemerktesObject = nullptr;  // input continues from it
    CFloatRect m_FeedbackRect;
    BYTE m_bFeedbackAusstehend = 0;
    // The element's area (design units) when its feedback was last
    // invalidated: drawn again with the next one.
    CFloatRect m_GezeigterBereich;
    BYTE m_bGezeigt = 0;
    int32_t m_nErsterStich = 1;
    CFloatVect m_BlockOrigin;
    SuchKriterien m_Suche;
    int32_t m_nNadelVorWechsel = 0;
    BYTE m_bBohrenVorWechsel = 0;
    int32_t m_nMaxStichWert = 0;
    int32_t m_nEinfuegeModus = 0;
    int32_t m_bZiehen = 0;      // a point or handle is dragged
    int32_t m_nStichModus = 1;  // raw stitch data are edited
    int32_t m_bNadelwechselAusstehend = 0;
    int32_t m_bBohrwechselAusstehend = 0;
    int32_t m_bSchienenEnde = 1;
    int32_t m_bKeinAutoSchliessen = 0;
    int32_t m_bEndpunktGetroffen = 0;
    int32_t m_bStartpunktGetroffen = 0;
    uint16_t m_wRunningForm = kFormVorgabe;
    uint16_t m_wFlaechenForm = kFormVorgabe;
    uint16_t m_wSchiene1Form = kFormVorgabe;
    uint16_t m_wSchiene2Form = kFormVorgabe;
    BYTE m_bGeschlossen = 0;
    BYTE m_bSegmentGetroffen = 0;
    CFloatVect m_SegmentPunkt;
    BYTE m_bGeradeLagen = 0;      // stitch-direction lines are input straight
    BYTE m_bNachPunktWeiter = 0;  // the next pick searches after the current point
    BYTE m_bErsterPunktAusstehend = 0;
    CFloatVect m_ErsterPunkt;
    CEingabeView* m_pFenster = nullptr;  // owning alphabet editor view
    // The running line's current curve: 0 the main line, n further curve n.
    int32_t m_nAktuelleKurve = 0;

    // Stitch-data conversion and stitch editing. The current stitch is the
    // part selection's point index, the first-object flag the first-stitch
    // flag, the counting position the drawing position, and the function
    // search reads the search record (kind = mode, function code = filter).
    CFloatVect m_StichdatenPosition;  // advanced while writing stitch data
    const CTransform2D* m_pAusgabeTransform = nullptr;  // all written positions pass it
    BYTE m_bNurStiche = 0;                 // the writer writes stitches only
    BYTE m_bNadelWiederholungPruefen = 0;  // a change to the current needle is not written
    BYTE m_bSuchSperre = 0;                // the next hit test starts after the current stitch
    BYTE m_bGummibandEinfuegen = 0;        // the rubber band inserts instead of showing the stitch

    // The laser automatic's walk over the stitch order: the end of the last
    // object walked (design coordinates; valid once the flag is set) and the
    // data block walked last, which may take the beam switch of a jump at its
    // end.
    CFloatVect m_LaserVorherEnde;
    BYTE m_bLaserVorherEnde = 0;
    CDatenBaustein* m_pLaserVorherBlock = nullptr;

    // Point editing of fills and satins. The satin's current line (0 rail 0,
    // 1 rail 1, 2 centre line) is the part selection's hole number, its
    // current contour (0 the satin, above 0 a division line) the division
    // line number; the first-rail and second-rail form words are its forms 0
    // and 1, and the rail-end flag says that appending at the end of branch 0
    // carries the end anchor forward.
    BYTE m_bZwischenPunkt = 0;  // the last curve hit lies between two points
    CFloatVect m_ZwischenPunkt;  // that hit, relative to the element's start point
    BYTE m_bPaarNeuAnfang = 0;   // every new rail pair starts on rail 0
    BYTE m_bNichtEntkreuzen = 0;  // insertions leave the rails and the extent alone
    BYTE m_bNurSticheSuchen = 0;  // the hit test looks at stitches only

    // The all-layers setting: an edit reaches every layer of the element.
    int GetAlleLagen() const { return m_bAlleLagen; }
    void SetAlleLagen(int on) { m_bAlleLagen = on != 0 ? 1 : 0; }
    int32_t m_bAlleLagen = 0;

    // Walking the objects of a data block and drawing the edited element.
    BYTE m_bBerechnungGesperrt = 0;  // leaving an object never calculates it
    BYTE m_bEndeErreicht = 0;        // a walk or pick ran past the end of the block
    BYTE m_bVorletzterStichVerbinden = 0;  // a calculated object joins from its second-to-last stitch

    // ---- stitch parameters through the element, stitch layers and cuts of
    // complex fills (eingabe/EingabeKontextParameter.cpp,
    // eingabe/EingabeKontextStichlagen.cpp). A setter stores into the
    // parameter set and hands the value to a current element of a suitable
    // kind outside stitch mode; a getter first copies the element's value in.
    // The set's own plain accessors stay visible beside them.
    using CParaSatz::GetAbstechWinkel;
    using CParaSatz::GetBohnenstich;
    using CParaSatz::GetBohnenstichBreite;
    using CParaSatz::GetBreite;
    using CParaSatz::GetLinienRepeat;
    using CParaSatz::GetMakro;
    using CParaSatz::GetMinMaxLaenge;
    using CParaSatz::GetQuerstichBreite;
    using CParaSatz::GetQuerstichWinkel;
    using CParaSatz::GetRandArt;
    using CParaSatz::GetRhythmus;
    using CParaSatz::GetRunStichlaengeIrreg;
    using CParaSatz::GetRunSwingIrreg;
    using CParaSatz::GetSchablone;
    using CParaSatz::GetSonderlageTyp;
    using CParaSatz::GetStichGruppe;
    using CParaSatz::GetStichlaenge;
    using CParaSatz::GetStichlageWinkel;
    using CParaSatz::GetStichName;
    using CParaSatz::GetStichRepeat;
    using CParaSatz::GetTeilungWert;
    using CParaSatz::GetUeberstechFaktor;
    using CParaSatz::GetVerkuerzung;
    using CParaSatz::SetSwingShift;

    // Division kind: commands 32873 ... 32877 and 32920 give kinds 0 ... 5.
    int GetTeilung();
    void SetTeilung(int kind);
    void OnStichteilung(UINT command);
    BOOL IsTeilung(UINT command);
    // The two values a division of the kind takes, from the parameter set.
    void GetTeilungsWerte(int kind, int& first, int& second) const;
    // Edge kind: commands 32879 ... 32883, 33267 and 33268 give kinds 0 ... 6.
    int GetRandArt();
    void SetRandArt(int kind);
    void OnRandArt(UINT command);
    BOOL IsRandArt(UINT command);
    // Stitch type name and group ("RunName"/"RunGruppe" for running lines):
    // TRUE when an element supplied them.
    BOOL GetStichName(CString& name);
    void SetStichName(const CString& name);
    BOOL GetStichGruppe(CString& group);
    void SetStichGruppe(const CString& group);
    // Division values; the simple division's value holds the percentage in
    // its low byte and the minimum length in its high byte.
    int16_t GetTeilungWert();
    void SetTeilungWert(int16_t value);
    int16_t GetRhythmus();
    uint16_t GetAbstechWinkel();
    // "RunLaenge" under line input, else "Stichlaenge".
    uint16_t GetStichlaenge();
    void GetMinMaxLaenge(uint16_t& minLaenge, uint16_t& maxLaenge);
    void SetMinMaxLaenge(uint16_t minLaenge, uint16_t maxLaenge);
    // Edge irregularities of fills whose edge kind is 1 or 2.
    BOOL GetRandIrreg(int16_t& rand0, int16_t& rand1, CString& fransen);
    void SetRandIrreg(int16_t rand0, int16_t rand1, const CString& fransen);
    // Running lines.
    uint16_t GetStichRepeat();
    void SetStichRepeat(uint16_t count);
    // Also makes the value (at most 5) the number of swing and shift lines in use.
    uint16_t GetLinienRepeat();
    void SetLinienRepeat(uint16_t count);
    uint16_t GetUeberstechFaktor();
    BOOL GetRunStichlaengeIrreg();
    BOOL GetRunSwingIrreg();
    BOOL GetBohnenstich();
    uint16_t GetBohnenstichBreite();
    int16_t GetQuerstichBreite();
    void SetQuerstichBreite(int16_t value);
    uint16_t GetQuerstichWinkel();
    void SetQuerstichWinkel(uint16_t value);
    // Line index 0 ... 4; another index changes nothing.
    void SetSwingShift(int index, int swing, int shift);
    void GetSwingShiftAlle(int swing[5], int shift[5]);
    // Satins and complex fills.
    int32_t GetStichlageWinkel();
    void SetStichlageWinkel(uint16_t angle);
    void SetRichtung(CFloatVect direction);
    int32_t GetBreite();
    void SetBreite(uint16_t width);
    // Millimetres; the set holds hundredths, clamped to the field's range.
    double GetStichdichte();
    void SetStichdichte(double density);
    // A negative gate returns the stored value without asking the element.
    int16_t GetVerkuerzung(int gate);
    void SetVerkuerzung(int16_t value);
    // Macro values: the fill's, or the running line's under line input.
    struct MakroWerte {
        CString name;
        uint16_t breite = 0;
        uint16_t hoehe = 0;
        uint16_t abstandBreite = 0;
        uint16_t abstand = 0;
        uint8_t verschub = 0;
        uint8_t flags = 0;
    };
    // 32826 for an active running macro, the input command for an active
    // fill macro, else 0.
    int GetMakro(MakroWerte& out);
    BOOL IsMakroAktiv();
    // TRUE when the template is active (a name, flags bit 7 clear).
    BOOL GetSchablone(CString& name, uint16_t& breite, uint8_t& verschub, uint8_t& flags);
    BOOL IsSchabloneAktiv();

    // Stitch layers and cuts of the current complex fill.
    int16_t GetSonderlageTyp(BOOL flag) const;
    // Stitch-direction curve n (1-based) of the current complex fill becomes
    // the selected stitch layer, the special-layer flag following its form;
    // FALSE (nothing changes) without such a fill or curve.
    BOOL SelectLage(int n);
    BOOL IsSchnittGewaehlt() const;
    BOOL KannSchnittDurchfuehren() const;
    BOOL SchnittDurchfuehren();
    // Cut editing: mode 2 with block, complex fill and a selected cut.
    BOOL IsSchnittBearbeitung() const;
    BOOL KannUeberlappung() const;
    // The selected cut belongs to an overlap area (the button shows pressed).
    BOOL IsUeberlappung() const;
    BOOL UeberlappungErzeugen();
    // Recomputes all cuts through the punching library; changed tells that
    // cuts were carried out or recomputed.
    BOOL SchnitteBerechnen(BOOL& changed);
    BOOL LagenBerechnen();
    // The error code the last report of a calculation showed (0: none).
    int32_t m_nGezeigterFehler = 0;

private:
    // The element's kind when one is current outside stitch mode, else 0.
    int AktiveArt() const;
    BOOL IsLinienEingabe() const;
    // The island whose division record stands for the element's division, 0 when none.
    int TeilungsInsel() const;
    // The element's division kind (its island's under the island rule).
    int ElementTeilung() const;
    // Copies the element's values of the given fields into the set.
    template <class... Felder>
    void HoleVomElement(Felder... felder);
    // A division-value getter's copy: from the island record or the fill,
    // when its division kind is one of the row's (bit per kind).
    template <class... Felder>
    void HoleTeilungsZeile(int kinds, Felder... felder);
    // The element takes the fields the filler defines; TRUE when a value of
    // the element changed (the document is marked modified then).
    template <class Fuellen>
    BOOL ElementNimmt(Fuellen fuellen);
    // Writes the island record when its kind is the row's kind; TRUE when it was.
    BOOL SetzeInselWerte(int kind, int first, int second);
    // Erase (1, 2) and draw (0) the element around a change.
    void ZeichneElementAenderung(int mode);
    // The current fill shows its stored error report.
    void ZeigeFehler();

private:
    // The design view or, in the alphabet editor, its view.
    CEingabeView* Owner() const { return m_pView != nullptr ? m_pView : m_pFenster; }

    // ---- element identity, snapshots, creation, point form, drawing and the
    // machine state at the position (model/eingabe/)
public:
    // The alphabet editor's context: no element, structured input, no
    // owning design view, no stitch mode, no template and no running macro.
    void InitAlphabet();
    // A complex fill of the letter block becomes the element in the edit
    // mode held (first stitch layer or cut selected, else back to mode 0).
    void SelectForEdit(CDatenBaustein* block, CDataObject* object);
    // Replaces the current object in its block; the old one is deleted.
    BOOL ReplaceObject(CDataObject* object);
    // Whether the element still exists (its block still in the design with
    // the same serial id); otherwise the element is forgotten.
    BOOL CheckElement(BOOL reselect);
    uint32_t GetBlockId() const;
    int GetObjectIndex() const;
    uint32_t GetNeighbourBlockId() const;
    int GetSavedObjectIndex() const;
    void SavePosition(EingabePosition& position) const;
    void RestorePosition(const EingabePosition& position);
    // The element takes the defined values; the context's set merges them.
    void ApplyParameter(const CParaSatz& set);
    // Stitches from the start of the design up to the current position.
    int GetStichNummer();

    // A context that tries a step: the element, its part selection and the
    // modes, without owner, so that the view's own context stays as it is.
    void KopiereNach(CEingabeKontext& kopie) const;

    // The input command; the stitch-programming bar's lists follow a change
    // of the stitch-type family (or always when forced).
    uint16_t GetEingabeArt(BOOL force = FALSE);
    void LoadStandardSticharten();
    using CParaSatz::SaveStichart;
    BOOL SaveStichart();
    // The object for the first input point at punkt (relative to the
    // block), now the current object; null when none is made.
    CDataObject* CreateElement(CFloatVect punkt);
    BOOL NewPart();
    // Point form codes: bit 0 the first rail (or only line) is a curve,
    // bit 1 the second rail.
    void SetForm(int code);
    // Only the form words of the input kind (no element is asked).
    void SetzeFormWoerter(int code);
    void SetzeGeschlossenWoerter(BOOL closed);
    int GetPunktTyp();
    void SetEcke(BOOL corner);
    BOOL GetEcke();
    void SetGeschlossen(BOOL closed);
    BOOL GetGeschlossen();
    void GetPunkt(CFloatVect& out);
    BOOL HitCurrentPoint(const CRect& rect);
    BOOL CanContinue() const;
    BOOL IsTeilungslinieGewaehlt() const;

    // Draws (mode 0) or erases (modes 1 and 2) the element; 0 without owner.
    int DrawElement(int mode);

    // The value of a machine function in the machine state (0 for codes
    // that carry none).
    int GetMaschinenFunktion(int code) const;
    int GetNadel() const;
    // Pending needle and boring changes are dropped; their old values return.
    void DropPending();
    using CDarstellungsKontext::GetErsterKopf;
    int GetErsterKopf(int kopfSelektion) const;
    BOOL IsLaserBetrieb() const;

private:
    // The block and the serial id it had when it became current, so that
    // a new block at a freed address is not taken for it.
    const CBaustein* m_pGeprueftBlock = nullptr;
    int m_nGeprueftBlockId = 0;
    const CBaustein* m_pGeprueftNachbar = nullptr;
    int m_nGeprueftNachbarId = 0;
    void MerkeBlockIds();
    // The block of the design's top level at that address with that id.
    CBaustein* FindeImDesign(const CBaustein* block, const CBaustein* gemerkt, int gemerkteId) const;
    const CDesignInfo* Design() const;
    // The input kinds.
    bool IsSatinEingabe() const;
    bool IsFlaechenEingabe() const;
    // Steps of GetStichNummer and DrawElement.
    int ZaehleBlock(CEingabeKontext& lokal, CDatenBaustein* block);
    void ZeichneDirekt(int mode);
    void MeldeBereich(int mode);
    CFloatRect ObjektBereich(CEingabeKontext& kopie, int quickDraw) const;

    // ---- rubber band and neighbours of the element (eingabe/EingabeKontextGummiband.cpp)
public:
    // The rubber band shows how the next input point joins the element and
    // its neighbours (objects, blocks, the design's start and end points).
    // Only copies of the context move to the neighbours.
    void PrepareGummiband(CGummiband* band);

private:
    void GummibandNachLetztem(CGummiband* band);
    void GummibandVorher(CGummiband* band, int mode);
    void GummibandNachher(CGummiband* band);
    // The design's end point when the design shows the stitches to it.
    bool ZeigtEndpunkt(CFloatVect* punkt) const;

    // ---- switching the input kind and deleting at the position
    // (eingabe/EingabeKontextWechsel.cpp, eingabe/EingabeKontextLoeschen.cpp)
public:
    // The command that toggles manual input.
    static constexpr uint16_t kEingabeUmschalten = 32938;
    // Switches the input command: the element of the old kind is closed
    // (calculated, or deleted when empty; raw stitches split at the
    // position) and the element of the new kind starts where it ended.
    // Before the element changes, a copy of its block with its serial id
    // goes to blockKopie (the caller owns it). TRUE when the command changed.
    BOOL SwitchEingabeArt(uint16_t command, CBaustein** blockKopie = nullptr);
    // Deletes the current point or object; a block left empty leaves the
    // design and the element moves to a neighbour block. FALSE without a
    // block.
    BOOL DeleteAtPosition();

private:
    // Steps of SwitchEingabeArt.
    // The element (or, without one, the stitch types) is of the running family.
    bool IstLinienFamilie() const;
    bool WechseltFamilie(uint16_t command) const;
    void MerkeStichartFamilie();
    CFloatVect ElementEnde(uint16_t alteArt) const;
    BOOL SchliesseRohstiche(CFloatVect ende, bool geloescht);
    BOOL SchliesseElement(CFloatVect ende);
    void LoescheTeilAuswahl();
    // The element's block is empty: the element moves to the block before it
    // in the stitch order (or after it), and the block leaves the design.
    void VerlasseLeerenBlock();
    // The block still holds the object.
    bool BlockHaelt(const CDataObject* object) const;

    // ---- machine functions at the position (eingabe/EingabeKontextFunktionen.cpp)
public:
    // A value the dialogs and the range checks give back when nothing was set.
    static constexpr int kKeinWert = 0xFFFF;
    // With an element, the function at the position (TRUE, value and
    // previous value out); otherwise the machine state's value and FALSE.
    BOOL QueryMaschinenFunktion(int code, int* value, int* previous);
    // Inserts or changes the function record at the position; a block left
    // empty leaves the design as in DeleteAtPosition.
    void InsertSonderObjekt(const StichDaten& record);
    // On/off functions: the negated value is inserted and returned.
    int ToggleMaschinenFunktion(int code);
    // Value functions; -1 asks the user through the function's dialog.
    // The value set, or kKeinWert when nothing was inserted.
    int SetMaschinenFunktion(int code, int value);
    void InsertStop();
    void InsertFadenschneiden();
    void SetNadelstatus(int status);
    void SetBohren(BOOL on);
    void SetMoos(int value);
    void SetNadel(int needle);
    void SetPaillette(int code, CBaustein** blockKopie = nullptr);
    // The sequin code SetPaillette puts in for the requested code, given the
    // code in effect and whether the element carries a sequin function;
    // redrawAll tells that every view is drawn anew.
    static int PaillettenCode(int requested, int inEffect, BOOL carries, BOOL* redrawAll);
    void ResetPaillette(BOOL mitFunktionen);
    // While sequins are on in the machine state: on inserts the machine
    // state's sequin function at the position, off removes the current
    // function object. TRUE when the element changed.
    BOOL SetPaillettenObjekt(BOOL on);

    // The machine-function dialogs: head selections (109), text modules
    // (820) and repeat patterns (212). The shell installs the real ones;
    // without them the question goes to the modal hook, whose answer is the
    // end code. The chosen value comes back in wahl (preset with the
    // current one); the head-selection table may be edited in place.
    struct FunktionsDialog {
        UINT id = 0;
        const CDesignInfo* design = nullptr;
        CKopfSelektionArray* koepfe = nullptr;
        int aktuell = 0;
        BOOL elementHat = FALSE;
    };
    using FunktionsDialogFn = INT_PTR (*)(const FunktionsDialog& dialog, int& wahl);
    static void SetFunktionsDialog(FunktionsDialogFn fn);

private:
    // A value outside the code's range is no value.
    static bool IsImBereich(int code, int value);
    static StichDaten FunktionsSatz(int code, int value, int previous);
    INT_PTR FrageDialog(FunktionsDialog& dialog, int& wahl) const;
    int FrageKopfselektion(int aktuell);
    // CheckElement for a context with an owner; a local context has no
    // design to look its element up in and trusts it.
    void PruefeElement() {
        if (Owner() != nullptr) {
            CheckElement(FALSE);
        }
    }
    // A block and a current or saved object.
    bool HatElement() const {
        return m_pBlock != nullptr && (m_pObject != nullptr || m_pGemerktesObject != nullptr);
    }
    CDesignInfo* DesignZumAendern() const;

    // ---- a drawing line as the element's contour (eingabe/EingabeKontextZeichnungslinie.cpp)
public:
    // Takes the drawing line's points over into the element's current line,
    // joined smoothly or with a corner; 0 without a drawing line, block or
    // object, else 1.
    int UebernehmeZeichnungslinie(CHelplineBaustein* linie, BOOL endeBehalten);

private:
    CFloatVect AktuellerPunkt();
    void HaengeZeichnungslinieAn(CSFloatVectArray& linie, BOOL endeBehalten);
    void HaengeZeichnungslinienPunktAn(const CSFloatVect& punkt);
    void UebernehmePunktForm(const CSFloatVect& punkt);
};

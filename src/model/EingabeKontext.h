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
class CObject;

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
    // The element's edit feedback: its edit rectangle moved by the block
    // origin, inflated by 6 pixels (the whole window when it has none); the
    // whole window too while the construction is not shown.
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

private:
    // The design view or, in the alphabet editor, its view.
    CEingabeView* Owner() const { return m_pView != nullptr ? m_pView : m_pFenster; }
};

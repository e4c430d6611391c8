#pragma once
// The alphabet editor's view: a design view of an alphabet document, whose
// letters it edits one at a time. It shows the current letter with its frame
// lines (the space before and after it, its base line and ascender line and
// the box of its content), the template picture and the letter's stitches,
// and offers the operations the alphabet tools and bar call: picking and
// rectangle selection in the letter, handle codes of the frame lines, frame
// drag and drop, the rubber band, edit modes, stitch layers and cuts, and
// going from letter to letter with taking changes over.

#include <memory>

#include "geometry/FloatVect.h"
#include "views/basis/VuqView.h"
#include "views/undo/punch/PunchUndoCommand.h"

class CAlphEditDoc;
class CBildBaustein;
class CGummiband;
class COutlineObject;

// The alphabet tool's command, its cross-hair and the cross-hair without one.
constexpr int kWerkzeugAlphabet = 33202;
constexpr int kFadenkreuzKeines = 32835;
// The view's commands.
constexpr UINT kCmdAlphEndpunkt = 32928;
constexpr UINT kCmdAlphStartpunkt = 33306;
constexpr UINT kCmdAlphLoch = 32929;
constexpr UINT kCmdAlphNebenkontur = 33086;
constexpr UINT kCmdAlphVerschieben = 32799;
constexpr UINT kCmdAlphKoordinatenSaeubern = 33078;
constexpr UINT kCmdAlphRueckgaengig = 32779;
constexpr UINT kCmdAlphWiederherstellen = 33146;
// The question before a changed letter is left.
constexpr UINT kIdsAlphUebernehmenFrage = 33199;

// The frame lines by their handle codes (1: the whole letter).
enum AlphRahmenGriff : int {
    kGriffKeiner = 0,
    kGriffBuchstabe = 1,
    kGriffGrundlinie = 2,           // horizontal: moves the base line
    kGriffOberlaenge = 5,           // horizontal: moves the ascender line
    kGriffOberlaengeStrecken = 6,   // horizontal: stretches the content to the ascender line
    kGriffVorbreite = 7,            // vertical: moves the line of the space before
    kGriffGrundlinieStrecken = 8,   // horizontal: stretches the content to the base line
    kGriffNachbreite = 9,           // vertical: moves the line of the space after
    kGriffObenVerzerren = 11,       // horizontal: the content box's top edge
    kGriffUntenVerzerren = 12,      // horizontal: the content box's bottom edge
    kGriffLinksVerzerren = 13,      // vertical: the content box's left edge
    kGriffRechtsVerzerren = 14,     // vertical: the content box's right edge
};

// The edit modes of the letter's complex fill.
enum AlphEditModus : int {
    kAlphModusKonturen = 0,
    kAlphModusLagen = 1,
    kAlphModusSchnitte = 2,
};

class CAlphEditView : public CVuqView, public PunchKontextQuelle {
    DECLARE_DYNCREATE(CAlphEditView)
    DECLARE_MESSAGE_MAP()

public:
    CAlphEditView();
    ~CAlphEditView() override;

    CAlphEditDoc* GetDocument() const;

    // The view's own element input context, in which the punch commands
    // edit the letter.
    CEingabeKontext* GetPunchKontext() override { return m_pKontext.get(); }

    // ---- the input context's window side
    BOOL IsAlphabetView() const override { return TRUE; }
    BOOL IsKoordinatenModus() const override { return TRUE; }
    BOOL IsGummibandModus() const override { return IsGummibandAktiv(); }
    void RefreshGummiband() override { RefreshGummiband(TRUE, FALSE); }
    CDataObject* GetBuchstabenObjekt() const override;
    CDatenBaustein* GetBuchstabenBlock() const override;
    void ErneuereBuchstabenObjekt() override;
    DWORD GetDisplayFlags() const override;

    // ---- drawing (AlphEditViewZeichnen.cpp)
    void GetDesignRect(CRect* rect) override;
    void OnDraw(CDC* dc) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // Steps are edits of the letter: it counts as changed after them.
    void OnAfterCommand() override;
    // The letter's frame lines into the bitmap.
    void DrawRahmen(CDC* dc);
    // The preview of a frame drag, over the bitmap.
    void DrawFrameDrag(CDC* dc);
    // The stitch preview: the letter drawn with its stitches.
    void SetStichvorschau(BOOL on);
    BOOL IsStichvorschau() const { return m_bStichvorschau; }
    BOOL CanStichvorschau() const { return GetBuchstabenObjekt() != nullptr; }
    void NeuBerechnen();

    // The template picture shown; switching tells every view (hint 5).
    BOOL IsBilderAnzeigen() const { return m_bBilderAnzeigen; }
    void SetBilderAnzeigen(BOOL on);
    // Space: the current point scrolled to the middle of the client area.
    void ZeigePunktInDerMitte();

    // ---- letters (AlphEditViewZeichen.cpp)
    // The current character code; 0 without a letter.
    WORD GetZeichen() const;
    // Goes to the character; with ask set and a changed letter, string
    // 33199 is asked first: Yes takes the changes over, No drops them,
    // Cancel keeps the current letter (FALSE). FALSE also for a code the
    // alphabet lacks.
    BOOL GeheZuZeichen(WORD code, BOOL ask);
    // The neighbours of the current character in code order; 0 for none.
    WORD GetVorherigesZeichen() const;
    WORD GetNaechstesZeichen() const;
    BOOL IsBuchstabeGeladen() const { return GetBuchstabenBlock() != nullptr; }
    BOOL IsBuchstabeGeaendert() const;
    // A loaded letter and an element in the input context.
    BOOL IsEditierbar() const;
    BOOL UebernimmBuchstabe();
    BOOL CanLadeOriginal() const { return IsBuchstabeGeaendert(); }
    // The letter as the alphabet holds it, its changes dropped.
    BOOL LadeOriginal();
    // The current letter loaded again from the alphabet without asking,
    // also when it is unchanged (a new font size lays it out anew).
    BOOL LadeZeichenNeu();
    // No TrueType loading here: the font's outlines are not read.
    BOOL CanLadeTrueType() const { return FALSE; }
    BOOL LadeTrueType() { return FALSE; }

    // ---- the element (AlphEditViewEingabe.cpp)
    // The letter's block and its complex fill become the context's element.
    void SelectLetterElement();
    // A letter block whose first object is a complex fill.
    BOOL CanStartElement() const;
    // Picks in the letter at the point (client pixels) within the select
    // radius; the context's current block, null when nothing was hit.
    CDatenBaustein* PickElement(CPoint pt, BOOL bShift);
    // The same for a point of the letter in the rectangle (client pixels).
    CDatenBaustein* PickElementsInRect(CRect rc, BOOL bAdd);
    int GetEditMode() const;
    void SetEditMode(int mode);
    void SetSonderlagen(BOOL on);
    // Cuts: the pending one made final, all computed; stitch layers computed.
    BOOL CanSchnittDurchfuehren() const;
    BOOL SchnittDurchfuehren();
    BOOL SchnitteBerechnen();
    BOOL CanLagenBerechnen() const;
    BOOL LagenBerechnen();
    // Adding characters is not possible here: no character source is known.
    BOOL CanZeichenHinzufuegen() const { return FALSE; }
    // The insert mode: set, with the edit feedback and the rubber band
    // renewed and the view invalidated.
    void SetInsertMode(BOOL on);

    // ---- the rubber band
    CGummiband* GetGummiband() const { return m_pGummiband.get(); }
    BOOL IsGummibandAktiv() const;
    void RefreshGummiband(BOOL bShow, BOOL bForce);
    void SetGummibandPunkt(CFloatVect pt, int flag);
    BOOL IsMessen() const { return m_bMessen; }
    void SetMessen(BOOL on) { m_bMessen = on; }

    // ---- the frame lines (AlphEditViewRahmen.cpp)
    BOOL IsVerschieben() const { return m_bVerschieben; }
    // The handle code at the point (design units); see AlphRahmenGriff.
    int HitTestHandle(CFloatVect pt);
    // The preview of the frame with the line shifted; nothing changes.
    void DragFrame(int code, CFloatVect offset);
    // The undoable step that moves the line (or the whole letter).
    BOOL DropFrame(int code, CFloatVect offset);
    // The cross-hair the last hit test asked for.
    int GetFadenkreuz() const { return m_nFadenkreuz; }
    // How near a line a point hits it: the select radius in design units.
    double GetGriffRadius();

    // ---- the template picture (AlphEditViewBild.cpp)
    // The editor's one template picture: the template-picture list must
    // hold exactly one block, a picture; else null.
    CBildBaustein* GetVorlagebild() const;
    // Whether the picture tool ("Alphabet Bilder Modus") is on.
    bool IsBildModus() const;
    // Moves the picture by to - from, redraws and marks the alphabet
    // modified; false when not in picture mode, without a picture, or for
    // points within kMinBildWeg of each other.
    virtual bool VerschiebeVorlagebild(const CFloatVect& from, const CFloatVect& to);
    // The scale dialog and the scaling, as the design view's; factors
    // within kMinBildFaktor of 1 are refused (the dialog answers (0, 0)).
    virtual CFloatVect SkaliereVorlagebildDialog();
    virtual bool SkaliereVorlagebild(double fx, double fy);
    // A drag shorter than this moves nothing (design units).
    static constexpr double kMinBildWeg = 0.2;
    static constexpr double kMinBildFaktor = 0.016;

    // ---- what the program installs
    // The coordinate clean-up dialog without stitch distance: its option
    // bits (0: cancelled) and the minimum distance (0.1 mm).
    using SaeubernDialog = WORD (*)(CAlphEditView* view, short& mindestabstand);
    static void SetSaeubernDialog(SaeubernDialog dialog);
    // The main frame shows the character list bar while an alphabet view
    // is active, and refreshes it when the letter changes.
    struct RahmenMelder {
        void (*aktiviert)(CAlphEditView* view) = nullptr;
        void (*deaktiviert)(CAlphEditView* view) = nullptr;
        void (*zeichen)(CAlphEditView* view) = nullptr;
    };
    static void SetRahmenMelder(const RahmenMelder& melder);

protected:
    void OnEndpunkt();
    void OnStartpunkt();
    void OnLoch();
    void OnNebenkontur();
    void OnVerschieben();
    void OnUpdateVerschieben(CCmdUI* pCmdUI);
    void OnKoordinatenSaeubern();
    void OnUpdateKoordinatenSaeubern(CCmdUI* pCmdUI);
    // 33157 "Standard": the letter's frame (advance widths, baseline to
    // ascender) fills the window; nothing without a letter.
    void OnZoomStandard();
    void OnUpdateZoomStandardAlphabet(CCmdUI* pCmdUI);
    // The letter's frame (design units); FALSE without a letter.
    BOOL GetBuchstabenRahmen(CRect& rect);
    // The letter's steps are undone and redone from the menu as in a design.
    void OnRueckgaengig();
    void OnWiederherstellen();
    void OnUpdateRueckgaengig(CCmdUI* pCmdUI);
    void OnUpdateWiederherstellen(CCmdUI* pCmdUI);
    // 33202 and 33265: the alphabet tool and the picture tool.
    void OnAlphabetWerkzeug();
    void OnBildWerkzeug();
    void OnUpdateWerkzeug(CCmdUI* pCmdUI);
    void WechsleWerkzeug(int werkzeug);
    void OnUpdateElementBefehl(CCmdUI* pCmdUI);
    void PaintUeberBild(CDC* dc) override;
    void OnDestroy();
    // The keys go to the current tool, as in the design view.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

private:
    // The letter's fill n (0 the letter, 1 its second contours).
    COutlineObject* Flaeche(int n) const;
    // The context starts over on the letter: no element, alphabet input.
    void KontextNeu();
    // The element for a part command: the letter's fill, selected.
    COutlineObject* ElementFlaeche();
    // The box of the letter's content (design units); false without one.
    bool InhaltsBox(CFloatRect& box) const;
    // Picks the letter's point in the rectangle (design units), going on
    // after the current one.
    CDatenBaustein* PickeBereich(const CRect& bereich);
    void MeldeZeichen();

    std::unique_ptr<CEingabeKontext> m_pKontext;
    std::unique_ptr<CGummiband> m_pGummiband;
    BOOL m_bStichvorschau = TRUE;
    BOOL m_bVerschieben = FALSE;
    BOOL m_bMessen = FALSE;
    BOOL m_bLagenband = FALSE;
    BOOL m_bBilderAnzeigen = TRUE;
    int m_nFadenkreuz = kWerkzeugAlphabet;
    // The frame drag being previewed (code 0: none).
    int m_nZiehCode = 0;
    CFloatVect m_ZiehWeg;
};

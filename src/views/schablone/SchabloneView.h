#pragma once
// The template view: a design view of a template design showing one
// template page, its numbered cells and the texts typed into them, each
// fitted into its cell. The view's text controller holds the design's
// template answers while the texts are typed and laid out.

#include "model/blocks/text/TextController.h"
#include "platform/core/WordArrays.h"
#include "views/basis/VuqView.h"
#include "views/schablone/TextImport.h"

#include <memory>
#include <vector>

class CDarstellungsKontext;
class CFont;
class CHelplineBaustein;
class CRealistischeAusgabe;
class CSchablonenPara;
class CSchrift;
class CTextBaustein;
class CTextImportDlg;

class CSchabloneView : public CVuqView {
    DECLARE_DYNCREATE(CSchabloneView)
    DECLARE_MESSAGE_MAP()

public:
    // Text display modes: their command ids.
    enum TextAnzeige : int { kTextGefuellt = 32924, kTextKoordinaten = 32925, kTextStiche = 32926 };
    // Stitch display bits.
    static constexpr int kSticheAn = 0x01;
    static constexpr int kSticheBlass = 0x02;
    static constexpr int kSticheSchwarz = 0x04;
    static constexpr int kEinstichpunkte = 0x10;

    ~CSchabloneView() override;
    bool IsSchablonenAnsicht() const override { return true; }

    // ---- display --------------------------------------------------------------
    int GetTextAnzeige() const { return m_nTextAnzeige; }
    int GetStichFlags() const { return m_nStichFlags; }
    int GetSonderfunktion() const { return m_nSonderfunktion; }
    // The stitch display flags with the bits of the text display mode.
    DWORD GetDisplayFlags() const override;
    // Takes the display settings of another template view (the active one).
    void TakeDisplaySettings(const CSchabloneView& other);
    // The template view activated last and still alive; null for none.
    static CSchabloneView* GetAktiveSchabloneView();
    // Shows the parameter bar of the tool (its command id) when a template
    // view becomes active; the shell points it at its main frame.
    using ParaBarMelder = void (*)(int toolCmd);
    static void SetParaBarMelder(ParaBarMelder melder);
    static ParaBarMelder GetParaBarMelder();
    // The template descriptor the new-template command leaves for the
    // template view shown next (null when none waits); the shell points it
    // at its application.
    using SchablonenQuelle = std::unique_ptr<CSchablonenPara> (*)();
    static void SetSchablonenQuelle(SchablonenQuelle quelle);
    // The undo and redo step names for the menu items (empty: nothing to
    // undo or redo); the shell points it at its main frame.
    using UndoTextMelder = void (*)(BOOL redo, const CString& name);
    static void SetUndoTextMelder(UndoTextMelder melder);

    // ---- updates (SchabloneViewUpdate.cpp)
    // Hints 0, 1, 2, 4, 5 and 6; hint 5 may carry the new scroll origin
    // (a CEdit_Doc::NullpunktHinweis).
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnInitialUpdate() override;
    // The queued text blocks redrawn, each line's letters put back into
    // their embroidery order first.
    BOOL FlushPendingUpdates() override;
    // The block with the stitch lines to its neighbours, widened by a fifth.
    void GetMarkRect(CRect* rect, CBaustein* block) override;
    // The large icon of the template kind: 9 ribbon, 8 border, 330 single
    // motif, 0 none.
    static constexpr int kIconBaendchen = 9;
    static constexpr int kIconBordure = 8;
    static constexpr int kIconEinzelmotiv = 330;
    int GetSeitenIcon() const;
    double GetMaxZoom() override;

    // ---- cells ----------------------------------------------------------------
    int GetFeldAnzahl() const;
    // The filled cell that holds the point; else the next empty cell, but
    // never beyond the last cell.
    int GetFeldIndex(CPoint point) const;
    CRect GetFeldRect(int cell) const;
    // Selects into dc the font of the cell numbers, made in schrift when the
    // device context's own font would be drawn too small to read; returns the
    // font to select back, or null when dc keeps its own.
    static CFont* SelectNummernSchrift(CDC* dc, CFont& schrift);
    // Where text line `line` starts in its cell for the alignment (0: the
    // controller's), relative to the cell.
    CPoint GetTextOrigin(int line, int alignment) const;
    void GetCaretPoint(CPoint& point, int cell, int line);

    // ---- texts ----------------------------------------------------------------
    // Fits every text into its cell; whether anything changed.
    bool LayoutTexts();
    // The letters' codes of every text block, 9 between lines, 13 between
    // text blocks.
    // With `nadeln`, also each code's letter needle (0 for the separators),
    // so that a retype gives every letter its own needle back.
    void CollectTexts(const CBausteinList& list, CWordArray& codes, CWordArray* nadeln = nullptr) const;
    // Types collected codes anew onto a cleared page: 9 breaks the line of a
    // text block, 13 goes on to the next text line of the cell or, after the
    // cell's last one, to the next cell. The letters take the controller's
    // current attributes, and with `nadeln` each its collected needle.
    void InsertTexts(const CWordArray& codes, const CWordArray* nadeln = nullptr);

    // The view's text controller (the design view's one, with the template
    // command family): the template's answers and the typing into cells.
    CTextController& GetTextController() { return *CVuqView::GetTextController(); }
    // Deletes every text of the page and the help lines of its circle texts.
    void ClearPage();

    // The caret timer's id and period.
    static constexpr UINT kCaretTimerId = 400;
    static constexpr UINT kCaretTakt = 400;
    bool IsCaretTimerRunning() const { return m_nCaretTimer != 0; }

    // ---- the realistic rendering (SchabloneViewVerimo.cpp) ----------------------
    // The values of the profile section "Verimo".
    struct VerimoWerte {
        int strichdicke = 100;  // thousandths of a millimetre
        int helligkeit = 100;
        int winkel = 90;  // degrees
        int beleuchtung = 0;
        int ausblendenAktiv = 1;
        int ausblendenAb = 127;  // 0.1 mm
        int fadenschneiden = 0;  // trims hidden
    };
    static VerimoWerte LeseVerimoWerte();
    // A realistic picture being drawn: the renderer the drawing context
    // draws through, then its copy onto the device.
    class IVerimoBild {
    public:
        virtual ~IVerimoBild() = default;
        virtual CRealistischeAusgabe* GetAusgabe() = 0;
        virtual void AufGeraet(CDC* dc) = 0;
    };
    // The settings dialog 249 and the renderer live in components above
    // this one; the program installs them.
    struct VerimoAnbindung {
        // Creates and shows the dialog as a child of the view; null when it
        // cannot. The view destroys and deletes it.
        CWnd* (*dialog)(CWnd* view) = nullptr;
        // A picture over the DC's clip box with the design's colours 0-99
        // and 200-203 (104 entries).
        std::unique_ptr<IVerimoBild> (*bild)(CDC* dc, const VerimoWerte& werte, const COLORREF* farben) = nullptr;
    };
    static void SetVerimoAnbindung(const VerimoAnbindung& anbindung);
    bool IsVerimoOffen() const { return m_pVerimoDlg != nullptr; }
    // The page drawn realistically into any context (the picture export).
    void RenderDIB(CDC* dc, POINT viewportOrg, SIZE viewportExt, POINT windowOrg, SIZE windowExt) override;

    // ---- the template (SchabloneViewSchablone.cpp) ------------------------------
    // Arranges the page for the window, takes the text controller's font,
    // alignment and line length from the descriptor's first text field and,
    // with `anwenden`, puts them onto every text; clears the undo history.
    void ApplySchablone(bool anwenden);
    // After a template design was opened: the controller attached here, the
    // template taken, the caret after the last letter of the last text.
    void PrepareTextInput();
    // The template wizard and the character table, which live in components
    // above this one; the program installs them (none: the commands do
    // nothing).
    struct SchablonenDialoge {
        // Edits the descriptor; true when finished.
        bool (*wizard)(CSchablonenPara& para) = nullptr;
        // The codes chosen in the table for the font; false when cancelled.
        bool (*zeichentabelle)(const CSchrift& font, CWnd* parent, std::vector<WORD>& codes) = nullptr;
    };
    static void SetSchablonenDialoge(const SchablonenDialoge& dialoge);
    static const SchablonenDialoge& GetSchablonenDialoge();

    // ---- import ---------------------------------------------------------------
    // Fills the page from records separated by line feeds; a record may start
    // with a needle and a tab, and a tab or "|" ends a text line. Always true.
    bool ImportText(int needle, CString text);
    // The part of `rest` before the first delimiter; `rest` keeps what
    // follows it (nothing without one).
    static CString TakeToken(CString& rest, const char* delimiters);
    // The needle of a field's "~" suffix of at most two digits, removed from
    // the field; 0 for none.
    static int TakeNadelSuffix(CString& field);
    static bool IsDigits(const CString& text);
    // The typing the import does; null puts back the view's own typing
    // into the cells through its text controller.
    void SetTextEingabe(ITextEingabe* eingabe) { m_pEingabe = eingabe; }
    ITextEingabe* GetTextEingabe();
    CTextImportDlg* GetImportDlg() const { return m_pImportDlg; }

    BOOL IsAlphabetView() const override { return FALSE; }
    // The coordinate text display shows the stitch coordinates.
    BOOL IsKoordinatenModus() const override { return m_nTextAnzeige == kTextKoordinaten; }
    BOOL IsGummibandModus() const override { return FALSE; }
    void RefreshGummiband() override {}
    CDataObject* GetBuchstabenObjekt() const override { return nullptr; }

protected:
    CSchabloneView();

    void OnDraw(CDC* dc) override;
    // Remembers the active template view, whose display settings a new
    // template view starts with.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // The page extent in pixels and the numbered cell frames.
    void DrawSeite(CDC* dc);
    void DrawZellen(CDC* dc);

    void OnTextAnzeige(UINT id);
    void OnUpdateTextAnzeige(CCmdUI* pCmdUI);
    void OnSticheAus();
    void OnUpdateSticheAus(CCmdUI* pCmdUI);
    void OnNadelfarben();
    void OnUpdateNadelfarben(CCmdUI* pCmdUI);
    void OnBlass();
    void OnUpdateBlass(CCmdUI* pCmdUI);
    void OnSchwarz();
    void OnUpdateSchwarz(CCmdUI* pCmdUI);
    void OnEinstichpunkte();
    void OnUpdateEinstichpunkte(CCmdUI* pCmdUI);
    // Command 33162: creates, continues or closes the file import.
    void OnTextImport();
    void OnUpdateTextImport(CCmdUI* pCmdUI);
    void OnDestroy();
    // Commands 33167 and 33140: the page cleared.
    void OnSeiteLoeschen();
    void OnUpdateSeiteLoeschen(CCmdUI* pCmdUI);
    // Status pane 6: the page's size and the design's stitch count.
    void OnUpdateSeitenStatus(CCmdUI* pCmdUI);
    // 0x482: the stitches missing at paint time, calculated after it.
    LRESULT OnRecalcStitches(WPARAM wParam, LPARAM lParam);
    // ---- keys, characters, the caret timer and the clipboard
    // (SchabloneViewTasten.cpp): each goes to the current tool.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnImeChar(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    void OnAusschneiden();
    void OnUpdateAusschneiden(CCmdUI* pCmdUI);
    void OnKopieren();
    void OnUpdateKopieren(CCmdUI* pCmdUI);
    void OnEinfuegen();
    void OnUpdateEinfuegen(CCmdUI* pCmdUI);
    void OnLoeschen();
    // Shift or Ctrl went down or up: the tool's cursor and the rubber band
    // anew.
    void ModifikatorGeaendert();
    void StartCaretTimer();
    void KillCaretTimer();
    UINT_PTR m_nCaretTimer = 0;

    int m_nAktiv = 0;
    int m_nTextAnzeige = kTextGefuellt;
    int m_nStichFlags = kSticheAn;
    int m_nSonderfunktion = 0;
    ITextEingabe* m_pEingabe = nullptr;
    std::unique_ptr<ITextEingabe> m_pZellenEingabe;
    CTextImportDlg* m_pImportDlg = nullptr;

    // Commands 32779 and 33146.
    void OnRueckgaengig();
    void OnWiederherstellen();
    void OnUpdateRueckgaengig(CCmdUI* pCmdUI);
    void OnUpdateWiederherstellen(CCmdUI* pCmdUI);
    // Command 33141: the settings dialog opened or closed; the page is drawn
    // realistically while it is open.
    void OnVerimo();
    void OnUpdateVerimo(CCmdUI* pCmdUI);
    void SchliesseVerimo();
    CWnd* m_pVerimoDlg = nullptr;
    // Command 33165: the template settings edited and applied.
    void OnSchablonenEinstellung();
    void OnUpdateSchablonenEinstellung(CCmdUI* pCmdUI);
    // Command 40054: the chosen characters typed as if by the keyboard.
    void OnZeichentabelle();
    void OnUpdateZeichentabelle(CCmdUI* pCmdUI);

private:
    // The descriptor's first text field into the controller's attributes.
    void NimmSchablonenWerte();
    // The controller's font and alignment onto every text of the page.
    void AufAlleTexte();
    // More than one cell, or one cell with a text.
    bool HatTexte() const;
    // Hint 5 with a point: it becomes the origin, the rubber band follows.
    void UebernimmHinweisPunkt(const CPoint& origin) override;
    // After the base's rescale: both rulers and the template kind's icon.
    void NachUmskalieren() override;
    // The frame's big icon shows the template kind (none for kind 0).
    void SetzeSeitenIcon();
    CTextController& Controller() const { return const_cast<CSchabloneView*>(this)->GetTextController(); }
    // Removes the text of a cell that no longer exists.
    void DropCell(CBaustein* cell);
    // Scales a line back into its field height (never above 100 %) and
    // keeps it inside the field; whether it moved.
    bool FitLine(CTextBaustein* line, int cell, int j);
    // The help lines of the drawing-line list and the next one to take.
    struct KreisLinien {
        CBausteinList* liste;
        POSITION naechste;
    };
    // A circle text onto the next help line (a new one when there is none
    // left), the line placed for its cell and the letters laid along it.
    bool KreisText(CTextBaustein* line, int cell, int j, KreisLinien& kreise);
    // The circle of text field j in the cell: around the field's point, of
    // the field's radius.
    void PlaceKreislinie(CHelplineBaustein& linie, int cell, int j);
    // The stitch order drawn, realistically with the values (none: lines).
    void ZeichneBloecke(CDC* dc, CDarstellungsKontext& kontext, const VerimoWerte* realistisch);
    // The typed page's stitches and extents.
    void SeiteBerechnen();
    // Fills the page's remaining cells from the dialog's file lines.
    void ImportSeite(bool frisch);
    // After a page: hands it to the page store; none is provided, so every
    // page is "not stored" and the import waits for the next ">>".
    void SeiteAbgeben();
};

// The largest zoom of a template page: 320,000,000 / (vertical pixels per
// centimetre x page height in 0.1 mm); `fallback` for an empty page or no
// calibration, where there is nothing to limit by.
double TemplateMaxZoom(double pixelsPerCm, int pageHeight, double fallback);
// The vertical scale in percent that fits a line of height `height` at
// scale `scale` into a field of height `field`: shrunk to the field, back
// to 100 % when it fits; `scale` itself for a line without height or a
// scale of 0.
double FitScaleY(double scale, int height, int field);

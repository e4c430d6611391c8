#pragma once
// The template view: a design view of a template design showing one
// template page, its numbered cells and the texts typed into them, each
// fitted into its cell. The view's text controller holds the design's
// template answers while the texts are typed and laid out.

#include "document/ansicht/TextImport.h"
#include "document/ansicht/VuqView.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/WordArrays.h"

#include <memory>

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
    double GetMaxZoom() override;

    // ---- cells ----------------------------------------------------------------
    int GetFeldAnzahl() const;
    // The filled cell that holds the point; else the next empty cell, but
    // never beyond the last cell.
    int GetFeldIndex(CPoint point) const;
    CRect GetFeldRect(int cell) const;
    // Where text line `line` starts in its cell for the alignment (0: the
    // controller's), relative to the cell.
    CPoint GetTextOrigin(int line, int alignment) const;
    void GetCaretPoint(CPoint& point, int cell, int line);

    // ---- texts ----------------------------------------------------------------
    // Fits every text into its cell; whether anything changed.
    bool LayoutTexts();
    // The letters' codes of every text block, 9 between lines, 13 between
    // text blocks.
    void CollectTexts(const CBausteinList& list, CWordArray& codes) const;
    // Types collected codes anew onto a cleared page: 9 breaks the line of a
    // text block, 13 goes on to the next text line of the cell or, after the
    // cell's last one, to the next cell. The letters take the controller's
    // current attributes.
    void InsertTexts(const CWordArray& codes);

    // The view's text controller (the design view's one, with the template
    // command family): the template's answers and the typing into cells.
    CTextController& GetTextController() { return *CVuqView::GetTextController(); }
    // Deletes every text of the page and the help lines of its circle texts.
    void ClearPage();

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
    // Painting with a depth guard: a paint during a paint runs once after it.
    void OnPaint();
    // Commands 33167 and 33140: the page cleared.
    void OnSeiteLoeschen();
    void OnUpdateSeiteLoeschen(CCmdUI* pCmdUI);
    // Status pane 6: the page's size and the design's stitch count.
    void OnUpdateSeitenStatus(CCmdUI* pCmdUI);
    // 0x482: the stitches missing at paint time, calculated after it.
    LRESULT OnRecalcStitches(WPARAM wParam, LPARAM lParam);

    int m_nAktiv = 0;
    int m_nTextAnzeige = kTextGefuellt;
    int m_nStichFlags = kSticheAn;
    int m_nSonderfunktion = 0;
    int m_nPaintTiefe = 0;
    ITextEingabe* m_pEingabe = nullptr;
    std::unique_ptr<ITextEingabe> m_pZellenEingabe;
    CTextImportDlg* m_pImportDlg = nullptr;

private:
    CTextController& Controller() const { return const_cast<CSchabloneView*>(this)->GetTextController(); }
    // Removes the text of a cell that no longer exists.
    void DropCell(CBaustein* cell);
    // Scales a line back into its field height (never above 100 %) and
    // keeps it inside the field; whether it moved.
    bool FitLine(CTextBaustein* line, int cell, int j);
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

#pragma once
// The docking film strip: the blocks of the design view's edit level or of
// its stitch order as thumbnails with status icons. Clicks on the icons
// switch visibility, trims, stops, needles and grouping through undoable
// commands; dragging reorders; the selection follows the view's.

#include "controls/DragSortListBox.h"
#include "platform/core/WordArrays.h"
#include "platform/ui/bars/SizingControlBar.h"
#include "platform/ui/controls/ImageList.h"
#include "platform/ui/controls/TabCtrl.h"
#include "views/edit/EditView.h"

class CBaustein;
class CBausteinList;

constexpr UINT kFilmListeId = 2007;
constexpr UINT kFilmTabsId = 2008;
constexpr UINT ID_FILM = 32958;
constexpr UINT ID_FILM_BILDGROESSE = 32984;
constexpr UINT ID_FILM_VERSCHIEBEN = 40010;
constexpr UINT ID_FILM_NACH_VORN = 40012;
constexpr UINT ID_FILM_NACH_HINTEN = 40014;
constexpr UINT ID_FILM_HINTEREINANDER = 40027;
constexpr UINT ID_FILM_NACH_NADELN = 40026;
constexpr UINT ID_FILM_LINKS_RECHTS = 40047;
constexpr UINT ID_FILM_RECHTS_LINKS = 40048;
constexpr UINT ID_FILM_AUS_DER_MITTE = 40049;
constexpr UINT ID_FILM_VERBINDEN = 40028;
// The block tab's menu offers the view's order commands.
constexpr UINT ID_NACH_VORN_SETZEN = 32805;
constexpr UINT ID_NACH_HINTEN_SETZEN = 32806;
constexpr UINT ID_EINS_NACH_VORN = 32807;
constexpr UINT ID_EINS_NACH_HINTEN = 32808;

// The tooltip texts of the strip.
void AddFilmBarResources();
// The first of the context menus' item texts (2550 to 2562).
constexpr UINT IDS_FILM_MENUE = 2550;

class CFilmBar : public CSizingControlBar, public CEdit_View::FilmStreifen {
    DECLARE_DYNAMIC(CFilmBar)
    DECLARE_MESSAGE_MAP()
public:
    // The icons of the status row and their images in m_Symbole.
    enum Symbol : int {
        kKeinSymbol = -1,
        kSichtbarkeit = 0,
        kFadenschneiden = 1,
        kStop = 2,
        kNadel = 3,
        kGruppierung = 4,
    };
    static constexpr int kBildStop = 3;
    static constexpr int kBildFadenschneiden = 5;
    static constexpr int kBildGruppe = 7;
    static constexpr int kBildKeinNadelwechsel = 10;
    static constexpr int kBildNadelEiner = 11;
    static constexpr int kBildNadelZehner = 20;
    static constexpr int kSymbolGroesse = 13;
    static constexpr int kBildgroesseVorgabe = 100;
    static constexpr int kBildgroesseMin = 70;
    static constexpr int kBildgroesseMax = 200;

    CFilmBar();
    ~CFilmBar() override;

    // The bar as the main frame makes it: "Film", 80 x 80, with a gripper.
    BOOL CreateBar(CWnd* parent);

    void SetView(CEdit_View* view);
    BOOL DetachView(CEdit_View* view);
    CEdit_View* GetView() const { return m_pView; }
    void Refill(BOOL changed);
    void Invalidate();
    BOOL IsStickreihenfolge() const;
    void LoadState(LPCTSTR name) override;
    void SaveState(LPCTSTR name) override;

    // ---- the view's film-strip interface
    void SelectTab(int stickreihenfolge) override;
    void SetGespeicherteAuswahl(const CDWordArray* ids) override;
    void SelectBlock(CBaustein* block) override;
    void DrawMarks(CEdit_View* view, CDC* dc) override;
    void MarkiereIds(BOOL rebuild, const CDWordArray* ids) override;

    // ---- item layout
    // The thumbnail area of an item rectangle.
    static CRect Bildbereich(const CRect& item);
    // The block rectangle widened to the thumbnail's aspect ratio, centred
    // on the block; a block without width or height is scaled by its other
    // side, one without both keeps the thumbnail's size (unscaled).
    static CRect Abbildung(const CRect& block, const CRect& bild);
    // The icon at a point relative to the item's top-left corner.
    Symbol SymbolAt(CPoint imItem, CBaustein* block) const;
    // The icon images of a block in the current tab (-1: not drawn), in
    // the order visibility, trim, stop, needle ones, needle tens, grouping.
    void SymbolBilder(CBaustein* block, int bilder[6]) const;

    CDragSortListBox& GetListe() { return m_List; }
    CTabCtrl& GetTabs() { return m_Tabs; }
    int GetBildgroesse() const { return m_nBildgroesse; }
    BOOL IsMarkenZeigen() const { return m_bMarkenZeigen; }
    CBaustein* BlockAt(int index) const;

    // ---- what the messages do (public for the tests' direct calls)
    // A left-button press in the list at the point (list client coordinates):
    // TRUE when an icon took it.
    BOOL Klick(CPoint point);
    void Verschoben();
    void AuswahlGeaendert();
    void TabGewechselt();
    void Kontextmenue(CPoint point);
    // The context menu of the current tab and selection, its items not yet
    // updated (no items: nothing to show); the caller destroys it.
    HMENU BaueKontextmenue();
    // Asks the command routing of the bar, then of the main frame, which
    // items of the menu are enabled.
    void MenueAktualisieren(HMENU menue);
    // The context menu's commands.
    void OnVerschiebenNach();
    void OnNachVorn();
    void OnNachHinten();
    void OnHintereinander();
    void OnSortieren(UINT id);
    void OnVerbinden();
    void OnBildgroesse();
    // The help text id at a point of the bar (client coordinates); 0: none.
    UINT TipAt(CPoint point) const;

protected:
    // The frame's idle pass keeps the strip in step with the design.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    int OnCreate(LPCREATESTRUCT cs);
    void OnSize(UINT type, int cx, int cy);
    void OnDrawItem(int id, LPDRAWITEMSTRUCT dis);
    void OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis);
    void OnNcLButtonUp(UINT hitTest, CPoint point);
    void OnListeSelChange();
    void OnTabSelChange(NMHDR* nm, LRESULT* result);
    LRESULT OnListeVerschoben(WPARAM wParam, LPARAM lParam);
    LRESULT OnListeRechts(WPARAM wParam, LPARAM lParam);
    LRESULT OnListeLinks(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);
    void OnUpdateImmer(CCmdUI* cmdUI);
    void OnUpdateMehrere(CCmdUI* cmdUI);
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* ti) const override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* info) override;
    void NcPaintGripper(CDC* dc, const CRect& client) override;

private:
    // How many thumbnails the list shows at once in its current layout.
    int SichtbareAnzahl();
    // ---- steps of the refill and the drawing
    CBausteinList* AktuelleListe() const;
    // What the view has selected for the current tab.
    CBausteinList* AuswahlQuelle() const;
    bool Synchronisiert() const;
    void TabBilderSetzen();
    void Layout();
    void ZeichneBlock(CDC* dc, CBaustein* block, const CRect& bild);
    void ZeichneSymbole(CDC* dc, CBaustein* block, const CRect& item);
    // The ids of the selected items, in strip order.
    void AusgewaehlteIds(CDWordArray& ids) const;
    // The attached view becomes the active one and takes the focus.
    void AktiviereView();
    bool BildSymbolListen();

    CDragSortListBox m_List;
    CTabCtrl m_Tabs;
    CImageList m_TabBilder;
    CImageList m_Symbole;
    CDWordArray m_GespeicherteAuswahl;
    BYTE m_bNeuFuellen = 1;
    BYTE m_bKeineGruppe = 0;
    BYTE m_bMarkenZeigen = 0;
    int m_nBildgroesse = kBildgroesseVorgabe;
    BYTE m_bZustandGeladen = 0;
    CEdit_View* m_pView = nullptr;
    bool m_bMehrspaltig = false;
};

#pragma once
// The alphabet editor's parameter bar: it chooses the letter being edited
// (by the character, by its code, or the previous or next one), switches the
// edit level of the letter, reloads it or takes it over into the alphabet,
// calculates its cuts and stitch layers, switches the stitch preview, and
// edits four values of the alphabet: the space before and after a letter,
// the font size and the word spacing. It works on the active alphabet view;
// without one every item is disabled. Point edits are the view's undoable
// commands.

#include <array>
#include <memory>

#include "bars/ParaBar.h"
#include "platform/ui/controls/Edit.h"

class CAlphEditView;
class CParaEditBox;

// The bar's button strip.
constexpr UINT kAlphBarBitmap = 280;
constexpr int kAlphBarBilder = 18;

// The bar's commands and fields.
enum AlphBarId : UINT {
    kAlphIdHinzufuegen = 33303,
    kAlphIdZeichen = 33182,
    kAlphIdCode = 33183,
    kAlphIdVorheriges = 33194,
    kAlphIdNaechstes = 33193,
    kAlphIdNeuLaden = 33196,
    kAlphIdOriginal = 33197,
    kAlphIdTrueType = 33198,
    kAlphIdUebernehmen = 33195,
    kAlphIdVorbreiteSymbol = 32969,
    kAlphIdVorbreite = 33304,
    kAlphIdNachbreiteSymbol = 33305,
    kAlphIdNachbreite = 33032,
    kAlphIdGroesseSymbol = 33158,
    kAlphIdGroesse = 33168,
    kAlphIdWortabstandSymbol = 33263,
    kAlphIdWortabstand = 33264,
    kAlphIdKonturen = 33179,
    kAlphIdStichlagen = 33180,
    kAlphIdSonderlagen = 32781,
    kAlphIdSchnitte = 33181,
    kAlphIdVorschau = 33209,
    kAlphIdVorschauMenue = 32822,
    kAlphIdVorschauNeu = 33210,
    kAlphIdSchnittEndgueltig = 33185,
    kAlphIdUeberlappung = 33300,
    kAlphIdSchnitteBerechnen = 33203,
    kAlphIdLagenBerechnen = 33204,
    kAlphIdGerade = 32856,
    kAlphIdKurve = 32857,
    kAlphIdEcke = 32862,
};

// The question asked before a changed letter is left.
constexpr UINT kAlphIdsFrage = 33199;

class CAlphEditParaBar : public CParaBar {
    DECLARE_DYNAMIC(CAlphEditParaBar)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kSlotAnzahl = 27;
    // Codes below this one are raised to it: the first printing character.
    static constexpr WORD kErsterCode = 33;

    CAlphEditParaBar();
    ~CAlphEditParaBar() override;

    BOOL CreateControls(CFrameWnd* pParent) override;
    // The code box sized for the alphabet's kind, the slots laid out and
    // the boxes placed into them.
    void UpdateFromSelection() override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // The code the bar shows and the kind of alphabet it shows it for.
    WORD GetCode() const { return m_nCode; }
    BOOL IsDBCS() const { return m_bDBCS; }
    CEdit& GetZeichenBox() { return m_Zeichen; }
    CParaEditBox* GetEditBox(UINT id) const;

    // The text the character box shows for a code: in a double-byte
    // alphabet a code above 255 as its high and low byte.
    static CString ZeichenText(WORD code, BOOL dbcs);
    // The code a typed text stands for; 0 when it stands for none.
    static WORD CodeAusText(const CString& text, BOOL dbcs);

protected:
    void OnPaint();

    // Choosing the letter (AlphEditParaBar.cpp).
    void OnZeichenGeaendert();
    void OnUpdateZeichen(CCmdUI* pCmdUI);
    void OnCodeEingabe();
    void OnUpdateCode(CCmdUI* pCmdUI);
    void OnVorheriges();
    void OnUpdateVorheriges(CCmdUI* pCmdUI);
    void OnNaechstes();
    void OnUpdateNaechstes(CCmdUI* pCmdUI);

    // The letter's commands (AlphEditParaBarBefehle.cpp).
    void OnUpdateHinzufuegen(CCmdUI* pCmdUI);
    void OnKonturen();
    void OnUpdateKonturen(CCmdUI* pCmdUI);
    void OnStichlagen();
    void OnUpdateStichlagen(CCmdUI* pCmdUI);
    void OnSonderlagen();
    void OnUpdateSonderlagen(CCmdUI* pCmdUI);
    void OnSchnitte();
    void OnUpdateSchnitte(CCmdUI* pCmdUI);
    void OnNeuLaden();
    void OnUebernehmen();
    void OnUpdateGeaendert(CCmdUI* pCmdUI);
    void OnOriginal();
    void OnUpdateOriginal(CCmdUI* pCmdUI);
    void OnTrueType();
    void OnUpdateTrueType(CCmdUI* pCmdUI);
    void OnVorschau();
    void OnUpdateVorschau(CCmdUI* pCmdUI);
    void OnVorschauNeu();
    void OnUpdateVorschauNeu(CCmdUI* pCmdUI);
    void OnSchnittEndgueltig();
    void OnUpdateSchnittEndgueltig(CCmdUI* pCmdUI);
    void OnUeberlappung();
    void OnUpdateUeberlappung(CCmdUI* pCmdUI);
    void OnSchnitteBerechnen();
    void OnUpdateSchnitteBerechnen(CCmdUI* pCmdUI);
    void OnLagenBerechnen();
    void OnUpdateLagenBerechnen(CCmdUI* pCmdUI);
    void OnGerade();
    void OnKurve();
    void OnUpdateForm(CCmdUI* pCmdUI);
    void OnEcke();
    void OnUpdateEcke(CCmdUI* pCmdUI);
    void OnUpdateSymbol(CCmdUI* pCmdUI);

    // The alphabet's values (AlphEditParaBarWerte.cpp).
    void OnVorbreite();
    void OnUpdateVorbreite(CCmdUI* pCmdUI);
    void OnNachbreite();
    void OnUpdateNachbreite(CCmdUI* pCmdUI);
    void OnGroesse();
    void OnUpdateGroesse(CCmdUI* pCmdUI);
    void OnWortabstand();
    void OnUpdateWortabstand(CCmdUI* pCmdUI);

private:
    BOOL CreateFelder();
    void ApplySlots();
    void PlaceControls();
    void DrawUnitLabels();
    // The code taken as the bar's (raised to the first printing one), shown
    // in both boxes, and the view sent to its letter after asking.
    void GeheZu(CAlphEditView* view, UINT code);
    void ZeigeCode();
    // The active alphabet view when its letter can be edited.
    static CAlphEditView* EditierbareAnsicht();
    // A space value shown unless the box has the focus (update of 33304, 33032).
    void UpdateAbstand(CCmdUI* pCmdUI, bool vor);
    void SetzeAbstand(UINT id, bool vor);
    // Whether the box has the keyboard focus.
    bool HatFokus(const CWnd* box) const;

    CEdit m_Zeichen;
    std::array<std::unique_ptr<CParaEditBox>, 5> m_Boxen;
    WORD m_nCode = 0;
    BOOL m_bDBCS = FALSE;
    bool m_bErstesLayout = true;
};

// The bar the main frame makes for the alphabet tools.
CParaBar* NewAlphEditParaBar();

// The bar's strings and button strip into the program's module (the
// program does at start).
void AddAlphEditParaBarResources();

#pragma once
// The stitch parameter sheet: the one modal editor of a whole stitch
// parameter set, for one element kind or for the values to apply to several
// selected objects at once. It decides which of its eight pages the kind
// shows, opens on the page used last, copies the set into the pages and,
// on OK, back into a copy that it may save as a named stitch type before
// handing it to the caller.

#include "bars/sheet/FLParaVerzahn.h"
#include "bars/sheet/FlParaAllgemein.h"
#include "bars/sheet/FlParaLage.h"
#include "bars/sheet/FlParaMitte.h"
#include "bars/sheet/FlParaStichart.h"
#include "bars/sheet/FlParaULFlaeche.h"
#include "bars/sheet/FlParaULKontur.h"
#include "bars/sheet/RunParaAllgemein.h"
#include "parameters/ParaSatz.h"
#include "platform/ui/dialogs/PropertySheet.h"

// The element kinds the sheet is opened for; the values are the callers'.
enum FlaechenParaArt : int {
    kParaRandsatin = 0,    // satin along one line with a width
    kParaFlaeche = 1,      // fill area
    kParaSegment = 2,      // satin between two rails
    kParaStepplinie = 3,   // running line
    kParaMischschrift = 4, // letters of mixed fonts: a single object no rule names
    kParaMehrfach = 5,     // several selected objects of any kinds
};

// Caption strings of the callers.
constexpr UINT IDS_NEUKALKULATION = 1615;
constexpr UINT IDS_PARAMETER = 33254;

class CFlaechenParaDlg : public CPropertySheet {
public:
    // DoModal's answer when the user refused to save the changed set as a
    // named stitch type; the caller's set is left as it was.
    static constexpr INT_PTR kStichartNichtGespeichert = 2;
    // ParaSatzToSeiten: every page; every page but the running line page;
    // only the running line page.
    enum TransferModus : int { kAlleSeiten = 0, kOhneStepplinie = 1, kNurStepplinie = 2 };

    CFlaechenParaDlg();
    explicit CFlaechenParaDlg(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CFlaechenParaDlg(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    CParaSatz* SetParaSatz(CParaSatz* pParaSatz);
    void SetElementArt(int art) { m_nElementArt = art; }
    void SetAlleSeiten(bool b) { m_bAlleSeiten = b ? 1 : 0; }
    void SetStichartSpeichern(bool b) { m_bStichartSpeichern = b ? 1 : 0; }

    INT_PTR DoModal() override;

    int GetElementArt() const { return m_nElementArt; }
    bool IsMehrfach() const { return m_nElementArt == kParaMehrfach; }
    bool GetAlleSeiten() const { return m_bAlleSeiten != 0; }
    CParaSatz* GetParaSatz() const { return m_pParaSatz; }
    // The kind tests of the pages: a single object of the kind.
    bool IsArt(int art) const { return m_nElementArt == art; }

    void ParaSatzToSeiten(const CParaSatz* pParaSatz, int modus);
    void SeitenToParaSatz(CParaSatz* pParaSatz) const;

    // The pages that DoModal adds for the current kind, in their order.
    std::vector<CFlParaSeite*> SeitenFuerArt();

    // The mnemonic rule on one caption with the letters already used.
    static void MnemonicRegel(CString& caption, CString& benutzt);
    // The rule over a page's controls in Z order, the used set growing.
    static void SeitenMnemonics(CWnd& seite, CString benutzt);
    const CString& GetMnemonics() const { return m_strMnemonics; }
    // The tab captions with their mnemonics; the tab control shows them
    // with the letter underlined.
    CString GetTabCaption(int i) const {
        return i >= 0 && i < int(m_TabTexte.size()) ? m_TabTexte[size_t(i)] : CString();
    }

    // A page became active: remember its index, unless it is the
    // special-layer page of a sheet opened for a special layer.
    void SeiteAktiviert(CFlParaSeite* seite);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The pages, in their order of construction.
    CFlParaStichart m_Stichart{this};
    CFlParaAllgemein m_Allgemein{this};
    CFlParaULKontur m_ULKontur{this};
    CFlParaULFlaeche m_ULFlaeche{this};
    CFlParaMitte m_Mitte{this};
    CFlParaLage m_Lage{this};
    CFLParaVerzahn m_Verzahn{this};
    CRunParaAllgemein m_Run{this};

protected:
    BOOL OnInitDialog() override;

private:
    CParaSatz* m_pParaSatz = nullptr;
    int m_nElementArt = kParaFlaeche;
    BYTE m_bAlleSeiten = 0;
    BYTE m_bStichartSpeichern = 0;
    CString m_strMnemonics;
    std::vector<CString> m_TabTexte;

    void Init();
    // The start page: the special-layer page for the caller's page flag,
    // else the remembered index; the first page when either is not there.
    int StartSeite(const std::vector<CFlParaSeite*>& seiten) const;
    // The stitch-type library kind a saved set goes to; -1: never saved.
    int BibliotheksArt() const;
};

// Enters the sheet's page templates and message texts.
void AddFlaechenParaResources();

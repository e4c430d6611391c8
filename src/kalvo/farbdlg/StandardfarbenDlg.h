#pragma once
// "Standardfarben": one colour set shown as three lists per collection
// (background, 99 needles, four sequin colours). Colours are taken from a
// colour table by a double click or by typing its letter and number over
// an entry, or set freely in "Farbe einstellen" by a double click on an
// entry's swatch; collections are switched and marked in use; the set is
// saved into the design, its default file or a needle-colour table.
//
// The caller sets the design (with its description block) or the colour
// set before the modal run and owns both.

#include <array>
#include <vector>

#include "kalvo/farbdlg/FarbListen.h"
#include "kalvo/farbdlg/FarbSteuerungen.h"
#include "kalvo/farbdlg/MusterVorschauKnopf.h"
#include "kalvo/farben/FarbSatz.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/Dialog.h"

class CMusterDarst;

constexpr int IDC_SF_KOLLEKTION = 201;  // radio buttons 201..216
constexpr int IDC_SF_TABELLEN = 217;
constexpr int IDC_SF_TABELLE = 218;
constexpr int IDC_SF_NADELN = 219;
constexpr int IDC_SF_VORSCHAU = 220;
constexpr int IDC_SF_HINTERGRUND = 221;
constexpr int IDC_SF_PAILLETTEN = 222;
constexpr int IDC_SF_BENUTZT = 225;  // check boxes 225..240
constexpr int IDC_SF_SPEICHERN = 241;
constexpr int IDC_SF_DEFINIEREN = 242;
constexpr int IDC_SF_REFERENZ = 259;
constexpr int IDC_SF_IMPORT = 260;
constexpr int IDC_SF_EXPORT = 261;

class CStandardfarbenDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kBlockGroesse = 76;  // the design description
    static constexpr const char* kNeuerPfad = "...";

    // Template IDD_STANDARDFARBEN + language.
    CStandardfarbenDlg(UINT vorlage, CWnd* parent);
    ~CStandardfarbenDlg() override;

    void SetMuster(CMusterDarst* muster, const void* block);
    void SetFarbSatz(CFarbSatz* satz) { m_pSatz = satz; }
    void SetPfad(const char* pfad) { m_strPfad = pfad; }
    const CString& GetPfad() const { return m_strPfad; }
    void SetNadelAnzahl(int n) { m_nNadeln = n; }
    int GetNadelAnzahl() const { return m_nNadeln; }
    void SetNurAnsicht(bool nurAnsicht) { m_bNurAnsicht = nurAnsicht; }
    void SetGeaendert(bool geaendert) { m_bGeaendert = geaendert; }
    bool IstGeaendert() const { return m_bGeaendert; }
    int GetSprache() const { return m_sprache; }
    int GetKollektion() const { return m_kollektion; }

    // The title a design's description gives: "number.suffix name text".
    static CString MusterTitel(const BYTE* block);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnKollektion(UINT id);
    void OnBenutzt(UINT id);
    void OnVorschau();
    void OnTabelleGewaehlt();
    void OnTabelleDoppelklick();
    void OnNadelnFokus();
    void OnHintergrundFokus();
    void OnPaillettenFokus();
    void OnNadelnDoppelklick();
    void OnHintergrundDoppelklick();
    void OnPaillettenDoppelklick();
    void OnReferenzVerlassen();
    void OnSpeichern();
    void OnImport();
    void OnDefinieren();
    void OnExport();
    LRESULT OnCharToItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnVKeyToItem(WPARAM wParam, LPARAM lParam);

private:
    using BlockA = NadelTab::BlockA;
    using BlockB = NadelTab::BlockB;

    // The controls from the colours (opening, and after a needle table's save).
    void Fuellen();
    // The colours from the controls.
    void Auslesen();
    void FuelleTabellen();
    void LadeTabelle(int index);
    void ZeigeKollektion(int kollektion);
    void SpeichereKollektion(int kollektion);
    void AktualisierePalette();
    void SetzeGeaendert();
    // The collection blocks the lists show: the design's, kept in
    // m_Muster between the design's raw blocks, or the set's.
    CFarbSatz& Bloecke();
    void BloeckeAusMuster();
    void BloeckeInMuster();
    bool MehrereKollektionen() const;
    NadelTab* ListeVon(HWND fenster);
    // Entry editing: started by a double click (maus) or a key.
    void BeginneEintrag(NadelTab& liste, bool maus, char buchstabe);
    void BeendeEintrag();
    void ReferenzAusTabelle(NadelTab& liste, int item, CString tabellenText, COLORREF farbe);
    void Fokus(NadelTab& liste);
    // The three lists into collection 1 of a needle table.
    void ListenIn(CFarbSatz& satz) const;
    // Saves as the save button does; a needle table's controls are filled
    // again when asked.
    void Speichere(bool neuFuellen);
    // While typing a reference OK and Cancel only end the typing: true then.
    bool NurEintragBeenden();
    CString TabellenBuchstabe() const;

    int m_sprache;
    int m_tabellenIndex = 0;
    int m_kollektion = 0;
    CString m_strPfad;
    int m_nNadeln = CFarbSatz::kNadeln;
    std::array<BYTE, kBlockGroesse> m_block{};
    CMusterDarst* m_pMuster = nullptr;
    CFarbSatz* m_pSatz = nullptr;
    CFarbSatz m_Muster;  // a design's blocks while they are edited
    bool m_bEditiert = false;
    bool m_bEndeDurchKnopf = false;
    int m_editierterEintrag = 0;
    NadelTab* m_pEditierteListe = nullptr;
    bool m_bGeaendert = false;
    bool m_bNurAnsicht = false;

    CComboBox m_Tabellen;
    CFarbTabListe m_Tabelle;
    NadelTab m_Nadeln;
    NadelTab m_Hintergrund;
    NadelTab m_Pailletten;
    CMusterVorschau m_Vorschau;
    CEdit m_Referenz;
};

#pragma once
// Dialog 864 "Textvorlage speichern": saves the current text settings as a
// named text template and manages the templates (delete, rename, the
// standard template) and the text bar's template list settings. Dialog 865
// "Textvorlage umbenennen" asks for a template's new name.

#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

class CTextController;

constexpr UINT IDD_TEXTVORLAGE_SPEICHERN = 864;
constexpr UINT IDD_TEXTVORLAGE_UMBENENNEN = 865;
constexpr int IDC_TV_NAME = 1693;
constexpr int IDC_TV_LISTE = 1069;
constexpr int IDC_TV_SPEICHERN = 1530;
constexpr int IDC_TV_LOESCHEN = 3;
constexpr int IDC_TV_UMBENENNEN = 5;
constexpr int IDC_TV_STANDARD = 1060;
constexpr int IDC_TV_ANZEIGEN = 1605;
constexpr int IDC_TV_BREITE_VORLAGE = 1808;
constexpr int IDC_TV_BREITE_SCHRIFT = 1807;
constexpr int IDC_TV_SCHLIESSEN = 1188;
constexpr int IDC_TV_ALTER_NAME = 1808;
constexpr int IDC_TV_NEUER_NAME = 1694;
constexpr UINT IDS_TV_UMBENENNEN_BELEGT = 1625;
constexpr UINT IDS_TV_LOESCHEN = 1626;
constexpr UINT IDS_TV_UEBERSCHREIBEN = 1627;
constexpr UINT IDS_TV_UNGUELTIG = 33172;
// The column widths the data exchange takes.
constexpr int kTvBreiteMin = 20;
constexpr int kTvBreiteMax = 400;

void AddTextvorlageResources();

class CTextvorlageUmbenennenDlg : public CDialog {
    DECLARE_DYNAMIC(CTextvorlageUmbenennenDlg)
public:
    explicit CTextvorlageUmbenennenDlg(CWnd* parent = nullptr);

    CString m_strAlt;
    CString m_strNeu;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

class CTextvorlageSpeichernDlg : public CDialog {
    DECLARE_DYNAMIC(CTextvorlageSpeichernDlg)
    DECLARE_MESSAGE_MAP()
public:
    explicit CTextvorlageSpeichernDlg(CWnd* parent = nullptr);

    CString m_strName;
    int m_nVorlagenBreite;
    int m_nSchriftBreite;
    int m_bAnzeigen;
    // Set when saving the data exchange wrote a list setting.
    BYTE m_bEinstellungenGeaendert = 0;

    // A list entry's name: its text without the standard marker.
    CString EintragsName(int index) const;
    const CString& GetMarker() const { return m_strMarker; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void FuelleListe();
    void OnSpeichern();
    void OnSchliessen();
    void OnLoeschen();
    void OnUmbenennen();
    void OnStandard();
    void OnDoppelklick();
    std::vector<int> Ausgewaehlte() const;

    CListBox m_Liste;
    CString m_strMarker;
};

// The design view's command 32968 with its text controller: the dialog on
// the current template's name; with 1530 the controller's attributes are
// saved under the name; the catalogue is marked changed. Whether the text
// bar's list settings changed (the bar is then refreshed by the caller).
bool FuehreTextvorlageSpeichern(CTextController& controller, CWnd* parent = nullptr);

#pragma once
// Dialog 820 "Textbaustein Verzeichnis": the design's text modules, one row
// each ordered by number, to pick one for a text function and to add, edit
// and delete them. Changes go into the document at once; Cancel undoes
// none of them.

#include "dialogs/verzeichnis/VerzeichnisDlg.h"

constexpr UINT IDD_TEXTBAUSTEIN_VERZEICHNIS = 820;
constexpr int IDC_TBV_LISTE = 1391;
constexpr int IDC_TBV_NEU = 1590;
constexpr int IDC_TBV_BEARBEITEN = 4;
constexpr int IDC_TBV_LOESCHEN = 1130;
constexpr UINT IDS_TB_LOESCHEN = 2226;
constexpr UINT IDS_TB_EXISTIERT = 2227;

void AddTextbausteinResources();

class CTextbausteinVerzeichnisDlg : public CVerzeichnisDlg {
    DECLARE_DYNAMIC(CTextbausteinVerzeichnisDlg)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr WORD kKeine = 0xFFFF;
    // The name column shows at most this much of the first line.
    static constexpr int kNamenLaenge = 40;

    explicit CTextbausteinVerzeichnisDlg(CWnd* parent = nullptr);

    // The name column's text: the first line, at most 40 characters.
    static CString NamenText(const CString& text);

    void SetSelected(WORD nummer) { m_nSelected = nummer; }
    // The number of the row selected at OK, 0xFFFF for none.
    WORD GetSelected() const { return m_nSelected; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    VerzeichnisSpalten Spalten(unsigned nummer) const override;

private:
    void OnNeu();
    void OnBearbeiten();
    void OnLoeschen();
    void OnDoppelklick();

    WORD m_nSelected = kKeine;
};

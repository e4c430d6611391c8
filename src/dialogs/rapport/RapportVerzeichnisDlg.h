#pragma once
// Dialog 212 "Rapportmuster Verzeichnis": the design's repeat patterns, one
// row each ordered by number, to pick one and to add, edit and delete them
// through dialog 821. Changes go into the document at once.

#include "dialogs/verzeichnis/VerzeichnisDlg.h"

constexpr UINT IDD_RAPPORT_VERZEICHNIS = 212;
constexpr int IDC_RV_LISTE = 1103;
constexpr int IDC_RV_NEU = 1590;
constexpr int IDC_RV_BEARBEITEN = 4;
constexpr int IDC_RV_LOESCHEN = 1130;
constexpr UINT IDS_RV_LOESCHEN = 2229;
constexpr UINT IDS_RV_EXISTIERT = 2230;

class CRapportVerzeichnisDlg : public CVerzeichnisDlg {
    DECLARE_DYNAMIC(CRapportVerzeichnisDlg)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kKeine = -1;
    static constexpr int kNamenLaenge = 20;

    explicit CRapportVerzeichnisDlg(CWnd* parent = nullptr);

    void SetRapportNummer(int nummer) { m_nNummer = nummer; }
    // The number of the row selected at OK (1000 to 65000), -1 for none. An
    // int, so that numbers above 32767 stay positive.
    int GetRapportNummer() const { return m_nNummer; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    VerzeichnisSpalten Spalten(unsigned nummer) const override;

private:
    void OnNeu();
    void OnBearbeiten();
    void OnLoeschen();
    void OnDoppelklick();

    int m_nNummer = kKeine;
};

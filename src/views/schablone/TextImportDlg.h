#pragma once
// The modeless "Text import" dialog: it holds the lines of a text file and
// hands them to the template view one by one, page by page. Its buttons
// set its state and send the import command to the view, which then reads
// the next page (">>"), stores what it has ("Stop") or lets the dialog go
// (closing).

#include "platform/ui/dialogs/Dialog.h"
#include "views/schablone/TextImport.h"

#include <vector>

constexpr UINT IDD_TEXT_IMPORT = 259;
constexpr int IDC_TI_DATEI = 1260;
constexpr int IDC_TI_ZEILE = 1261;
constexpr int IDC_TI_ZELLEN = 1262;
constexpr int IDC_TI_SPEICHERN = 1263;
constexpr int IDC_TI_SCHREIBWEISE = 1264;
constexpr int IDC_TI_STOP = 1265;
constexpr int IDC_TI_FORTSCHRITT = 1266;
// The import command the dialog sends to its owner.
constexpr UINT kCmdTextImport = 33162;

// Enters the dialog's template (a language module carries its texts by id).
void AddTextImportResource();

class CTextImportDlg : public CDialog {
    DECLARE_DYNAMIC(CTextImportDlg)
    DECLARE_MESSAGE_MAP()
public:
    enum Zustand : int {
        kLeer = 0,        // idle: nothing asked
        kStopp = 1,       // "Stop": keep the page as it is
        kWeiter = 2,      // ">>" in the middle of the file: fill after the filled cells
        kNeueSeite = 3,   // ">>" at the start of the file: a fresh page
        kLaeuft = 4,      // the view is reading
        kSchliessen = 5,  // closed: the view deletes the dialog
    };

    CTextImportDlg();

    BOOL Create(CWnd* owner);
    // The lines of the file (a line feed ends a line; a carriage return
    // before it is dropped); false when it cannot be read.
    bool LoadFile(const CString& path);
    void SetLines(std::vector<CString> lines);

    int GetState() const { return m_nZustand; }
    // The next line, counted and shown; false at the end, without a file,
    // or when idle or closed.
    bool GetNextLine(CString& line);
    void StepProgress();
    // Idle again, the buttons usable.
    void Reset();
    bool IsAlleSeitenSpeichern() const { return m_bAlleSpeichern; }
    void SetAlleSeitenSpeichern(bool on) { m_bAlleSpeichern = on; }
    void SetFeldAnzahl(int cells);
    int GetFeldAnzahl() const { return m_nZellen; }
    GrossKlein GetSchreibweise() const { return m_Schreibweise; }
    void SetSchreibweise(GrossKlein option) { m_Schreibweise = option; }
    int GetZeilenNummer() const { return m_nNaechste; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;      // ">>"
    void OnCancel() override;  // closing
    void OnStop();

private:
    CWnd* m_pOwner = nullptr;
    int m_nZustand = kLeer;
    int m_nZellen = 0;
    bool m_bAlleSpeichern = false;
    GrossKlein m_Schreibweise = GrossKlein::kUnveraendert;
    std::vector<CString> m_Zeilen;
    int m_nNaechste = 0;
    int m_nSchritte = 0;

    void Sende(int zustand);
};

#pragma once
// "Makroauswahl": chooses a macro of the macro folder and how it is used:
// size and distances in percent or millimetres, the shift of the rows, the
// mirroring of odd rows and the fill options, with a live preview. The
// caller chooses the mode: a macro fill (rows and columns), a running
// macro (copies along a line) or a single macro inserted once.

#include "dialogs/macros/MakroListBox.h"
#include "dialogs/macros/MakroVorschau.h"
#include "geometry/FloatVect.h"
#include "platform/ui/dialogs/Dialog.h"

class CMakroAuswahlDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    // Masks of Recalc: which field was typed into and is converted.
    enum RecalcFlag : int {
        kBreiteMm = 0x01,       // width mm -> %
        kBreiteProzent = 0x02,  // width % -> mm
        kHoeheMm = 0x04,
        kHoeheProzent = 0x08,
        kAbstandYMm = 0x10,
        kAbstandYProzent = 0x20,
        kAbstandXMm = 0x40,
        kAbstandXProzent = 0x80,
        kAlleProzent = 0xAA,  // every percent field to mm
    };

    explicit CMakroAuswahlDlg(CWnd* parent = nullptr);

    void SetName(CString name) { m_Name = name; }
    CString GetName() const { return m_Name; }
    void SetGroesse(float widthPct, float heightPct);
    CFloatVect GetGroesse() const { return CFloatVect(m_BreiteProzent, m_HoeheProzent); }
    void SetAbstand(float distXPct, float distYPct);
    CFloatVect GetAbstand() const { return CFloatVect(m_AbstandXProzent, m_AbstandYProzent); }
    void SetVerschub(uint16_t shiftPct) { m_VerschubProzent = shiftPct; }
    double GetVerschub() const { return m_VerschubProzent; }
    void SetSpiegelH(int f) { m_SpiegelH = f; }
    int GetSpiegelH() const { return m_SpiegelH; }
    void SetAnpassen(int f) { m_Anpassen = f; }
    int GetAnpassen() const { return m_Anpassen; }
    void SetSpiegelV(int f) { m_SpiegelV = f; }
    int GetSpiegelV() const { return m_SpiegelV; }
    void SetOhneRandbeschnitt(int f) { m_Beschneiden = !f; }
    int GetOhneRandbeschnitt() const { return !m_Beschneiden; }
    void SetOhneKonturverbindung(int f) { m_Verbindungen = !f; }
    int GetOhneKonturverbindung() const { return !m_Verbindungen; }
    void SetRunningModus(int f) { m_bRunning = f; }
    void SetEinzelModus(int f) { m_bEinzeln = f; }

    // Converts between the percent and millimetre fields as the mask says,
    // then hands the settings to the preview and shows its shortest and
    // longest stitch. A call made by its own field updates returns at once.
    void Recalc(int mask);
    // Forgets a conversion left running by a failed test.
    static void ResetRecalcForTests();

    CMakroVorschau m_Vorschau;
    CMakroListBox m_Liste;

    double m_BreiteMm = 0.0;
    double m_HoeheMm = 0.0;
    double m_AbstandXMm = 0.0;
    double m_AbstandYMm = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnBreiteProzent() { FeldGeaendert(kBreiteProzent | kAbstandXProzent); }
    void OnBreiteMm() { FeldGeaendert(kBreiteMm | kAbstandXProzent); }
    void OnHoeheProzent() { FeldGeaendert(kHoeheProzent | kAbstandYProzent); }
    void OnHoeheMm() { FeldGeaendert(kHoeheMm | kAbstandYProzent); }
    void OnAbstandXProzent() { FeldGeaendert(kAbstandXProzent); }
    void OnAbstandXMm() { FeldGeaendert(kAbstandXMm); }
    void OnAbstandYProzent() { FeldGeaendert(kAbstandYProzent); }
    void OnAbstandYMm() { FeldGeaendert(kAbstandYMm); }
    void OnVerschub();
    void OnSpiegelH();
    void OnSpiegelV();
    void OnBeschneiden();
    void OnAnpassen();
    void OnVerbindungen();
    void OnAuswahl();
    void OnDoppelklick();
    void OnLoeschen();

private:
    bool IsFuellModus() const { return !m_bRunning && !m_bEinzeln; }
    void FeldGeaendert(int mask);
    // The settings to the preview, its stitches to the fields, and the
    // options a sequin macro does not have.
    void VorschauAbgleichen();
    // Hides the fields the running and single modes do not use.
    void ModusFelder();
    void Verbergen(int id, bool withUnit);
    void Titel();
    // One conversion of Recalc: a size field (percent of the natural size
    // `basis` in design units) or a distance field (percent of the size in
    // mm) from the other unit's field, clamped, written with one decimal.
    void GroesseAusMm(int mmId, int pctId, double basis, double& mm, double& pct);
    void MmAusGroesse(int pctId, int mmId, double basis, double& pct, double& mm);
    void AbstandAusMm(int mmId, int pctId, double groesseMm, double& mm, double& pct);
    void MmAusAbstand(int pctId, int mmId, double groesseMm, double& pct, double& mm);
    double Feld(int id) const;
    void Schreiben(int id, double value);

    int m_bRunning = 0;
    int m_bEinzeln = 0;
    CString m_Name;
    CString m_BasisTitel;
    int m_SpiegelH = 0;
    int m_Anpassen = 0;
    int m_SpiegelV = 0;
    // The callers always set these two; 0 keeps a forgotten call defined.
    int m_Beschneiden = 0;
    int m_Verbindungen = 0;
    double m_AbstandXProzent = 100.0;
    double m_AbstandYProzent = 100.0;
    double m_BreiteProzent = 100.0;
    double m_HoeheProzent = 100.0;
    double m_VerschubProzent = 0.0;
    // The data exchange writes fields that are consistent already: their
    // change notices must not convert them back (which truncates).
    bool m_bAustausch = false;
};

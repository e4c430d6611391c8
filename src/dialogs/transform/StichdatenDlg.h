/*
 * Three modal dialog classes whose public members are the interface: a caller sets or reads them
 * around the dialog run, and DoDataExchange moves them between members and controls. Lengths are
 * kept as whole tenths of a millimetre where they are stored or preset, and as doubles in
 * millimetres where they are typed. The control ids above each class must match the template of
 * the same dialog number.
 */
#pragma once
// The small value dialogs of the stitch-data and duplicate commands:
// 815 "Duplizierverschiebung" (offset and rotation of duplicates, kept in
// the profile), 196 "Distanzanpassung" (percentages of the distance
// adjustment) and 816 "Stichteilung (Stichdaten)" (division of long
// stitches).

#include <cstdint>

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_DUPLIZIER_VERSCHIEBUNG = 815;
constexpr int IDC_DV_VERTIKAL = 1274;
constexpr int IDC_DV_HORIZONTAL = 1275;
constexpr int IDC_DV_DREHWINKEL = 1015;

constexpr UINT IDD_DISTANZ_ANPASSUNG = 196;
constexpr int IDC_DA_PLATTSTICH = 1017;
constexpr int IDC_DA_STEPPSTICH = 1018;
constexpr int IDC_DA_STEPPLINIE = 1037;
constexpr int IDC_DA_RHYTHMUS_WERT = 1040;
constexpr int IDC_DA_RHYTHMUS = 1072;
constexpr int IDC_DA_IRREGULAER = 1073;
constexpr int IDC_DA_STICHLAENGE = 1105;

constexpr UINT IDD_STICHTEILUNG = 816;
constexpr int IDC_ST_KEINE = 1281;
constexpr int IDC_ST_IRREGULAER = 1282;
constexpr int IDC_ST_REGULAER = 1283;
constexpr int IDC_ST_EINFACH = 1284;
constexpr int IDC_ST_MINIMUM = 1285;
constexpr int IDC_ST_LAENGE = 1286;

class CDuplizierVerschiebungDlg : public CDialog {
    DECLARE_DYNAMIC(CDuplizierVerschiebungDlg)
public:
    // Reads the stored offsets and rotation.
    explicit CDuplizierVerschiebungDlg(CWnd* parent = nullptr);

    double m_dHorizontal = 0;  // mm
    double m_dVertikal = 0;
    double m_dDrehung = 0;     // degrees
    // As 16-bit tenths these reach from -3276.8 to 3276.7 mm; 12.5 mm is 125.
    int16_t m_nVerschiebungX = 0;  // 0.1 mm, as stored
    int16_t m_nVerschiebungY = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

class CDistanzAnpassungDlg : public CDialog {
    DECLARE_DYNAMIC(CDistanzAnpassungDlg)
    DECLARE_MESSAGE_MAP()
public:
    // One above the highest regular rhythm, so a single int covers what two check boxes and one
    // edit field show.
    static constexpr int kIrregulaer = 9;

    explicit CDistanzAnpassungDlg(CWnd* parent = nullptr);

    // 100 percent leaves a distance or length unchanged.
    int m_nSteppstichDistanz = 100;
    int m_nPlattstichDistanz = 100;
    int m_nSteppstichLaenge = 100;
    int m_nStepplinieLaenge = 100;
    int m_nRhythmus = 0;  // 0 none, 1 to 8, 9 irregular

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnRhythmus();
    void OnIrregulaer();
    void OnSteppstich();
};

class CStichteilungDlg : public CDialog {
    DECLARE_DYNAMIC(CStichteilungDlg)
    DECLARE_MESSAGE_MAP()
public:
    // The values follow the order of the radio buttons on screen, not of their ids:
    // IDC_ST_IRREGULAER - IDC_ST_KEINE is 1, yet kIrregulaer is 3. Map each id explicitly.
    enum Art : int { kKeine = 0, kEinfach = 1, kRegulaer = 2, kIrregulaer = 3 };

    explicit CStichteilungDlg(CWnd* parent = nullptr);

    int m_nArt = kKeine;
    // 40 is 4.0 mm, the upper end of the range whose lower end is m_nMinimum, 20 or 2.0 mm.
    int m_nLaenge = 40;   // 0.1 mm
    int m_nMinimum = 20;  // 0.1 mm

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void AktualisiereFreigabe();
    void OnArt(UINT id);
};

/*
 * Edits nine ramps that are each stored as one line of text in the profile. The constructor turns
 * the lines into m_Rampen with LeseRampe, DoDataExchange moves them through a table of edit ids,
 * and OnOK turns them back with RampenText. LeseRampe and RampenText must agree on the order of
 * the five numbers and on tenths of a millimetre for the three lengths.
 */
#include "dialogs/stichlaenge/StichdistanzRampenDlg.h"

#include <cstdlib>
#include <string>

#include "controls/Zehntelmillimeter.h"
#include "dialogs/stichlaenge/StichlaengenResources.h"
#include "platform/core/Profile.h"

IMPLEMENT_DYNAMIC(CStichdistanzRampenDlg, CDialog)

const int CStichdistanzRampenDlg::kEdits[kRampen][kFelder] = {
    {1271, 1272, 1273, 1274, 1275}, {1291, 1292, 1293, 1294, 1295}, {1311, 1312, 1313, 1314, 1315},
    {1286, 1287, 1288, 1289, 1290}, {1296, 1297, 1298, 1299, 1300}, {1316, 1317, 1318, 1319, 1320},
    {1301, 1302, 1303, 1304, 1305}, {1306, 1307, 1308, 1309, 1310}, {1321, 1322, 1323, 1324, 1325}};

namespace {

constexpr char kSektion[] = "Einstellungen";
// Used for a ramp that has no entry in the profile; it reads as 3.0 mm, 10 %, 5.0 mm, 9.0 mm, 10
// %.
constexpr char kRampeVorgabe[] = "30 10 50 90 10";
constexpr double kZehntel = 10;
constexpr double kMaxMm = 99.9;
constexpr int kMaxProzent = 99;

CString Schluessel(int n) {
    CString key;
    key.Format("Rampe%d", n);
    return key;
}

}  // namespace

StichdistanzRampe CStichdistanzRampenDlg::LeseRampe(const char* text) {
    int werte[kFelder] = {};
    const char* p = text;
    for (int& wert : werte) {
        char* ende = nullptr;
        // strtol skips leading blanks and sets ende behind the number, where the next round goes
        // on. If it finds no number, ende equals p: "30 10 x 90 10" gives 3.0 mm and 10 %, then
        // three zeros. The text must not be null.
        const long zahl = std::strtol(p, &ende, 10);
        if (ende == p) {
            break;  // no number here: this and every later value stay 0
        }
        wert = int(zahl);
        p = ende;
    }
    StichdistanzRampe rampe;
    rampe.m_dUnten = werte[0] / kZehntel;
    rampe.m_nUntenProzent = werte[1];
    rampe.m_dMitte = werte[2] / kZehntel;
    rampe.m_dOben = werte[3] / kZehntel;
    rampe.m_nObenProzent = werte[4];
    return rampe;
}

CString CStichdistanzRampenDlg::RampenText(const StichdistanzRampe& rampe) {
    CString text;
    text.Format("%d %d %d %d %d", ZehntelAusMm(rampe.m_dUnten), rampe.m_nUntenProzent, ZehntelAusMm(rampe.m_dMitte),
                ZehntelAusMm(rampe.m_dOben), rampe.m_nObenProzent);
    return text;
}

CStichdistanzRampenDlg::CStichdistanzRampenDlg(CWnd* parent) : CDialog(IDD_STICHDISTANZ_RAMPEN, parent) {
    AddStichlaengenResources();
    for (int n = 1; n <= kRampen; ++n) {
        const std::string text = GetProfileString(kSektion, Schluessel(n), kRampeVorgabe);
        // The keys count from 1 and the array from 0, so "Rampe1" belongs to m_Rampen[0]. No
        // limits are applied to the numbers here.
        m_Rampen[size_t(n - 1)] = LeseRampe(text.c_str());
    }
}

BOOL CStichdistanzRampenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CStichdistanzRampenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int r = 0; r < kRampen; ++r) {
        StichdistanzRampe& rampe = m_Rampen[size_t(r)];
        // The ids do not run on from ramp to ramp (ramp 1 starts at 1271, ramp 2 at 1291, ramp 4
        // at 1286), so they come from the table and cannot be computed.
        const int* e = kEdits[r];
        DDX_Text(pDX, e[0], rampe.m_dUnten);
        DDV_MinMaxDouble(pDX, rampe.m_dUnten, 0, kMaxMm);
        DDX_Text(pDX, e[1], rampe.m_nUntenProzent);
        DDV_MinMaxInt(pDX, rampe.m_nUntenProzent, 0, kMaxProzent);
        DDX_Text(pDX, e[2], rampe.m_dMitte);
        DDV_MinMaxDouble(pDX, rampe.m_dMitte, 0, kMaxMm);
        DDX_Text(pDX, e[3], rampe.m_dOben);
        DDV_MinMaxDouble(pDX, rampe.m_dOben, 0, kMaxMm);
        DDX_Text(pDX, e[4], rampe.m_nObenProzent);
        DDV_MinMaxInt(pDX, rampe.m_nObenProzent, 0, kMaxProzent);
    }
}

void CStichdistanzRampenDlg::OnOK() {
    // One field that fails its check keeps all nine ramps from being written, and the dialog stays
    // open.
    if (!UpdateData(TRUE)) {
        return;
    }
    for (int n = 1; n <= kRampen; ++n) {
        WriteProfileString(kSektion, Schluessel(n), RampenText(m_Rampen[size_t(n - 1)]));
    }
    EndDialog(IDOK);
}

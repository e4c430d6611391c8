/*
 * Edits the sizes, forms and colours of four sequin bands, which live in m_Baender while the
 * controls only mirror them. The constructor loads the profile's standard, SetEinrichtung can
 * replace it with a design's values, and GetEinrichtung hands the result back. DoDataExchange is
 * the hub: clicks on a form or twin box run a save pass, which also refreshes pictures and
 * enabling. The swap handlers save the controls, exchange the data and fill the controls again.
 * Tables indexed by band supply the control ids and profile keys, so their order must match the
 * Band enum.
 */
#include "dialogs/pailletten/PaillettenDlg.h"

#include <string>
#include <utility>

#include "controls/Zehntelmillimeter.h"
#include "dialogs/pailletten/PaillettenResources.h"
#include "platform/core/Profile.h"

IMPLEMENT_DYNAMIC(CPaillettenDlg, CDialog)

BEGIN_MESSAGE_MAP(CPaillettenDlg, CDialog)
ON_COMMAND_RANGE(2942, 2945, &CPaillettenDlg::OnForm)  // the fifth form of each band
ON_COMMAND_RANGE(2988, 3003, &CPaillettenDlg::OnForm)
ON_COMMAND(IDC_PA_TWIN_LINKS, &CPaillettenDlg::OnDatenNeu)
ON_COMMAND(IDC_PA_TWIN_RECHTS, &CPaillettenDlg::OnDatenNeu)
ON_COMMAND_RANGE(1985, 1988, &CPaillettenDlg::OnZentrisch)
ON_COMMAND(IDC_PA_TAUSCH_LINKS, &CPaillettenDlg::OnTauschLinks)
ON_COMMAND(IDC_PA_TAUSCH_RECHTS, &CPaillettenDlg::OnTauschRechts)
ON_COMMAND(IDC_PA_TAUSCH_EINRICHTUNGEN, &CPaillettenDlg::OnTauschEinrichtungen)
ON_COMMAND(IDC_PA_STANDARD, &CPaillettenDlg::OnStandard)
END_MESSAGE_MAP()

const PaillettenBandIds CPaillettenDlg::kIds[kBaender] = {
    {{2996, 2997, 2998, 2999, 2944}, 1970, 1965, 1617, 1607, 1608, 1618, 1987, 1621},  // right a
    {{2988, 2989, 2990, 2991, 2942}, 1968, 1963, 1613, 1601, 1602, 1614, 1986, 1620},  // right b
    {{3000, 3001, 3002, 3003, 2945}, 1969, 1966, 1615, 1609, 1610, 1616, 1988, 1622},  // left a
    {{2992, 2993, 2994, 2995, 2943}, 1967, 1964, 1611, 1603, 1604, 1612, 1985, 1619},  // left b
};

namespace {

constexpr char kSektion[] = "Einstellungen";
// The limits are in millimetres while the members count tenths, so valid stored values run from 1
// to 255.
constexpr double kMinMm = 0.1;
constexpr double kMaxMm = 25.5;
// The form index is added to this id, so the pictures must be numbered in the same order as the
// radio buttons of a band.
constexpr UINT kFormBildErstes = 1664;  // 1664 circle ... 1668 flower 2
constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr int kFormen = 5;

// The profile keys of one band. The two size keys name the X value; Y() derives the key of the Y
// value from them.
struct BandSchluessel {
    const char* form;
    const char* innen;
    const char* aussen;
    const char* loch;
    const char* farbe;
};
const BandSchluessel kSchluessel[CPaillettenDlg::kBaender] = {
    {"PaillettenForm1", "PaillettenGroesseInnen", "PaillettenGroesseAussen", "PaillettenLochAbstand1a",
     "PaillettenFarbe1a"},
    {"PaillettenForm1b", "PaillettenGroesseInnen1b", "PaillettenGroesseAussen1b", "PaillettenLochAbstand1b",
     "PaillettenFarbe1b"},
    {"PaillettenForm2", "PaillettenGroesseInnen2", "PaillettenGroesseAussen2", "PaillettenLochAbstand2a",
     "PaillettenFarbe2a"},
    {"PaillettenForm2b", "PaillettenGroesseInnen2b", "PaillettenGroesseAussen2b", "PaillettenLochAbstand2b",
     "PaillettenFarbe2b"},
};

// "PaillettenGroesseInnen1b" becomes "PaillettenGroesseInnen1bY". Callers use c_str() on the
// returned temporary, which lives until the end of the full expression and so through the profile
// call.
std::string Y(const char* key) {
    return std::string(key) + "Y";
}

int Lies(const char* key, int vorgabe) {
    return int(GetProfileInt(kSektion, key, vorgabe));
}

void Schreibe(const char* key, int wert) {
    WriteProfileInt(kSektion, key, wert);
}

}  // namespace

CPaillettenDlg::CPaillettenDlg(CWnd* parent) : CDialog(IDD_PAILLETTEN, parent) {
    AddPaillettenResources();
    for (int b = 0; b < kBaender; ++b) {
        const BandSchluessel& k = kSchluessel[b];
        BandWerte& w = m_Baender[size_t(b)];
        w.form = Lies(k.form, 0);
        w.innenX = Lies(k.innen, 16);
        // The X value just read is the default for Y: a profile with 20 for X and no Y entry gives
        // a 20 by 20 hole.
        w.innenY = Lies(Y(k.innen).c_str(), w.innenX);
        w.aussenX = Lies(k.aussen, 66);
        w.aussenY = Lies(Y(k.aussen).c_str(), w.aussenX);
        w.lochAbstand = Lies(k.loch, 0);
        w.farbe = COLORREF(Lies(k.farbe, int(RGB(192, 192, 192))));
        // Centring has no profile key of its own; a hole distance of 0 stands for it, here and in
        // the record.
        w.zentrisch = w.lochAbstand == 0 ? 1 : 0;
    }
    m_bTwinRechts = Lies("PaillettenTwin1", 0);
    m_bTwinLinks = Lies("PaillettenTwin2", 0);
}

// Changes the members only. A dialog already on screen shows the new values after the next
// UpdateData(FALSE).
void CPaillettenDlg::SetEinrichtung(const PaillettenDarstellung& einrichtung) {
    for (int b = 0; b < kBaender; ++b) {
        const PaillettenEintrag& e = einrichtung.eintrag[b];
        BandWerte& w = m_Baender[size_t(b)];
        w.innenX = e.lochX;
        w.innenY = e.lochY;
        w.aussenX = e.aussenX;
        w.aussenY = e.aussenY;
        w.lochAbstand = e.lochAbstand;
        w.form = e.form;
        w.farbe = e.farbe;
        w.zentrisch = e.lochAbstand == 0 ? 1 : 0;
    }
    m_bTwinRechts = einrichtung.twin1;
    m_bTwinLinks = einrichtung.twin2;
}

void CPaillettenDlg::GetEinrichtung(PaillettenDarstellung& einrichtung) const {
    for (int b = 0; b < kBaender; ++b) {
        PaillettenEintrag& e = einrichtung.eintrag[b];
        const BandWerte& w = m_Baender[size_t(b)];
        e.lochX = int16_t(w.innenX);
        e.lochY = int16_t(w.innenY);
        e.aussenX = int16_t(w.aussenX);
        e.aussenY = int16_t(w.aussenY);
        // The band may still hold a distance from before the box was ticked: with 30 stored and
        // the hole centred, the record gets 0.
        e.lochAbstand = w.zentrisch ? 0 : w.lochAbstand;
        e.form = w.form;
        e.farbe = w.farbe;
    }
    einrichtung.twin1 = BYTE(m_bTwinRechts);
    einrichtung.twin2 = BYTE(m_bTwinLinks);
}

// Band a applies in every case, band b only while its device is a twin. The answer comes from the
// twin members, so during an exchange they must be read before this is asked.
bool CPaillettenDlg::Gilt(int band) const {
    if (band == kRechtsB) {
        return m_bTwinRechts != 0;
    }
    if (band == kLinksB) {
        return m_bTwinLinks != 0;
    }
    return true;
}

BOOL CPaillettenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    // The base call has run the first exchange, which bound the picture controls. White is the
    // transparent colour because the pictures are white around the form and in its hole.
    for (CTransparentStatic& bild : m_Bilder) {
        bild.SetTransparent(TRUE, kWeiss);
    }
    return TRUE;
}

void CPaillettenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PA_TAUSCH_LINKS, m_TauschLinks);
    DDX_Control(pDX, IDC_PA_TAUSCH_RECHTS, m_TauschRechts);
    DDX_Control(pDX, IDC_PA_TAUSCH_EINRICHTUNGEN, m_TauschEinrichtungen);
    for (int b = 0; b < kBaender; ++b) {
        DDX_Control(pDX, kIds[b].farbe, m_Farben[size_t(b)]);
        DDX_Control(pDX, kIds[b].bild, m_Bilder[size_t(b)]);
    }
    // Forms (the five ids of a band are not in a row), twins, centred holes.
    for (int b = 0; b < kBaender; ++b) {
        BandWerte& w = m_Baender[size_t(b)];
        const PaillettenBandIds& ids = kIds[b];
        if (pDX->m_bSaveAndValidate) {
            // If no button of the band is checked, the form keeps its former value.
            for (int f = 0; f < kFormen; ++f) {
                if (IsDlgButtonChecked(ids.formen[f]) == BST_CHECKED) {
                    w.form = f;
                }
            }
            w.farbe = m_Farben[size_t(b)].GetColour();
        } else {
            for (int f = 0; f < kFormen; ++f) {
                CheckDlgButton(ids.formen[f], f == w.form ? BST_CHECKED : BST_UNCHECKED);
            }
            m_Farben[size_t(b)].SetColour(w.farbe);
        }
        DDX_Check(pDX, ids.zentrisch, w.zentrisch);
    }
    DDX_Check(pDX, IDC_PA_TWIN_RECHTS, m_bTwinRechts);
    DDX_Check(pDX, IDC_PA_TWIN_LINKS, m_bTwinLinks);
    for (int b = 0; b < kBaender; ++b) {
        const int form = m_Baender[size_t(b)].form;
        // The form may come from the profile or a record. An index outside 0 to 4 checks no radio
        // button and loads no picture.
        if (form >= 0 && form < kFormen) {
            m_Bilder[size_t(b)].LoadBitmapResource(kFormBildErstes + UINT(form));
        }
    }
    // Needs the twin and centring members read above, and runs before the size checks, so enabling
    // is up to date even when a size is then rejected.
    Freigaben();
    // Sizes and hole distances, checked only where they apply.
    for (int b : {int(kRechtsA), int(kLinksA), int(kRechtsB), int(kLinksB)}) {
        BandWerte& w = m_Baender[size_t(b)];
        const PaillettenBandIds& ids = kIds[b];
        // A band that does not apply gets limits wide enough not to reject its disabled fields,
        // which the user could not correct.
        const double min = Gilt(b) ? kMinMm : -1e9;
        const double max = Gilt(b) ? kMaxMm : 1e9;
        DDX_Zehntel(pDX, ids.aussenX, w.aussenX, min, max);
        DDX_Zehntel(pDX, ids.aussenY, w.aussenY, min, max);
        DDX_Zehntel(pDX, ids.innenX, w.innenX, min, max);
        DDX_Zehntel(pDX, ids.innenY, w.innenY, min, max);
        // A centred hole usually has distance 0, below the 0.1 mm minimum, so the real limits hold
        // only when the distance is in use.
        const bool lochGilt = Gilt(b) && !w.zentrisch;
        DDX_Zehntel(pDX, ids.lochAbstand, w.lochAbstand, lochGilt ? kMinMm : -1e9, lochGilt ? kMaxMm : 1e9);
    }
}

// Enables each control according to whether its band applies. The distance field also needs a hole
// that is not centred, so centring disables it even in an applicable band.
void CPaillettenDlg::Freigaben() {
    const auto frei = [this](int id, bool an) {
        if (CWnd* w = GetDlgItem(id)) {
            w->EnableWindow(an);
        }
    };
    for (int b = 0; b < kBaender; ++b) {
        const PaillettenBandIds& ids = kIds[b];
        const bool an = Gilt(b);
        for (int id : ids.formen) {
            frei(id, an);
        }
        for (int id : {ids.innenX, ids.innenY, ids.aussenX, ids.aussenY, ids.zentrisch, ids.farbe}) {
            frei(id, an);
        }
        frei(ids.lochAbstand, an && !m_Baender[size_t(b)].zentrisch);
    }
    Invalidate();
}

// The result is not needed: forms, twins, pictures and enabling are handled before the sizes are
// checked, so a half-typed size does not hold them back.
void CPaillettenDlg::OnDatenNeu() {
    UpdateData(TRUE);
}

void CPaillettenDlg::OnZentrisch(UINT id) {
    for (int b = 0; b < kBaender; ++b) {
        if (int(id) == kIds[b].zentrisch) {
            BandWerte& w = m_Baender[size_t(b)];
            // Reads just this box instead of running a full exchange, so a click here does not
            // check the sizes. The distance itself is kept and counts again once the box is
            // cleared.
            w.zentrisch = IsDlgButtonChecked(int(id)) == BST_CHECKED ? 1 : 0;
            GetDlgItem(kIds[b].lochAbstand)->EnableWindow(Gilt(b) && !w.zentrisch);
            return;
        }
    }
}

void CPaillettenDlg::OnForm(UINT) {
    OnDatenNeu();
}

void CPaillettenDlg::TauscheBaender(int a, int b) {
    // Swaps the whole record, colour and centring included, whether or not band b applies at the
    // moment.
    std::swap(m_Baender[size_t(a)], m_Baender[size_t(b)]);
}

void CPaillettenDlg::OnTauschLinks() {
    // The edits must be in the members before the swap, since the refill below overwrites them. If
    // a size is rejected, nothing is swapped.
    if (!UpdateData(TRUE)) {
        return;
    }
    TauscheBaender(kLinksA, kLinksB);
    // Toggling makes the flag tell odd from even: a second swap restores the bands and returns it
    // to 0.
    m_bLinksGetauscht ^= 1;
    UpdateData(FALSE);
}

void CPaillettenDlg::OnTauschRechts() {
    if (!UpdateData(TRUE)) {
        return;
    }
    TauscheBaender(kRechtsA, kRechtsB);
    m_bRechtsGetauscht ^= 1;
    UpdateData(FALSE);
}

void CPaillettenDlg::OnTauschEinrichtungen() {
    UpdateData(TRUE);
    TauscheBaender(kRechtsA, kLinksA);
    TauscheBaender(kRechtsB, kLinksB);
    std::swap(m_bTwinRechts, m_bTwinLinks);
    // The band flags travel with their device: if only the left bands were swapped before, the
    // right flag is set afterwards and the left one is clear.
    std::swap(m_bLinksGetauscht, m_bRechtsGetauscht);
    m_bEinrichtungenGetauscht ^= 1;
    UpdateData(FALSE);
}

void CPaillettenDlg::OnStandard() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // Writes the outer and inner sizes of one band under the keys the constructor reads.
    const auto groessen = [this](int b) {
        const BandSchluessel& k = kSchluessel[b];
        const BandWerte& w = m_Baender[size_t(b)];
        Schreibe(k.aussen, w.aussenX);
        Schreibe(Y(k.aussen).c_str(), w.aussenY);
        Schreibe(k.innen, w.innenX);
        Schreibe(Y(k.innen).c_str(), w.innenY);
    };
    groessen(kRechtsA);
    groessen(kLinksA);
    Schreibe(kSchluessel[kRechtsA].form, m_Baender[kRechtsA].form);
    Schreibe(kSchluessel[kLinksA].form, m_Baender[kLinksA].form);
    groessen(kRechtsB);
    groessen(kLinksB);
    Schreibe(kSchluessel[kRechtsB].form, m_Baender[kRechtsB].form);
    Schreibe(kSchluessel[kLinksB].form, m_Baender[kLinksB].form);
    for (int b : {int(kRechtsA), int(kLinksA), int(kRechtsB), int(kLinksB)}) {
        const BandWerte& w = m_Baender[size_t(b)];
        // A centred hole is written as 0, which the constructor turns back into a ticked box.
        Schreibe(kSchluessel[b].loch, w.zentrisch ? 0 : w.lochAbstand);
    }
    Schreibe("PaillettenTwin1", m_bTwinRechts);
    Schreibe("PaillettenTwin2", m_bTwinLinks);
}

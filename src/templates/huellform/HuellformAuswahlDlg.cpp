#include "templates/huellform/HuellformAuswahlDlg.h"

#include <strings.h>

#include <cstring>
#include <vector>

#include "common/ProgramFolders.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/core/Profile.h"
#include "platform/core/StringList.h"
#include "platform/ui/controls/ControlStyles.h"
#include "templates/TemplatesResources.h"

namespace {

constexpr char kBibliothekName[] = "zezeve.ini";
constexpr char kSektionPraefix[] = "ENVELOPE";
constexpr size_t kPraefixLaenge = sizeof(kSektionPraefix) - 1;
constexpr DWORD kErsterPuffer = 4096;
// The section list of a library larger than this is read no further.
constexpr DWORD kGroessterPuffer = 1U << 20;

// The section names of the file, NUL-separated; the buffer grows until the
// list fits.
std::vector<char> SektionsNamen(const char* library) {
    std::vector<char> puffer;
    for (DWORD groesse = kErsterPuffer; groesse <= kGroessterPuffer; groesse *= 2) {
        puffer.assign(groesse, '\0');
        const DWORD n =
            GetPrivateProfileString(nullptr, nullptr, "", puffer.data(), groesse, library);
        if (n + 2 < groesse) {
            break;
        }
    }
    return puffer;
}

}  // namespace

CHuellformAuswahlDlg::CHuellformAuswahlDlg(CWnd* parent)
    : CDialog(IDD_HUELLFORM_AUSWAHL, parent), m_strBibliothek(GetBibliothek()) {}

CString CHuellformAuswahlDlg::GetBibliothek() {
    return JoinPfad(GetPfad(kPfadProgramm), kBibliothekName);
}

int CHuellformAuswahlDlg::GetHuellformen(const char* library, CStringList& names) {
    names.RemoveAll();
    if (library == nullptr || *library == '\0') {
        return 0;
    }
    const std::vector<char> puffer = SektionsNamen(library);
    int anzahl = 0;
    for (const char* p = puffer.data(); p < puffer.data() + puffer.size() && *p != '\0';
         p += std::strlen(p) + 1) {
        if (strncasecmp(p, kSektionPraefix, kPraefixLaenge) != 0) {
            continue;
        }
        const char* name = p + kPraefixLaenge;
        if (*name != '\0' && std::strchr(name, '.') == nullptr) {
            names.AddTail(CString(name));
            ++anzahl;
        }
    }
    return anzahl;
}

BOOL CHuellformAuswahlDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_Liste.SubclassDlgItem(IDC_HUELLFORM_LISTE, this);
    m_Bild.SubclassDlgItem(IDC_HUELLFORM_BILD, this);
    CStringList names;
    GetHuellformen(m_strBibliothek, names);
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;) {
        m_Liste.AddString(names.GetNext(pos));
    }
    if (!m_strName.IsEmpty()) {
        m_Liste.SetCurSel(m_Liste.FindStringExact(-1, m_strName));
    }
    ZeigeHuellform();
    return TRUE;
}

void CHuellformAuswahlDlg::ZeigeHuellform() {
    CSFloatVectArray oben;
    CSFloatVectArray unten;
    const int index = m_Liste.GetCurSel();
    if (index >= 0) {
        CString name;
        m_Liste.GetText(index, name);
        LoadEnvelopePoints(name, m_strBibliothek, oben, unten);
    }
    m_Bild.SetKonturen(oben, unten);
}

BOOL CHuellformAuswahlDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_HUELLFORM_LISTE && HIWORD(wParam) == LBN_SELCHANGE) {
        ZeigeHuellform();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CHuellformAuswahlDlg::OnOK() {
    const int index = m_Liste.GetCurSel();
    CString name;
    if (index >= 0) {
        m_Liste.GetText(index, name);
    }
    m_strName = name;
    CDialog::OnOK();
}

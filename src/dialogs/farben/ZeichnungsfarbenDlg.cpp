#include "dialogs/farben/ZeichnungsfarbenDlg.h"

#include <cstdlib>

#include "dialogs/farben/StandardFarbenLeser.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"

BEGIN_MESSAGE_MAP(CZeichnungsfarbenDlg, CFarbEditorDlg)
ON_COMMAND(IDC_ZF_GRUNDEINSTELLUNG, &CZeichnungsfarbenDlg::OnStandard)
END_MESSAGE_MAP()

const int CZeichnungsfarbenDlg::kRadios[kZeichnungsfarben] = {1098, 1252, 1253, 1254, 1255, 1256};
const int CZeichnungsfarbenDlg::kBoxen[kZeichnungsfarben] = {716, 1257, 1258, 1259, 717, 718};

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr short kEditorX = 128;

const char* const kZeilen[kZeichnungsfarben] = {"Hilfslinien",        "aktivierte Linie",
                                                "deaktivierte Linie", "aktivierte Punkte",
                                                "deaktivierte Punkte", "Kreismittelpunkt"};

}  // namespace

void AddZeichnungsfarbenResources() {
    std::vector<DialogItemTemplate> items;
    items.push_back({-1, "BUTTON", BS_GROUPBOX, "horizontal und vertikal", 4, 4, 118, 28});
    for (int i = 0; i < kZeichnungsfarben; ++i) {
        const short y = short(i == 0 ? 16 : 30 + i * 15);
        const DWORD gruppe = i == 0 ? (WS_GROUP | WS_TABSTOP) : 0;
        items.push_back({CZeichnungsfarbenDlg::kRadios[i], "BUTTON", BS_AUTORADIOBUTTON | gruppe, kZeilen[i],
                         10, y, 80, 10});
        items.push_back({CZeichnungsfarbenDlg::kBoxen[i], "STATIC", SS_LEFT, "", 94, y, 22, 10});
    }
    CFarbEditorDlg::EditorItems(items, IDC_ZF_GRUNDEINSTELLUNG, 64, kEditorX, "<== zuweisen", "laden ==>");
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), IDD_ZEICHNUNGSFARBEN,
                          {"Zeichnungsfarben", kModal, 0, 0, 344, 180, "MS Sans Serif", 8, items});
}

CZeichnungsfarbenDlg::CZeichnungsfarbenDlg(CWnd* parent)
    : CFarbEditorDlg(IDD_ZEICHNUNGSFARBEN, parent, m_Farben, kRadios, kBoxen, kZeichnungsfarben) {
    AddZeichnungsfarbenResources();
}

// The reader gives line active, inactive, point active (dropped here),
// inactive, selected and centre.
void CZeichnungsfarbenDlg::StandardFarbenLesen() {
    if (const CStandardFarbenLeser* leser = GetStandardFarbenLeser()) {
        COLORREF* const ziele[kStandardHilfslinienFarben] = {&m_Farben[1], &m_Farben[2], nullptr,
                                                             &m_Farben[4], &m_Farben[3], &m_Farben[5]};
        leser->ReadHelplineColours(ziele);
    }
    const std::string text = ::GetProfileString("Helplines", "Standard Color", "0");
    m_Farben[0] = COLORREF(std::atol(text.c_str()));
}

/*
 * Lays out a dialog with seven rows of two colours and connects it to the shared colour editor.
 * The index i = 2 * row + variant ties kRadios, kBoxen and m_Farben together, so all three must
 * keep the same order. The constructor registers the template; the overrides supply the standard
 * colours and the focus after an assignment.
 */
#include "dialogs/farben/LinienfarbenDlg.h"

#include "dialogs/farben/StandardFarbenLeser.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"

BEGIN_MESSAGE_MAP(CLinienfarbenDlg, CFarbEditorDlg)
ON_COMMAND(IDC_LF_GRUNDEINSTELLUNG, &CLinienfarbenDlg::OnStandard)
END_MESSAGE_MAP()

// Index order: per role the activated, then the deactivated variant.
const int CLinienfarbenDlg::kRadios[kObjektFarbenAnzahl] = {1095, 1680, 1098, 1102, 1099, 1103, 1100,
                                                            1104, 1097, 1105, 1096, 1106, 1101, 1107};
const int CLinienfarbenDlg::kBoxen[kObjektFarbenAnzahl] = {740, 741, 742, 743, 744, 745, 746,
                                                           747, 748, 749, 750, 751, 752, 753};

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr short kEditorX = 146;

const char* const kRollen[kObjektFarbenAnzahl / 2] = {"Hauptkontur", "Nebenkontur", "Loch",      "Insel",
                                                      "Stichlage",   "Teilungslinie", "Konturschnitte"};

}  // namespace

void AddLinienfarbenResources() {
    std::vector<DialogItemTemplate> items;
    items.push_back({-1, "STATIC", SS_LEFT, "aktiviert:", 62, 8, 40, 8});
    items.push_back({-1, "STATIC", SS_LEFT, "deaktiviert:", 102, 8, 40, 8});
    for (int r = 0; r < kObjektFarbenAnzahl / 2; ++r) {
        const short y = short(20 + r * 15);
        // The first label gets an ID because NachZuweisen looks it up.
        items.push_back({r == 0 ? IDC_LF_HAUPTKONTUR : -1, "STATIC", SS_LEFT, kRollen[r], 8, short(y + 1), 52, 8});
        for (int v = 0; v < 2; ++v) {
            const int i = 2 * r + v;
            // Row 3, deactivated: i = 7, x = 102, y = 65, with the colour box at x = 114.
            const short x = short(62 + v * 40);
            // Only the first radio button starts a group, so the buttons of all rows belong
            // together and choosing one clears the others.
            const DWORD gruppe = i == 0 ? (WS_GROUP | WS_TABSTOP) : 0;
            items.push_back({CLinienfarbenDlg::kRadios[i], "BUTTON", BS_AUTORADIOBUTTON | gruppe, "", x, y, 10, 10});
            items.push_back({CLinienfarbenDlg::kBoxen[i], "STATIC", SS_LEFT, "", short(x + 12), y, 22, 10});
        }
    }
    CFarbEditorDlg::EditorItems(items, IDC_LF_GRUNDEINSTELLUNG, 84, kEditorX, "zuweisen\n<== ", "laden\n==>");
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), IDD_LINIENFARBEN,
                          {"Linienfarben", kModal, 0, 0, 362, 180, "MS Sans Serif", 8, items});
}

// The base is constructed before m_Farben, so its constructor can keep the array's address but
// must not read colours from it.
CLinienfarbenDlg::CLinienfarbenDlg(CWnd* parent)
    : CFarbEditorDlg(IDD_LINIENFARBEN, parent, m_Farben, kRadios, kBoxen, kObjektFarbenAnzahl) {
    AddLinienfarbenResources();
}

void CLinienfarbenDlg::StandardFarbenLesen() {
    const CStandardFarbenLeser* leser = GetStandardFarbenLeser();
    if (leser == nullptr) {
        return;
    }
    // One pointer per colour lets the reader write straight into m_Farben.
    COLORREF* ziele[kObjektFarbenAnzahl];
    for (int i = 0; i < kObjektFarbenAnzahl; ++i) {
        ziele[i] = &m_Farben[i];
    }
    leser->ReadStandardObjektFarben(ziele);
}

void CLinienfarbenDlg::NachZuweisen() {
    if (CWnd* label = GetDlgItem(IDC_LF_HAUPTKONTUR)) {
        label->SetFocus();
    }
}

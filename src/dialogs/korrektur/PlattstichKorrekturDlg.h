#pragma once
// Dialog 805 "Plattstichkorrektur": the parameters of a satin width
// correction of the marked blocks, by side (both sides alike or each
// apart) or by axis. "Vorschau" draws corrected copies of the blocks into
// the design view; the design itself stays as it is until the opener runs
// the correction as a command.

#include "platform/ui/controls/Button.h"
#include "platform/ui/dialogs/Dialog.h"

class CBausteinList;
class CDC;
class CDarstellungsKontext;
class CEdit_View;

constexpr UINT IDD_PLATTSTICH_KORREKTUR = 805;
constexpr int IDC_PK_WINKEL = 1116;
constexpr int IDC_PK_BEIDSEITIG = 1160;
constexpr int IDC_PK_SEITE1_LABEL = 1161;
constexpr int IDC_PK_SEITE2_LABEL = 1162;
constexpr int IDC_PK_SEITE1 = 1163;
constexpr int IDC_PK_SEITE2 = 1164;
constexpr int IDC_PK_BEIDE_LABEL = 1165;
constexpr int IDC_PK_BEIDE = 1166;
constexpr int IDC_PK_ACHSENBEZOGEN = 1167;
constexpr int IDC_PK_X_LABEL = 1168;
constexpr int IDC_PK_X = 1169;
constexpr int IDC_PK_Y_LABEL = 1170;
constexpr int IDC_PK_Y = 1171;
constexpr int IDC_PK_PROZENT1 = 1172;
constexpr int IDC_PK_PROZENT2 = 1173;
constexpr int IDC_PK_VORSCHAU = 3;

class CPlattstichKorrekturDlg : public CDialog {
    DECLARE_DYNAMIC(CPlattstichKorrekturDlg)
    DECLARE_MESSAGE_MAP()
public:
    enum Modus : int { kSeitenbezogen = 1, kAchsenbezogen = 2 };

    explicit CPlattstichKorrekturDlg(CWnd* parent = nullptr);

    void SetView(CEdit_View* view) { m_pView = view; }
    void SetBausteine(CBausteinList* bausteine) { m_pBausteine = bausteine; }

    // The first argument of the block correction: the mode in the low byte,
    // the angle above it.
    int GetGepackt() const { return m_nModus | (m_nWinkel << 8); }

    // Draws a corrected copy of each block into the context through the
    // given drawing settings; the blocks themselves are not touched.
    static void ZeichneKorrigiert(CDC* dc, const CBausteinList& bausteine, const CDarstellungsKontext& vorlage,
                                  int gepackt, int seite1, int seite2);

    int m_nSeite1 = 100;  // percent
    int m_nSeite2 = 100;
    int m_nWinkel = 45;   // degrees
    int m_nModus = kSeitenbezogen;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnVorschau();
    void OnKontrollkaestchen();
    // Shows the pair of edits that fits the two check boxes.
    void Anordnen();
    void Zeige(int id, bool zeigen);
    // Repaints the view at once, so that a preview drawn into it goes.
    void NeuZeichnen();

    CEdit_View* m_pView = nullptr;
    CBausteinList* m_pBausteine = nullptr;
    CButton m_Achsenbezogen;
    CButton m_Beidseitig;
};

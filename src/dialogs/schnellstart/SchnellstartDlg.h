#pragma once
// "Schnellstart Leiste": the start panel with eight picture buttons for
// the first step of the work, drawn over a background picture. The
// pressed button's id is the answer; the main frame acts on it. The check
// box "nicht mehr anzeigen" stops the automatic showing at start
// ("Einstellungen", "ShowAuswahl").

#include "platform/ui/MessageMap.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_SCHNELLSTART = 243;
constexpr UINT IDB_SS_HINTERGRUND = 243;
constexpr int IDC_SS_NEU = 1590;
constexpr int IDC_SS_OEFFNEN = 1589;
constexpr int IDC_SS_LETZTES = 1591;
constexpr int IDC_SS_SCHABLONE = 1635;
constexpr int IDC_SS_DRUCK = 1593;
constexpr int IDC_SS_MASCHINE = 1592;
constexpr int IDC_SS_BACKUP = 1594;
constexpr int IDC_SS_EXIT = 1637;
constexpr int IDC_SS_NICHT_MEHR = 1605;
constexpr int IDC_SS_NICHT_MEHR_TEXT = 1735;

// The eight buttons in their rows; each has a picture and a tooltip text
// under its own id.
constexpr int kSchnellstartKnoepfe[] = {IDC_SS_NEU,   IDC_SS_OEFFNEN,  IDC_SS_LETZTES, IDC_SS_SCHABLONE,
                                        IDC_SS_DRUCK, IDC_SS_MASCHINE, IDC_SS_BACKUP,  IDC_SS_EXIT};

void AddSchnellstartResources();

// Whether the panel shows itself at start (1, the default).
bool IsSchnellstartAutomatisch();

class CSchnellstartDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CSchnellstartDlg(CWnd* parent = nullptr);

    static constexpr int kBildBreite = 96;
    static constexpr int kBildHoehe = 80;
    // How far a button picture moves off centre: down-right when pressed,
    // up-left when released.
    static constexpr int kVersatz = 2;

    // Draws a button's picture as the panel does: centred in the item
    // rectangle and shifted by its state, white left out, greyed when
    // disabled. Public for the pixel checks of the tests.
    void ZeichneKnopf(CDC* dc, int id, const CRect& item, UINT state);
    // The background under a client rectangle, stretched from the picture,
    // drawn into a context whose origin lies at `ursprung` of the client.
    void ZeichneHintergrund(CDC* dc, const CRect& ziel, CPoint ursprung);

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnDestroy();
    void OnKnopf(UINT id);
    void OnNichtMehrText();
    BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);

private:
    void DrawItem(const DRAWITEMSTRUCT& item);

    HGDIOBJ m_hHohlerPinsel;
};

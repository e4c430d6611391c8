// The dialogs and the writer the design view's drawing-line commands and
// the line-use tool reach, as the program has them: the coordinate
// cleaning dialog in its drawing-line form, the freehand settings, the DXF
// export and the palette "Linien verwenden".

#include "dialogs/bearbeiten/SaeubernDlg.h"
#include "dialogs/einstellungen/EinfacheEinstellungen.h"
#include "vektor/DxfExportBefehl.h"
#include "views/edit/EditView.h"
#include "views/tools/BSModusLinieVerwenden.h"
#include "views/werkzeug/LinienVerwendenDlg.h"

namespace {

INT_PTR ZeichnungSaeubern(CWnd* parent, WORD& optionen, short& mindestabstand) {
    CKoordinatenSaeubernDlg dlg(parent);
    dlg.SetStichdistanzModus(false);
    const INT_PTR antwort = dlg.DoModal();
    if (antwort == IDOK) {
        // GetResult always fills two distances. This form has no use for the stitch distance, so
        // it goes into a local and is dropped. On any answer but OK neither reference is written.
        short stichdistanz = 0;
        optionen = dlg.GetResult(mindestabstand, stichdistanz);
    }
    return antwort;
}

INT_PTR ZeichnungFreihand(CWnd* parent, BOOL& aktiv) {
    CFreihandDlg dlg(parent);
    // Comparing with FALSE turns any nonzero BOOL, such as 2, into true.
    dlg.AusEinstellungen(aktiv != FALSE);
    const INT_PTR antwort = dlg.DoModal();
    if (antwort == IDOK) {
        // Stores the settings on OK only; the caller's flag is updated in the same step so the two
        // agree.
        dlg.InEinstellungen();
        aktiv = dlg.m_bAktiv;
    }
    return antwort;
}

// The modeless palette beside the view, gone with the object.
class CProgrammLinienPalette : public BSModusLinieVerwenden::Palette {
public:
    explicit CProgrammLinienPalette(CEdit_View* view) : m_Dlg(view) {
        // The result is not checked here. If creation fails m_hWnd stays null, and the methods
        // that need a window test for that and do nothing.
        m_Dlg.Create(IDD_LINIEN_VERWENDEN, view);
    }
    ~CProgrammLinienPalette() override {
        // The window has to go before the member m_Dlg is destroyed. The test covers a window that
        // was never created or is already gone.
        if (m_Dlg.m_hWnd != nullptr) {
            m_Dlg.DestroyWindow();
        }
    }
    void SetButtonStates(UINT knoepfe) override {
        if (m_Dlg.m_hWnd != nullptr) {
            m_Dlg.SetButtonStates(knoepfe);
        }
    }
    void Zeige() override {
        if (m_Dlg.m_hWnd != nullptr) {
            // Shows the palette without activating it, so the active window keeps the keyboard.
            m_Dlg.ShowWindow(SW_SHOWNOACTIVATE);
        }
    }
    // The result lives in the dialog object, not in its window, so reading and setting it works
    // without a window too.
    int GetErgebnis() const override { return m_Dlg.m_nErgebnis; }
    void SetErgebnis(int ergebnis) override { m_Dlg.m_nErgebnis = ergebnis; }
    CLinienVerwendenDlg& GetDialog() { return m_Dlg; }

private:
    CLinienVerwendenDlg m_Dlg;
};

std::unique_ptr<BSModusLinieVerwenden::Palette> ErzeugeLinienPalette(CEdit_View* view) {
    // The caller owns the palette, and releasing it closes the window.
    return std::make_unique<CProgrammLinienPalette>(view);
}

struct ZeichnungDialogeInstallation {
    ZeichnungDialogeInstallation() {
        CEdit_View::ZeichnungDialoge dialoge;
        dialoge.saeubern = &ZeichnungSaeubern;
        dialoge.freihand = &ZeichnungFreihand;
        dialoge.dxfExport = &ZeichnungAlsDxfExportieren;
        CEdit_View::SetZeichnungDialoge(dialoge);
        // The factory is only stored here; a palette comes into being when it is called with a
        // view.
        BSModusLinieVerwenden::SetPaletteFabrik(&ErzeugeLinienPalette);
    }
    ~ZeichnungDialogeInstallation() {
        // Undoes the constructor in reverse order, leaving a null factory and an empty set of
        // dialogs.
        BSModusLinieVerwenden::SetPaletteFabrik(nullptr);
        CEdit_View::SetZeichnungDialoge(CEdit_View::ZeichnungDialoge());
    }
};

ZeichnungDialogeInstallation g_ZeichnungDialoge;

}  // namespace

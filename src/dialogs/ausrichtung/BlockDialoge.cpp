#include "dialogs/ausrichtung/BlockDialoge.h"

#include "dialogs/ausrichtung/AusrichtungDlg.h"
#include "dialogs/transform/StichdatenDlg.h"
#include "views/edit/EditView.h"

namespace {

INT_PTR Ausrichtung(CWnd* parent, bool voll, int& modus, std::array<int32_t, 4>& raender) {
    CAusrichtungDlg dlg(voll, parent);
    const INT_PTR antwort = dlg.DoModal();
    if (antwort == IDOK) {
        std::array<int, 4> abstaende{};
        modus = dlg.GetResult(abstaende);
        for (size_t i = 0; i < raender.size(); ++i) {
            raender[i] = abstaende[i];
        }
    }
    return antwort;
}

INT_PTR Duplizierverschiebung(CWnd* parent) {
    CDuplizierVerschiebungDlg dlg(parent);
    return dlg.DoModal();
}

}  // namespace

void InstallBlockDialoge() {
    CEdit_View::BlockDialoge dialoge;
    dialoge.ausrichtung = &Ausrichtung;
    dialoge.duplizierverschiebung = &Duplizierverschiebung;
    CEdit_View::SetBlockDialoge(dialoge);
}

// The exported colour dialogs: each call switches to the library's module,
// runs its dialog owned by the caller's window and keeps nothing; failures
// come back as results, never as exceptions.

#include "muster/Kalvo.h"
#include "muster/farbdlg/FarbDlgTexte.h"
#include "muster/farbdlg/FarbeEinstellenDlg.h"
#include "muster/frame/KalvoApp.h"

namespace {

template <class F>
int OhneAusnahme(F&& f) {
    try {
        return f();
    } catch (...) {
        return 0;
    }
}

// The caller's window as the dialog's parent; the library keeps none.
CWnd* Eltern(HWND eltern) {
    return eltern != nullptr ? CWnd::FromHandle(eltern) : nullptr;
}

}  // namespace

extern "C" {

KALVO_API int FarbeDefinieren(HWND eltern, int sprache, COLORREF* farbe) {
    KALVO_MODUL;
    return OhneAusnahme([&] {
        if (farbe == nullptr) {
            return FALSE;
        }
        CFarbeEinstellenDlg dlg(IDD_FARBE_EINSTELLEN + UINT(farbdlg::Sprache(sprache)), Eltern(eltern));
        dlg.SetFarbe(*farbe);
        if (dlg.DoModal() != IDOK) {
            return FALSE;
        }
        *farbe = dlg.GetFarbe();
        return TRUE;
    });
}

}  // extern "C"

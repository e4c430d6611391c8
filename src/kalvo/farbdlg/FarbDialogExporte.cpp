// The exported colour dialogs: each call switches to the library's module,
// runs its dialog owned by the caller's window and keeps nothing; failures
// come back as results, never as exceptions.

#include "kalvo/Kalvo.h"
#include "kalvo/farbdlg/FarbDlgTexte.h"
#include "kalvo/farbdlg/FarbeEinstellenDlg.h"
#include "kalvo/farbdlg/StandardfarbenDlg.h"
#include "kalvo/farben/FarbSatz.h"

#include <cstring>
#include "kalvo/frame/KalvoApp.h"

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

constexpr unsigned kSpracheMaske = 0xFF;
constexpr unsigned kNurAnsicht = 0x100;
constexpr int kArtVerschiebung = 8;
constexpr int kPfadPuffer = 260;               // the caller's path buffer
constexpr unsigned kLaengsteBewegung = 16000;  // the preview draws every movement
constexpr int kDatenArt = 44;                  // where the description keeps the data kind

UINT Vorlage(unsigned flags) {
    return IDD_STANDARDFARBEN + UINT(farbdlg::Sprache(int(flags & kSpracheMaske)));
}

}  // namespace

extern "C" {

KALVO_API int FarbeDefinieren(HWND eltern, int sprache, COLORREF* farbe) {
    KALVO_MODUL;
    return OhneAusnahme([&] {
        if (farbe == nullptr) {
            return FALSE;
        }
        CFarbeEinstellenDlg dlg(IDD_FARBE_EINSTELLEN + UINT(farbdlg::Sprache(sprache)),
                                Eltern(eltern));
        dlg.SetFarbe(*farbe);
        if (dlg.DoModal() != IDOK) {
            return FALSE;
        }
        *farbe = dlg.GetFarbe();
        return TRUE;
    });
}

KALVO_API int Farbauswahl(const char* pfad, const void* block, unsigned int flags, HWND eltern) {
    KALVO_MODUL;
    return OhneAusnahme([&] {
        CStandardfarbenDlg dlg(Vorlage(flags), Eltern(eltern));
        dlg.SetNurAnsicht((flags & kNurAnsicht) != 0);
        if (block != nullptr) {
            const BYTE* b = static_cast<const BYTE*>(block);
            CMusterDarst muster(nullptr, pfad, b[kDatenArt] | b[kDatenArt + 1] << 8, 0,
                                kLaengsteBewegung);
            dlg.SetMuster(&muster, block);
            return dlg.DoModal() == IDCANCEL ? 0 : 1;
        }
        CFarbSatz satz;
        satz.nArt = FARBART_DRUCKER;
        satz.Laden(nullptr);
        dlg.SetFarbSatz(&satz);
        return dlg.DoModal() == IDCANCEL ? 0 : 1;
    });
}

KALVO_API int StandardfarbenAuswahl(unsigned int flags, HWND eltern) {
    KALVO_MODUL;
    return OhneAusnahme([&] {
        CFarbSatz satz;
        satz.nArt = int(flags >> kArtVerschiebung & kSpracheMaske) + 1;
        satz.Laden(nullptr);
        CStandardfarbenDlg dlg(Vorlage(flags), Eltern(eltern));
        dlg.SetFarbSatz(&satz);
        return dlg.DoModal() == IDCANCEL ? FALSE : TRUE;
    });
}

KALVO_API int StandardfarbenAuswahlEx(unsigned int flags, HWND eltern, char* pfad) {
    KALVO_MODUL;
    return OhneAusnahme([&] {
        if (pfad == nullptr) {
            return FALSE;
        }
        CFarbSatz satz;
        CStandardfarbenDlg dlg(Vorlage(flags), Eltern(eltern));
        const CString gegeben(std::string(pfad, strnlen(pfad, kPfadPuffer)).c_str());
        if (gegeben.IsEmpty()) {
            // A new table starts from the display colours, not yet named.
            satz.nArt = FARBART_DARSTELLUNG;
            dlg.SetNadelAnzahl(satz.Laden(nullptr));
            satz.nArt = FARBART_NADELTABELLE;
            dlg.SetPfad(CStandardfarbenDlg::kNeuerPfad);
            dlg.SetGeaendert(true);
        } else {
            satz.nArt = FARBART_NADELTABELLE;
            dlg.SetNadelAnzahl(satz.Laden(gegeben));
            dlg.SetPfad(gegeben);
        }
        dlg.SetFarbSatz(&satz);
        if (dlg.DoModal() == IDCANCEL) {
            return FALSE;
        }
        const CString& ende = dlg.GetPfad();
        if (ende == CStandardfarbenDlg::kNeuerPfad) {
            return TRUE;
        }
        // A path longer than the caller's buffer is not cut: the caller
        // keeps its own and learns of it.
        if (ende.GetLength() >= kPfadPuffer) {
            return FALSE;
        }
        std::memcpy(pfad, static_cast<const char*>(ende), size_t(ende.GetLength()) + 1);
        return TRUE;
    });
}

}  // extern "C"

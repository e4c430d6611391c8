/*
 * Connects the edit view with its display dialogs through a table of function pointers, which
 * InstallAnzeigeDialoge fills and RemoveAnzeigeDialoge empties. The modal functions copy the
 * caller's values into a dialog, run it and copy them back on IDOK alone, so any other answer
 * leaves the caller's data as it was. The modeless ones create a window for the view, which later
 * asks for its values through a matching function. The stitch-out dialog is held by an adapter
 * object instead, so its window lives as long as that object.
 */
#include "dialogs/anzeige/AnzeigeDialoge.h"

#include <cmath>
#include <memory>

#include "dialogs/farben/LinienfarbenDlg.h"
#include "dialogs/farben/ZeichnungsfarbenDlg.h"
#include "dialogs/layout/GitterDlg.h"
#include "dialogs/layout/HilfslinienDlg.h"
#include "dialogs/rapport/RapportDarstellungDlg.h"
#include "dialogs/stickablauf/StickAblaufDlg.h"
#include "dialogs/suchen/MarkierungenDlg.h"
#include "dialogs/verimo/VerimoEinstellungDlg.h"
#include "views/edit/EditView.h"

namespace {

// Reads exactly three bytes from optionen, so the caller's array must have them. They just tell
// the dialog about the machine; the mask is the one value handed back.
INT_PTR Markierungen(CWnd* parent, const BYTE optionen[3], DWORD& maske) {
    CMarkierungenDlg dlg(parent);
    dlg.m_Typ.schiffli = optionen[0];
    dlg.m_Typ.kopfart = optionen[1];
    dlg.m_Typ.kopfart2 = optionen[2];
    dlg.SetMarkierungsMaske(maske);
    const INT_PTR antwort = dlg.DoModal();
    if (antwort == IDOK) {
        maske = dlg.GetMarkierungsMaske();
    }
    return antwort;
}

INT_PTR Gitter(CWnd* parent, EditRaster& raster, int rapportOption, int32_t rapport) {
    CGitterDlg dlg(parent);
    dlg.m_Gitter.horizontal = raster.abstandX;
    dlg.m_Gitter.vertikal = raster.abstandY;
    dlg.m_Gitter.anzeigen = raster.sichtbar ? 1 : 0;
    // Styles 1 and 2 map to crosses and lines, every other value to dots. The mapping back after
    // OK gives 0 for dots, so an unknown style such as 5 comes back as 0.
    dlg.m_Gitter.form = uint16_t(raster.stil == 1 ? kGitterKreuze : raster.stil == 2 ? kGitterLinien : kGitterPunkte);
    dlg.m_Gitter.rapport = raster.maschinenRaster ? 1 : 0;
    dlg.m_nRapport = rapport;
    dlg.m_bRapportVertikal = rapportOption;
    const INT_PTR antwort = dlg.DoModal();
    if (antwort == IDOK) {
        raster.abstandX = dlg.m_Gitter.horizontal;
        raster.abstandY = dlg.m_Gitter.vertikal;
        raster.sichtbar = dlg.m_Gitter.anzeigen != 0 ? TRUE : FALSE;
        raster.stil = dlg.m_Gitter.form == kGitterKreuze ? 1 : dlg.m_Gitter.form == kGitterLinien ? 2 : 0;
        raster.maschinenRaster = dlg.m_Gitter.rapport != 0 ? TRUE : FALSE;
    }
    return antwort;
}

// Replaces the target's contents, as does the overload for the other direction; both keep order
// and duplicates.
void Kopiere(const std::vector<int>& von, CIntArray& nach) {
    nach.RemoveAll();
    for (int wert : von) {
        nach.Add(wert);
    }
}

void Kopiere(const CIntArray& von, std::vector<int>& nach) {
    nach.clear();
    for (INT_PTR i = 0; i < von.GetSize(); ++i) {
        nach.push_back(von[i]);
    }
}

INT_PTR Hilfslinien(CWnd* parent, std::vector<int>& horizontal, std::vector<int>& vertikal,
                    BOOL& anzeigen) {
    CHilfslinienDlg dlg(parent);
    Kopiere(horizontal, dlg.m_Horizontal);
    Kopiere(vertikal, dlg.m_Vertikal);
    dlg.m_bAnzeigen = anzeigen ? 1 : 0;
    const INT_PTR antwort = dlg.DoModal();
    if (antwort == IDOK) {
        Kopiere(dlg.m_Horizontal, horizontal);
        Kopiere(dlg.m_Vertikal, vertikal);
        anzeigen = dlg.m_bAnzeigen != 0 ? TRUE : FALSE;
    }
    return antwort;
}

// One body for both colour dialogs. Dlg needs an m_Farben with at least N entries, and farben must
// point to N colours, since the pointer carries no length.
template <class Dlg, int N>
INT_PTR Farben(CWnd* parent, COLORREF* farben) {
    Dlg dlg(parent);
    for (int i = 0; i < N; ++i) {
        dlg.m_Farben[i] = farben[i];
    }
    const INT_PTR antwort = dlg.DoModal();
    if (antwort == IDOK) {
        for (int i = 0; i < N; ++i) {
            farben[i] = dlg.m_Farben[i];
        }
    }
    return antwort;
}

CWnd* RapportFenster(CEdit_View* view, int form) {
    return new CRapportDarstellungDlg(view, form != 0 ? TRUE : FALSE);
}

// The view passes its window as a plain CWnd. A null pointer or a window of another class fails
// the cast, giving FALSE with werte untouched.
BOOL RapportWerte(CWnd* fenster, CEdit_View::RapportWerte& werte) {
    auto* dlg = dynamic_cast<CRapportDarstellungDlg*>(fenster);
    if (dlg == nullptr) {
        return FALSE;
    }
    werte.anzahl = dlg->m_nAnzahl;
    werte.beidseitig = dlg->m_bBeidseitig != 0 ? TRUE : FALSE;
    werte.farbe = dlg->GetRapportFarbe();
    return TRUE;
}

// Dialog 249 as a child of the view, shown.
CWnd* VerimoFenster(CEdit_View* view) {
    // Held by the unique_ptr until creation has succeeded, so a failed Create frees the object and
    // returns null. After release the caller holds the plain pointer.
    auto dlg = std::make_unique<CVerimoEinstellungDlg>();
    if (!dlg->Create(view)) {
        return nullptr;
    }
    dlg->ShowWindow(SW_SHOW);
    return dlg.release();
}

// Same cast rule as RapportWerte. The line width is converted to whole thousandths of a millimetre
// with rounding, so 0.12 becomes 120 even if the product falls slightly short.
BOOL VerimoWerte(CWnd* fenster, CEdit_View::VerimoWerte& werte) {
    auto* dlg = dynamic_cast<CVerimoEinstellungDlg*>(fenster);
    if (dlg == nullptr) {
        return FALSE;
    }
    // The window keeps the width in millimetres.
    werte.strichdicke = int(std::lround(dlg->m_dStrichdicke * 1000.0));
    werte.helligkeit = dlg->m_nHelligkeit;
    werte.winkel = dlg->m_nWinkel;
    werte.beleuchtung = dlg->m_bLichtquelle;
    werte.ausblendenAktiv = dlg->m_bAusblendenAktiv;
    werte.ausblendenAb = dlg->m_nAusblendenAb;
    werte.fadenschneiden = dlg->m_bFadenschneiden;
    return TRUE;
}

// The stitch-out dialog as the view holds it; its window goes with it.
class StickAblaufFenster : public CEdit_View::StickAblaufFenster {
public:
    // Takes the window down while m_Dlg is still whole, as members are destroyed after this body.
    // The handle is null if Create failed or the window is already gone.
    ~StickAblaufFenster() override {
        if (m_Dlg.m_hWnd != nullptr) {
            m_Dlg.DestroyWindow();
        }
    }
    BOOL Oeffne(CEdit_View* view) {
        if (!m_Dlg.Create(view)) {
            return FALSE;
        }
        m_Dlg.ShowWindow(SW_SHOW);
        return TRUE;
    }
    BOOL GetRange(int& start, int& current) const override { return m_Dlg.GetRange(start, current); }
    void Paint(CDC* dc) override { m_Dlg.Paint(dc); }
    BOOL HandleKey(UINT key) override { return m_Dlg.HandleKey(key); }
    // Does nothing without a window, so the view may call it after the dialog has been closed.
    void Zeige(BOOL zeigen) override {
        if (m_Dlg.m_hWnd != nullptr) {
            m_Dlg.ShowWindow(zeigen ? SW_SHOW : SW_HIDE);
        }
    }

private:
    CStickAblaufDlg m_Dlg;
};

// Returns null if the window cannot be created; the adapter is then destroyed here, and the view
// never gets one without a window.
std::unique_ptr<CEdit_View::StickAblaufFenster> OeffneStickAblauf(CEdit_View* view) {
    auto fenster = std::make_unique<StickAblaufFenster>();
    if (!fenster->Oeffne(view)) {
        return nullptr;
    }
    return fenster;
}

}  // namespace

// Must run before the view opens one of these dialogs. The table is handed over as a whole, so an
// entry not set here keeps its default from CEdit_View::AnzeigeDialoge.
void InstallAnzeigeDialoge() {
    CEdit_View::AnzeigeDialoge dialoge;
    dialoge.markierungen = &Markierungen;
    dialoge.gitter = &Gitter;
    dialoge.hilfslinien = &Hilfslinien;
    dialoge.linienfarben = &Farben<CLinienfarbenDlg, kObjektFarbenAnzahl>;
    dialoge.zeichnungsfarben = &Farben<CZeichnungsfarbenDlg, kZeichnungsfarben>;
    dialoge.rapportFenster = &RapportFenster;
    dialoge.rapportWerte = &RapportWerte;
    dialoge.verimoFenster = &VerimoFenster;
    dialoge.verimoWerte = &VerimoWerte;
    CEdit_View::SetAnzeigeDialoge(dialoge);
    CEdit_View::SetStickAblaufErzeuger(&OeffneStickAblauf);
}

// Undoes both registrations of InstallAnzeigeDialoge: a default table replaces the functions and
// the stitch-out creator becomes null.
void RemoveAnzeigeDialoge() {
    CEdit_View::SetAnzeigeDialoge(CEdit_View::AnzeigeDialoge());
    CEdit_View::SetStickAblaufErzeuger(nullptr);
}

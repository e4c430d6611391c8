// The design views' starting display settings are the application's: a
// view opened without an active design view takes them, a closing view
// gives its own back. The program's object translates between its stored
// form and the views' packed record.

#include "app/AnzeigeEinstellungen.h"
#include "app/MainFrame.h"
#include "app/ParaBarRegistry.h"
#include "app/QuilletApp.h"
#include "bars/BausteinParaBar.h"
#include "bars/HelplineParaBar.h"
#include "bars/ProgParaBar.h"
#include "bars/alphabet/AlphEditParaBar.h"
#include "bars/textbar/TextParaBar.h"
#include "dialogs/anzeige/AnzeigeDialoge.h"
#include "dialogs/ausrichtung/BlockDialoge.h"
#include "dialogs/suchen/SuchenDlg.h"
#include "dialogs/zoom/ZoomfaktorDlg.h"
#include "model/EingabeKontext.h"
#include "platform/ui/Input.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"
#include "views/edit/EditViewVorgaben.h"
#include "views/fadenkreuz/FadenkreuzObjekt.h"
#include "views/tablet/TablettObjekt.h"
#include "views/tools/WerkzeugHilfen.h"
#include "views/verimo/VerimoAusgabe.h"
#include "views/zoom/ZoomWerte.h"

namespace {

// The design views show the parameter bar of their mode in the main frame.
void ZeigeParaBar(int mode, int variante, int x, int y) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->SwitchParaBar(mode, variante, x, y);
    }
}

// Film (32958): the strip hidden when shown, else shown for the view.
void FilmUmschalten(CEdit_View* view) {
    if (CMainFrame* frame = GetMainFrame()) {
        if (frame->IsFilmStripVisible()) {
            frame->HideFilmStrip();
        } else {
            frame->ShowFilmStrip(view);
        }
    }
}

bool FilmSichtbar() {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr && frame->IsFilmStripVisible();
}

int FilmTab() {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? frame->IsFilmStripStickreihenfolge() : -1;
}

void TrennButton(UINT command, int image) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->SetTrennButton(command, image);
    }
}

bool SuchenSichtbar() {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr && frame->HasSuchenDlg() && frame->GetSuchenDlg()->IsWindowVisible();
}

bool Steuerprogramm() {
    const CMainFrame* frame = GetMainFrame();
    return frame != nullptr && frame->IsEingebettet();
}

void SuchenZeigen(const SuchKriterien& kriterien) {
    if (CMainFrame* frame = GetMainFrame(); frame != nullptr && frame->ShowSuchen()) {
        frame->SetSuchenKriterien(kriterien);
    }
}

bool SuchenKriterien(SuchKriterien& kriterien) {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr && frame->GetSuchenKriterien(kriterien);
}

void SuchenSchliessen() {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->CloseSuchen();
    }
}

void PopupSchliessen() {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->RetractPopupPalettes();
    }
}

void StartEndMarken(int start, int ende) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->ShowStartEndMarks(start, ende);
    }
}

// The stitch-programming bar, when it is the frame's, refills its lists.
void StichartListenNeu(uint16_t command) {
    CMainFrame* frame = GetMainFrame();
    if (auto* bar = dynamic_cast<CProgParaBar*>(frame != nullptr ? frame->GetParaBar() : nullptr)) {
        bar->FillStichartCombos(command);
    }
}

// A right click in a tool shows the tool's bar at the cursor.
void ZeigeParaBarAmPunkt(int werkzeug, int x, int y) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->SwitchParaBar(werkzeug, 0, x, y);
    }
}

// The zoom-factor dialog at the cursor, starting with the factor typed last.
BOOL FrageZoomfaktor(CWnd* parent, double maxFaktor, double aktuell, double& faktor) {
    CZoomfaktorDlg dlg(parent);
    dlg.m_fFaktor = zoomwerte::GetLetzterZoomfaktor();
    dlg.m_fMaxFaktor = maxFaktor;
    POINT cursor{0, 0};
    ::GetCursorPos(&cursor);
    dlg.m_Position = CPoint(cursor.x, cursor.y);
    if (dlg.DoModal() != IDOK) {
        return FALSE;
    }
    faktor = dlg.m_fFaktor;
    if (faktor != aktuell) {
        zoomwerte::SetLetzterZoomfaktor(faktor);
    }
    return TRUE;
}

// The views map with the calibration the program applied from its profile.
CSize ProgrammKalibrierung() {
    return CSize(zoomwerte::GetKalibrierungX(), zoomwerte::GetKalibrierungY());
}

// A zoom palette button the active view puts in place (the alphabet view
// its standard size, the others 1:1).
void ZoomKnopf(int index, UINT command, int image) {
    CMainFrame* frame = GetMainFrame();
    if (frame != nullptr && frame->GetPalette(kPaletteZoom).GetItemID(index) != command) {
        frame->SetZoomButton(index, command, image);
    }
}

// An active design view shows the film strip with its blocks.
void FilmZeigen(CEdit_View* view) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->ShowFilmStrip(view);
    }
}

// A block or the design changed: the strip repaints.
void FilmNeu() {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->UpdateFilmStrip();
    }
}

// A view losing activation lets go of the strip, which stays up while the
// program is minimised (so that it comes back with it).
void FilmFreigeben(CEdit_View* view) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->ReleaseFilmStrip(view, frame->IsIconic() == FALSE);
    }
}

// A closing view takes the strip and the stitch list's display along.
void AnsichtGeht(CEdit_View* view) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->ReleaseFilmStrip(view, true);
        frame->UpdateStichanzeige(nullptr, false);
    }
}

// The mode switch shows the stitch list in the stitch modes, else hides it.
void Stichliste(CEdit_View* view, bool zeigen) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->UpdateStichanzeige(view, zeigen);
    }
}

// The stitch list refreshed, the frame's bars follow.
void LeistenNeu() {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->RedrawBars();
    }
}

// Layout > Parameter asks for the active design view's mode.
bool AktiverModus(int& mode) {
    CEdit_View* view = GetActiveEditView();
    if (view == nullptr) {
        return false;
    }
    mode = view->GetParaBarModus();
    return true;
}

class CAppAnsichtVorgaben : public CEditAnsichtVorgaben {
public:
    CAppAnsichtVorgaben() {
        SetEditAnsichtVorgaben(this);
        CEdit_View::SetParaBarMelder(&ZeigeParaBar);
        CEdit_View::SetStichartListenMelder(&StichartListenNeu);
        RegisterProgrammParaBars();
        SetParaBarAmPunkt(&ZeigeParaBarAmPunkt);
        CEdit_View::RahmenMelder rahmen;
        rahmen.aktiviert = &FilmZeigen;
        rahmen.deaktiviert = &FilmFreigeben;
        rahmen.zerstoert = &AnsichtGeht;
        rahmen.stichliste = &Stichliste;
        rahmen.leisten = &LeistenNeu;
        rahmen.film = &FilmNeu;
        rahmen.filmUmschalten = &FilmUmschalten;
        rahmen.filmSichtbar = &FilmSichtbar;
        rahmen.startEndMarken = &StartEndMarken;
        rahmen.popupSchliessen = &PopupSchliessen;
        rahmen.filmTab = &FilmTab;
        rahmen.trennButton = &TrennButton;
        rahmen.suchenSichtbar = &SuchenSichtbar;
        rahmen.suchenZeigen = &SuchenZeigen;
        rahmen.suchenKriterien = &SuchenKriterien;
        rahmen.suchenSchliessen = &SuchenSchliessen;
        rahmen.steuerprogramm = &Steuerprogramm;
        CEdit_View::SetRahmenMelder(rahmen);
        SetAktiverModusLookup(&AktiverModus);
        InstallBlockDialoge();
        InstallAnzeigeDialoge();
        CVuqView::SetZoomfaktorFrage(&FrageZoomfaktor);
        CVuqView::SetSelectRadiusQuelle(&zoomwerte::GetSelectRadius);
        CVuqView::SetMaxExtentQuelle(&zoomwerte::GetMaxExtent);
        CVuqView::ZoomWerteQuelle zoom;
        zoom.kalibrierung = &ProgrammKalibrierung;
        zoom.maxZoom = &zoomwerte::GetMaxZoom;
        CVuqView::SetZoomWerteQuelle(zoom);
        CVuqView::SetZoomKnopfSetzer(&ZoomKnopf);
        CEdit_View::SetFadenkreuzFabrik(&ErzeugeFadenkreuzObjekt);
        CEdit_View::SetRealistischerRendererFabrik(&ErzeugeVerimoAusgabe);
        CEdit_View::SetTablettFabrik(&ErzeugeTablettObjekt);
    }
    ~CAppAnsichtVorgaben() override {
        CEdit_View::SetTablettFabrik(nullptr);
        CEdit_View::SetRealistischerRendererFabrik(nullptr);
        CEdit_View::SetFadenkreuzFabrik(nullptr);
        CVuqView::SetZoomKnopfSetzer(nullptr);
        CVuqView::SetZoomWerteQuelle(CVuqView::ZoomWerteQuelle());
        CVuqView::SetMaxExtentQuelle(nullptr);
        CVuqView::SetSelectRadiusQuelle(nullptr);
        CVuqView::SetZoomfaktorFrage(nullptr);
        SetAktiverModusLookup(nullptr);
        RemoveAnzeigeDialoge();
        CEdit_View::SetBlockDialoge(CEdit_View::BlockDialoge());
        CEdit_View::SetRahmenMelder(CEdit_View::RahmenMelder());
        CEdit_View::SetStichartListenMelder(nullptr);
        SetParaBarAmPunkt(nullptr);
        CEdit_View::SetParaBarMelder(nullptr);
        SetEditAnsichtVorgaben(nullptr);
    }

    EditAnsichtVorgabe Lesen() const override {
        EditAnsichtVorgabe v;
        const CQuilletApp* app = GetQuilletApp();
        if (app == nullptr) {
            return m_ohneProgramm;
        }
        const AnzeigeEinstellungen& a = app->GetAnzeigeEinstellungen();
        v.nWerkzeug = a.nModus;
        v.bBilder = a.bBilder ? TRUE : FALSE;
        v.dwKoordAnzeige = a.dwKoordinatenfarbe;
        v.nStichAnzeige = a.nStichfarbe;
        v.nTextAnzeige = a.nTextfarbe;
        v.nKurvenGummiband = a.nKurven;
        v.dwMarkierungen = a.dwSonderfunktionen;
        v.nReferenzpunkte = a.nKoordinatenpunkte;
        v.bEinstichpunkte = a.bEinstichpunkte ? TRUE : FALSE;
        v.bFadenkreuz = a.bFadenkreuz ? TRUE : FALSE;
        v.bStartEnd = a.bStartEnd ? TRUE : FALSE;
        return v;
    }

    void Schreiben(const EditAnsichtVorgabe& v) override {
        CQuilletApp* app = GetQuilletApp();
        if (app == nullptr) {
            m_ohneProgramm = v;
            return;
        }
        AnzeigeEinstellungen a = app->GetAnzeigeEinstellungen();
        a.nModus = v.nWerkzeug;
        a.bBilder = v.bBilder != FALSE;
        a.dwKoordinatenfarbe = v.dwKoordAnzeige;
        a.nStichfarbe = v.nStichAnzeige;
        a.nTextfarbe = v.nTextAnzeige;
        a.nKurven = v.nKurvenGummiband;
        a.dwSonderfunktionen = v.dwMarkierungen;
        a.nKoordinatenpunkte = v.nReferenzpunkte;
        a.bEinstichpunkte = v.bEinstichpunkte != FALSE;
        a.bFadenkreuz = v.bFadenkreuz != FALSE;
        a.bStartEnd = v.bStartEnd != FALSE;
        app->SetAnzeigeEinstellungen(a);
    }

private:
    // Views made before the application object (tests) keep their values here.
    EditAnsichtVorgabe m_ohneProgramm;
};

CAppAnsichtVorgaben g_AppVorgaben;

}  // namespace

void RegisterProgrammParaBars() {
    RegisterParaBar(ParaBarArt::Prog, &NewProgParaBar);
    RegisterParaBar(ParaBarArt::Helpline, &NewHelplineParaBar);
    RegisterParaBar(ParaBarArt::Text, &NewTextParaBar);
    RegisterParaBar(ParaBarArt::Baustein, &NewBausteinParaBar);
    RegisterParaBar(ParaBarArt::AlphEdit, &NewAlphEditParaBar);
}

// The design views' starting display settings are the application's: a
// view opened without an active design view takes them, a closing view
// gives its own back. The program's object translates between its stored
// form and the views' packed record.

#include "app/main/AnzeigeEinstellungen.h"
#include "app/main/QuilletApp.h"
#include "document/ansicht/EditViewVorgaben.h"

namespace {

class CAppAnsichtVorgaben : public CEditAnsichtVorgaben {
public:
    CAppAnsichtVorgaben() { SetEditAnsichtVorgaben(this); }
    ~CAppAnsichtVorgaben() override { SetEditAnsichtVorgaben(nullptr); }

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

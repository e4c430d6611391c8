/*
 * Opens the macro selection dialog for a fill or a running line and carries the macro into it and
 * back. Both functions load the dialog from the caller's struct, set the mode, run it modally and
 * write the struct only after OK, so a cancelled dialog leaves the macro as it was.
 */
#include "bars/sheet/MakroWahl.h"

#include "dialogs/macros/MakroAuswahlDlg.h"

namespace {

// The running macro's spacing word keeps the macro length in its low bits.
constexpr uint16_t kRunAbstandMaske = 0x0FFF;
// The same bit as kMakroAnpassen, but a running macro carries no other option here.
constexpr uint8_t kRunAnpassen = 16;

// Cuts the fraction off, so 12.9 becomes 12. The step through int gives a small negative number a
// defined wrap, which a direct conversion from double to uint16_t would not have.
uint16_t Ganzzahl(double wert) {
    return uint16_t(int(wert));
}

}  // namespace

bool WaehleFlaechenMakro(CWnd* parent, FlaechenMakro& makro) {
    CMakroAuswahlDlg dlg(parent);
    dlg.SetName(makro.name);
    dlg.SetGroesse(float(makro.breite), float(makro.hoehe));
    dlg.SetAbstand(float(makro.abstandBreite), float(makro.abstand));
    dlg.SetVerschub(makro.verschub);
    dlg.SetSpiegelH((makro.flags & kMakroSpiegelH) != 0);
    dlg.SetSpiegelV((makro.flags & kMakroSpiegelV) != 0);
    dlg.SetOhneRandbeschnitt((makro.flags & kMakroOhneRandbeschnitt) != 0);
    dlg.SetOhneKonturverbindung((makro.flags & kMakroOhneKonturverbindung) != 0);
    dlg.SetAnpassen((makro.flags & kMakroAnpassen) != 0);
    dlg.SetRunningModus(FALSE);
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    makro.name = dlg.GetName();
    const CFloatVect groesse = dlg.GetGroesse();
    const CFloatVect abstand = dlg.GetAbstand();
    makro.breite = Ganzzahl(groesse.x);
    makro.hoehe = Ganzzahl(groesse.y);
    makro.abstandBreite = Ganzzahl(abstand.x);
    makro.abstand = Ganzzahl(abstand.y);
    makro.verschub = uint8_t(int(dlg.GetVerschub()));
    uint8_t optionen = 0;
    optionen |= dlg.GetSpiegelH() ? kMakroSpiegelH : 0;
    optionen |= dlg.GetSpiegelV() ? kMakroSpiegelV : 0;
    optionen |= dlg.GetOhneRandbeschnitt() ? kMakroOhneRandbeschnitt : 0;
    optionen |= dlg.GetOhneKonturverbindung() ? kMakroOhneKonturverbindung : 0;
    optionen |= dlg.GetAnpassen() ? kMakroAnpassen : 0;
    // The five option bits are cleared before the new ones go in, so a switch turned off in the
    // dialog really disappears. With flags 0xA5 and options 0x03 the result is 0xA3.
    makro.flags = uint8_t((makro.flags & ~kMakroOptionen) | optionen);
    return true;
}

bool WaehleRunMakro(CWnd* parent, RunMakro& makro) {
    CMakroAuswahlDlg dlg(parent);
    dlg.SetName(makro.name);
    // The mask keeps anything above the low 12 bits out of the shown length: 0x3014 is offered as
    // 20.
    dlg.SetGroesse(float(makro.breite), float(makro.abstand & kRunAbstandMaske));
    // The second distance has no counterpart in a running macro. It goes in as 0 and is not read
    // back.
    dlg.SetAbstand(float(makro.hoehe), 0.0F);
    dlg.SetAnpassen((makro.flags & kRunAnpassen) != 0);
    dlg.SetRunningModus(TRUE);
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    makro.name = dlg.GetName();
    const CFloatVect groesse = dlg.GetGroesse();
    makro.breite = Ganzzahl(groesse.x);
    makro.abstand = Ganzzahl(groesse.y);
    makro.hoehe = Ganzzahl(dlg.GetAbstand().x);
    makro.flags = dlg.GetAnpassen() ? kRunAnpassen : 0;
    return true;
}

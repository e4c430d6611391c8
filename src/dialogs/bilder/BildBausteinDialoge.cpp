#include "dialogs/bilder/BildBausteinDialoge.h"

#include <cstring>

#include "dialogs/bilder/DateiSuchenDlg.h"
#include "dialogs/bilder/UnsichtbareFarbenDlg.h"

bool CBildBausteinDialoge::FrageNachDatei(CString& pfad) {
    CDateiSuchenDlg dialog;
    dialog.m_strPfad = pfad;
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    pfad = dialog.m_strPfad;
    return true;
}

bool CBildBausteinDialoge::UnsichtbareFarben(BYTE palette[256 * 4], int& fuellfarbe) {
    CUnsichtbareFarbenDlg dialog;
    dialog.SetFarbtabelle(palette);
    dialog.SetFuellfarbe(fuellfarbe);
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    std::memcpy(palette, dialog.GetFarbtabelle(), CUnsichtbareFarbenDlg::kFarben * 4);
    fuellfarbe = dialog.GetFuellfarbe();
    return true;
}

CBildBausteinDialoge& ProgrammBildDialoge() {
    static CBildBausteinDialoge dialoge;
    return dialoge;
}

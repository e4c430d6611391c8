// The design view's automatic digitizing wizard, through the wizard the
// program registers.
#include "views/edit/EditView.h"
#include "views/edit/KivoAssistentErgebnis.h"

namespace {

CEdit_View::KivoAssistent s_assistent = nullptr;

}  // namespace

void CEdit_View::SetKivoAssistent(KivoAssistent assistent) {
    s_assistent = assistent;
}

int CEdit_View::FuehreKivoAssistentAus(const CDibImage& bild, const CRect& rechteck,
                                       KivoAssistentErgebnis& ergebnis) {
    return s_assistent == nullptr ? 0 : s_assistent(GetEditDoc(), bild, rechteck, ergebnis);
}

/*
 * Asks for a new picture size in a modal dialog and returns new size divided by old, per axis.
 */
#include "views/basis/VorlagebildSkalierung.h"

#include "controls/bilder/BildSkalierungDlg.h"
#include "document/bild/BildBaustein.h"
#include "pictures/DibImage.h"

CFloatVect VorlagebildSkalierungsDialog(CBildBaustein* bild, CWnd* parent) {
    const CFloatVect keine(0.0f, 0.0f);
    if (bild == nullptr || bild->IsMissing() || bild->IsTransformed() ||
        !bild->GetOriginalImage()->IsValid()) {
        return keine;
    }
    CBildSkalierungDlg dialog(parent);
    dialog.m_preview.SetImage(bild->GetOriginalImage());
    // The old sizes become divisors below, so zero or negative ones are refused.
    if (dialog.DoModal() != IDOK || dialog.m_dWo <= 0.0 || dialog.m_dHo <= 0.0 ||
        dialog.m_dWn <= 0.0 || dialog.m_dHn <= 0.0) {
        return keine;
    }
    // Width 200 to 300 gives 1.5.
    return CFloatVect(float(dialog.m_dWn / dialog.m_dWo), float(dialog.m_dHn / dialog.m_dHo));
}

#include "bars/kivo/KivoAssistentAnbindung.h"

#include "bars/kivo/KivoConversion.h"
#include "model/blocks/Baustein.h"
#include "views/edit/EditView.h"
#include "views/edit/KivoAssistentErgebnis.h"

namespace {

// The blocks leave the wizard's list for the result's, which then owns them.
void Uebernimm(CBausteinList& von, CBausteinList& nach) {
    for (POSITION pos = von.GetHeadPosition(); pos != nullptr;) {
        nach.AddTail(von.GetNextBaustein(pos));
    }
    von.RemoveAll();
}

}  // namespace

int RunKivoAssistent(CEdit_Doc* doc, const CDibImage& bild, const CRect& rechteck,
                     KivoAssistentErgebnis& ergebnis) {
    CKivoConversion wizard(doc);
    wizard.SetSourceImage(bild);
    wizard.SetPictureRect(rechteck.left, rechteck.top, rechteck.right, rechteck.bottom);
    const int antwort = wizard.DoWizard();
    ergebnis.m_bOptimiert = wizard.GetOptimizedImage(ergebnis.m_OptimiertesBild);
    Uebernimm(wizard.m_Zeichnung, ergebnis.m_Zeichnung);
    Uebernimm(wizard.m_PunchBausteine, ergebnis.m_Bausteine);
    const CPoint origin = wizard.GetPictureOrigin();
    ergebnis.m_Versatz = origin;
    return antwort;
}

void RegisterKivoAssistent() {
    CEdit_View::SetKivoAssistent(&RunKivoAssistent);
}

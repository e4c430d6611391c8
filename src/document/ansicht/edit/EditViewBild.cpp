// The design view's template pictures: which picture the picture commands
// work on, and its scaling.

#include "document/ansicht/edit/EditView.h"
#include "document/ansicht/basis/VorlagebildSkalierung.h"
#include "model/blocks/liste/BausteinList.h"
#include "pictures/baustein/BildBaustein.h"
#include "platform/core/WordArrays.h"

// Finds the one template picture that the picture commands act on, and scales it. With exactly one
// picture no selection is needed; otherwise, even for an empty list, the marked blocks must hold
// exactly one while the block tool works at the picture level. Both scaling paths look the picture
// up afresh and treat a zero factor as nothing to do.
CBildBaustein* CEdit_View::FindeVorlagebild(CDWordArray* ids) {
    CBausteinList* bilder = GetVorlagebilder();
    if (bilder == nullptr) {
        return nullptr;
    }
    CBausteinList* quelle = bilder;
    if (bilder->GetCount() != 1) {
        // Several pictures: the one selected in block mode at the picture level.
        const UndoToolState zustand = GetAnsichtZustand();
        quelle = GetMarkierteBausteine();
        if (zustand.toolCmd != kWerkzeugBaustein || GetEditLevel() != kEbeneVorlagebilder ||
            quelle == nullptr || quelle->GetCount() != 1) {
            return nullptr;
        }
    }
    if (ids != nullptr) {
        quelle->GetIds(ids);
    }
    // A head of another class gives null here, although ids may already be filled.
    return dynamic_cast<CBildBaustein*>(quelle->GetHead());
}

void CEdit_View::SetHilfsModus(int modus) {
    SetBearbeitungsart(modus);
}

CFloatVect CEdit_View::SkaliereVorlagebildDialog() {
    CBildBaustein* bild = FindeVorlagebild(nullptr);
    const CFloatVect faktoren = VorlagebildSkalierungsDialog(bild, this);
    if (faktoren.x != 0.0f && faktoren.y != 0.0f) {
        SkaliereVorlagebild(faktoren.x, faktoren.y);
    }
    return faktoren;
}

bool CEdit_View::SkaliereVorlagebild(double fx, double fy) {
    CBildBaustein* bild = FindeVorlagebild(nullptr);
    // ScaleBy refuses a transformed picture too; testing first keeps the modified mark off an
    // unchanged picture and lets ScaleBy's result go unread.
    if (bild == nullptr || bild->IsTransformed() || fx == 0.0 || fy == 0.0) {
        return false;
    }
    bild->ScaleBy(fx, fy);
    bild->SetModified(TRUE);
    return true;
}

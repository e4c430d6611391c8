// The alphabet editor's template picture: moving it with the picture tool
// and scaling it.

#include <cmath>

#include "document/bild/BildBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "views/alphabet/AlphEditView.h"
#include "views/basis/VorlagebildSkalierung.h"
#include "views/edit/EditView.h"

// Moves and scales the one template picture behind the letter. Both ways go through
// GetVorlagebild, which returns null unless the list holds exactly one element and that element is
// a CBildBaustein, so an empty or longer list makes them do nothing. The picture is changed
// directly, and the broadcast afterwards lets the views follow.
CBildBaustein* CAlphEditView::GetVorlagebild() const {
    CBausteinList* bilder = GetVorlagebilder();
    if (bilder == nullptr || bilder->GetCount() != 1) {
        return nullptr;
    }
    return dynamic_cast<CBildBaustein*>(bilder->GetHead());
}

bool CAlphEditView::IsBildModus() const {
    return GetAnsichtZustand().toolCmd == kWerkzeugAlphabetBild;
}

bool CAlphEditView::VerschiebeVorlagebild(const CFloatVect& from, const CFloatVect& to) {
    CBildBaustein* bild = GetVorlagebild();
    // The way is the straight distance: from (0, 0) to (3, 4) is 5. A way of exactly kMinBildWeg
    // still moves the picture.
    if (!IsBildModus() || bild == nullptr ||
        std::hypot(double(to.x) - from.x, double(to.y) - from.y) < kMinBildWeg) {
        return false;
    }
    bild->SetOrigin(bild->GetOrigin() + (to - from));
    SetModifiedFlag(TRUE);
    BroadcastUpdate(this, kHinweisAlles, nullptr);
    return true;
}

CFloatVect CAlphEditView::SkaliereVorlagebildDialog() {
    const CFloatVect faktoren = VorlagebildSkalierungsDialog(GetVorlagebild(), this);
    // A zero in either factor means no scaling, and the same (0, 0) is returned when
    // SkaliereVorlagebild refuses.
    if (faktoren.x == 0.0f || faktoren.y == 0.0f || !SkaliereVorlagebild(faktoren.x, faktoren.y)) {
        return CFloatVect(0.0f, 0.0f);
    }
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    return faktoren;
}

bool CAlphEditView::SkaliereVorlagebild(double fx, double fy) {
    CBildBaustein* bild = GetVorlagebild();
    // A factor this near 1 changes nothing a person could see.
    if (bild == nullptr || bild->IsTransformed() || fx == 0.0 || fy == 0.0 ||
        (std::fabs(fx - 1.0) < kMinBildFaktor && std::fabs(fy - 1.0) < kMinBildFaktor)) {
        // Both factors must be near 1 to be refused here: (1, 1.5) still scales.
        return false;
    }
    bild->ScaleBy(fx, fy);
    return true;
}

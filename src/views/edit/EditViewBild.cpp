// The design view's template pictures: which picture the picture commands
// work on, and its scaling.

#include "views/edit/EditView.h"

#include <cmath>

#include "document/bild/BildBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"
#include "views/basis/VorlagebildSkalierung.h"

// Picks the single picture a command acts on and scales the marked blocks relative to the first of
// them. A lone template picture is taken whatever is selected; with any other count, exactly one
// block must be marked in block mode at the picture level. The dialog path asks for factors only
// once such a picture is found, then passes them to SkaliereVorlagebild, which works through the
// whole selection.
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
    // Filled before the cast, so ids can hold an entry although the result is null; on the earlier
    // null returns it stays untouched.
    if (ids != nullptr) {
        quelle->GetIds(ids);
    }
    return dynamic_cast<CBildBaustein*>(quelle->GetHead());
}

void CEdit_View::SetHilfsModus(int modus) {
    SetBearbeitungsart(modus);
}

void CEdit_View::NachVorlagebildEinfuegen(CBildBaustein* bild) {
    // OnDraw paints the template pictures only while this flag is set.
    m_bVorlagebilderAnzeigen = TRUE;
    SwitchEditMode(kWerkzeugBaustein, kEbeneVorlagebilder);
    SelectBaustein(bild, false);
}

CBildBaustein* CEdit_View::GetMarkiertesVorlagebild() {
    CBausteinList* markiert = GetMarkierteBausteine();
    if (!IsBausteinModus(false) || GetEditLevel() != kEbeneVorlagebilder || markiert == nullptr ||
        markiert->GetCount() != 1) {
        return nullptr;
    }
    return dynamic_cast<CBildBaustein*>(markiert->GetHead());
}

CFloatVect CEdit_View::SkaliereVorlagebildDialog() {
    const CFloatVect keine(0.0f, 0.0f);
    CBildBaustein* bild = GetMarkiertesVorlagebild();
    if (bild == nullptr) {
        return keine;
    }
    const CFloatVect faktoren = VorlagebildSkalierungsDialog(bild, this);
    // A zero in either factor ends the call without scaling, so the caller gets non-zero factors
    // only after a change was made.
    if (faktoren.x == 0.0f || faktoren.y == 0.0f || !SkaliereVorlagebild(faktoren.x, faktoren.y)) {
        return keine;
    }
    return faktoren;
}

bool CEdit_View::SkaliereVorlagebild(double fx, double fy) {
    CBausteinList* markiert = GetMarkierteBausteine();
    // Only when both factors are close to 1 is there nothing to do: 1.0 by 2.0 still scales.
    if ((std::fabs(fx - 1.0) < kMinBildSkalierung && std::fabs(fy - 1.0) < kMinBildSkalierung) ||
        !IsBausteinModus(false) || markiert == nullptr || markiert->IsEmpty()) {
        return false;
    }
    CBaustein* erster = markiert->GetBaustein(markiert->GetHeadPosition());
    // Copied before the loop, since the loop moves the first block too and the later ones still
    // need its old position.
    const CFloatVect o1 = erster->GetOrigin();
    const CFloatVect r1 = erster->GetRefPoint();
    for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = markiert->GetNextBaustein(pos);
        auto* bild = dynamic_cast<CBildBaustein*>(block);
        // Read before ScaleBy so that the distance is the unscaled one: with o1.x 100, vorher.x
        // 300 and fx 1.5 the new x is 100 + 200 * 1.5 = 400.
        const CFloatVect vorher = block->GetOrigin();
        if (bild != nullptr && bild->ScaleBy(fx, fy)) {
            // A picture that scales its own image keeps its transform; only
            // its distance from the first block grows with the factors.
            block->SetOrigin(CFloatVect(float(o1.x + (vorher.x - o1.x) * fx),
                                        float(o1.y + (vorher.y - o1.y) * fy)));
        } else {
            double sx = 1.0;
            double sy = 1.0;
            double winkel = 0.0;
            double neigung = 0.0;
            // Also reached by a picture whose ScaleBy returns false. The factors multiply the
            // present scale, so 2.0 with fx 1.5 becomes 3.0, while angle and skew go back
            // unchanged.
            block->GetTransformValues(sx, sy, winkel, neigung);
            block->SetRefPoint(r1);
            block->SetTransform(sx * fx, sy * fy, winkel, neigung);
        }
        block->SetModified(TRUE);
    }
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    return true;
}

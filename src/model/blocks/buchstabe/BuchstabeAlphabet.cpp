// The objects of a stitch-alphabet glyph: its contour lists become complex
// fills (the letter, its border or its second fill) or a running line along
// the contours, and the fills of alphabet and outline-font letters are
// cleaned by tolerances that grow with the letter's size.

#include <algorithm>
#include <cmath>

#include "geometry/GeoMath.h"
#include "model/EingabeKontext.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

namespace {

// Contour clean-up: the tolerance of an alphabet letter, the least one of
// an outline-font letter and the size factors of both size-dependent ones.
constexpr double kAlphabetToleranz = 0.5;
constexpr double kToleranzProGroesse = 0.005;
constexpr double kGlaettungProGroesse = 0.02;
// The second fill's border: half the width per size, less this part of the
// alphabet value per height.
constexpr double kRandAbzug = 0.004;

constexpr float kGradJeRad = 180.0F / 3.14159265358979F;

}  // namespace

COutlineObject* CBuchstabe::NeueFlaeche(const CParaSatz& set, const CListeKonturenMitLagen& list,
                                        CFloatVect position) const {
    CEingabeKontext ctx;
    static_cast<CParaSatz&>(ctx) = set;
    ctx.m_nStichModus = 0;
    auto* fill = new COutlineObject(ctx);
    fill->SetStartpunkt(position);
    fill->SetFromKonturenMitLagen(list, set.m_Stichdichte.Get());
    fill->SetNadel(int16_t(m_nNeedle));
    // Every special-layer curve takes the set's special layer.
    fill->SetSonderlage(-1, set.m_SonderlageTyp.Get(), set.m_GehrungUeberlappung.Get(),
                        set.m_GehrungEckenrundung.Get());
    fill->UpdateExtent(0);
    return fill;
}

CDataObject* CBuchstabe::UmrissLinie(COutlineObject& fill) const {
    CEingabeKontext ctx;
    static_cast<CParaSatz&>(ctx) = m_ParaSatz;
    ctx.m_nStichModus = 0;
    auto* run = new CRunningObject(&ctx);
    run->SetStartpunkt(fill.GetStartpunkt());
    run->Linie.Copy(fill.GetAussenkurve());
    CSFloatVectArrayList holes;
    fill.GetLoecher(holes);
    for (int i = 0; i < holes.GetCount(); ++i) {
        run->AddKurve(*holes.GetAt(i));
    }
    CSFloatVectArrayList& secondary = fill.GetNebenkonturen();
    for (int i = 0; i < secondary.GetCount(); ++i) {
        run->AddKurve(*secondary.GetAt(i));
    }
    run->SetModeBits(1);
    run->SetNadel(int16_t(m_nNeedle));
    if (run->Linie.GetSize() > 0) {
        run->SetEndOffset(run->Linie.GetAt(run->Linie.GetSize() - 1));
    }
    run->UpdateExtent(0);
    return run;
}

void CBuchstabe::BuildFromAlphabet() {
    if (m_pKonturen == nullptr) {
        return;
    }
    const bool zweit = TestLetterFlags();
    if (!zweit) {
        CParaSatz set = m_ParaSatz;
        const bool rand = (m_nLetterFlags & kBuchstabeRand) != 0;
        if (!rand) {
            set.SetMittellinienUnterleger(FALSE);
        }
        COutlineObject* fill = NeueFlaeche(set, *m_pKonturen, m_AlphaPoint2);
        if (!rand) {
            // The direction line crosses the middle of the area at the
            // letter's stitch angle.
            const CFloatVect mitte = (fill->GetExtentMin() + fill->GetExtentMax()) * 0.5F;
            const float winkel = float(m_nStichlage) / kGradJeRad;
            const CFloatVect d(std::cos(winkel), std::sin(winkel));
            fill->SetStichlageLinie(mitte - d, mitte + d);
            fill->CleanupKonturen(this, Bereinigung::Dichte, 0, set.m_Stichdichte.Get());
        }
        CDataObject* element = fill;
        FinishElement(&element, m_AlphaPoint1, true, true);
        return;
    }
    if ((m_nLetterFlags & kBuchstabeZweitUmriss) != 0) {
        // The fill is only the outline's helper.
        COutlineObject* fill = NeueFlaeche(m_ParaSatz, *m_pKonturen, m_AlphaPoint2);
        CDataObject* run = UmrissLinie(*fill);
        delete fill;
        const CFloatVect ende = run->GetStartpunkt() + run->GetEndOffset();
        FinishElement(&run, ende, true, false);
    }
    if ((m_nLetterFlags & kBuchstabeZweitFuellung) != 0 && m_pKonturen2 != nullptr) {
        CParaSatz set = m_ParaSatz;
        const double h = GetGlyphHeight();
        const double s = m_nGroesse == 0 ? 1.0 : double(m_nGroesse);
        const double breite =
            h * set.GetBreite() / s / 2.0 - h * double(m_fAlphabetValue) * kRandAbzug;
        set.m_Breite.Set(int32_t(std::lround(std::max(breite, 0.0))));
        CDataObject* fill = NeueFlaeche(set, *m_pKonturen2, m_AlphaPoint3);
        FinishElement(&fill, m_AlphaPoint4, true, true);
    }
}

void CBuchstabe::CleanFillContours() {
    const double w = IsOFont() ? std::max(m_nGroesse * kToleranzProGroesse, kAlphabetToleranz)
                               : kAlphabetToleranz;
    // A large outline-font letter's second tolerance exceeds the cut minimum
    // distance: the larger one serves as the distance then.
    const double abstand = std::max(COutlineObject::GetSchnittMindestabstand(), w);
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        if (auto* fill = dynamic_cast<COutlineObject*>(m_Objects.GetNext(pos))) {
            fill->VereinfacheKonturen(abstand, w, m_nGroesse * kGlaettungProGroesse);
        }
    }
}

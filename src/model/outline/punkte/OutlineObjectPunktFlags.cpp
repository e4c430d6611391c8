// The flags of the complex fill's current point or contour: corner,
// connection kind and closed contour, and their queries. Corners and
// connection kinds change the curve shape, so the stitch-direction curves on
// an anchored contour are re-anchored and generated interlock lines follow.
#include "geometry/Spline.h"
#include "model/outline/punkte/KonturWahl.h"

using namespace konturwahl;

namespace {

constexpr uint16_t kGerade = 0x0001;
constexpr uint16_t kKurve = 0x0002;
constexpr uint16_t kVerbindung = kGerade | kKurve;
constexpr uint16_t kEcke = 0x0008;

}  // namespace

CSFloatVectArray* COutlineObject::FlagKontur(CEingabeKontext* context, bool mitIndex) {
    const EditAuswahl& a = context->m_EditAuswahl;
    if (context->m_nStichlagenModus != kModusPunkte) {
        return nullptr;
    }
    if (a.m_Loch > Anzahl(*this, kLoch) || a.m_Insel > Anzahl(*this, kInsel) ||
        a.m_Nebenkontur > Anzahl(*this, kNeben) || a.m_Lagelinie > Anzahl(*this, kLagelinie) ||
        a.m_Verzahnungslinie > Anzahl(*this, kVerzahnung)) {
        return nullptr;
    }
    CSFloatVectArray* kontur = GetKontur(a.m_Loch, a.m_Insel, 0, a.m_Nebenkontur, a.m_Verzahnungslinie);
    if (mitIndex && (a.m_PunktIndex < 0 || a.m_PunktIndex >= kontur->GetSize())) {
        return nullptr;
    }
    return kontur;
}

bool COutlineObject::IstVerankert(const CSFloatVectArray* kontur) const {
    return GetKonturIndex(kontur) >= 0;
}

void COutlineObject::VerzahnungNachFlag(CEingabeKontext* context) {
    if (context->m_EditAuswahl.m_Verzahnungslinie > 0 && IsVerzahnungsAutomatik()) {
        BerechneAutoVerzahnungslinien();
        context->m_EditAuswahl.m_Verzahnungslinie = GetFVBasisLinie() + 1;
    }
}

BOOL COutlineObject::SetEckpunkt(CEingabeKontext* context, BOOL corner) {
    const EditAuswahl& a = context->m_EditAuswahl;
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::SetEckpunkt(context, corner);
    }
    CSFloatVectArray* kontur = FlagKontur(context, true);
    if (kontur == nullptr || IstLagelinie(a)) {
        return FALSE;
    }
    const int i = a.m_PunktIndex;
    // An interlock line current together with another kind's number leaves
    // the contour's curves alone.
    const bool ausnahme = a.m_Verzahnungslinie > 0 &&
                          (a.m_Insel > 0 || a.m_Lagelinie > 0 || a.m_Loch > 0);
    CSpline alt;
    if (!ausnahme) {
        alt.Create(*kontur, CSpline::OptionClosed, -1, -1);
        if (IsGegliedert() && IsSchnittAmKnoten(kontur, int16_t(i), false)) {
            return FALSE;
        }
    }
    CSFloatVect& p = kontur->ElementAt(i);
    p.kind = uint16_t(corner ? (p.kind | kEcke) : (p.kind & ~kEcke));
    p.kind = uint16_t(p.kind & ~SchnittMarke::Ecke);
    if (!ausnahme && IstVerankert(kontur)) {
        ReanchorLagenForMovedPoint(kontur, alt, i);
        // A corner changes the tangents beside the point: generated cut
        // marks on turned nodes no longer hold.
        PruefeTangenten(kontur, alt, kontur->IsFirstEqualLast(), int16_t(i), kAnkerVerschoben);
    }
    VerzahnungNachFlag(context);
    Markiere();
    return TRUE;
}

BOOL COutlineObject::SetVerbindungsart(CEingabeKontext* context, int art) {
    const EditAuswahl& a = context->m_EditAuswahl;
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::SetVerbindungsart(context, art);
    }
    CSFloatVectArray* kontur = FlagKontur(context, true);
    if (kontur == nullptr || IstLagelinie(a)) {
        return FALSE;
    }
    const int i = a.m_PunktIndex;
    const bool verankert = IsGegliedert() && IstVerankert(kontur);
    if (verankert && (kontur->GetAt(i).kind & SchnittMarke::Start) != 0 &&
        (kontur->GetAt((i + 1) % kontur->GetSize()).kind & SchnittMarke::Ende) != 0) {
        return FALSE;
    }
    CSpline alt;
    if (verankert) {
        alt.Create(*kontur, CSpline::OptionClosed, -1, -1);
    }
    const uint16_t neu = (art & 1) != 0 ? kKurve : kGerade;
    CSFloatVect& p = kontur->ElementAt(i);
    p.kind = uint16_t((p.kind & ~kVerbindung) | neu);
    context->m_wFlaechenForm = neu;
    if (verankert) {
        ReanchorLagenForMovedPoint(kontur, alt, i);
    }
    VerzahnungNachFlag(context);
    Markiere();
    return TRUE;
}

BOOL COutlineObject::SetKonturClosed(CEingabeKontext* context, BOOL closed) {
    const EditAuswahl& a = context->m_EditAuswahl;
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::SetKonturClosed(context, closed);
    }
    CSFloatVectArray* kontur = FlagKontur(context, false);
    if (kontur == nullptr || a.m_Verzahnungslinie > 0 || a.m_Lagelinie > 0 ||
        kontur->GetSize() == 0) {
        return FALSE;
    }
    const bool zu = (kontur->GetAt(0).kind & kGeschlossen) != 0;
    if (zu == (closed != FALSE)) {
        return FALSE;
    }
    CSpline alt;
    const bool verankert = IsGegliedert() && IstVerankert(kontur);
    if (verankert) {
        alt.Create(*kontur, CSpline::OptionClosed, -1, -1);
    }
    for (int j = 0; j < kontur->GetSize(); ++j) {
        CSFloatVect& p = kontur->ElementAt(j);
        p.kind = uint16_t(closed ? (p.kind | kGeschlossen) : (p.kind & ~kGeschlossen));
    }
    if (verankert) {
        ReanchorLagenForMovedPoint(kontur, alt, 0);
    }
    Markiere();
    return TRUE;
}

BOOL COutlineObject::IsEckpunkt(CEingabeKontext* context) {
    const EditAuswahl& a = context->m_EditAuswahl;
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::IsEckpunkt(context);
    }
    const CSFloatVectArray* kontur = FlagKontur(context, true);
    if (kontur == nullptr || IstLagelinie(a)) {
        return FALSE;
    }
    return (kontur->GetAt(a.m_PunktIndex).kind & kEcke) != 0 ? TRUE : FALSE;
}

BOOL COutlineObject::IsKurvenpunkt(CEingabeKontext* context) {
    const EditAuswahl& a = context->m_EditAuswahl;
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::IsKurvenpunkt(context);
    }
    if (context->m_nStichlagenModus != kModusPunkte) {
        return FALSE;
    }
    if (IstLagelinie(a) && a.m_Lagelinie <= Anzahl(*this, kLagelinie)) {
        return TRUE;
    }
    const CSFloatVectArray* kontur = FlagKontur(context, true);
    const uint16_t art = kontur != nullptr ? kontur->GetAt(a.m_PunktIndex).kind : context->m_wFlaechenForm;
    return (art & kKurve) != 0 ? TRUE : FALSE;
}

BOOL COutlineObject::IsKonturClosed(CEingabeKontext* context) {
    const EditAuswahl& a = context->m_EditAuswahl;
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::IsKonturClosed(context);
    }
    const CSFloatVectArray* kontur = FlagKontur(context, false);
    if (kontur == nullptr || a.m_Verzahnungslinie > 0 || a.m_Lagelinie > 0) {
        return FALSE;
    }
    const uint16_t art = kontur->GetSize() > 0 ? kontur->GetAt(0).kind : context->m_wFlaechenForm;
    return (art & kGeschlossen) != 0 ? TRUE : FALSE;
}

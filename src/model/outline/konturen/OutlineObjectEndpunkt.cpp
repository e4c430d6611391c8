// The closed flag of all contours and the end point of the complex fill: a
// structured fill snaps its end onto the ends of a special-layer curve pair.
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"

namespace {

// The nearest position of a contour's curve to a point; false for a contour
// without a segment.
bool NaechstePos(const CSFloatVectArray& kontur, bool geschlossen, CFloatVect punkt,
                 CSplinePos& pos, double& abstand) {
    if (kontur.GetSize() < 2) {
        return false;
    }
    CSpline spline;
    spline.Create(kontur, geschlossen ? CSpline::OptionClosed : 0, -1, -1);
    double t = 0.0;
    int16_t segment = 0;
    abstand = spline.GetNearestPos(punkt, &t, &segment);
    pos = CSplinePos(t, segment);
    return true;
}

}  // namespace

void COutlineObject::SetKonturenClosed(uint8_t closed) {
    m_bKonturenGeschlossen = closed;
    const bool zu = closed != 0;
    m_Aussenkurve.SetClosed(zu);
    for (const CSFloatVectArrayList* liste : {&m_Nebenkonturen, &m_Lochkurven}) {
        for (int i = 0; i < liste->GetCount(); ++i) {
            liste->GetAt(i)->SetClosed(zu);
        }
    }
}

CSplinePos COutlineObject::FindeNaechsteKonturPos(CFloatVect point) const {
    CSplinePos bester;
    bool gefunden = false;
    double besterAbstand = 0.0;
    for (int i = 0; i <= m_Nebenkonturen.GetCount(); ++i) {
        CSplinePos pos;
        double abstand = 0.0;
        if (NaechstePos(*GetKonturByIndex(int16_t(i)), true, point, pos, abstand) &&
            (!gefunden || abstand < besterAbstand)) {
            gefunden = true;
            besterAbstand = abstand;
            bester = CSplinePos(pos.t, pos.segment, i);
        }
    }
    return bester;
}

bool COutlineObject::FangeEndpunkt(CFloatVect& point) {
    const CSplinePos pos = FindeNaechsteKonturPos(point);
    CSFloatVectArray* kontur = GetKonturByIndex(pos.tag);
    CLagenListe* liste = GetLagenListe(kontur);
    if (liste == nullptr || liste->GetCount() < 2) {
        return false;
    }
    const CSpline spline(*kontur, true);
    const CSplinePos ort(pos.t, pos.segment);
    for (int k = 0; k + 1 < liste->GetCount(); ++k) {
        CLageOutl* erste = liste->GetAt(k);
        CLageOutl* zweite = liste->GetAt(k + 1);
        CSplinePos anfang1;
        CSplinePos ende1;
        CSplinePos anfang2;
        CSplinePos ende2;
        if (!erste->GetPositionen(spline, anfang1, ende1) ||
            !zweite->GetPositionen(spline, anfang2, ende2)) {
            continue;
        }
        CSplinePos von;
        CSplinePos bis;
        if (spline.IsPosBetween(ort, ende1, ende2)) {
            von = ende1;
            bis = ende2;
        } else if (spline.IsPosBetween(ort, anfang2, anfang1)) {
            von = anfang1;
            bis = anfang2;
        } else {
            continue;
        }
        // Every special-layer form shapes the corner between the pair.
        if (erste->GetSonderlageTyp() <= SonderlageKeine &&
            zweite->GetSonderlageTyp() <= SonderlageKeine) {
            return false;
        }
        const CFloatVect p1 = spline.GetPointAtPos(von);
        const CFloatVect p2 = spline.GetPointAtPos(bis);
        point = (p1 - point).GetLength() < (p2 - point).GetLength() ? p1 : p2;
        return true;
    }
    return false;
}

void COutlineObject::SetEndpunkt(CFloatVect punkt) {
    if (!IsGegliedert()) {
        CFlaechenObject::SetEndpunkt(punkt);
        return;
    }
    CFloatVect relativ = punkt - m_Startpunkt;
    FangeEndpunkt(relativ);
    if (!relativ.IsNear(m_EndOffset, kBewegungsToleranz)) {
        m_bEndGeaendert = 1;
    }
    m_EndOffset = relativ;
    ExtendBounds(relativ);
}

void COutlineObject::SetEndpunktNearest(CFloatVect punkt) {
    const CFloatVect relativ = punkt - m_Startpunkt;
    bool gefunden = false;
    double besterAbstand = 0.0;
    CFloatVect bester;
    FuerAlleKurven(true, [&](const CSFloatVectArray& kontur) {
        CSplinePos pos;
        double abstand = 0.0;
        if (NaechstePos(kontur, false, relativ, pos, abstand) &&
            (!gefunden || abstand < besterAbstand)) {
            gefunden = true;
            besterAbstand = abstand;
            bester = CSpline(kontur, false).GetPointAtPos(pos);
        }
    });
    SetEndpunkt(gefunden ? m_Startpunkt + bester : punkt);
}

// Moving a whole two-sided cut line: both ends slide along their contours
// to where the drag preview put them, and the strip the line sweeps over
// changes sides of the slit. The move is the end move done at both ends,
// one after the other; the second end is found again by its place once the
// first has moved.

#include <cmath>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/konturen/PunktPos.h"
#include "model/outline/schnitte/KonturRing.h"
#include "model/outline/schnitte/SchnittSicherung.h"

namespace {

double Kreuz(CFloatVect a, CFloatVect b) {
    return double(a.x) * b.y - double(a.y) * b.x;
}

// The contour point next to an end's landing on the side away from the cut.
CFloatVect Nachbar(const COutlineObject::SchnittSeite& s) {
    const CSFloatVectArray& k = *s.kontur;
    const int n = k.IsFirstEqualLast() ? k.GetSize() - 1 : k.GetSize();
    const int landung = s.zumEnde ? s.kante + 1 : s.kante;
    const int i = s.zumEnde ? landung + 1 : landung - 1;
    return k.GetAt(n > 0 ? ((i % n) + n) % n : 0);
}

int FindeKnoten(const CSFloatVectArray& k, CFloatVect p) {
    for (int i = 0; i < k.GetSize(); ++i) {
        if (CFloatVect(k.GetAt(i)) == p) {
            return i;
        }
    }
    return -1;
}

}  // namespace

bool COutlineObject::SeiteZumPunkt(CSchnitt* cut, bool second, CFloatVect point,
                                   SchnittSeite& moving, SchnittSeite& opposite) const {
    const SchnittSeite v = GetSchnittSeite(cut, second, false);
    const SchnittSeite r = GetSchnittSeite(cut, second, true);
    if (v.kontur == nullptr || r.kontur == nullptr) {
        return false;
    }
    const CFloatVect e = second ? cut->GetEndPoint() : cut->GetStartPoint();
    const CFloatVect a = second ? cut->GetStartPoint() : cut->GetEndPoint();
    const CFloatVect d = e - a;
    const double ziel = Kreuz(d, point - e);
    const double seiteV = Kreuz(d, Nachbar(v) - e);
    const double seiteR = Kreuz(d, Nachbar(r) - e);
    if (ziel == 0.0 || (seiteV > 0.0) == (seiteR > 0.0)) {
        return false;
    }
    const bool vorwaerts = (seiteV > 0.0) == (ziel > 0.0);
    moving = vorwaerts ? v : r;
    opposite = vorwaerts ? r : v;
    return true;
}

int16_t COutlineObject::MoveSchnitt(int number, CFloatVect position) {
    ResetFehler();
    const CFloatVect punkt = position - m_Startpunkt;
    CSchnitt* cut = GetSchnitt(number);
    if (cut == nullptr || cut->IsEmpty() || IsEinseitigerSchnitt(cut) ||
        cut->GetRueckweg().IsEmpty()) {
        return 0;
    }
    const CFloatVect altStart = cut->GetStartPoint();
    const CFloatVect altEnde = cut->GetEndPoint();
    CSchnittAuswahl ziel;
    if (!CalcSchnittVerschiebung(number, punkt, ziel, true)) {
        ziel = m_SchnittBearbeitung;
    }
    if (!ziel.IsSet()) {
        return 0;
    }
    const int16_t o = GetKonturOrientierung(cut->GetHinweg().ElementAt(0).GetKontur());
    if (o == 0) {
        return 0;
    }
    const bool rueckweg = IstRueckwegSeite(ziel.m_nWert, o);
    SchnittSeite bewegtS = GetSchnittSeite(cut, false, rueckweg);
    SchnittSeite gegenS = GetSchnittSeite(cut, false, !rueckweg);
    SchnittSicherung kopie;
    SichereKonturen(kopie);
    const auto abbruch = [&]() -> int16_t {
        StelleKonturenHer(kopie);
        return 0;
    };
    // Both new landings first: the second is found again by its point on
    // the contour the first one may have changed.
    CSplinePos pos1 = ziel.m_ErstePos;
    int n1 = -1;
    if (!SetzeSchnittEndKnoten(pos1, n1, ziel.m_ZweiterPunkt, bewegtS, gegenS)) {
        return abbruch();
    }
    SchnittSeite bewegtE = GetSchnittSeite(cut, true, rueckweg);
    SchnittSeite gegenE = GetSchnittSeite(cut, true, !rueckweg);
    double t = 0.0;
    int16_t s = -1;
    konturring::Kurve(*bewegtE.kontur).GetNearestPos(ziel.m_ZweiterPunkt, &t, &s);
    if (s < 0) {
        return abbruch();
    }
    CSplinePos pos2(t, s);
    CPunktPos erster(bewegtS.kontur, n1);
    int n2 = -1;
    if (!SetzeSchnittEndKnoten(pos2, n2, bewegtS.kontur->GetAt(n1), bewegtE, gegenE, &erster)) {
        return abbruch();
    }
    n1 = erster.GetIndex();
    const CFloatVect neuStart = bewegtS.kontur->GetAt(n1);
    const CFloatVect neuEnde = bewegtE.kontur->GetAt(n2);
    if (neuStart == neuEnde || !VerschiebeSchnittInnenpunkte(cut, neuStart, neuEnde)) {
        return abbruch();
    }
    // The start end moves, the cut list is rebuilt, then the end moves.
    bewegtS = GetSchnittSeite(cut, false, rueckweg);
    gegenS = GetSchnittSeite(cut, false, !rueckweg);
    SchnittEndeUmsetzen(cut, bewegtS, gegenS, n1, altStart);
    CSchnitt* zwischen = FindSchnitt(neuStart, altEnde);
    if (zwischen == nullptr) {
        return abbruch();
    }
    const bool amEnde = zwischen->GetEndPoint() == altEnde;
    if (!SeiteZumPunkt(zwischen, amEnde, neuEnde, bewegtE, gegenE)) {
        return abbruch();
    }
    n2 = FindeKnoten(*bewegtE.kontur, neuEnde);
    if (n2 < 0) {
        return abbruch();
    }
    SchnittEndeUmsetzen(zwischen, bewegtE, gegenE, n2, altEnde);
    const int16_t ergebnis = BeendeSchnittEdit(neuStart, neuEnde);
    if (ergebnis == 0) {
        return abbruch();
    }
    return ergebnis;
}

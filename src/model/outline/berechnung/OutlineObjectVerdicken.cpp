// Thickening a complex fill: every contour is moved parallel by one signed
// distance so that the filled area grows (or shrinks). The offset reports
// each point it inserts or removes, and the direction curves, the cut lines
// and the cut anchors follow each report, so that a gegliedert fill keeps
// its structure. The two points a cut line joins are driven apart by the
// offset (they lie on different sides of the line); the anchors bring them
// together again at one common point.

#include <cmath>

#include "geometry/ContourAnalysis.h"
#include "geometry/OffsetContour.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineMarken.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/berechnung/KonturVereinfachung.h"
#include "model/outline/berechnung/VerdickenEcken.h"
#include "model/outline/berechnung/VersatzKontext.h"

namespace {

// Loops the moved contour forms are cut away, and the joints of pair cuts
// rebuilt.
constexpr int kVersatzOptionen = OffsetFlags::RemoveLoops | OffsetFlags::RebuildJoints;
// Cut ends whose tangents are closer to parallel than this meet at the
// midpoint of their moved points.
constexpr double kAnkerParallel = 0.1;
// Two tangent lines this close to parallel have no crossing.
constexpr double kLinienParallel = 0.00001;
// The common point stays within this many offset distances of the midpoint.
constexpr double kAnkerReichweite = 10.0;

// The context when its fill is gegliedert; the reports change nothing on a
// plain fill.
CVersatzKontext* Gegliedert(void* context) {
    auto* k = static_cast<CVersatzKontext*>(context);
    return k != nullptr && k->fill != nullptr && k->kontur != nullptr &&
                   k->fill->HasLagenListenOrSchnitte()
               ? k
               : nullptr;
}

// Whether the simplification kept every point where it was: the curves
// then stand where they stood, and casting their lines again (which can
// fail for a curve that runs obliquely into a corner) would only lose some.
bool UnveraendertVereinfacht(const CSFloatVectArray& vorher, const CSFloatVectArray& nachher,
                             const CByteArray& behalten) {
    if (vorher.GetSize() != nachher.GetSize() || behalten.GetSize() != vorher.GetSize()) {
        return false;
    }
    for (int i = 0; i < vorher.GetSize(); ++i) {
        if (behalten.GetAt(i) == 0 || CFloatVect(vorher.GetAt(i)) != CFloatVect(nachher.GetAt(i))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// ---- the offset's reports

void COutlineObject::VersatzPunktEingefuegt(void* context, const CSFloatVectArray& before,
                                            int index, const CSFloatVectArray& /*after*/,
                                            int orientation) {
    CVersatzKontext* k = Gegliedert(context);
    if (k == nullptr) {
        return;
    }
    COutlineObject& fill = *k->fill;
    fill.ReanchorLagenForInsertedPoint(k->kontur, GeschlossenerSpline(before), index,
                                       int16_t(orientation));
    fill.SchnitteOnPointInserted(int16_t(index), k->kontur);
    fill.m_SchnittAnker.OnPointInserted(k->kontur, index);
}

void COutlineObject::VersatzPunkteEntfernt(void* context, const CSFloatVectArray& before, int first,
                                           int count, const CSFloatVectArray& /*after*/,
                                           int orientation) {
    CVersatzKontext* k = Gegliedert(context);
    if (k == nullptr || count <= 0) {
        return;
    }
    COutlineObject& fill = *k->fill;
    fill.ReanchorLagenForRemovedPoints(k->kontur, GeschlossenerSpline(before), int16_t(orientation),
                                       first, count);
    fill.SchnitteOnPointsDeleted(k->kontur, int16_t(first), int16_t(count));
    for (int i = first + count - 1; i >= first; --i) {
        fill.m_SchnittAnker.OnPointDeleted(k->kontur, i);
    }
}

void COutlineObject::VersatzPunkteEntferntUmlaufend(void* context, const CSFloatVectArray& before,
                                                    const CSFloatVectArray& /*after*/,
                                                    CSplinePos /*first*/, CSplinePos /*second*/,
                                                    int firstIndex, int count) {
    CVersatzKontext* k = Gegliedert(context);
    if (k == nullptr || count <= 0 || firstIndex < 0) {
        return;
    }
    COutlineObject& fill = *k->fill;
    fill.ReanchorLagenForRemovedPoints(k->kontur, GeschlossenerSpline(before), k->orientierung,
                                       firstIndex, count);
    const auto loesche = [&fill, k](int erster, int anzahl) {
        fill.SchnitteOnPointsDeleted(k->kontur, int16_t(erster), int16_t(anzahl));
        for (int i = erster + anzahl - 1; i >= erster; --i) {
            fill.m_SchnittAnker.OnPointDeleted(k->kontur, i);
        }
    };
    // A run past the end of the list goes on at its start.
    const int bisEnde = before.GetSize() - firstIndex;
    if (bisEnde < count) {
        loesche(firstIndex, bisEnde);
        loesche(0, count - bisEnde);
    } else {
        loesche(firstIndex, count);
    }
}

void COutlineObject::VersatzEckenFertig(void* context, const CSFloatVectArray& /*points*/,
                                        float distance, const CShortArray& corners) {
    CVersatzKontext* k = Gegliedert(context);
    if (k == nullptr) {
        return;
    }
    // A slit within this contour: its two sides meet again now, so that the
    // loop removal that follows sees one closed line.
    COutlineObject& fill = *k->fill;
    for (int n = 0; n < fill.m_SchnittAnker.GetSize(); ++n) {
        const CKnotenPunkt& anker = fill.m_SchnittAnker.GetAt(n);
        if (anker.m_ErsteKante.GetKontur() != k->kontur ||
            anker.m_ZweiteKante.GetKontur() != k->kontur) {
            continue;
        }
        const CFloatVect p =
            BerechneAnkerPunkt(*k->kontur, anker.m_ErsteKante.GetIndex(), *k->kontur,
                               anker.m_ZweiteKante.GetIndex(), distance);
        fill.SetzeAnkerPunkte(anker, p, k->kontur);
        if (k->altKontur == nullptr || k->altSchnitte == nullptr || k->altLagen == nullptr) {
            continue;
        }
        for (int m = 0; m < anker.m_Punkte.GetSize(); ++m) {
            const CPunktPos& ort = anker.m_Punkte.GetAt(m);
            if (ort.GetKontur() == k->kontur) {
                fill.StichlagenAnSchnittendeAnpassen(*k->altKontur, *k->altSchnitte, *k->altLagen,
                                                     k->kontur, int16_t(ort.GetIndex()));
            }
        }
    }
    if (k->altKontur != nullptr && k->altLagen != nullptr && corners.GetSize() > 0) {
        fill.StichlagenAnEckenAnpassen(*k->altKontur, *k->altLagen, k->kontur, distance, corners);
    }
}

void COutlineObject::VersatzEckeGerundet(CSFloatVectArray* contour, int e, CFloatVect p,
                                         CFloatVect q, bool after) {
    CLagenListe* lagen = GetLagenListe(contour);
    if (lagen == nullptr || lagen->IsEmpty() || e < 0 || e >= contour->GetSize()) {
        return;
    }
    const CSpline spline = GeschlossenerSpline(*contour);
    const int segmente = spline.GetSegmentCount();
    const int letzter = contour->GetSize() - 1;
    int g = 0;
    double l = 0.0;
    if (after) {
        g = e >= segmente ? 0 : e;
        int naechster = e + 1;
        if (naechster > segmente) {
            naechster = 1;
        }
        if (naechster > letzter) {
            naechster = 0;
        }
        l = (CFloatVect(contour->GetAt(naechster)) - CFloatVect(contour->GetAt(e))).GetLength();
    } else {
        g = e == 0 ? segmente - 1 : e - 1;
        if (g < 0 || g > letzter) {
            return;
        }
        l = (CFloatVect(contour->GetAt(e)) - CFloatVect(contour->GetAt(g))).GetLength();
    }
    const double d = (p - q).GetLength();
    if (!(d > 0.0)) {
        return;
    }
    const auto passe = [&](CSplinePos pos) {
        if (pos.segment != g) {
            return pos.t;
        }
        return after ? std::max(1.0 - (1.0 - pos.t) * l / d, 0.0) : std::min(pos.t * l / d, 1.0);
    };
    for (POSITION pos = lagen->GetHeadPosition(); pos != nullptr;) {
        CLageOutl* lage = lagen->GetNext(pos);
        CSplinePos start;
        CSplinePos ende;
        lage->GetRelPositionen(start, ende);
        lage->SetStartT(passe(start));
        lage->SetEndT(passe(ende));
    }
}

// ---- one contour

void COutlineObject::BegrenzeStichlagen(CSFloatVectArray* contour) {
    CLagenListe* lagen = GetLagenListe(contour);
    if (lagen == nullptr || lagen->IsEmpty()) {
        return;
    }
    const int n = contour->GetSize();
    if (GeschlossenerSpline(*contour).GetSegmentCount() != n) {
        return;
    }
    for (POSITION pos = lagen->GetHeadPosition(); pos != nullptr;) {
        CLageOutl* lage = lagen->GetNext(pos);
        if (lage->GetStartSegment() > n - 1) {
            lage->SetStartSegment(int16_t(n - 1));
            lage->SetStartT(1.0);
        }
        if (lage->GetEndSegment() > n - 1) {
            lage->SetEndSegment(int16_t(n - 1));
            lage->SetEndT(1.0);
        }
    }
}

void COutlineObject::VerdickeKontur(CSFloatVectArray* contour, bool outerOrSecondary,
                                    float distance) {
    if (contour == nullptr) {
        return;
    }
    // The offset's positive side is the right of travel; an area on the
    // right (orientation 1) grows for a negative distance.
    const int16_t o = GetKonturOrientierung(contour);
    if ((outerOrSecondary && o >= 0) || (!outerOrSecondary && o < 0)) {
        distance = -distance;
    }
    const bool gegliedert = HasLagenListenOrSchnitte();
    if (gegliedert) {
        CVersatzKontext kontext;
        kontext.fill = this;
        kontext.kontur = contour;
        kontext.orientierung = o;
        CSFloatVectArray altKontur(*contour);
        CSchnittListe altSchnitte;
        altSchnitte.CopyFrom(m_Schnitte);
        CLagenListe altLagen;
        if (const CLagenListe* lagen = GetLagenListe(contour)) {
            altLagen.CopyFrom(*lagen);
        }
        altLagen.SetNummern();
        kontext.altKontur = &altKontur;
        kontext.altSchnitte = &altSchnitte;
        kontext.altLagen = &altLagen;
        OffsetContour(*contour, distance, kVersatzOptionen, &kontext, &VersatzPunktEingefuegt,
                      &VersatzPunkteEntfernt, &VersatzPunkteEntferntUmlaufend, nullptr,
                      &VersatzEckenFertig, nullptr);
        altSchnitte.DeleteAll();
        altLagen.DeleteAll();
    } else {
        OffsetContour(*contour, distance, kVersatzOptionen, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr);
    }
    BegrenzeStichlagen(contour);

    // The offset leaves more points than the shape needs, most of all where
    // it rounds or trims corners.
    const CSFloatVectArray vorher(*contour);
    const CRect rect = GetRect();
    const double s = std::min(std::abs(rect.right - rect.left), std::abs(rect.bottom - rect.top));
    const KonturVereinfachung werte = KonturVereinfachung::FuerGroesse(s);
    CByteArray behalten;
    SimplifyContour(*contour, werte.abstand, werte.abweichung, werte.gerade,
                    KonturVereinfachung::kSchluss, &behalten);
    if (!gegliedert || UnveraendertVereinfacht(vorher, *contour, behalten)) {
        return;
    }
    ReanchorLagenListe(contour, GeschlossenerSpline(vorher), &behalten, o);
    for (int i = int(behalten.GetSize()) - 1; i >= 0; --i) {
        if (behalten.GetAt(i) == 0) {
            SchnitteOnPointsDeleted(contour, int16_t(i), 1);
            m_SchnittAnker.OnPointDeleted(contour, i);
        }
    }
}

// ---- the cut anchors

CFloatVect COutlineObject::BerechneAnkerPunkt(const CSFloatVectArray& a, int16_t i,
                                              const CSFloatVectArray& b, int16_t j,
                                              double distance) {
    const bool aGut = i >= 0 && i < a.GetSize();
    const bool bGut = j >= 0 && j < b.GetSize();
    if (!aGut || !bGut) {
        return aGut ? CFloatVect(a.GetAt(i)) : bGut ? CFloatVect(b.GetAt(j)) : CFloatVect();
    }
    CSpline sa;
    CSpline sb;
    sa.Create(a, 0, -1, -1);
    sb.Create(b, 0, -1, -1);
    const CFloatVect ta = Einheit(sa.GetSegmentEndTangent(i));
    const CFloatVect tb = Einheit(sb.GetSegmentStartTangent(j));
    const CFloatVect pa(a.GetAt(i));
    const CFloatVect pb(b.GetAt(j));
    const CFloatVect mitte = (pa + pb) * 0.5;
    if (std::fabs(ta.Cross(tb)) < kAnkerParallel) {
        return mitte;
    }
    // The crossing of the two tangent lines; ta x tb is not small here, so
    // the lines are not parallel, but the guard of the line test holds.
    const double nenner = ta.Cross(tb);
    if (std::fabs(nenner) < kLinienParallel) {
        return mitte;
    }
    const double u = (pb - pa).Cross(tb) / nenner;
    const CFloatVect x = pa + ta * u;
    const double grenze = kAnkerReichweite * std::fabs(distance);
    const CFloatVect weg = x - mitte;
    if (distance != 0.0 && weg.GetLength() > grenze) {
        return mitte + weg * (grenze / weg.GetLength());
    }
    return x;
}

void COutlineObject::SetzeAnkerPunkte(const CKnotenPunkt& anker, CFloatVect punkt,
                                      const CSFloatVectArray* nurKontur) {
    for (int n = 0; n < anker.m_Punkte.GetSize(); ++n) {
        const CPunktPos& ort = anker.m_Punkte.GetAt(n);
        if (ort.GetKontur() == nullptr || (nurKontur != nullptr && ort.GetKontur() != nurKontur)) {
            continue;
        }
        SetKonturPunkt(*ort.GetKontur(), ort.GetIndex(), punkt);
    }
}

void COutlineObject::SetzeSchnittAnker(double distance, const CSFloatVectArrayList* kopien,
                                       const CSchnittListe* schnittKopie,
                                       const CLagenListenListe* lagenKopie) {
    // Joined pairs first: they move the cut lines' ends, on which the
    // points inside a cut line are then placed.
    for (int n = 0; n < m_SchnittAnker.GetSize(); ++n) {
        const CKnotenPunkt& anker = m_SchnittAnker.GetAt(n);
        CSFloatVectArray* a = anker.m_ErsteKante.GetKontur();
        CSFloatVectArray* b = anker.m_ZweiteKante.GetKontur();
        if (a != nullptr && b != nullptr) {
            SetzeAnkerPunkte(anker,
                             BerechneAnkerPunkt(*a, anker.m_ErsteKante.GetIndex(), *b,
                                                anker.m_ZweiteKante.GetIndex(), distance),
                             nullptr);
        }
    }
    for (int n = 0; n < m_SchnittAnker.GetSize(); ++n) {
        const CKnotenPunkt& anker = m_SchnittAnker.GetAt(n);
        if (anker.m_pSchnitt == nullptr || anker.m_dAnteil < 0.0) {
            continue;
        }
        const CFloatVect s = anker.m_pSchnitt->GetStartPoint();
        const CFloatVect e = anker.m_pSchnitt->GetEndPoint();
        SetzeAnkerPunkte(anker, s + (e - s) * anker.m_dAnteil, nullptr);
    }
    // The common points moved the cut ends once more: the curves there
    // follow, measured against the contours before the move.
    if (!HasLagenListen() || kopien == nullptr || schnittKopie == nullptr ||
        lagenKopie == nullptr) {
        return;
    }
    for (int n = 0; n < m_SchnittAnker.GetSize(); ++n) {
        const CKnotenPunkt& anker = m_SchnittAnker.GetAt(n);
        if (anker.m_ErsteKante.GetKontur() == nullptr ||
            anker.m_ZweiteKante.GetKontur() == nullptr) {
            continue;
        }
        for (int m = 0; m < anker.m_Punkte.GetSize(); ++m) {
            const CPunktPos& ort = anker.m_Punkte.GetAt(m);
            const int j = GetKonturIndex(ort.GetKontur());
            CSFloatVectArray* alt = j >= 0 ? kopien->GetAt(j) : nullptr;
            CLagenListe* altLagen = j >= 0 ? lagenKopie->GetAt(j) : nullptr;
            if (alt != nullptr && altLagen != nullptr) {
                StichlagenAnSchnittendeAnpassen(*alt, *schnittKopie, *altLagen, ort.GetKontur(),
                                                ort.GetIndex());
            }
        }
    }
}

// ---- the whole fill

void COutlineObject::Verdicken(float distance) {
    UpdateSchnittListe();
    BuildKnotenPunkte(m_SchnittAnker);
    // The state before the move, against which the curves at the corners and
    // cut ends are placed again; old and live curves share their numbers.
    CSFloatVectArrayList kopien;
    GetAlleKonturen(kopien);
    CLagenListenListe lagenKopie;
    lagenKopie.CopyFrom(m_LagenListen);
    CSchnittListe schnittKopie;
    schnittKopie.CopyFrom(m_Schnitte);
    for (CLagenListenListe* liste : {&lagenKopie, &m_LagenListen}) {
        for (int i = 0; i < liste->GetCount(); ++i) {
            liste->GetAt(i)->SetNummern();
        }
    }
    VerdickeKontur(&m_Aussenkurve, true, distance);
    for (POSITION pos = m_Nebenkonturen.GetHeadPosition(); pos != nullptr;) {
        VerdickeKontur(m_Nebenkonturen.GetNext(pos), true, distance);
    }
    for (POSITION pos = m_Lochkurven.GetHeadPosition(); pos != nullptr;) {
        VerdickeKontur(m_Lochkurven.GetNext(pos), false, distance);
    }
    SetzeSchnittAnker(distance, &kopien, &schnittKopie, &lagenKopie);
    m_SchnittAnker.RemoveAll();
    kopien.DeleteAll();
    schnittKopie.DeleteAll();
    lagenKopie.DeleteAll();
    UpdateSchnittListe();
    UpdateExtent(0);
    SetModified(1);
    SetCoordEditState(1);
}

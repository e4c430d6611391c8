// Branch points of a contour: concave feature points where the contour comes
// back near on the far side while the stretch in between leads far away or
// winds around (an arm of the figure).

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/TypedArrays.h"
#include "vaskort/konturen/Kontur.h"

namespace {

constexpr double kFaktorNormal = 1.1;
constexpr double kFaktorStufe1 = 1.3;
constexpr double kFaktorStufe2 = 2.0;
// An arc must turn at least this much to the left ...
constexpr double kBogenLinks = 30.0;
// ... and more than this to the right to wind around.
constexpr double kBogenRechts = 90.0;
constexpr double kEckenToleranz = 0.1;
// An arc leaving the point farther than this times its farther end is an arm.
constexpr double kEntfernungsFaktor = 2.0;
// ... or farther than this times the nearest distance met before.
constexpr double kNaeheFaktor = 4.0;
// A near position within this is accepted at once; the probe's tangents have
// this length and its ray ignores hits this near.
constexpr double kDirektAbstand = 50.0;
// The probe reaches this share of the way to the nearest far hit.
constexpr double kSondenAnteil = 0.5;
constexpr double kKeinMinimum = 10000000.0;
// The two probe points are straight corners.
constexpr uint16_t kSondenArt = PointKind::Straight | PointKind::Corner;

double Voll(double winkel) {
    return winkel < 0.0 ? winkel + 360.0 : winkel;
}

}  // namespace

void CKontur::SucheVerzweigungen() {
    const int n = m_Kurve->GetSegmentCount();
    if (n == 0) {
        m_ZweigPunkte.DeleteAll();
        return;
    }
    SucheVerzweigungen(m_ZweigPunkte, CSplinePos(0.0, 0),
                       CSplinePos(m_Kurve->GetSegmentLength(n - 1), n - 1));
}

void CKontur::SucheVerzweigungen(CZweigPunktListe& liste, CSplinePos von, CSplinePos bis) {
    liste.DeleteAll();
    // The test inserts probe points: walk a copy of the feature points.
    std::vector<CMerkPunkt> punkte;
    for (POSITION pos = m_MerkPunkte.GetHeadPosition(); pos != nullptr;) {
        punkte.push_back(*m_MerkPunkte.GetNext(pos));
    }
    CSPArray positionen;
    for (const CMerkPunkt& m : punkte) {
        if (!m_Kurve->IsPosBetween(CSplinePos(m.m_T, m.m_Segment), von, bis) ||
            !IstVerzweigungsPunkt(m, &positionen)) {
            continue;
        }
        auto z = std::make_unique<CZweigPunkt>();
        z->m_Art = m.m_Art;
        z->m_Segment = m.m_Segment;
        z->m_T = m.m_T;
        PositionenKopieren(z->m_Positionen, positionen);
        liste.AddHead(z.release());
    }
}

bool CKontur::IstVerzweigungsPunkt(const CMerkPunkt& m, CSPArray* out) {
    if (out != nullptr) {
        out->RemoveAll();
    }
    CSPArray positionen;
    bool ergebnis = PruefeVerzweigung(m, &positionen, kFaktorNormal);
    if (ergebnis) {
        const CSpline& kurve = *m_Kurve;
        const CSplinePos mPos(m.m_T, m.m_Segment);
        const CFloatVect p = kurve.GetPointAtPos(mPos);
        CFloatVect d;
        if (m.m_Art == MerkPunktArt::EckeMinus) {
            CFloatVect tin;
            EinlaufTangente(tin, m.m_Segment);
            CFloatVect tout = kurve.GetTangentAtPos(mPos);
            tin.SetLength(kDirektAbstand);
            tout.SetLength(kDirektAbstand);
            d = tin - tout;
        } else {
            const CFloatVect t = kurve.GetTangentAtPos(mPos);
            d = CFloatVect(t.y, -t.x);
        }
        double dNah = kKeinMinimum;
        for (int i = 0; i < positionen.GetSize(); ++i) {
            dNah = std::min(dNah, (kurve.GetPointAtPos(positionen.GetAt(i)) - p).GetLength());
        }
        if (dNah > kDirektAbstand) {
            ergebnis = SondeTesten(m, p, d, dNah);
        }
    }
    if (out != nullptr) {
        PositionenKopieren(*out, positionen);
    }
    return ergebnis;
}

bool CKontur::SondeTesten(const CMerkPunkt& m, CFloatVect p, CFloatVect d, double dNah) {
    CXSplineLineArray treffer;
    m_Kurve->IntersectLine(CFloatLine(p, p + d), 2, treffer, -1, -1);
    double dFern = kKeinMinimum;
    for (int i = 0; i < treffer.GetSize(); ++i) {
        const double abstand = (treffer.GetAt(i).point - p).GetLength();
        if (abstand > kDirektAbstand && abstand < dFern) {
            dFern = abstand;
        }
    }
    d.SetLength(dNah < kSondenAnteil * dFern ? dNah : kSondenAnteil * dFern);
    const CFloatVect q = p + d;

    // A spike from p to q and back; its tip is tested as a concave corner.
    CSpline kopie;
    kopie.CopySegments(*m_Kurve, 0, -1);
    // At a corner the spike goes in front of its node; a bend inside a
    // segment gets it behind the segment's start node, where the bend lies
    // (in front of that node the contour would run back over itself).
    CSFloatVectArray& punkte = *m_Punkte;
    const int index = m.m_T > 0.0 ? m.m_Segment + 1 : m.m_Segment;
    punkte.InsertAt(index, CSFloatVect(q, kSondenArt));
    punkte.InsertAt(index, CSFloatVect(p, kSondenArt));
    KurveNeuBauen();
    const CMerkPunkt spitze(MerkPunktArt::EckeMinus, int16_t(index + 1), 0.0);
    const bool ergebnis = PruefeVerzweigung(spitze, nullptr, kFaktorNormal);
    punkte.RemoveAt(index, 2);
    *m_Kurve = std::move(kopie);
    return ergebnis;
}

bool CKontur::PruefeVerzweigung(const CMerkPunkt& m, CSPArray* out, double faktor) const {
    if (out != nullptr) {
        out->RemoveAll();
    }
    if (m.m_Art != MerkPunktArt::EckeMinus && m.m_Art != MerkPunktArt::KruemmungPositiv) {
        return false;
    }
    CSPArray positionen;
    const bool naheEcke = SucheNahePositionen(m, positionen, faktor);
    bool ergebnis = false;
    if (positionen.GetSize() >= 2) {
        ergebnis = naheEcke;
        const CFloatVect p = m_Kurve->GetPoint(m.m_T, m.m_Segment);
        CSplinePos vorher = positionen.GetAt(positionen.GetSize() - 1);
        for (int i = 0; i < positionen.GetSize() && !ergebnis; ++i) {
            CSplinePos a = vorher;
            CSplinePos b = positionen.GetAt(i);
            // The arc from a forward to b must not pass the point.
            const int s = m.m_Segment;
            const bool dazwischen = a.segment < b.segment ? (a.segment < s && s < b.segment)
                                                          : (s > a.segment || s < b.segment);
            if (dazwischen) {
                std::swap(a, b);
            }
            ergebnis = BogenEntferntSich(p, a, b) || BogenDrehtSich(a, b, kBogenLinks);
            vorher = positionen.GetAt(i);
        }
    }
    if (out != nullptr) {
        PositionenKopieren(*out, positionen);
    }
    return ergebnis;
}

bool CKontur::PruefeVerzweigungMitStufe(const CMerkPunkt& m, int16_t stufe) const {
    const double faktor = stufe == 1 ? kFaktorStufe1 : (stufe == 2 ? kFaktorStufe2 : kFaktorNormal);
    return PruefeVerzweigung(m, nullptr, faktor);
}

bool CKontur::BogenEntferntSich(CFloatVect p, CSplinePos a, CSplinePos b) const {
    const CSpline& kurve = *m_Kurve;
    const int n = kurve.GetSegmentCount();
    if (n == 0 || a.segment < 0 || b.segment < 0) {
        return false;
    }
    const double dA = (kurve.GetPointAtPos(a) - p).GetLength();
    const double dB = (kurve.GetPointAtPos(b) - p).GetLength();
    const double grenze = kEntfernungsFaktor * std::max(dA, dB);
    double naechste = kKeinMinimum;
    if (a.segment == b.segment) {
        double t;
        return kurve.GetFarthestPosInSegment(&t, p, a.segment, std::min(a.t, b.t),
                                             std::max(a.t, b.t)) > grenze;
    }
    // From the end farther from p towards the nearer one.
    const bool vor = dA > dB;
    int segment = vor ? a.segment : b.segment;
    for (int schritt = 0; schritt <= n; ++schritt) {
        const double laenge = kurve.GetSegmentLength(segment);
        double tf = 0.0;
        double tt = laenge;
        if (segment == a.segment) {
            tf = a.t;
        }
        if (segment == b.segment) {
            tt = b.t;
        }
        const CFloatVect pf = kurve.GetPoint(tf, segment);
        const CFloatVect pt = kurve.GetPoint(tt, segment);
        const CFloatVect tanF = kurve.GetTangent(tf, segment);
        const CFloatVect tanT = kurve.GetTangent(tt, segment);
        const double kf = kurve.GetCurvature(tf, segment);
        const double kt = kurve.GetCurvature(tt, segment);
        const CFloatVect vf = pf - p;
        const CFloatVect vt = pt - p;
        double t;
        int16_t s;
        auto fernste = [&] { return kurve.GetFarthestPosInSegment(&t, p, segment, tf, tt); };
        auto naechstePos = [&] {
            return kurve.GetNearestPosBetween(p, &t, &s, segment, segment, tf, tt);
        };
        double x;
        double y;
        if (kf * kt < 0.0) {
            x = fernste();
            y = naechstePos();
        } else if (vf.Dot(tanF) < 0.0) {
            if (vt.Dot(tanT) < 0.0) {
                x = vf.GetLength();
                y = vt.GetLength();
            } else {
                x = std::max(vf.GetLength(), vt.GetLength());
                y = naechstePos();
            }
        } else if (vt.Dot(tanT) > 0.0) {
            x = vt.GetLength();
            y = vf.GetLength();
        } else {
            x = fernste();
            y = std::min(vf.GetLength(), vt.GetLength());
        }
        const double groesste = std::max(x, vf.GetLength());
        if (groesste > grenze || groesste > kNaeheFaktor * naechste) {
            return true;
        }
        naechste = std::min(naechste, y);
        const int ende = vor ? b.segment : a.segment;
        if (segment == ende) {
            break;
        }
        segment = vor ? (segment + 1 >= n ? 0 : segment + 1) : (segment == 0 ? n - 1 : segment - 1);
    }
    return false;
}

bool CKontur::BogenDrehtSich(CSplinePos a, CSplinePos b, double grenzWinkel) const {
    const CSpline& kurve = *m_Kurve;
    const int n = kurve.GetSegmentCount();
    if (n == 0 || a.segment < 0 || b.segment < 0) {
        return false;
    }
    double links = 0.0;
    double rechts = 0.0;
    int segment = a.segment;
    double tf = a.t;
    for (int schritt = 0; schritt <= n; ++schritt) {
        const bool letztes = segment == b.segment && (schritt > 0 || a.t <= b.t);
        const double tt = letztes ? b.t : kurve.GetSegmentLength(segment);
        if (tf == 0.0) {
            const int16_t drehung = kurve.GetCornerTurn(segment, kEckenToleranz);
            CFloatVect tin;
            EinlaufTangente(tin, int16_t(segment));
            const CFloatVect tout = kurve.GetTangent(0.0, segment);
            if (drehung == -1) {
                links += Voll(tout.GetAngle() - tin.GetAngle());
            } else if (drehung == 1) {
                rechts += Voll(tin.GetAngle() - tout.GetAngle());
            }
        }
        const double kf = kurve.GetCurvature(tf, segment);
        const double kt = kurve.GetCurvature(tt, segment);
        const double wf = kurve.GetTangent(tf, segment).GetAngle();
        const double wt = kurve.GetTangent(tt, segment).GetAngle();
        if (kf > 0.0 && kt > 0.0) {
            links += Voll(wt - wf);
        } else if (kf < 0.0 && kt < 0.0) {
            rechts += Voll(wf - wt);
        } else {
            double d = wt - wf;
            if (d > 180.0) {
                d -= 360.0;
            }
            if (d < -180.0) {
                d += 360.0;
            }
            if (d > 0.0) {
                links += d;
            } else {
                rechts += std::fabs(d);
            }
        }
        if (links >= grenzWinkel && rechts > kBogenRechts) {
            return true;
        }
        if (letztes) {
            break;
        }
        tf = 0.0;
        segment = segment + 1 >= n ? 0 : segment + 1;
    }
    return false;
}

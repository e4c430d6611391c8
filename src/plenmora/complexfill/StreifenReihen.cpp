// Rows of one strip of a sub-block: straight rows from one contour side to
// the other, stepping from the strip's start chord to its end chord with a
// spacing that changes evenly from the one chord's spacing to the other's.
// Four generators are tried in turn: a fan about the chords' meeting point,
// both sides stepped by distance, one side stepped and the other in
// proportion, and plain proportional steps along both sides.

#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/Faecher.h"
#include "plenmora/complexfill/KonturPunkte.h"
#include "plenmora/complexfill/ReihenHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Positions this close count as reached.
constexpr double kPosToleranz = 1e-6;
// A generator lays at most this many rows in one strip: far more than any
// strip of a design holds at the least spacing.
constexpr int kMaxStreifenZeilen = 200000;
// Gap check: a gap above this many times the larger spacing.
constexpr double kLueckenFaktor = 1.2;
// End check: the last row farther than this many mean spacings from the end.
constexpr double kEndFaktor = 1.1;
// Two-sided rows stop once the side ratio leaves [kMinVerhaeltnis,
// kMaxVerhaeltnis] times its start value.
constexpr double kMinVerhaeltnis = 0.33;
constexpr double kMaxVerhaeltnis = 3.0;
// Two-sided rows: the last row may turn against the end line by at most
// kMaxEndWinkel degrees for a nearly empty side, else its normal's cosine
// against the end line stays within kMaxEndKosinus.
constexpr double kMaxEndWinkel = 10.0;
constexpr double kMaxEndKosinus = 0.17;
constexpr double kKleineMessung = 0.1;
// A fan row needs this length with the section record set.
constexpr double kMinFaecherZeile = 1.0;
// Cuts of a ray this near its start are its own start point.
constexpr double kMinSchnittAbstand = 0.01;
// Bisection: the answer within this fraction of the distance.
constexpr double kAbstandsGenauigkeit = 0.01;

CFloatVect EinheitsVektor(CFloatVect v) {
    const double l = v.GetLength();
    return l > 0.0 ? v / l : CFloatVect(0.0, 0.0);
}

}  // namespace

double AbstandPunktGerade(const CFloatVect& p, const CFloatVect& a, const CFloatVect& b) {
    const CFloatVect d = b - a;
    const double l = d.GetLength();
    if (l == 0.0) {
        return (p - a).GetLength();
    }
    return std::fabs(d.Cross(p - a)) / l;
}

double AbstandVonZeile(const CSubBlockZeile& von, const CSubBlockZeile& zeile, int seite) {
    return AbstandPunktGerade(seite == 1 ? zeile.m_Punkt1 : zeile.m_Punkt2, von.m_Punkt1,
                              von.m_Punkt2);
}

double SucheFernstenSchnitt(const CSpline& kontur, double von, double bis, const CFloatVect& start,
                            const CFloatVect& richtung) {
    if (richtung.GetLength() == 0.0) {
        return -1.0;
    }
    CXSplineLineArray treffer;
    if (kontur.IntersectLine(CFloatLine(start, start + richtung), 2, treffer, -1, -1) < 0) {
        return -1.0;
    }
    // The ray leaves the area at its first cut beyond its start: that cut
    // counts only on the other side's stretch, so that no row crosses a
    // hole or another part of the contour.
    const double weg = kontur.GetDistanceBetween(von, bis, 1);
    INT_PTR erster = -1;
    for (INT_PTR h = 0; h < treffer.GetSize(); ++h) {
        if (treffer[h].distance > kMinSchnittAbstand &&
            (erster < 0 || treffer[h].distance < treffer[erster].distance)) {
            erster = h;
        }
    }
    if (erster < 0) {
        return -1.0;
    }
    const double s = kontur.GetLengthAtPos(treffer[erster].GetPos());
    const bool aufSeite = kontur.GetDistanceBetween(von, s, 1) <= weg + kPosToleranz ||
                          kontur.GetDistanceBetween(s, bis, 1) <= kPosToleranz;
    return aufSeite ? s : -1.0;
}

// ---- The strip ----

CFloatVect CCxOutlineParameter::CStreifen::Punkt(double s) const {
    return m_pKontur->GetPointWrapped(s);
}

bool CCxOutlineParameter::CStreifen::AufSeiteB(double s) const {
    return m_pKontur->GetDistanceBetween(m_StartB, s, RichtungB()) <=
           m_pKontur->GetDistanceBetween(m_StartB, m_EndB, RichtungB()) + kPosToleranz;
}

bool CCxOutlineParameter::CStreifen::AufSeiteA(double s) const {
    return m_pKontur->GetDistanceBetween(m_StartA, s, RichtungA()) <=
           m_pKontur->GetDistanceBetween(m_StartA, m_EndA, RichtungA()) + kPosToleranz;
}

CCurveNode CCxOutlineParameter::CStreifen::Knoten(double b, double a) const {
    CCurveNode k;
    k.m_dForward = b;
    k.m_dBackward = a;
    return k;
}

namespace {

using CStreifen = CCxOutlineParameter::CStreifen;

// The row count measure on a side (1: B) from the positions (b0, a0) to
// (b1, a1) at spacing w, whatever the row direction.
double Messung(const CStreifen& s, int seite, double b0, double a0, double b1, double a1,
               double w) {
    const CCurveNode k0 = s.Knoten(b0, a0);
    const CCurveNode k1 = s.Knoten(b1, a1);
    return s.m_Richtung > 0 ? s.m_pElement->GetReihenZahl(k0, k1, w, seite)
                            : s.m_pElement->GetReihenZahl(k1, k0, w, seite);
}

bool ReferenzB(const CStreifen& s) {
    const CCurveNode k0 = s.Knoten(s.m_StartB, s.m_StartA);
    const CCurveNode k1 = s.Knoten(s.m_EndB, s.m_EndA);
    return s.m_Richtung > 0 ? s.m_pElement->IsReferenzSeiteEins(k0, k1)
                            : s.m_pElement->IsReferenzSeiteEins(k1, k0);
}

double MittelAbstand(const CStreifen& s) {
    return (s.m_AbstandStart + s.m_AbstandEnde) / 2.0;
}

// The spacing after one more step of dw, not passing the end spacing.
double NaechsterAbstand(const CStreifen& s, double w, double dw) {
    const double n = w + dw;
    return dw >= 0.0 ? std::min(n, std::max(s.m_AbstandEnde, w))
                     : std::max(n, std::min(s.m_AbstandEnde, w));
}

}  // namespace

CSubBlockZeile* CCxOutlineParameter::NeueZeile(const CStreifen& s, double b, double a) {
    auto* z = new CSubBlockZeile;
    const int16_t nr = int16_t(s.m_pElement->m_nNr);
    z->m_Punkt1 = s.Punkt(b);
    z->m_Punkt2 = s.Punkt(a);
    z->m_Pos1 = s.m_pKontur->GetPos(b);
    z->m_Pos1.tag = nr;
    z->m_Pos2 = s.m_pKontur->GetPos(a);
    z->m_Pos2.tag = nr;
    return z;
}

double CCxOutlineParameter::GetLinienAbstand(const CCurveNode& linie, double skala) {
    return std::max(double(linie.m_nRowDistance) * 0.005 * skala, kMinAbstand);
}

double CCxOutlineParameter::GetRampenAbstand(double abstand, double laenge) const {
    if (m_Rampe[2] == 0) {
        return abstand;
    }
    // A ramp whose last value reaches 100 gives a factor of 0 or below for
    // wide rows: the spacing keeps its floor, so the rows still advance.
    return std::max(abstand * GetRampenFaktor(laenge), kMinAbstand);
}

double CCxOutlineParameter::SucheAbstandsPos(const CSpline& kontur, const CFloatLine& reihe,
                                             double a, double b, double e, int richtung) {
    if (!(e > 0.0)) {
        return -1.0;
    }
    const double weg = kontur.GetDistanceBetween(a, b, richtung);
    const CFloatVect d = reihe.GetDirection();
    const double l = d.GetLength();
    if (l == 0.0) {
        return -1.0;
    }
    // The side of the row the positions advance to: that of b, or of the
    // contour's way there when b lies on the row.
    double seite = d.Cross(kontur.GetPointWrapped(b) - reihe.A);
    if (seite == 0.0) {
        seite = d.Cross(kontur.GetPointWrapped(kontur.AddLength(a, richtung * weg / 2.0)) - reihe.A);
    }
    const double vorzeichen = seite < 0.0 ? -1.0 : 1.0;
    double m = e;
    double schritt = e / 2.0;
    double best = -1.0;
    double bestFehler = 0.0;
    for (int versuch = 0; versuch < kMaxAbstandsVersuche; ++versuch) {
        if (m < 0.0 || m > weg + kPosToleranz) {
            break;
        }
        const double s = kontur.AddLength(a, richtung * m);
        const double h = vorzeichen * d.Cross(kontur.GetPointWrapped(s) - reihe.A) / l;
        if (h <= 0.0) {
            m += schritt;
            continue;
        }
        const double fehler = std::fabs(h - e);
        if (best < 0.0 || fehler < bestFehler) {
            best = s;
            bestFehler = fehler;
            if (fehler <= kAbstandsGenauigkeit * e) {
                return best;
            }
        }
        if (h > e) {
            schritt /= 2.0;
            m -= schritt;
        } else {
            m += schritt;
        }
    }
    return best;
}

bool CCxOutlineParameter::HatZeilenLuecke(const CStreifen& s, const CSubBlockZeilenListe& rows,
                                          int seite) {
    const double grenze = kLueckenFaktor * std::max(s.m_AbstandStart, s.m_AbstandEnde);
    const CSubBlockZeile* vorige = nullptr;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockZeile* z = rows.GetNext(pos);
        if (vorige != nullptr && AbstandVonZeile(*vorige, *z, seite) > grenze) {
            return true;
        }
        vorige = z;
    }
    return false;
}

bool CCxOutlineParameter::PruefeStreifenEnde(const CStreifen& s, const CSubBlockZeilenListe& rows,
                                             double posB, double posA, int orientierung) {
    if (rows.IsEmpty()) {
        return true;
    }
    const CSpline& k = *s.m_pKontur;
    const double restB = k.GetDistanceBetween(posB, s.m_EndB, s.RichtungB());
    const double restA = k.GetDistanceBetween(posA, s.m_EndA, s.RichtungA());
    const double m = MittelAbstand(s);
    // One side far behind the other: the rows turned away from the end line.
    const double restGewaehlt = orientierung == 1 ? restB : restA;
    const double restAnders = orientierung == 1 ? restA : restB;
    if (restGewaehlt / m > 2.0 && restAnders / m > 2.0 && restAnders > restGewaehlt) {
        return true;
    }
    const CSubBlockZeile* z = rows.GetTail();
    const double abstand =
        std::max(AbstandPunktGerade(z->m_Punkt1, s.m_EndLinie.A, s.m_EndLinie.B),
                 AbstandPunktGerade(z->m_Punkt2, s.m_EndLinie.A, s.m_EndLinie.B));
    return abstand / m > kEndFaktor;
}

// ---- Generators ----

bool CCxOutlineParameter::LegeReihenFaecher(const CStreifen& s, CSubBlockZeilenListe& out,
                                            double& outB, double& outA, bool& zuKurz,
                                            bool& faecherAufA) const {
    zuKurz = false;
    CFloatVect x;
    bool parallel = false;
    if (!IstFaecher(s.m_StartLinie, s.m_EndLinie, x, parallel, kFaecherToleranz)) {
        return false;
    }
    const CSpline& k = *s.m_pKontur;
    const bool refB = ReferenzB(s);
    faecherAufA = !refB;
    const double n = Messung(s, refB ? 1 : 0, s.m_StartB, s.m_StartA, s.m_EndB, s.m_EndA,
                             MittelAbstand(s));
    const double dw = n > 0.0 ? (s.m_AbstandEnde - s.m_AbstandStart) / n : 0.0;
    const int rRef = refB ? s.RichtungB() : s.RichtungA();
    const int rAnders = -rRef;
    const double endRef = refB ? s.m_EndB : s.m_EndA;
    const double endAnders = refB ? s.m_EndA : s.m_EndB;
    double pos = refB ? s.m_StartB : s.m_StartA;
    double anders = refB ? s.m_StartA : s.m_StartB;
    // From the reference side across towards the other side.
    const CFloatVect quer = refB ? s.m_StartLinie.GetDirection() : s.m_StartLinie.GetDirection().Negate();
    double w = s.m_AbstandStart;
    for (int i = 0; i < kMaxStreifenZeilen && (refB ? s.AufSeiteB(pos) : s.AufSeiteA(pos)); ++i) {
        const CFloatVect p = s.Punkt(pos);
        CFloatVect r = parallel ? quer : x - p;
        if (r.Dot(quer) < 0.0) {
            r = r.Negate();
        }
        // The other side's stretch still open, as a forward way.
        const double von = rAnders > 0 ? anders : endAnders;
        const double bis = rAnders > 0 ? endAnders : anders;
        double fern = SucheFernstenSchnitt(k, von, bis, p, r);
        if (fern < 0.0) {
            if (k.GetDistanceBetween(anders, endAnders, rAnders) < 1.0) {
                fern = endAnders;
            } else {
                break;
            }
        }
        const double laenge = (s.Punkt(fern) - p).GetLength();
        if (s.m_AbschnittRecord && laenge < kMinFaecherZeile) {
            zuKurz = true;
            out.DeleteAll();
            return false;
        }
        out.AddTail(refB ? NeueZeile(s, pos, fern) : NeueZeile(s, fern, pos));
        outB = refB ? pos : fern;
        outA = refB ? fern : pos;
        anders = fern;
        w = NaechsterAbstand(s, w, dw);
        const CSubBlockZeile* z = out.GetTail();
        const double naechste = SucheAbstandsPos(k, CFloatLine(z->m_Punkt1, z->m_Punkt2), pos,
                                                 endRef, GetRampenAbstand(w, laenge), rRef);
        if (naechste < 0.0 || k.GetDistanceBetween(pos, naechste, rRef) <= kPosToleranz) {
            break;
        }
        pos = naechste;
    }
    if (out.IsEmpty()) {
        return false;
    }
    if (PruefeStreifenEnde(s, out, outB, outA, 1)) {
        out.DeleteAll();
        return false;
    }
    return true;
}

bool CCxOutlineParameter::LegeReihenBeidseitig(const CStreifen& s, CSubBlockZeilenListe& out,
                                               double& outB, double& outA) const {
    const CSpline& k = *s.m_pKontur;
    const double m = MittelAbstand(s);
    const double nB = Messung(s, 1, s.m_StartB, s.m_StartA, s.m_EndB, s.m_EndA, m);
    const double nA = Messung(s, 0, s.m_StartB, s.m_StartA, s.m_EndB, s.m_EndA, m);
    if (nB == 0.0 || nA == 0.0) {
        return false;
    }
    const bool refB = nB >= nA;
    const double nRef = refB ? nB : nA;
    const double verhaeltnis0 = (refB ? nA : nB) / nRef;
    const double dw = (s.m_AbstandEnde - s.m_AbstandStart) / nRef;
    double posB = s.m_StartB;
    double posA = s.m_StartA;
    double w = s.m_AbstandStart;
    double verhaeltnis = verhaeltnis0;
    for (int i = 0; i < kMaxStreifenZeilen && s.AufSeiteB(posB) && s.AufSeiteA(posA); ++i) {
        out.AddTail(NeueZeile(s, posB, posA));
        outB = posB;
        outA = posA;
        const CSubBlockZeile* z = out.GetTail();
        const CFloatLine linie(z->m_Punkt1, z->m_Punkt2);
        w = NaechsterAbstand(s, w, dw);
        const double wr = GetRampenAbstand(w, linie.GetLength());
        const double wB = refB ? wr : wr * verhaeltnis;
        const double wA = refB ? wr * verhaeltnis : wr;
        const double b = SucheAbstandsPos(k, linie, posB, s.m_EndB, wB, s.RichtungB());
        const double a = SucheAbstandsPos(k, linie, posA, s.m_EndA, wA, s.RichtungA());
        if (b < 0.0 || a < 0.0) {
            break;
        }
        posB = b;
        posA = a;
        const double mB = Messung(s, 1, posB, posA, s.m_EndB, s.m_EndA, m);
        const double mA = Messung(s, 0, posB, posA, s.m_EndB, s.m_EndA, m);
        const double mRef = refB ? mB : mA;
        if (mRef <= 0.0) {
            break;
        }
        verhaeltnis = (refB ? mA : mB) / mRef;
        if (verhaeltnis < kMinVerhaeltnis * verhaeltnis0 ||
            verhaeltnis > kMaxVerhaeltnis * verhaeltnis0) {
            break;
        }
    }
    if (out.IsEmpty()) {
        return false;
    }
    const CSubBlockZeile* z = out.GetTail();
    const CFloatVect zeile = z->m_Punkt2 - z->m_Punkt1;
    const CFloatVect ende = s.m_EndLinie.GetDirection();
    bool abgelehnt = false;
    if (nB < kKleineMessung || nA < kKleineMessung) {
        abgelehnt = zeile.GetLineAngleTo(ende) > kMaxEndWinkel;
    } else {
        abgelehnt = std::fabs(zeile.GetNormal().GetCosine(ende)) > kMaxEndKosinus;
    }
    if (abgelehnt || PruefeStreifenEnde(s, out, outB, outA, 1) ||
        PruefeStreifenEnde(s, out, outB, outA, 0)) {
        out.DeleteAll();
        return false;
    }
    return true;
}

bool CCxOutlineParameter::LegeReihenEinseitig(const CStreifen& s, CSubBlockZeilenListe& out,
                                              double& outB, double& outA) const {
    const CSpline& k = *s.m_pKontur;
    const bool refB = ReferenzB(s);
    const double m = MittelAbstand(s);
    const double nB = Messung(s, 1, s.m_StartB, s.m_StartA, s.m_EndB, s.m_EndA, m);
    const double nA = Messung(s, 0, s.m_StartB, s.m_StartA, s.m_EndB, s.m_EndA, m);
    const int rRef = refB ? s.RichtungB() : s.RichtungA();
    const int rAnders = -rRef;
    const double endRef = refB ? s.m_EndB : s.m_EndA;
    const double endAnders = refB ? s.m_EndA : s.m_EndB;
    double pos = refB ? s.m_StartB : s.m_StartA;
    double anders = refB ? s.m_StartA : s.m_StartB;
    const double laengeRef = k.GetDistanceBetween(pos, endRef, rRef);
    const double laengeAnders = k.GetDistanceBetween(anders, endAnders, rAnders);
    double nRef = refB ? nB : nA;
    if (nRef == 0.0) {
        nRef = laengeRef / m;
    }
    const double dw = nRef > 0.0 ? (s.m_AbstandEnde - s.m_AbstandStart) / nRef : 0.0;
    // The other side moves on by this much per unit of the reference side.
    const double anteil = (refB ? nB : nA) > 0.0 ? (refB ? nA / nB : nB / nA)
                          : laengeRef > 0.0      ? laengeAnders / laengeRef
                                                 : 0.0;
    double w = s.m_AbstandStart;
    for (int i = 0; i < kMaxStreifenZeilen && (refB ? s.AufSeiteB(pos) : s.AufSeiteA(pos)); ++i) {
        out.AddTail(refB ? NeueZeile(s, pos, anders) : NeueZeile(s, anders, pos));
        outB = refB ? pos : anders;
        outA = refB ? anders : pos;
        const CSubBlockZeile* z = out.GetTail();
        const CFloatLine linie(z->m_Punkt1, z->m_Punkt2);
        w = NaechsterAbstand(s, w, dw);
        const double naechste =
            SucheAbstandsPos(k, linie, pos, endRef, GetRampenAbstand(w, linie.GetLength()), rRef);
        if (naechste < 0.0) {
            break;
        }
        const double schritt = k.GetDistanceBetween(pos, naechste, rRef);
        if (schritt <= kPosToleranz) {
            break;
        }
        pos = naechste;
        const double rest = k.GetDistanceBetween(anders, endAnders, rAnders);
        anders = k.AddLength(anders, rAnders * std::min(schritt * anteil, rest));
    }
    if (out.IsEmpty()) {
        return false;
    }
    if (HatZeilenLuecke(s, out, 1) || HatZeilenLuecke(s, out, 0) ||
        PruefeStreifenEnde(s, out, outB, outA, 1) || PruefeStreifenEnde(s, out, outB, outA, 0)) {
        out.DeleteAll();
        return false;
    }
    return true;
}

void CCxOutlineParameter::LegeReihenProportional(const CStreifen& s, CSubBlockZeilenListe& out,
                                                 double& outB, double& outA) const {
    const CSpline& k = *s.m_pKontur;
    const double lB = k.GetDistanceBetween(s.m_StartB, s.m_EndB, s.RichtungB());
    const double lA = k.GetDistanceBetween(s.m_StartA, s.m_EndA, s.RichtungA());
    if (lB == 0.0 && lA == 0.0) {
        return;
    }
    const double lang = std::max(lB, lA);
    const double anteilB = lB / lang;
    const double anteilA = lA / lang;
    const double n = lang / MittelAbstand(s);
    const double dw = n > 0.0 ? (s.m_AbstandEnde - s.m_AbstandStart) / n : 0.0;
    double w = s.m_AbstandStart;
    double tB = 0.0;
    double tA = 0.0;
    for (int i = 0; i < kMaxStreifenZeilen && tB <= lB + kPosToleranz && tA <= lA + kPosToleranz;
         ++i) {
        const double b = k.AddLength(s.m_StartB, s.RichtungB() * std::min(tB, lB));
        const double a = k.AddLength(s.m_StartA, s.RichtungA() * std::min(tA, lA));
        out.AddTail(NeueZeile(s, b, a));
        outB = b;
        outA = a;
        const CSubBlockZeile* z = out.GetTail();
        const double schritt = GetRampenAbstand(w, (z->m_Punkt2 - z->m_Punkt1).GetLength());
        tB += schritt * anteilB;
        tA += schritt * anteilA;
        w = NaechsterAbstand(s, w, dw);
    }
}

// ---- Overlap at the ends of a run ----

namespace {

// The overlap length split between the sides in proportion to their row
// count measures: the side with the longer measure takes all of it.
void TeileUeberlapp(const CStreifen& s, double laenge, double& lB, double& lA) {
    const double m = MittelAbstand(s);
    const double nB = Messung(s, 1, s.m_StartB, s.m_StartA, s.m_EndB, s.m_EndA, m);
    const double nA = Messung(s, 0, s.m_StartB, s.m_StartA, s.m_EndB, s.m_EndA, m);
    const double n = std::max(nB, nA);
    lB = n > 0.0 ? laenge * nB / n : laenge;
    lA = n > 0.0 ? laenge * nA / n : laenge;
}

// Whether the position neu, moved from the chord end von by the direction
// richtung, stays before the chord end grenze.
bool BleibtImStreifen(const CSpline& k, double von, double neu, double grenze, int richtung) {
    return k.GetDistanceBetween(von, neu, richtung) <=
           k.GetDistanceBetween(von, grenze, richtung) + kPosToleranz;
}

// The positions (posB, posA) moved by the overlap rows out of the strip:
// back across its start chord (sinn -1) or on across its end chord (+1),
// as long as both stay before the chord grenze beyond.
void VerschiebeUeberlapp(const CCxOutlineParameter& p, const CStreifen& s, uint16_t zeilen,
                         const CCurveNode& grenze, int sinn, double& posB, double& posA) {
    const double laenge = double(zeilen) *
                          (p.GetRampenAbstand(s.m_AbstandStart, s.m_StartLinie.GetLength()) +
                           p.GetRampenAbstand(s.m_AbstandEnde, s.m_EndLinie.GetLength())) /
                          2.0;
    double lB = 0.0;
    double lA = 0.0;
    TeileUeberlapp(s, laenge, lB, lA);
    const CSpline& k = *s.m_pKontur;
    const int rB = sinn * s.RichtungB();
    const int rA = sinn * s.RichtungA();
    const double b = k.AddLength(posB, rB * lB);
    const double a = k.AddLength(posA, rA * lA);
    if (BleibtImStreifen(k, posB, b, grenze.m_dForward, rB) &&
        BleibtImStreifen(k, posA, a, grenze.m_dBackward, rA)) {
        posB = b;
        posA = a;
    }
}

}  // namespace

void CCxOutlineParameter::GetUeberlappStart(const CSubBlockOutl* block, int16_t d,
                                            CStreifen& s) const {
    const uint16_t zeilen = GetUeberlappZeilen();
    const int16_t r = s.m_Richtung;
    const CSubBlockOutl* n = block->GetFortsetzung(r > 0 ? 2 : 0);
    const int16_t vor = int16_t(d - r);
    if (zeilen == 0 || n == nullptr || n->m_Zeilen.IsEmpty() ||
        (n == block->m_pNaechster && !n->HasWegSchritte()) || vor < 0 ||
        vor >= s.m_pElement->m_Nodes.GetSize()) {
        return;
    }
    VerschiebeUeberlapp(*this, s, zeilen, s.m_pElement->m_Nodes.GetAt(vor), -1, s.m_StartB,
                        s.m_StartA);
}

void CCxOutlineParameter::GetUeberlappEnde(const CSubBlockOutl* block, int16_t d,
                                           CStreifen& s) const {
    const uint16_t zeilen = GetUeberlappZeilen();
    const int16_t r = s.m_Richtung;
    const CSubBlockOutl* n = block->GetFortsetzung(r > 0 ? 0 : 2);
    const int16_t nach = int16_t(d + 2 * r);
    if (zeilen == 0 || n == nullptr || n->m_Zeilen.IsEmpty() ||
        (n == block->m_pNaechster && !n->HasWegSchritte()) || nach < 0 ||
        nach >= s.m_pElement->m_Nodes.GetSize()) {
        return;
    }
    VerschiebeUeberlapp(*this, s, zeilen, s.m_pElement->m_Nodes.GetAt(nach), 1, s.m_EndB, s.m_EndA);
}

// ---- Boundary chords ----

namespace {

// The fan construction's half-length of a chord.
constexpr double kLangeLinie = 30.0;
constexpr double kFaecherHalbLang = 20.0;

double FaecherHalbLaenge(double laenge) {
    return laenge > kLangeLinie ? kFaecherHalbLang : laenge / 2.0;
}

// The two ends of a chord as contour lengths.
struct CLinienEnden {
    double b = 0.0;
    double a = 0.0;
};

// The last crossing in list order of the line with the contour that lies
// on the way from von to bis in direction richtung; -1.0 when none.
double LetzteKreuzung(const CSpline& k, const CXSplineLineArray& treffer, double von, double bis,
                      int richtung) {
    double ergebnis = -1.0;
    for (INT_PTR h = 0; h < treffer.GetSize(); ++h) {
        const double s = k.GetLengthAtPos(treffer[h].GetPos());
        if (k.IsLengthBetweenDirected(s, von, bis, richtung)) {
            ergebnis = s;
        }
    }
    return ergebnis;
}

}  // namespace

void CCxOutlineParameter::PruefeGrenzLinien(const CCurveElement& e, int16_t d, int16_t d2,
                                            CStreifen& s, CGrenzLinien& g) const {
    const CSpline& k = *s.m_pKontur;
    const double laenge = k.GetLength();
    const CCurveNode nS = e.m_Nodes.GetAt(d);
    const CCurveNode nE = e.m_Nodes.GetAt(d2);
    const CLinienEnden start{std::min(nS.m_dForward, laenge), std::min(nS.m_dBackward, laenge)};
    const CLinienEnden ende{std::min(nE.m_dForward, laenge), std::min(nE.m_dBackward, laenge)};
    g.m_Start = nS.m_nArt == 1;
    g.m_Ende = nE.m_nArt == 1;
    if (!g.m_Start && !g.m_Ende) {
        return;
    }
    const int r = s.m_Richtung;
    const CFloatLine linieS(k.GetPointWrapped(start.b), k.GetPointWrapped(start.a));
    const CFloatLine linieE(k.GetPointWrapped(ende.b), k.GetPointWrapped(ende.a));
    // The line each boundary chord is compared with, and the ends that stand
    // for it in the searches.
    CFloatLine andereS = linieE;
    CFloatLine andereE = linieS;
    CLinienEnden zuS = ende;
    CLinienEnden zuE = start;
    if (g.m_Start && g.m_Ende) {
        // Two boundary chords: each is compared with the middle line between
        // them, which ends where it crosses the contour between their ends.
        bool schnitt = false;
        const CFloatVect x = linieS.IntersectLines(linieE.A, linieE.B, &schnitt);
        CFloatLine mitte((linieS.A + linieE.A) * 0.5, (linieS.B + linieE.B) * 0.5);
        if (schnitt) {
            mitte = CFloatLine(x, x + EinheitsVektor(linieS.GetDirection()) +
                                      EinheitsVektor(linieE.GetDirection()));
        }
        CXSplineLineArray treffer;
        double mB = -1.0;
        double mA = -1.0;
        if (mitte.GetLength() > 0.0 && k.IntersectLine(mitte, 0, treffer, -1, -1) > -1) {
            mB = LetzteKreuzung(k, treffer, start.b, ende.b, r);
            mA = LetzteKreuzung(k, treffer, start.a, ende.a, -r);
        }
        if (mB >= 0.0 && mA >= 0.0) {
            mitte = CFloatLine(k.GetPointWrapped(mB), k.GetPointWrapped(mA));
        } else {
            mitte = CFloatLine((linieS.A + linieE.A) * 0.5, (linieS.B + linieE.B) * 0.5);
        }
        // A crossing not found: the middle of the contour between the two
        // chords' ends on that side.
        const CLinienEnden m{
            mB >= 0.0 ? mB
                      : k.AddLength(start.b, r * k.GetDistanceBetween(start.b, ende.b, r) / 2.0),
            mA >= 0.0 ? mA
                      : k.AddLength(start.a, -r * k.GetDistanceBetween(start.a, ende.a, -r) / 2.0)};
        andereS = mitte;
        andereE = mitte;
        zuS = m;
        zuE = m;
    }

    if (g.m_Start) {
        const int v = VergleicheLinien(linieS, andereS);
        g.m_StartFaecherB = v == 2;
        double ziel = -1.0;
        const bool gefunden =
            v == 2 ? e.SucheSperrKreuzung(start.b, start.a, zuS.b, zuS.a, s.m_AbstandStart, r, ziel)
            : v == 1
                ? e.SucheSperrKreuzung(start.a, start.b, zuS.a, zuS.b, s.m_AbstandStart, -r, ziel)
                : false;
        g.m_Start = gefunden;
        if (gefunden) {
            g.m_StartZiel = ziel;
            // The generators see the start chord from where the ordinary rows
            // may begin.
            (g.m_StartFaecherB ? s.m_StartLinie.A : s.m_StartLinie.B) = k.GetPointWrapped(ziel);
        }
    }
    if (g.m_Ende) {
        const int v = VergleicheLinien(linieE, andereE);
        g.m_EndeFaecherB = v == 2;
        double ziel = -1.0;
        const bool gefunden =
            v == 2 ? e.SucheSperrKreuzung(ende.b, ende.a, zuE.b, zuE.a, s.m_AbstandStart, -r, ziel)
            : v == 1 ? e.SucheSperrKreuzung(ende.a, ende.b, zuE.a, zuE.b, s.m_AbstandStart, r, ziel)
                     : false;
        g.m_Ende = gefunden;
        if (gefunden) {
            (g.m_EndeFaecherB ? s.m_EndB : s.m_EndA) = ziel;
            // The closing row lies on the piece of the chord next to its fan
            // end, from the inset to the fan half-length.
            const CFloatVect u = EinheitsVektor(linieE.GetDirection());
            const double halb = FaecherHalbLaenge(linieE.GetLength());
            const double einzug = double(nE.m_nEinzugWort);
            g.m_Schluss = g.m_EndeFaecherB ? CFloatLine(linieE.A + u * einzug, linieE.A + u * halb)
                                           : CFloatLine(linieE.B - u * halb, linieE.B - u * einzug);
        }
    }
}

// ---- One strip ----

double CCxOutlineParameter::LegeStreifenReihen(CSubBlockOutl* block, int16_t d, double startB,
                                               double startA, double endB, double endA,
                                               double skala, bool ersterStreifen,
                                               bool letzterStreifen, int z, double bisher,
                                               CSubBlockZeilenListe& out, double& outB,
                                               double& outA) {
    out.DeleteAll();
    const CCurveElement* e = block == nullptr ? nullptr : block->m_pKurve;
    if (e == nullptr || e->m_pFirstRail == nullptr) {
        return -1.0;
    }
    const int16_t r = block->m_ZeilenRichtung < 0 ? int16_t(-1) : int16_t(1);
    const int16_t d2 = int16_t(d + r);
    if (d < 0 || d2 < 0 || d >= e->m_Nodes.GetSize() || d2 >= e->m_Nodes.GetSize()) {
        return -1.0;
    }
    const CSpline& k = *e->m_pFirstRail;
    const double laenge = k.GetLength();
    const CCurveNode startLinie = e->m_Nodes.GetAt(d);
    const CCurveNode endLinie = e->m_Nodes.GetAt(d2);
    const double lsB = std::min(startLinie.m_dForward, laenge);
    const double lsA = std::min(startLinie.m_dBackward, laenge);
    const double leB = std::min(endLinie.m_dForward, laenge);
    const double leA = std::min(endLinie.m_dBackward, laenge);
    const int16_t nr = int16_t(e->m_nNr);

    CStreifen s;
    s.m_pElement = e;
    s.m_pKontur = &k;
    s.m_Richtung = r;
    s.m_StartB = startB < 0.0 ? lsB : std::min(startB, laenge);
    s.m_StartA = startA < 0.0 ? lsA : std::min(startA, laenge);
    s.m_EndB = endB >= 0.0 ? std::min(endB, laenge) : leB;
    s.m_EndA = endA >= 0.0 ? std::min(endA, laenge) : leA;
    s.m_AbstandStart = GetLinienAbstand(startLinie, skala);
    s.m_AbstandEnde = GetLinienAbstand(endLinie, skala);
    s.m_StartLinie = CFloatLine(k.GetPointWrapped(lsB), k.GetPointWrapped(lsA));
    s.m_EndLinie = CFloatLine(k.GetPointWrapped(leB), k.GetPointWrapped(leA));
    s.m_AbschnittRecord = HasAbschnittRecord();
    if (ersterStreifen) {
        GetUeberlappStart(block, d, s);
    }
    if (letzterStreifen) {
        GetUeberlappEnde(block, d, s);
    }

    CGrenzLinien g;
    PruefeGrenzLinien(*e, d, d2, s, g);
    CSubBlockZeilenListe startFaecher;
    if (g.m_Start) {
        double ziel = g.m_StartZiel;
        const double fan = g.m_StartFaecherB ? lsB : lsA;
        const double fern = g.m_StartFaecherB ? lsA : lsB;
        if (LegeStartFaecher(k, nr, fan, ziel, fern, s.m_AbstandStart, s.m_AbstandStart,
                             double(startLinie.m_nFaecherWort / 2), g.m_StartFaecherB ? 1 : 0,
                             g.m_StartFaecherB ? r : -r, startFaecher)) {
            (g.m_StartFaecherB ? s.m_StartB : s.m_StartA) = ziel;
            (g.m_StartFaecherB ? s.m_StartLinie.A : s.m_StartLinie.B) = k.GetPointWrapped(ziel);
        }
    }
    // The generators stop at the end positions.
    s.m_EndLinie = CFloatLine(k.GetPointWrapped(s.m_EndB), k.GetPointWrapped(s.m_EndA));

    outB = s.m_StartB;
    outA = s.m_StartA;
    bool zuKurz = false;
    bool faecherAufA = false;
    if (!LegeReihenFaecher(s, out, outB, outA, zuKurz, faecherAufA)) {
        faecherAufA = false;
        if (zuKurz || !LegeReihenBeidseitig(s, out, outB, outA)) {
            if (!LegeReihenEinseitig(s, out, outB, outA)) {
                LegeReihenProportional(s, out, outB, outA);
            }
        }
    }
    if (g.m_Ende) {
        CSubBlockZeilenListe endFaecher;
        LegeEndFaecher(k, nr, g.m_EndeFaecherB ? outB : outA, g.m_EndeFaecherB ? leB : leA,
                       g.m_EndeFaecherB ? leA : leB, s.m_AbstandEnde, s.m_AbstandEnde,
                       double(endLinie.m_nFaecherWort), g.m_EndeFaecherB ? 1 : 0,
                       g.m_EndeFaecherB ? r : -r, endFaecher);
        while (!endFaecher.IsEmpty()) {
            out.AddTail(endFaecher.RemoveHead());
        }
        outB = leB;
        outA = leA;
    }
    while (!startFaecher.IsEmpty()) {
        out.AddHead(startFaecher.RemoveTail());
    }
    if (out.IsEmpty()) {
        return -1.0;
    }

    // The fraction of a spacing left between the last row and the end.
    const CSubBlockZeile* letzte = out.GetTail();
    const CFloatVect n = EinheitsVektor((letzte->m_Punkt2 - letzte->m_Punkt1).GetNormal());
    const CFloatVect a = faecherAufA ? letzte->m_Punkt2 : letzte->m_Punkt1;
    const double zielB = g.m_Ende ? leB : s.m_EndB;
    const double zielA = g.m_Ende ? leA : s.m_EndA;
    const CFloatVect p = faecherAufA ? s.Punkt(zielA) : s.Punkt(zielB);
    const double f = std::fabs((p - a).Dot(n)) / MittelAbstand(s);
    const auto zeilen = int(out.GetCount());
    const double messung = (zeilen - 1) + f;

    if (g.m_Ende) {
        // The closing row on the boundary chord, without contour positions.
        auto* schluss = new CSubBlockZeile;
        schluss->m_Punkt1 = g.m_Schluss.A;
        schluss->m_Punkt2 = g.m_Schluss.B;
        schluss->m_Pos1 = CSplinePos(0.0, -1, -1);
        schluss->m_Pos2 = CSplinePos(0.0, -1, -1);
        schluss->m_Flag1 = 1;
        schluss->m_Flag2 = 1;
        schluss->m_Flag3 = 1;
        out.AddTail(schluss);
    } else if (letzterStreifen) {
        const int gezaehlt = int(bisher) + zeilen - 1;
        const bool gerade = gezaehlt % 2 == 0;
        if (gerade == (z == 1)) {
            CSubBlockZeile* neu = NeueZeile(s, s.m_EndB, s.m_EndA);
            delete out.RemoveTail();
            out.AddTail(neu);
        } else {
            out.AddTail(NeueZeile(s, s.m_EndB, s.m_EndA));
        }
        outB = s.m_EndB;
        outA = s.m_EndA;
    }
    const int16_t index = r > 0 ? d : int16_t(d - 1);
    const int32_t behalten = g.m_Start || g.m_Ende ? 1 : 0;
    for (POSITION pos = out.GetHeadPosition(); pos != nullptr;) {
        CSubBlockZeile* zeile = out.GetNext(pos);
        zeile->m_LinienIndex = index;
        if (behalten != 0) {
            zeile->m_bBehalten = behalten;
        }
    }
    return messung;
}

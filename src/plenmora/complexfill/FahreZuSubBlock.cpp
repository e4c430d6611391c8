// The travel from the end corner of one sub-block to the start corner of the
// next: along the next sub-block's approach path, through the sub-block met
// round the corner point, through one intermediate sub-block, or straight
// along an edge.

#include "plenmora/complexfill/FahreZuSubBlock.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/complexfill/EckWeg.h"
#include "plenmora/complexfill/UmEckeZiel.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"

namespace {

// A bend point is looked for beyond this part of the line's length.
constexpr double kZwischenAnteil = 0.3;

// The walks below rest on one corner code: ecke ^ 2 is the corner across the sub-block, on the
// opposite pair edge, and ecke ^ 1 is the other corner on the same pair edge. Corner 1 thus
// crosses to 3 and has 0 beside it.
int16_t Paar(int16_t ecke) {
    return GetGegenKantenPaar(ecke);
}

int16_t Quer(int16_t ecke) {
    return GetQuerKante(ecke);
}

// The step across block from corner ecke to the opposite pair edge.
CAnfahrPunkt Durchquerung(CSubBlockOutl* block, int16_t ecke) {
    return CAnfahrPunkt(block, ecke, Paar(ecke), int16_t(ecke ^ 2), int16_t(Paar(ecke) ^ 2));
}

// The needle counts as arrived within this distance of a path's end.
constexpr double kAngekommen = 1.0;

// The points a path steps through, in order: each record's from corner and
// its leg along the sub-block's edges to the to corner; consecutive equal
// points once.
std::vector<CFloatVect> WegEcken(const CAnfahrPunktArray& weg, double schritt) {
    std::vector<CFloatVect> ecken;
    std::vector<CFloatVect> leg;
    ecken.reserve(size_t(2 * weg.GetSize()));
    auto fuege = [&](const CFloatVect& q) {
        // Only the last point kept is compared, so a path that comes back to an earlier corner
        // still lists it again.
        if (ecken.empty() || (ecken.back() - q).GetLength() > kAngekommen) {
            ecken.push_back(q);
        }
    };
    for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
        const CAnfahrPunkt& r = weg.GetAt(i);
        // A record without a sub-block or with a corner outside 0..3 is passed over; the points
        // before and after it then follow each other directly.
        if (r.m_pBlock == nullptr || r.m_VonEcke < 0 || r.m_VonEcke > 3 || r.m_ZuEcke < 0 ||
            r.m_ZuEcke > 3) {
            continue;
        }
        fuege(r.m_pBlock->GetEckPunkt(r.m_VonEcke));
        leg.clear();
        SammleKantenPunkte(r.m_pBlock, r.m_VonEcke, r.m_ZuEcke, schritt, leg);
        for (const CFloatVect& q : leg) {
            fuege(q);
        }
    }
    return ecken;
}

// Connecting runs from the needle through the points from index ab on.
void FahreUeberPunkte(CCxOutlineParameter& p, const std::vector<CFloatVect>& punkte, size_t ab) {
    CFloatVect von = p.GetLastStich();
    for (size_t i = ab; i < punkte.size(); ++i) {
        // A skipped point leaves von where it was, so short steps add up instead of getting lost:
        // points 0.6 and 1.2 away from the needle give no run to the first and one run to the
        // second.
        if ((punkte[i] - von).GetLength() > kAngekommen) {
            p.Verbindungslinie(von, punkte[i], 0, nullptr, 1);
            von = punkte[i];
        }
    }
}

// Where the run of a path stopped short of its end, the rest of the way
// follows the path's corners from the one nearest the needle: each leg lies
// on an edge of one sub-block, so the travel stays inside the area instead
// of taking one stitch straight to the end. An empty run starts at the
// first corner.
void FahreRestUeberEcken(CCxOutlineParameter& p, const CAnfahrPunktArray& weg, bool leer) {
    const std::vector<CFloatVect> ecken = WegEcken(weg, double(p.m_RunMax));
    if (ecken.empty()) {
        return;
    }
    const CFloatVect nadel = p.GetLastStich();
    size_t ab = 0;
    if (!leer) {
        // A negative best means that no corner has been measured yet. Of equally near corners the
        // earliest wins: distances 40, 12, 12 give ab = 1, and the rest of the path is run from
        // there.
        double best = -1.0;
        for (size_t i = 0; i < ecken.size(); ++i) {
            const double d = (ecken[i] - nadel).GetLength();
            if (best < 0.0 || d < best) {
                best = d;
                ab = i;
            }
        }
    }
    FahreUeberPunkte(p, ecken, ab);
}

// Perpendicular distance to the endless line through a and b, not to the piece between them. With
// a = (0,0), b = (10,0) and p = (3,4) the cross product is 40, divided by length 10 gives 4; p =
// (20,4) gives 4 as well. If a and b coincide there is no direction, and the distance to a is
// used.
double AbstandZurGeraden(const CFloatVect& p, const CFloatVect& a, const CFloatVect& b) {
    const CFloatVect d = b - a;
    const double l = d.GetLength();
    return l > 0.0 ? std::abs(d.Cross(p - a)) / l : (p - a).GetLength();
}

}  // namespace

bool FahreUeberEckWeg(CCxOutlineParameter& p, CSubBlockOutl* A, int16_t a, CSubBlockOutl* B,
                      int16_t b, const CSubBlockListOutl& liste) {
    // A needle already within kAngekommen of the target corner also gives false, so a caller can't
    // read false as "no way found" alone.
    if (A == nullptr || B == nullptr || b < 0 || b > 3 ||
        (CFloatVect(p.GetLastStich()) - B->GetEckPunkt(b)).GetLength() <= kAngekommen) {
        return false;
    }
    const std::vector<CFloatVect> weg = SucheEckWeg(liste, A, a, B, b, double(p.m_RunMax));
    if (weg.size() < 2) {
        return false;
    }
    // Starts at index 0 because a first point under the needle drops out by itself in
    // FahreUeberPunkte.
    FahreUeberPunkte(p, weg, 0);
    return true;
}

void FahreFreiZu(CCxOutlineParameter& p, const CFloatVect& ziel,
                 const std::vector<const CSubBlockOutl*>& bloecke, const CSubBlockListOutl& liste) {
    std::vector<CFloatVect> weg =
        SucheFreienWeg(liste, p.m_LagenKurven, p.GetLastStich(), ziel, bloecke, double(p.m_RunMax));
    // Without a way the target becomes the only point, which makes the travel one straight
    // connecting run.
    if (weg.empty()) {
        weg.push_back(ziel);
    }
    FahreUeberPunkte(p, weg, 0);
}

CFloatVect GetEckPunktAufKurve(const CSubBlockOutl* block, int16_t ecke, CSplinePos* pos) {
    if (block == nullptr) {
        return CFloatVect();
    }
    const CCurveElement* k = block->m_pKurve;
    // Both rails are needed, the first to turn the corner's length into a position and the second
    // to carry it. If either is missing, corner point and corner position are returned together,
    // so pos still matches the point.
    if (k == nullptr || k->m_pFirstRail == nullptr || k->m_pSecondRail == nullptr) {
        if (pos != nullptr) {
            *pos = block->GetEckPos(ecke);
        }
        return block->GetEckPunkt(ecke);
    }
    const CSplinePos p = k->MapToSecondRail(k->m_pFirstRail->GetPos(block->GetEckLaenge(ecke)));
    if (pos != nullptr) {
        *pos = p;
    }
    return k->m_pSecondRail->GetPointAtPos(p);
}

bool SucheZwischenPunkt(CFloatVect& P, const CSubBlockOutl* L, int16_t v, int16_t m, double dmin) {
    if (L == nullptr || v < 0 || v > 3 || m < 0 || m > 3) {
        return false;
    }
    // For corners 100 apart the limit is 30: row middles 12, 28 and 41 off the line make the third
    // one P. If the first middle beyond 30 lies 120 off, the search ends there without a point, as
    // no later row is tried. Coinciding corners can't give a point either, since no distance is
    // below a length of 0.
    const CFloatVect a = L->GetEckPunkt(v);
    const CFloatVect b = L->GetEckPunkt(m);
    const double laenge = (b - a).GetLength();
    const double grenze = kZwischenAnteil * laenge;
    bool gefunden = false;
    bool angenommen = false;
    const CSubBlockOutl* c = L;
    // The step limit ends the walk where neighbours form a ring and no null neighbour ever comes.
    for (int schritte = 0; c != nullptr && !gefunden && schritte < kMaxZwischenSchritte;
         ++schritte) {
        // The sign chooses the end of the row list to start from. It is turned round for pair edge
        // 0 because the walk then leaves over edge 2 instead of edge 0, and the rows have to be
        // met in the order of the walk.
        int richtung = c->m_ZeilenRichtung;
        if (Paar(v) == 0) {
            richtung = -richtung;
        }
        const CSubBlockZeilenListe& zeilen = c->m_Zeilen;
        for (POSITION pos = richtung > 0 ? zeilen.GetHeadPosition() : zeilen.GetTailPosition();
             pos != nullptr;) {
            const CSubBlockZeile* z = richtung > 0 ? zeilen.GetNext(pos) : zeilen.GetPrev(pos);
            const CFloatVect mitte = (z->m_Punkt1 + z->m_Punkt2) * 0.5;
            const double d = AbstandZurGeraden(mitte, a, b);
            if (d > grenze) {
                gefunden = true;
                if (d < laenge) {
                    P = mitte;
                    angenommen = true;
                }
                break;
            }
        }
        if (!gefunden) {
            c = c->GetNachbarUeberKante(int16_t(Paar(v) ^ 2), nullptr);
        }
    }
    // P may already be overwritten when this yields false because it lies too near a corner, so it
    // is valid only together with true.
    return angenommen && (P - a).GetLength() > dmin && (P - b).GetLength() > dmin;
}

// Tries the ways in order: the corner walk, which itself turns to an intermediate sub-block, then
// the sub-block edges of the list. pEnde matters only where B has a prepared path. If nothing
// moved the needle, m_ZugVersatz keeps its value.
void CCxOutlineParameter::FahreZuSubBlock(CSubBlockOutl* A, int16_t aPaar, int16_t aQuer,
                                          CSubBlockOutl* B, int16_t bPaar, int16_t bQuer,
                                          CSubBlockListOutl& liste, uint8_t bEndStich,
                                          uint8_t* pEnde) {
    const int16_t a = GetEckeAusKanten(aPaar, aQuer);
    const int16_t b = GetEckeAusKanten(bPaar, bQuer);
    if (B != nullptr && B->m_AnfahrWeg.GetSize() > 0) {
        // A prepared path leads into B: travel to its first sub-block.
        const CAnfahrPunkt& r = B->m_AnfahrWeg.GetAt(0);
        // The end stitch is held back with 0 here, because the prepared path follows and places
        // its own. That path is run whether or not this first leg succeeded.
        if (!FahreEckeZuEcke(A, a, r.m_pBlock, r.m_VonEcke, liste, 0)) {
            FahreUeberEckWeg(*this, A, a, r.m_pBlock, r.m_VonEcke, liste);
        }
        FahreAnfahrweg(B->m_AnfahrWeg, liste, bEndStich, pEnde);
    } else if (!FahreEckeZuEcke(A, a, B, b, liste, bEndStich) &&
               !FahreUeberEckWeg(*this, A, a, B, b, liste)) {
        return;
    }
    m_ZugVersatz = 0.0;
}

// Runs the path in one of two ways, chosen by m_HolRunAufMitte, and then makes sure of its end. An
// empty path, or a last record without sub-block or to corner, does nothing. The walking calls
// work on a copy, so the caller's path, often B's own m_AnfahrWeg, stays as it was.
void CCxOutlineParameter::FahreAnfahrweg(const CAnfahrPunktArray& weg, CSubBlockListOutl& liste,
                                         uint8_t bEndStich, uint8_t* pEnde) {
    if (weg.GetSize() == 0) {
        return;
    }
    const CAnfahrPunkt& z = weg.GetAt(weg.GetUpperBound());
    if (z.m_pBlock == nullptr || z.m_ZuEcke < 0) {
        return;
    }
    CAnfahrPunktArray kopie;
    kopie.Kopiere(weg);
    const CFloatVect ende = z.m_pBlock->GetEckPunkt(z.m_ZuEcke);
    if (m_HolRunAufMitte != 0) {
        BerechneHolRun(kopie, ende, 0, 0);
        if (bEndStich != 0) {
            const CFloatVect q = GetLastStich();
            // A single stitch is used only where the gap is below m_RunMax: with 25, a gap of 24
            // is one stitch and a gap of 25 already becomes a connecting run.
            if (double(m_RunMax) > (ende - q).GetLength()) {
                AddStich(ende, 0, true);
            } else {
                Verbindungslinie(q, ende, 0, nullptr, 1);
            }
        }
        return;
    }
    // The stitch count tells afterwards whether the walk sewed anything. If not, the needle says
    // nothing about progress on the path, and the rest starts at the first corner instead of the
    // nearest.
    const INT_PTR vorher = m_Stiche.GetSize();
    // A given pEnde replaces bEndStich for this walk only; the closing stitch below still follows
    // bEndStich.
    LaufeAnfahrweg(kopie, &liste, true, ende, pEnde != nullptr ? *pEnde : bEndStich, 0, nullptr);
    if ((CFloatVect(GetLastStich()) - ende).GetLength() > double(m_RunMax)) {
        FahreRestUeberEcken(*this, weg, m_Stiche.GetSize() == vorher);
    }
    if (bEndStich != 0) {
        AddStich(ende, 0, true);
    }
}

void CCxOutlineParameter::FahreDurchSubBlock(const CAnfahrPunkt& schritt, CSubBlockListOutl& liste,
                                             uint8_t bEndStich) {
    CAnfahrPunktArray weg;
    weg.Add(schritt);
    FahreAnfahrweg(weg, liste, bEndStich, nullptr);
}

// Finds the corner e at which B is met round corner a, first over the pair edge and then over the
// cross edge, and goes on inside B: across it if the pair edges differ, along the edge if the
// cross edges differ. False means nothing was sewn here, which also happens when e is already b.
bool CCxOutlineParameter::FahreEckeZuEcke(CSubBlockOutl* A, int16_t a, CSubBlockOutl* B, int16_t b,
                                          CSubBlockListOutl& liste, uint8_t f) {
    if (A == nullptr || B == nullptr || a < 0 || a > 3 || b < 0 || b > 3) {
        return false;
    }
    int16_t e = a;
    if (A != B) {
        CUmEckeZiel um = SucheZielUmEcke(A, a, Paar(a), B);
        if (!um.m_bErreicht) {
            um = SucheZielUmEcke(A, a, Quer(a), B);
        }
        if (!um.m_bErreicht) {
            return FahreUeberNachbarn(A, a, B, b, liste, f);
        }
        e = um.m_Ecke;
    }
    // Taken before the crossing, which changes only the pair side of e. If both sides differ and f
    // is 1, the crossing gets no end stitch and the edge run gets it, so the stitch falls at b and
    // not halfway.
    const bool entlang = Quer(e) != Quer(b) && m_HolRunAufMitte == 0;
    bool gequert = false;
    if (Paar(e) != Paar(b)) {
        FahreDurchSubBlock(Durchquerung(B, e), liste, uint8_t(f != 0 && !entlang));
        e = int16_t(e ^ 2);
        gequert = true;
    }
    if (entlang) {
        FahreKante(B, e, B, b, uint8_t(!gequert), f);
        return true;
    }
    return gequert;
}

// Goes through the sub-block L between A and B: across L, along L, then across and along B. The
// last two apply only if the search also gave a corner s in B; a negative s ends the travel at L's
// corner m.
bool CCxOutlineParameter::FahreUeberNachbarn(CSubBlockOutl* A, int16_t a, CSubBlockOutl* B,
                                             int16_t b, CSubBlockListOutl& liste, uint8_t f) {
    CZwischenBlock z;
    if (!SucheZwischenBlock(A, a, B, b, z) || z.m_pBlock == nullptr) {
        return false;
    }
    CSubBlockOutl* L = z.m_pBlock;
    const int16_t v = z.m_Ecke;
    const int16_t m = z.m_ZielEcke;
    const int16_t w = z.m_Kante;
    const int16_t s = z.m_ErreichtEcke;
    const bool kandidat = s >= 0;
    bool gefahren = false;
    if (Paar(m) != Paar(v)) {
        const bool ohneEnde = kandidat && IsGeradeKante(w) != 0;
        FahreDurchSubBlock(Durchquerung(L, v), liste, ohneEnde ? uint8_t(0) : f);
        gefahren = true;
    }
    // With m_HolRunAufMitte set, the run along the edge is left out only after a crossing;
    // otherwise it is the one movement through L.
    if (Quer(v) != Quer(m) && (m_HolRunAufMitte == 0 || !gefahren)) {
        FahreEntlangNachbar(L, v, m, w, B, kandidat, gefahren, f);
        gefahren = true;
    }
    if (kandidat) {
        if (Paar(s) != Paar(b)) {
            FahreDurchSubBlock(Durchquerung(B, s), liste, f);
            gefahren = true;
        }
        if (Quer(s) != Quer(b) && (m_HolRunAufMitte == 0 || !gefahren)) {
            // The pair sides agree by now and the cross sides differ, so the needle's corner is b
            // ^ 1, and the run starts without a stitch of its own there.
            FahreKante(B, int16_t(b ^ 1), B, b, 0, f);
            gefahren = true;
        }
    }
    return gefahren;
}

void CCxOutlineParameter::FahreEntlangNachbar(CSubBlockOutl* L, int16_t v, int16_t m, int16_t w,
                                              const CSubBlockOutl* B, bool kandidat, bool gefahren,
                                              uint8_t f) {
    // Round a filled sub-block in two legs through a bend point.
    if (v == (m ^ 1)) {
        const CUmEckeZiel um = SucheZielUmEcke(L, m, Paar(m), B);
        CFloatVect P;
        if (um.m_bErreicht && um.m_bGefuellt &&
            SucheZwischenPunkt(P, L, v, m, double(GetMinStichlaenge()))) {
            Verbindungslinie(GetLastStich(), P, 0, nullptr, 1);
            Verbindungslinie(P, L->GetEckPunkt(m), 1, nullptr, 1);
            return;
        }
    }
    // u is where the needle stands in either case. Without a crossing v is u itself; after one it
    // is v ^ 2: v = 0 and m = 3 give 2 both ways.
    const int16_t u = int16_t(m ^ 1);
    const CCurveElement* k = L->m_pKurve;
    // If the travel continues into B, the end stitch belongs to the later leg and is dropped here.
    const uint8_t f2 = kandidat ? uint8_t(0) : f;
    const bool offen = L->IsKanteOffen(Paar(m));
    CFloatVect von = L->GetEckPunkt(u);
    CFloatVect bis = L->GetEckPunkt(m);
    if (k != nullptr && k->m_pFirstRail != nullptr && k->m_pSecondRail != nullptr) {
        const CSpline& erste = *k->m_pFirstRail;
        const CSpline& zweite = *k->m_pSecondRail;
        const CSplinePos pu = k->MapToSecondRail(erste.GetPos(L->GetPosZwischenEcken(u, 0.0)));
        CSplinePos pm = k->MapToSecondRail(erste.GetPos(L->GetPosZwischenEcken(m, 0.0)));
        // The shortening never takes more than half of edge w: m_RunAbst 20 on an edge of 30 gives
        // 15, on one of 100 it gives 20. Corners 0 and 3 are approached with the length reduced, 1
        // and 2 with it increased.
        if (f2 == 0 && IsUngeradeKante(w) != 0 && !offen) {
            // Short of the corner, so that the next row's start is not met.
            const double d = std::min(double(m_RunAbst), 0.5 * L->GetKantenLaenge(w));
            const double sm = zweite.GetLengthAtPos(pm);
            pm = zweite.GetPos(zweite.AddLength(sm, m == 0 || m == 3 ? -d : d));
        }
        von = zweite.GetPointAtPos(pu);
        bis = zweite.GetPointAtPos(pm);
    }
    // With an end stitch at a closed edge the run aims at the corner itself instead of the rail
    // point; at an open edge it stays on the rail and only the final stitch goes to the corner.
    if (f2 != 0 && !offen) {
        bis = L->GetEckPunkt(m);
    }
    Verbindungslinie(von, bis, uint8_t(!gefahren), nullptr, 1);
    if (f2 != 0) {
        AddStich(L->GetEckPunkt(m), 0, false);
    }
}

void CCxOutlineParameter::FahreKante(CSubBlockOutl* A, int16_t a, CSubBlockOutl* B, int16_t b,
                                     uint8_t bMitStart, uint8_t bEndStich) {
    if (A == nullptr || B == nullptr) {
        return;
    }
    // Both ends lie on the travel rail where there is one, so the corner proper is reached only
    // through the end stitch.
    Verbindungslinie(GetEckPunktAufKurve(A, a), GetEckPunktAufKurve(B, b), bMitStart, nullptr, 1);
    if (bEndStich != 0) {
        AddStich(B->GetEckPunkt(b), 0, false);
    }
}

// The stitch output of a pass list: every pass gets its index points fitted
// to the rails, the passes are joined into one forward run, and the run is
// stitched ULKonturAnzahl times, every second time as the offset run whose
// index points lie midway between those of the forward run.

#include <algorithm>

#include "geometry/SFloatVectArray.h"
#include "plenmora/complexfill/DurchgangPunkte.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/Durchgang.h"

namespace {

// A gap above this many times RunMax gets a connecting run.
constexpr double kLueckenFaktor = 1.1;

// The end of a run under construction, or the given point while the run is still empty; that makes
// the machine's last stitch the predecessor of the first pass.
CFloatVect LetzterOder(const CSFloatVectArray& a, const CFloatVect& sonst) {
    return a.GetSize() > 0 ? CFloatVect(a.GetLast()) : sonst;
}

// A lead-in or lead-out record that runs along a pair edge.
bool LaeuftAnPaarKante(const CAnfahrPunkt& a) {
    // XOR with 1 pairs the corners 0-1 and 2-3, so a record from 2 to 3 counts and one from 1 to 2
    // does not; a negative corner is ruled out first.
    return a.m_pBlock != nullptr && a.m_VonEcke >= 0 && (a.m_VonEcke ^ 1) == a.m_ZuEcke;
}

void Stiche(CCxOutlineParameter& p, const CSFloatVectArray& punkte) {
    for (int i = 0; i < punkte.GetSize(); ++i) {
        p.AddStich(punkte.GetAt(i), 0, false);
    }
}

}  // namespace

// The larger of the two limits, so that the step distance never falls below the minimal stitch
// length.
double CCxOutlineParameter::GetDurchgangSchritt() const {
    return std::max(double(m_RunMin), double(GetMinStichlaenge()));
}

void CCxOutlineParameter::StickeDurchgaenge(CDurchgangListe& liste, CSubBlockListOutl* bloecke,
                                            const CFloatVect& start, uint8_t bMitVorbereitung,
                                            uint8_t bOhneEndStiche, CSFloatVectArray* out) {
    // Emptied before the early return, so that an empty list does not leave the caller with old
    // points.
    if (out != nullptr) {
        out->RemoveAll();
    }
    if (liste.IsEmpty()) {
        return;
    }
    const double x = GetRunAbstand();
    const double d = GetDurchgangSchritt();
    const double m = double(GetMinStichlaenge());
    CSFloatVectArray F;
    CSFloatVectArray lauf;
    const CDurchgang* vorher = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CDurchgang* P = liste.GetNext(pos);
        // GetNext has already moved pos on, so it stands at the following pass, or is null after
        // the last one.
        const CDurchgang* nachher = pos != nullptr ? liste.GetAt(pos) : nullptr;
        const CFloatVect Q = LetzterOder(F, GetLastStich());
        // Fills the index points that BaueDurchgangLauf reads, so it has to come first. The
        // previous pass is already fitted at this point, the next one is not.
        BerechneDurchgangPunkte(*P, x, double(m_RunMax), d, m, bloecke, vorher, Q, nachher, start);
        // Only the first pass's lead-in and the last pass's transition are
        // placed around the whole run; every pass in between keeps its own,
        // or the turns and lead-ins between passes would be lost and the
        // gap before an inner pass would never get its connecting run.
        BaueDurchgangLauf(*P, vorher == nullptr, nachher == nullptr, Q, true, lauf);
        F.Append(lauf);
        vorher = P;
    }
    const CDurchgang* A = liste.GetHead();
    const CDurchgang* Z = liste.GetTail();
    // With preparation there is a single forward run, whatever the contour count says.
    const int n = bMitVorbereitung != 0 ? 1 : int(m_ULKonturAnzahl);
    bool anlaufWiederholen = true;
    bool uebergang = true;
    CSFloatVectArray B;
    if (n > 1) {
        BaueVersetztenLauf(liste, LetzterOder(F, GetLastStich()), start, B);
        const CAnfahrPunkt& v = A->m_Vorlauf;
        const CAnfahrPunkt& w = Z->m_Nachlauf;
        if (LaeuftAnPaarKante(v) && LaeuftAnPaarKante(w) && v.m_pBlock->m_Nummer == w.m_pBlock->m_Nummer) {
            // Lead-in and lead-out lie on the same pair edge. Lead-in 0 to 1 with lead-out 1 to 0
            // would only go back and forth between rounds, so both are dropped there. If both go
            // from 0 to 1, the transition already ends at the lead-in's end corner, and only the
            // lead-in is dropped.
            if (v.m_ZuEcke == w.m_VonEcke) {
                anlaufWiederholen = false;
                uebergang = false;
            } else if (v.m_VonEcke == w.m_VonEcke) {
                anlaufWiederholen = false;
            }
        }
    }
    Stiche(*this, A->m_Anlauf);
    // For two rounds with nothing dropped the order is lead-in, F, transition, lead-in, B,
    // transition. B is filled whenever n > 1, so an even round has its run.
    for (int t = 1; t <= n; ++t) {
        if (t > 1 && anlaufWiederholen) {
            Stiche(*this, A->m_Anlauf);
        }
        Stiche(*this, t % 2 == 1 ? F : B);
        if (t < n && uebergang) {
            Stiche(*this, Z->m_Uebergang);
        }
    }
    // Only the stitching of the final transition is optional; out receives its points either way.
    if (bOhneEndStiche == 0) {
        Stiche(*this, Z->m_Uebergang);
    }
    if (out != nullptr) {
        out->Append(Z->m_Uebergang);
    }
}

void CCxOutlineParameter::BaueDurchgangLauf(const CDurchgang& P, bool erster, bool letzter,
                                            const CFloatVect& vorher, bool ersterBleibt,
                                            CSFloatVectArray& out) {
    out.RemoveAll();
    if (!erster) {
        out.Append(P.m_Anlauf);
    }
    CSFloatVectArray verbindung;
    for (INT_PTR i = 0; i < P.m_IndexPunkte.GetSize(); ++i) {
        const CFloatVect punkt = P.m_IndexPunkte.GetAt(i).m_Punkt.m_Punkt;
        const CFloatVect prev = LetzterOder(out, vorher);
        // The lead-in of the first pass is not part of out, so prev would be the point before the
        // lead-in and the gap test would measure the wrong distance. A forward run without a
        // lead-in is still tested.
        const bool ohneTest = i == 0 && erster && (!ersterBleibt || P.m_Anlauf.GetSize() > 0);
        // With a RunMax of 30 a gap of 32 stays a single stitch, while one of 34 gets a connecting
        // run.
        if (!ohneTest && (punkt - prev).GetLength() > kLueckenFaktor * double(m_RunMax)) {
            Verbindungslinie(prev, punkt, 0, &verbindung, 1);
            // The connection's last point is left out because punkt itself is added right after.
            for (int k = 0; k + 1 < verbindung.GetSize(); ++k) {
                out.Add(verbindung.GetAt(k));
            }
        }
        out.Add(CSFloatVect(punkt, 0));
    }
    if (!letzter) {
        out.Append(P.m_Uebergang);
    }
}

// Works on a copy T of each pass, so the index points of the forward run stay as they are; the
// neighbours handed to the fitting are the list's own passes.
void CCxOutlineParameter::BaueVersetztenLauf(CDurchgangListe& liste, const CFloatVect& vorher,
                                             const CFloatVect& start, CSFloatVectArray& out) {
    out.RemoveAll();
    const double x = GetRunAbstand();
    const double d = GetDurchgangSchritt();
    const double m = double(GetMinStichlaenge());
    CSFloatVectArray lauf;
    const CDurchgang* davor = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const CDurchgang* P = liste.GetNext(pos);
        const CDurchgang* danach = pos != nullptr ? liste.GetAt(pos) : nullptr;
        CDurchgang T;
        BaueVersetzteIndexPunkte(*P, d, T);
        const CFloatVect Q = LetzterOder(out, vorher);
        LegeDurchgangAnSchiene(T, m, x, &m_SubBlocks2, davor, &Q, danach, &start);
        GlaetteDurchgang(T, &m_SubBlocks2, x);
        BaueDurchgangLauf(T, davor == nullptr, danach == nullptr, Q, false, lauf);
        out.Append(lauf);
        davor = P;
    }
}

void BaueVersetzteIndexPunkte(const CDurchgang& P, double d, CDurchgang& T) {
    T.Kopiere(P);
    T.m_IndexPunkte.RemoveAll();
    const INT_PTR n = P.m_IndexPunkte.GetSize();
    if (n == 0) {
        return;
    }
    // The first index point is added here because a stretch contributes only what follows its
    // start.
    const int32_t i0 = P.m_IndexPunkte.GetAt(0).m_Index;
    if (i0 >= 0 && i0 < P.m_Punkte.GetSize()) {
        T.m_IndexPunkte.Add(CDurchgangIndexPunkt(P.m_Punkte.GetAt(i0), i0));
    }
    CDurchgangIndexPunktArray teil;
    int32_t e = 0;
    for (INT_PTR i = 0; i < n; ++i) {
        // Each stretch ends at a break point or at the last index point, and the next begins
        // there. Five index points with a break at number 2 give the stretches 0 to 2 and 2 to 4,
        // so no midpoint replaces a bend.
        if (P.m_IndexPunkte.GetAt(i).m_Punkt.IsKnick() || i == n - 1) {
            WaehleVersetztePunkte(P, d, e, int32_t(i), teil);
            T.m_IndexPunkte.Append(teil);
            e = int32_t(i);
        }
    }
}

// Walks the intervals between index points a and b, with s as the pass point taken last. With pass
// points 1 apart on a straight line, index points at 0, 10 and 20 and d = 3, it takes 5, 15 and
// the end 20.
void WaehleVersetztePunkte(const CDurchgang& P, double d, int32_t a, int32_t b,
                           CDurchgangIndexPunktArray& out) {
    out.RemoveAll();
    const INT_PTR n = P.m_IndexPunkte.GetSize();
    const INT_PTR np = P.m_Punkte.GetSize();
    if (a < 0 || b < a || b >= n) {
        return;
    }
    const auto gueltig = [np](int32_t i) { return i >= 0 && i < np; };
    const auto anhaengen = [&](int32_t i) {
        if (gueltig(i)) {
            out.Add(CDurchgangIndexPunkt(P.m_Punkte.GetAt(i), i));
        }
    };
    int32_t s = P.m_IndexPunkte.GetAt(a).m_Index;
    for (int32_t k = a; k < b; ++k) {
        const int32_t l = P.m_IndexPunkte.GetAt(k).m_Index;
        int32_t h = P.m_IndexPunkte.GetAt(k + 1).m_Index;
        // An index outside the pass points skips the interval and leaves s unchanged.
        if (!gueltig(l) || !gueltig(h) || !gueltig(s)) {
            continue;
        }
        // Neighbouring pass points have none between them; the midpoint would round down to l
        // itself.
        if (h - l == 1) {
            anhaengen(h);
        } else if (h - l <= 0) {
            // An interval that does not advance adds nothing, and s keeps its value through h.
            h = s;
        } else {
            const int32_t mitte = l + (h - l) / 2;
            // Measured straight from the last point taken, not from l; a distance of exactly d is
            // not enough.
            if ((P.P(mitte) - P.P(s)).GetLength() > d) {
                anhaengen(mitte);
                h = mitte;
            } else {
                // The midpoint is too close to s, so the search goes on towards the interval's end
                // for the first point beyond d.
                int32_t j = mitte;
                for (; j < h; ++j) {
                    if ((P.P(j) - P.P(s)).GetLength() > d) {
                        break;
                    }
                }
                if (j < h) {
                    anhaengen(j);
                    h = j;
                } else {
                    // Nothing before the interval's end is far enough away, so the existing index
                    // point is taken over.
                    out.Add(P.m_IndexPunkte.GetAt(k + 1));
                }
            }
        }
        s = h;
    }
    // The end is exempt from the distance test, which keeps break points and the pass end in
    // place.
    anhaengen(P.m_IndexPunkte.GetAt(b).m_Index);
}

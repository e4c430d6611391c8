// The complex fill's tie-in and tie-off stitches: a profile laid along the
// border where the first (or last) rows of the structured fill begin, scaled
// to the rows, so that the securing stitches stay inside the area.

#include "geometry/ObjectLists.h"
#include "model/ProgrammHilfen.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/berechnung/OutlineVerstich.h"
#include "parameters/VerstickProfil.h"

namespace {

// A pair of row lists needs this many rows for a tie-in or tie-off.
constexpr int kMindestReihen = 4;
constexpr int kMindestProfilPunkte = 2;
// The profile's reference height, in which its centre gives the offset
// into the row.
constexpr double kBezugsHoehe = 50.0;
constexpr double kProzent = 0.01;
// Half a percent: the margin on each side of a row is half of what the
// maximum height leaves free.
constexpr double kHalbesProzent = 0.005;
constexpr int kVollHoehe = 100;

const CSFloatVectArrayList& ReihenWahl(const CSFloatVectArrayList& erste,
                                       const CSFloatVectArrayList& zweite, bool zweiteVorziehen) {
    return zweiteVorziehen ? zweite : erste;
}

}  // namespace

bool COutlineObject::BerechneAnstick(CSFloatVectArray& out, int profileNumber) {
    return BerechneSicherung(out, profileNumber, false);
}

bool COutlineObject::BerechneVerstick(CSFloatVectArray& out, int profileNumber) {
    return BerechneSicherung(out, profileNumber, true);
}

// Each refusal returns before out is touched; on success the stitches are appended to whatever out
// already holds, as offsets from O.
bool COutlineObject::BerechneSicherung(CSFloatVectArray& out, int profileNumber, bool tieOff) {
    const RASTERLINIEN_START_ENDE& r = m_RasterlinienStartEnde;
    const CSFloatVectArrayList& erste = tieOff ? r.m_EndeLinien : r.m_StartLinien;
    const CSFloatVectArrayList& zweite = tieOff ? r.m_EndeBlockLinien : r.m_StartBlockLinien;
    if (profileNumber == 0 ||
        (erste.GetCount() < kMindestReihen && zweite.GetCount() < kMindestReihen)) {
        return false;
    }
    // For a tie-in the longer list wins, and a tie keeps the first. For a tie-off m_EndeFlag names
    // the preferred list, and the other is taken only when that one has fewer than four rows. The
    // check above ensures that one list is long enough, so the chosen list has at least four rows.
    bool zweiteVorziehen = zweite.GetCount() > erste.GetCount();
    if (tieOff) {
        zweiteVorziehen = r.m_EndeFlag != 0 ? erste.GetCount() < kMindestReihen
                                            : zweite.GetCount() >= kMindestReihen;
    }
    const CSFloatVectArrayList& reihen = ReihenWahl(erste, zweite, zweiteVorziehen);

    const CVerstickProfil profil(tieOff, profileNumber);
    CVerstickPunktArray punkte;
    const CRect box = profil.LoadNormiert(punkte);
    if (punkte.GetSize() < kMindestProfilPunkte) {
        return false;
    }
    const double H = box.bottom - box.top;
    const double W = box.right - box.left;
    const double M = profil.GetMaxHoehe();
    const double cy = (box.top + box.bottom) / 2;

    const CSFloatVectArray* r0 = reihen.GetAt(0);
    if (r0 == nullptr || r0->GetSize() != 2) {
        return false;
    }
    const CFloatVect O =
        tieOff && m_Stiche.GetSize() > 0 ? CFloatVect(m_Stiche.GetAt(m_Stiche.GetSize() - 1)) : CFloatVect();
    const CFloatVect a0(r0->GetAt(0));
    const CFloatVect a1(r0->GetAt(1));
    // The border end is the end of the first row nearer to O; at equal distance end 1 is taken.
    // The same k then serves for all rows, so the border path does not switch sides.
    const int k = (a1 - O).GetLength() <= (a0 - O).GetLength() ? 1 : 0;
    const double L0 = (a0 - a1).GetLength();
    const double pfad = GetRandPfadLaenge(reihen, k);

    // Share of the profile height that fits M percent of a row, capped at 1 so that the profile is
    // shrunk but not enlarged. With M = 80 and a row of 40, 32 is available: H = 50 gives 0.64, H
    // = 20 gives 1. A flat profile (H = 0) also gives 1, without a division by zero.
    const auto quer = [&](double laenge) {
        const double hoehe = M * laenge * kProzent;
        return hoehe < H ? hoehe / H : 1.0;
    };
    double scaleY = quer(L0);
    // Along the border the profile is likewise only shrunk; W = 0 gives 1.
    const double scaleX = pfad < W ? pfad / W : 1.0;
    // With M = 80 this is 0.1, so points are kept between 0.1 and 0.9 of the row length.
    const float minFrac = float((kVollHoehe - M) * kHalbesProzent);
    const float maxFrac = 1.0f - minFrac;
    const double rand = (kVollHoehe - M) * L0 * kHalbesProzent;

    double offset = cy * L0 / kBezugsHoehe;
    const double oben = scaleY < 1.0 ? (box.top - cy) * scaleY + offset : box.top - cy;
    const double unten = scaleY < 1.0 ? (box.bottom - cy) * scaleY + offset : box.bottom - cy;
    if (oben < rand || unten > L0 - rand) {
        offset = L0 / 2.0;
    }

    const CPoint p0 = punkte[0];
    const double x0 = p0.x;
    double y0 = scaleY * (p0.y - cy) + offset;
    CFloatVect S;
    GetProfilPunkt(S, reihen, k, float(x0), float(y0), minFrac, maxFrac);
    out.Add(CSFloatVect(S - O, 0));
    CFloatVect zuletzt = S - O;
    const double minimal = GetMinimalerStich();
    for (INT_PTR i = 1; i < punkte.GetSize(); ++i) {
        const double dx = (punkte[i].x - p0.x) * scaleX;
        const double dy = (punkte[i].y - p0.y) * scaleY;
        // The result is not null because the chosen list has at least four rows; for the same
        // reason GetProfilPunkt sets S in every pass.
        const CSFloatVectArray* reihe = FindeReiheBeiLaenge(reihen, k, float(x0 + dx));
        const double Li = (CFloatVect(reihe->GetAt(0)) - CFloatVect(reihe->GetAt(1))).GetLength();
        scaleY = quer(Li);
        offset = cy * Li / kBezugsHoehe;
        y0 = scaleY * (p0.y - cy) + offset;
        GetProfilPunkt(S, reihen, k, float(x0 + dx), float(y0 + dy), minFrac, maxFrac);
        const CFloatVect stich = S - O;
        // Points too close to the last one kept are dropped. As zuletzt moves on only with a kept
        // point, short steps add up: with a minimum of 5 and two straight steps of 3, the first is
        // dropped and the second, now 6 away, is kept.
        if ((stich - zuletzt).GetLength() >= minimal) {
            out.Add(CSFloatVect(stich, 0));
            zuletzt = stich;
        }
    }
    return true;
}

// Smoothing of the row spacing at strip borders: neighbouring strips carry
// their own densities and each run is scaled on its own, so the spacing can
// jump where one strip meets the next. Where it jumps by more than 30
// percent, a few rows on both sides of the border move so that the spacing
// changes in even steps.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/complexfill/ReihenHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

using CLauf = CTypedObList<CSubBlockOutl>;

// Window of rows on each side of a border for the simple and the extended
// edge kinds; rows counted beyond it.
constexpr int kFensterEinfach = 6;
constexpr int kFensterErweitert = 3;
constexpr int kZaehlZugabe = 4;
// A spacing ratio above this is smoothed; the ratio of one zero mean.
constexpr double kMaxSprung = 1.3;
constexpr double kSprungOhneMittel = 1000000.0;

struct CPlatz {
    CSubBlockOutl* m_pBlock;
    CSubBlockZeile* m_pZeile;
};

double MittelAbstand(const std::vector<CPlatz>& z, int von, int bis, int seite) {
    double summe = 0.0;
    for (int j = von + 1; j <= bis; ++j) {
        summe += AbstandVonZeile(*z[size_t(j - 1)].m_pZeile, *z[size_t(j)].m_pZeile, seite);
    }
    return bis > von ? summe / (bis - von) : 0.0;
}

double Sprung(double vor, double nach) {
    if (vor == 0.0 && nach == 0.0) {
        return 1.0;
    }
    if (vor == 0.0 || nach == 0.0) {
        return kSprungOhneMittel;
    }
    return std::max(vor, nach) / std::min(vor, nach);
}

bool HatKonturPos(const CSubBlockZeile& z) {
    return z.m_Pos1.segment >= 0 && z.m_Pos2.segment >= 0;
}

// The gaps of a window as laid become an even progression from the mean
// before to the mean after; the difference in total is spread over the gaps
// by weights 1, 2, ..., so the last row keeps its place.
std::vector<double> NeueAbstaende(const std::vector<double>& alt, double vor, double nach) {
    const size_t n = alt.size();
    std::vector<double> neu(n);
    double summeAlt = 0.0;
    double summeNeu = 0.0;
    for (size_t j = 0; j < n; ++j) {
        neu[j] = vor + double(j + 1) * (nach - vor) / double(n + 1);
        summeAlt += alt[j];
        summeNeu += neu[j];
    }
    const double gewichte = double(n) * double(n + 1) / 2.0;
    for (size_t j = 0; j < n; ++j) {
        neu[j] = std::max(neu[j] + (summeAlt - summeNeu) * double(j + 1) / gewichte, 0.0);
    }
    return neu;
}

}  // namespace

void CCxOutlineParameter::GlaetteUebergaenge() {
    CLauf lauf;
    CSubBlockOutl* h = m_SubBlocks.m_pNaechsterBlock;
    for (INT_PTR i = 0; h != nullptr && i <= m_SubBlocks.GetCount(); ++i) {
        if (!SammleKettenLauf(h, lauf)) {
            return;
        }
        GlaetteLauf(lauf);
        h = lauf.GetTail()->m_pNaechster;
    }
}

void CCxOutlineParameter::GlaetteLauf(CLauf& lauf) {
    std::vector<CPlatz> z;
    for (POSITION pos = lauf.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = lauf.GetNext(pos);
        for (POSITION zp = b->m_Zeilen.GetHeadPosition(); zp != nullptr;) {
            z.push_back(CPlatz{b, b->m_Zeilen.GetNext(zp)});
        }
    }
    const int anzahl = int(z.size());
    const bool einfach = IsRandArtEinfach();
    const int fenster = einfach ? kFensterEinfach : kFensterErweitert;
    for (int i = 1; i < anzahl; ++i) {
        const CPlatz& a = z[size_t(i - 1)];
        const CPlatz& b = z[size_t(i)];
        if (a.m_pBlock == b.m_pBlock && a.m_pZeile->m_LinienIndex == b.m_pZeile->m_LinienIndex) {
            continue;
        }
        // A side the previous block's exit chord fixes stays as laid; a
        // fixed boundary chord leaves the border alone.
        bool zweiteFrei = true;
        bool ersteFrei = true;
        if (a.m_pBlock != b.m_pBlock) {
            const CSubBlockOutl* v = a.m_pBlock;
            const int16_t knoten =
                v->m_ZeilenRichtung < 0 ? v->m_ErsteKurve : int16_t(v->m_LetzteKurve + 1);
            const int seite = GetFesteSeite(v, knoten);
            if (seite >= 0) {
                if (v->m_pKurve->m_Nodes.GetAt(knoten).m_nArt == 1) {
                    continue;
                }
                (seite == 1 ? zweiteFrei : ersteFrei) = false;
            }
        }
        // Rows available before and after, and those of the border's own
        // strips.
        const int grenze = fenster + kZaehlZugabe;
        const int vorher = std::min(i, grenze + 1);
        const int nachher = std::min(anzahl - i, grenze + 1);
        int eigenVor = 0;
        for (int j = i - 1; j >= 0 && eigenVor < grenze && z[size_t(j)].m_pBlock == a.m_pBlock &&
                            z[size_t(j)].m_pZeile->m_LinienIndex == a.m_pZeile->m_LinienIndex;
             --j) {
            ++eigenVor;
        }
        int eigenNach = 0;
        for (int j = i; j < anzahl && eigenNach < grenze && z[size_t(j)].m_pBlock == b.m_pBlock &&
                        z[size_t(j)].m_pZeile->m_LinienIndex == b.m_pZeile->m_LinienIndex;
             ++j) {
            ++eigenNach;
        }
        const int t = std::min(vorher, nachher);
        const int r = std::min(eigenVor, eigenNach);
        int s = std::min(fenster, einfach ? t - 3 : t - 2);
        s = std::min(s, r - 1);
        if (s < 1) {
            continue;
        }
        const int erste = i - 1 - s;
        const int letzte = i + s;
        bool geometrie = true;
        for (int j = erste; j <= letzte && geometrie; ++j) {
            const CSubBlockOutl* blk = z[size_t(j)].m_pBlock;
            geometrie = HatKonturPos(*z[size_t(j)].m_pZeile) && blk->GetKurve() != nullptr &&
                        blk->m_pKurve == a.m_pBlock->m_pKurve;
        }
        if (!geometrie) {
            continue;
        }
        double vor[2];
        double nach[2];
        bool glaetten = false;
        for (int seite : {0, 1}) {
            vor[seite] = MittelAbstand(z, erste, i - 1, seite);
            nach[seite] = MittelAbstand(z, i, letzte, seite);
            const bool frei = seite == 1 ? ersteFrei : zweiteFrei;
            glaetten = glaetten || (frei && Sprung(vor[seite], nach[seite]) > kMaxSprung);
        }
        if (!glaetten) {
            continue;
        }
        const CSpline& k = *a.m_pBlock->GetKurve();
        const int rB = a.m_pBlock->m_ZeilenRichtung < 0 ? -1 : 1;
        std::vector<double> neu[2];
        for (int seite : {0, 1}) {
            std::vector<double> alt;
            for (int j = erste + 1; j <= letzte; ++j) {
                alt.push_back(
                    AbstandVonZeile(*z[size_t(j - 1)].m_pZeile, *z[size_t(j)].m_pZeile, seite));
            }
            neu[seite] = NeueAbstaende(alt, vor[seite], nach[seite]);
        }
        // Each inner row from the previous one at its new spacing; the first
        // row that cannot be placed ends the moves.
        const CSubBlockZeile* ziel = z[size_t(letzte)].m_pZeile;
        const double zielB = k.GetLengthAtPos(ziel->m_Pos1);
        const double zielA = k.GetLengthAtPos(ziel->m_Pos2);
        for (int j = erste + 1; j < letzte; ++j) {
            const CSubBlockZeile& v = *z[size_t(j - 1)].m_pZeile;
            CSubBlockZeile& zeile = *z[size_t(j)].m_pZeile;
            const CFloatLine linie(v.m_Punkt1, v.m_Punkt2);
            double posB = k.GetLengthAtPos(zeile.m_Pos1);
            double posA = k.GetLengthAtPos(zeile.m_Pos2);
            if (ersteFrei) {
                posB = SucheAbstandsPos(k, linie, k.GetLengthAtPos(v.m_Pos1), zielB,
                                        neu[1][size_t(j - erste - 1)], rB);
            }
            if (zweiteFrei) {
                posA = SucheAbstandsPos(k, linie, k.GetLengthAtPos(v.m_Pos2), zielA,
                                        neu[0][size_t(j - erste - 1)], -rB);
            }
            if (posB < 0.0 || posA < 0.0) {
                break;
            }
            const int16_t tag = zeile.m_Pos1.tag;
            zeile.m_Punkt1 = k.GetPointWrapped(posB);
            zeile.m_Punkt2 = k.GetPointWrapped(posA);
            zeile.m_Pos1 = k.GetPos(posB);
            zeile.m_Pos1.tag = tag;
            zeile.m_Pos2 = k.GetPos(posA);
            zeile.m_Pos2.tag = tag;
            zeile.m_ErsterStich = CFloatLine(zeile.m_Punkt1, zeile.m_Punkt2).GetFoot(zeile.m_ErsterStich);
            VerlaengereReihe(z[size_t(j)].m_pBlock, &zeile);
        }
    }
}

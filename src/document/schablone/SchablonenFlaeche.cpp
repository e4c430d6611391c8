#include "document/schablone/SchablonenFlaeche.h"

#include <algorithm>

#include "document/schablone/SchablonenPara.h"

namespace {

// The margin around the cells and the fixed gap of kinds 1 and 3.
constexpr int kRand = 100;
constexpr int kRandKind1 = 200;

enum SchablonenArt : int {
    kArtReihen = 1,
    kArtVariabel = 2,
    kArtRaster = 3,
};

}  // namespace

bool SchablonenFlaeche(const CSchablonenPara& s, int art, CSize& groesse) {
    const int spalten = s.m_nSpalten;
    const int zeilen = s.m_nZeilen;
    switch (art) {
        case kArtReihen:
            groesse.cx = (s.m_nZellenBreite + s.m_nSpaltenAbstand) * spalten - s.m_nSpaltenAbstand +
                         kRandKind1;
            groesse.cy = -((s.m_nZellenHoehe + kRand) * zeilen) - kRand;
            return true;
        case kArtVariabel: {
            groesse.cx = (s.m_nZellenBreite + s.m_nSpaltenAbstand) * spalten + kRand;
            int hoehe = (s.m_nZeilenAbstand + s.m_nZellenHoehe) * zeilen;
            if (s.m_bVariableZeilenAbstaende != 0) {
                hoehe = s.m_nZeilenAbstand + s.m_nZellenHoehe;
                // Only the distances present count, however many rows are claimed.
                const int abstaende =
                    std::clamp<int>(zeilen - 1, 0, int(s.m_ZeilenAbstaende.GetSize()));
                for (int i = 0; i < abstaende; ++i) {
                    hoehe += s.m_ZeilenAbstaende[i] + s.m_nZellenHoehe;
                }
            }
            groesse.cy = -(kRand + hoehe);
            return true;
        }
        case kArtRaster:
            groesse.cx = (s.m_nZellenBreite + kRand) * spalten + kRand;
            groesse.cy = -((s.m_nZellenHoehe + kRand) * zeilen) - kRand;
            return true;
        default:
            return false;
    }
}

// The lookups of the section building: crossings found by their number
// along the contour or by their rank within a row.

#include <cstdint>

#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/scanrows/HashList.h"
#include "fuellen/scanrows/HashZeile.h"

namespace {

bool GleicheKontur(const CHashElement& crossing, int contour) {
    return uint16_t(crossing.m_nKurve) == uint16_t(contour);
}

}  // namespace

bool COutlineParameter::IstFortsetzung(int32_t a, int32_t b, int32_t c, int32_t d) {
    const auto w = [](int32_t v) { return uint16_t(v); };
    return (w(b) == uint16_t(w(a) + 1) && w(c) == uint16_t(w(d) + 1)) ||
           (w(a) == w(b) && w(c) == w(d));
}

CHashElement* COutlineParameter::NteKreuzung(const CHashZeile& row, int rank, int contour) {
    int seen = 0;
    for (POSITION pos = row.m_Elemente.GetHeadPosition(); pos != nullptr;) {
        CHashElement* crossing = row.m_Elemente.GetNext(pos);
        if (GleicheKontur(*crossing, contour) && ++seen == rank) {
            return crossing;
        }
    }
    return nullptr;
}

CHashElement* COutlineParameter::FindeKreuzung(const CHashList& rows, int& rowIndex, int contour,
                                               int number, int& rank) {
    int index = 0;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr && index <= rowIndex + 1; ++index) {
        const CHashZeile* row = rows.GetNext(pos);
        if (index < rowIndex - 1) {
            continue;
        }
        int seen = 0;
        for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr;) {
            CHashElement* crossing = row->m_Elemente.GetNext(p);
            if (!GleicheKontur(*crossing, contour)) {
                continue;
            }
            ++seen;
            if (crossing->m_nWert == number) {
                rowIndex = index;
                rank = seen;
                return crossing;
            }
        }
    }
    return nullptr;
}

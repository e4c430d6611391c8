// The working stitch array of a fill and the placement of the fill rows.

#include "fuellen/FlaechenParameter.h"
#include "fuellen/PlenmoraState.h"
#include "fuellen/RowRing.h"
#include "geometry/SFloatVect.h"

int32_t CFlaechenParameter::StartFill(float x, float y) {
    m_ErsterStich = 1;
    m_AktPunkt = CFloatVect(x, y);
    m_Stiche.RemoveAll();
    m_Stiche.Add(CSFloatVect(x, y, 0));
    // Every start adds the division curves again; the positions of a line
    // that is present twice coincide and are placed once.
    AddTeilungsKurven();
    SeedRandFromPoint(m_AktPunkt);
    ResetFransen();
    return 1;
}

// Until the row placement is built a row places no stitches.
int32_t CFlaechenParameter::PlaceZeilenStiche(CRasterZeilenRing& /*ring*/) {
    return 1;
}

// The geometry operations of the stitch object: extent, transforms,
// rounding and reversal.
#include "geometry/GeoMath.h"
#include "geometry/Transform2D.h"
#include "model/MaschinenZustand.h"
#include "model/ProgrammHilfen.h"
#include "model/StichObject.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// A rounded coordinate held as a 16-bit whole number; values beyond its
// range saturate instead of wrapping round to the other side of the design.
float Runde16(double v) {
    const int r = RoundToInt(v);
    return float(std::clamp(r, int(std::numeric_limits<int16_t>::min()),
                            int(std::numeric_limits<int16_t>::max())));
}

}  // namespace

// Rebuilds the extent, the function count and, for a raw stitch object, the end offset from the
// stitch list in one pass, so it can be called again after any edit. The argument is ignored and
// the result is 1 in every case.
int CStichObject::UpdateExtent(int) {
    ResetExtent();
    m_nFunktionsAnzahl = 0;
    CFloatVect vorher;
    CSize groesse(0, 0);
    for (int i = 0; i < m_Stiche.GetSize(); ++i) {
        const CSFloatVect stich = m_Stiche.GetAt(i);
        for (uint16_t bit : StichFlag::Funktionen) {
            // Counts flags, not stitches: a stitch carrying two of the listed functions adds 2.
            m_nFunktionsAnzahl += (stich.kind & bit) != 0 ? 1 : 0;
        }
        if ((stich.kind & StichFlag::Paillette) != 0) {
            // The sequin drops at the previous needle position.
            if (groesse.cx == 0) {
                // Looked up only while the width is still 0, so the first sequin with a nonzero
                // width sets the size for the later ones.
                groesse = GetPaillettenGroesseAussen(
                    GetPaillettenModusAusCode(BYTE(stich.kind & StichFlag::NadelMaske)));
            }
            const CFloatVect halb(RoundToInt(groesse.cx / 2.0), RoundToInt(groesse.cy / 2.0));
            // A size of 30 x 30 with the previous stitch at (100, 50) extends the box to (115, 65)
            // and (85, 35).
            ExtendBounds(vorher + halb);
            ExtendBounds(vorher - halb);
        }
        ExtendBounds(stich);
        // Must come after the sequin step, which needs the position before this stitch.
        vorher = stich;
    }
    if (m_nTyp == kObjektStich) {
        m_EndOffset = vorher;
    }
    return 1;
}

// Raw stitches are offsets from the start point, so each is made absolute, transformed and
// measured from the new start. Doubling about the origin with start (10, 0) and stitch (5, 0): the
// start goes to 20, the sum 15 goes to 30, and the offset becomes 10. Other types have their
// stitches transformed directly.
int CStichObject::Transform(CDatenBaustein*, const CTransform2D* transform) {
    const bool roh = m_nTyp == kObjektStich;
    const CFloatVect start = CTransform2D::Transform(transform, m_Startpunkt);
    if (roh) {
        ResetExtent();
    }
    for (int i = 0; i < m_Stiche.GetSize(); ++i) {
        CSFloatVect& stich = m_Stiche.ElementAt(i);
        const CFloatVect neu =
            roh ? CTransform2D::Transform(transform, m_Startpunkt + stich) - start
                : CTransform2D::Transform(transform, stich);
        stich.AssignVect(neu);
        ExtendBounds(neu);
    }
    if (roh) {
        // Assigned only now, because the loop still adds the old start point to each stitch.
        m_Startpunkt = start;
        m_EndOffset = LetzterStich();
    }
    return 1;
}

// The envelope works on design positions, so origin and start are added before the mapping. With
// origin 100, start 10 and stitch 5 on one axis, an envelope taking 110 to 130 and 115 to 140
// gives start 30 and stitch 10.
void CStichObject::TransformRelativ(CBaustein*, const CTransform2D* envelope, CFloatVect origin) {
    const bool roh = m_nTyp == kObjektStich;
    // Copied because a raw object's start is overwritten before the loop reads it.
    const CFloatVect alterStart = m_Startpunkt;
    const CFloatVect q = CTransform2D::TransformBilinear(envelope, origin + alterStart);
    if (roh) {
        ResetExtent();
        m_Startpunkt = q - origin;
    }
    for (int i = 0; i < m_Stiche.GetSize(); ++i) {
        CSFloatVect& stich = m_Stiche.ElementAt(i);
        const CFloatVect neu =
            CTransform2D::TransformBilinear(envelope, origin + alterStart + stich) - q;
        stich.AssignVect(neu);
        ExtendBounds(neu);
    }
    if (roh) {
        m_EndOffset = LetzterStich();
    }
}

void CStichObject::RoundKoordinaten(CFloatVect reference) {
    if (m_nTyp == kObjektStich) {
        const CFloatVect bezug = RundeVect(reference);
        for (int i = 0; i < m_Stiche.GetSize(); ++i) {
            CSFloatVect& stich = m_Stiche.ElementAt(i);
            // Rounds the position, not the offset: reference 0.4 plus offset 0.4 is 0.8 and lands
            // on 1, where the offset alone would round to 0.
            const CFloatVect p = stich + reference;
            stich.AssignVect(CFloatVect(Runde16(p.x) - bezug.x, Runde16(p.y) - bezug.y));
        }
        m_EndOffset = LetzterStich();
    }
    CDataObject::RoundKoordinaten(reference);
}

void CStichObject::Reverse() {
    // Kept because the next call replaces the start that becomes the new end.
    const CFloatVect alterStart = m_Startpunkt;
    SetStartpunkt(GetEndpunkt());
    SetEndpunkt(alterStart);
    // Whole stitches change places, so every function stays on the stitch it
    // leads to.
    for (int i = 0, j = m_Stiche.GetSize() - 1; i < j; ++i, --j) {
        // With three stitches 0 and 2 change places and 1 stays; with none or one nothing is
        // swapped.
        const CSFloatVect a = m_Stiche.GetAt(i);
        m_Stiche.SetAt(i, m_Stiche.GetAt(j));
        m_Stiche.SetAt(j, a);
    }
    if (m_Stiche.GetSize() > 0) {
        MoveStiche(m_Stiche.GetAt(0), FALSE);
    }
}

// The complex fill under the two transforms of a building block: the
// bilinear envelope of a block transform and the affine transform. Every
// contour point keeps its kind word; the extent is rebuilt from the area's
// contours.
#include "geometry/Transform2D.h"
#include "model/outline/OutlineObject.h"

namespace {

// The direction of a plain fill without direction lines, turned with the
// object so that the fill direction follows it.
const CFloatVect kGrundRichtung(100.0f, 0.0f);

template <class Abbildung>
void BildeKontur(CSFloatVectArray& kontur, Abbildung abbildung) {
    for (int i = 0; i < kontur.GetSize(); ++i) {
        CSFloatVect& p = kontur.ElementAt(i);
        p.AssignVect(abbildung(CFloatVect(p)));
    }
}

template <class Abbildung>
void BildeListe(CSFloatVectArrayList& liste, Abbildung abbildung) {
    for (int k = 0; k < liste.GetCount(); ++k) {
        BildeKontur(*liste.GetAt(k), abbildung);
    }
}

}  // namespace

void COutlineObject::ErweitereUm(const CSFloatVectArray& kontur) {
    for (int i = 0; i < kontur.GetSize(); ++i) {
        ExtendBounds(kontur.GetAt(i));
    }
}

void COutlineObject::ErweitereUm(const CSFloatVectArrayList& liste) {
    for (int k = 0; k < liste.GetCount(); ++k) {
        ErweitereUm(*liste.GetAt(k));
    }
}

void COutlineObject::TransformRelativ(CBaustein* block, const CTransform2D* t, CFloatVect origin) {
    ResetExtent();
    const CFloatVect alterStart = m_Startpunkt;
    const CFloatVect basis = origin + alterStart;
    const CFloatVect tb = CTransform2D::TransformBilinear(t, basis);
    const auto abbildung = [&](CFloatVect p) {
        return CTransform2D::TransformBilinear(t, basis + p) - tb;
    };
    BildeKontur(m_Aussenkurve, abbildung);
    BildeListe(m_Nebenkonturen, abbildung);
    BildeListe(m_Lochkurven, abbildung);
    BildeListe(m_Inseln, abbildung);
    BildeListe(m_Lagelinien, abbildung);
    ErweitereUm(m_Aussenkurve);
    ErweitereUm(m_Nebenkonturen);
    ErweitereUm(m_Lochkurven);
    ErweitereUm(m_Lagelinien);
    // The division lines are mapped about the old start.
    CFlaechenObject::TransformRelativ(block, t, origin);
    m_EndOffset = abbildung(m_EndOffset);
    if (GetStichStatus() != 0) {
        CStichObject::TransformRelativ(block, t, origin);
    }
    m_Startpunkt = tb - origin;
    if (GetStichStatus() == 0) {
        // The building block is not a data block the calculation can reach
        // here; the block's own calculation applies its follow-ups.
        SetCalculated(FALSE);
        CalcStiche(nullptr, 1, CFloatVect(0.0, 0.0));
    }
}

int COutlineObject::Transform(CDatenBaustein* block, const CTransform2D* t) {
    const CFloatVect s = m_Startpunkt;
    ResetExtent();
    const CFloatVect ts = CTransform2D::Transform(t, s);
    const auto abbildung = [&](CFloatVect p) { return CTransform2D::Transform(t, s + p) - ts; };
    BildeKontur(m_Aussenkurve, abbildung);
    BildeListe(m_Nebenkonturen, abbildung);
    BildeListe(m_Lochkurven, abbildung);
    BildeListe(m_Inseln, abbildung);
    BildeListe(m_Lagelinien, abbildung);
    POSITION pos = m_Verzahnungslinien.GetHeadPosition();
    while (pos != nullptr) {
        BildeListe(*m_Verzahnungslinien.GetNext(pos), abbildung);
    }
    ErweitereUm(m_Aussenkurve);
    ErweitereUm(m_Nebenkonturen);
    ErweitereUm(m_Lochkurven);
    ErweitereUm(m_Inseln);
    if (m_Lagelinien.GetCount() == 0 && !IsGegliedert()) {
        SetStichlageRichtung(abbildung(kGrundRichtung));
    }
    CFlaechenObject::Transform(block, t);
    m_EndOffset = abbildung(m_EndOffset);
    if (GetStichStatus() != 0) {
        CStichObject::Transform(block, t);
    }
    m_Startpunkt = ts;
    if (GetStichStatus() == 0) {
        SetCalculated(FALSE);
        CalcStiche(block, 1, CFloatVect(0.0, 0.0));
    }
    return 1;
}

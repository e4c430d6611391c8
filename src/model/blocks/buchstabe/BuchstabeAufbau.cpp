// Rebuilding a letter from its glyph: the objects of the glyph (replayed
// stitch data, or alphabet contours), brought into the letter's shape by the
// glyph transform and into the design by the placement transform, with
// connection stitches after function-5 marks where the trim limit asks for
// them.

#include <algorithm>

#include "geometry/GeoMath.h"
#include "model/DataObject.h"
#include "model/StichDaten.h"
#include "model/StichObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "model/segment/SegmentObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/LagenBuchstabe.h"
#include "model/blocks/liste/BausteinList.h"

namespace {

constexpr double kProzent = 100.0;

// The rectangle's four corners through the transform, and their bounds.
void Umgebend(const CTransform2D& t, double x0, double y0, double x1, double y1,
              CFloatVect& minimum, CFloatVect& maximum) {
    const CFloatVect ecken[4] = {t.Transform(CFloatVect(x0, y0)), t.Transform(CFloatVect(x1, y0)),
                                 t.Transform(CFloatVect(x1, y1)), t.Transform(CFloatVect(x0, y1))};
    minimum = maximum = ecken[0];
    for (const CFloatVect& p : ecken) {
        minimum = CFloatVect(std::min(minimum.x, p.x), std::min(minimum.y, p.y));
        maximum = CFloatVect(std::max(maximum.x, p.x), std::max(maximum.y, p.y));
    }
}

}  // namespace

int CBuchstabe::Rebuild() {
    m_Objects.DeleteAll();
    m_bCalculated = 0;
    m_bTiedOff = 0;
    m_bTieIn = 0;
    m_bConnectStitch = 0;
    if (IsAlphabetKind()) {
        BuildFromAlphabet();
    } else {
        BuildFromStitchData(m_StitchData, CFloatVect(0, 0));
    }

    // The glyph transform G and the placement P (G undone, then the block's
    // transform that UpdatePlacement set).
    CTransform2D g;
    CTransform2D p;
    CFloatVect pathShift;
    const bool onPath = GlyphTransforms(g, p, &pathShift);

    CFloatVect letterMin;
    CFloatVect letterMax;
    CFloatVect designMin;
    CFloatVect designMax;
    if (IsSpace() || m_Objects.IsEmpty()) {
        Umgebend(g, m_GlyphMinX, m_GlyphMinY, m_GlyphMaxX, m_GlyphMaxY, letterMin, letterMax);
        Umgebend(p, letterMin.x, letterMin.y, letterMax.x, letterMax.y, designMin, designMax);
        m_EndPoint = CFloatVect(0, 0);
    } else {
        TransformObjects(g, p, letterMin, letterMax, designMin, designMax);
    }
    m_LetterRect = CRect(RoundToInt(letterMin.x), RoundToInt(letterMin.y), RoundToInt(letterMax.x),
                         RoundToInt(letterMax.y));
    if (onPath) {
        ShiftOntoPath(pathShift, designMin, designMax);
    }
    SetBox(designMin, designMax);
    if (m_nFadenschneidGrenze >= 1) {
        InsertConnectionStitches();
    }
    if (IsOFont() || IsAlphabetKind()) {
        CleanFillContours();
    }
    m_bLoaded = 0;
    return 1;
}

bool CBuchstabe::GlyphTransforms(CTransform2D& g, CTransform2D& p, CFloatVect* pathShift) const {
    const GlyphSkala s = CalcGlyphScale();
    g.Set(s.sx, s.sy * (1.0 + m_nExtraAbove / kProzent + m_nExtraBelow / kProzent), m_nDrehwinkel,
          m_nKursiv);
    g = CTransform2D::Multiply(g, CTransform2D(m_fScaleX, 0.0, 0.0, m_fScaleY, 0.0, 0.0));
    // A letter placed on its path takes the path as it is; one that only
    // its owner lays along a path also takes the owner's fitting factors.
    double s1 = 1.0;
    double s2 = 1.0;
    if (m_bOnPath != 0 || OwnerPlacesOnPath(s1, s2)) {
        CFloatVect shift;
        p = PathTransform(g, s1, s2, shift);
        if (pathShift != nullptr) {
            *pathShift = shift;
        }
        return true;
    }
    CTransform2D block;
    GetTransform(block);
    p = CTransform2D::Multiply(g.Inverse(), block);
    return false;
}

void CBuchstabe::ShiftOntoPath(const CFloatVect& shift, CFloatVect& designMin,
                               CFloatVect& designMax) {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        m_Objects.GetNext(pos)->MoveBy(shift);
    }
    // The end point stays the last object's end, where the next letter
    // joins; a space letter keeps its end at the origin.
    if (!m_Objects.IsEmpty()) {
        m_EndPoint = LetztesObjekt()->GetEndpunkt();
    }
    designMin = designMin + shift;
    designMax = designMax + shift;
}

namespace {

// Widens [lo, hi] by the rectangle; the first rectangle sets it.
void Vereinige(const CFloatRect& r, bool& erstes, CFloatVect& lo, CFloatVect& hi) {
    const CFloatVect a(std::min(r.Left(), r.Right()), std::min(r.Top(), r.Bottom()));
    const CFloatVect b(std::max(r.Left(), r.Right()), std::max(r.Top(), r.Bottom()));
    if (erstes) {
        lo = a;
        hi = b;
        erstes = false;
        return;
    }
    lo = CFloatVect(std::min(lo.x, a.x), std::min(lo.y, a.y));
    hi = CFloatVect(std::max(hi.x, b.x), std::max(hi.y, b.y));
}

}  // namespace

void CBuchstabe::TransformObjects(const CTransform2D& g, const CTransform2D& p,
                                  CFloatVect& letterMin, CFloatVect& letterMax,
                                  CFloatVect& designMin, CFloatVect& designMax) {
    bool erstesG = true;
    bool erstesP = true;
    const auto zweimal = [&](CDataObject* o, const CTransform2D& glyph, const CTransform2D& place) {
        o->Transform(this, &glyph);
        Vereinige(o->GetExtentRect(), erstesG, letterMin, letterMax);
        o->Transform(this, &place);
        Vereinige(o->GetExtentRect(), erstesP, designMin, designMax);
    };
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        zweimal(static_cast<CDataObject*>(m_Objects.GetNext(pos)), g, p);
    }
    if (m_pZusatzGlyph != nullptr) {
        // A function-5 mark ahead of the extra part tells the connection
        // step where the part begins.
        StichDaten marke(0, 0);
        marke.SetFadenschneiden();
        auto* funktion = new CSonderObject(marke);
        funktion->SetStartpunkt(m_Objects.IsEmpty() ? CFloatVect(0, 0)
                                                    : LetztesObjekt()->GetEndpunkt());
        m_Objects.AddTail(funktion);
        POSITION ab = m_Objects.GetTailPosition();
        BuildFromStitchData(m_pZusatzGlyph->m_StitchData,
                            CFloatVect(m_pZusatzGlyph->m_nOffsetX, m_pZusatzGlyph->m_nOffsetY));
        const GlyphSkala z = CalcZusatzGlyphScale();
        CTransform2D gz;
        gz.Set(z.sx, z.sy, m_nDrehwinkel, m_nKursiv);
        gz = CTransform2D::Multiply(gz, CTransform2D(m_fScaleX, 0.0, 0.0, m_fScaleY, 0.0, 0.0));
        m_Objects.GetNext(ab);
        while (ab != nullptr) {
            zweimal(static_cast<CDataObject*>(m_Objects.GetNext(ab)), gz, p);
        }
    }
    m_EndPoint = m_Objects.IsEmpty() ? CFloatVect(0, 0) : LetztesObjekt()->GetEndpunkt();
}

CDataObject* CBuchstabe::LetztesObjekt() const {
    return static_cast<CDataObject*>(m_Objects.GetTail());
}

void CBuchstabe::InsertConnectionStitches() {
    bool gemerkt = false;
    CFloatVect merkpunkt;
    CFloatVect vorherEnde;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        POSITION hier = pos;
        auto* o = static_cast<CDataObject*>(m_Objects.GetNext(pos));
        if (auto* f = dynamic_cast<CSonderObject*>(o);
            f != nullptr && f->GetFunktion() == kFunktionFadenschneiden) {
            gemerkt = true;
            merkpunkt = vorherEnde;
            continue;
        }
        if (o->GetTyp() < kObjektStich) {
            vorherEnde = o->GetEndpunkt();
            continue;
        }
        if (gemerkt && m_bConnection != 0) {
            VerbindeNachMarke(hier, *static_cast<CStichObject*>(o), merkpunkt);
        }
        gemerkt = false;
        vorherEnde = o->GetEndpunkt();
    }
}

void CBuchstabe::VerbindeNachMarke(POSITION at, CStichObject& object, CFloatVect from) {
    int16_t nadel = object.GetNadel();
    if (auto* satin = dynamic_cast<CSegmentObject*>(&object);
        satin != nullptr && satin->Schiene0().GetSize() == 1) {
        const CFloatVect d = satin->GetStartpunkt() - from;
        if (!d.IsNear(CFloatVect(0, 0), 0.0F)) {
            satin->MoveBy(CFloatVect(-d.x, -d.y));
            satin->CalcStiche(this, 1, CFloatVect(0, 0));
        }
        nadel = satin->GetNadelAtStich(0);
    }
    const auto einzelstich = [&](CFloatVect punkt) {
        auto* raw = new CStichObject();
        raw->SetStartpunkt(punkt);
        raw->GetStiche().Add(CSFloatVect(0.0F, 0.0F, 0));
        raw->SetNadel(nadel);
        raw->SetModeBits(1);
        raw->UpdateExtent(0);
        return raw;
    };
    // The stitch at the remembered point before the object, the one at the
    // object's start after the mark.
    m_Objects.InsertBefore(at, einzelstich(from));
    POSITION marke = at;
    m_Objects.GetPrev(marke);
    m_Objects.GetPrev(marke);
    if (marke != nullptr) {
        m_Objects.InsertAfter(marke, einzelstich(object.GetStartpunkt()));
    }
}


bool CBuchstabe::JoinWithPrevious(CBausteinList& list, bool flag) {
    // The line placement belongs to the owner; without one the letter stays
    // where its values place it.
    const bool changed = ApplyConnectMode(&list, flag);
    Rebuild();
    return changed;
}

CFloatVect CBuchstabe::GlyphPunktImDesign(CFloatVect point) const {
    CTransform2D g;
    CTransform2D p;
    GlyphTransforms(g, p);
    return p.Transform(g.Transform(point));
}

void CBuchstabe::AdjustEntry() {
    if (IsSpace()) {
        return;
    }
    UpdateConnectionObjects(m_bTieIn != 0);
    CDataObject* first = nullptr;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr && first == nullptr;) {
        auto* o = static_cast<CDataObject*>(m_Objects.GetNext(pos));
        if (o->GetTyp() != kObjektSonder) {
            first = o;
        }
    }
    auto* fill = dynamic_cast<COutlineObject*>(first);
    if (fill == nullptr) {
        return;
    }
    MoveObjectEntry(fill, GlyphPunktImDesign(m_AlphaPoint2) - fill->GetStartpunkt());
    fill->CalcStiche(this, 1, CFloatVect(0, 0));
}

void CBuchstabe::AdjustExit() {
    if (IsSpace()) {
        return;
    }
    UpdateConnectionObjects(m_bTieIn != 0);
    COutlineObject* fill = nullptr;
    for (POSITION pos = m_Objects.GetTailPosition(); pos != nullptr && fill == nullptr;) {
        fill = dynamic_cast<COutlineObject*>(m_Objects.GetPrev(pos));
    }
    if (fill == nullptr) {
        return;
    }
    const CFloatVect exit = GlyphPunktImDesign(m_AlphaPoint2 + m_AlphaPoint1);
    fill->SetEndpunkt(exit);
    fill->SetCalculated(FALSE);
    fill->CalcStiche(this, 1, CFloatVect(0, 0));
}

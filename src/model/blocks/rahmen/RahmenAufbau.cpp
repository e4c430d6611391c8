// Rebuilding a frame block: the objects made anew from the contour, scaled
// so that the outer size follows the block's scale while the satin border
// keeps its width, placed at the frame's outer corner, the satin turned to
// start at its first corner and the fill's stitch direction set; and the
// question whether hand edits stay instead.

#include "geometry/GeoMath.h"
#include "geometry/Transform2D.h"
#include "model/DataList.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr BYTE kCodeNadelwechsel = 3;
// The mode bits of the frame's stitch objects: needle on.
constexpr int kNadelAn = 1;
constexpr double kProzent = 100.0;
constexpr double kProzentFaktor = 0.01;
constexpr double kZehntelGrad = 0.1;

// The questions about hand edits; the program's string table holds them
// (entered with the letter block's texts).
constexpr UINT kFrageStiche = 2280;
constexpr UINT kFrageKoordinaten = 2281;
// The edit states of the objects.
constexpr short kEditVeraendert = 1;
constexpr short kEditBehalten = 2;

// Both coordinates rounded half away from zero.
CFloatVect RundeHalbe(const CFloatVect& v) {
    return CFloatVect(RoundToInt(v.x), RoundToInt(v.y));
}

// s moved towards 0 by b.
double ZurNull(double s, int b) {
    return s >= 0.0 ? s - b : s + b;
}

bool HatEcke(const CSFloatVect& p) {
    return (p.kind & PointKind::Corner) != 0;
}

// Points 1..i appended to the line, then the first i removed: a closed line
// (first point equal to last) then starts and ends at point i.
void DreheZu(CSFloatVectArray& line, int i) {
    for (int k = 1; k <= i; ++k) {
        line.Add(line.GetAt(k));
    }
    line.RemoveAt(0, i);
}

}  // namespace

// The scale of the contour and where its outer corner goes.
struct CRahmenBaustein::Platzierung {
    CTransform2D m;  // scale, rotation and slant of the contour
    CFloatVect a;    // the outer corner, subtracted from every start point
};

CRahmenBaustein::Platzierung CRahmenBaustein::BerechnePlatzierung() const {
    const int w = m_x1 - m_x0;
    const int h = m_y1 - m_y0;
    const int b = GetBorderWidth();
    // The outer size follows the scale; the contour is the centre line of a
    // border b wide, so it takes b less.
    double sx = (w + (h != 0 ? b : 0)) * m_dScaleX * kProzentFaktor;
    double sy = (h + (w != 0 ? b : 0)) * m_dScaleY * kProzentFaktor;
    if (h != 0) {
        sx = ZurNull(sx, b);
    }
    if (w != 0) {
        sy = ZurNull(sy, b);
    }
    double fx = w != 0 ? sx / w : sx;
    double fy = h != 0 ? sy / h : sy;
    if (fx == 0.0) {
        fx = 1.0;
    }
    if (fy == 0.0) {
        fy = 1.0;
    }
    Platzierung p;
    p.m.Set(fx * kProzent, fy * kProzent, m_dAngle, m_dSlant);
    CTransform2D s;
    s.Set(fx * kProzent, fy * kProzent, 0.0, 0.0);
    CFloatVect a = RundeHalbe(s.Transform(CFloatVect(m_x0, m_y0)));
    const int halb = b / 2;
    if (h != 0) {
        a.x = float(fx >= 0.0 ? a.x - halb : a.x + halb);
    }
    if (w != 0) {
        a.y = float(fy >= 0.0 ? a.y - halb : a.y + halb);
    }
    CTransform2D dreh;
    dreh.Set(kProzent, kProzent, m_dAngle, m_dSlant);
    p.a = dreh.Transform(a);
    return p;
}

int CRahmenBaustein::BuildFrame() {
    const Platzierung platz = BerechnePlatzierung();
    m_Objects.DeleteAll();
    CSFloatVectArray kontur;
    kontur.Copy(m_Kontur);
    m_bCalculated = 0;
    m_bTiedOff = 0;
    m_bTieIn = 0;
    m_bConnectStitch = 0;

    int vorNadel = 0;
    COutlineObject* fill = nullptr;
    if (HasFill()) {
        fill = BaueFuellung(kontur, vorNadel);
    }
    CSegmentObject* satin = nullptr;
    if (HasSatinBorder()) {
        satin = BaueSatin(kontur, vorNadel);
    }
    if (HasRunningBorder()) {
        BaueLauflinie(kontur, vorNadel);
    }
    Platziere(platz);
    if (satin != nullptr) {
        SatinAbschluss(*satin);
    }
    if (fill != nullptr) {
        FuellRichtung(*fill);
    }
    BoxAusObjekten();
    return 1;
}

COutlineObject* CRahmenBaustein::BaueFuellung(const CSFloatVectArray& kontur, int& vorNadel) {
    auto* fill = new COutlineObject();
    fill->GetAussenkurve().Copy(kontur);
    fill->SetNadel(int16_t(GetFillNeedle()));
    fill->SetModeBits(kNadelAn);
    fill->SetParameter(&m_FuellPara);
    fill->SetCalculated(FALSE);
    m_Objects.AddTail(fill);
    vorNadel = fill->GetNadel();
    return fill;
}

void CRahmenBaustein::NadelwechselVor(int nadel, int& vorNadel, CFloatVect position) {
    if (nadel == vorNadel) {
        return;
    }
    auto* wechsel = new CSonderObject();
    wechsel->SetFunktion(kCodeNadelwechsel, BYTE(nadel), BYTE(vorNadel));
    wechsel->SetStartpunkt(position);
    m_Objects.AddTail(wechsel);
    vorNadel = nadel;
}

CSegmentObject* CRahmenBaustein::BaueSatin(CSFloatVectArray& kontur, int& vorNadel) {
    auto* satin = new CSegmentObject();
    const int n = kontur.GetSize();
    if (n > 0) {
        // The rails are the contour as it is; the end anchor marks the last
        // point of the centre line and of the running line after it.
        kontur.ElementAt(n - 1).kind |= SegmentPunkt::Endanker;
        for (int i = 0; i < n; ++i) {
            CSFloatVect schiene = kontur.GetAt(i);
            if (i == n - 1) {
                schiene.kind &= uint16_t(~SegmentPunkt::Endanker);
            }
            CSFloatVect mitte = kontur.GetAt(i);
            mitte.kind |= SegmentPunkt::Mittelmarke | SegmentPunkt::Definiert;
            satin->AddIndex(schiene, schiene, mitte);
        }
        satin->SetEndOffset(CFloatVect(kontur.GetAt(n - 1)) - CFloatVect(kontur.GetAt(0)));
    }
    satin->SetStichdichteAll(m_RandPara.m_Stichdichte.Get());
    satin->SetVerkuerzungAll(m_RandPara.m_Verkuerzung.Get());
    satin->SetNadel(int16_t(GetBorderNeedle()));
    satin->SetModeBits(kNadelAn);
    satin->SetParameter(&m_RandPara);
    satin->SetBreite(int16_t(m_nBorderWidth));
    satin->SetCalculated(FALSE);
    NadelwechselVor(satin->GetNadel(), vorNadel, satin->GetStartpunkt());
    m_Objects.AddTail(satin);
    return satin;
}

void CRahmenBaustein::BaueLauflinie(const CSFloatVectArray& kontur, int& vorNadel) {
    auto* linie = new CRunningObject();
    linie->GetKurve(0)->Copy(kontur);
    const int n = kontur.GetSize();
    if (n > 0) {
        linie->SetEndOffset(CFloatVect(kontur.GetAt(n - 1)) - CFloatVect(kontur.GetAt(0)));
    }
    linie->SetNadel(int16_t(GetBorderNeedle()));
    linie->SetModeBits(kNadelAn);
    linie->SetParameter(&m_RandPara);
    linie->SetCalculated(FALSE);
    NadelwechselVor(linie->GetNadel(), vorNadel, linie->GetStartpunkt());
    m_Objects.AddTail(linie);
}

void CRahmenBaustein::Platziere(const Platzierung& p) {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        // Calculated while it is transformed, so that the transform leaves
        // the calculation to the block.
        const BOOL berechnet = object->IsCalculated();
        object->SetCalculated(TRUE);
        if (auto* flaeche = dynamic_cast<CFlaechenObject*>(object)) {
            flaeche->SetCoordEditState(0);
        } else if (auto* linie = dynamic_cast<CRunningObject*>(object)) {
            linie->SetCoordEditState(0);
        }
        object->Transform(this, &p.m);
        object->SetStartpunkt(object->GetStartpunkt() - p.a);
        object->SetCalculated(berechnet);
    }
}

void CRahmenBaustein::SatinAbschluss(CSegmentObject& satin) {
    satin.ClearMittelLinienMarken(this);
    CSFloatVectArray& l1 = satin.Schiene0();
    CSFloatVectArray& l2 = satin.Schiene1();
    CSFloatVectArray& c = satin.Mittellinie();
    int ecke = -1;
    for (int i = 0; i < l1.GetSize() && ecke < 0; ++i) {
        if (HatEcke(l1.GetAt(i)) || HatEcke(l2.GetAt(i))) {
            ecke = i;
        }
    }
    const bool gedreht = ecke >= 1;
    if (gedreht) {
        DreheZu(l1, ecke);
        DreheZu(l2, ecke);
        DreheZu(c, ecke);
        const CFloatVect anker = l1.GetAt(0);
        satin.MoveBy(anker);
        satin.MoveLinien(anker, FALSE);
    }
    const int n = l1.GetSize() - 1;
    if (n >= 1) {
        const double d2 = (CFloatVect(l2.GetAt(n)) - CFloatVect(l2.GetAt(n - 1))).GetLength();
        const double d1 = (CFloatVect(l1.GetAt(n)) - CFloatVect(l1.GetAt(n - 1))).GetLength();
        const CFloatVect ende = d2 > d1 ? CFloatVect(l1.GetAt(n)) : CFloatVect(l2.GetAt(n));
        satin.SetEndpunkt(satin.GetStartpunkt() + ende);
    }
    satin.SetCoordEditState(0);
    satin.SetCalculated(FALSE);
    satin.GetStiche().RemoveAll();
    satin.UpdateExtent(0);
    if (!gedreht) {
        return;
    }
    // What leads into the satin follows its new start.
    const CFloatVect start = satin.GetStartpunkt();
    POSITION pos = m_Objects.Find(&satin);
    m_Objects.GetPrev(pos);
    while (pos != nullptr) {
        CDataObject* object = m_Objects.GetPrev(pos);
        if (object->GetTyp() == kObjektSonder) {
            object->SetStartpunkt(start);
        } else if (auto* flaeche = dynamic_cast<CFlaechenObject*>(object)) {
            flaeche->SetEndpunktNearest(start);
            break;
        }
    }
}

void CRahmenBaustein::FuellRichtung(COutlineObject& fill) const {
    const double theta = m_FuellPara.GetStichlageFlaeche() * kZehntelGrad;
    const CRect r = fill.GetRect();
    const int h = r.Width() / 2;
    CTransform2D dreh;
    dreh.SetRotation(theta);
    const CFloatVect v = dreh.Transform(CFloatVect(0, h));
    const CFloatVect mitte((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    const CFloatVect p0 = mitte - RundeHalbe(v * 0.5) - RundeHalbe(fill.GetStartpunkt());
    fill.SetStichlageLinie(p0, p0 + v);
}

void CRahmenBaustein::BoxAusObjekten() {
    const CRect box = m_Objects.GetBoundingRect();
    SetBox(CFloatVect(box.left, box.top), CFloatVect(box.right, box.bottom));
}

// ---- hand edits ----------------------------------------------------------------------------

int CRahmenBaustein::ConfirmKeepEdits(int flag) {
    if (m_bCalculated == 0) {
        return kRahmenNeuBauen;
    }
    const short s = GetStitchEditState(nullptr);
    if (s == kEditVeraendert || (flag != 0 && s != 0)) {
        if (AfxMessageBox(kFrageStiche, MB_YESNO | MB_ICONQUESTION) == IDNO) {
            SetStitchEditState(kEditBehalten);
            return kRahmenBehalten;
        }
    } else if (s == kEditBehalten) {
        return kRahmenBehalten;
    }
    const short c = GetCoordEditState(nullptr);
    if (c == kEditVeraendert || (flag != 0 && c != 0)) {
        if (AfxMessageBox(kFrageKoordinaten, MB_YESNO | MB_ICONQUESTION) == IDNO) {
            SetCoordEditState(kEditBehalten);
            return kRahmenBehalten;
        }
        return kRahmenNeuBauen;
    }
    return c == kEditBehalten ? kRahmenBehalten : kRahmenNeuBauen;
}

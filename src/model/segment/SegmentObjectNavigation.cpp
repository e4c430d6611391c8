// The satin's editor cursor: the current point and its neighbours for the
// rubber band, stepping through the rungs in pair order (rail 0, rail 1,
// next index) and on into the division lines, and the edit rectangle of the
// current branch.
#include <algorithm>

#include "geometry/Spline.h"
#include "model/gummiband/Gummiband.h"
#include "model/segment/SegmentAuswahl.h"

using namespace segmentauswahl;

namespace {

// The line a step lands on at index k: the centre line when it is marked,
// else the rail given for a defined or a provisional rail-0 point.
int LinieBeiIndex(const CSegmentObject& s, int k, int beiDefiniert, int sonst) {
    if (Markiert(s.Mittellinie().GetAt(k))) {
        return kLinieMitte;
    }
    // Callers swap the last two arguments with direction. Stepping forward they pass rail 0, then
    // rail 1, so a provisional rail-0 point sends the cursor to rail 1; stepping back they pass
    // the reverse.
    return Definiert(s.Schiene0().GetAt(k)) ? beiDefiniert : sonst;
}

}  // namespace

// Stores index, line and input kind before the range check, so an index outside the satin is still
// taken over and just leaves the form fields at their old values.
void CSegmentObject::NimmIndex(CEingabeKontext* context, int k, int c) {
    Index(context) = k;
    Linie(context) = c;
    context->SetEingabeArt(EingabeArtDerLinie(c));
    if (k < 0 || k >= GetIndexAnzahl()) {
        return;
    }
    // Form0 follows the centre line when the cursor is on it and rail 0 otherwise, even for a
    // cursor on rail 1. Form1 comes from rail 1 in each case.
    const CSFloatVectArray& formLinie = c == kLinieMitte ? m_Mittellinie : m_Schiene0;
    Form0(context) = uint16_t(formLinie.GetAt(k).kind & kFormBits);
    Form1(context) = uint16_t(m_Schiene1.GetAt(k).kind & kFormBits);
}

// More than a getter: it fills the machine state in the context, pulls an index past the end back
// into range and may choose the cursor line anew. Callers must expect the cursor to change.
CFloatVect CSegmentObject::GetAktuellerStich(CEingabeKontext* context) {
    if (Stichmodus(context)) {
        return CStichObject::GetAktuellerStich(context);
    }
    // The machine state is set ahead of the division-line branch, so both ways out of the function
    // leave it up to date.
    CMaschinenZustand& zustand = context->m_Zustand;
    zustand.SetNadel(GetNadelAtStich(-1));
    zustand.m_NadelStatus = BYTE(GetModeBits());
    zustand.m_Bohren = GetModeBit2() ? 1 : 0;
    if (AufTeilungslinie(context)) {
        context->SetEingabeArt(EingabeArtDerLinie(Linie(context)));
        return CFlaechenObject::GetAktuellerStich(context);
    }
    int& k = Index(context);
    // k is a reference into the context, so the correction persists. With empty rails it becomes
    // -1, which skips GetParameter and returns the start point below.
    if (k >= m_Mittellinie.GetSize()) {
        k = m_Schiene0.GetSize() - 1;
    }
    if (k != -1) {
        GetParameter(context);
    }
    if (k < 0) {
        return m_Startpunkt;
    }
    int& linie = Linie(context);
    const uint16_t art = context->m_nEingabeArt;
    // The stored line survives only in insert mode with centre-line or pairwise input, and only if
    // GetLinie finds an array for it. Otherwise a marked centre point wins, rail 0 is kept if it
    // was current, and anything else becomes rail 1.
    const bool behalten = context->m_nEinfuegeModus != 0 &&
                          (art == kEingabeMittellinie || art == kEingabePaarweise);
    if (!behalten || GetLinie(linie) == nullptr) {
        const int c = Markiert(m_Mittellinie.GetAt(k))  ? kLinieMitte
                      : linie != kLinieSchiene0         ? kLinieSchiene1
                                                        : kLinieSchiene0;
        NimmIndex(context, k, c);
    }
    // linie refers to the context, so this reads the line NimmIndex may just have stored. Points
    // are held relative to the start point, hence the sum.
    return m_Startpunkt + GetLinie(linie)->GetAt(k);
}

// With current set it gives the point under the cursor, otherwise its predecessor on the same
// line, not in pair order. On the satin's own paths out is written even when the result is FALSE.
BOOL CSegmentObject::GetStichPos(CEingabeKontext* context, CFloatVect* out, BOOL current) {
    if (Stichmodus(context)) {
        return CStichObject::GetStichPos(context, out, current);
    }
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::GetStichPos(context, out, current);
    }
    // An active intermediate point overrides the cursor position for both values of current.
    if (context->m_bZwischenPunkt != 0) {
        *out = m_Startpunkt + context->m_ZwischenPunkt;
        return TRUE;
    }
    const int k = Index(context);
    const int letzter = m_Mittellinie.GetSize() - 1;
    const CSFloatVectArray* linie = GetLinie(Linie(context));
    if (linie == nullptr) {
        linie = &m_Schiene0;
    }
    *out = m_Startpunkt;
    if (k < 0 || letzter < 0) {
        return FALSE;
    }
    // An index past the end counts as standing on the last point. With five points and k = 5,
    // current gives point 4 and the predecessor is point 3.
    if (k > letzter) {
        if (current) {
            *out = m_Startpunkt + linie->GetAt(letzter);
            return TRUE;
        }
        if (letzter > 0) {
            *out = m_Startpunkt + linie->GetAt(letzter - 1);
            return TRUE;
        }
        return FALSE;
    }
    // A rail point not yet defined is replaced by the one before it on the same rail. At index 0
    // there is none, so the start point set above stands and the result is still TRUE.
    if (current) {
        if (context->m_nEingabeArt == kEingabeMittellinie || Linie(context) == kLinieMitte) {
            *out = m_Startpunkt + m_Mittellinie.GetAt(k);
        } else if (Definiert(linie->GetAt(k))) {
            *out = m_Startpunkt + linie->GetAt(k);
        } else if (k > 0) {
            *out = m_Startpunkt + linie->GetAt(k - 1);
        }
        return TRUE;
    }
    if (k > 0) {
        *out = m_Startpunkt + linie->GetAt(k - 1);
        return TRUE;
    }
    return FALSE;
}

BOOL CSegmentObject::GetNaechsterStich(CEingabeKontext* context, CFloatVect* out) {
    if (Stichmodus(context)) {
        return CStichObject::GetNaechsterStich(context, out);
    }
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::GetNaechsterStich(context, out);
    }
    const int k = Index(context);
    const int letzter = m_Mittellinie.GetSize() - 1;
    const CSFloatVectArray* linie = GetLinie(Linie(context));
    if (linie == nullptr) {
        linie = &m_Schiene0;
    }
    // Stays on the cursor's line. With the last index at 4, k = 3 yields point 4 and TRUE, k = 4
    // yields point 4 again but FALSE, and k = -1 yields the start point and FALSE.
    if (k >= 0 && k < letzter) {
        *out = m_Startpunkt + linie->GetAt(k + 1);
        return TRUE;
    }
    *out = k < letzter || letzter < 0 ? m_Startpunkt : m_Startpunkt + linie->GetAt(letzter);
    return FALSE;
}

CSFloatVectArray* CSegmentObject::GetAktuelleKontur(CEingabeKontext* context) {
    if (Index(context) == -1) {
        return nullptr;
    }
    if (AufTeilungslinie(context)) {
        return GetTeilungslinie(Kontur(context));
    }
    return GetLinie(Linie(context));
}

BOOL CSegmentObject::GotoErsterStich(CEingabeKontext* context) {
    if (Stichmodus(context)) {
        return CStichObject::GotoErsterStich(context);
    }
    // Must be worked out before the index and contour are reset below.
    const bool bewegt = Index(context) > 0 || Kontur(context) > 0;
    Index(context) = 0;
    Kontur(context) = 0;
    if (m_Mittellinie.GetSize() > 0) {
        NimmIndex(context, 0,
                  Markiert(m_Mittellinie.GetAt(0)) ? kLinieMitte : kLinieSchiene0);
    }
    if (bewegt) {
        context->InvalidateView();
    }
    return bewegt ? TRUE : FALSE;
}

BOOL CSegmentObject::GotoNaechsterStich(CEingabeKontext* context) {
    if (Stichmodus(context)) {
        return CStichObject::GotoNaechsterStich(context);
    }
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::GotoNaechsterStich(context);
    }
    int& k = Index(context);
    const int letzter = m_Mittellinie.GetSize() - 1;
    // Brings an index past the end back to the last rung; for an empty satin this gives -1.
    k = std::min(k, letzter);
    const int linie = Linie(context);
    // From rail 0 the step goes across to rail 1 at the same index. If that point is still
    // undefined the cursor stays, yet the step counts as handled.
    if (k >= 0 && linie == kLinieSchiene0) {
        if (Definiert(m_Schiene1.GetAt(k))) {
            Linie(context) = kLinieSchiene1;
            context->SetEingabeArt(kEingabePaarweise);
            context->InvalidateElement();
        }
        return TRUE;
    }
    // A rung whose rail-0 point is missing holds the cursor on rail 1 and switches to pairwise
    // input.
    if (k >= 0 && linie == kLinieSchiene1 && !Definiert(m_Schiene0.GetAt(k))) {
        context->SetEingabeArt(kEingabePaarweise);
        return TRUE;
    }
    // Past the last rung the walk continues at point 0 of the first division line, contour 0 being
    // the satin itself. Without division lines FALSE reports the end.
    if (k >= letzter) {
        if (Teilungslinien.GetCount() == 0) {
            return FALSE;
        }
        k = 0;
        ++Kontur(context);
        context->InvalidateView();
        return TRUE;
    }
    const int n = k + 1;
    NimmIndex(context, n, LinieBeiIndex(*this, n, kLinieSchiene0, kLinieSchiene1));
    // Entering the first index of a branch changes the edit rectangle, which covers the current
    // branch, so the whole view is redrawn. With branches 0 to 3 and 4 to 7, the step from 3 to 4
    // does this.
    if (GetTeilAnfang(GetTeilNummer(n)) == n) {
        context->InvalidateView();
    } else {
        context->InvalidateElement();
    }
    return TRUE;
}

BOOL CSegmentObject::GotoVorherigerStich(CEingabeKontext* context) {
    if (Stichmodus(context)) {
        return CStichObject::GotoVorherigerStich(context);
    }
    int& k = Index(context);
    const int letzter = m_Mittellinie.GetSize() - 1;
    // The base class steps back within the division lines. When it returns FALSE the cursor
    // re-enters the satin at its last index, on the centre line if marked, else on rail 1,
    // mirroring the forward order.
    if (AufTeilungslinie(context)) {
        if (CFlaechenObject::GotoVorherigerStich(context)) {
            return TRUE;
        }
        Kontur(context) = 0;
        if (letzter >= 0) {
            NimmIndex(context, letzter,
                      Markiert(m_Mittellinie.GetAt(letzter)) ? kLinieMitte : kLinieSchiene1);
        } else {
            k = -1;
        }
        return TRUE;
    }
    k = std::min(k, letzter);
    // Reverse of the crossing in GotoNaechsterStich: from rail 1 to rail 0 at the same index,
    // before the index drops.
    if (k >= 0 && Linie(context) == kLinieSchiene1 && Definiert(m_Schiene0.GetAt(k))) {
        Linie(context) = kLinieSchiene0;
        context->InvalidateElement();
        return TRUE;
    }
    if (k < 1) {
        return FALSE;
    }
    const int n = k - 1;
    // From rail 0 at index 3 this lands on rail 1 at index 2, and the next step back reaches rail
    // 0 at index 2, if both rails are defined there.
    NimmIndex(context, n, LinieBeiIndex(*this, n, kLinieSchiene1, kLinieSchiene0));
    if (GetTeilEnde(GetTeilNummer(n)) == n) {
        context->InvalidateView();
    } else {
        context->InvalidateElement();
    }
    return TRUE;
}

BOOL CSegmentObject::GotoLetzterStich(CEingabeKontext* context) {
    if (Stichmodus(context)) {
        return CStichObject::GotoLetzterStich(context);
    }
    int& k = Index(context);
    const int letzter = m_Mittellinie.GetSize() - 1;
    // Compared before k, a reference into the context, is overwritten.
    const bool bewegt = k < letzter || Kontur(context) > 0;
    k = letzter;
    if (letzter >= 0) {
        const int c = Markiert(m_Mittellinie.GetAt(letzter)) ? kLinieMitte : kLinieSchiene1;
        Linie(context) = c;
        context->SetEingabeArt(EingabeArtDerLinie(c));
    }
    // With division lines the last point lies on one of them, so the base class places the cursor
    // and supplies the result.
    if (Teilungslinien.GetCount() > 0) {
        return CFlaechenObject::GotoLetzterStich(context);
    }
    Kontur(context) = 0;
    if (letzter >= 0) {
        const CSFloatVectArray& formLinie =
            context->m_nEingabeArt == kEingabeMittellinie ? m_Mittellinie : m_Schiene0;
        Form0(context) = uint16_t(formLinie.GetAt(letzter).kind & kFormBits);
        Form1(context) = uint16_t(m_Schiene1.GetAt(letzter).kind & kFormBits);
    }
    if (bewegt) {
        context->InvalidateView();
    }
    return bewegt ? TRUE : FALSE;
}

int16_t CSegmentObject::GotoNaechsteFunktion(CEingabeKontext* context) {
    if (Stichmodus(context)) {
        return CStichObject::GotoNaechsteFunktion(context);
    }
    // The satin has no function stops of its own here: the search runs to its end, and backwards
    // to its start, with 0 as the result.
    GotoLetzterStich(context);
    return 0;
}

int16_t CSegmentObject::GotoVorherigeFunktion(CEingabeKontext* context) {
    if (Stichmodus(context)) {
        return CStichObject::GotoVorherigeFunktion(context);
    }
    GotoErsterStich(context);
    return 0;
}

int CSegmentObject::DrawStichCursor(CEingabeKontext* context, int mode, CGummiband* band) {
    if (Stichmodus(context)) {
        return CStichObject::DrawStichCursor(context, mode, band);
    }
    // Only mode 0 depends on the cursor; the other modes use the satin's first or last stitch and
    // stay here even on a division line.
    if (AufTeilungslinie(context) && mode == 0) {
        return CFlaechenObject::DrawStichCursor(context, mode, band);
    }
    if (band == nullptr) {
        return 0;
    }
    const CFloatVect b = m_Startpunkt + context->m_BlockOrigin;
    const bool mitStichen = m_Stiche.GetSize() > 0;
    // Before stitches exist the end offset stands in for the last stitch.
    const CFloatVect letzter = mitStichen ? CFloatVect(m_Stiche.GetAt(m_Stiche.GetSize() - 1))
                                          : GetEndOffset();
    switch (mode) {
    case 0: {
        CFloatVect p;
        // The result can be ignored because p is written on each path reachable from here, falling
        // back to the start point.
        GetStichPos(context, &p, TRUE);
        band->RestartAt(p + context->m_BlockOrigin);
        // With the band shown the satin draws it: the rails through the
        // pointer.
        if (context->GetBlock() != nullptr && context->IsGummibandModus()) {
            band->AttachElement(context, FALSE);
        }
        break;
    }
    case 1:
        band->InsertPoint(b + letzter, FALSE);
        break;
    case 2:
        band->AddPoint(mitStichen ? b + m_Stiche.GetAt(0) : b, FALSE);
        break;
    case 5:
        band->RestartAt(b + letzter);
        break;
    default:
        break;
    }
    return 0;
}

BOOL CSegmentObject::GetBoundingRect(CEingabeKontext* context, CFloatRect* out) {
    if (Stichmodus(context)) {
        return CStichObject::GetBoundingRect(context, out);
    }
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::GetBoundingRect(context, out);
    }
    const int zweig = GetTeilNummer(Index(context));
    // Both rails are cut with one index range, so their sizes must agree. On FALSE out is left
    // untouched.
    if (out == nullptr || m_Schiene0.GetSize() != m_Schiene1.GetSize() || zweig < 0) {
        return FALSE;
    }
    const int anfang = GetTeilAnfang(zweig);
    const int ende = GetTeilEnde(zweig);
    const int n = ende - anfang + 1;
    CFloatRect r;
    bool erster = true;
    // The first box replaces r instead of being joined to it, so the initial rectangle does not
    // enter the result.
    const auto nimm = [&](const CFloatRect& box) {
        r = erster ? box : r.Union(box);
        erster = false;
    };
    for (const CSFloatVectArray* linie : {&m_Schiene0, &m_Schiene1, &m_Mittellinie}) {
        // Copying the branch's points, both ends included, keeps the spline from running on into
        // neighbouring branches. Indices 4 to 7 give n = 4.
        CSFloatVectArray stueck;
        stueck.SetSize(n);
        for (int j = 0; j < n; ++j) {
            stueck.SetAt(j, linie->GetAt(anfang + j));
        }
        // One or two points are boxed directly. From three on the curve is measured, since it can
        // bulge beyond its points.
        if (n < 3) {
            for (int j = 0; j < n; ++j) {
                const CSFloatVect p = stueck.GetAt(j);
                nimm(CFloatRect(p.x, p.y, p.x, p.y));
            }
        } else {
            CSpline kurve;
            kurve.Create(stueck, 0, -1, -1);
            nimm(kurve.GetFloatBoundingRect(-1, -1));
        }
    }
    // The boxes were built from relative points; the shift moves the finished union to the satin's
    // position.
    r.OffsetRect(m_Startpunkt.x, m_Startpunkt.y);
    *out = r;
    return TRUE;
}

// Stepping through the fill area's division lines, the positions the view's
// rubber band asks for, the edit rectangle and the hit test.
#include <algorithm>
#include <cfloat>

#include "geometry/Spline.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/flaechen/TeilungslinienAuswahl.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "model/ZwischenTreffer.h"

using namespace teilungslinien;

using namespace zwischentreffer;

namespace {

// The curve through a line, absolute; closed when the line is.
void BaueKurve(CSpline& kurve, const CSFloatVectArray& linie, const CFloatVect& start) {
    // The first point's flag decides for the whole line, as in IsKonturClosed. An empty line
    // counts as open.
    const bool zu = linie.GetSize() > 0 && (linie.GetAt(0).kind & TeilungsPunkt::Geschlossen) != 0;
    kurve.Create(linie, zu ? CSpline::OptionClosed : 0, -1, -1);
    // The curve is built from relative points and then shifted, so positions taken from it are
    // absolute and need m_Startpunkt subtracted before they are stored like line points.
    kurve.Move(start);
}

// Line k and point i become current; the next point's form follows the point.
void Waehle(CEingabeKontext* context, int k, int i, const CSFloatVect& p) {
    Linie(context) = k;
    Punkt(context) = i;
    FormVon(context, p);
}

}  // namespace

BOOL CFlaechenObject::GetBoundingRect(CEingabeKontext* context, CFloatRect* out) {
    const CSFloatVectArray* linie = AktuelleLinie(*this, context);
    if (linie == nullptr || out == nullptr) {
        return FALSE;
    }
    // The rectangle starts as the start point alone and then grows, so it contains the start point
    // even when the line lies away from it or is empty.
    CFloatRect r(m_Startpunkt.x, m_Startpunkt.y, m_Startpunkt.x, m_Startpunkt.y);
    if (linie->GetSize() < 3) {
        for (int j = 0; j < linie->GetSize(); ++j) {
            const CFloatVect p = m_Startpunkt + linie->GetAt(j);
            r.IncludePoint(p.x, p.y);
        }
    } else {
        // From three points on, the curve can swing out beyond its points, so its own bounds are
        // taken instead of those of the points.
        CSpline kurve;
        BaueKurve(kurve, *linie, m_Startpunkt);
        r |= kurve.GetFloatBoundingRect(-1, -1);
    }
    *out = r;
    return TRUE;
}

// Besides returning the position, this repairs the selection: line and point numbers in the
// context are limited to what exists, and the form follows the point found. Without a line or a
// point the start point is returned.
CFloatVect CFlaechenObject::GetAktuellerStich(CEingabeKontext* context) {
    int& k = Linie(context);
    int& i = Punkt(context);
    const int anzahl = Teilungslinien.GetCount();
    // The case of no lines is split off because std::clamp needs a lower limit not above the upper
    // one, and 1 to 0 would break that. With three lines, k = 0 becomes 1 and k = 7 becomes 3.
    k = anzahl == 0 ? 0 : std::clamp(k, 1, anzahl);
    const CSFloatVectArray* linie = GetTeilungslinie(k);
    if (linie == nullptr) {
        return m_Startpunkt;
    }
    // For an empty line the upper limit is -1, so i becomes -1 and the start point is returned
    // below.
    i = std::clamp(i, -1, linie->GetSize() - 1);
    if (i < 0) {
        return m_Startpunkt;
    }
    FormVon(context, linie->GetAt(i));
    return m_Startpunkt + linie->GetAt(i);
}

BOOL CFlaechenObject::GetStichPos(CEingabeKontext* context, CFloatVect* out, BOOL current) {
    // A hit between two points takes precedence over the selected point, unless an insert mode is
    // active. The position is stored relative to the start point.
    if (context->m_bZwischenPunkt != 0 && context->m_nEinfuegeModus == 0) {
        *out = m_Startpunkt + context->m_ZwischenPunkt;
        return TRUE;
    }
    const CSFloatVectArray* linie = AktuelleLinie(*this, context);
    const int i = Punkt(context);
    // With current false the point before the current one is wanted. At i = 0 that gives j = -1,
    // so the caller receives the start point together with FALSE.
    const int j = current ? i : i - 1;
    if (linie == nullptr || i < 0 || j < 0 || i >= linie->GetSize()) {
        *out = m_Startpunkt;
        return FALSE;
    }
    *out = m_Startpunkt + linie->GetAt(j);
    return TRUE;
}

BOOL CFlaechenObject::GetNaechsterStich(CEingabeKontext* context, CFloatVect* out) {
    const CSFloatVectArray* linie = AktuelleLinie(*this, context);
    const int i = Punkt(context);
    if (linie == nullptr || i < 0 || linie->GetSize() == 0) {
        *out = m_Startpunkt;
        return FALSE;
    }
    const int letzter = linie->GetSize() - 1;
    // At the last point its own position is returned with FALSE; a closed line does not wrap round
    // to its first point here.
    if (i >= letzter) {
        *out = m_Startpunkt + linie->GetAt(letzter);
        return FALSE;
    }
    *out = m_Startpunkt + linie->GetAt(i + 1);
    return TRUE;
}

BOOL CFlaechenObject::GotoErsterStich(CEingabeKontext* context) {
    const CSFloatVectArray* linie = GetTeilungslinie(1);
    if (linie == nullptr || linie->GetSize() == 0) {
        return FALSE;
    }
    // Compared before Waehle overwrites the selection. The result tells whether the selection
    // moved, so FALSE also comes back when the first point was already current.
    const bool bewegt = Linie(context) != 1 || Punkt(context) != 0;
    Waehle(context, 1, 0, linie->GetAt(0));
    context->m_bZwischenPunkt = 0;
    context->m_bSegmentGetroffen = 0;
    if (bewegt) {
        context->InvalidateView();
    }
    return bewegt ? TRUE : FALSE;
}

BOOL CFlaechenObject::GotoNaechsterStich(CEingabeKontext* context) {
    const int k = Linie(context);
    const CSFloatVectArray* linie = GetTeilungslinie(k);
    if (linie == nullptr) {
        return FALSE;
    }
    const int i = Punkt(context);
    if (i + 1 < linie->GetSize()) {
        // An index of -1, where no point is selected yet, leads to point 0. Steps within a line do
        // not invalidate the view; changing to another line below does.
        Waehle(context, k, std::max(i + 1, 0), linie->GetAt(std::max(i + 1, 0)));
        return TRUE;
    }
    // Empty lines are passed over. If no later line has a point, the selection stays as it was and
    // FALSE is returned.
    for (int n = k + 1; n <= Teilungslinien.GetCount(); ++n) {
        const CSFloatVectArray* naechste = GetTeilungslinie(n);
        if (naechste->GetSize() > 0) {
            Waehle(context, n, 0, naechste->GetAt(0));
            context->InvalidateView();
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CFlaechenObject::GotoVorherigerStich(CEingabeKontext* context) {
    const int k = Linie(context);
    const CSFloatVectArray* linie = GetTeilungslinie(k);
    if (linie == nullptr) {
        return FALSE;
    }
    // An index beyond the end is limited to the point count, so stepping back lands on the last
    // point: with four points, 9 becomes 4 and point 3 is selected.
    const int i = std::min(Punkt(context), linie->GetSize());
    if (i >= 1) {
        Waehle(context, k, i - 1, linie->GetAt(i - 1));
        return TRUE;
    }
    for (int n = k - 1; n >= 1; --n) {
        const CSFloatVectArray* vorige = GetTeilungslinie(n);
        if (vorige->GetSize() > 0) {
            Waehle(context, n, vorige->GetSize() - 1, vorige->GetAt(vorige->GetSize() - 1));
            context->InvalidateView();
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CFlaechenObject::GotoLetzterStich(CEingabeKontext* context) {
    // Searches backwards for the last line with points. Unlike GotoErsterStich, it returns TRUE
    // and invalidates the view even if that point was already current.
    for (int n = Teilungslinien.GetCount(); n >= 1; --n) {
        const CSFloatVectArray* linie = GetTeilungslinie(n);
        if (linie->GetSize() > 0) {
            Waehle(context, n, linie->GetSize() - 1, linie->GetAt(linie->GetSize() - 1));
            context->InvalidateView();
            return TRUE;
        }
    }
    return FALSE;
}

int CFlaechenObject::DrawStichCursor(CEingabeKontext*, int, CGummiband*) {
    // The division lines have no stitch cursor of their own; the view's
    // invalidation removes a cursor drawn before.
    return 0;
}

BOOL CFlaechenObject::FindStichInRect(CEingabeKontext* context, const CRect* rect) {
    const int start = Linie(context);
    const int anzahl = Teilungslinien.GetCount();
    if (start <= 0 || start > anzahl || rect == nullptr) {
        return FALSE;
    }
    const auto getroffen = [&](const CSFloatVect& p) {
        return IsImRect(RundeVect(m_Startpunkt + p), *rect);
    };
    // Points: from the current point to the end of its line, round to where
    // it started, then the later lines from their first points.
    const int erster = std::max(Punkt(context), 0);
    for (int k = start; k <= anzahl; ++k) {
        const CSFloatVectArray& linie = *GetTeilungslinie(k);
        const int n = linie.GetSize();
        // In a line of five points with point 3 current, the order is 3, 4, 0, 1, 2. An index
        // beyond the end is limited to n and wraps to 0. The modulo is not reached for an empty
        // line, since the loop then runs zero times.
        const int ab = k == start ? std::min(erster, n) : 0;
        for (int schritt = 0; schritt < n; ++schritt) {
            const int j = (ab + schritt) % n;
            if (getroffen(linie.GetAt(j))) {
                Waehle(context, k, j, linie.GetAt(j));
                context->m_bZwischenPunkt = 0;
                return TRUE;
            }
        }
    }
    // Segments: the first line whose curve crosses the rectangle.
    const CFloatVect mitte = RechteckMitte(*rect);
    for (int k = 1; k <= anzahl; ++k) {
        const CSFloatVectArray& linie = *GetTeilungslinie(k);
        if (linie.GetSize() < 2) {
            continue;
        }
        CSpline kurve;
        BaueKurve(kurve, linie, m_Startpunkt);
        if (kurve.IntersectsRect(rect->left, rect->top, rect->right, rect->bottom) != 1) {
            continue;
        }
        double t = 0.0;
        int16_t segment = 0;
        // The place on the curve nearest to the middle of the rectangle decides which segment was
        // hit and how far along it.
        kurve.GetNearestPos(mitte, &t, &segment);
        const double laenge = kurve.GetSegmentLength(segment);
        int i = segment;
        // Beyond the kSegmentMitte share of the segment its end point is selected, before that its
        // starting point. The modulo serves the closing segment: with four points, segment 3 ends
        // at point 0.
        if (t > kSegmentMitte * laenge) {
            i = (i + 1) % linie.GetSize();
        }
        Waehle(context, k, i, linie.GetAt(i));
        const bool zwischen = t >= kZwischenAnfang * laenge && t <= kZwischenEnde * laenge;
        context->m_bZwischenPunkt = zwischen ? 1 : 0;
        if (zwischen) {
            // Stored relative to the start point, because GetStichPos adds m_Startpunkt again.
            context->m_ZwischenPunkt = kurve.GetPoint(t, segment) - m_Startpunkt;
        }
        return TRUE;
    }
    return FALSE;
}

double CFlaechenObject::FindNaechstenPunkt(CEingabeKontext* context, CFloatVect p) {
    double beste = FLT_MAX;
    int besteLinie = 0;
    int besterPunkt = -1;
    for (int k = 1; k <= Teilungslinien.GetCount(); ++k) {
        const CSFloatVectArray& linie = *GetTeilungslinie(k);
        for (int j = 0; j < linie.GetSize(); ++j) {
            const double d = (m_Startpunkt + linie.GetAt(j) - p).GetLength();
            // The first point is accepted whatever its distance, so a line with points yields a
            // selection. At equal distances the earlier point stays.
            if (besterPunkt < 0 || d < beste) {
                beste = d;
                besteLinie = k;
                besterPunkt = j;
            }
        }
    }
    // Without a point the selection is left untouched and FLT_MAX is returned.
    if (besterPunkt < 0) {
        return FLT_MAX;
    }
    EditAuswahl& auswahl = context->m_EditAuswahl;
    // The selection goes back to its defaults before Waehle enters the line and point found.
    auswahl = EditAuswahl{};
    context->m_bZwischenPunkt = 0;
    context->m_bSegmentGetroffen = 0;
    Waehle(context, besteLinie, besterPunkt, GetTeilungslinie(besteLinie)->GetAt(besterPunkt));
    return beste;
}

// The satin's hit test: points first, then the curves of the three lines,
// then the rungs, last the stitches; and the nearest point to a position.
#include <algorithm>
#include <cfloat>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "model/segment/SegmentAuswahl.h"
#include "model/ZwischenTreffer.h"

using namespace segmentauswahl;
using namespace zwischentreffer;

namespace {

// Whether point i of line l takes part in the curve: rail points when they
// are entered or computed, centre points when marked or between two such.
bool ImKurvenverlauf(const CSegmentObject& s, int l, int i) {
    if (l == kLinieMitte) {
        // An unmarked centre point counts once both rails are defined at the same index, so the
        // centre curve runs on through stretches of paired points.
        return Markiert(s.Mittellinie().GetAt(i)) ||
               (Definiert(s.Schiene0().GetAt(i)) && Definiert(s.Schiene1().GetAt(i)));
    }
    return Definiert((l == kLinieSchiene1 ? s.Schiene1() : s.Schiene0()).GetAt(i));
}

}  // namespace

// Walks the indices cyclically from ab and takes the first point inside the rectangle. With n = 5
// and ab = 3 the order is 3, 4, 0, 1, 2. ab must not be negative, or the remainder could be a
// negative index. With no indices the loop body is not entered, so nothing is divided by zero.
BOOL CSegmentObject::SucheTrefferPunkte(CEingabeKontext* context, const CRect& rect, int ab) {
    const int n = GetIndexAnzahl();
    // Points are stored relative to m_Startpunkt, so the start is added and the sum rounded before
    // it meets the integer rectangle.
    const auto drin = [&](const CSFloatVect& p) {
        return IsImRect(RundeVect(m_Startpunkt + p), rect);
    };
    for (int schritt = 0; schritt < n; ++schritt) {
        const int k = (ab + schritt) % n;
        int c = -1;
        // A marked centre point has precedence over the rails of its index. If it lies outside the
        // rectangle, the rail points are still tried.
        if (Markiert(m_Mittellinie.GetAt(k)) && drin(m_Mittellinie.GetAt(k))) {
            c = kLinieMitte;
        } else if (drin(m_Schiene0.GetAt(k))) {
            c = kLinieSchiene0;
        } else if (Definiert(m_Schiene1.GetAt(k)) && drin(m_Schiene1.GetAt(k))) {
            c = kLinieSchiene1;
        }
        if (c >= 0) {
            // Contour 0 stands for the satin's own lines; the division lines count from 1, as
            // FindStichInRect sets them.
            Kontur(context) = 0;
            context->m_bZwischenPunkt = 0;
            NimmIndex(context, k, c);
            return TRUE;
        }
    }
    return FALSE;
}

// Tests the lines in the order of their constants, and the first curve that touches the rectangle
// wins, even if a later one passes closer. The hit is then turned into an index and a line by the
// position nearest the rectangle's centre.
BOOL CSegmentObject::SucheTrefferKurven(CEingabeKontext* context, const CRect& rect) {
    const CFloatVect mitte = RechteckMitte(rect);
    std::vector<int> indizes;
    indizes.reserve(size_t(GetIndexAnzahl()));
    for (int l = kLinieSchiene0; l <= kLinieMitte; ++l) {
        const CSFloatVectArray& linie = *GetLinie(l);
        // The curve runs through the taking-part points only; its segments
        // are numbered back to the indices they start at.
        indizes.clear();
        CSFloatVectArray punkte;
        for (int i = 0; i < linie.GetSize(); ++i) {
            if (ImKurvenverlauf(*this, l, i)) {
                indizes.push_back(i);
                punkte.Add(linie.GetAt(i) + m_Startpunkt);
            }
        }
        // One point alone spans no segment. Going on would also leave the clamp further down with
        // an upper bound below zero.
        if (punkte.GetSize() < 2) {
            continue;
        }
        CSpline kurve;
        kurve.Create(punkte, 0, -1, -1);
        if (kurve.IntersectsRect(rect.left, rect.top, rect.right, rect.bottom) != 1) {
            continue;
        }
        double t = 0.0;
        int16_t segment = 0;
        kurve.GetNearestPos(mitte, &t, &segment);
        const double laenge = kurve.GetSegmentLength(segment);
        // The last segment starts at the last point but one, so four points allow segments 0 to 2
        // and s + 1 stays a valid entry.
        const int s = std::clamp(int(segment), 0, int(indizes.size()) - 2);
        // Past the kSegmentMitte share of the segment its end point is chosen, otherwise its
        // start. With indizes {0, 2, 5} and segment 1 that is index 5 or index 2.
        const int k = t > kSegmentMitte * laenge ? indizes[size_t(s) + 1] : indizes[size_t(s)];
        // A segment of zero length has no inside, so it cannot give a between point.
        const bool zwischen = laenge > 0.0 && t >= kZwischenAnfang * laenge &&
                              t <= kZwischenEnde * laenge;
        context->m_bZwischenPunkt = zwischen ? 1 : 0;
        if (zwischen) {
            context->m_ZwischenPunkt = mitte - m_Startpunkt;
        }
        Kontur(context) = 0;
        int c = l;
        // A marked index is reported on the centre line, an unmarked one on a rail, whichever
        // curve was hit. When that changes the line, the between flag is dropped, because the
        // position was measured on another curve.
        if (Markiert(m_Mittellinie.GetAt(k))) {
            if (c != kLinieMitte) {
                context->m_bZwischenPunkt = 0;
            }
            c = kLinieMitte;
        } else if (c == kLinieMitte) {
            context->m_bZwischenPunkt = 0;
            c = kLinieSchiene0;
        }
        Index(context) = k;
        Linie(context) = c;
        context->SetEingabeArt(EingabeArtDerLinie(c));
        Form0(context) = uint16_t(m_Schiene0.GetAt(k).kind & kFormBits);
        Form1(context) = uint16_t(m_Schiene1.GetAt(k).kind & kFormBits);
        return TRUE;
    }
    return FALSE;
}

// Takes the first index whose rung, the line between its two rail points, crosses the rectangle.
// Indices with an undefined end have no rung and are passed over.
BOOL CSegmentObject::SucheTrefferSprossen(CEingabeKontext* context, const CRect& rect) {
    const CFloatRect bereich(rect.left, rect.top, rect.right, rect.bottom);
    const CFloatVect mitte = RechteckMitte(rect);
    for (int k = 0; k < GetIndexAnzahl(); ++k) {
        const CSFloatVect p0 = m_Schiene0.GetAt(k);
        const CSFloatVect p1 = m_Schiene1.GetAt(k);
        if (!Definiert(p0) || !Definiert(p1)) {
            continue;
        }
        const CFloatVect a = m_Startpunkt + p0;
        const CFloatVect b = m_Startpunkt + p1;
        if (!CFloatLine(a, b).IntersectsRect(bereich)) {
            continue;
        }
        int c = kLinieSchiene0;
        if (Markiert(m_Mittellinie.GetAt(k))) {
            c = kLinieMitte;
        } else if ((b - mitte).GetLength() <= (a - mitte).GetLength()) {
            c = kLinieSchiene1;
        }
        Kontur(context) = 0;
        context->m_bZwischenPunkt = 0;
        NimmIndex(context, k, c);
        // Set after NimmIndex, so the form reported for a rung is that of its Schiene0 point.
        Form0(context) = uint16_t(p0.kind & kFormBits);
        return TRUE;
    }
    return FALSE;
}

BOOL CSegmentObject::FindStichInRect(CEingabeKontext* context, const CRect* rect) {
    if (rect == nullptr) {
        return FALSE;
    }
    // In stitch mode the construction is left out altogether and the stitches alone are searched.
    if (Stichmodus(context)) {
        return CStichObject::FindStichInRect(context, rect);
    }
    const bool konstruktion = context->GetCurrentObject() == this ||
                              (context->m_dwFlags & DarstellungsFlag::Konstruktion) != 0;
    if (context->m_bNurSticheSuchen == 0 && konstruktion) {
        // The index may be negative when nothing is selected, so the start is raised to 0 while
        // punkt0 keeps the raw value for restoring.
        const int k0 = std::max(Index(context), 0);
        const int kontur0 = Kontur(context);
        const int punkt0 = Index(context);
        bool vonAnfang = kontur0 == 0 && k0 == 0;
        // The first pass goes on from the current selection, the second starts over. With contour
        // 2 and index 4, the first skips the points and searches the division lines from there;
        // the second tries the points from 0 and then the division lines from contour 1.
        for (int durchgang = 0; durchgang < 2; ++durchgang) {
            const bool amAnfang = durchgang > 0;
            if ((amAnfang || kontur0 == 0) &&
                SucheTrefferPunkte(context, *rect, amAnfang ? 0 : k0)) {
                return TRUE;
            }
            // The division lines, from the current one or from the first.
            const bool aufLinie = !amAnfang && kontur0 > 0;
            Kontur(context) = aufLinie ? kontur0 : 1;
            Index(context) = aufLinie ? punkt0 : 0;
            if (CFlaechenObject::FindStichInRect(context, rect)) {
                context->SetEingabeArt(EingabeArtDerLinie(Linie(context)));
                return TRUE;
            }
            // The context serves as the search's starting position, so a failed search must put
            // the old selection back before the next step.
            Kontur(context) = kontur0;
            Index(context) = punkt0;
            // A first pass that began at contour 0, index 0 has covered everything, and a second
            // would repeat it.
            if (vonAnfang) {
                break;
            }
            vonAnfang = true;
        }
        if (SucheTrefferKurven(context, *rect) || SucheTrefferSprossen(context, *rect)) {
            return TRUE;
        }
    }
    if (CStichObject::FindStichInRect(context, rect)) {
        // A stitch was hit rather than a construction point, so the construction point nearest the
        // rectangle's centre becomes the selection.
        SelectNaechstenPunkt(context, RechteckMitte(*rect));
        return TRUE;
    }
    return FALSE;
}

// Selects the nearest construction point and returns its distance, comparing the satin's own
// points with those of the division lines. FLT_MAX comes back when neither side has a candidate.
double CSegmentObject::SelectNaechstenPunkt(CEingabeKontext* context, CFloatVect p) {
    double beste = FLT_MAX;
    int besterIndex = -1;
    int besteLinie = kLinieSchiene0;
    const auto pruefe = [&](int k, int l, const CSFloatVect& q) {
        const double d = (m_Startpunkt + q - p).GetLength();
        // The first candidate is accepted at whatever distance; after that a tie keeps the earlier
        // one.
        if (besterIndex < 0 || d < beste) {
            beste = d;
            besterIndex = k;
            besteLinie = l;
        }
    };
    for (int k = 0; k < GetIndexAnzahl(); ++k) {
        if (Markiert(m_Mittellinie.GetAt(k))) {
            pruefe(k, kLinieMitte, m_Mittellinie.GetAt(k));
        } else {
            pruefe(k, kLinieSchiene0, m_Schiene0.GetAt(k));
            pruefe(k, kLinieSchiene1, m_Schiene1.GetAt(k));
        }
    }
    const double teilung = FindNaechstenPunkt(context, p);
    // On a tie the satin's own point wins over the division line. The old edit selection is
    // cleared before the new index is taken.
    if (besterIndex >= 0 && teilung >= beste) {
        context->m_EditAuswahl = EditAuswahl{};
        NimmIndex(context, besterIndex, besteLinie);
        return beste;
    }
    if (teilung < FLT_MAX) {
        // With a division point selected, the mark of the last centre point decides the input
        // kind; without indices it is the pairwise one.
        const int letzter = GetIndexAnzahl() - 1;
        context->SetEingabeArt(letzter >= 0 && Markiert(m_Mittellinie.GetAt(letzter))
                                   ? kEingabeMittellinie
                                   : kEingabePaarweise);
    }
    return std::min(teilung, beste);
}

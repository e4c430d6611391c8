// Point editing and point navigation of the running line in the element
// input: points inserted, removed and moved on the current curve, with the
// start and end point kept on the curves that carry them; in stitch mode the
// stitches are edited as raw stitches.

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/Spline.h"
#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "model/gummiband/Gummiband.h"
#include "model/running/RunningObject.h"

namespace {

// An end point this close to the end of the segment before the last counts
// as lying on the last point.
constexpr double kEndeToleranz = 0.1;
// A start point this close to the first point along the first segment keeps
// its distance along it, so that it follows a moved first point.
constexpr double kStartToleranz = 1.0;

// Compares each axis by itself, so the reach is a square and not a circle: with t = 5 an offset of
// (4, 4) is near although its length is about 5.7. An offset of exactly t on one axis is not near.
bool IsNah(CFloatVect a, CFloatVect b, double t) {
    return std::fabs(double(a.x) - b.x) < t && std::fabs(double(a.y) - b.y) < t;
}

bool IsStichModus(const CEingabeKontext* context) {
    return context->m_nStichModus != 0;
}

}  // namespace

// Notes whether the start and end point lie on the curve, within the minimum stitch length. It
// must run before the points are changed, since AnhaftungNachher needs the old relation to restore
// it on the new shape. A curve with fewer than two points has no segment to lie on and reports no
// attachment.
CRunningObject::Anhaftung CRunningObject::AnhaftungVorher(const CSFloatVectArray& kurve) const {
    Anhaftung a;
    if (kurve.GetSize() < 2) {
        return a;
    }
    CSpline spline;
    if (!spline.Create(kurve, 0, -1, -1)) {
        return a;
    }
    const double m = GetMinimalerStich();
    const int letztes = spline.GetSegmentCount() - 1;
    double t = 0;
    int16_t segment = 0;
    if (spline.GetNearestPos(m_EndOffset, &t, &segment) <= m) {
        a.ende = true;
        // On the last point: at the end of the last segment. (A point
        // anywhere on the last segment would take an end point on the first
        // point of a two-point line along to every appended point.)
        a.endeAmLetzten = (CFloatVect(kurve.GetLast()) - m_EndOffset).GetLength() <= kEndeToleranz ||
                          (segment == letztes &&
                           spline.GetSegmentLength(segment) - t <= kEndeToleranz);
    }
    // Curve points are stored relative to m_Startpunkt, so the start point itself is (0, 0) here.
    if (spline.GetNearestPos(CFloatVect(0, 0), &t, &segment) <= m) {
        a.start = true;
        a.startEntlang = segment == 0 && t <= kStartToleranz;
        a.startT = t;
    }
    return a;
}

// Second half of the pair: puts the noted points back on the changed curve and returns how far the
// start point moved in the design, which is zero if it was not attached. The curve must belong to
// this object, because moving the start point also rebases it.
CFloatVect CRunningObject::AnhaftungNachher(CSFloatVectArray& kurve, const Anhaftung& a) {
    CFloatVect verschiebung(0, 0);
    if (kurve.GetSize() < 2 || (!a.start && !a.ende)) {
        return verschiebung;
    }
    CSpline spline;
    if (!spline.Create(kurve, 0, -1, -1)) {
        return verschiebung;
    }
    if (a.start) {
        double t = 0;
        int16_t segment = 0;
        if (a.startEntlang) {
            // The first segment may have become shorter than the noted distance. With startT = 0.8
            // and a new length of 0.5 the start point goes to 0.5, the end of that segment.
            verschiebung = spline.GetPoint(std::min(a.startT, spline.GetSegmentLength(0)), 0);
        } else {
            spline.GetNearestPos(CFloatVect(0, 0), &t, &segment);
            verschiebung = spline.GetPoint(t, segment);
        }
        VerschiebeStartpunkt(verschiebung);
        // The spline was built from the points before they were rebased. Without the same shift
        // the nearest point for the end would be sought beside the curve.
        spline.Move(CFloatVect(-verschiebung.x, -verschiebung.y));
    }
    if (a.ende) {
        // The end follows the last point itself, whatever its new place. Otherwise it goes to the
        // nearest place on the curve, which after an appended point would leave it at the old last
        // point.
        if (a.endeAmLetzten) {
            m_EndOffset = kurve.GetLast();
        } else {
            double t = 0;
            int16_t segment = 0;
            spline.GetNearestPos(m_EndOffset, &t, &segment);
            m_EndOffset = spline.GetPoint(t, segment);
        }
    }
    return verschiebung;
}

// Moves the origin without moving the drawing: whatever is stored relative to the start point is
// shifted back by p. With the start at (10, 10), an end offset of (5, 0) and p = (2, 0), the start
// becomes (12, 10) and the offset (3, 0), so the end stays at (15, 10).
void CRunningObject::VerschiebeStartpunkt(CFloatVect p) {
    m_Startpunkt += p;
    m_EndOffset = m_EndOffset - p;
    m_ExtentMax = m_ExtentMax - p;
    m_ExtentMin = m_ExtentMin - p;
    MoveKurven(p, FALSE);
    MoveStiche(p, FALSE);
}

// Common last step of the point edits. The bounds are extended by the points of the given curve,
// which must already be in their final relative coordinates.
void CRunningObject::PunkteGeaendert(const CSFloatVectArray& kurve) {
    SetModified(1);
    SetCoordEditState(1);
    for (int i = 0; i < kurve.GetSize(); ++i) {
        ExtendBounds(kurve.GetAt(i));
    }
}

void CRunningObject::SetzeEndpunktAuf(int index) {
    // An index outside the line leaves the end point alone, so callers may pass the index of a
    // line that has just become empty.
    if (index >= 0 && index < Linie.GetSize()) {
        m_EndOffset = Linie.GetAt(index);
    }
}

BOOL CRunningObject::InsertPunkt(CEingabeKontext* context, CFloatVect punkt) {
    if (IsStichModus(context)) {
        return CStichObject::InsertPunkt(context, punkt);
    }
    // The new point takes its kind from the running form. The corner bit is cleared from that form
    // further down, so a corner applies to one inserted point and not to those after it.
    const CSFloatVect neu(punkt - m_Startpunkt, context->m_wRunningForm);
    int n = std::max(int(context->m_nAktuelleKurve), 0);
    // A curve number past the last one stands for a curve not yet begun. The number is read again
    // after AddKurve: with two further curves and a current number of 7 the new curve becomes 3.
    if (n > GetKurvenAnzahl()) {
        AddKurve(CSFloatVectArray());
        n = GetKurvenAnzahl();
        GetKurve(n)->Add(neu);
        context->m_nAktuelleKurve = n;
        context->m_EditAuswahl.m_PunktIndex = 0;
    } else {
        CSFloatVectArray& kurve = *GetKurve(n);
        // The lower limit of -1 allows an insertion before the first point and also fits an empty
        // curve, whose upper limit is -1 too.
        const int i = std::clamp(int(context->m_EditAuswahl.m_PunktIndex), -1, kurve.GetSize() - 1);
        const Anhaftung a = AnhaftungVorher(kurve);
        kurve.InsertAt(i + 1, neu);
        context->m_nAktuelleKurve = n;
        context->m_EditAuswahl.m_PunktIndex = i + 1;
        AnhaftungNachher(kurve, a);
        // When a line grows from one point to two, AnhaftungVorher had no segment to test and
        // could not report the end as attached. With an odd LinienRepeat the end is therefore set
        // on the last point here.
        if (n == 0 && !a.ende && Linie.GetSize() < 3 && (LinienRepeat & 1) != 0) {
            SetzeEndpunktAuf(Linie.GetSize() - 1);
        }
    }
    context->m_wRunningForm = uint16_t(context->m_wRunningForm & ~PointKind::Corner);
    PunkteGeaendert(*GetKurve(n));
    return TRUE;
}

BOOL CRunningObject::InsertPunkte(CEingabeKontext* context, const CSFloatVectArray* punkte) {
    if (IsStichModus(context)) {
        return CStichObject::InsertPunkte(context, punkte);
    }
    if (punkte == nullptr || punkte->GetSize() == 0) {
        return FALSE;
    }
    int n = std::max(int(context->m_nAktuelleKurve), 0);
    if (n > GetKurvenAnzahl()) {
        AddKurve(CSFloatVectArray());
        n = GetKurvenAnzahl();
        context->m_EditAuswahl.m_PunktIndex = -1;
    }
    CSFloatVectArray& kurve = *GetKurve(n);
    const int i = std::clamp(int(context->m_EditAuswahl.m_PunktIndex), -1, kurve.GetSize() - 1);
    const double m = GetMinimalerStich();
    const bool ungerade = (LinienRepeat & 1) != 0;
    // Decided before the insertion, while i still names the old last point. The end follows if no
    // point was current on the main line, or if points are appended to an odd-repeat line whose
    // end lay on its last point. Further curves do not carry it along here.
    const bool endeFolgt =
        n == 0 && (context->m_EditAuswahl.m_PunktIndex == -1 ||
                   (i == kurve.GetSize() - 1 && i >= 0 && ungerade &&
                    IsNah(m_EndOffset, kurve.GetAt(i), m)));
    CSFloatVectArray relativ;
    relativ.SetSize(0, punkte->GetSize());
    for (int j = 0; j < punkte->GetSize(); ++j) {
        const CSFloatVect p = punkte->GetAt(j);
        relativ.Add(CSFloatVect(CFloatVect(p) - m_Startpunkt, p.kind));
    }
    kurve.InsertArrayAt(i + 1, relativ);
    context->m_nAktuelleKurve = n;
    // The last inserted point becomes current: after index 2, three new points take 3 to 5, and 2
    // + 3 gives 5.
    context->m_EditAuswahl.m_PunktIndex = i + relativ.GetSize();
    if (endeFolgt) {
        // With an odd LinienRepeat the end goes to the last point, with an even one back to the
        // first.
        SetzeEndpunktAuf(ungerade ? Linie.GetSize() - 1 : 0);
    }
    UpdateExtent(0);
    PunkteGeaendert(kurve);
    return TRUE;
}

BOOL CRunningObject::DeletePunkt(CEingabeKontext* context, int anzahl) {
    if (IsStichModus(context)) {
        return CStichObject::DeletePunkt(context, anzahl);
    }
    // The value -1 clears the line down to its first point and drops the further curves and the
    // stitches. Other values delete backwards from the current point, at least one. The result
    // tells whether the main line still has a point.
    if (anzahl == -1) {
        Kurven.DeleteAll();
        if (Linie.GetSize() > 1) {
            Linie.RemoveFrom(1);
        }
        m_Stiche.RemoveAll();
        context->m_nAktuelleKurve = 0;
        context->m_EditAuswahl.m_PunktIndex = 0;
        UpdateStichLaengen();
        PunkteGeaendert(Linie);
        return Linie.GetSize() > 0 ? TRUE : FALSE;
    }
    const int k = std::max(int(context->m_nAktuelleKurve), 0);
    // The current curve has not been begun, so there is nothing to delete; the cursor just steps
    // back to the last point.
    if (k > GetKurvenAnzahl()) {
        GotoLetzterStich(context);
        return Linie.GetSize() > 0 ? TRUE : FALSE;
    }
    CSFloatVectArray& kurve = *GetKurve(k);
    const int i = context->m_EditAuswahl.m_PunktIndex;
    if (i < 0 || i >= kurve.GetSize()) {
        return Linie.GetSize() > 0 ? TRUE : FALSE;
    }
    const int n = std::max(anzahl, 1);
    // Counts back from the current point and stops at the front: index 5 with three points removes
    // 3 to 5, with ten points 0 to 5.
    const int erste = std::max(0, i - n + 1);
    const double m = GetMinimalerStich();
    const bool ungerade = (LinienRepeat & 1) != 0;
    // Tested while the deleted point still exists. The end follows if it lay on the first point of
    // an even-repeat line or on the last point of an odd-repeat one, and that point is the current
    // one.
    const bool endeFolgt =
        k == 0 && ((!ungerade && i == 0 && IsNah(m_EndOffset, kurve.GetAt(0), m)) ||
                   (ungerade && i == kurve.GetSize() - 1 && IsNah(m_EndOffset, kurve.GetLast(), m)));
    const Anhaftung a = AnhaftungVorher(kurve);
    kurve.RemoveAt(erste, i - erste + 1);
    int neuerIndex = std::max(erste - 1, 0);
    int neueKurve = k;
    if (k > 0 && kurve.GetSize() == 0) {
        // Curve 0 is the main line, so curve k is entry k - 1 of the list. Detach only takes the
        // array out, hence the delete. The cursor goes to the last point of the curve before.
        delete Kurven.Detach(k - 1);
        neueKurve = k - 1;
        neuerIndex = GetKurve(neueKurve)->GetSize() - 1;
    } else if (k == 0 && erste == 0 && Linie.GetSize() > 0) {
        // The start point moves onto the new first point; nothing else moves
        // in the design.
        VerschiebeStartpunkt(Linie.GetAt(0));
        // The start point already sits on the new first point, so its attachment is switched off
        // and just the end is put back on the curve.
        if (a.ende && !endeFolgt) {
            Anhaftung nurEnde = a;
            nurEnde.start = false;
            AnhaftungNachher(kurve, nurEnde);
        }
    } else {
        AnhaftungNachher(kurve, a);
    }
    context->m_nAktuelleKurve = neueKurve;
    context->m_EditAuswahl.m_PunktIndex = neuerIndex;
    if (endeFolgt) {
        SetzeEndpunktAuf(neuerIndex);
    }
    const CSFloatVectArray& aktuell = *GetKurve(neueKurve);
    if (neuerIndex >= 0 && neuerIndex < aktuell.GetSize()) {
        context->m_wRunningForm = aktuell.GetAt(neuerIndex).kind;
    }
    PunkteGeaendert(aktuell);
    return Linie.GetSize() > 0 ? TRUE : FALSE;
}

CFloatVect CRunningObject::MitKurven(CFloatVect verschiebung) {
    // The stitches were edited: the line stays where it is in the design.
    MoveKurven(verschiebung, FALSE);
    return verschiebung;
}

// Returns the shift of the start point, not of the edited point. It is zero if the start was not
// attached to the current curve or did not have to move.
CFloatVect CRunningObject::SetPunkt(CEingabeKontext* context, CFloatVect punkt) {
    if (IsStichModus(context)) {
        return MitKurven(CStichObject::SetPunkt(context, punkt));
    }
    CSFloatVect* aktuell = AktuellerPunkt(context);
    if (aktuell == nullptr) {
        return CFloatVect(0, 0);
    }
    CSFloatVectArray* kurve = GetAktuelleKontur(context);
    const Anhaftung a = AnhaftungVorher(*kurve);
    aktuell->AssignVect(punkt - m_Startpunkt);
    const CFloatVect verschiebung = AnhaftungNachher(*kurve, a);
    PunkteGeaendert(*kurve);
    return verschiebung;
}

CFloatVect CRunningObject::MoveAll(CEingabeKontext* context, CFloatVect offset) {
    if (IsStichModus(context)) {
        return MitKurven(CStichObject::MoveAll(context, offset));
    }
    if (AktuellerPunkt(context) == nullptr) {
        return CFloatVect(0, 0);
    }
    CSFloatVectArray* kurve = GetAktuelleKontur(context);
    const Anhaftung a = AnhaftungVorher(*kurve);
    for (int j = 0; j < kurve->GetSize(); ++j) {
        CSFloatVect& p = kurve->ElementAt(j);
        p.AssignVect(CFloatVect(p) + offset);
    }
    // Must come before the start point moves, which takes the offset off again. With an end offset
    // of (10, 0) and a move by (3, 0) it becomes (13, 0), and then (10, 0) if the start rides
    // along: both have moved by 3 in the design. If the start stays, (13, 0) remains.
    if (a.ende) {
        m_EndOffset += offset;
    }
    CFloatVect verschiebung(0, 0);
    if (a.start) {
        // The start point rides on the moved curve; everything else stays
        // where it is in the design.
        verschiebung = offset;
        VerschiebeStartpunkt(verschiebung);
    }
    PunkteGeaendert(*kurve);
    return verschiebung;
}

CSFloatVect* CRunningObject::AktuellerPunkt(CEingabeKontext* context) {
    CSFloatVectArray* kurve = GetAktuelleKontur(context);
    const int i = context->m_EditAuswahl.m_PunktIndex;
    return kurve != nullptr && i >= 0 && i < kurve->GetSize() ? &kurve->ElementAt(i) : nullptr;
}

BOOL CRunningObject::SetEckpunkt(CEingabeKontext* context, BOOL corner) {
    CSFloatVect* p = AktuellerPunkt(context);
    if (p == nullptr) {
        return FALSE;
    }
    const uint16_t art = corner ? uint16_t(p->kind | PointKind::Corner)
                                : uint16_t(p->kind & ~PointKind::Corner);
    // The object is marked as changed only if the kind really differs; the call still succeeds
    // when the point already had the wanted kind.
    if (art != p->kind) {
        p->kind = art;
        PunkteGeaendert(*GetAktuelleKontur(context));
    }
    return TRUE;
}

BOOL CRunningObject::SetVerbindungsart(CEingabeKontext* context, int art) {
    CSFloatVect* p = AktuellerPunkt(context);
    if (p == nullptr) {
        return FALSE;
    }
    // Bit 0 alone decides: 3 gives a curve, 2 a straight connection. Both bits are cleared before
    // one is set, so a point never carries the two together.
    const uint16_t verbindung = (art & 1) != 0 ? PointKind::Curved : PointKind::Straight;
    const uint16_t neu =
        uint16_t((p->kind & ~(PointKind::Straight | PointKind::Curved)) | verbindung);
    // Set even when the point already has this kind, because the next inserted point takes its
    // connection from the running form.
    context->m_wRunningForm = uint16_t(
        (context->m_wRunningForm & ~(PointKind::Straight | PointKind::Curved)) | verbindung);
    if (neu != p->kind) {
        p->kind = neu;
        PunkteGeaendert(*GetAktuelleKontur(context));
    }
    return TRUE;
}

BOOL CRunningObject::SetKonturClosed(CEingabeKontext* context, BOOL closed) {
    CSFloatVectArray* kurve = GetAktuelleKontur(context);
    // The first point speaks for the whole curve. A curve already in the wanted state gives FALSE,
    // as does an empty or missing one, and nothing is marked as changed.
    if (kurve == nullptr || kurve->GetSize() == 0 ||
        ((kurve->GetAt(0).kind & PointKind::Closed) != 0) == (closed != FALSE)) {
        return FALSE;
    }
    // Every point gets the flag, so the curve still reads as closed after its first point has been
    // deleted.
    for (int i = 0; i < kurve->GetSize(); ++i) {
        CSFloatVect& p = kurve->ElementAt(i);
        p.kind = closed ? uint16_t(p.kind | PointKind::Closed)
                        : uint16_t(p.kind & ~PointKind::Closed);
    }
    PunkteGeaendert(*kurve);
    return TRUE;
}

BOOL CRunningObject::IsEckpunkt(CEingabeKontext* context) {
    const CSFloatVect* p = AktuellerPunkt(context);
    return p != nullptr && (p->kind & PointKind::Corner) != 0 ? TRUE : FALSE;
}

BOOL CRunningObject::IsKurvenpunkt(CEingabeKontext* context) {
    const CSFloatVect* p = AktuellerPunkt(context);
    // Without a current point the answer describes the running form, that is, the point the next
    // insertion would make.
    const uint16_t art = p != nullptr ? p->kind : context->m_wRunningForm;
    return (art & PointKind::Curved) != 0 ? TRUE : FALSE;
}

BOOL CRunningObject::IsKonturClosed(CEingabeKontext* context) {
    const CSFloatVectArray* kurve = GetAktuelleKontur(context);
    // A current point proves that the curve exists and is not empty, so reading its first point is
    // valid here.
    const uint16_t art = AktuellerPunkt(context) != nullptr ? kurve->GetAt(0).kind
                                                            : context->m_wRunningForm;
    return (art & PointKind::Closed) != 0 ? TRUE : FALSE;
}

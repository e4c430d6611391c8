// Point input and editing of the satin: rail pairs and centre lines entered
// click by click or freehand, pairs completed, indices deleted, points and
// runs moved, corner, connection and closed flags, and the branch command.
// Every operation keeps the three lines and both per-index arrays of equal
// length, the start point on the first point and the end anchor on the last
// index of branch 0.
#include <algorithm>

#include "model/ProgrammHilfen.h"
#include "model/segment/SegmentAuswahl.h"

using namespace segmentauswahl;

namespace {

// A centre point this near the last one is taken for a double click.
constexpr double kMittelpunktAbstandMin = 2.0;
// A point this near (0, 0) on both axes sits on the start point.
constexpr double kStartToleranz = 0.5;
// Freehand points are this many design units per millimetre apart.
constexpr double kEinheitenJeMillimeter = 10.0;

CFloatVect Mitte(const CSFloatVect& a, const CSFloatVect& b) {
    return (CFloatVect(a) + CFloatVect(b)) * 0.5;
}

// The argument may hold several bits; DeletePunkt clears Definiert and Endanker in one call. Bits
// outside it are left as they are.
void SetzeBit(CSFloatVect& p, uint16_t bit, bool on) {
    p.kind = on ? uint16_t(p.kind | bit) : uint16_t(p.kind & ~bit);
}

// The current shortening and density the context's parameter set gives new
// indices (the shortening is the stored value, not the element's).
int16_t AktuelleVerkuerzung(const CEingabeKontext* context) {
    return context->m_Verkuerzung.Get();
}
int16_t AktuelleDichte(const CEingabeKontext* context) {
    return context->m_Stichdichte.Get();
}

// Takes the end anchor off the three points of index k; the line that held
// it (the first of rail 0, rail 1, centre line), -1 when none did.
int NimmAnker(CSegmentObject& s, int k) {
    // Counting down lets the lowest line win: with the anchor on the centre line and on rail 0,
    // both are cleared and 0 is returned. Index k must exist on all three lines.
    int hatte = -1;
    for (int l = kLinieMitte; l >= kLinieSchiene0; --l) {
        CSFloatVect& p = s.GetLinie(l)->ElementAt(k);
        if (Anker(p)) {
            hatte = l;
            SetzeBit(p, SegmentPunkt::Endanker, false);
        }
    }
    return hatte;
}

// The context's current line when its current index lies on it, else null.
CSFloatVectArray* LinieMitIndex(CSegmentObject& s, CEingabeKontext* context) {
    CSFloatVectArray* linie = s.GetLinie(Linie(context));
    const int k = Index(context);
    return linie != nullptr && k >= 0 && k < linie->GetSize() ? linie : nullptr;
}

}  // namespace

// Walks the other two lines by the length of rail 0, so it may run only while the three lines are
// equally long.
void CSegmentObject::ExtendAllePunkte() {
    for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
        ExtendBounds(m_Schiene0.GetAt(i));
        ExtendBounds(m_Schiene1.GetAt(i));
        ExtendBounds(m_Mittellinie.GetAt(i));
    }
}

// Common end of SetPunkt and MoveAll. The shift s is zero unless the start point must follow the
// moved point. Re-anchoring comes before the extent is computed, and s is returned so that the
// caller learns how far the start point went.
CFloatVect CSegmentObject::BeendeVerschiebung(CFloatVect s) {
    if (!s.IsAt(0.0f, 0.0f)) {
        VerankereNeu(s);
    }
    UpdateExtent(0);
    SetModified(1);
    Markiere();
    return s;
}

// Puts the start point on rail 0's first point, or on a marked first centre point if that is
// nearer. With rail 0 at (3, 4) and the marked centre at (0, 1), the distances are 5 and 1, so the
// centre is taken. Once the chosen point is at (0, 0) another call changes nothing, which lets the
// editing methods call it at their end without checking.
void CSegmentObject::HalteStartpunkt() {
    if (GetIndexAnzahl() == 0) {
        return;
    }
    CFloatVect p = m_Schiene0.GetAt(0);
    const CSFloatVect mitte = m_Mittellinie.GetAt(0);
    if (Markiert(mitte) && CFloatVect(mitte).GetLength() < p.GetLength()) {
        p = mitte;
    }
    if (!p.IsAt(0.0f, 0.0f)) {
        VerankereNeu(p);
    }
}

// Inserts one index behind the current one on all three lines and in both per-index arrays, then
// makes it current. The point q is relative to the start point. FALSE means a centre point too
// close to the last; nothing has been inserted or taken off by then.
BOOL CSegmentObject::InsertPunktpaar(CEingabeKontext* context, CFloatVect q) {
    int& k = Index(context);
    const int linie = Linie(context);
    // The range starts at -1, which means in front of the first point. In an empty object both
    // limits are -1, so the first insertion goes to index 0.
    k = std::clamp(k, -1, GetIndexAnzahl() - 1);
    uint16_t a = SegmentPunkt::Endanker;
    const int alt = k;
    int ankerLinie = -1;
    if (k >= 0) {
        if (linie == kLinieMitte &&
            (q - CFloatVect(m_Mittellinie.GetAt(k))).GetLength() < kMittelpunktAbstandMin) {
            return FALSE;
        }
        // The anchor is taken off before the insertion, while alt still names its index. The bit a
        // records whether there was one to pass on; for an insertion in front, a stays set.
        ankerLinie = NimmAnker(*this, k);
        a = ankerLinie >= 0 ? SegmentPunkt::Endanker : 0;
    }
    ++k;
    // A branch start armed on either form opens the branch on all three
    // points of the new index.
    const uint16_t zweig =
        uint16_t((Form0(context) | Form1(context)) & SegmentPunkt::Zweiganfang);
    const uint16_t form0 = uint16_t(Form0(context) | zweig);
    const uint16_t form1 = uint16_t(Form1(context) | zweig);
    m_Mittellinie.InsertAt(k, CSFloatVect(q, form0));
    m_Schiene0.InsertAt(k, CSFloatVect(q, form0));
    m_Schiene1.InsertAt(k, CSFloatVect(q, form1));
    m_Verkuerzungen.InsertAt(k, AktuelleVerkuerzung(context));
    m_SegStichdichten.InsertAt(k, AktuelleDichte(context));
    if (k == 0 && !q.IsAt(0.0f, 0.0f)) {
        // A new first rung: the start point moves onto it.
        VerankereNeu(q);
        q = CFloatVect();
    }
    // Asked after the insertion, so the new point's own branch start counts. If branch 0 ended at
    // 4 and a plain point became 5, its end is now 5 and the end offset can follow. If 5 opens a
    // branch, the end is still 4, and the anchor goes back there.
    const bool amEnde = k == GetTeilEnde(0);
    if (amEnde) {
        if (k > 0) {
            for (CSFloatVectArray* l : {&m_Schiene0, &m_Schiene1, &m_Mittellinie}) {
                SetzeBit(l->ElementAt(k - 1), SegmentPunkt::Endanker, false);
            }
        }
        if (a != 0) {
            SetEndOffset(q);
        }
    } else if (ankerLinie >= 0 && alt == GetTeilEnde(0)) {
        // A new branch opened behind branch 0: its end keeps the anchor it had.
        SetzeBit(GetLinie(ankerLinie)->ElementAt(alt), SegmentPunkt::Endanker, true);
    }
    const bool ankerFolgt = amEnde && context->m_bSchienenEnde != 0;
    const int letzter = GetIndexAnzahl() - 1;
    if (linie == kLinieMitte) {
        // In centre input one click completes the index: the centre point is marked and both rail
        // points count as defined. Until the rails are computed they lie on the centre point
        // itself.
        m_Mittellinie.ElementAt(k).kind =
            uint16_t(form0 | SegmentPunkt::Mittelmarke | SegmentPunkt::Definiert);
        m_Schiene0.ElementAt(k).kind = uint16_t(form0 | SegmentPunkt::Definiert);
        m_Schiene1.ElementAt(k).kind = uint16_t(form1 | SegmentPunkt::Definiert);
        if (ankerFolgt) {
            CSFloatVectArray& schiene = GetVerankerungsschiene() == 1 ? m_Schiene1 : m_Schiene0;
            schiene.ElementAt(k).kind |= a;
        }
        // Rails need a direction along the centre line, so a lone centre point leaves both rail
        // points where it is.
        if (m_Mittellinie.GetSize() >= 2) {
            CalcRailsFromMittelLinie();
            ExtendAllePunkte();
        }
        return TRUE;
    }
    // Pair input: the point lands on the current rail; the other rail waits
    // for its click, between its neighbours when the pair is inserted.
    const int r = linie == kLinieSchiene1 ? 1 : 0;
    CSFloatVectArray& eingegeben = r == 1 ? m_Schiene1 : m_Schiene0;
    CSFloatVectArray& wartend = r == 1 ? m_Schiene0 : m_Schiene1;
    eingegeben.ElementAt(k).kind = uint16_t((r == 1 ? form1 : form0) | SegmentPunkt::Definiert);
    if (ankerFolgt) {
        eingegeben.ElementAt(k).kind |= a;
    }
    // The midpoint is used only between two neighbours of the same branch: (0, 10) and (20, 10)
    // place the waiting point at (10, 10). If the next index opens a branch, the point stays at q,
    // as a midpoint would lie between two separate branches.
    if (k > 0 && k < letzter &&
        (wartend.GetAt(k + 1).kind & SegmentPunkt::Zweiganfang) == 0) {
        wartend.SetAt(k, CSFloatVect(Mitte(wartend.GetAt(k - 1), wartend.GetAt(k + 1)),
                                     wartend.GetAt(k - 1).kind));
    }
    // Definiert is not added here, unlike on the entered rail. InsertPunkt recognises the open
    // pair by that and gives the next click to this rail.
    wartend.ElementAt(k).kind = r == 1 ? form0 : form1;
    m_Mittellinie.SetAt(k, CSFloatVect(Mitte(m_Schiene0.GetAt(k), m_Schiene1.GetAt(k)), form0));
    return TRUE;
}

// Sets the missing point of the current index on rail r without adding an index. The rail becomes
// the current line, so the click after this one finds a complete pair and starts the next. The
// centre point is set again because its earlier position rested on a provisional rail point.
void CSegmentObject::VervollstaendigePaar(CEingabeKontext* context, int r, CFloatVect q) {
    const int k = Index(context);
    CSFloatVectArray& schiene = r == 1 ? m_Schiene1 : m_Schiene0;
    CSFloatVectArray& andere = r == 1 ? m_Schiene0 : m_Schiene1;
    uint16_t& form = Form(context, r);
    // Completing keeps the index's own branch start: an armed branch opens
    // only with a new index.
    const uint16_t zweig = andere.GetAt(k).kind & SegmentPunkt::Zweiganfang;
    const uint16_t kind =
        uint16_t((form & ~SegmentPunkt::Zweiganfang) | zweig | SegmentPunkt::Definiert);
    schiene.SetAt(k, CSFloatVect(q, kind));
    // With m_bSchienenEnde set, the end of branch 0 lies on the rail entered last. The anchor is
    // cleared on one rail before it is set on the other, so the two do not both hold it, and the
    // end offset goes with it.
    if (k == GetTeilEnde(0) && context->m_bSchienenEnde != 0 && Anker(andere.GetAt(k))) {
        SetzeBit(andere.ElementAt(k), SegmentPunkt::Endanker, false);
        SetzeBit(schiene.ElementAt(k), SegmentPunkt::Endanker, true);
        SetEndOffset(q);
    }
    m_Mittellinie.SetAt(k, CSFloatVect(Mitte(m_Schiene0.GetAt(k), m_Schiene1.GetAt(k)), kind));
    // The request bits hold for one point and are used up here; if they stayed, the following
    // points would take them too.
    form &= uint16_t(~kFormAnfragen);
    Linie(context) = r;
}

// Routes a click by the state of the current index: a waiting rail is completed, a complete pair
// is followed by a new one. Starting on rail 0 with restart on, click 1 opens index 0, click 2
// completes rail 1, and click 3 opens index 1 on rail 0 again. With restart off, click 3 opens it
// on rail 1 and click 4 completes rail 0.
BOOL CSegmentObject::InsertPunkt(CEingabeKontext* context, CFloatVect punkt) {
    if (Stichmodus(context)) {
        return CStichObject::InsertPunkt(context, punkt);
    }
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::InsertPunkt(context, punkt);
    }
    const CFloatVect q = punkt - m_Startpunkt;
    int& k = Index(context);
    int& linie = Linie(context);
    k = std::clamp(k, -1, GetIndexAnzahl() - 1);
    // A new pair on line 0 (or the line now current with restart off).
    const auto neuesPaar = [&]() {
        if (!InsertPunktpaar(context, q)) {
            return false;
        }
        // The rail just entered has used its requests. The waiting rail loses just the branch
        // start, which the new index has already taken over; its other bits are still needed when
        // VervollstaendigePaar sets its point.
        Form(context, linie == kLinieSchiene1 ? 1 : 0) &= uint16_t(~kFormAnfragen);
        Form(context, linie == kLinieSchiene1 ? 0 : 1) &= uint16_t(~SegmentPunkt::Zweiganfang);
        return true;
    };
    if (context->m_nEingabeArt == kEingabeMittellinie) {
        linie = kLinieMitte;
        if (!InsertPunktpaar(context, q)) {
            return FALSE;
        }
        Form0(context) &= uint16_t(~kFormAnfragen);
        Form1(context) &= uint16_t(~SegmentPunkt::Zweiganfang);
    } else if (k < 0 || (linie != kLinieSchiene0 && linie != kLinieSchiene1)) {
        // Without a current index, or coming from the centre line, pair input has no rail to
        // continue and begins with rail 0.
        linie = kLinieSchiene0;
        if (!neuesPaar()) {
            return FALSE;
        }
    } else {
        const int r = linie;
        const int o = 1 - r;
        const CSFloatVectArray& dieseSchiene = r == 1 ? m_Schiene1 : m_Schiene0;
        const CSFloatVectArray& andereSchiene = r == 1 ? m_Schiene0 : m_Schiene1;
        // Line 0 completes rail 1 first, line 1 rail 0 first.
        if (!Definiert(andereSchiene.GetAt(k))) {
            VervollstaendigePaar(context, o, q);
        } else if (!Definiert(dieseSchiene.GetAt(k))) {
            VervollstaendigePaar(context, r, q);
        } else {
            if (r == kLinieSchiene1 && context->m_bPaarNeuAnfang != 0) {
                linie = kLinieSchiene0;
            }
            if (!neuesPaar()) {
                return FALSE;
            }
        }
    }
    if (context->m_bNichtEntkreuzen == 0) {
        // SchienenEntkreuzen reports true when rails were exchanged. The point just entered is
        // then on the other rail, so the current line changes with it, and the next click
        // completes the right side.
        if (SchienenEntkreuzen(k) && linie < kLinieMitte) {
            // The user stays on the same physical side.
            linie = 1 - linie;
        }
        ExtendBounds(q);
        UpdateExtent(0);
    }
    // Comes after the uncrossing, which can put another point first on rail 0; the start point has
    // to lie on the final one.
    HalteStartpunkt();
    SetModified(1);
    Markiere();
    return TRUE;
}

// Takes a freehand stroke as a run of marked centre points. It works in centre input only and
// returns FALSE for other input, for no points, or when nothing is left after the near first point
// is dropped.
BOOL CSegmentObject::InsertPunkte(CEingabeKontext* context, const CSFloatVectArray* punkte) {
    if (Stichmodus(context)) {
        return CStichObject::InsertPunkte(context, punkte);
    }
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::InsertPunkte(context, punkte);
    }
    if (context->m_nEingabeArt != kEingabeMittellinie || punkte == nullptr ||
        punkte->GetSize() == 0) {
        return FALSE;
    }
    int& k = Index(context);
    k = std::clamp(k, -1, GetIndexAnzahl() - 1);
    CSFloatVectArray q;
    // Works on a copy, since the points are made relative to the start point and later marked,
    // while the caller's array is const.
    q.Copy(*punkte);
    for (int j = 0; j < q.GetSize(); ++j) {
        CSFloatVect& p = q.ElementAt(j);
        p.AssignVect(p - m_Startpunkt);
    }
    // The stroke usually begins where the line ends, and a doubled point would give the rails no
    // direction there. A point spacing of 2.5 mm drops the first point within 25 units. The others
    // are not tested.
    if (k >= 0 && CFloatVect(q.GetAt(0)).IsNear(m_Mittellinie.GetAt(k),
                                                 GetFreihandPunktabstand() * kEinheitenJeMillimeter)) {
        q.RemoveAt(0);
    }
    // Returns before the anchor is taken off and before any line grows, so a stroke that comes to
    // nothing leaves the object as it was.
    if (q.GetSize() == 0) {
        return FALSE;
    }
    uint16_t a = SegmentPunkt::Endanker;
    const int ankerLinie = k >= 0 ? NimmAnker(*this, k) : -1;
    if (k >= 0) {
        a = ankerLinie >= 0 ? SegmentPunkt::Endanker : 0;
    }
    const int ab = k + 1;
    const int n = q.GetSize();
    // The rails are filled before the loop marks the points. In the other order the rail points
    // would carry the centre mark too, and code that tests a point for it would take them for
    // centre points.
    m_Schiene0.InsertArrayAt(ab, q);
    m_Schiene1.InsertArrayAt(ab, q);
    for (int j = 0; j < n; ++j) {
        q.ElementAt(j).kind |= SegmentPunkt::Mittelmarke | SegmentPunkt::Definiert;
    }
    m_Mittellinie.InsertArrayAt(ab, q);
    m_Verkuerzungen.InsertAt(ab, AktuelleVerkuerzung(context), n);
    m_SegStichdichten.InsertAt(ab, AktuelleDichte(context), n);
    if (ab == 0) {
        // A new first centre point: the start point moves onto it.
        HalteStartpunkt();
    }
    // From index 4, three points go in at 5 to 7, and 7 becomes current. From -1 they go in at 0
    // to 2, and 2 becomes current.
    k += n;
    if (k == GetTeilEnde(0) && context->m_bSchienenEnde != 0) {
        m_Schiene0.ElementAt(k).kind |= a;
        if (a != 0) {
            SetEndOffset(m_Schiene0.GetAt(k));
        }
    } else if (ankerLinie >= 0 && ab - 1 == GetTeilEnde(0)) {
        // Points entered as a new branch: branch 0 keeps its anchor.
        SetzeBit(GetLinie(ankerLinie)->ElementAt(ab - 1), SegmentPunkt::Endanker, true);
    }
    // Replaces the rail points, so far copies of the centre points, by the computed ones. This
    // needs the three lines complete and the marks set.
    CalcRailsFromMittelLinie();
    Form0(context) &= uint16_t(~kFormAnfragen);
    Form1(context) &= uint16_t(~SegmentPunkt::Zweiganfang);
    Linie(context) = kLinieMitte;
    if (context->m_bNichtEntkreuzen == 0) {
        SchienenEntkreuzen(-1);
        UpdateExtent(0);
    }
    HalteStartpunkt();
    SetModified(1);
    Markiere();
    return TRUE;
}

// Removes n indices from the three lines and both per-index arrays together, which keeps their
// lengths equal. The caller must pass a range that exists. Whether it holds a branch start has to
// be found out first, as the flag goes with the points.
void CSegmentObject::EntferneIndizes(int ab, int n) {
    bool zweig = false;
    for (int i = ab; i < ab + n; ++i) {
        zweig = zweig || (m_Schiene0.GetAt(i).kind & SegmentPunkt::Zweiganfang) != 0;
    }
    m_Schiene0.RemoveAt(ab, n);
    m_Schiene1.RemoveAt(ab, n);
    m_Mittellinie.RemoveAt(ab, n);
    m_Verkuerzungen.RemoveAt(ab, n);
    m_SegStichdichten.RemoveAt(ab, n);
    // Taking the first rung of a branch keeps the branch a branch: otherwise
    // it would join branch 0 and leave the end anchor inside it.
    if (zweig && ab > 0 && ab < GetIndexAnzahl()) {
        // If branch 1 starts at 5 and indices 5 and 6 go, the former 7 now stands at 5 and
        // receives the branch start. At index 0 this is not needed, because branch 0 begins there
        // anyway, and at the end of the lines there is no successor.
        for (CSFloatVectArray* l : {&m_Schiene0, &m_Schiene1, &m_Mittellinie}) {
            SetzeBit(l->ElementAt(ab), SegmentPunkt::Zweiganfang, true);
        }
    }
}

// Mode -1 keeps the first index alone, a positive mode removes that many indices back from the
// current one, and 0 undoes one input step. Afterwards the context is set as if the remaining
// index had just been entered, so input can go on. For modes from 0 up the result tells whether
// points are left.
BOOL CSegmentObject::DeletePunkt(CEingabeKontext* context, int mode) {
    if (Stichmodus(context)) {
        return CStichObject::DeletePunkt(context, mode);
    }
    const auto hatPunkte = [this]() { return m_Schiene0.GetSize() > 0 ? TRUE : FALSE; };
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::DeletePunkt(context, mode) ? TRUE : hatPunkte();
    }
    int& k = Index(context);
    int& linie = Linie(context);
    if (mode == -1) {
        CFlaechenObject::DeletePunkt(context, -1);
        if (GetIndexAnzahl() == 0) {
            k = -1;
            return TRUE;
        }
        EntferneIndizes(1, GetIndexAnzahl() - 1);
        k = 0;
        const bool mitte = Markiert(m_Mittellinie.GetAt(0));
        linie = mitte ? kLinieMitte : kLinieSchiene1;
        Form0(context) = uint16_t(m_Schiene0.GetAt(0).kind & kFormBits);
        Form1(context) = uint16_t(m_Schiene1.GetAt(0).kind & kFormBits);
        // Opens the first rung again: rail 1 is current and undefined, so the next click in pair
        // input completes it instead of adding an index.
        SetzeBit(m_Schiene1.ElementAt(0), SegmentPunkt::Definiert, false);
        if (mitte) {
            const CFloatVect p = m_Mittellinie.GetAt(0);
            MoveBy(p);
            MoveLinien(p, FALSE);
        }
        SetModified(1);
        Markiere();
        return TRUE;
    }
    k = std::clamp(k, -1, GetIndexAnzahl() - 1);
    uint16_t a = SegmentPunkt::Endanker;
    if (k >= 0) {
        a = uint16_t((m_Schiene0.GetAt(k).kind | m_Schiene1.GetAt(k).kind |
                      m_Mittellinie.GetAt(k).kind) &
                     SegmentPunkt::Endanker);
    }
    // Notes, before anything is removed, which line held the start point. If index 0 is deleted,
    // the start point moves to the new first point of that line; if no line held it, b stays -1
    // and this step is left out.
    int b = -1;
    if (GetIndexAnzahl() > 0) {
        if (Markiert(m_Mittellinie.GetAt(0)) &&
            CFloatVect(m_Mittellinie.GetAt(0)).IsNear(CFloatVect(), kStartToleranz)) {
            b = kLinieMitte;
        } else if (CFloatVect(m_Schiene0.GetAt(0)).IsNear(CFloatVect(), kStartToleranz)) {
            b = kLinieSchiene0;
        }
    }
    int n = mode;
    // Undoing pair input takes two steps. The first returns the current rail point of a complete
    // pair and leaves the index with an open rail. The second finds the pair incomplete and falls
    // through to the removal of the whole index. Centre points were entered by one click and go at
    // once.
    if (n == 0 && k >= 0 && !Markiert(m_Mittellinie.GetAt(k))) {
        if (linie == kLinieMitte) {
            linie = kLinieSchiene1;
        }
        if (Definiert(m_Schiene0.GetAt(k)) && Definiert(m_Schiene1.GetAt(k))) {
            // Only the current rail point is taken back onto the other one.
            const int c = linie == kLinieSchiene1 ? 1 : 0;
            CSFloatVectArray& diese = c == 1 ? m_Schiene1 : m_Schiene0;
            CSFloatVectArray& andere = c == 1 ? m_Schiene0 : m_Schiene1;
            CSFloatVect& p = diese.ElementAt(k);
            const bool hatteAnker = Anker(p);
            // The point is laid on the other rail's point and marked undefined. An anchor it held
            // passes to that other point, which is the branch's end for now. The remaining rail
            // becomes current, so the next click gives the removed side again.
            p.AssignVect(andere.GetAt(k));
            SetzeBit(p, SegmentPunkt::Definiert | SegmentPunkt::Endanker, false);
            if (hatteAnker) {
                SetzeBit(andere.ElementAt(k), SegmentPunkt::Endanker, true);
                SetEndOffset(andere.GetAt(k));
            }
            m_Mittellinie.ElementAt(k).AssignVect(Mitte(m_Schiene0.GetAt(k), m_Schiene1.GetAt(k)));
            linie = 1 - c;
            HalteStartpunkt();
            SetModified(1);
            Markiere();
            return hatPunkte();
        }
    }
    // Removes at least one index but no more than lie up to k: mode 5 at k = 2 removes three, and
    // k = -1 removes none. With k = 6 and n = 2, indices 5 and 6 go and 4 becomes current.
    n = std::max(n, 1);
    n = std::min(n, k + 1);
    if (n > 0) {
        EntferneIndizes(k - n + 1, n);
    }
    if (k >= n) {
        k -= n;
    } else {
        k = GetIndexAnzahl() == 0 ? -1 : 0;
        if (k == 0 && b >= 0) {
            const CFloatVect p = b == kLinieMitte && Markiert(m_Mittellinie.GetAt(0))
                                     ? CFloatVect(m_Mittellinie.GetAt(0))
                                     : CFloatVect(m_Schiene0.GetAt(0));
            if (!p.IsAt(0.0f, 0.0f)) {
                VerankereNeu(p);
            }
        }
    }
    // Reads line and forms back from the index now current, so the next point continues with the
    // settings that one was entered with.
    if (k >= 0 && k < m_Mittellinie.GetSize()) {
        linie = Markiert(m_Mittellinie.GetAt(k)) ? kLinieMitte : kLinieSchiene1;
        Form0(context) = uint16_t(m_Schiene0.GetAt(k).kind & kFormBits);
        Form1(context) = uint16_t(m_Schiene1.GetAt(k).kind & kFormBits);
    }
    // Applies when the removed index held the anchor and the current one now ends branch 0.
    // NimmAnker comes first so that one line alone holds it afterwards; a current centre line
    // hands it to rail 0.
    if (k >= 0 && k == GetTeilEnde(0) && a != 0) {
        NimmAnker(*this, k);
        CSFloatVectArray& schiene = linie == kLinieSchiene1 ? m_Schiene1 : m_Schiene0;
        schiene.ElementAt(k).kind |= a;
        SetEndOffset(schiene.GetAt(k));
    }
    CalcRailsFromMittelLinie();
    HalteStartpunkt();
    SetModified(1);
    Markiere();
    return hatPunkte();
}

// Moves the current point to an absolute position and returns how far the start point moved, zero
// if it stayed. In stitch mode the stitch class moves the point, and a shift of the start is
// passed on to the lines and division lines, which are stored relative to it.
CFloatVect CSegmentObject::SetPunkt(CEingabeKontext* context, CFloatVect punkt) {
    if (Stichmodus(context)) {
        const CFloatVect s = CStichObject::SetPunkt(context, punkt);
        if (!s.IsAt(0.0f, 0.0f)) {
            MoveLinien(s, FALSE);
            MoveTeilungslinien(s);
        }
        return s;
    }
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::SetPunkt(context, punkt);
    }
    const int c = Linie(context);
    const int k = Index(context);
    CSFloatVectArray* linie = LinieMitIndex(*this, context);
    if (linie == nullptr) {
        return CFloatVect();
    }
    // Has to be read before the point moves: afterwards the distance from (0, 0) no longer tells
    // whether the start was on it. Rail 1 is left out, as it never carries the start.
    const bool startMit =
        k == 0 && c != kLinieSchiene1 &&
        CFloatVect(linie->GetAt(0)).IsNear(CFloatVect(), kStartToleranz);
    CSFloatVect& p = linie->ElementAt(k);
    p.AssignVect(punkt - m_Startpunkt);
    // The end offset follows the point if it is the end of branch 0 and is either the centre point
    // or the rail point holding the anchor. Moving the other rail's point leaves it alone.
    if (k == GetTeilEnde(0) && (c == kLinieMitte || Anker(p))) {
        SetEndOffset(p);
    }
    // An unmarked centre point is always the middle of its rails.
    if (c != kLinieMitte || !Markiert(m_Mittellinie.GetAt(k))) {
        m_Mittellinie.ElementAt(k).AssignVect(Mitte(m_Schiene0.GetAt(k), m_Schiene1.GetAt(k)));
    }
    CalcRailsFromMittelLinie();
    return BeendeVerschiebung(startMit ? punkt - m_Startpunkt : CFloatVect());
}

// Moves the current line's points around the current index by one offset. The run takes in
// neighbours of the same branch whose centre points are marked, or unmarked, like that of k, so
// entered centre points and rail pairs are not mixed. Returns the shift of the start point.
CFloatVect CSegmentObject::MoveAll(CEingabeKontext* context, CFloatVect offset) {
    if (Stichmodus(context)) {
        // The stitches move; the start point and with it the lines stay.
        return CStichObject::MoveAll(context, offset);
    }
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::MoveAll(context, offset);
    }
    const int c = Linie(context);
    const int k = Index(context);
    CSFloatVectArray* linie = LinieMitIndex(*this, context);
    if (linie == nullptr) {
        return CFloatVect();
    }
    // Rail 1 never carries the start, even when its first point lies there.
    const bool startMit = c != kLinieSchiene1 &&
                          CFloatVect(linie->GetAt(0)).IsNear(CFloatVect(), kStartToleranz);
    const int zweig = GetTeilNummer(k);
    const int anfang = GetTeilAnfang(zweig);
    const int ende = GetTeilEnde(zweig);
    const bool m = Markiert(m_Mittellinie.GetAt(k));
    int bewegtAb = k;
    // This loop includes k and goes down; the next takes the part above it. In a branch from 3 to
    // 8 with marks on 5, 6 and 7 and k = 6, it moves 6 and 5, then 7. bewegtAb ends at 5, so the
    // start point stays.
    for (int j = k; j >= anfang && Markiert(m_Mittellinie.GetAt(j)) == m; --j) {
        CSFloatVect& p = linie->ElementAt(j);
        p.AssignVect(p + offset);
        bewegtAb = j;
    }
    for (int j = k + 1; j <= ende && Markiert(m_Mittellinie.GetAt(j)) == m; ++j) {
        CSFloatVect& p = linie->ElementAt(j);
        p.AssignVect(p + offset);
    }
    if (zweig == 0 && (c == kLinieMitte || Anker(linie->GetAt(ende)))) {
        SetEndOffset(linie->GetAt(ende));
    }
    // Centre points without a mark depend on their rails and are set to the middle again. Marked
    // ones were entered by the user and must keep their place.
    for (int j = anfang; j <= ende; ++j) {
        if (!Markiert(m_Mittellinie.GetAt(j))) {
            m_Mittellinie.ElementAt(j).AssignVect(Mitte(m_Schiene0.GetAt(j), m_Schiene1.GetAt(j)));
        }
    }
    CalcRailsFromMittelLinie();
    // Only a run that moved point 0 takes the start point along; the start
    // follows where that point is after the rails were computed.
    return BeendeVerschiebung(startMit && bewegtAb == 0 ? CFloatVect(linie->GetAt(0))
                                                       : CFloatVect());
}

// Sets or clears the corner flag on the current line's point alone. The rails are computed again
// just when that point is a marked centre point, since they depend on it; a rail point of a pair
// keeps its position.
BOOL CSegmentObject::SetEckpunkt(CEingabeKontext* context, BOOL corner) {
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::SetEckpunkt(context, corner);
    }
    CSFloatVectArray* linie = LinieMitIndex(*this, context);
    if (linie == nullptr) {
        return FALSE;
    }
    CSFloatVect& p = linie->ElementAt(Index(context));
    SetzeBit(p, PointKind::Corner, corner != FALSE);
    if (Markiert(p)) {
        CalcRailsFromMittelLinie();
        ExtendAllePunkte();
    }
    SetModified(1);
    Markiere();
    return TRUE;
}

// Bit 1 of art stands for rail 0 and the centre line, bit 2 for rail 1: 3 makes both rails curved,
// 1 just rail 0, and 0 both straight. It changes the current index and also the forms for the next
// points. The answers of IsKurvenpunkt use another numbering.
BOOL CSegmentObject::SetVerbindungsart(CEingabeKontext* context, int art) {
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::SetVerbindungsart(context, art);
    }
    const int k = Index(context);
    if (LinieMitIndex(*this, context) == nullptr) {
        return FALSE;
    }
    // An assignment, not a bit change: whatever else the form held, such as an armed branch start,
    // is gone afterwards.
    Form0(context) = (art & 1) != 0 ? PointKind::Curved : PointKind::Straight;
    Form1(context) = (art & 2) != 0 ? PointKind::Curved : PointKind::Straight;
    const auto setze = [](CSFloatVect& p, uint16_t form) {
        // Straight and curved exclude each other, so both are cleared before one is set. The
        // point's other flags, among them Definiert and the end anchor, remain.
        p.kind = uint16_t((p.kind & ~(PointKind::Straight | PointKind::Curved)) | form);
    };
    setze(m_Schiene0.ElementAt(k), Form0(context));
    setze(m_Mittellinie.ElementAt(k), Form0(context));
    setze(m_Schiene1.ElementAt(k), Form1(context));
    CalcRailsFromMittelLinie();
    ExtendAllePunkte();
    SetModified(1);
    Markiere();
    return TRUE;
}

// The flag is written to every point of the three lines, so reading the first point of rail 0 is
// enough, here and in IsKonturClosed. FALSE means that there are no points or that the state is
// already the wanted one; nothing is marked as modified then.
BOOL CSegmentObject::SetKonturClosed(CEingabeKontext* context, BOOL closed) {
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::SetKonturClosed(context, closed);
    }
    const bool zu = closed != FALSE;
    if (m_Schiene0.GetSize() == 0 || ((m_Schiene0.GetAt(0).kind & PointKind::Closed) != 0) == zu) {
        return FALSE;
    }
    for (CSFloatVectArray* l : {&m_Schiene0, &m_Schiene1, &m_Mittellinie}) {
        for (int i = 0; i < l->GetSize(); ++i) {
            SetzeBit(l->ElementAt(i), PointKind::Closed, zu);
        }
    }
    CalcRailsFromMittelLinie();
    ExtendAllePunkte();
    SetModified(1);
    Markiere();
    return TRUE;
}

BOOL CSegmentObject::IsEckpunkt(CEingabeKontext* context) {
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::IsEckpunkt(context);
    }
    const CSFloatVectArray* linie = LinieMitIndex(*this, context);
    if (linie == nullptr) {
        return FALSE;
    }
    return (linie->GetAt(Index(context)).kind & PointKind::Corner) != 0 ? TRUE : FALSE;
}

// Answers 2 for both rails straight, 3 for both curved, 4 for rail 0 alone curved and 5 for rail 1
// alone. Each of these counts as true, so callers must compare the number. Without a valid index
// it describes the forms the next points will get.
BOOL CSegmentObject::IsKurvenpunkt(CEingabeKontext* context) {
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::IsKurvenpunkt(context);
    }
    const int k = Index(context);
    const bool mitIndex = k >= 0 && k < GetIndexAnzahl();
    const uint16_t kind0 = mitIndex ? m_Schiene0.GetAt(k).kind : Form0(context);
    const uint16_t kind1 = mitIndex ? m_Schiene1.GetAt(k).kind : Form1(context);
    const bool kurve0 = (kind0 & PointKind::Curved) != 0;
    const bool kurve1 = (kind1 & PointKind::Curved) != 0;
    if (kurve0 == kurve1) {
        return kurve0 ? 3 : 2;
    }
    return kurve0 ? 4 : 5;
}

BOOL CSegmentObject::IsKonturClosed(CEingabeKontext* context) {
    if (AufTeilungslinie(context)) {
        return CFlaechenObject::IsKonturClosed(context);
    }
    const uint16_t kind = m_Schiene0.GetSize() > 0 ? m_Schiene0.GetAt(0).kind : Form0(context);
    return (kind & PointKind::Closed) != 0 ? TRUE : FALSE;
}

// Arms or disarms a new branch; the branch itself comes into being with the next point entered.
// Returns 1 when armed, 0 when disarmed or refused. With eight indices and k = 3, the first call
// goes to index 7 and arms; a second call there disarms.
int CSegmentObject::ZweigUmschalten(CEingabeKontext* context) {
    const int c = Linie(context);
    int& k = Index(context);
    const CSFloatVectArray* linie = LinieMitIndex(*this, context);
    if (AufTeilungslinie(context) || linie == nullptr) {
        return 0;
    }
    // A rung with an open rail must be completed first; a branch starting behind it would leave
    // the pair open for good. Centre points are complete with one click and need no test.
    if (c != kLinieMitte && (!Definiert(m_Schiene0.GetAt(k)) || !Definiert(m_Schiene1.GetAt(k)))) {
        return 0;
    }
    const bool bewaffnet = (Form0(context) & SegmentPunkt::Zweiganfang) != 0;
    if (k != linie->GetSize() - 1 || !bewaffnet) {
        // New points are inserted behind the current index, so it moves to the last one and the
        // new branch goes to the end of the lines.
        k = m_Schiene0.GetSize() - 1;
        Form0(context) |= SegmentPunkt::Zweiganfang;
        Form1(context) |= SegmentPunkt::Zweiganfang;
        SetModified(1);
        Markiere();
        return 1;
    }
    // Disarming steps back to the branch before: with a branch start at 5, the current index
    // becomes 4. If no start is found above index 0, there is one branch and k stays.
    for (int j = k; j > 0; --j) {
        if ((m_Schiene0.GetAt(j).kind & SegmentPunkt::Zweiganfang) != 0) {
            k = j - 1;
            break;
        }
    }
    Form0(context) &= uint16_t(~SegmentPunkt::Zweiganfang);
    Form1(context) &= uint16_t(~SegmentPunkt::Zweiganfang);
    return 0;
}

// An armed branch start answers 1 at once. Otherwise 2 stands for an open rung, and 1 is added
// when the index lies in a later branch. With a branch start at 5 and k = 6, a complete rung gives
// 1 and an open one 3; a complete rung in branch 0 gives 0.
int CSegmentObject::GetZweigStatus(CEingabeKontext* context) {
    const int c = Linie(context);
    const int k = Index(context);
    const CSFloatVectArray* linie = LinieMitIndex(*this, context);
    if (AufTeilungslinie(context) || linie == nullptr) {
        return 0;
    }
    if ((Form0(context) & SegmentPunkt::Zweiganfang) != 0) {
        return 1;
    }
    int r = 0;
    if (c != kLinieMitte && (!Definiert(m_Schiene0.GetAt(k)) || !Definiert(m_Schiene1.GetAt(k)))) {
        r = 2;
    }
    // Any branch start up to k, k itself included, shows that the index is past branch 0, so the
    // first one found settles the answer.
    for (int j = 0; j <= k; ++j) {
        if ((linie->GetAt(j).kind & SegmentPunkt::Zweiganfang) != 0) {
            return r + 1;
        }
    }
    return r;
}

// The text block: construction, copies, storage and the block operations it
// answers differently from a plain group.

#include "model/blocks/text/TextBaustein.h"

#include <cmath>

#include "geometry/GeoMath.h"
#include "model/DesignInfo.h"
#include "model/EingabeView.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/core/Archive.h"

// The schema number covers only the class; changes to the record's layout are told apart by the
// version word that Serialize writes after the group's data.
IMPLEMENT_SERIAL(CTextBaustein, CGruppe, 1)

namespace {

// Stored versions: 2 adds the help-line link, 3 the envelope, 4 the field
// width, 5 the curve distance.
constexpr WORD kVersionLink = 2;
constexpr WORD kVersionHuelle = 3;
constexpr WORD kVersionFeld = 4;
constexpr WORD kVersionAbstand = 5;
// Letter handles are hit within this many pixels.
constexpr double kGriffRadius = 10.0;
// Cursor resources of the help-line handles.
constexpr UINT kCursorSpanne = 30997;
constexpr UINT kCursorBuchstabe = 278;
// Bits 8 to 10 of a handle code carry the drag mode and are masked off before the code is
// compared, so 0x0705 is treated as handle 5.
constexpr int kGriffModusBits = 0x0700;

// Rounds to whole units but keeps the floating type, so that the later int casts do not truncate:
// 2.7 becomes 3, not 2.
CFloatVect Gerundet(const CFloatVect& p) {
    return CFloatVect(RoundToInt(p.x), RoundToInt(p.y));
}

// The link of a help line: its index in its parent list plus 1; the fallback
// (the stored link) when the help line does not know its place or is not
// resolved yet, as in a copy of an undo copy.
WORD LinkVon(const CHelplineBaustein* line, WORD fallback) {
    if (line == nullptr) {
        return fallback;
    }
    // The first help line has index 0 and gets link 1, which leaves 0 free to mean "no help line".
    const int index = line->GetIndexInParent();
    return index >= 0 ? WORD(index + 1) : fallback;
}

}  // namespace

CTextBaustein::CTextBaustein() = default;

CTextBaustein::~CTextBaustein() {
    // The help line holds this block's address from Attach on, so the block must sign off before
    // it dies. Undo copies have no pointer, only the link number, and skip this.
    if (m_pHelpline != nullptr) {
        m_pHelpline->Detach(this);
        m_pHelpline = nullptr;
    }
}

// ---- copies ----------------------------------------------------------------

void CTextBaustein::CopyFrom(const CTextBaustein& source) {
    CGruppe::CopyFrom(source);
    // Without ids the copy shares the source's help line and registers there as a further text.
    CopyTextValues(source, false);
}

CBaustein* CTextBaustein::Clone() const {
    auto* copy = new CTextBaustein;
    copy->CopyFrom(*this);
    return copy;
}

// The copy for undo: it keeps the help line only as a number and does not register with it, so the
// live help line never refers to an undo copy.
CBaustein* CTextBaustein::CloneWithId() const {
    auto* copy = new CTextBaustein;
    copy->CopyChildrenFrom(*this, true);
    copy->CopyTextValues(*this, true);
    return copy;
}

CTextBaustein* CTextBaustein::CloneForTemplate() const {
    auto* copy = new CTextBaustein;
    copy->CopyChildrenFrom(*this, false);
    copy->CopyTextValues(*this, false);
    // This has to follow CopyTextValues, which creates the curves anew from their points and would
    // overwrite the copied segments.
    copy->m_Curve1.CopySegments(m_Curve1, -1, -1);
    copy->m_Curve2.CopySegments(m_Curve2, -1, -1);
    return copy;
}

void CTextBaustein::CopyTextValues(const CTextBaustein& source, bool keepIds) {
    // With keepIds a copy onto itself would clear m_pHelpline before the source's pointer is read
    // for the link, and the help line would be lost.
    if (&source == this) {
        return;
    }
    // Copies one envelope border and makes its spline from the copied points, so that the curve
    // belongs to this block's own array.
    auto kopiere = [](const CSFloatVectArray& from, CSFloatVectArray& to, CSpline& curve) {
        if (from.GetSize() > 0) {
            to.Copy(from);
            curve.Create(to, 0, -1, -1);
        } else {
            to.RemoveAll();
        }
    };
    kopiere(source.m_Points1, m_Points1, m_Curve1);
    kopiere(source.m_Points2, m_Points2, m_Curve2);
    // An envelope needs both borders. If either has no points, the name and the four transform
    // values go back to their neutral state, and GetTyp no longer sees an envelope.
    if (m_Points1.GetSize() > 0 && m_Points2.GetSize() > 0) {
        m_sEnvelope = source.m_sEnvelope;
        m_dEnvScaleX = source.m_dEnvScaleX;
        m_dEnvScaleY = source.m_dEnvScaleY;
        m_dEnvAngle = source.m_dEnvAngle;
        m_dEnvSlant = source.m_dEnvSlant;
    } else {
        m_sEnvelope.Empty();
        m_dEnvScaleX = 100.0;
        m_dEnvScaleY = 100.0;
        m_dEnvAngle = 0.0;
        m_dEnvSlant = 0.0;
    }
    // Sign off from the old help line before the pointer is replaced; otherwise that line would go
    // on listing a text that no longer refers to it.
    if (m_pHelpline != nullptr) {
        m_pHelpline->Detach(this);
    }
    if (keepIds) {
        // Undo copies are relinked by the document later.
        m_pHelpline = nullptr;
        m_nHelplineLink = LinkVon(source.m_pHelpline, source.m_nHelplineLink);
    } else {
        // A non-null pointer goes together with a registration at the help line, because the
        // destructor detaches whenever the pointer is set.
        m_pHelpline = source.m_pHelpline;
        if (m_pHelpline != nullptr) {
            m_pHelpline->Attach(this);
        }
        m_nHelplineLink = source.m_nHelplineLink;
    }
    m_dReferenceLength = source.m_dReferenceLength;
    m_fStart = source.m_fStart;
    m_fMiddle = source.m_fMiddle;
    m_fEnd = source.m_fEnd;
    m_nLayoutFlags = source.m_nLayoutFlags;
    m_fSizeFactor = source.m_fSizeFactor;
    m_fWidthFactor = source.m_fWidthFactor;
    m_fSpacing = source.m_fSpacing;
    m_fCurveDistance = source.m_fCurveDistance;
    m_nFieldWidth = source.m_nFieldWidth;
    m_nFieldHeight = source.m_nFieldHeight;
    // Called for its side effect: GetLetterCount sets this block as the owner of each line, which
    // the copied lines need. The sum is not used.
    GetLetterCount();
}

// ---- storage ---------------------------------------------------------------

void CTextBaustein::Serialize(CArchive& ar) {
    CGruppe::Serialize(ar);
    if (ar.IsStoring()) {
        // Versions are cumulative, as the reader tests with >=. A text with only a field width is
        // therefore written as version 5 and also carries the envelope part, though that is empty.
        WORD version = m_sEnvelope.IsEmpty() ? kVersionLink : kVersionHuelle;
        if (m_pHelpline != nullptr || m_nFieldWidth != 0) {
            version = kVersionAbstand;
        }
        WORD link = 0;
        if (m_pHelpline != nullptr) {
            const CBausteinList* lines = nullptr;
            if (const CDesignInfo* design = GetDesignInfo(ar)) {
                lines = design->GetHilfslinienListe();
            }
            // The position in the design's help-line list comes first. If there is no design or
            // the line is not in its list, LinkVon takes the line's index in its own parent, and
            // then the stored number.
            const int index = lines != nullptr ? lines->IndexOf(m_pHelpline) : -1;
            link = index >= 0 ? WORD(index + 1) : LinkVon(m_pHelpline, m_nHelplineLink);
        }
        m_nHelplineLink = link;
        ar << version << link;
        // A link other than 0 implies a help line and so version 5, which is why the curve
        // distance can be written here without a version test. The reader has to test, since older
        // records end this group at the spacing.
        if (link != 0) {
            ar << m_fStart << m_fMiddle << m_fEnd << m_nLayoutFlags;
            ar << m_fSizeFactor << m_fWidthFactor << m_fSpacing << m_fCurveDistance;
        }
        if (version >= kVersionHuelle) {
            ar << m_sEnvelope << m_dEnvScaleX << m_dEnvScaleY << m_dEnvAngle << m_dEnvSlant;
            m_Points1.Serialize(ar);
            m_Points2.Serialize(ar);
        }
        if (version >= kVersionFeld) {
            ar << m_nFieldWidth;
        }
        return;
    }
    // Files with design version 0 hold no version word, so nothing is read for them and the text
    // counts as version 1, without link, envelope or field width.
    WORD version = 1;
    WORD link = 0;
    if (GetDesignFileVersion(ar) != 0) {
        ar >> version;
        if (version >= kVersionLink) {
            ar >> link;
        }
    }
    // Only the link number is loaded; the pointer stays null until the link is resolved. Until
    // then GetTyp does not report a text on a help line.
    if (m_pHelpline != nullptr) {
        m_pHelpline->Detach(this);
        m_pHelpline = nullptr;
    }
    m_nHelplineLink = link;
    // These defaults stand when the link is 0, since the record then leaves out the whole group of
    // layout values.
    m_fStart = m_fMiddle = m_fEnd = 0.0F;
    m_nLayoutFlags = 0;
    m_fSizeFactor = m_fWidthFactor = 1.0F;
    m_fSpacing = 0.0F;
    m_fCurveDistance = 0.0F;
    if (link != 0) {
        ar >> m_fStart >> m_fMiddle >> m_fEnd >> m_nLayoutFlags;
        ar >> m_fSizeFactor >> m_fWidthFactor >> m_fSpacing;
        if (version >= kVersionAbstand) {
            ar >> m_fCurveDistance;
        } else {
            // Records before version 5 have no curve distance; the flag marks their layout as the
            // older kind.
            m_nLayoutFlags |= kTextWinkelAlt;
        }
    }
    if (version >= kVersionHuelle) {
        ar >> m_sEnvelope >> m_dEnvScaleX >> m_dEnvScaleY >> m_dEnvAngle >> m_dEnvSlant;
        m_Points1.Serialize(ar);
        m_Points2.Serialize(ar);
        // The record holds only the points of the two borders, so the splines must be made from
        // them after both arrays are loaded.
        RebuildEnvelopeSplines();
    }
    if (version >= kVersionFeld) {
        ar >> m_nFieldWidth;
    }
    // As after a copy, this sets the owner of the lines just loaded.
    GetLetterCount();
}

// ---- block interface -------------------------------------------------------

short CTextBaustein::GetTyp() const {
    // The help line takes precedence: a text that has one is of this type even if an envelope name
    // is set. Callers may use m_pHelpline unchecked once this type is returned.
    if (m_pHelpline != nullptr) {
        return kTypTextAufLinie;
    }
    // kTypTextLeer means a text with neither help line nor envelope; it says nothing about whether
    // there are letters, which IsBlank answers.
    return m_sEnvelope.IsEmpty() ? kTypTextLeer : kTypText;
}

void CTextBaustein::GetTransformValues(double& scaleX, double& scaleY, double& angle,
                                       double& slant) const {
    CBaustein::GetTransformValues(scaleX, scaleY, angle, slant);
    // An envelope text keeps its rotation and slant in the envelope's own values; only the scales
    // come from the base block.
    if (GetTyp() == kTypText) {
        angle = m_dEnvAngle;
        slant = m_dEnvSlant;
    }
}

void CTextBaustein::GetTransform(CTransform2D& matrix) const {
    if (GetTyp() != kTypText) {
        CBaustein::GetTransform(matrix);
        return;
    }
    matrix.Set(m_dScaleX, m_dScaleY, m_dEnvAngle, m_dEnvSlant);
}

void CTextBaustein::GetFrame(CTransformFrame& frame, int which) const {
    if (!m_sEnvelope.IsEmpty()) {
        EnvelopeFrame(frame);
        return;
    }
    if (m_pHelpline != nullptr) {
        CRect box;
        GetBoundRect(box);
        // The bounding box is relative to m_Origin, so it is shifted by the rounded origin. The
        // frame stays upright, and no transform is applied.
        const CFloatVect o = Gerundet(m_Origin);
        box.OffsetRect(int(o.x), int(o.y));
        frame.P[0] = CFloatVect(box.left, box.top);
        frame.P[1] = CFloatVect(box.right, box.top);
        frame.P[2] = CFloatVect(box.right, box.bottom);
        frame.P[3] = CFloatVect(box.left, box.bottom);
        frame.R = m_RefPoint;
        return;
    }
    CZeile* first = GetFirstLine();
    // A nonzero which asks for the box around the letters of all lines. It is joined in
    // untransformed coordinates and transformed only at the end, so the frame turns and slants
    // with the text.
    if (which != 0 && first != nullptr) {
        CRect all = first->GetLettersRect();
        for (CZeile* line = GetNextLine(first); line != nullptr; line = GetNextLine(line)) {
            all.UnionRect(all, line->GetLettersRect());
        }
        frame.P[0] = CFloatVect(all.left, all.top);
        frame.P[1] = CFloatVect(all.right, all.top);
        frame.P[2] = CFloatVect(all.right, all.bottom);
        frame.P[3] = CFloatVect(all.left, all.bottom);
        frame.R = m_RefPoint;
        CTransform2D m;
        GetTransform(m);
        frame.Transform(&m);
        return;
    }
    CBaustein::GetFrame(frame, which);
}

// Sets the selection state and returns the one before. Mode -1 steps on, -2 goes to the starting
// state, and other values are taken as the state itself.
int CTextBaustein::CycleSelection(int mode) {
    const int previous = m_nSelection;
    const bool envelope = GetTyp() == kTypText;
    int state = mode;
    if (mode == -1) {
        state = previous == kAuswahlKeine ? (envelope ? kAuswahlHuelle : kAuswahlGroesse)
                                          : previous + 1;
    } else if (mode == -2) {
        state = envelope ? kAuswahlHuelle : kAuswahlGroesse;
    }
    // kAuswahlHuelle is the last state. An envelope text starts there, and the next step passes
    // the end and wraps to kAuswahlGroesse.
    if (state > kAuswahlHuelle) {
        state = kAuswahlGroesse;
    }
    // Without an envelope there is no state after kAuswahlDrehen: a step on from it falls back to
    // kAuswahlGroesse.
    if (!envelope && state >= kAuswahlDrehen) {
        state = state == kAuswahlDrehen ? kAuswahlDrehen : kAuswahlGroesse;
    }
    m_nSelection = state;
    return previous;
}

int CTextBaustein::HitTest(const CFloatVect& point, CNeedleSet needles) const {
    if (GetTyp() == kTypTextAufLinie) {
        if (GetVisible() == 0 || !PassesNeedleFilter(needles)) {
            return 0;
        }
        CRect box;
        GetBoundRect(box);
        const CFloatVect o = Gerundet(m_Origin);
        box.OffsetRect(int(o.x), int(o.y));
        // PtInRect expects left <= right and top <= bottom, which a box in logical coordinates
        // need not fulfil.
        box.NormalizeRect();
        const CFloatVect p = Gerundet(point);
        return box.PtInRect(CPoint(int(p.x), int(p.y))) ? 1 : 0;
    }
    if (GetTyp() == kTypText && m_nSelection == kAuswahlHuelle) {
        return HitTestEnvelopeArea(point);
    }
    return CBaustein::HitTest(point, needles);
}

int CTextBaustein::HitTestHandle(const CFloatVect& point) const {
    const CEingabeView* view = GetActiveVuqView();
    const bool envelope = GetTyp() == kTypText && m_nSelection == kAuswahlHuelle;
    if ((GetTyp() != kTypTextAufLinie && !envelope) || view == nullptr) {
        return CGruppe::HitTestHandle(point);
    }
    // Distances are measured in client pixels, so handles are equally easy to hit at every zoom.
    auto client = [view](const CFloatVect& p) {
        const CFloatVect q = Gerundet(p);
        const CRect d = view->LogicalToClient(CFloatRect(q, q));
        return CFloatVect(d.left, d.top);
    };
    const CFloatVect p = client(point);
    auto nahe = [&](const CFloatVect& q, double radius) {
        return (client(q) - p).GetLength() < radius;
    };
    if (envelope) {
        constexpr double kHuellRadius = 5.0;
        const int t = m_Points2.GetSize();
        for (int i = 0; i < t; ++i) {
            if (nahe(m_Points2.GetAt(i), kHuellRadius)) {
                return 2 + i;
            }
        }
        // The codes run on across both borders: with four points in m_Points2 these are 2 to 5,
        // and the first point of m_Points1 is 6. Where points overlap, m_Points2 wins because it
        // is searched first.
        for (int i = 0; i < m_Points1.GetSize(); ++i) {
            if (nahe(m_Points1.GetAt(i), kHuellRadius)) {
                return 2 + t + i;
            }
        }
        return HitTest(point, CNeedleSet(-1)) != 0 ? kHandleInside : kHandleNone;
    }
    CSpline curve;
    if (HelplineCurve(curve)) {
        // The index counts every letter visited, even one the cast rejects, because DragHandle
        // turns the code back into a letter with GetLetterAt. Letters are tested before the three
        // position handles and win where they coincide.
        int index = 0;
        for (CBaustein* b = GetNextLetterInText(nullptr, true); b != nullptr;
             b = GetNextLetterInText(b, true), ++index) {
            const auto* letter = dynamic_cast<const CBuchstabe*>(b);
            if (letter != nullptr &&
                nahe(curve.GetPointWrapped(letter->m_fPathDistance + letter->m_fPathShift),
                     kGriffRadius)) {
                return kTextGriffBuchstabe + index;
            }
        }
        const std::pair<float, int> griffe[] = {
            {m_fStart, kTextGriffStart}, {m_fMiddle, kTextGriffMitte}, {m_fEnd, kTextGriffEnde}};
        for (const auto& [pos, code] : griffe) {
            if (nahe(curve.GetPointWrapped(pos), kGriffRadius)) {
                return code;
            }
        }
    }
    return HitTest(point, CNeedleSet(-1)) != 0 ? kHandleInside : kHandleNone;
}

UINT CTextBaustein::GetHandleCursor(int code) const {
    if (GetTyp() != kTypTextAufLinie) {
        return CBaustein::GetHandleCursor(code);
    }
    // Without this a code with mode bits would match none of the handles below and could pass for
    // a letter handle in the last comparison.
    code &= ~kGriffModusBits;
    const bool spanne = code == kTextGriffStart || code == kTextGriffEnde;
    if (m_nSelection == kAuswahlGroesse) {
        if (code == kHandleInside) {
            return kCursorVerschieben;
        }
        if (spanne || code == kTextGriffMitte) {
            return kCursorGriff;
        }
    } else if (m_nSelection == kAuswahlDrehen) {
        if (code == kHandleInside) {
            return kCursorVerschieben;
        }
        if (spanne) {
            return kCursorSpanne;
        }
        if (code == kTextGriffMitte) {
            return kCursorGriff;
        }
    }
    return code >= kTextGriffBuchstabe ? kCursorBuchstabe : kCursorPfeil;
}

int CTextBaustein::GetLetterCount() const {
    int sum = 0;
    auto* self = const_cast<CTextBaustein*>(this);
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        // The owner is set on the way, which is why this const method needs the cast and why
        // copying and loading call it.
        line->SetOwner(self);
        sum += line->GetLetterCount();
    }
    return sum;
}

bool CTextBaustein::IsBlank() const {
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        if (!line->IsBlank()) {
            return false;
        }
    }
    // A text without lines counts as blank too.
    return true;
}

CFloatVect CTextBaustein::SetRefPoint(const CFloatVect& point) {
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        line->SetRefPoint(point);
    }
    return CGruppe::SetRefPoint(point);
}

bool CTextBaustein::ClearMoved() {
    const bool moved = CGruppe::ClearMoved();
    // MoveBy reaches the help line as well, so its mark is cleared along with this one, but only
    // if this block was itself marked.
    if (moved && m_pHelpline != nullptr) {
        m_pHelpline->ClearMoved();
    }
    return moved;
}

bool CTextBaustein::MoveBy(const CFloatVect& offset) {
    const short typ = GetTyp();
    if (typ != kTypTextAufLinie && typ != kTypText) {
        return CGruppe::MoveBy(offset);
    }
    // A block moves once until ClearMoved resets the mark; a second call in the same round changes
    // nothing and returns false.
    if (m_bMoved != 0) {
        return false;
    }
    // The mark must be set before the help line is moved below, because that line moves its texts
    // in turn and would otherwise shift this one twice.
    m_bMoved = 1;
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        line->MoveBy(offset);
    }
    for (CFloatVect& corner : m_Frame) {
        corner += offset;
    }
    m_RefPoint += offset;
    if (typ == kTypTextAufLinie) {
        m_Origin += offset;
        // The help line moves its other texts along; this one is guarded.
        m_pHelpline->MoveBy(offset);
    } else {
        MoveEnvelope(offset);
    }
    return true;
}

int CTextBaustein::DragHandle(int code, const CFloatVect& offset) {
    CSpline curve;
    if (GetTyp() != kTypTextAufLinie || !HelplineCurve(curve)) {
        return CBaustein::DragHandle(code, offset);
    }
    // The code is split into the handle and its mode bits; the full code is still passed to the
    // base class above.
    const int plain = code & ~kGriffModusBits;
    const bool symmetric = (code & kHandleSymmetric) != 0;
    // A handle can only slide along the help line, so the drag offset is turned into a new
    // position on the curve, starting from the handle's present one.
    auto projiziert = [&](double pos) { return DraggedPosition(curve, pos, offset); };
    switch (plain) {
    case kTextGriffStart:
        SetStartPos(projiziert(m_fStart), symmetric);
        break;
    case kTextGriffEnde:
        SetEndPos(projiziert(m_fEnd), symmetric);
        break;
    case kTextGriffMitte:
        SetMiddlePos(projiziert(m_fMiddle));
        break;
    default:
        // The position passed on is the sum of path distance and shift, the same point at which
        // HitTestHandle found the letter.
        if (plain >= kTextGriffBuchstabe) {
            const auto* letter =
                dynamic_cast<const CBuchstabe*>(GetLetterAt(plain - kTextGriffBuchstabe));
            if (letter != nullptr) {
                MoveLetterOnHelpline(nullptr, plain - kTextGriffBuchstabe,
                                     projiziert(letter->m_fPathDistance + letter->m_fPathShift),
                                     symmetric);
            }
        }
        break;
    }
    return 1;
}

bool CTextBaustein::Calculate(CEingabeKontext* context) {
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        line->Calculate(context);
    }
    return true;
}

int CTextBaustein::Draw(CDC* dc, CDarstellungsKontext* context) {
    return GetChildren().Draw(dc, context);
}

CTransform2D CTextBaustein::SetTransform(double scaleX, double scaleY, double angle,
                                         double slant) {
    if (GetTyp() != kTypText) {
        return CGruppe::SetTransform(scaleX, scaleY, angle, slant);
    }
    CTransform2D present;
    present.Set(m_dScaleX, m_dScaleY, m_dEnvAngle, m_dEnvSlant);
    CTransform2D next;
    next.Set(scaleX, scaleY, angle, slant);
    // The border points already contain the present transform, so only the difference may be
    // applied: undo the old one, then apply the new. With equal, unchanged scales and no slant,
    // going from 30 to 50 degrees turns the points by 20. The inverse exists only while both
    // present scales are nonzero.
    const CTransform2D change = CTransform2D::Multiply(present.Inverse(), next);
    m_dEnvAngle = angle;
    m_dEnvSlant = slant;
    auto abbilden = [&](CSFloatVectArray& points) {
        for (int i = 0; i < points.GetSize(); ++i) {
            CSFloatVect& p = points.ElementAt(i);
            // The transform works about the origin, so each point is taken relative to the
            // reference point and put back afterwards; the reference point itself stays fixed.
            const CFloatVect q = change.Transform(CFloatVect(p.x, p.y) - m_RefPoint) + m_RefPoint;
            p.x = float(q.x);
            p.y = float(q.y);
        }
    };
    abbilden(m_Points2);
    abbilden(m_Points1);
    // The order matters: the splines are made from the moved points, the lines are then laid out
    // anew, and the envelope is applied to that fresh layout last.
    RebuildEnvelopeSplines();
    Relayout();
    ApplyEnvelope(true);
    return change;
}

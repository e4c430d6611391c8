// Envelope text: the letters, laid out straight, bent between two envelope
// curves. Applying and removing an envelope, mapping each letter, moving the
// nodes, the area hit test and the drawing of the envelope and its handles.
//
// Drawing never maps the letters: a node drag is previewed from copies of
// the node lists and the letters' frames, and the letters are mapped only
// when the drag is kept.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "geometry/GeoMath.h"
#include "model/DataList.h"
#include "model/DataObject.h"
#include "model/blocks/DeviceMapping.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"

namespace {

// Node kind of envelope points built from a frame.
constexpr WORD kArtRahmenPunkt = 0x11;
// Bits of a node-drag code.
constexpr int kGanzeKurve = 0x0400;
// A drag code is the node's number plus 2, with the second list numbered first and the first list
// after it. These two bits are masked off before that number is read.
constexpr int kInnereKnoten = 0x0100;
// Samples per curve of the area test.
constexpr int kFlaechenSchritte = 64;
constexpr int kProfilPuffer = 128;

// Drops the node kind; callers that move a node write x and y back into the list so that the kind
// survives.
CFloatVect Punkt(const CSFloatVect& p) {
    return CFloatVect(p.x, p.y);
}

// A point of a curve at fraction f of its length, continued along the end
// tangents outside [0, 1].
CFloatVect KurvenPunkt(const CSpline& curve, double f) {
    // Positions on the curve are arc lengths, so equal steps of f are equal distances along it.
    // With length 50, f = 1.2 gives the end point plus the end tangent times 10.
    const double length = curve.GetLength();
    if (f < 0.0) {
        // f * length is negative here, so the step runs backward from the start.
        return curve.GetPoint(0.0, -1) + curve.GetTangent(0.0, -1) * (f * length);
    }
    if (f > 1.0) {
        return curve.GetPoint(length, -1) + curve.GetTangent(length, -1) * ((f - 1.0) * length);
    }
    return curve.GetPoint(f * length, -1);
}

// The intersection of the line through a and b with the line through c and
// d; a when they are parallel.
CFloatVect LinienSchnitt(const CFloatVect& a, const CFloatVect& b, const CFloatVect& c,
                         const CFloatVect& d) {
    const CFloatVect u = b - a;
    const CFloatVect w = d - c;
    // For a (0, 0), b (10, 0), c (4, 5), d (4, -5) the determinant is -100 and s is 0.4, which
    // gives (4, 0).
    const double det = double(u.x) * w.y - double(u.y) * w.x;
    // A line whose two points coincide also has determinant zero and ends here, which keeps the
    // division below from failing.
    if (std::fabs(det) < 1e-12) {
        return a;
    }
    const double s = ((double(c.x) - a.x) * w.y - (double(c.y) - a.y) * w.x) / det;
    return CFloatVect(a.x + s * u.x, a.y + s * u.y);
}

// A dot product, which is a length along the axis only for an axis of length 1. ApplyEnvelope
// passes unit vectors for that reason.
double Projektion(const CFloatVect& v, const CFloatVect& axis) {
    return double(v.x) * axis.x + double(v.y) * axis.y;
}

// Which nodes of a list a drag code moves: [first, last].
void DragBereich(int index, int count, int code, int& first, int& last) {
    // With 5 nodes, the inner-node bit and index 2 give 1 to 3. With index 0 or 4 the same bit
    // moves that end node alone. The whole-curve bit is tested first and wins when both are set.
    first = last = index;
    if ((code & kGanzeKurve) != 0) {
        first = 0;
        last = count - 1;
    } else if ((code & kInnereKnoten) != 0 && index > 0 && index < count - 1) {
        first = 1;
        last = count - 2;
    }
}

// The range is cut to the list, so an empty list with last = -1 is left alone.
void Verschiebe(CSFloatVectArray& points, int first, int last, const CFloatVect& offset) {
    for (int i = std::max(first, 0); i <= last && i < points.GetSize(); ++i) {
        CSFloatVect& p = points.ElementAt(i);
        p.x += offset.x;
        p.y += offset.y;
    }
}

// Fewer than two points make no curve; the spline then keeps whatever shape it had before.
void Baue(CSpline& curve, const CSFloatVectArray& points) {
    if (points.GetSize() >= 2) {
        curve.Create(points, 0, -1, -1);
    }
}

// Reads one point list of the envelope library: count key, then the keys
// name + index, each "x, y, kind".
void LeseListe(const char* section, const char* countKey, const char* key,
               const char* library, CSFloatVectArray& out) {
    // A missing section or key reads as 0, and a negative count runs no loop, so both give an
    // empty list.
    const int count = int(GetPrivateProfileInt(section, countKey, 0, library));
    constexpr int kMaxKnoten = 1000;  // the library is outside input
    for (int i = 0; i < count && i < kMaxKnoten; ++i) {
        char buffer[kProfilPuffer] = {};
        // Entries are numbered from 0: "Oben0", "Oben1" and so on.
        const std::string name = std::string(key) + std::to_string(i);
        GetPrivateProfileString(section, name.c_str(), "", buffer, sizeof buffer, library);
        float x = 0;
        float y = 0;
        unsigned kind = 0;
        // Two numbers are enough; without the third, kind stays 0. The %f conversion also accepts
        // infinities and NaN, which would spoil the spline, hence the finite tests. A rejected
        // entry is dropped and the following nodes move up.
        if (std::sscanf(buffer, "%f , %f , %u", &x, &y, &kind) >= 2 && std::isfinite(x) &&
            std::isfinite(y)) {
            out.Add(CSFloatVect(CFloatVect(x, y), uint16_t(kind)));
        }
    }
}

}  // namespace

// Empties both lists, then reads the envelope of the name (its part after
// the last '.') from the library file.
void LoadEnvelopePoints(const char* name, const char* library, CSFloatVectArray& first,
                        CSFloatVectArray& second) {
    // The lists are emptied before the null test, so a failed load leaves no nodes of an earlier
    // envelope behind.
    first.RemoveAll();
    second.RemoveAll();
    if (name == nullptr || library == nullptr) {
        return;
    }
    const std::string full(name);
    const size_t dot = full.rfind('.');
    // A name such as "Group.Arch" reads section "ENVELOPEArch"; a name without a dot is used
    // whole.
    const std::string section =
        "ENVELOPE" + (dot == std::string::npos ? full : full.substr(dot + 1));
    LeseListe(section.c_str(), "AnzahlOben", "Oben", library, first);
    LeseListe(section.c_str(), "AnzahlUnten", "Unten", library, second);
}

// ---- applying --------------------------------------------------------------

void CTextBaustein::SetEnvelope(const char* name, const char* library) {
    // SetEnvelope has three paths: no name removes the envelope, "*" keeps the points already set,
    // and another name loads the points from the library, fits them to the frame and bends the
    // letters.
    const bool entfernen = name == nullptr || name[0] == '\0';
    if (entfernen) {
        if (m_sEnvelope.IsEmpty()) {
            return;
        }
        // The values are saved first because the envelope's angle and slant are reset below. They
        // then go back into the ordinary transform of the group.
        const double sx = m_dScaleX;
        const double sy = m_dScaleY;
        const double angle = m_dEnvAngle;
        const double slant = m_dEnvSlant;
        m_sEnvelope.Empty();
        m_Points1.RemoveAll();
        m_Points2.RemoveAll();
        m_dEnvScaleX = m_dEnvScaleY = 100.0;
        m_dEnvAngle = m_dEnvSlant = 0.0;
        // Frame corner 0 stands in as reference point while the transform is set, the same corner
        // the envelope was fitted to. The old reference point returns afterwards.
        const CFloatVect ref = m_RefPoint;
        m_RefPoint = m_Frame[0];
        SetTransform(sx, sy, angle, slant);
        m_RefPoint = ref;
        RecalcExtents();
        return;
    }
    double sx = 0;
    double sy = 0;
    double angle = 0;
    double slant = 0;
    // On a first envelope, angle and slant are taken out of the group's transform, which keeps its
    // scales. When one envelope replaces another they come from the envelope fields, which are
    // then made neutral.
    if (m_sEnvelope.IsEmpty()) {
        GetTransformValues(sx, sy, angle, slant);
        CGruppe::SetTransform(sx, sy, 0.0, 0.0);
    } else {
        sx = m_dScaleX;
        sy = m_dScaleY;
        angle = m_dEnvAngle;
        slant = m_dEnvSlant;
        m_dEnvScaleX = m_dEnvScaleY = 100.0;
        m_dEnvAngle = m_dEnvSlant = 0.0;
    }
    m_sEnvelope = name;
    const bool gerade = m_sEnvelope == "*";
    if (!gerade) {
        LoadEnvelopePoints(name, library, m_Points1, m_Points2);
    }
    // Built before the envelope fields get their new values below, since its inverse must undo the
    // state that still holds here.
    CTransform2D present;
    present.Set(m_dEnvScaleX, m_dEnvScaleY, m_dEnvAngle, m_dEnvSlant);
    const CTransform2D k = present.Inverse();
    m_dEnvAngle = angle;
    m_dEnvSlant = slant;
    m_dAngle = 0.0;
    m_dSlant = 0.0;
    // The points for "*" already lie in place, so they are not mapped, and the letters are not
    // bent here.
    if (gerade) {
        return;
    }
    const CFloatVect c0 = m_Frame[0];
    // Since 100 is the neutral scale, a frame 400 wide gives scale 400, and a library x of 50
    // lands 200 along the frame.
    m_dEnvScaleX = (m_Frame[1] - m_Frame[0]).GetLength();
    m_dEnvScaleY = (m_Frame[3] - m_Frame[0]).GetLength();
    CTransform2D next;
    next.Set(m_dEnvScaleX, m_dEnvScaleY, m_dEnvAngle, m_dEnvSlant);
    const CTransform2D mapping = CTransform2D::Multiply(k, next);
    for (CSFloatVectArray* list : {&m_Points1, &m_Points2}) {
        for (int i = 0; i < list->GetSize(); ++i) {
            CSFloatVect& p = list->ElementAt(i);
            // Library points are relative to the origin; adding corner 0 brings them to the frame.
            // Writing x and y separately keeps the node's kind.
            const CFloatVect q = mapping.Transform(Punkt(p)) + c0;
            p.x = q.x;
            p.y = q.y;
        }
    }
    // The order matters: ApplyEnvelope reads the curves, so they must match the lists, and it
    // bends straight letters, so Relayout rebuilds those first.
    RebuildEnvelopeSplines();
    Relayout();
    ApplyEnvelope(true);
}

void CTextBaustein::SetEnvelopeFromFrame(const CTransformFrame& letterFrame) {
    // Both lists run from the left side of the frame to the right, second list along P[0] to P[1],
    // first along P[3] to P[2]. ApplyEnvelope relies on equal direction, because it reads both
    // curves at the same fractions.
    m_Points2.RemoveAll();
    m_Points1.RemoveAll();
    m_Points2.Add(CSFloatVect(letterFrame.P[0], kArtRahmenPunkt));
    m_Points2.Add(CSFloatVect(letterFrame.P[1], kArtRahmenPunkt));
    m_Points1.Add(CSFloatVect(letterFrame.P[3], kArtRahmenPunkt));
    m_Points1.Add(CSFloatVect(letterFrame.P[2], kArtRahmenPunkt));
    RebuildEnvelopeSplines();
    m_sEnvelope = "*";
}

void CTextBaustein::SetEnvelopePoints(const CSFloatVectArray& first,
                                      const CSFloatVectArray& second) {
    // Takes copies and leaves the envelope's name and the letters alone; ApplyEnvelope does
    // nothing while the name is empty.
    m_Points1.Copy(first);
    m_Points2.Copy(second);
    RebuildEnvelopeSplines();
}

void CTextBaustein::RebuildEnvelopeSplines() {
    // The node lists are the master and the curves are derived from them, so this must follow a
    // lasting change of the lists.
    Baue(m_Curve1, m_Points1);
    Baue(m_Curve2, m_Points2);
}

// ---- mapping the letters ---------------------------------------------------

namespace {

// Bends one letter's objects: local coordinates along u and n from the
// origin point, through the bilinear map, onto target.
void BiegeBuchstabe(CBuchstabe& letter, const CTransform2D& map, const CFloatVect& target,
                    const CFloatVect& originPoint) {
    CDataList* objects = letter.GetDataList();
    for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = objects->GetNext(pos);
        // The transform gets the letter's origin relative to originPoint, so the map sees
        // coordinates that start at the cell's left foot. The move afterwards carries that foot to
        // target.
        object->TransformRelativ(&letter, &map, letter.GetOrigin() - originPoint);
        object->MoveBy(target - originPoint);
    }
}

}  // namespace

void CTextBaustein::ApplyEnvelope(bool reset) {
    // Letters of the first line are bent; other lines are not visited. Each letter's sides are
    // extended to the frame's two long edges, and that cell is mapped onto four points of the
    // curves.
    CZeile* line = GetFirstLine();
    if (m_sEnvelope.IsEmpty() || line == nullptr || line->IsEmpty() || m_Points1.GetSize() < 2 ||
        m_Points2.GetSize() < 2) {
        return;
    }
    const CFloatVect c0 = m_Frame[0];
    const CFloatVect c1 = m_Frame[1];
    const CFloatVect c2 = m_Frame[2];
    const CFloatVect c3 = m_Frame[3];
    const double w0 = (c1 - c0).GetLength();
    // The fractions below divide by this width.
    if (w0 == 0.0) {
        return;
    }
    CFloatVect u = c1 - c0;
    u.SetLength(1.0);
    const CFloatVect n = u.GetNormal();
    for (CBaustein* c = line->GetNextLetter(nullptr, true); c != nullptr;
         c = line->GetNextLetter(c, true)) {
        auto* letter = dynamic_cast<CBuchstabe*>(c);
        if (letter == nullptr) {
            continue;
        }
        CTransformFrame k;
        // The qualified call takes the base class's frame even where CBuchstabe overrides
        // GetFrame.
        letter->CBaustein::GetFrame(k, 0);
        const CFloatVect l0 = LinienSchnitt(k.P[3], k.P[0], c0, c1);
        const CFloatVect l1 = LinienSchnitt(k.P[3], k.P[0], c3, c2);
        const CFloatVect r0 = LinienSchnitt(k.P[2], k.P[1], c0, c1);
        const CFloatVect r1 = LinienSchnitt(k.P[2], k.P[1], c3, c2);
        // The sides of a slanted letter meet the two edges at different places, so the outermost
        // ones count. Left hits at 10 and 14 and right hits at 30 and 34 give s = 10, e = 34; with
        // w0 = 200 that is a = 0.05, b = 0.17.
        const double s = std::min(Projektion(l0 - c0, u), Projektion(l1 - c0, u));
        const double e = std::max(Projektion(r0 - c0, u), Projektion(r1 - c0, u));
        const double a = s / w0;
        const double b = e / w0;
        if (a > 1.0 || b < 0.0) {
            // Letters beyond the frame stay as they are; so do the extents.
            return;
        }
        // The corners go round the cell: left and right on the second curve, then right and left
        // on the first. A letter that sticks out partly, such as a = -0.05, gets its points from
        // the tangent continuation.
        const CFloatVect p0 = KurvenPunkt(m_Curve2, a);
        const CFloatVect p1 = KurvenPunkt(m_Curve2, b);
        const CFloatVect p2 = KurvenPunkt(m_Curve1, b);
        const CFloatVect p3 = KurvenPunkt(m_Curve1, a);
        const double h = Projektion(c3 - c0, n);
        CTransform2D map;
        map.SetBilinearCoefficients(e - s, h, p0, p1, p2, p3);
        if (reset) {
            letter->SetBlockCalculated(FALSE);
            letter->ConnectTo(0, CFloatVect(0, 0), nullptr);
        }
        BiegeBuchstabe(*letter, map, p0, l0);
    }
    RecalcExtents();
}

// ---- moving ----------------------------------------------------------------

void CTextBaustein::MoveEnvelope(const CFloatVect& offset) {
    // Origin, nodes and letter frames take the same offset, so they stay in step without bending
    // the letters again.
    m_Origin += offset;
    Verschiebe(m_Points1, 0, m_Points1.GetSize() - 1, offset);
    Verschiebe(m_Points2, 0, m_Points2.GetSize() - 1, offset);
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        for (CBaustein* c = line->GetNextLetter(nullptr, true); c != nullptr;
             c = line->GetNextLetter(c, true)) {
            if (auto* letter = dynamic_cast<CBuchstabe*>(c)) {
                // The accessor returns a const reference, so the cast is what lets the stored
                // frame move in place.
                CTransformFrame& frame = const_cast<CTransformFrame&>(letter->GetLetterFrame());
                frame.Apply(offset);
            }
        }
    }
    RebuildEnvelopeSplines();
}

void CTextBaustein::GetDraggedEnvelope(int code, const CFloatVect& offset,
                                       CSFloatVectArray& first, CSFloatVectArray& second) const {
    first.Copy(m_Points1);
    second.Copy(m_Points2);
    // With 4 nodes in the second list, code 3 is its node 1 and code 6 is node 0 of the first
    // list. Codes 0 and 1 give a negative number and leave the copies unchanged.
    const int d = (code & ~(kGanzeKurve | kInnereKnoten)) - 2;
    const int t = second.GetSize();
    if (d < 0) {
        return;
    }
    int von = 0;
    int bis = 0;
    if (d < t) {
        DragBereich(d, t, code, von, bis);
        Verschiebe(second, von, bis, offset);
    } else if (d - t < first.GetSize()) {
        DragBereich(d - t, first.GetSize(), code, von, bis);
        Verschiebe(first, von, bis, offset);
    }
}

void CTextBaustein::MoveEnvelopeNode(int code, const CFloatVect& offset, bool keep) {
    // Without the two bits, DragBereich yields a single node.
    MoveEnvelopeNodes(code & ~(kGanzeKurve | kInnereKnoten), offset, keep);
}

void CTextBaustein::MoveEnvelopeNodes(int code, const CFloatVect& offset, bool keep) {
    CSFloatVectArray first;
    CSFloatVectArray second;
    // The offset is applied to the stored lists, so it counts from the start of the drag; repeated
    // previews do not add up.
    GetDraggedEnvelope(code, offset, first, second);
    // The curves take the dragged shape for drawing; the lists only when
    // the drag is kept.
    Baue(m_Curve1, first);
    Baue(m_Curve2, second);
    // Without keep the curves differ from the lists until RebuildEnvelopeSplines or another drag
    // sets them again. The letters are not bent here in either case.
    if (keep) {
        m_Points1.Copy(first);
        m_Points2.Copy(second);
    }
}

// ---- hit test and frame ----------------------------------------------------

int CTextBaustein::HitTestEnvelopeArea(const CFloatVect& point) const {
    if (m_Points1.GetSize() < 2 || m_Points2.GetSize() < 2) {
        return 0;
    }
    // The outline: the second curve forward, the first curve backward; the
    // joins of the first and last nodes close it.
    std::vector<CFloatVect> outline;
    outline.reserve(2 * (kFlaechenSchritte + 1));
    for (int i = 0; i <= kFlaechenSchritte; ++i) {
        outline.push_back(KurvenPunkt(m_Curve2, double(i) / kFlaechenSchritte));
    }
    for (int i = kFlaechenSchritte; i >= 0; --i) {
        outline.push_back(KurvenPunkt(m_Curve1, double(i) / kFlaechenSchritte));
    }
    // Even-odd rule: each outline edge crossed by a ray to the right of the point flips the state.
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const CFloatVect& a = outline[i];
        const CFloatVect& b = outline[j];
        // One end must lie above the point and the other not, so a corner on the ray counts once,
        // and level edges drop out before the division by their height.
        if ((a.y > point.y) != (b.y > point.y)) {
            const double x = a.x + (double(point.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y);
            if (point.x < x) {
                inside = !inside;
            }
        }
    }
    return inside ? 1 : 0;
}

void CTextBaustein::EnvelopeFrame(CTransformFrame& frame) const {
    CTransform2D m;
    GetTransform(m);
    // The nodes are turned back into the untransformed axes, boxed there and the box is
    // transformed forward again. The frame thus follows the block's rotation and slant.
    const CTransform2D inverse = m.Inverse();
    CRect all(0, 0, 0, 0);
    bool any = false;
    for (const CSFloatVectArray* list : {&m_Points1, &m_Points2}) {
        if (list->GetSize() < 2) {
            continue;
        }
        CSFloatVectArray copy;
        copy.Copy(*list);
        for (int i = 0; i < copy.GetSize(); ++i) {
            CSFloatVect& p = copy.ElementAt(i);
            const CFloatVect q = inverse.Transform(Punkt(p) - m_RefPoint) + m_RefPoint;
            p.x = q.x;
            p.y = q.y;
        }
        CSpline curve;
        curve.Create(copy, 0, -1, -1);
        CRect r(curve.GetBoundingRect(0, -1));
        // The margin gives a straight level curve a box with some height; UnionRect would ignore
        // an empty rectangle.
        r.InflateRect(1, 1);
        if (!any) {
            all = r;
            any = true;
        } else {
            all.UnionRect(all, r);
        }
    }
    // When both lists have fewer than two nodes, the four corners start from the zero rectangle.
    frame.P[0] = CFloatVect(all.left, all.top);
    frame.P[1] = CFloatVect(all.right, all.top);
    frame.P[2] = CFloatVect(all.right, all.bottom);
    frame.P[3] = CFloatVect(all.left, all.bottom);
    frame.R = m_RefPoint;
    frame.Transform(&m);
}

// ---- drawing ---------------------------------------------------------------

namespace {

// The glyph of an envelope node in the handle bitmap.
constexpr int kHuellGlyphSpalte = 80;
constexpr int kHuellGlyphZeile = 0;
// A squared distance in RGB, so colours up to 100 steps apart count as near.
constexpr int kNaheFarbe = 10000;
constexpr int16_t kPixelSchritt = 4;

bool Nahe(COLORREF a, COLORREF b) {
    const int r = int(GetRValue(a)) - int(GetRValue(b));
    const int g = int(GetGValue(a)) - int(GetGValue(b));
    const int bl = int(GetBValue(a)) - int(GetBValue(b));
    return r * r + g * g + bl * bl <= kNaheFarbe;
}

}  // namespace

void CTextBaustein::DrawEnvelope(CDC* dc, int code, const CFloatVect& offset) const {
    if (dc == nullptr || m_nSelection == kAuswahlKeine || m_Points1.GetSize() < 2 ||
        m_Points2.GetSize() < 2) {
        return;
    }
    CSFloatVectArray first;
    CSFloatVectArray second;
    CFloatVect shift(0, 0);
    // A node drag is already contained in the copied lists, so shift stays zero. Code 1 moves the
    // whole envelope and leaves the lists as they are.
    if (code >= 2) {
        GetDraggedEnvelope(code, offset, first, second);
    } else {
        first.Copy(m_Points1);
        second.Copy(m_Points2);
        if (code == 1) {
            shift = offset;
        }
    }
    // Local curves keep the drawing from disturbing the members. The copies have the sizes tested
    // at the top, so both have at least two nodes.
    CSpline curve1;
    CSpline curve2;
    curve1.Create(first, 0, -1, -1);
    curve2.Create(second, 0, -1, -1);
    CPen dotted(PS_DOT, 0, dc->GetTextColor());
    CPen* oldPen = dc->SelectObject(&dotted);
    const int oldBkMode = dc->SetBkMode(TRANSPARENT);
    curve1.Draw(dc, shift, 0, -1, 0, kPixelSchritt);
    curve2.Draw(dc, shift, 0, -1, 0, kPixelSchritt);
    auto linie = [&](const CSFloatVect& a, const CSFloatVect& b) {
        // Converted before the map mode changes, as the conversion needs the mapping still in
        // force; the line is then drawn in pixels.
        const CPoint pa = LogicalToDeviceFloat(*dc, Punkt(a) + shift);
        const CPoint pb = LogicalToDeviceFloat(*dc, Punkt(b) + shift);
        const int saved = dc->SaveDC();
        dc->SetMapMode(MM_TEXT);
        dc->SetViewportOrg(0, 0);
        dc->SetWindowOrg(0, 0);
        dc->MoveTo(pa);
        dc->LineTo(pb);
        dc->RestoreDC(saved);
    };
    linie(second.GetAt(0), first.GetAt(0));
    linie(second.GetAt(second.GetSize() - 1), first.GetAt(first.GetSize() - 1));
    // Handles are drawn without shift, so they are left out while the whole envelope moves.
    if (code != 1) {
        for (int i = 0; i < second.GetSize(); ++i) {
            DrawEnvelopeHandle(dc, Punkt(second.GetAt(i)));
        }
        for (int i = 0; i < first.GetSize(); ++i) {
            DrawEnvelopeHandle(dc, Punkt(first.GetAt(i)));
        }
    }
    // The old pen must be back in the DC before the local pen is destroyed.
    dc->SetBkMode(oldBkMode);
    dc->SelectObject(oldPen);
}

void CTextBaustein::DrawEnvelopeHandle(CDC* dc, const CFloatVect& point) const {
    if (dc == nullptr || m_pHandleBitmap == nullptr) {
        return;
    }
    const COLORREF bk = dc->GetBkColor();
    // Blue is tried first, then red, then green. On a background of RGB(0, 0, 200) the squared
    // distance to blue is 3025, so the handle turns red.
    COLORREF colour = RGB(0, 0, 255);
    if (Nahe(bk, colour)) {
        colour = RGB(255, 0, 0);
        if (Nahe(bk, colour)) {
            colour = RGB(0, 255, 0);
            if (Nahe(bk, colour)) {
                colour = RGB(0, 0, 255);
            }
        }
    }
    constexpr int kGlyphe = 10;
    DrawGlyph(*dc, CFloatVect(std::trunc(point.x), std::trunc(point.y)), kHuellGlyphSpalte,
              kHuellGlyphZeile, kGlyphe, colour);
}

int CTextBaustein::DrawLetterFrames(CDC* dc, const CFloatVect& offset) const {
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        for (CBaustein* c = line->GetNextLetter(nullptr, true); c != nullptr;
             c = line->GetNextLetter(c, true)) {
            if (const auto* letter = dynamic_cast<const CBuchstabe*>(c)) {
                // A copy is shifted, so the letter's own frame stays put.
                CTransformFrame frame = letter->GetLetterFrame();
                frame.Apply(offset);
                frame.Draw(dc, kFrameNoRefMarker);
            }
        }
    }
    return 0;
}

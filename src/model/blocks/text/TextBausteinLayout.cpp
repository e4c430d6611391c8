// Where the letters of a text block go: lines stacked with their letters side
// by side, squeezed into field limits; or the first line along a help-line
// curve between start and end, fitted by size, width or spacing; the range
// rules of the start, middle and end handles; moving one letter along the
// curve; and the caret geometry the text controller asks for.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/GeoMath.h"
#include "model/EingabeView.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "model/blocks/text/TextSchablone.h"
#include "platform/ui/CmdTarget.h"

namespace {

// Spacings and scales are in percent, whereas the letters' width and height ratios run up to 1.0.
constexpr double kProzent = 100.0;
constexpr double kProzentFaktor = 0.01;
// The smallest height ratio of a squeezed line, and of the width ratio
// relative to it.
constexpr double kMinVerhaeltnis = 0.2;
// A line this much narrower than its field width keeps its width.
constexpr int kBreitenSpiel = 10;
// A line of exactly the field's height or one unit less keeps its height ratio.
constexpr int kHoehenSpiel = 2;
// A letter is placed anew when its placement moved more than this.
constexpr double kPlatzToleranz = 0.1;
constexpr int kCaretBreite = 10;

CFloatVect Gerundet(const CFloatVect& p) {
    return CFloatVect(RoundToInt(p.x), RoundToInt(p.y));
}

// Cuts towards zero, so -3.7 becomes -3.
double Gekappt(double x) {
    return std::trunc(x);
}

// The letters of a line walked with the skip flag.
void SammleBuchstaben(const CZeile& line, std::vector<CBuchstabe*>& out) {
    // Cleared first so that one vector can serve several lines.
    out.clear();
    out.reserve(size_t(line.GetCount()));
    for (CBaustein* c = line.GetNextLetter(nullptr, true); c != nullptr;
         c = line.GetNextLetter(c, true)) {
        if (auto* letter = dynamic_cast<CBuchstabe*>(c)) {
            out.push_back(letter);
        }
    }
}

// The intersection of the line a + s u with the line b + t w; a when the two
// are parallel.
CFloatVect Schnitt(const CFloatVect& a, const CFloatVect& u, const CFloatVect& b,
                   const CFloatVect& w) {
    const double det = double(u.x) * w.y - double(u.y) * w.x;
    // Parallel lines, or a direction of length zero, give b. ArrangeLines passes the line's origin
    // as b, so its shift then comes out as zero.
    if (std::fabs(det) < 1e-12) {
        return b;
    }
    const double s = ((double(b.x) - a.x) * w.y - (double(b.y) - a.y) * w.x) / det;
    return CFloatVect(a.x + s * u.x, a.y + s * u.y);
}

// The placement of one letter on the curve.
struct Platz {
    CFloatVect punkt;  // start point relative to the letter's origin
    // In radians, counted from the upright letter.
    double winkel = 0.0;
    // Distance along the curve without the letter's own shift.
    double position = 0.0;
};

}  // namespace

// The shared step of the help-line layout and of moving one letter.
class TextLayoutSchritte {
public:
    // Holds references to the text and the curve, so both must outlive it. The direction is read
    // once, as 1 or -1 along the curve.
    TextLayoutSchritte(const CTextBaustein& text, const CSpline& curve)
        : m_text(text), m_curve(curve), m_d(text.GetDirection()) {}

    // The vertical offset of the layout from the largest size m.
    double VertikalerVersatz(double m) const {
        // With size 200 and position 1 the offset is 100 before the curve distance is taken off;
        // positions other than 1 and 2 start from 0.
        double e = 0.0;
        switch (m_text.GetVerticalPosition()) {
        case 1:
            e = m / 2;
            break;
        case 2:
            e = m;
            break;
        default:
            break;
        }
        return e - double(m_text.m_fCurveDistance) * CTextBaustein::kMmZuEinheiten;
    }

    // Step 9 of the layout for a letter at position q (shift included), half
    // width L, offset length m.
    Platz Berechne(const CBuchstabe& letter, double q, double halfWidth, double m) const {
        // Finds the letter's middle on the curve, moves it sideways by m, then goes back half a
        // width to the letter's start. The wrapped calls allow q outside 0 to the curve's length.
        const CFloatVect normal = m_curve.GetTangentWrapped(q).GetNormal();
        Platz p;
        // The normal stands a quarter turn from the baseline. With d = 1 and normal (0, 1), atan2
        // gives that quarter turn and the angle is 0.
        p.winkel = m_text.IsUpright()
                       ? 0.0
                       : std::atan2(double(normal.y), double(normal.x)) - m_d * CTextBaustein::kHalbPi;
        CFloatVect offset = normal;
        if (offset.GetLength() > 0.0) {
            // The sign follows the direction, because the side of the curve the normal points to
            // is seen the other way round when the text runs backward.
            offset.SetLength(m_d > 0 ? -m : m);
        }
        // q is position plus shift again, and MoveLetterOnHelpline and CalcCaretFrame add the two
        // fields to get it back.
        p.position = q - letter.m_fPathShift;
        // The three parts are rounded or cut one by one, so the point has whole coordinates and
        // the conversion to short in Setze and Weicht drops no fraction.
        const CFloatVect on = Gerundet(m_curve.GetPointWrapped(q) + offset);
        const CFloatVect back(Gekappt(std::cos(p.winkel) * halfWidth),
                              Gekappt(std::sin(p.winkel) * halfWidth));
        p.punkt = on - back - Gerundet(letter.GetOrigin());
        return p;
    }

    static bool Weicht(const CBuchstabe& letter, const Platz& p) {
        // The points are compared exactly and angle and position with a tolerance. The fields must
        // still hold the old placement, so this comes before Setze.
        return letter.m_PathPointX != short(p.punkt.x) || letter.m_PathPointY != short(p.punkt.y) ||
               std::fabs(letter.m_fPathAngle - p.winkel) > kPlatzToleranz ||
               std::fabs(letter.m_fPathDistance - p.position) > kPlatzToleranz;
    }

    static void Setze(CBuchstabe& letter, const Platz& p) {
        // Writes the fields only; the letter's outline follows when Neu is called. A preview can
        // therefore set and restore them cheaply.
        letter.m_bOnPath = 1;
        letter.m_PathPointX = short(p.punkt.x);
        letter.m_PathPointY = short(p.punkt.y);
        letter.m_fPathAngle = float(p.winkel);
        letter.m_fPathDistance = float(p.position);
    }

    static void Neu(CBuchstabe& letter) {
        // Run after Setze or ScaleBy, in this order: partner, placement, then the rebuilt outline.
        letter.SyncPartner();
        letter.UpdatePlacement();
        letter.Rebuild();
    }

private:
    const CTextBaustein& m_text;
    const CSpline& m_curve;
    int m_d;
};

// ---- relayout --------------------------------------------------------------

CRect CTextBaustein::Relayout(CDC* preview) {
    // Returns the area touched by the change, old box joined with new, or empty without a line.
    // The stored extents are renewed only when nothing is previewed on a help line.
    CRect result(0, 0, 0, 0);
    if (GetFirstLine() == nullptr) {
        return result;
    }
    if (m_pHelpline == nullptr) {
        std::vector<CBuchstabe*> letters;
        for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
            SammleBuchstaben(*line, letters);
            for (CBuchstabe* letter : letters) {
                // Values from an earlier help line would still place the letters along it, so they
                // are cleared before the rebuild.
                letter->m_bOnPath = 0;
                letter->m_fPathDistance = 0.0F;
                letter->m_fPathShift = 0.0F;
                letter->m_fPathAngle = 0.0F;
                letter->SyncPartner();
                letter->Rebuild();
            }
            line->RecalcLineExtents();
        }
        GetBoundRectWithRef(result);
        RecalcExtents();
        CRect after;
        GetBoundRectWithRef(after);
        result.UnionRect(result, after);
        ForwardToView(GetActiveVuqView());
        return result;
    }
    // Read before the layout moves the letters, so the area they leave is included.
    GetBoundRectWithRef(result);
    // Two equal positions mean that no span is given. LayoutOnHelpline then takes the stored one
    // or the text's natural length.
    const CRect drawn = LayoutOnHelpline(preview, -1.0, -1.0, false);
    if (!drawn.IsRectEmpty()) {
        result.UnionRect(result, drawn);
    }
    // A preview changes neither the extents nor the list of changed blocks.
    if (preview == nullptr) {
        RecalcExtents();
        CRect after;
        GetBoundRectWithRef(after);
        result.UnionRect(result, after);
        ForwardToView(GetActiveVuqView());
    }
    return result;
}

void CTextBaustein::ForwardToView(CEingabeView* view) {
    if (view != nullptr) {
        view->QueueChangedBlock(this);
    }
}

// ---- arranging -------------------------------------------------------------

bool CTextBaustein::ArrangeLetters(CTextController* controller, int alignment, CZeile* startLine,
                                   bool compress, int field) {
    if (GetFirstLine() == nullptr) {
        return false;
    }
    CWaitCursor warten;
    TextFeld feld;
    feld.schablone = controller != nullptr ? controller->GetSchablone() : nullptr;
    if (feld.schablone != nullptr) {
        // -1 asks the template which field belongs to this block.
        feld.index = field != -1 ? field : feld.schablone->GetSchablonenIndex(this);
    }
    ClearMoved();
    RemoveForeignChildren(nullptr);
    const short typ = GetTyp();
    bool moved = false;
    // Text of type kTypText matches neither branch, so it is passed to the view without being
    // arranged.
    if (typ == kTypTextAufLinie) {
        ArrangeOnHelpline(alignment, compress);
        RecalcExtents();
    } else if (typ != kTypText) {
        float widthRatio = 1.0F;
        float heightRatio = 1.0F;
        moved = ArrangeLines(alignment, startLine, feld, widthRatio, heightRatio);
        // The controller gets the ratios of the line that was arranged last.
        if (controller != nullptr) {
            controller->SetCurrentFactors(widthRatio, heightRatio);
        }
        // FitIntoField reads the bounding box, so the extents must be fresh first.
        RecalcTextExtents();
        if (feld.schablone != nullptr) {
            FitIntoField(feld);
        }
    }
    ForwardToView(GetActiveVuqView());
    return moved;
}

void CTextBaustein::ArrangeOnHelpline(int alignment, bool compress) {
    if (alignment != -1) {
        // The anchor point stays where it is on a change of alignment. Going from left with
        // m_fStart = 30 to right puts 30 into m_fEnd, and the switch below then copies it to all
        // three.
        const int g = GetAlignment();
        auto position = [this](int code) -> float* {
            switch (code) {
            case kAusrichtungLinks:
                return &m_fStart;
            case kAusrichtungMitte:
                return &m_fMiddle;
            case kAusrichtungRechts:
                return &m_fEnd;
            default:
                return nullptr;
            }
        };
        float* to = position(alignment);
        if (g != 0 && g != alignment && to != nullptr) {
            // No position belongs to vertical text: the new one starts at 0.
            const float* from = position(g);
            *to = from != nullptr ? *from : 0.0F;
        }
        SetAlignment(alignment);
    }
    // Start and end flags exclude each other, so both go before one is set.
    m_nLayoutFlags &= WORD(~(kTextAnkerStart | kTextAnkerEnde));
    switch (GetAlignment()) {
    case kAusrichtungLinks:
        m_nLayoutFlags |= kTextAnkerStart;
        // Equal start and end tell LayoutOnHelpline to lay the text out at its natural length from
        // the anchor, which it reads from m_fMiddle.
        m_fMiddle = m_fEnd = m_fStart;
        break;
    case kAusrichtungMitte:
        m_fStart = m_fEnd = m_fMiddle;
        break;
    case kAusrichtungRechts:
        m_nLayoutFlags |= kTextAnkerEnde;
        m_fStart = m_fMiddle = m_fEnd;
        break;
    default:
        break;
    }
    LayoutOnHelpline(nullptr, -1.0, -1.0, compress);
}

namespace {

// The values a line's letters leave for the pitch of an empty line.
struct Teilung {
    // Line and column spacing are percentages of the size. A size of 0 means that no letter has
    // been met yet.
    int zeilenAbstand = 0;
    int spaltenAbstand = 0;
    int groesse = 0;
};

// Where the letter after this one starts: with the next letter's line pitch
// and size, or the letter's own after the last one.
CFloatVect NaechsterPunkt(const CBuchstabe& letter, const CBaustein* next) {
    // The cast gives null both for a missing next letter and for a block that is no letter.
    const auto* nextLetter = dynamic_cast<const CBuchstabe*>(next);
    return nextLetter != nullptr
               ? letter.GetLineOriginFor(nextLetter->m_nZeilenAbstand, nextLetter->m_nGroesse)
               : letter.GetLineOrigin(false);
}

CFloatVect SchrittVon(const Teilung& t, int alignment) {
    if (alignment == kAusrichtungVertikal) {
        return CFloatVect(t.spaltenAbstand * double(t.groesse) * kProzentFaktor, 0);
    }
    // The line spacing comes on top of the full size: size 100 with spacing 20 gives -120,
    // downward. Vertical text instead steps sideways by its column spacing alone.
    return CFloatVect(0, kProzentFaktor * -(t.zeilenAbstand + kProzent) * t.groesse);
}

}  // namespace

bool CTextBaustein::ArrangeLines(int alignment, CZeile* startLine, const TextFeld& feld,
                                 float& widthRatio, float& heightRatio) {
    // Goes through the lines from startLine on. Each one is measured, squeezed into the field
    // limits, aligned and placed, then moved to its proper distance from the line before.
    if (alignment == -1) {
        alignment = GetAlignment();
    }
    CTransform2D m;
    GetTransform(m);
    const CTransform2D inverse = m.Inverse();
    CZeile* line = startLine != nullptr ? startLine : GetFirstLine();
    CZeile* pred = startLine != nullptr ? GetPrevLine(startLine) : nullptr;
    widthRatio = 1.0F;
    heightRatio = 1.0F;
    Teilung zuletzt;
    bool result = false;
    bool alleFolgenden = false;
    for (; line != nullptr; pred = line, line = GetNextLine(line)) {
        CFloatVect offset(0, 0);
        if (pred != nullptr) {
            // The distance between the two lines as it stands now, in the block's untransformed
            // axes, where step is computed too.
            offset = inverse.Transform(line->GetOrigin() - pred->GetOrigin());
        }
        CFloatVect step(0, 0);
        bool moved = false;
        if (line->IsEmpty()) {
            // An empty line takes the pitch of the last letter above it. Before any letter has
            // been met it keeps its present distance.
            step = zuletzt.groesse == 0 ? offset : SchrittVon(zuletzt, alignment);
        } else {
            CBausteinList& kids = line->GetChildren();
            CFloatVect point;
            bool erster = true;
            CFloatVect shift;
            CFloatVect widthV;
            CFloatVect heightV;
            CFloatVect baseV;
            // A line that took the alternative font is measured once more.
            bool neuMessen = true;
            // A changed font changes the widths, so the measurement is repeated. The limit of two
            // rounds ends the loop whatever the font does.
            for (int messung = 0; neuMessen && messung < 2; ++messung) {
                auto* first = dynamic_cast<CBuchstabe*>(line->GetFirstBaustein());
                if (first != nullptr) {
                    // The first letter stands for the whole line. The ratios start from its
                    // present scale, since the cells measured below already contain it.
                    widthRatio = first->m_fScaleX;
                    heightRatio = first->m_fScaleY;
                }
                // First pass: measure.
                CRect rect;
                bool anyRect = false;
                point = line->GetOrigin();
                erster = true;
                for (POSITION pos = kids.GetHeadPosition(); pos != nullptr;) {
                    auto* letter = dynamic_cast<CBuchstabe*>(kids.GetNextBaustein(pos));
                    CBaustein* next = pos != nullptr ? kids.GetBaustein(pos) : nullptr;
                    if (letter == nullptr) {
                        continue;
                    }
                    letter->m_nLayoutMode = WORD(alignment);
                    letter->SetOwner(this);
                    letter->PlaceAt(point, erster);
                    // With an attached letter next, point stays where it is, so the attached one
                    // is placed at the same spot. The last of such a group gives the cell and the
                    // advance.
                    if (IsAttachedLetter(next)) {
                        continue;
                    }
                    const CRect cell = letter->GetLineRect();
                    if (!anyRect) {
                        rect = cell;
                        anyRect = true;
                    } else {
                        rect.UnionRect(rect, cell);
                    }
                    point = NaechsterPunkt(*letter, next);
                    erster = false;
                }
                if (!anyRect) {
                    rect = CRect(0, 0, 0, 0);
                }
                // Frame of the measured line.
                const CFloatVect ref = Gerundet(line->GetRefPoint());
                rect.OffsetRect(int(ref.x), int(ref.y));
                CTransformFrame frame;
                frame.P[0] = CFloatVect(rect.left, rect.top);
                frame.P[1] = CFloatVect(rect.right, rect.top);
                frame.P[2] = CFloatVect(rect.right, rect.bottom);
                frame.P[3] = CFloatVect(rect.left, rect.bottom);
                frame.R = line->GetRefPoint();
                CTransform2D lm;
                line->GetTransform(lm);
                frame.Transform(&lm);
                shift = CFloatVect(0, 0);
                widthV = frame.P[1] - frame.P[0];
                heightV = frame.P[3] - frame.P[0];
                baseV = CFloatVect(0, 0);
                if (alignment != kAusrichtungVertikal) {
                    // The cut is where the frame's left side meets the baseline. For a frame
                    // corner at (-5, -20), an upright side and the origin at (0, 0) it is (-5, 0).
                    // The line shifts by 5, and its baseline lies 20 from that corner.
                    const CFloatVect cut =
                        Schnitt(frame.P[0], heightV, line->GetOrigin(), point - line->GetOrigin());
                    shift = line->GetOrigin() - cut;
                    baseV = cut - frame.P[0];
                }
                // Field height.
                if (m_nFieldHeight != 0) {
                    const int h = int(Gekappt(heightV.GetLength()));
                    const int spiel = int(m_nFieldHeight) - h;
                    if (h > 0 && !(spiel >= 0 && spiel < kHoehenSpiel)) {
                        // A field of 80 and a measured height of 100 at ratio 1 give f = 0.8. Both
                        // limits apply to the resulting ratio, not to f, so a field of 10 ends at
                        // ratio 0.2.
                        double f = double(m_nFieldHeight) / h;
                        if (heightRatio * f < kMinVerhaeltnis) {
                            f = kMinVerhaeltnis / heightRatio;
                        }
                        if (heightRatio * f > 1.0) {
                            f = 1.0 / heightRatio;
                        }
                        heightV = heightV * f;
                        baseV = baseV * f;
                        heightRatio = float(std::min(heightRatio * f, 1.0));
                    }
                } else if (heightRatio != 0.0F) {
                    heightV = heightV * (1.0 / heightRatio);
                    baseV = baseV * (1.0 / heightRatio);
                    heightRatio = 1.0F;
                }
                // Field width.
                if (m_nFieldWidth != 0) {
                    const int w = int(Gekappt(widthV.GetLength()));
                    const int feld = m_nFieldWidth;
                    if (w > 0 && !(w >= feld - kBreitenSpiel && w <= feld)) {
                        // Aims one unit below the field width, which lies inside the accepted
                        // band, so a line that fits is not scaled again next time. Field 200 and
                        // width 250 give 199 / 250 = 0.796.
                        double f = double(feld - 1) / w;
                        if (widthRatio * f < kMinVerhaeltnis * heightRatio) {
                            // The lower limit depends on the height ratio: at height ratio 0.5 the
                            // width ratio may fall to 0.1.
                            f = kMinVerhaeltnis * heightRatio / widthRatio;
                        }
                        if (widthRatio * f > 1.0) {
                            f = 1.0 / widthRatio;
                        }
                        widthV = widthV * f;
                        widthRatio = float(std::min(widthRatio * f, 1.0));
                    }
                } else if (widthRatio != 0.0F) {
                    widthV = widthV * (1.0 / widthRatio);
                    widthRatio = 1.0F;
                }
                neuMessen =
                    feld.schablone != nullptr && TakeAlternativeFont(*line, feld, widthRatio);
            }
            // Uses the squeezed width, since the letters get that width in the second pass.
            // Left-aligned and vertical text need no such shift.
            if (alignment == kAusrichtungMitte) {
                shift -= widthV * 0.5;
            } else if (alignment == kAusrichtungRechts) {
                shift -= widthV;
            }
            // A baseline deeper than the field's anchor point lowers the line.
            if (feld.schablone != nullptr) {
                // For a baseline 90 deep and an anchor at 70 the line is shifted by 20 in y.
                const double anker = feld.schablone->GetFeldPunkt(feld.index, alignment).y;
                const double tiefe = baseV.GetLength();
                if (tiefe > anker) {
                    shift.y = float(shift.y + Gekappt(tiefe - anker));
                }
            }
            // Second pass: place with the ratios.
            point = line->GetOrigin();
            erster = true;
            bool stepFound = false;
            for (POSITION pos = kids.GetHeadPosition(); pos != nullptr;) {
                auto* letter = dynamic_cast<CBuchstabe*>(kids.GetNextBaustein(pos));
                CBaustein* next = pos != nullptr ? kids.GetBaustein(pos) : nullptr;
                if (letter == nullptr) {
                    continue;
                }
                // A nonzero result means the letter must be placed anew, as its neighbours' widths
                // may have moved its start. The walk must match the first pass, including the
                // handling of attached letters.
                if (letter->SetScale(widthRatio, heightRatio, false) != 0) {
                    letter->UpdatePlacement();
                    letter->PlaceAt(point, erster);
                }
                if (IsAttachedLetter(next)) {
                    continue;
                }
                point = NaechsterPunkt(*letter, next);
                erster = false;
                const Teilung t{letter->m_nZeilenAbstand, letter->m_nSpaltenAbstand,
                                letter->m_nGroesse};
                const CFloatVect own = SchrittVon(t, alignment);
                // The largest pitch in the line decides. Sizes 100 and 150 with spacing 20 give
                // 120 and 180, so the line steps by 180.
                if (!stepFound || own.GetLength() > step.GetLength()) {
                    step = own;
                    stepFound = true;
                }
                // Keeps the last letter's pitch, not the largest, for an empty line that follows.
                zuletzt = t;
            }
            for (POSITION pos = kids.GetHeadPosition(); pos != nullptr;) {
                if (auto* letter = dynamic_cast<CBuchstabe*>(kids.GetNextBaustein(pos))) {
                    // Alignment is applied after all letters are placed and to attached letters
                    // too, so the whole line moves as one.
                    letter->MoveFrameBy(shift);
                }
            }
        }
        if (pred != nullptr && (step - offset).GetLength() != 0.0) {
            // The contents move by the difference between wanted and present step: from -100 to
            // -120 is -20. Both are transformed, so the move follows the block's rotation and
            // scale.
            line->MoveContents(m.Transform(step) - m.Transform(offset));
            moved = true;
            alleFolgenden = true;
            result = true;
        }
        line->RecalcLineExtents();
        // A full run visits every line. A run from startLine ends at the first line that kept its
        // distance, unless an earlier one moved, because then the lines below have to follow.
        if (startLine != nullptr && !moved && !alleFolgenden) {
            break;
        }
    }
    return result;
}

bool CTextBaustein::TakeAlternativeFont(CZeile& line, const TextFeld& feld, float widthRatio) {
    // The caller must have a template, as it is used without a test here. True means that the line
    // has a new font and must be measured again.
    const CString alternative = feld.schablone->GetAlternativeFontName(feld.index);
    if (widthRatio >= feld.schablone->GetAlternativeLimit(feld.index) || alternative.IsEmpty()) {
        return false;
    }
    const CString fieldFont = feld.schablone->GetFieldFontName(feld.index);
    CString common;
    line.GetCommonFontName(common);
    // The whole line has to be in the field's own font, so a line with mixed or chosen fonts keeps
    // them. It also stops a line already in the alternative font from being switched again.
    if (common.IsEmpty() || common.CompareNoCase(fieldFont) != 0 ||
        fieldFont.CompareNoCase(alternative) == 0) {
        return false;
    }
    // An alternative font that cannot be loaded leaves the line as it is.
    CSchrift font;
    // ApplyFont runs only after a successful load.
    return font.Load(alternative) != 0 && line.ApplyFont(font);
}

void CTextBaustein::FitIntoField(const TextFeld& feld) {
    CRect cell = feld.schablone->GetTextFieldRect(this, feld.index);
    // NormalizeRect puts the edges in ascending order, which the comparisons and IsRectEmpty below
    // depend on.
    cell.NormalizeRect();
    // The width scale brings the unscaled box into the field's width, or
    // back to 100 % once it fits.
    double sx = 0;
    double sy = 0;
    double angle = 0;
    double slant = 0;
    GetTransformValues(sx, sy, angle, slant);
    // The box where the block lies in the design.
    const auto lage = [this] {
        CRect r;
        GetBoundRect(r);
        r.OffsetRect(RoundToInt(GetOrigin().x), RoundToInt(GetOrigin().y));
        r.NormalizeRect();
        return r;
    };
    CRect box = lage();
    if (sx > 0 && cell.Width() > 0) {
        // The width the box would have at 100 %. A box of 150 at scale 50 is 300 naturally; in a
        // cell of 200 it gets 66.7 %. A natural width of 200 or less returns to 100 %.
        const double natural = box.Width() / sx * kProzent;
        const double fit = natural > cell.Width() ? cell.Width() / natural * kProzent : kProzent;
        if (fit != sx) {
            SetTransform(fit, sy, angle, slant);
            RecalcTextExtents();
            // Scaling changed the box, and the position below is worked out from it.
            box = lage();
        }
    }
    if (GetLetterCount() == 0 || box.IsRectEmpty()) {
        return;
    }
    int dx = 0;
    int dy = 0;
    if (feld.schablone->IsTextFieldCentred(feld.index)) {
        // A centred field moves the block vertically only; dx stays 0.
        dy = cell.CenterPoint().y - box.CenterPoint().y;
    } else {
        const auto hinein = [](int boxLow, int boxHigh, int low, int high) {
            // The low edge is tested first, so a box larger than the cell is lined up there. 10 to
            // 250 in a cell of 20 to 200 moves by 10; 100 to 230 moves by -30.
            if (boxLow < low) {
                return low - boxLow;
            }
            return boxHigh > high ? high - boxHigh : 0;
        };
        dx = hinein(box.left, box.right, cell.left, cell.right);
        dy = hinein(box.top, box.bottom, cell.top, cell.bottom);
    }
    if (dx != 0 || dy != 0) {
        MoveBy(CFloatVect(float(dx), float(dy)));
    }
}

// ---- the help-line layout --------------------------------------------------

CRect CTextBaustein::LayoutOnHelpline(CDC* preview, double a, double b, bool compress) {
    CRect result(0, 0, 0, 0);
    CZeile* line = GetFirstLine();
    CSpline curve;
    // HelplineCurve fills curve as a side effect, so the curve may be used only after this test
    // succeeds.
    if (line == nullptr || line->IsEmpty() || !HelplineCurve(curve)) {
        return result;
    }
    std::vector<CBuchstabe*> letters;
    SammleBuchstaben(*line, letters);
    if (letters.empty()) {
        return result;
    }
    const int d = GetDirection();
    const int n = int(letters.size());
    // Measure.
    std::vector<float> savedWidths;
    // Measuring sets the letters to full width even for a preview, so the old widths are kept
    // here. restoreWidths must run on each way out from there on, and it does nothing when none
    // were saved.
    if (compress && preview != nullptr) {
        savedWidths.reserve(letters.size());
        for (const CBuchstabe* letter : letters) {
            savedWidths.push_back(letter->m_fScaleX);
        }
    }
    // p is the text's length without the first letter's left bearing, the last one's right bearing
    // and its trailing spacing. Two letters of advance 100 with spacing 10 and bearings 5 and 3
    // give 202.
    double p = -letters.front()->GetBearingLeftWidth();
    double l = 0.0;
    double P = 1.0;
    int m = 0;
    for (CBuchstabe* letter : letters) {
        if (compress) {
            // After the loop P holds the last letter's former width ratio, which tells below
            // whether the line was compressed before.
            P = letter->m_fScaleX;
            letter->m_fScaleX = 1.0F;
        }
        p += letter->GetSpacingWidth() + letter->GetAdvanceWidth();
        // Shifts are stored in curve direction, so d turns them into extra length of the text.
        l += d * double(letter->m_fPathShift);
        m = std::max<int>(m, letter->m_nGroesse);
    }
    p -= letters.back()->GetSpacingWidth() + letters.back()->GetBearingRightWidth();
    auto restoreWidths = [&]() {
        for (size_t i = 0; i < savedWidths.size(); ++i) {
            letters[i]->m_fScaleX = savedWidths[i];
        }
    };
    const double A = curve.GetLength();
    // A curve or a text without length (a closed line whose points
    // coincide) leaves the letters where they are.
    if (!(A >= kMinSpanne) || !(p > 0.0)) {
        restoreWidths();
        return result;
    }
    const TextLayoutSchritte schritte(*this, curve);
    const double e = schritte.VertikalerVersatz(m);
    if (m_dReferenceLength == 0.0) {
        m_dReferenceLength = A;
    }
    // Anchors follow a change of the curve's length: grown from 400 to 500, D is 1.25 and an
    // anchor at 100 moves to 125.
    const double D = m_dReferenceLength != 0.0 ? A / m_dReferenceLength : 1.0;
    // Read before the members are reset below. ScaleBy puts the factors into the letters
    // themselves, so keeping them in the members would apply them twice on the next layout.
    double F = m_fSizeFactor;
    double H = m_fWidthFactor;
    double J = m_fSpacing;
    if (preview == nullptr) {
        // The stored span holds for the length it was made for. On a changed curve the caller's
        // values stay, and equal ones lead to the natural length.
        if (D == 1.0) {
            a = m_fStart;
            b = m_fEnd;
        }
        m_fSizeFactor = 1.0F;
        m_fWidthFactor = 1.0F;
        m_fSpacing = 0.0F;
    }
    const bool ends = HelplineHasEnds();
    bool clipped = false;
    double o = 1.0;
    double N = 0.0;
    // Captures by reference, so a later call sees the compressed p and l.
    auto natuerlich = [&]() { return H * F * p + (n - 1) * J + l; };
    if (a != b) {
        // A single letter has no gap to widen, so it keeps its own length and the end handle
        // follows it.
        if (GetFitMode() == kAnpassungAbstand && n <= 1) {
            N = H * F * p;
            if (preview == nullptr) {
                m_fEnd = float(a + d * N);
                m_dReferenceLength = A;
                m_fMiddle = float(m_fStart + d * N / 2);
            }
        } else {
            N = d * (b - a);
        }
        // A span that is too short or runs against the text's direction leaves the letters as they
        // are.
        if (N < kMinSpanne) {
            restoreWidths();
            return result;
        }
    } else {
        N = natuerlich();
        // Text longer than the curve is cut to it: 500 on a curve of 400 gives o = 0.8.
        if (A < N) {
            clipped = true;
            o = A / N;
            N = A;
        }
        if ((m_nLayoutFlags & kTextAnkerStart) != 0) {
            a = m_fMiddle * D;
            // The flag serves one layout. Afterwards start, middle and end hold the real span, and
            // m_fMiddle is no longer the anchor.
            m_nLayoutFlags &= WORD(~kTextAnkerStart);
            b = a + d * N;
        } else if ((m_nLayoutFlags & kTextAnkerEnde) != 0) {
            b = m_fMiddle * D;
            m_nLayoutFlags &= WORD(~kTextAnkerEnde);
            a = b - d * N;
        } else {
            a = m_fMiddle * D - d * N / 2;
            if (a < 0) {
                // An open line pushes the text forward to begin at its end point, while a closed
                // one continues from the other side of the joint.
                a = ends ? 0.0 : a + A;
            }
            if (a > A) {
                a = ends ? A : a - A;
            }
            b = a + d * N;
        }
        if (ends) {
            const double a0 = a;
            const double b0 = b;
            if (d > 0) {
                a = std::max(a, 0.0);
                b = std::min(b, A);
            } else {
                a = std::min(a, A);
                b = std::max(b, 0.0);
            }
            // On an open curve of 400, text of 200 centred at 380 runs from 280 to 480 and is cut
            // to 400. N2 is 120, so o falls to 0.6.
            clipped = clipped || a != a0 || b != b0;
            const double N2 = d * (b - a);
            if (N > 0.0) {
                o = o * N2 / N;
            }
            N = N2;
        } else {
            // A > 0 here, so these end.
            if (d > 0) {
                // On a closed curve b must lie ahead of a in text direction, whatever laps that
                // takes.
                while (b < a) {
                    b += A;
                }
            } else {
                while (b > a) {
                    b -= A;
                }
            }
            // Start and end move by the same lap to keep the span. On a curve of 400, -50 and 150
            // become 350 and 550; the wrapped curve calls accept the 550.
            while (a < 0) {
                a += A;
                b += A;
            }
        }
        if (preview == nullptr) {
            m_fStart = float(a);
            m_fEnd = float(b);
            m_dReferenceLength = A;
            m_fMiddle = float(m_fStart + d * N / 2);
        }
    }
    // Compress.
    if (compress && (P < 1.0 || (clipped && o < 1.0))) {
        if (o == 1.0) {
            const double natural = natuerlich();
            // With a given span of 300 and a natural length of 400 the letters get 0.75. The upper
            // limit of 1 keeps a wide span from stretching them here.
            o = natural != 0.0 ? std::min(N / natural, 1.0) : 1.0;
        }
        for (CBuchstabe* letter : letters) {
            letter->m_fScaleX = float(o);
        }
        p *= o;
        l *= o;
    }
    // Fit.
    const int c = m_nSelection == kAuswahlDrehen ? GetFitMode() : kAnpassungBreite;
    const double rest = N - l - (n - 1) * J;
    if (c == kAnpassungGroesse) {
        if (p != 0.0 && H != 0.0) {
            // With N = 300, p = 200, H = 1 and neither shifts nor spacing, F is 1.5. The zero
            // tests leave F or H as it was instead of dividing.
            F = rest / p / H;
        }
    } else if (c == kAnpassungBreite) {
        if (p != 0.0 && F != 0.0) {
            H = rest / p / F;
        }
    } else if (c == kAnpassungAbstand) {
        // The remainder is shared by the n - 1 gaps: five letters with N = 300 and p = 200 at
        // factors 1 get 25 each.
        J = n > 1 ? (N - l - p * H * F) / (n - 1) : 0.0;
    }
    // Spacing and shifts longer than the span would make the rest negative; zero keeps the letters
    // from being mirrored.
    F = std::max(F, 0.0);
    H = std::max(H, 0.0);
    // Place.
    l = -F * H * letters.front()->GetBearingLeftWidth();
    const double mm = F * e;
    bool erster = true;
    for (CBuchstabe* letter : letters) {
        const double L = F * H * letter->GetAdvanceWidth() / 2;
        // The middle of the letter; its own shift is added here and enters l only for the letters
        // after it.
        const double q = a + d * (L + l) + letter->m_fPathShift;
        const Platz platz = schritte.Berechne(*letter, q, L, mm);
        if (preview != nullptr) {
            l += F * H * (letter->GetSpacingWidth() + letter->GetAdvanceWidth()) +
                 d * double(letter->m_fPathShift) + J;
            CTransformFrame frame;
            letter->GetFrame(frame, 0);
            frame.Draw(preview, 0);
            const CRect r = frame.GetBoundRect();
            result.UnionRect(result.IsRectEmpty() ? r : result, r);
            continue;
        }
        // Compared before Setze overwrites the old placement. An unmoved letter with neutral
        // factors is not rebuilt.
        const bool anders = TextLayoutSchritte::Weicht(*letter, platz);
        TextLayoutSchritte::Setze(*letter, platz);
        if (anders || F != 1.0 || H != 1.0 || J != 0.0) {
            // The first letter gets no extra spacing through ScaleBy; its J is added to l by hand
            // below.
            letter->ScaleBy(F, H, erster ? 0.0 : d * J);
            TextLayoutSchritte::Neu(*letter);
        }
        // Read after ScaleBy, so the widths already contain F and H and need no factor.
        l += letter->GetSpacingWidth() + letter->GetAdvanceWidth() + d * double(letter->m_fPathShift);
        if (erster) {
            l += J;
        }
        erster = false;
    }
    restoreWidths();
    return result;
}

CRect CTextBaustein::MoveLetterOnHelpline(CDC* preview, int index, double position,
                                          bool moveFollowing) {
    CRect result(0, 0, 0, 0);
    CZeile* line = GetFirstLine();
    CSpline curve;
    if (line == nullptr || !HelplineCurve(curve)) {
        return result;
    }
    std::vector<CBuchstabe*> letters;
    SammleBuchstaben(*line, letters);
    // An index outside the line changes nothing.
    if (index < 0 || index >= int(letters.size())) {
        return result;
    }
    const double A = curve.GetLength();
    const bool ends = HelplineHasEnds();
    const TextLayoutSchritte schritte(*this, curve);
    int m = 0;
    for (const CBuchstabe* letter : letters) {
        m = std::max<int>(m, letter->m_nGroesse);
    }
    // The same height offset as in the layout, scaled by the size factor, so a moved letter stays
    // level with its neighbours.
    const double mm = m_fSizeFactor * schritte.VertikalerVersatz(m);
    CBuchstabe& k = *letters[size_t(index)];
    double delta = position - (double(k.m_fPathDistance) + k.m_fPathShift);
    if (!ends && A > 0.0) {
        // On a closed curve the shorter way round is taken: from 390 to 10 on a length of 400 the
        // difference is -380, so 20 is used.
        const double other = delta > 0 ? delta - A : delta + A;
        if (std::fabs(other) < std::fabs(delta)) {
            delta = other;
        }
    }
    struct Alt {
        float distance, shift, angle;
        short x, y;
    };
    std::vector<Alt> saved;
    // A preview works on the real letters, so their values are kept and put back before the
    // return.
    if (preview != nullptr) {
        saved.reserve(letters.size());
        for (const CBuchstabe* letter : letters) {
            saved.push_back({letter->m_fPathDistance, letter->m_fPathShift, letter->m_fPathAngle,
                             letter->m_PathPointX, letter->m_PathPointY});
        }
    }
    if (index == 0) {
        // The first letter carries no shift of its own; it moves the start of the text instead.
        // Later letters keep their distance and collect the movement in their shift.
        k.m_fPathShift = 0.0F;
        k.m_fPathDistance = float(k.m_fPathDistance + delta);
        if (preview == nullptr) {
            m_fStart = float(m_fStart + delta);
        }
    } else {
        k.m_fPathShift = float(k.m_fPathShift + delta);
    }
    double rest = delta;
    for (size_t i = size_t(index) + 1; i < letters.size(); ++i) {
        CBuchstabe& next = *letters[i];
        if (moveFollowing) {
            // The later letters' distances include the shifts before them, so moving the rest
            // along means adding delta to each.
            next.m_fPathDistance = float(next.m_fPathDistance + delta);
        } else if (i == size_t(index) + 1) {
            // To stay in place the next letter takes the change into its distance and takes it out
            // of its shift. The two cancel, so the letters behind it and the end of the text keep
            // their positions.
            next.m_fPathDistance = float(next.m_fPathDistance + delta);
            next.m_fPathShift = float(next.m_fPathShift - delta);
            rest = 0.0;
        }
    }
    // The letters before the index are untouched.
    for (size_t i = size_t(index); i < letters.size(); ++i) {
        CBuchstabe& letter = *letters[i];
        const double L = letter.GetAdvanceWidth() * double(m_fWidthFactor) * m_fSizeFactor / 2;
        const double q = double(letter.m_fPathDistance) + letter.m_fPathShift;
        TextLayoutSchritte::Setze(letter, schritte.Berechne(letter, q, L, mm));
        if (preview != nullptr) {
            CTransformFrame frame;
            letter.GetFrame(frame, 0);
            frame.Draw(preview, 0);
            const CRect r = frame.GetBoundRect();
            result.UnionRect(result.IsRectEmpty() ? r : result, r);
        } else {
            TextLayoutSchritte::Neu(letter);
        }
    }
    if (preview != nullptr) {
        for (size_t i = 0; i < letters.size(); ++i) {
            CBuchstabe& letter = *letters[i];
            letter.m_fPathDistance = saved[i].distance;
            letter.m_fPathShift = saved[i].shift;
            letter.m_fPathAngle = saved[i].angle;
            letter.m_PathPointX = saved[i].x;
            letter.m_PathPointY = saved[i].y;
        }
        return result;
    }
    // rest is still delta when the followers moved or the moved letter is the last; otherwise it
    // is 0 and the end stays.
    m_fEnd = float(m_fEnd + rest);
    m_fMiddle = (m_fStart + m_fEnd) / 2;
    RecalcExtents();
    return result;
}

// ---- range rules -----------------------------------------------------------

void CTextBaustein::ShiftIntoCurve(float& a, float& b, bool byEnd, double length) const {
    // Brings the leading handle back by one lap and takes the other along, which may then lie
    // outside. On a length of 400, 450 and 600 led by the start become 50 and 200.
    const float lead = byEnd ? b : a;
    if (lead > length) {
        a = float(a - length);
        b = float(b - length);
    } else if (lead < 0) {
        a = float(a + length);
        b = float(b + length);
    }
}

namespace {

double KurvenLaenge(const CHelplineBaustein* line) {
    CSpline curve;
    // Without a line or a usable spline the length is 0.
    return line != nullptr && line->BuildSpline(curve) ? curve.GetLength() : 0.0;
}

}  // namespace

void CTextBaustein::AdjustStart(float s, bool symmetric, float& start, float& middle,
                                float& end) const {
    const double A = KurvenLaenge(m_pHelpline);
    const float fA = float(A);
    const bool ends = HelplineHasEnds();
    const bool fwd = IsForward();
    float a = start;
    float b = end;
    if (ends) {
        // An open line has no place beyond its ends for a handle.
        s = std::clamp(s, 0.0F, fA);
    }
    if (m_nSelection == kAuswahlGroesse) {
        // In this selection the span moves as a whole. b is computed first because it needs the
        // old a: 10 to 110 with s = 30 gives 30 to 130.
        b = s - a + b;
        a = s;
        if (ends) {
            if (fwd && b > fA) {
                // The start gives back what the end overshoots, so the length is kept: 30 to 130
                // on a line of 120 becomes 20 to 120.
                a -= b - fA;
                b = fA;
            } else if (!fwd && b < 0) {
                a -= b;
                b = 0;
            }
        } else {
            ShiftIntoCurve(a, b, false, A);
        }
    } else if (symmetric) {
        // Symmetric: the end moves against the start by the same amount. A movement above half the
        // length is taken the other way round, so 10 to 390 on a length of 400 counts as -20.
        float m = s - a;
        if (m > fA / 2) {
            m -= fA;
        } else if (m < -fA / 2) {
            m += fA;
        }
        a += m;
        b -= m;
        if (ends) {
            if (fwd) {
                b = std::min(b, fA);
                if (a >= b) {
                    // Handles that met or crossed are set kMinAbstand apart around their common
                    // middle, still in text order.
                    a = (a + b) / 2 - kMinAbstand / 2;
                    b = a + kMinAbstand;
                }
            } else {
                b = std::max(b, 0.0F);
                if (a <= b) {
                    a = (a + b) / 2 + kMinAbstand / 2;
                    b = a - kMinAbstand;
                }
            }
        } else {
            // Text on a closed curve may not overlap itself. A span over one lap is cut to just
            // under it by moving the end.
            if (fwd && b > fA && a < b - fA) {
                b = fA + a - kMinAbstand;
            } else if (!fwd && b < 0 && b + fA < a) {
                b = a + kMinAbstand - fA;
            }
            ShiftIntoCurve(a, b, false, A);
        }
    } else {
        // The old start is needed to tell whether the handle has passed the end on this move.
        const float old = a;
        a = s;
        if (ends) {
            if (fwd && a >= b) {
                a = b - kMinAbstand;
            } else if (!fwd && a <= b) {
                a = b + kMinAbstand;
            }
        } else {
            if (fwd) {
                // An end at 450 on a length of 400 is the same place as 50. A start dragged from
                // 100 to 30 passes that place, so the end is brought down to 50 and the text
                // becomes short.
                if (b > fA && old > b - fA && a < b - fA) {
                    b -= fA;
                }
                // The start must lie behind the end. 350 with an end at 50 becomes -50, and
                // ShiftIntoCurve makes that 350 and 450.
                if (a >= b) {
                    a -= fA;
                }
            } else {
                // The same two steps for text that runs backward, where the end lies below the
                // start.
                if (b < 0 && old < b + fA && a > b + fA) {
                    b += fA;
                }
                if (a <= b) {
                    a += fA;
                }
            }
            ShiftIntoCurve(a, b, false, A);
        }
    }
    start = a;
    end = b;
    // Derived from the final handles in each mode, so the three values agree.
    middle = (a + b) / 2;
}

void CTextBaustein::AdjustEnd(float s, bool symmetric, float& start, float& middle,
                              float& end) const {
    const double A = KurvenLaenge(m_pHelpline);
    const float fA = float(A);
    const bool ends = HelplineHasEnds();
    const bool fwd = IsForward();
    float a = start;
    float b = end;
    if (ends) {
        s = std::clamp(s, 0.0F, fA);
    }
    if (m_nSelection == kAuswahlGroesse) {
        // The counterpart of AdjustStart with the end as the leading handle; a is computed first
        // because it needs the old b.
        a = s - b + a;
        b = s;
        if (ends) {
            if (fwd && a < 0) {
                // The end takes back what the start falls short of 0, so the span keeps its
                // length.
                b -= a;
                a = 0;
            } else if (!fwd && a > fA) {
                b -= a - fA;
                a = fA;
            }
        } else {
            ShiftIntoCurve(a, b, true, A);
        }
    } else if (symmetric) {
        float m = s - b;
        if (m > fA / 2) {
            m -= fA;
        } else if (m < -fA / 2) {
            m += fA;
        }
        b += m;
        a -= m;
        if (ends) {
            if (fwd) {
                // The start, which moves against the end, is held on the line before the two are
                // tested for crossing.
                a = std::max(a, 0.0F);
                if (a >= b) {
                    a = (a + b) / 2 - kMinAbstand / 2;
                    b = a + kMinAbstand;
                }
            } else {
                a = std::min(a, fA);
                if (a <= b) {
                    a = (a + b) / 2 + kMinAbstand / 2;
                    b = a - kMinAbstand;
                }
            }
        } else {
            if (fwd && a < 0 && a + fA < b) {
                // A span over one lap is cut by moving the start, since the end is the handle
                // being held.
                a = b + kMinAbstand - fA;
            } else if (!fwd && a > fA && a - fA > b) {
                a = b + fA - kMinAbstand;
            }
            ShiftIntoCurve(a, b, true, A);
        }
    } else {
        const float old = b;
        b = s;
        if (ends) {
            if (fwd && b <= a) {
                b = a + kMinAbstand;
            } else if (!fwd && b >= a) {
                b = a - kMinAbstand;
            }
        } else {
            if (fwd) {
                // A start at -50 on a length of 400 is the same place as 350. An end dragged from
                // 300 to 370 passes it, so the start becomes 350 and 20 remain.
                if (a < 0 && old < a + fA && b > a + fA) {
                    a += fA;
                }
                if (b < a) {
                    b += fA;
                }
            } else {
                if (a > fA && old > a - fA && b < a - fA) {
                    a -= fA;
                }
                if (b >= a) {
                    b -= fA;
                }
            }
            // The end is the one brought into the curve; the start may be left outside.
            ShiftIntoCurve(a, b, true, A);
        }
    }
    start = a;
    end = b;
    middle = (a + b) / 2;
}

void CTextBaustein::AdjustMiddle(float s, float& start, float& middle, float& end) const {
    const double A = KurvenLaenge(m_pHelpline);
    const float fA = float(A);
    const bool fwd = IsForward();
    // The span keeps its length and moves by t; only the distance moved is limited.
    float t = s - middle;
    if (HelplineHasEnds()) {
        const float lo = fwd ? start : end;
        const float hi = fwd ? end : start;
        // A span of 20 to 120 asked to move by -50 moves by -20 and stops at the line's start.
        if (lo + t < 0) {
            t = -lo;
        }
        if (hi + t > fA) {
            t = fA - hi;
        }
        start += t;
        end += t;
    } else {
        start += t;
        end += t;
        // The smaller position leads: the start for forward text, the end for backward text.
        ShiftIntoCurve(start, end, !fwd, A);
    }
    middle = (start + end) / 2;
}

// ---- caret -----------------------------------------------------------------

bool CTextBaustein::CalcCaretFrame(CTextController& controller) const {
    // Kept for the comparison at the end: the result is true when the caret frame has changed.
    const TextCaretRahmen before = controller.m_Caret;
    controller.m_nHelplineId = GetId(m_pHelpline);
    CSpline curve;
    if (controller.m_nHelplineId != 0 && HelplineCurve(curve)) {
        float S = 1.0F;
        float W = 1.0F;
        float J = 0.0F;
        // The factors needed to turn a letter's stored size and width into what the layout shows.
        GetFitFactors(S, W, J);
        const auto* letter = dynamic_cast<const CBuchstabe*>(controller.GetCurrentLetter());
        double h = 0.0;
        double position = 0.0;
        double half = 0.0;
        if (letter != nullptr) {
            h = letter->m_nGroesse * double(S);
            // Distance plus shift is the letter's middle, as Berechne stored it; half a width
            // further on lies its far side, where the caret goes.
            position = double(letter->m_fPathDistance) + letter->m_fPathShift;
            half = letter->GetAdvanceWidth() * double(S) * W / 2;
        } else {
            const CBuchstabe* first = GetFirstLetter();
            // Without a current letter the caret sits at the start of the text, with the first
            // letter's size or the controller's default in an empty line.
            h = first != nullptr ? first->m_nGroesse : controller.m_nDefaultSize;
            position = m_fStart;
            switch (GetAlignment()) {
            case kAusrichtungMitte:
                controller.m_dCaretPos = m_fMiddle;
                break;
            case kAusrichtungRechts:
                controller.m_dCaretPos = m_fEnd;
                break;
            default:
                controller.m_dCaretPos = m_fStart;
                break;
            }
        }
        int m = 0;
        if (CZeile* line = GetFirstLine()) {
            std::vector<CBuchstabe*> letters;
            SammleBuchstaben(*line, letters);
            for (const CBuchstabe* l : letters) {
                // The layout takes its height offset from the largest size, so the caret needs the
                // same value to stand on the letters' baseline.
                m = std::max<int>(m, l->m_nGroesse);
            }
        }
        const TextLayoutSchritte schritte(*this, curve);
        const double offset = schritte.VertikalerVersatz(m) * S;
        const int d = GetDirection();
        const CFloatVect normal = curve.GetTangentWrapped(position).GetNormal();
        // Angle and offset follow the same formulas as Berechne; a change there must be made here
        // too, or caret and letters drift apart.
        const double angle =
            IsUpright() ? 0.0 : std::atan2(double(normal.y), double(normal.x)) - d * kHalbPi;
        CFloatVect n = normal;
        if (n.GetLength() > 0.0) {
            n.SetLength(-d * offset);
        }
        const CFloatVect p = curve.GetPointWrapped(position) + n;
        // Half a width is added here, where Berechne subtracts it: the caret wants the end of the
        // letter, not its start.
        controller.m_Caret.punkt = CFloatVect(Gekappt(p.x + std::cos(angle) * half),
                                              Gekappt(p.y + std::sin(angle) * half));
        controller.m_Caret.breite = kCaretBreite;
        controller.m_Caret.hoehe = h;
        // The curve's angle is in radians and is converted to degrees before it is taken from the
        // controller's rotation.
        controller.m_Caret.drehung = controller.m_dRotation - angle * 180.0 / CHelplineBaustein::kPi;
        controller.m_Caret.neigung = controller.m_dSlant;
    } else {
        controller.m_Caret.breite = kCaretBreite;
        controller.m_Caret.hoehe = controller.m_nDefaultSize * controller.m_dSizeFactor;
        CFloatVect p = controller.m_CaretPoint;
        double drehung = controller.m_dRotation;
        double neigung = controller.m_dSlant;
        CTransform2D m;
        GetTransform(m);
        // Without a help line the caret point is transformed about the block's reference point,
        // like the letters of the block.
        p = m.Transform(p - m_RefPoint) + m_RefPoint;
        double sx = 0;
        double sy = 0;
        // Fills drehung and neigung with the block's own angle and slant, which are then added to
        // the controller's.
        GetTransformValues(sx, sy, drehung, neigung);
        controller.m_Caret.punkt = p;
        controller.m_Caret.drehung = controller.m_dRotation + drehung;
        controller.m_Caret.neigung = controller.m_dSlant + neigung;
    }
    return !(controller.m_Caret == before);
}

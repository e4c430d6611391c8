// The complex fill beside its stitches: the contours (or the filled area) in
// the colours of the view, the jump line from the previous object, then the
// stitches. The filled area is one PolyPolygon by the winding rule, sampled
// every 3 device pixels and bounded in its point count.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "geometry/Spline.h"
#include "geometry/Transform2D.h"
#include "model/ObjektFarben.h"
#include "model/darstellung/GeraeteEinheiten.h"
#include "model/darstellung/ObjektZeichnen.h"
#include "model/darstellung/StichNadel.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/zeichnen/DCAbbildung.h"
#include "model/outline/zeichnen/ZeichenFarben.h"
#include "model/segment/SegmentObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

using namespace zeichenfarben;

namespace {

// The filled area is sampled every 3 pixels, with 5 to 10,000 steps; below
// 100 steps no buffer is tried.
constexpr double kSchrittPixel = 3.0;
// These limits apply to the whole area and not to each contour, because FuellSchritte is given the
// summed length.
constexpr int kMinSchritte = 5;
constexpr int kMaxSchritte = 10000;
constexpr int kMinSchritteSpeicher = 100;
constexpr int kPufferReserve = 10;
// Flag bits of the stitches-only drawing, kept while it runs.
constexpr DWORD kNurSticheBits = 0x600003F;
// Bits the stitch drawing reports back to the caller.
constexpr DWORD kRueckmeldeBits = 0x8300000;

// The spline's points at every step of its length (forwards or backwards),
// the far end included, mapped to device pixels; at most `platz` written.
int AppendSplinePolygon(const CSpline& spline, CFloatVect origin, double step, bool forward,
                        POINT* out, int platz, const CDCAbbildung& abbildung,
                        const CTransform2D* t) {
    // A length of 10 with step 4 gives points at 0, 4, 8 and 10, or at 10, 6, 2 and 0 backwards.
    // The step must be positive, or the loop would stay at its start until the room runs out.
    const double laenge = spline.GetLength();
    int n = 0;
    // Adds one point and advances n. SplitLength turns a distance along the spline into a segment
    // and a parameter within it; the clamp keeps rounding from asking for a point beyond the ends.
    const auto punkt = [&](double s) {
        int16_t segment = 0;
        const double tt = spline.SplitLength(std::clamp(s, 0.0, laenge), segment);
        out[n++] = abbildung.Abbilden(CTransform2D::Transform(t, origin + spline.GetPoint(tt, segment)));
    };
    // The loop stops one place early to keep room for the far end: with room for 3 points, the
    // example above writes 0, 4 and 10.
    for (double s = 0.0; s < laenge && n < platz - 1; s += step) {
        punkt(forward ? s : laenge - s);
    }
    if (n < platz) {
        punkt(forward ? laenge : 0.0);
    }
    return n;
}

}  // namespace

int COutlineObject::FuellSchritte(double length, double unitsPerPixel, double& step) {
    step = kSchrittPixel * unitsPerPixel;
    // If the scale gives no usable step, the count is set above the upper limit, so the branch for
    // long contours works out the step and no division by zero occurs.
    const double n = step > 0.0 ? length / step : double(kMaxSchritte) + 1.0;
    // At 0.5 units per pixel the step is 1.5: a length of 300 gives 200 steps, a length of 3 is
    // raised to 5 steps of 0.6, and a length of 60000 is cut from 40000 to 10000 steps of 6.
    if (n < kMinSchritte) {
        step = length / kMinSchritte;
        return kMinSchritte;
    }
    if (n > kMaxSchritte) {
        step = length / kMaxSchritte;
        return kMaxSchritte;
    }
    return int(n);
}

void COutlineObject::DrawFlaecheGefuellt(CDC* dc, CFloatVect origin, const CTransform2D* t) {
    if (m_Aussenkurve.GetSize() < 2 || dc == nullptr) {
        return;
    }
    // The outer contour first, then the holes (backwards), then the
    // secondary contours.
    struct Teil {
        // Points into the object's own contours without owning them, so those must not change
        // while the parts are in use.
        const CSFloatVectArray* kontur;
        // By the winding rule, directions are added up. Where a hole is stored in the same sense
        // as the outer contour, running it backwards brings the count inside from 1 to 0, and the
        // hole stays unfilled.
        bool vorwaerts;
    };
    std::vector<Teil> teile{{&m_Aussenkurve, true}};
    teile.reserve(size_t(1 + m_Lochkurven.GetCount() + m_Nebenkonturen.GetCount()));
    for (int k = 0; k < m_Lochkurven.GetCount(); ++k) {
        // Holes and secondary contours need at least three points to enclose anything; shorter
        // ones are left out.
        if (m_Lochkurven.GetAt(k)->GetSize() > 2) {
            teile.push_back({m_Lochkurven.GetAt(k), false});
        }
    }
    for (int k = 0; k < m_Nebenkonturen.GetCount(); ++k) {
        if (m_Nebenkonturen.GetAt(k)->GetSize() > 2) {
            teile.push_back({m_Nebenkonturen.GetAt(k), true});
        }
    }
    // Runs parallel to teile: the spline at i belongs to the part at i, both here and in the
    // drawing loop.
    std::vector<CSpline> splines(teile.size());
    double gesamt = 0.0;
    int knoten = 0;
    for (size_t i = 0; i < teile.size(); ++i) {
        splines[i].Create(*teile[i].kontur, CSpline::OptionClosed, -1, -1);
        gesamt += splines[i].GetLength();
        knoten += teile[i].kontur->GetSize();
    }
    // Without any length there is nothing to fill, and FuellSchritte would return a step of 0.
    if (gesamt <= 0.0) {
        return;
    }
    const CDCAbbildung abbildung(*dc);
    double schritt = 0.0;
    // One step serves all parts, so their points together stay near n, however many contours there
    // are.
    int n = FuellSchritte(gesamt, abbildung.EinheitenProPixel(), schritt);
    std::vector<POINT> punkte;
    for (;;) {
        try {
            // Each part can add a broken last step and its far end to its share of n, hence 3
            // places per part. Lengths 280 and 20 at step 1.5 give n = 200 but write 188 + 15 =
            // 203 points. The knots and the reserve are extra room.
            punkte.resize(size_t(3 * int(teile.size()) + n + knoten + kPufferReserve));
            break;
        } catch (const std::bad_alloc&) {
            // Halving the count while doubling the step still covers the full length, only more
            // coarsely. From 10000 steps the last try is made with 156; the next half, 78, gives
            // up without drawing. The limit is tested only after a failure, so an area that starts
            // with 40 steps still gets one try.
            n /= 2;
            schritt *= 2.0;
            if (n < kMinSchritteSpeicher) {
                return;
            }
        }
    }
    std::vector<int> anzahlen;
    anzahlen.reserve(teile.size());
    int geschrieben = 0;
    for (size_t i = 0; i < teile.size(); ++i) {
        // The parts share one buffer, each beginning where the previous one ended, so the room
        // left shrinks as they are written.
        const int platz = int(punkte.size()) - geschrieben;
        const int k = AppendSplinePolygon(splines[i], origin, schritt, teile[i].vorwaerts,
                                          punkte.data() + geschrieben, platz, abbildung, t);
        // PolyPolygon reads the points in sequence by these counts, so a part enters the list only
        // with the points it really wrote.
        if (k > 0) {
            anzahlen.push_back(k);
            geschrieben += k;
        }
    }
    // The points are device pixels already, worked out with abbildung, which was taken from the DC
    // before this object was set up. It must live until the polygons are drawn.
    GeraeteEinheiten geraet(*dc);
    // SetPolyFillMode returns the previous mode, or 0 if it fails; so only a non-zero value is put
    // back at the end. Pen and brush are those selected by the caller.
    const int vorher = dc->SetPolyFillMode(WINDING);
    if (anzahlen.size() == 1) {
        dc->Polygon(punkte.data(), anzahlen[0]);
    } else if (!anzahlen.empty()) {
        dc->PolyPolygon(punkte.data(), anzahlen.data(), int(anzahlen.size()));
    }
    if (vorher != 0) {
        dc->SetPolyFillMode(vorher);
    }
}

int COutlineObject::DrawStiche(CDC* dc, CFloatVect offset, CDarstellungsKontext* drawing) {
    // Stands in when the caller passes no context, so the code below can use dk throughout; its
    // changes are then lost on return.
    CDarstellungsKontext vorgabe;
    CDarstellungsKontext& dk = drawing != nullptr ? *drawing : vorgabe;
    const DWORD voll = dk.m_dwFlags;
    DWORD flags = voll;
    bool sprung = false;
    const bool nurStiche = drawing == nullptr || (voll & DarstellungsFlag::EinfacheStiche) != 0;
    if (nurStiche) {
        // The base drawing sees only the flags meant for it. Afterwards the caller's flags return,
        // except for the report bits, which are taken from what the base drawing left behind.
        dk.m_dwFlags = voll & kNurSticheBits;
        // A return of 0 from the base is remembered as a pending jump line, which
        // ZeichneKonturenBeiStichen then draws to the first stitch.
        sprung = CStichObject::DrawStiche(dc, offset, drawing) == 0;
        dk.m_dwFlags = (voll & ~kRueckmeldeBits) | (dk.m_dwFlags & kRueckmeldeBits);
    } else {
        AbgleichNadel(dk, (voll & DarstellungsFlag::ObjektNadel) != 0);
    }
    if (dc == nullptr || !(dk.m_bKoordinatenAlleNadeln || dk.IsNadelSichtbar())) {
        // Hidden, the stitches are not walked but still hand on the needle
        // they change to, as a walk of them does.
        if (dc != nullptr && !nurStiche) {
            UebernimmStichNadel(dk.m_Zustand, *this);
        }
        return 1;
    }
    // An object without a usable outer contour is switched to the filled construction view in this
    // mode. Only the local flags change here; they reach the caller's context at the end.
    if (m_Aussenkurve.GetSize() < 2 && (flags & kLeereKonturAnsicht) != 0 &&
        (flags & DarstellungsFlag::Zeichnen) != 0) {
        flags &= ~(DarstellungsFlag::Bearbeitungsfarben | DarstellungsFlag::Tabellenfarben);
        flags |= DarstellungsFlag::Konstruktion | DarstellungsFlag::GefuellteAnsicht |
                 DarstellungsFlag::Kurvig;
    }
    // Both contour marks must differ from -1; a single -1 turns the contour drawing off, even with
    // the flag set.
    const bool konstruktion = (flags & DarstellungsFlag::Konstruktion) != 0 &&
                              dk.m_nKonturMarkeA != -1 && dk.m_nKonturMarkeB != -1;
    if (konstruktion) {
        ZeichneKonturenBeiStichen(dc, offset, dk, flags, sprung);
    } else if ((flags & DarstellungsFlag::EinfacheStiche) == 0) {
        // With EinfacheStiche the stitches were drawn at the top already, so they are not drawn a
        // second time.
        CStichObject::DrawStiche(dc, offset, &dk);
    }
    if (drawing != nullptr) {
        drawing->m_dwFlags = (flags & ~kRueckmeldeBits) | (drawing->m_dwFlags & kRueckmeldeBits);
    }
    return 1;
}

void COutlineObject::ZeichneKonturenBeiStichen(CDC* dc, CFloatVect offset, CDarstellungsKontext& dk,
                                               DWORD flags, bool sprung) {
    const CTransform2D* t = dk.m_pTransform;
    int modus = ((flags & DarstellungsFlag::Kurvig) != 0
                     ? KonturModus::Schliessen
                     : KonturModus::Schliessen | KonturModus::SplineOption) |
                KonturModus::AlleSegmente;
    // Takes back the closing flag that both variants above include, leaving the contours as open
    // lines.
    if ((flags & kNichtSchliessen) != 0) {
        modus &= ~KonturModus::Schliessen;
    }
    // One colour per role for this view.
    COLORREF farbe[kRollenAnzahl];
    const bool getauscht = (flags & DarstellungsFlag::FarbenGetauscht) != 0;
    for (int r = 0; r < kRollenAnzahl; ++r) {
        // The first match wins: editing colours, then the table, then the context's override, and
        // last the needle's palette entry. PALETTEINDEX names a place in the DC's palette, not an
        // RGB value.
        if ((flags & DarstellungsFlag::Bearbeitungsfarben) != 0) {
            farbe[r] = getauscht ? kHellgrau : kSchwarz;
        } else if ((flags & DarstellungsFlag::Tabellenfarben) != 0) {
            farbe[r] = GetObjektFarbe(kTabelle[r] + 1);
        } else if (dk.m_crOverride != kKeineFarbe) {
            farbe[r] = dk.m_crOverride;
        } else {
            farbe[r] = PALETTEINDEX(WORD(GetNadel() + (getauscht ? kZweiteNadelfarbe : 0)));
        }
    }
    if ((flags & DarstellungsFlag::GefuellteAnsicht) != 0) {
        farbe[kRolleLagen] = GetObjektFarbe(kTabelle[kRolleLagen] + 1);
    }
    const int breite = (flags & kBreitAlle) != 0 ? kBreit : 0;
    CPen pen(PS_SOLID, breite, farbe[kRolleAussen]);
    CPen* altPen = dc->SelectObject(&pen);
    if ((flags & DarstellungsFlag::PunktMarken) != 0) {
        DrawStartEnde(dc, offset, t, (flags & kReferenzMarken) != 0);
    }
    CBrush flaeche(farbe[kRolleAussen]);
    // DrawFlaecheGefuellt selects nothing itself, so this brush and the pen above decide how the
    // filled area looks.
    CBrush* altPinsel = dc->SelectObject(&flaeche);
    const CFloatVect origin = offset + m_Startpunkt;
    if (sprung) {
        // The jump ends at the first stitch, or at the object's start point if it has no stitches.
        const CFloatVect ziel = CTransform2D::Transform(
            t, origin + (m_Stiche.GetSize() > 0 ? CFloatVect(m_Stiche.GetAt(0)) : CFloatVect()));
        // The filled view only moves the position there and draws no line.
        if ((flags & DarstellungsFlag::GefuellteAnsicht) != 0) {
            dk.MoveTo(dc, ziel);
        } else {
            dk.LineTo(dc, ziel, dk.m_Zustand.GetNadel() == GetNadelAtStich(-1));
        }
    }
    if ((flags & DarstellungsFlag::GefuellteAnsicht) == 0) {
        ZeichneKonturlinien(dc, origin, t, farbe, breite, modus);
    } else {
        DrawFlaecheGefuellt(dc, origin, t);
    }
    // Comes after the contours so that its output lies on top of them. The qualified name calls
    // the base version directly; an unqualified call would lead back into this class's DrawStiche.
    CFlaechenObject::DrawStiche(dc, offset, &dk);
    dc->SelectObject(altPinsel);
    dc->SelectObject(altPen);
    if ((flags & DarstellungsFlag::EinfacheStiche) == 0) {
        // Sets the position back to the object's start, so the stitches begin there and not where
        // the drawing before them ended.
        dk.MoveTo(dc, CTransform2D::Transform(t, origin));
        CStichObject::DrawStiche(dc, offset, &dk);
    }
    const CFloatVect ende = m_Stiche.GetSize() > 0 ? CFloatVect(m_Stiche.GetAt(m_Stiche.GetSize() - 1))
                                                   : m_EndOffset;
    // Leaves the position at the last stitch, or at the end offset without stitches, so whatever
    // is drawn next with this context carries on from the object's end.
    dk.MoveTo(dc, CTransform2D::Transform(t, origin + ende));
}

void COutlineObject::ZeichneKonturlinien(CDC* dc, CFloatVect origin, const CTransform2D* t,
                                         const COLORREF* farbe, int breite, int modus) {
    CBrush weiss(kWeiss);
    CBrush* altPinsel = dc->SelectObject(&weiss);
    int loch = 0;
    int insel = 0;
    int linie = 0;
    int neben = 0;
    int verzahnung = 0;
    bool lageVorhanden = false;
    CFloatVect lageA;
    CFloatVect lageB;
    CSFloatVectArray abgebildet;
    // All indices at zero stand for the outer contour, so the body runs once before
    // NextKonturIndex is first asked for another.
    do {
        if (verzahnung > 0 && IsAutoVerzahnungslinie(verzahnung - 1)) {
            // In a do loop, continue jumps to the condition, so the indices still advance and the
            // loop cannot hang on a skipped line.
            continue;
        }
        const CSFloatVectArray& kontur = *GetKontur(loch, insel, linie, neben, verzahnung);
        // Several indices can be set at once, so the order of the tests decides: with loch = 2 and
        // insel = 1 the contour counts as an island, not as a hole.
        const int rolle = verzahnung > 0 ? kRolleSchnitte
                          : linie > 0    ? kRolleLagen
                          : insel > 0    ? kRolleInsel
                          : loch > 0     ? kRolleLoch
                          : neben > 0    ? kRolleNeben
                                         : kRolleAussen;
        const bool offen = rolle == kRolleLagen || rolle == kRolleSchnitte;
        // The working copy takes the transform, so the stored contour stays unchanged; the same
        // array is reused on each pass.
        abgebildet.Copy(kontur);
        for (int i = 0; i < abgebildet.GetSize(); ++i) {
            CSFloatVect& p = abgebildet.ElementAt(i);
            p.AssignVect(CTransform2D::Transform(t, origin + p));
        }
        CPen pen(PS_SOLID, breite, farbe[rolle]);
        CPen* altPen = dc->SelectObject(&pen);
        // The origin is already part of the copied points, so a zero origin is passed; otherwise
        // it would be added twice.
        DrawKontur(dc, CFloatVect(), &abgebildet, -1, offen ? modus & ~KonturModus::Schliessen : modus,
                   CSFloatVect());
        if (rolle == kRolleLagen && verzahnung == 0 && abgebildet.GetSize() > 0) {
            CFloatVect c = abgebildet.GetAt(0);
            CFloatVect d = abgebildet.GetAt(abgebildet.GetSize() - 1);
            // Each direction line is joined to the one before it by two dotted lines, end to end;
            // the first has no predecessor and is only remembered.
            if (lageVorhanden) {
                if (EndenpaarTest(lageA, lageB, c, d)) {
                    std::swap(c, d);
                }
                CPen punktiert(PS_DOT, 0, farbe[rolle]);
                dc->SelectObject(&punktiert);
                DrawLinie(dc, lageA, c);
                DrawLinie(dc, lageB, d);
                // The dotted pen is destroyed at the end of this block, so the solid one must be
                // back in the DC before that.
                dc->SelectObject(&pen);
            }
            // The ends are stored after a possible swap, so the next line is matched to the order
            // used here and the connections keep to their sides.
            lageA = c;
            lageB = d;
            lageVorhanden = true;
        }
        dc->SelectObject(altPen);
    } while (NextKonturIndex(loch, insel, linie, neben, verzahnung));
    dc->SelectObject(altPinsel);
}

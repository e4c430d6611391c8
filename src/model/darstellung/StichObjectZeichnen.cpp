// Drawing a stitch object's stitches through the drawing context: runs of
// whole design points cut at functions, hidden stitches, jumps and full
// lists, with the machine state of the context following the object.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "geometry/GeoMath.h"
#include "geometry/Transform2D.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/SymbolGlyph.h"
#include "model/darstellung/RealistischeAusgabe.h"
#include "model/darstellung/StichNadel.h"
#include "platform/gdi/DC.h"

namespace {

// Runs are drawn in pieces of at most this many points.
constexpr int kMaxPunkte = 1000;
// Drawing modes of the stitch-data edit mode: the stitch after the current
// one only; the wider neighbourhood.
constexpr int kModusNaechster = 2;
constexpr int kModusUmgebung = 3;
// Result bits of DrawKonstruktion.
constexpr int kKeinVorheriger = 0x1;
constexpr int kKeinNaechster = 0x2;

// Every stitch of a pass goes through here: RoundToInt's own steps, inline.
POINT Punkt(CFloatVect p) {
    return POINT{RoundHalfAwayFromZero(p.x), RoundHalfAwayFromZero(p.y)};
}

// Whole device points go back to vectors here, since the context's MoveTo and LineTo take a
// CFloatVect.
CFloatVect Vect(POINT p) {
    return CFloatVect(p.x, p.y);
}

// The machine's stitch length, the larger axis difference.
int MaxNorm(POINT a, POINT b) {
    const int64_t d = std::max(std::abs(int64_t(a.x) - b.x), std::abs(int64_t(a.y) - b.y));
    return int(std::min<int64_t>(d, INT32_MAX));
}

}  // namespace

// Matches needle, needle status and drill state between object and context, in one direction per
// call. With objectToState the context takes the object's values; otherwise the object's own
// members are overwritten, so that a drawing pass can change the object.
void CStichObject::AbgleichNadel(CDarstellungsKontext& drawing, bool objectToState) {
    CMaschinenZustand& zustand = drawing.m_Zustand;
    if (objectToState) {
        zustand.SetNadel(m_nNadel);
        zustand.m_NadelStatus = uint8_t(m_wFlags & ObjektFlag::NadelStatus);
        zustand.m_Bohren = (m_wFlags & ObjektFlag::Bohrer) != 0 ? 1 : 0;
        return;
    }
    m_nNadel = int16_t(zustand.GetNadelOderFarbcode());
    // The three state bits are cleared before the context's values are put in, while the other
    // object flags keep their value. Farbcode is set in this direction only, because it tells how
    // the number just stored in m_nNadel is to be read.
    WORD flags = WORD(m_wFlags & ~(ObjektFlag::NadelStatus | ObjektFlag::Bohrer | ObjektFlag::Farbcode));
    flags |= WORD(zustand.m_NadelStatus & ObjektFlag::NadelStatus);
    if (zustand.m_Bohren != 0) {
        flags |= ObjektFlag::Bohrer;
    }
    if (zustand.IsFarbcodeModus()) {
        flags |= ObjektFlag::Farbcode;
    }
    m_wFlags = flags;
}

// Brings the pen to the object's first point and prepares the context for its stitches. False
// means that the stitches are not to be drawn; both callers then move straight to the object's end
// and still report 1.
bool CStichObject::ZeichneEinstieg(CDC* dc, CDarstellungsKontext& drawing, CFloatVect einstieg) {
    const bool bohrer = (m_wFlags & ObjektFlag::Bohrer) != 0;
    if (bohrer) {
        drawing.MoveTo(dc, einstieg);
    } else {
        // The way from the previous object is a jump line under the same
        // needle, else a move.
        drawing.LineTo(dc, einstieg, drawing.m_Zustand.GetNadelOderFarbcode() == m_nNadel);
    }
    const bool nadelAn = (m_wFlags & ObjektFlag::NadelStatus) != 0;
    if (nadelAn || bohrer) {
        // The flag is cleared in the caller's context and not set again here, so it also stays off
        // for what is drawn after this object.
        drawing.m_dwFlags &= ~DarstellungsFlag::NadelAbhaengig;
    }
    if (drawing.m_pVerimo != nullptr) {
        // With m_pVerimo set, an object whose needle status is off is left out altogether, even a
        // drilling one.
        if (!nadelAn) {
            return false;
        }
        // The clamp comes before the cast because an unsigned char would wrap: needle 256 would
        // turn into colour 0.
        drawing.m_pVerimo->SetFarbIndex(
            static_cast<unsigned char>(std::clamp(drawing.m_Zustand.GetNadel(), 0, 255)));
    }
    return true;
}

// Walks the stitches first to last, both included, and draws them in runs. The inner loop collects
// points until a function, a hidden stitch, a jump or a full buffer ends the run; the code behind
// it draws the run and deals with the stitch that ended it. Each outer pass uses up at least one
// stitch, so the walk ends. False is returned only when the point buffer cannot be allocated.
bool CStichObject::ZeichneStapel(CDC* dc, CFloatVect origin, CDarstellungsKontext& drawing,
                                 int first, int last) {
    const int n = last + 1;
    // An empty range, such as first 8 with last 3, counts as drawn: the caller goes on to the
    // object's end.
    if (first < 0 || first >= n) {
        return true;
    }
    // One slot more than there are stitches, because the first point is entered twice: as p[0]
    // here and again as p[1] by the first step of the loop. Three stitches at x = 0, 10, 20 fill
    // four slots with 0, 0, 10, 20. The doubled point also gives the first stitch length 0, so no
    // way from outside the range is measured.
    const int m = std::min(n - first + 1, kMaxPunkte);
    std::vector<POINT> punkte;
    try {
        punkte.resize(size_t(std::max(m, 2)));
    } catch (const std::bad_alloc&) {
        return false;
    }
    const CFloatVect basis = origin + m_Startpunkt;
    const CTransform2D* transform = drawing.m_pTransform;
    auto stichPunkt = [&](int i) {
        return Punkt(CTransform2D::Transform(transform, basis + m_Stiche.GetAt(i)));
    };
    const bool bohrer = (m_wFlags & ObjektFlag::Bohrer) != 0;
    const bool marken = (drawing.m_dwFlags & DarstellungsFlag::Einstichpunkte) != 0;
    const int ausblenden = drawing.m_nSticheAusblendenAb;
    const int sprung = drawing.m_nMaximalerStich;
    POINT* p = punkte.data();
    p[0] = stichPunkt(first);
    int neueNadel = 0;
    int i = first;
    while (i < n) {
        // A needle change found in the last run takes effect here, after that run was drawn: the
        // stitch into the change still has the old needle, the next run the new one.
        if (neueNadel > 0) {
            drawing.m_Zustand.SetNadel(neueNadel);
            neueNadel = 0;
        }
        bool versteckt = false;
        bool springen = false;
        // c is the slot the next stitch goes into and, at the same time, the number of points in
        // the run so far; p[0] holds the end of the run before.
        int c = 1;
        while (i < n) {
            p[c] = stichPunkt(i);
            // The length is measured between transformed, rounded points, so the transform's scale
            // decides which stitches reach the two limits.
            const int d = MaxNorm(p[c], p[c - 1]);
            versteckt = versteckt || d >= ausblenden;
            springen = springen || d >= sprung;
            const uint16_t f = m_Stiche.GetAt(i).kind;
            if (f != 0) {
                if ((f & StichFlag::Fadenschneiden) && drawing.m_bFadenschneidenAusblenden) {
                    versteckt = true;
                }
                if (f & StichFlag::Nadelwechsel) {
                    neueNadel = f & StichFlag::NadelMaske;
                }
                // A sequin stitch does not end the run by itself, unlike other functions; its code
                // shares the NadelMaske bits with the needle number.
                if (!(f & StichFlag::Paillette)) {
                    // A function ends the run; the stitch into it belongs to it.
                    if (!versteckt) {
                        ++c;
                        ++i;
                    }
                    // The stitch into a function stays a part of the run even when it is long
                    // enough for a jump. A hidden one is not counted into the run and is stepped
                    // over below.
                    springen = false;
                    break;
                }
                // What lies before the sequin is drawn first, up to the point ahead of it. The
                // last three points move to the front, so that the thread into the sequin's point
                // and out of it belongs to the next polyline and comes after the disc. With c = 5,
                // p[0] to p[3] are drawn, p[3] to p[5] become p[0] to p[2], and c is 2.
                if (c > 2) {
                    drawing.DrawPolyline(dc, p, c - 1);
                    if (marken) {
                        drawing.DrawPunkte(dc, p, c, FALSE);
                    }
                    p[0] = p[c - 2];
                    p[1] = p[c - 1];
                    p[2] = p[c];
                    c = 2;
                }
                // The disc sits on the point before the sequin stitch, p[c - 1], not on the stitch
                // that carries the code.
                drawing.DrawPaillette(dc, CPoint(p[c - 1]),
                                      GetPaillettenModusAusCode(BYTE(f & StichFlag::NadelMaske)),
                                      kKeineFarbe);
            }
            // i and c still stand on this stitch: the run is drawn without it, and the code after
            // the drawing uses it up.
            if (versteckt || springen) {
                break;
            }
            ++i;
            ++c;
            if (c >= m) {
                break;
            }
        }
        if (bohrer) {
            drawing.DrawPunkte(dc, p, c, TRUE);
        } else {
            drawing.DrawPolyline(dc, p, c);
            if (marken) {
                drawing.DrawPunkte(dc, p, c, FALSE);
            }
        }
        // Tested before the jump, so a stitch that reaches both limits is hidden and gets no line.
        // Here p[c] is the hidden stitch's end, outside the c points just drawn.
        if (versteckt) {
            drawing.MoveTo(dc, Vect(p[c]));
            ++i;
            ++c;
        } else if (springen) {
            drawing.MoveTo(dc, Vect(p[c - 1]));
            drawing.LineTo(dc, Vect(p[c]), FALSE);
            ++i;
            ++c;
        }
        // The last point reached starts the next run; without it there would be a gap wherever a
        // run was cut, also at a full buffer.
        p[0] = p[c - 1];
    }
    // A change on the last stitch has no further run that would apply it, yet the next object has
    // to start with that needle.
    if (neueNadel > 0) {
        drawing.m_Zustand.SetNadel(neueNadel);
    }
    return true;
}

// Draws the whole object, or a part of it when the context sets a stitch range. The shortcuts that
// skip the stitches leave position and needle as a full walk would. The result is 1 when the
// object was dealt with, and 0 without a device context, without the Zeichnen flag or when memory
// ran out.
int CStichObject::DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing) {
    CDarstellungsKontext vorgabe;
    if (drawing == nullptr) {
        drawing = &vorgabe;
        if (dc != nullptr) {
            dc->GetClipBox(&vorgabe.m_ClipRect);
        }
    }
    CDarstellungsKontext& dk = *drawing;
    const int n = GetStichAnzahl();
    if (dc == nullptr) {
        return 0;
    }
    dk.AddFortschritt(n);
    AbgleichNadel(dk, (dk.m_dwFlags & DarstellungsFlag::ObjektNadel) != 0);
    const CFloatVect basis = origin + m_Startpunkt;
    const CFloatVect ende =
        CTransform2D::Transform(dk.m_pTransform, basis + (n > 0 ? LetzterStich() : m_EndOffset));
    // A bound of -1 means no stitches at all, 0 and 0 mean all of them, and any other pair is a
    // range for DrawStichBereich.
    const bool keiner = dk.m_nStichVon == -1 || dk.m_nStichBis == -1;
    if (!keiner && (dk.m_nStichVon != 0 || dk.m_nStichBis != 0)) {
        return DrawStichBereich(dc, origin, &dk, dk.m_nStichVon, dk.m_nStichBis);
    }
    // Every way out that does not walk the stitches still hands on the needle
    // they change to, as walking them does.
    if (keiner) {
        UebernimmStichNadel(dk.m_Zustand, *this);
        dk.m_Position = ende;
        const POINT p = Punkt(ende);
        dc->MoveTo(p.x, p.y);
        return 1;
    }
    if (!(dk.m_dwFlags & DarstellungsFlag::Zeichnen)) {
        UebernimmStichNadel(dk.m_Zustand, *this);
        dk.m_Position = RundeVect(ende);
        return 0;
    }
    if (!dk.IsNadelSichtbar()) {
        UebernimmStichNadel(dk.m_Zustand, *this);
        dk.MoveTo(dc, ende);
        return 1;
    }
    // Rounded in the same way as the points in ZeichneStapel, so that the way in ends exactly
    // where the first run starts.
    const CFloatVect einstieg = Vect(Punkt(CTransform2D::Transform(
        dk.m_pTransform, basis + (n > 0 ? CFloatVect(m_Stiche.GetAt(0)) : CFloatVect()))));
    if (!ZeichneEinstieg(dc, dk, einstieg)) {
        UebernimmStichNadel(dk.m_Zustand, *this);
        dk.MoveTo(dc, ende);
        return 1;
    }
    if (n <= 1) {
        if ((m_wFlags & ObjektFlag::NadelStatus) && !(m_wFlags & ObjektFlag::Bohrer) &&
            (dk.m_dwFlags & DarstellungsFlag::Einstichpunkte)) {
            const POINT p = Punkt(einstieg);
            dk.DrawPunkte(dc, &p, 1, FALSE);
        }
        UebernimmStichNadel(dk.m_Zustand, *this);
        dk.MoveTo(dc, einstieg);
        return 1;
    }
    // No needle is taken over separately here: ZeichneStapel sets each change in the state as it
    // passes it.
    const bool ok = ZeichneStapel(dc, origin, dk, 0, n - 1);
    if (!ok) {
        return 0;
    }
    dk.MoveTo(dc, ende);
    return 1;
}

// Draws the stitches first to last, where a last of 0 or less stands for the final stitch. Unlike
// DrawStiche it takes m_EndOffset as the object's end even when there are stitches, and the object
// takes over the context's needle, not the other way round.
int CStichObject::DrawStichBereich(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing,
                                   int first, int last) {
    CDarstellungsKontext vorgabe;
    if (drawing == nullptr) {
        drawing = &vorgabe;
        if (dc != nullptr) {
            dc->GetClipBox(&vorgabe.m_ClipRect);
        }
    }
    CDarstellungsKontext& dk = *drawing;
    AbgleichNadel(dk, false);
    const CFloatVect basis = origin + m_Startpunkt;
    const CFloatVect ende = CTransform2D::Transform(dk.m_pTransform, basis + m_EndOffset);
    if (!(dk.m_dwFlags & DarstellungsFlag::Zeichnen)) {
        dk.m_Position = ende;
        return 0;
    }
    if (!dk.IsNadelSichtbar()) {
        dk.MoveTo(dc, ende);
        return 1;
    }
    const int n = GetStichAnzahl();
    first = std::max(first, 0);
    if (first == 0) {
        if (!ZeichneEinstieg(dc, dk, Vect(Punkt(CTransform2D::Transform(dk.m_pTransform, basis))))) {
            dk.MoveTo(dc, ende);
            return 1;
        }
    } else {
        // Starting one stitch earlier supplies the point the first wanted stitch comes from: first
        // = 5 begins at stitch 4 and so shows the line from 4 to 5.
        --first;
    }
    const int bis = last <= 0 ? n - 1 : std::min(n - 1, last);
    // A start behind the end is pulled back to the last stitch: with 10 stitches, 50 becomes 9.
    if (n > 0 && !ZeichneStapel(dc, origin, dk, std::min(first, n - 1), bis)) {
        return 0;
    }
    dk.MoveTo(dc, ende);
    return 1;
}

// Draws the stitches around the selected point of the stitch-data edit mode. The result bits tell
// which neighbour does not exist; the mode for the next stitch looks forward only and therefore
// reports nothing about the one before.
int CStichObject::DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode, CFloatVect) {
    const int i = context->m_EditAuswahl.m_PunktIndex;
    const int letzter = GetStichAnzahl() - 1;
    const int nichts = mode == kModusNaechster ? kKeinNaechster : kKeinVorheriger | kKeinNaechster;
    if (i < 0 || i > letzter || (i == 0 && letzter < 1)) {
        return nichts;
    }
    const CFloatVect basis = m_Startpunkt + context->m_Position;
    // Draws the line from stitch a to a + 1, so a must lie below the last index; the tests below
    // see to that.
    auto stich = [&](int a) {
        context->DrawStich(dc, basis + m_Stiche.GetAt(a), basis + m_Stiche.GetAt(a + 1), 0);
    };
    if (i == 0) {
        stich(0);
        return mode == kModusNaechster ? 0 : kKeinVorheriger;
    }
    if (i == letzter) {
        if (mode != kModusNaechster) {
            stich(i - 1);
        }
        return kKeinNaechster;
    }
    if (mode == kModusNaechster) {
        stich(i);
    } else if (mode == kModusUmgebung) {
        if (i >= 2) {
            stich(i - 2);
        }
        stich(i - 1);
        stich(i);
        if (i + 2 <= letzter) {
            stich(i + 1);
        }
    } else {
        stich(i - 1);
        stich(i);
    }
    return 0;
}

// Puts symbols at stops, trims and needle changes and returns the number of stitches, not of
// symbols. The context's needle follows the changes and keeps the last one afterwards.
int CStichObject::DrawFunktionsSymbole(CDC* dc, CEingabeKontext* context,
                                       const CNeedleSet& needles, int kinds) {
    const int n = GetStichAnzahl();
    const CFloatVect basis = m_Startpunkt + context->m_Position;
    CMaschinenZustand& zustand = context->m_Zustand;
    auto symbol = [&](int zelle, CFloatVect pos) {
        if (needles.Contains(zustand.GetNadel())) {
            DrawSymbolGlyph(dc, pos, zelle, kSymbolZelleBreite, kSymbolZelleHoehe, kSymbolBitmap);
        }
    };
    // The function stands on stitch s + 1 and its symbol at stitch s, where the machine is when it
    // happens; a function on stitch 0 therefore gets no symbol.
    for (int s = 0; s + 1 < n; ++s) {
        const uint16_t f = m_Stiche.GetAt(s + 1).kind;
        if ((f & (StichFlag::Stop | StichFlag::Fadenschneiden | StichFlag::Nadelwechsel)) == 0) {
            continue;
        }
        const CFloatVect pos = RundeVect(basis + m_Stiche.GetAt(s));
        if ((f & StichFlag::Stop) && (kinds & kSymbolArtStopp)) {
            symbol(kSymbolStopp, pos);
        }
        if ((f & StichFlag::Fadenschneiden) && (kinds & kSymbolArtSchneiden)) {
            symbol(kSymbolSchneiden, pos);
        }
        if (f & StichFlag::Nadelwechsel) {
            const int nadel = f & StichFlag::NadelMaske;
            // Set even when needle symbols are not wanted, because the filter in symbol() asks for
            // the current needle. Stop and trim symbols of the same stitch were already tested
            // against the old needle, the change itself is tested against the new one.
            zustand.m_Nadel = uint32_t(nadel);
            if (kinds & kSymbolArtNadel) {
                symbol(kSymbolNadelBasis + nadel, pos);
            }
        }
    }
    return n;
}

// The construction of a complex fill: every contour in the colour of its
// role, active or inactive, with the edit preview of the point or contour
// under the mouse, point markers, the joins of the direction lines, and by
// edit level the stitch-direction curves and cut lines with their handles.
#include <algorithm>
#include <cmath>

#include "model/darstellung/ObjektZeichnen.h"
#include "model/outline/punkte/KonturWahl.h"
#include "model/outline/zeichnen/ZeichenFarben.h"
#include "model/segment/SegmentObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

using namespace konturwahl;
using namespace zeichenfarben;

namespace {

// Drawing modes of the element being edited and its rubber-band variants;
// bit 0x2000 of the mode asks for no active contour.
constexpr int kModusNaechster = 2;
// Cleared together by PruefePunkt; mode 5 consists of just these two bits and becomes 0.
constexpr int kRubberbandBits = 0x1 | 0x4;
constexpr int kKeinAktiv = 0x2000;
// The replacement point of the edit preview is drawn.
constexpr uint16_t kErsatzGezeichnet = 0x0400;
constexpr uint16_t kEcke = 0x0008;

// Cuts the marker size out of the flag word; 0 means that ZeichneKontur draws no point markers.
int MarkenGroesse(DWORD flags) {
    return int((flags & DarstellungsFlag::PunktMarken) >> DarstellungsFlag::PunktMarkenShift);
}

int RolleDerArt(int art) {
    switch (art) {
    case kNeben:
        return kRolleNeben;
    case kLoch:
        return kRolleLoch;
    case kInsel:
        return kRolleInsel;
    case kLagelinie:
        return kRolleLagen;
    case kVerzahnung:
        return kRolleSchnitte;
    default:
        return kRolleAussen;
    }
}

// The next of every contour, the generated interlock lines too.
bool AlleWeiter(COutlineObject& fill, KonturNr& k) {
    // The outer contour has the single number 0 while the other kinds count from 1. With two
    // secondary contours and one hole, the walk from {kAussen, 0} gives {kNeben, 1}, {kNeben, 2},
    // {kLoch, 1}.
    if (k.n < (k.art == kAussen ? 0 : Anzahl(fill, k.art))) {
        ++k.n;
        return true;
    }
    // Kinds without contours are stepped over. This relies on the kind constants being consecutive
    // with kVerzahnung as the last.
    for (int art = k.art + 1; art <= kVerzahnung; ++art) {
        if (Anzahl(fill, art) > 0) {
            k = {art, 1};
            return true;
        }
    }
    return false;
}

}  // namespace

// What one construction drawing carries from step to step.
struct COutlineObject::KonstruktionsLauf {
    CDC* dc = nullptr;
    CEingabeKontext* ctx = nullptr;
    CFloatVect cursor;
    // Contour points are relative to this origin: it is added for drawing and subtracted from the
    // cursor to get a contour point.
    CFloatVect origin;
    Farben farben;
    int m = 0;                  // the drawing mode, changed by the point checks
    bool bearbeiten = false;    // the mode was 5 on entry
    bool keinAktiv = false;
    bool alle = false;          // all layers
    // Set once PruefePunkt has found the current contour, even when the point index fits none of
    // its points.
    bool punktGeprueft = false;
    // Lets inactive contours be drawn outside editing too.
    bool schnittRueckmeldung = false;
    int konturModus = 0;
    CSFloatVectArray* aktuelleKontur = nullptr;  // outer or secondary, point editing
    KonturNr aktiv;             // the contour shown active
    KonturZeiger gruppe;        // dragged with the current contour
    bool lageVorhanden = false;  // a previous direction line's ends are known
    CFloatVect lageA;
    CFloatVect lageB;
};

// Settles the mode first, then draws the contours, the edit level's curves and cuts, and the
// interlock lines on top. The result is 1 when nothing but point 0 is selected and the mode is not
// kModusNaechster, otherwise 0; stitch mode and a division line outside editing hand both drawing
// and result to the base classes.
int COutlineObject::DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode,
                                     CFloatVect cursor) {
    if (context->m_nStichModus != 0) {
        return CStichObject::DrawKonstruktion(dc, context, mode, cursor);
    }
    KonstruktionsLauf lauf{};
    lauf.dc = dc;
    lauf.ctx = context;
    lauf.cursor = cursor;
    lauf.origin = context->m_Position + m_Startpunkt;
    lauf.m = mode & 0xFF;
    lauf.bearbeiten = lauf.m == KonturModus::Bearbeiten;
    lauf.keinAktiv = (mode & kKeinAktiv) != 0;
    const EditAuswahl& a = context->m_EditAuswahl;
    // Captures by reference, so the mode is read at the time of the call. With point 0 of the
    // outer contour on a cut, a mode 3 loses bit 0x1 in PruefePunkt, becomes 2 and yields 0 at the
    // end, but 1 at the early return.
    const auto ergebnis = [&] {
        const bool nichts = a.m_Loch == 0 && a.m_Nebenkontur == 0 && a.m_Insel == 0 &&
                            a.m_Lagelinie == 0 && a.m_Verzahnungslinie == 0 &&
                            a.m_Teilungslinie == 0;
        return nichts && a.m_PunktIndex == 0 && lauf.m != kModusNaechster ? 1 : 0;
    };
    // While editing, the base class draws first and its result is dropped; a selected division
    // line is left to it entirely only outside editing.
    if (lauf.bearbeiten) {
        CFlaechenObject::DrawKonstruktion(dc, context, mode, cursor);
    } else if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::DrawKonstruktion(dc, context, mode, cursor);
    }
    if ((context->m_dwFlags & DarstellungsFlag::Konstruktion) == 0 || dc == nullptr) {
        return ergebnis();
    }
    lauf.farben = WaehleFarben(context->m_dwFlags, context->m_crOverride, GetNadel());
    lauf.alle = AlleLagen(context);
    if (lauf.bearbeiten) {
        CPen pen(PS_SOLID, 0, lauf.farben.aktiv[kRolleAussen]);
        CPen* altPen = dc->SelectObject(&pen);
        CGdiObject* altPinsel = dc->SelectStockObject(NULL_BRUSH);
        DrawStartEnde(dc, context->m_Position, nullptr,
                      (context->m_dwFlags & kReferenzMarken) != 0);
        // The pen is a local of this block, so the old one has to be back in the context before
        // the block ends and destroys it.
        dc->SelectObject(altPen);
        dc->SelectObject(altPinsel);
        // While editing, alle holds on only in rubber-band mode without an insertion. This has to
        // come before PruefePunkt, which makes its extra edge tests depend on it.
        lauf.alle = lauf.alle && context->m_bGummibandEinfuegen == 0 && context->IsGummibandModus();
    }
    // Has to run before the mode is evaluated: on a cut point mode 5 becomes 0 here, so the branch
    // below no longer turns it into Verschieben or Einfuegen.
    PruefePunkt(lauf);
    if (lauf.m == KonturModus::Bearbeiten) {
        if (context->m_bGummibandEinfuegen != 0) {
            lauf.m = KonturModus::Verschieben;
        } else if (lauf.alle) {
            lauf.m = KonturModus::Einfuegen;
        }
    } else if (HasLagenOrSchnitte() && lauf.aktuelleKontur != nullptr) {
        const int stufe = context->m_nStichlagenModus;
        lauf.schnittRueckmeldung =
            (stufe == kModusSchnitte && a.m_Schnitt > 0) ||
            (stufe == kModusPunkte && a.m_PunktIndex >= 0 &&
             IsSchnittAmKnoten(lauf.aktuelleKontur, int16_t(a.m_PunktIndex), false));
    }
    // Built only now because lauf.m is final from here on; ZeichneKontur changes a copy of it for
    // each contour.
    lauf.konturModus = lauf.m | KonturModus::AlleSegmente;
    if ((context->m_dwFlags & DarstellungsFlag::Kurvig) == 0) {
        lauf.konturModus |= KonturModus::SplineOption;
    }
    if (lauf.bearbeiten && context->m_nStichlagenModus == kModusPunkte) {
        DrawAlleStichlagekurven(dc, lauf.origin, lauf.farben.inaktiv[kRolleLagen],
                                lauf.farben.breiteInaktiv, nullptr);
    }
    // The group is filled before the contours are drawn, since ZeichneKontur looks its contour up
    // there to show it active. The null test matters because PruefePunkt sets no current contour
    // while a hole, island, direction line or interlock line is selected.
    if (context->m_bKonturZiehen != 0 && context->m_nStichlagenModus == kModusPunkte &&
        lauf.aktuelleKontur != nullptr) {
        GetVerbundeneKonturen(lauf.aktuelleKontur, lauf.gruppe);
        lauf.gruppe.push_back(lauf.aktuelleKontur);
    }
    ZeichneKonturen(lauf);
    if (lauf.bearbeiten) {
        ZeichneBearbeitung(lauf);
    }
    if (GetVerzahnungslinienAnzahl() > 0) {
        CRect r = DrawVerzahnungsVerbindungen(dc, lauf.origin, lauf.farben.inaktiv[kRolleSchnitte],
                                              lauf.farben.breiteInaktiv, nullptr);
        const CRect linien =
            DrawVerzahnungslinien(dc, lauf.origin, lauf.farben.inaktiv[kRolleSchnitte],
                                  lauf.farben.breiteInaktiv, lauf.konturModus, nullptr);
        if (!linien.IsRectEmpty()) {
            r.UnionRect(&r, &linien);
        }
        AddUpdateRect(*context, r, CFloatVect(0, 0));
    }
    return ergebnis();
}

// Finds the contour whose points are edited and takes the rubber-band bits out of the mode where
// the selected point allows no band. It leaves early, with aktuelleKontur still null, at another
// edit level or when the selection is not an outer or secondary contour.
void COutlineObject::PruefePunkt(KonstruktionsLauf& lauf) {
    const EditAuswahl& a = lauf.ctx->m_EditAuswahl;
    if (a.m_Loch != 0 || a.m_Insel != 0 || a.m_Lagelinie != 0 || a.m_Verzahnungslinie != 0 ||
        lauf.ctx->m_nStichlagenModus != kModusPunkte) {
        return;
    }
    // The clamp keeps an outdated selection within the existing secondary contours: number 4 with
    // two of them gives 2, and 0 is the outer contour.
    lauf.aktuelleKontur = GetKonturByIndex(int16_t(std::clamp(a.m_Nebenkontur, 0, Anzahl(*this, kNeben))));
    lauf.punktGeprueft = true;
    const CSFloatVectArray& k = *lauf.aktuelleKontur;
    const int i = a.m_PunktIndex;
    // An index of -1 or past the end leaves the mode unchanged, but the current contour stays set
    // for the caller.
    if (i < 0 || i >= k.GetSize()) {
        return;
    }
    bool ohneBand = IsSchnittAmKnoten(lauf.aktuelleKontur, int16_t(i), false);
    // With alle the edge after the point counts as well: no band on an edge that is itself a cut,
    // from a start mark to an end mark, nor after the last point of a closed contour. The closed
    // flag is read from point 0.
    if (lauf.alle) {
        const bool schnittKante = i + 1 < k.GetSize() && (k.GetAt(i).kind & SchnittMarke::Start) != 0 &&
                                  (k.GetAt(i + 1).kind & SchnittMarke::Ende) != 0;
        const bool amEnde = i >= k.GetSize() - 1 && (k.GetAt(0).kind & kGeschlossen) != 0;
        ohneBand = ohneBand || schnittKante || amEnde;
    }
    if (ohneBand) {
        lauf.m &= ~kRubberbandBits;
    }
}

void COutlineObject::ZeichneKonturen(KonstruktionsLauf& lauf) {
    const EditAuswahl& a = lauf.ctx->m_EditAuswahl;
    lauf.aktiv = Aktuell(*this, a);
    // Indexed by the contour kind, so the entries must keep the order of the kind constants; the
    // outer contour's 0 never passes the test below.
    const int nummern[] = {0, a.m_Nebenkontur, a.m_Loch, a.m_Insel, a.m_Lagelinie,
                           a.m_Verzahnungslinie};
    // Without a selected point and outside rubber-band mode, the contour before the selected one
    // is shown active: with hole 3 selected it is hole 2. The first of a kind has no predecessor
    // and stays active itself.
    if (a.m_PunktIndex == -1 && !lauf.ctx->IsGummibandModus() && nummern[lauf.aktiv.art] > 1) {
        --lauf.aktiv.n;
    }
    KonturNr k;
    do {
        if (k.art == kVerzahnung && IsAutoVerzahnungslinie(k.n - 1)) {
            // In a do-while loop this jumps to the condition, so AlleWeiter still moves on to the
            // next contour.
            continue;
        }
        ZeichneKontur(lauf, *Kontur(*this, k), k.art, k.n);
    } while (AlleWeiter(*this, k));
}

void COutlineObject::ZeichneKontur(KonstruktionsLauf& lauf, CSFloatVectArray& kontur, int art,
                                   int n) {
    CEingabeKontext* ctx = lauf.ctx;
    CDC* dc = lauf.dc;
    const EditAuswahl& a = ctx->m_EditAuswahl;
    // Outside point editing, with a division line selected or on request of the mode, the
    // selection makes no contour active. A contour of the dragged group still becomes active
    // below, unless a division line is selected.
    const bool gesperrt = lauf.keinAktiv || a.m_Teilungslinie > 0 ||
                          ctx->m_nStichlagenModus != kModusPunkte;
    bool aktiv = !gesperrt && lauf.aktiv == KonturNr{art, n};
    const bool gezogen = a.m_Teilungslinie == 0 &&
                         std::find(lauf.gruppe.begin(), lauf.gruppe.end(), &kontur) != lauf.gruppe.end();
    aktiv = aktiv || gezogen;
    if (art == kVerzahnung && IsVerzahnungsAutomatik() && a.m_Verzahnungslinie == 0 &&
        a.m_Lagelinie == 0 && a.m_Insel == 0 && a.m_Loch == 0 && lauf.farben.ueberschrieben) {
        aktiv = true;
    }
    // Outside editing only active contours are redrawn, unless the cut feedback asks for the
    // others too.
    if (!lauf.bearbeiten && !aktiv && !lauf.schnittRueckmeldung) {
        return;
    }
    const int rolle = RolleDerArt(art);
    const COLORREF farbe = aktiv ? lauf.farben.aktiv[rolle] : lauf.farben.inaktiv[rolle];
    const int breite = aktiv ? lauf.farben.breiteAktiv : lauf.farben.breiteInaktiv;
    int modus = lauf.konturModus;
    // Outer, secondary, hole and island contours are drawn closed, direction and interlock lines
    // open. The comparison needs the closed kinds to come first among the constants.
    if (art <= kInsel) {
        modus |= KonturModus::Schliessen;
    } else {
        modus &= ~KonturModus::Schliessen;
    }
    int i = a.m_PunktIndex;
    int letzter = kontur.GetSize() - 1;
    // A moved cut end: the contours that meet there move together.
    CSFloatVectArray verbunden;
    const CSFloatVectArray* gezeichnet = &kontur;
    if (lauf.bearbeiten && HasLagenOrSchnitte() && lauf.punktGeprueft && aktiv && !lauf.alle &&
        ctx->m_bKonturZiehen == 0 && i >= 0 && i <= letzter &&
        IsSchnittAmKnoten(&kontur, int16_t(i), false)) {
        int16_t index = int16_t(i);
        if (ctx->m_bGummibandEinfuegen == 0) {
            // The test for the last point comes first so that i + 1 is never passed on as an index
            // past the end.
            if (i == letzter || HabenGemeinsamenSchnitt(&kontur, int16_t(i), int16_t(i + 1))) {
                modus |= KonturModus::OhnePfeil;
            }
        } else if (VerbindeKonturenAmSchnitt(&kontur, index, verbunden)) {
            // Curve, index and last index change together, because the index chosen further down
            // is applied to gezeichnet and no longer to kontur.
            gezeichnet = &verbunden;
            i = index;
            letzter = verbunden.GetSize() - 1;
        }
    }
    CPen pen(PS_SOLID, breite, farbe);
    CBrush pinsel(lauf.farben.pinsel);
    CPen* altPen = dc->SelectObject(&pen);
    CBrush* altPinsel = dc->SelectObject(&pinsel);
    if (kontur.GetSize() > 0) {
        int index = -1;
        // The preview index stays -1 for inactive and dragged contours. Without a selected point
        // it is the last point, so a contour of five points gets 4; only alle in rubber-band mode
        // keeps -1.
        if (aktiv && !gezogen && i <= letzter) {
            index = i;
            if (i == -1) {
                index = lauf.alle && ctx->IsGummibandModus() ? -1 : letzter;
            }
        }
        const bool alt = ctx->IsAlt() != FALSE;
        CRect r;
        if (lauf.bearbeiten && (ctx->m_bKonturZiehen != 0 || alt) && !lauf.alle && aktiv) {
            // The anchor is the point that ends up under the cursor: the start of the drag, else
            // the selected point, else the contour's zero point. It uses m_PunktIndex and not i,
            // which may already count in verbunden.
            const CFloatVect anker = ctx->m_bKonturZiehen != 0 ? ctx->m_KonturZiehStart
                                     : (a.m_PunktIndex >= 0 && a.m_PunktIndex < kontur.GetSize())
                                         ? CFloatVect(kontur.GetAt(a.m_PunktIndex))
                                                                : CFloatVect();
            // With origin 100, anchor 20 and cursor 150 the shift is 30, and the anchor is drawn
            // at 100 + 20 + 30 = 150.
            const CFloatVect d = lauf.cursor - lauf.origin - anker;
            // The shift is applied to a copy, so drawing the preview leaves the contour itself
            // unchanged; with Alt it is drawn in its old place as well.
            CSFloatVectArray bewegt(kontur);
            for (int j = 0; j < bewegt.GetSize(); ++j) {
                CSFloatVect& p = bewegt.ElementAt(j);
                p.AssignVect(CFloatVect(p) + d);
            }
            r = DrawKontur(dc, lauf.origin, &bewegt, -1, modus, CSFloatVect());
            if (alt) {
                const CRect unbewegt = DrawKontur(dc, lauf.origin, &kontur, -1, modus, CSFloatVect());
                r.UnionRect(&r, &unbewegt);
            }
        } else {
            const CSFloatVect ersatz(lauf.cursor - lauf.origin,
                                     uint16_t(ctx->m_wFlaechenForm | kErsatzGezeichnet));
            r = DrawKontur(dc, lauf.origin, gezeichnet, index, modus, ersatz);
        }
        AddUpdateRect(*ctx, r, lauf.origin);
        const int groesse = MarkenGroesse(ctx->m_dwFlags);
        if (groesse > 0) {
            CPen markenStift(PS_SOLID, 0, lauf.farben.markenStift);
            dc->SelectObject(&markenStift);
            for (int j = 0; j < kontur.GetSize(); ++j) {
                const CSFloatVect p = kontur.GetAt(j);
                DrawPunktMarke(dc, lauf.origin + p, groesse, (p.kind & kEcke) != 0, lauf.farben.ecke);
            }
            // markenStift ends with this block, so the contour pen has to be selected again first.
            dc->SelectObject(&pen);
        }
    }
    if (art == kLagelinie && kontur.GetSize() > 0) {
        CFloatVect c = kontur.GetAt(0);
        CFloatVect d = kontur.GetAt(kontur.GetSize() - 1);
        // Joins this direction line to the previous one that was drawn, end to end. A line without
        // points does not get here, so the next join reaches across it.
        if (lauf.lageVorhanden) {
            if (EndenpaarTest(lauf.lageA, lauf.lageB, c, d)) {
                std::swap(c, d);
            }
            // A dotted pen needs width 0 or 1; GDI draws wider ones solid.
            CPen punktiert(PS_DOT, 0, farbe);
            dc->SelectObject(&punktiert);
            DrawLinie(dc, lauf.origin + lauf.lageA, lauf.origin + c);
            DrawLinie(dc, lauf.origin + lauf.lageB, lauf.origin + d);
            dc->SelectObject(&pen);
            for (const CFloatVect& p : {lauf.lageA, lauf.lageB, c, d}) {
                const CFloatVect q = lauf.origin + p;
                const int x = int(std::lround(q.x));
                const int y = int(std::lround(q.y));
                // The point already holds the origin, so the offset is zero. The extra unit keeps
                // the rectangle from being empty: (12.4, 7.6) gives 12 to 13 and 8 to 9.
                AddUpdateRect(*ctx, CRect(x, y, x + 1, y + 1), CFloatVect(0, 0));
            }
        }
        // Stored after a possible swap, so the next line is matched against the order actually
        // drawn.
        lauf.lageA = c;
        lauf.lageB = d;
        lauf.lageVorhanden = true;
    }
    // Both locals must be out of the context before they are destroyed at the end of the method.
    dc->SelectObject(altPinsel);
    dc->SelectObject(altPen);
}

void COutlineObject::ZeichneBearbeitung(KonstruktionsLauf& lauf) {
    CDC* dc = lauf.dc;
    CEingabeKontext* ctx = lauf.ctx;
    const EditAuswahl& a = ctx->m_EditAuswahl;
    const Farben& f = lauf.farben;
    const CFloatVect o = lauf.origin;
    const bool ziehen = ctx->m_bGummibandEinfuegen != 0 && ctx->m_nWerkzeug == 0;
    CRect r(0, 0, 0, 0);
    // Collects the rectangles of the active parts; empty ones are left out, and the first one
    // replaces the zero rectangle.
    const auto dazu = [&](const CRect& s) {
        if (!s.IsRectEmpty()) {
            if (r.IsRectEmpty()) {
                r = s;
            } else {
                r.UnionRect(&r, &s);
            }
        }
    };
    switch (ctx->m_nStichlagenModus) {
    case kModusPunkte: {
        DrawAlleSchnitte(dc, o, f.inaktiv[kRolleSchnitte], f.breiteInaktiv, nullptr);
        const KonturNr k = Aktuell(*this, a);
        // Kinds up to kNeben are the outer and secondary contours; only for these are the cut
        // segments highlighted.
        if (k.art <= kNeben) {
            DrawSchnittsegmente(dc, int16_t(k.n), o, f.aktiv[kRolleSchnitte], f.breiteAktiv);
        }
        return;
    }
    case kModusStichlagen:
        // Inactive lines come first so that the active ones lie on top. Here the direction curves
        // follow the cuts, while the cut level below uses the reverse order.
        DrawAlleSchnitte(dc, o, f.inaktiv[kRolleSchnitte], f.breiteInaktiv, nullptr);
        DrawAlleStichlagekurven(dc, o, f.inaktiv[kRolleLagen], f.breiteInaktiv, nullptr);
        dazu(DrawStichlagekurvenDerKontur(dc, a.m_Stichlage, o, f.aktiv[kRolleLagen], f.breiteAktiv,
                                          true));
        if (!lauf.alle) {
            dazu(DrawStichlagekurveMitGriffen(dc, a.m_Stichlage, o, ziehen, int16_t(a.m_PunktIndex),
                                              lauf.cursor - o, f.aktiv[kRolleLagen], f.breiteAktiv));
        } else if (ctx->m_bNeueLinie != 0) {
            // A new line is drawn from its start, moved by the origin, to the cursor, which
            // already contains the origin.
            dazu(DrawGummibandLinie(dc, o + ctx->m_NeueLinieStart, f.aktiv[kRolleLagen], lauf.cursor));
        } else {
            dazu(DrawEinzelneStichlagekurve(dc, a.m_Stichlage, o, f.aktiv[kRolleLagen],
                                            f.breiteAktiv, true));
        }
        break;
    case kModusSchnitte:
        DrawAlleStichlagekurven(dc, o, f.inaktiv[kRolleLagen], f.breiteInaktiv, nullptr);
        DrawAlleSchnitte(dc, o, f.inaktiv[kRolleSchnitte], f.breiteInaktiv, nullptr);
        if (!lauf.alle) {
            DrawAlleSchnitte(dc, o, f.aktiv[kRolleSchnitte], f.breiteAktiv, nullptr);
            dazu(DrawSchnittMitGriffen(dc, a.m_Schnitt, o, ziehen, int16_t(a.m_PunktIndex),
                                       lauf.cursor, f.aktiv[kRolleSchnitte], f.breiteAktiv,
                                       f.ueberschrieben));
        } else if (ctx->m_bNeueLinie != 0) {
            dazu(DrawGummibandLinie(dc, o + ctx->m_NeueLinieStart, f.aktiv[kRolleSchnitte],
                                    lauf.cursor));
        } else {
            dazu(DrawEinzelnerSchnitt(dc, a.m_Schnitt, o, f.aktiv[kRolleSchnitte], f.breiteAktiv));
        }
        break;
    default:
        return;
    }
    AddUpdateRect(*ctx, r, CFloatVect(0, 0));
}

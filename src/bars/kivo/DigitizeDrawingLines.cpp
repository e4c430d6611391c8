/*
 * Turns drawn or traced helplines into stitch blocks. DigitizeDrawingLines drives a run:
 * CollectDrawingLines gathers joined and sorted copies of the lines, the dialog supplies the
 * choices, and DigitizeLines builds the fills, then the edges, and calculates the stitches. The
 * builders share a Lauf, which carries the current needle from block to block and enters finished
 * blocks in the view's lists. The working lines are copies owned by the run, so the source lines
 * stay untouched until the user has confirmed.
 */
#include "bars/kivo/DigitizeDrawingLines.h"

#include "bars/kivo/KivoPunchen.h"
#include "bars/kivo/KivoResources.h"
#include "bars/kivo/VectorKivoDlg.h"
#include "document/EditDoc.h"
#include "geometry/ContourAnalysis.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "platform/core/Tick.h"
#include "platform/core/Trace.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "vaskort/exports/VaskortExports.h"
#include "views/edit/EditView.h"

#include <cfloat>
#include <cmath>

namespace {

// Read from a line's first point, where it marks the whole line as closed.
constexpr WORD kGeschlossen = 0x0004;
constexpr WORD kEcke = 0x0008;
// A line whose box is smaller than this in both directions is left out.
constexpr int kMindestgroesse = 5;
// Closed within this for a fill.
constexpr double kSchliessToleranz = 50.0;
// Open ends nearer than this are joined; nearer than kDoppelpunkt the
// joining point is dropped.
constexpr double kVerbindeAbstand = 10.0;
constexpr double kDoppelpunkt = 4.0;
// An open satin line whose ends are this near is closed.
constexpr double kSatinSchluss = 1.0;
constexpr double kKurvenToleranz = 0.2;
constexpr double kWinkelSchritt = 15.0;
constexpr double kPunchToleranz = 2.0;
constexpr double kPunchAbstand = 3.0;
// The satin centre line's marks: centre line 0x0100 and 0x0400; its last
// point 0x0200; the rails keep none of 0x0700.
constexpr WORD kMittellinie = 0x0500;
constexpr WORD kMittellinieEnde = 0x0200;
constexpr WORD kMittellinieMaske = 0x0700;
constexpr int kLinieRail0 = 0;
constexpr int kLinieRail1 = 1;
constexpr int kLinieMitte = 2;
constexpr int kUpdateAlles = 5;

// Outlives a single run: the automatic fill direction goes on turning from one run to the next
// until ResetKivoRichtungsZaehler.
int s_nRichtungsZaehler = 0;

CHelplineBaustein* Linie(CBaustein* block) {
    return dynamic_cast<CHelplineBaustein*>(block);
}

// Empties the output first, so a block that is no helpline leaves an empty list behind. Callers
// that ignore the result test the size instead.
bool Punkte(CBaustein* block, CSFloatVectArray& out) {
    out.RemoveAll();
    CHelplineBaustein* linie = Linie(block);
    return linie != nullptr && linie->GetOutline(out);
}

// The list closed by its first point when its ends differ.
void Schliesse(CSFloatVectArray& punkte) {
    if (punkte.GetSize() > 0) {
        const CSFloatVect a = punkte.GetAt(0);
        const CSFloatVect e = punkte.GetAt(punkte.GetSize() - 1);
        // Exact comparison: ends that differ even slightly get a closing segment, while a line
        // already ending on its first point gets no duplicate.
        if (a.x != e.x || a.y != e.y) {
            punkte.Add(a);
        }
    }
}

// The line through the first two distinct points (a zero-length line
// cannot be cut).
bool ErsteLinie(const CSFloatVectArray& punkte, CFloatLine& linie) {
    for (int i = 1; i < punkte.GetSize(); ++i) {
        // Compares with the first point, so leading duplicates are skipped. If the points all
        // coincide there is no line and the caller gets false.
        if (punkte.GetAt(i).x != punkte.GetAt(0).x || punkte.GetAt(i).y != punkte.GetAt(0).y) {
            linie = CFloatLine(punkte.GetAt(0), punkte.GetAt(i));
            return true;
        }
    }
    return false;
}

// a's first line meets b's curve an odd number of times, and the two curves
// do not cross: a lies inside b.
bool LiegtInnen(const CSFloatVectArray& a, const CSpline& kurveA, const CSpline& kurveB) {
    CFloatLine linie;
    if (!ErsteLinie(a, linie)) {
        return false;
    }
    CXSplineLineArray treffer;
    const int n = kurveB.IntersectLine(linie, 2, treffer, -1, -1);
    // A line starting inside a closed curve leaves it an odd number of times: 1 or 3 hits count as
    // inside, 0 or 2 as outside.
    if (n <= 0 || n % 2 == 0) {
        return false;
    }
    // The hit count speaks only for the start of the curve. A curve that begins inside and runs
    // out again is ruled out by its crossings.
    CXPointArray kreuzungen;
    kurveA.Intersect(kurveB, kreuzungen, 0, 0, -1, -1, kKurvenToleranz);
    return kreuzungen.GetSize() == 0;
}

double Abstand(const CSFloatVect& a, const CSFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

void MarkiereOffeneEnden(CSFloatVectArray& punkte) {
    // Only open lines get corners at their ends; on a closed line the first point is no end.
    if (punkte.GetSize() > 0 && (punkte.GetAt(0).kind & kGeschlossen) == 0) {
        punkte.ElementAt(0).kind |= kEcke;
        punkte.ElementAt(punkte.GetSize() - 1).kind |= kEcke;
    }
}

void OptimierePunkte(CSFloatVectArray& punkte) {
    const CFloatRect box = GetContourBoundingRect(punkte, 0);
    const double m =
        std::min(std::fabs(box.Right() - box.Left()), std::fabs(box.Bottom() - box.Top()));
    // The tolerances grow with the smaller side of the box but have lower limits. A side of 1000
    // gives 5, 3 and 30 (20 raised to 30); a side of 100 gives 2, 1 and 30.
    SimplifyContour(punkte, std::max(0.005 * m, 2.0), std::max(0.003 * m, 1.0),
                    std::max(0.02 * m, 30.0), 0.5, nullptr);
}

// The elapsed time since the call in the trace's form.
void Zeitspur(const char* text, DWORD start) {
    // The unsigned difference stays right when the tick counter wraps. 61234 ms is printed as
    // 1:01.234.
    const DWORD ms = GetTickCount() - start;
    TRACE("%s %u:%02u.%03u min\n\r", text, ms / 60000, (ms / 1000) % 60, ms % 1000);
}

// The shared state of one run: the context objects are made from, the
// current needle, the fallback colour and where new blocks go.
struct Lauf {
    // Holds references to the view, the choices and the id list, which must outlive the run. The
    // view must have a document.
    Lauf(CEdit_View& v, const VectorKivoAuswahl& a, COLORREF ersatz, CDWordArray& i)
        : view(v), doc(*v.GetEditDoc()), auswahl(a), ersatzFarbe(ersatz), ids(i) {}
    CEdit_View& view;
    CEdit_Doc& doc;
    const VectorKivoAuswahl& auswahl;
    COLORREF ersatzFarbe;
    CDWordArray& ids;
    CEingabeKontext kontext;
    // 0 means that no needle is known yet. NeuerBlock then starts from the document's initial
    // needle.
    int nadel = 0;

    // A new block at p0 for the colour, with a needle change in front when
    // the needle changes.
    CDatenBaustein* NeuerBlock(const CFloatVect& p0, COLORREF wahl, CBaustein* linie) {
        auto* block = new CDatenBaustein();
        if (auswahl.verstechen) {
            block->SetFlagB1(TRUE);
        }
        block->SetOrigin(p0);
        COLORREF farbe = wahl;
        // With "own colour" chosen, the line's colour decides; a line without one (-1) takes the
        // fallback colour.
        if (farbe == VectorKivoAuswahl::kEigeneFarbe) {
            const CHelplineBaustein* h = Linie(linie);
            farbe = h != nullptr && int(h->GetLineColor()) != -1 ? h->GetLineColor() : ersatzFarbe;
        }
        int n = doc.GetNadelFuerFarbe(farbe);
        // With no needle known, the block takes the initial needle and needs no change. Afterwards
        // a change is inserted only when the needle differs: 3 after 3 adds nothing, 5 after 3
        // adds one.
        if (nadel == 0) {
            n = doc.GetAnfangszustand().GetNadel();
        } else if (nadel != n) {
            FuegeNadelwechselEin(*block, kontext, n, nadel);
        }
        nadel = n;
        return block;
    }

    // Completes a block from NeuerBlock: the object gets the needle chosen there, so this must run
    // before the next NeuerBlock call moves it on.
    void Fertig(CDatenBaustein* block, CStichObject* objekt) {
        objekt->SetNadel(int16_t(nadel));
        objekt->SetCalculated(0);
        CDataObject* o = objekt;
        block->NormalizeObject(&o, CFloatVect(0.0, 0.0), 0, 0, 0);
        block->RecalcExtents();
        block->ResetTransform();
        block->CycleSelection(0);
        view.GetBausteine()->AddTail(block);
        // The same block stands in both lists. DigitizeLines calculates the stitches through the
        // marked list, so a block left out here would not be calculated by it.
        view.GetMarkierteBausteine()->AddTail(block);
        ids.Add(DWORD(block->GetId()));
    }
};

// Works on clones, because unclosed lines are deleted and used ones consumed while the edge still
// needs the full list. The head of the remaining list becomes the next outer line, until none is
// left.
void Fuellungen(Lauf& lauf, CBausteinList& linien) {
    CBausteinList f;
    for (POSITION pos = linien.GetHeadPosition(); pos != nullptr;) {
        f.AddTail(linien.GetNextBaustein(pos)->Clone());
    }
    DropUnclosedHelplines(f);
    // Prepares a hole's points as the outer line's are prepared below: open ends are marked first,
    // then the points are optimised if chosen.
    const auto vorbereitet = [&](CBaustein* b, CSFloatVectArray& p) {
        Punkte(b, p);
        MarkiereOffeneEnden(p);
        if (lauf.auswahl.punkteOptimieren) {
            OptimierePunkte(p);
        }
    };
    while (!f.IsEmpty()) {
        CBaustein* aussen = static_cast<CBaustein*>(f.RemoveHead());
        CSFloatVectArray a;
        Punkte(aussen, a);
        // Taken before the optimisation, which may change the first point. The difference goes
        // into the object's start offset further down.
        const CFloatVect p0 = a.GetSize() > 0 ? CFloatVect(a.GetAt(0)) : CFloatVect();
        CDatenBaustein* block = lauf.NeuerBlock(p0, lauf.auswahl.fuellFarbe, aussen);
        MarkiereOffeneEnden(a);
        if (lauf.auswahl.punkteOptimieren) {
            OptimierePunkte(a);
        }
        // Holes: lines inside the outer line, neither inside a hole already
        // taken nor crossing one.
        CSFloatVectArrayList loecher;
        std::vector<CBaustein*> genommen;
        for (POSITION pos = f.GetHeadPosition(); pos != nullptr;) {
            const POSITION hier = pos;
            CBaustein* h = f.GetNextBaustein(pos);
            // Anything but -1 is not inside the outer line and stays in the list, to become an
            // outer line or a hole of another one later.
            if (CompareHelplineNesting(h, aussen) != -1) {
                continue;
            }
            bool passt = true;
            for (CBaustein* loch : genommen) {
                const int lage = CompareHelplineNesting(h, loch);
                // With rings A, B and C nested in this order in the list, A becomes the outer line
                // and B its hole. C lies inside B, so it is refused here and later gets a fill of
                // its own.
                if (lage == -1 || (lage == 0 && HelplinesCross(h, loch))) {
                    passt = false;
                    break;
                }
            }
            if (!passt) {
                continue;
            }
            auto* punkte = new CSFloatVectArray();
            vorbereitet(h, *punkte);
            loecher.AddTail(punkte);
            // The taken lines stay alive for the comparisons with later candidates and are deleted
            // when the block is done.
            genommen.push_back(h);
            // The loop position has already moved on, so removing this entry does not disturb the
            // walk.
            f.RemoveAt(hier);
        }
        const CSFloatVectArrayList neben;
        auto* objekt = new COutlineObject(lauf.kontext);
        objekt->SetParameter(&lauf.auswahl.fuellPara);
        const int16_t dichte = lauf.auswahl.fuellPara.m_Stichdichte.Get();
        objekt->SetKonturen(a, neben, loecher, dichte, false);
        if (lauf.auswahl.fuellTyp == VectorKivoAuswahl::kGegliedert) {
            const DWORD start = GetTickCount();
            CListeKonturenMitLagen ergebnis;
            // Splits the area into parts with their own stitch directions. If that fails, the
            // object keeps the contours set above.
            if (AutomatischPunchen(objekt->GetAussenkurve(), objekt->GetNebenkonturen(),
                                   objekt->GetLochkurven(), kPunchToleranz,
                                   objekt->GetSchnittOption() != 0, false, kPunchAbstand, ergebnis,
                                   nullptr)) {
                objekt->SetFromKonturenMitLagen(ergebnis, dichte);
                Zeitspur("Vor SetKurvenUndLagen", start);
            }
            ergebnis.DeleteAll();
            Zeitspur("AutomatischPunchenFertig", start);
        } else {
            // The parameter is in tenths of a degree: 450 gives 45.0.
            double winkel = lauf.auswahl.fuellPara.GetStichlageFlaeche() * 0.1;
            if (lauf.auswahl.stichlageAutomatisch) {
                // Successive fills turn by 15 degrees: 0, 15, 30 and so on. Number 25 gives 375,
                // which becomes 15. Only fills that take this branch advance the counter.
                winkel = std::fmod(s_nRichtungsZaehler * kWinkelSchritt, 360.0);
                ++s_nRichtungsZaehler;
            }
            SetzeFuellRichtung(*objekt, a, winkel);
        }
        const CFloatVect erster = a.GetSize() > 0 ? CFloatVect(a.GetAt(0)) : p0;
        // Start and end offset are equal, so a fill ends where it begins. Both are zero when the
        // first point was not changed.
        objekt->SetStartpunkt(erster - p0);
        objekt->SetEndOffset(erster - p0);
        objekt->MoveKonturen(erster, false);
        lauf.Fertig(block, objekt);
        loecher.DeleteAll();
        for (CBaustein* loch : genommen) {
            delete loch;
        }
        // Freed last, as the colour choice and the hole search both read the outer line.
        delete aussen;
    }
}

// Puts all lines into one running object in one block: the first line is the main curve, the
// others are added as further curves. The colour therefore comes from the first line alone.
void RandStepplinie(Lauf& lauf, CBausteinList& linien) {
    if (linien.IsEmpty()) {
        return;
    }
    CBaustein* erste = static_cast<CBaustein*>(linien.GetHead());
    CSFloatVectArray haupt;
    Punkte(erste, haupt);
    if (haupt.GetSize() == 0) {
        return;
    }
    const CFloatVect p0 = haupt.GetAt(0);
    CDatenBaustein* block = lauf.NeuerBlock(p0, lauf.auswahl.randFarbe, erste);
    auto* run = new CRunningObject(&lauf.kontext);
    run->GetKurve(0)->Copy(haupt);
    POSITION pos = linien.GetHeadPosition();
    // Skips the head, which is already the main curve.
    linien.GetNext(pos);
    while (pos != nullptr) {
        CSFloatVectArray weitere;
        Punkte(linien.GetNextBaustein(pos), weitere);
        for (int i = 0; i < weitere.GetSize(); ++i) {
            weitere.ElementAt(i).x -= float(p0.x);
            weitere.ElementAt(i).y -= float(p0.y);
        }
        run->AddKurve(weitere);
    }
    const CFloatVect erster = haupt.GetAt(0);
    const CFloatVect letzter = haupt.GetAt(haupt.GetSize() - 1);
    run->SetStartpunkt(erster - p0);
    // The end offset runs from the first to the last point of the main curve. From (100, 50) to
    // (130, 90) it is (30, 40), and a further curve's point (110, 60) is stored as (10, 10).
    run->SetEndOffset(letzter - erster);
    // Only the main polyline is relative to its first point; the further
    // curves were moved by p0 above.
    CSFloatVectArray* k = run->GetKurve(0);
    for (int i = 0; i < k->GetSize(); ++i) {
        k->ElementAt(i).x -= float(erster.x);
        k->ElementAt(i).y -= float(erster.y);
    }
    run->SetParameter(&lauf.auswahl.randPara);
    lauf.Fertig(block, run);
}

// Unlike the running stitch, makes one satin block for each line that has points, so the lines may
// differ in colour and needle.
void RandPlattstich(Lauf& lauf, CBausteinList& linien) {
    for (POSITION pos = linien.GetHeadPosition(); pos != nullptr;) {
        CBaustein* linie = linien.GetNextBaustein(pos);
        CSFloatVectArray mitte;
        Punkte(linie, mitte);
        if (mitte.GetSize() == 0) {
            continue;
        }
        const CFloatVect p0 = mitte.GetAt(0);
        CDatenBaustein* block = lauf.NeuerBlock(p0, lauf.auswahl.randFarbe, linie);
        auto* satin = new CSegmentObject(lauf.kontext);
        if (lauf.auswahl.punkteOptimieren) {
            OptimierePunkte(mitte);
        }
        const int n = mitte.GetSize();
        // Both coordinates must agree within the tolerance, and at least three points are needed,
        // so a tiny two-point line is not taken for a ring.
        if (n > 2 && (mitte.GetAt(0).kind & kGeschlossen) == 0 &&
            std::fabs(mitte.GetAt(0).x - mitte.GetAt(n - 1).x) <= kSatinSchluss &&
            std::fabs(mitte.GetAt(0).y - mitte.GetAt(n - 1).y) <= kSatinSchluss) {
            mitte.ElementAt(n - 1).kind |= kEcke;
            SetPointKinds(mitte, kGeschlossen, kGeschlossen);
        }
        // Marks the points after the optimisation and the closing, so that the end mark set next
        // sits on the final last point.
        SetPointKinds(mitte, kMittellinie, kMittellinie);
        mitte.ElementAt(mitte.GetSize() - 1).kind |= kMittellinieEnde;
        const CFloatVect erster = mitte.GetAt(0);
        satin->SetStartpunkt(erster - p0);
        for (int r : {kLinieRail0, kLinieRail1}) {
            CSFloatVectArray* rail = satin->GetLinie(r);
            rail->Copy(mitte);
            // The rails start as copies of the centre line and would otherwise carry its marks as
            // well.
            SetPointKinds(*rail, 0, kMittellinieMaske);
        }
        satin->GetLinie(kLinieMitte)->Copy(mitte);
        satin->SetEndOffset(CFloatVect(mitte.GetAt(mitte.GetSize() - 1)) - erster);
        satin->SetStichdichteAll(lauf.auswahl.randPara.m_Stichdichte.Get());
        satin->SetVerkuerzungAll(lauf.auswahl.randPara.GetVerkuerzung());
        satin->SetParameter(&lauf.auswahl.randPara);
        // Needs the centre line and the parameters in place. The lines are still in design
        // coordinates here and are moved only afterwards.
        satin->CalcRailsFromMittelLinie();
        satin->MoveLinien(erster, FALSE);
        lauf.Fertig(block, satin);
    }
}

// Opens groups in place, members of nested groups too (a member that is a
// group is opened in its turn); the groups stay with their owner.
void OeffneGruppen(CBausteinList& liste) {
    // Starts over after each opened group, because its members are inserted in front of the walk's
    // position and would be missed. The walk ends after a pass without a group.
    bool offen = true;
    while (offen) {
        offen = false;
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            const POSITION hier = pos;
            auto* gruppe = dynamic_cast<CGruppe*>(liste.GetNextBaustein(pos));
            if (gruppe == nullptr) {
                continue;
            }
            for (POSITION k = gruppe->GetChildren().GetHeadPosition(); k != nullptr;) {
                // Inserting before the group's own place keeps the order: A, G(B, C), D becomes A,
                // B, C, D. An empty group just disappears from the list.
                liste.InsertBeforePos(hier, gruppe->GetChildren().GetNextBaustein(k));
            }
            liste.RemoveAt(hier);
            offen = true;
            break;
        }
    }
}

}  // namespace

int GetKivoRichtungsZaehler() {
    return s_nRichtungsZaehler;
}

void ResetKivoRichtungsZaehler() {
    s_nRichtungsZaehler = 0;
}

// Tells how two lines are nested: -1 when a lies inside b, 1 when b lies inside a. 0 covers the
// rest: lines side by side, crossing lines and lines without usable points. Open lines are
// compared as if closed, on copies of their points.
int CompareHelplineNesting(CBaustein* a, CBaustein* b) {
    CSFloatVectArray pa, pb;
    if (!Punkte(a, pa) || !Punkte(b, pb) || pa.GetSize() < 2 || pb.GetSize() < 2) {
        return 0;
    }
    Schliesse(pa);
    Schliesse(pb);
    const CSpline kurveA(pa, true);
    const CSpline kurveB(pb, true);
    if (LiegtInnen(pa, kurveA, kurveB)) {
        return -1;
    }
    if (LiegtInnen(pb, kurveB, kurveA)) {
        return 1;
    }
    return 0;
}

// Separates the two cases CompareHelplineNesting reports alike as 0, lines lying apart and lines
// that cross. Lines without usable points count as not crossing.
bool HelplinesCross(CBaustein* a, CBaustein* b) {
    CSFloatVectArray pa, pb;
    if (!Punkte(a, pa) || !Punkte(b, pb) || pa.GetSize() < 2 || pb.GetSize() < 2) {
        return false;
    }
    Schliesse(pa);
    Schliesse(pb);
    const CSpline kurveA(pa, true);
    const CSpline kurveB(pb, true);
    CXPointArray kreuzungen;
    kurveA.Intersect(kurveB, kreuzungen, 0, 0, -1, -1, kKurvenToleranz);
    return kreuzungen.GetSize() > 0;
}

// Owns what it drops: the blocks are deleted, not only taken out, so the list must hold copies.
// Blocks that are no polylines go too. A gap of 30 between the ends still counts as closed, one of
// 60 does not.
void DropUnclosedHelplines(CBausteinList& list) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CBaustein* block = list.GetNextBaustein(pos);
        CHelplineBaustein* linie = Linie(block);
        if (linie == nullptr || !linie->IsPolyline() || linie->GetPointCount() < 2 ||
            !linie->IsClosed(kSchliessToleranz)) {
            list.RemoveAt(hier);
            delete block;
        }
    }
}

// Joins lines whose ends nearly touch. For each line the nearest end among the later entries is
// sought and that partner is appended; the joined line is then tried again, so a chain of pieces
// grows into one line.
void JoinOpenHelplines(CBausteinList& list) {
    if (list.GetCount() < 2) {
        return;
    }
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const POSITION hierS = pos;
        CHelplineBaustein* s = Linie(list.GetNextBaustein(pos));
        if (s == nullptr || !s->IsPolyline()) {
            continue;
        }
        // A line with fewer than two points has no two ends to join and is deleted, here as among
        // the candidates below.
        if (s->GetPointCount() < 2) {
            list.RemoveAt(hierS);
            delete s;
            continue;
        }
        CSFloatVectArray ps;
        s->GetOutline(ps);
        CHelplineBaustein* partner = nullptr;
        POSITION partnerPos = nullptr;
        int fall = 0;
        double bester = DBL_MAX;
        for (POSITION q = pos; q != nullptr;) {
            const POSITION hierP = q;
            CBaustein* kandidat = list.GetNextBaustein(q);
            CHelplineBaustein* p = Linie(kandidat);
            if (p == nullptr || !p->IsPolyline()) {
                continue;
            }
            if (p->GetPointCount() < 2) {
                // The candidate may be the entry the outer loop would visit next. That position
                // has to move on before the entry is removed.
                if (hierP == pos) {
                    pos = q;
                }
                list.RemoveAt(hierP);
                delete p;
                continue;
            }
            CSFloatVectArray pp;
            p->GetOutline(pp);
            const CSFloatVect sa = ps.GetAt(0), se = ps.GetAt(ps.GetSize() - 1);
            const CSFloatVect pa = pp.GetAt(0), pe = pp.GetAt(pp.GetSize() - 1);
            // The four ways two lines can meet, numbered 1 to 4 in "fall": start to start, start
            // to end, end to start, end to end.
            const double d[4] = {Abstand(sa, pa), Abstand(sa, pe), Abstand(se, pa),
                                 Abstand(se, pe)};
            for (int k = 0; k < 4; ++k) {
                if (d[k] < bester) {
                    bester = d[k];
                    partner = p;
                    partnerPos = hierP;
                    fall = k + 1;
                }
            }
        }
        // A line whose own ends are as near to each other as the partner's end is treated as
        // closed and is left alone, so a ring is not joined to a neighbour.
        if (partner == nullptr || bester >= kVerbindeAbstand || s->IsClosed(bester) ||
            partner->IsClosed(bester)) {
            continue;
        }
        CSFloatVectArray pp;
        partner->GetOutline(pp);
        // Turns the lines so that the end of s meets the start of the partner: way 1 reverses s,
        // way 4 the partner, way 2 both, way 3 none.
        if (fall == 1 || fall == 2) {
            ps.Reverse();
        }
        if (fall == 2 || fall == 4) {
            pp.Reverse();
        }
        // The former ends stay corners, so the joint is kept as a corner in the joined line.
        for (CSFloatVectArray* liste : {&ps, &pp}) {
            liste->ElementAt(0).kind |= kEcke;
            liste->ElementAt(liste->GetSize() - 1).kind |= kEcke;
        }
        // With s from (0, 0) to (100, 0) and a partner from (200, 0) to (103, 0), the partner is
        // reversed and its point (103, 0), only 3 away, is dropped. The result is (0, 0), (100,
        // 0), (200, 0).
        const int ab = Abstand(ps.GetAt(ps.GetSize() - 1), pp.GetAt(0)) <= kDoppelpunkt ? 1 : 0;
        for (int i = ab; i < pp.GetSize(); ++i) {
            ps.Add(pp.GetAt(i));
        }
        s->SetPolyline(ps);
        if (partnerPos == pos) {
            list.GetNext(pos);
        }
        // Each join takes one entry out of the list, so trying s again comes to an end.
        list.RemoveAt(partnerPos);
        delete partner;
        // s again, with its new end.
        pos = hierS;
    }
}

// Fills the list with copies the caller must delete, and sets the colour the dialog starts with
// and the fallback for lines without one.
void CollectDrawingLines(CEdit_View& view, CBausteinList& lines, COLORREF& farbe,
                         COLORREF& ersatzFarbe) {
    CBausteinList auswahl;
    // Drawing mode supplies the selected helplines, vectorising the traced lines. In other cases
    // the selection stays empty and so does the result.
    if (view.IsZeichnungsModus(false) && view.GetHelplineEditor().HasSelection()) {
        view.GetHelplineEditor().GetSelection(&auswahl);
    } else if (view.IsBausteinModus(false) && view.GetBearbeitungsart() == kArtVektorisieren &&
               !view.GetUebernahmeLinien()->IsEmpty()) {
        auswahl.AddTail(view.GetUebernahmeLinien());
    }
    OeffneGruppen(auswahl);
    for (POSITION pos = auswahl.GetHeadPosition(); pos != nullptr;) {
        // A block that yields no polyline copy is passed over.
        if (CBaustein* kopie = auswahl.GetNextBaustein(pos)->CreatePolylineCopy()) {
            lines.AddTail(kopie);
        }
    }
    // Only empties the list; the entries still belong to the editor, the view or their group.
    auswahl.RemoveAll();
    // Comes before the size test, so that short pieces can first become part of a longer line.
    JoinOpenHelplines(lines);
    for (POSITION pos = lines.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CBaustein* linie = lines.GetNextBaustein(pos);
        CRect box;
        linie->GetBoundRect(box);
        // A box of 4 x 3 is dropped, while a thin line of 3 x 200 stays.
        if (box.Width() < kMindestgroesse && box.Height() < kMindestgroesse) {
            lines.RemoveAt(hier);
            delete linie;
        }
    }
    // The order matters to Fuellungen, which takes the head as outer line and looks for holes
    // among the rest, and to the running stitch, whose main curve is the head.
    lines.Sort(&CompareHelplineNesting);

    // The colour both buttons start with.
    bool eine = true;
    bool gefunden = false;
    for (POSITION pos = lines.GetHeadPosition(); pos != nullptr;) {
        const CHelplineBaustein* h = Linie(lines.GetNextBaustein(pos));
        // Lines without a colour have no say: red, red and none still count as one colour.
        if (h == nullptr || int(h->GetLineColor()) == -1) {
            continue;
        }
        if (!gefunden) {
            ersatzFarbe = h->GetLineColor();
            gefunden = true;
        } else if (h->GetLineColor() != ersatzFarbe) {
            eine = false;
        }
    }
    if (!gefunden) {
        // No line has a colour, so the needle of the last marked block decides, or the initial
        // needle if there is none.
        CBausteinList* markiert = view.GetMarkierteBausteine();
        int nadel = 0;
        if (markiert != nullptr && !markiert->IsEmpty()) {
            if (auto* letzter = dynamic_cast<CDatenBaustein*>(markiert->GetTail())) {
                nadel = letzter->GetFirstNeedle();
            }
        }
        if (nadel == 0) {
            nadel = view.GetEditDoc()->GetAnfangszustand().GetNadel();
        }
        farbe = view.GetEditDoc()->GetFarbe(nadel, TRUE);
        ersatzFarbe = farbe;
    } else {
        // Red and blue lines give "own colour", with the first one found as fallback.
        farbe = eine ? ersatzFarbe : VectorKivoAuswahl::kEigeneFarbe;
    }
}

// Uses up the lines: they are deleted at the end, whichever kinds of blocks were chosen.
void DigitizeLines(CEdit_View& view, CBausteinList& lines, const VectorKivoAuswahl& auswahl,
                   COLORREF ersatzFarbe, CDWordArray& ids) {
    Lauf lauf(view, auswahl, ersatzFarbe, ids);
    CBausteinList* markiert = view.GetMarkierteBausteine();
    if (markiert != nullptr && !markiert->IsEmpty()) {
        if (auto* letzter = dynamic_cast<CDatenBaustein*>(markiert->GetTail())) {
            // Carries on from the last marked block's needle, so that the first new block gets a
            // needle change only if it needs one.
            lauf.nadel = letzter->GetFirstNeedle();
        }
    }
    // Fills come before edges, so the edge blocks stand behind them in the design's list.
    if (auswahl.fuellung) {
        Fuellungen(lauf, lines);
    }
    if (auswahl.rand) {
        if (auswahl.randTyp == VectorKivoAuswahl::kStepplinie) {
            RandStepplinie(lauf, lines);
        } else {
            RandPlattstich(lauf, lines);
        }
    }
    // Only now, since the fills worked on clones and the edges read these lines themselves.
    lines.DeleteAll();
    if (markiert != nullptr) {
        // Runs over the whole marked list, so blocks that were marked before the run are
        // calculated too.
        markiert->CalcStitches(kBerechneMitAnschluss, &view, nullptr);
        if (CEingabeKontext* kontext = view.GetEingabeKontext()) {
            kontext->CheckElement(FALSE);
        }
        // Errors are reported in one message and then cleared; the new blocks stay in the design.
        if (markiert->CountCalcErrors() > 0) {
            AfxMessageBox(LoadResourceString(IDS_KIVO_CALC_ERROR), MB_OK);
            markiert->ClearCalcErrors();
        }
    }
}

// Returns true once the blocks are made and false when the dialog is cancelled. The new blocks'
// ids are added to the caller's list.
bool DigitizeDrawingLines(CEdit_View& view, CDWordArray& ids) {
    view.BeginWaitCursor();
    CBausteinList lines;
    COLORREF farbe = 0;
    COLORREF ersatz = 0;
    CollectDrawingLines(view, lines, farbe, ersatz);
    CVectorKivoDlg dialog(&view);
    dialog.m_FuellFarbe = farbe;
    dialog.m_RandFarbe = farbe;
    if (dialog.DoModal() != IDOK) {
        // On cancel only the copies are freed; the source lines remain for another try.
        lines.DeleteAll();
        view.EndWaitCursor();
        return false;
    }
    DigitizeLines(view, lines, dialog.GetAuswahl(), ersatz, ids);
    // The source lines go only after the blocks have been made from their copies.
    if (view.IsZeichnungsModus(false)) {
        view.GetHelplineEditor().Clear();
    } else if (view.IsBausteinModus(false) && view.GetBearbeitungsart() == kArtVektorisieren) {
        // The view owns the traced lines of the type; done with, they go.
        view.GetUebernahmeLinien()->DeleteAll();
    }
    CVuqView::BroadcastUpdate(&view, kUpdateAlles, nullptr);
    view.EndWaitCursor();
    return true;
}

// Hands the view a function pointer, through which it can start the digitizing; it has to run
// before the view uses that hook.
void RegisterKivoDigitalisierer() {
    CEdit_View::SetKivoDigitalisierer(&DigitizeDrawingLines);
}

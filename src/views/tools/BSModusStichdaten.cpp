// The stitch-data tool's mouse: picking, grabbing and dragging the current
// point, inserting points and starting new blocks, the calculation start
// and end points, the width by two points, corners by double click; and
// what the tool draws over the design, its cursor and its prompts.
#include "views/tools/BSModusStichdaten.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numbers>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/ObjektTyp.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/app/WinApp.h"
#include "views/edit/EditView.h"
#include "views/tools/EingabeAbschluss.h"
#include "views/tools/WerkzeugHilfen.h"
#include "views/undo/punch/BlockgrenzeCommand.h"
#include "views/undo/punch/ElementEinstellungCommand.h"
#include "views/undo/punch/FuellStrukturCommand.h"
#include "views/undo/punch/MaschinenfunktionCommand.h"
#include "views/undo/punch/PunktEinfuegenCommand.h"
#include "views/undo/punch/PunktVerschiebenCommand.h"
#include "views/undo/punch/StartEndpunktCommand.h"

namespace {

// A drag shorter than this in both directions moves nothing.
constexpr double kStichZugMinimum = 0.1;
// "Parameter": the element's parameters, posted by a double click.
constexpr UINT kCmdStichParameter = 32894;
// The drag feedback and the current point's mark.
constexpr COLORREF kStichMarkenFarbe = RGB(255, 0, 0);

// Bits 0-1 of a sequin code: the state, which the sequin command decides.
constexpr int kPaillettenZustandBits = 0x03;

// The marks' radius, pixels.
constexpr int kStichMarke = 4;

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
CPoint StichGerundet(const CFloatVect& p) {
    return CPoint(int(std::lround(p.x)), int(std::lround(p.y)));
}

// A design point in device pixels by the device context's own mapping
// (the view's, prepared for the paint).
CPoint StichGeraet(CDC* dc, const CFloatVect& p) {
    CPoint punkt = StichGerundet(p);
    dc->LPtoDP(&punkt);
    return punkt;
}

// The high bit says that the key is down at this moment. The other bits are masked off, so an
// earlier press that has ended doesn't count.
bool StichTasteGehalten(int taste) {
    return (::GetAsyncKeyState(taste) & 0x8000) != 0;
}

// Stitch data lie on whole units: in stitch-data mode and under manual input.
bool StichGanzeEinheiten(CEdit_View* view, CEingabeKontext* kontext) {
    return view->IsStichModus() || kontext->GetEingabeArtFeld() == kEingabeManuell;
}

// Leaves the point as it is when the mode allows fractions, so callers can pass every point
// through here without testing the mode first.
CFloatVect StichRunde(CEdit_View* view, CEingabeKontext* kontext, CFloatVect p) {
    return StichGanzeEinheiten(view, kontext) ? RundePunkt(p) : p;
}

// A 32 by 32 cursor: black where ink says, a white rim around it.
template <class Tinte>
std::vector<uint32_t> StichCursorPixel(Tinte tinte) {
    // Pixels are 32-bit with alpha on top. Ink is opaque black, a pixel with ink among its eight
    // neighbours is opaque white, and the rest stays 0, which is transparent. At the border the
    // neighbour test asks tinte for coordinates from -1 to 32, so it must accept values outside
    // the square.
    constexpr int n = 32;
    std::vector<uint32_t> p(size_t(n * n), 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (tinte(x, y)) {
                p[size_t(y * n + x)] = 0xFF000000u;
                continue;
            }
            for (int dy = -1; dy <= 1 && p[size_t(y * n + x)] == 0; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (tinte(x + dx, y + dy)) {
                        p[size_t(y * n + x)] = 0xFFFFFFFFu;
                        break;
                    }
                }
            }
        }
    }
    return p;
}

bool StichIstKomplexfuellung(const CDataObject* objekt) {
    return objekt != nullptr && objekt->GetTyp() == kObjektOutline;
}

}  // namespace

BSModusStichdaten::BSModusStichdaten(int cmdId) : BSModus(cmdId) {}

// The tool is built on the first call and lives until the program ends. It is a separate object
// from the one in KoordinatenWerkzeug, so the two share the code but not their step counters and
// entered points.
BSModus* StichdatenWerkzeug() {
    static BSModusStichdaten werkzeug(kWerkzeugStich);
    return &werkzeug;
}

BSModus* KoordinatenWerkzeug() {
    static BSModusStichdaten werkzeug(kWerkzeugKoordinaten);
    return &werkzeug;
}

// Registers the prompts that GetIdleMessage names by id and the two cursors that SetCursor shows.
// The texts of the source and target points must keep consecutive ids, because the prompt is found
// by adding the step to the first id.
void AddStichdatenTexte() {
    static const StringResource texte[] = {
        {kTextEndpunktEingeben, "Endpunkt der Berechnung eingeben"},
        {kTextStartpunktEingeben, "Startpunkt der Berechnung eingeben"},
        {kTextErsterQuellpunkt, "Ersten Quellpunkt eingeben"},
        {kTextErsterQuellpunkt + 1, "Zweiten Quellpunkt eingeben"},
        {kTextErsterQuellpunkt + 2, "Dritten Quellpunkt eingeben"},
        {kTextErsterZielpunkt, "Ersten Zielpunkt eingeben"},
        {kTextErsterZielpunkt + 1, "Zweiten Zielpunkt eingeben"},
        {kTextErsterZielpunkt + 2, "Dritten Zielpunkt eingeben"},
        {kTextErsterBreitepunkt, "Erster Breitepunkt"},
        {kTextZweiterBreitepunkt, "Zweiter Breitepunkt"},
    };
    const HINSTANCE modul = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(modul, texte, std::size(texte));
    AddEingabeAbschlussTexte();
    // The tablet's cursor: a pen tip over a cross; the cross-hair a thin
    // cross with a gap at its hot spot. Black with a white rim.
    static const std::vector<uint32_t> tablett = StichCursorPixel([](int x, int y) {
        const bool kreuz = (x == 15 && y >= 4 && y <= 26) || (y == 15 && x >= 4 && x <= 26);
        // The second part is a diagonal stroke three pixels wide that rises to the right from near
        // the hot spot. In row 10, for example, columns 19 to 21 are inked.
        return kreuz || (x >= 17 && y <= 13 && std::abs((x - 17) - (13 - y)) <= 1);
    });
    static const std::vector<uint32_t> kreuz = StichCursorPixel([](int x, int y) {
        // Rows and columns 13 to 17 carry no ink around the centre. The white rim still takes 13
        // and 17, so 14 to 16 stay transparent and the design shows through at the hot spot.
        return (x == 15 && y >= 2 && y <= 28 && std::abs(y - 15) > 2) ||
               (y == 15 && x >= 2 && x <= 28 && std::abs(x - 15) > 2);
    });
    // The resources are handed bare pointers to the pixels, which is why both vectors are static:
    // the addresses stay valid after this function returns.
    gdi::AddCursorResource(modul, {kCursorTablett, 32, 32, POINT{15, 15}, tablett.data()});
    gdi::AddCursorResource(modul, {kCursorFadenkreuz, 32, 32, POINT{15, 15}, kreuz.data()});
}

// ---- shared pieces

CEdit_View* BSModusStichdaten::Entwurf(CView* view) {
    // Answers null for a view of another class and for a design view without an input context. The
    // mouse methods fall back to the base tool or do nothing then, and past this test they use the
    // context without checking it again.
    if (view == nullptr || !view->IsKindOf(RUNTIME_CLASS(CEdit_View))) {
        return nullptr;
    }
    auto* entwurf = static_cast<CEdit_View*>(view);
    return entwurf->GetEingabeKontext() != nullptr ? entwurf : nullptr;
}

// Control reverses the view's insert switch for as long as it is held: with the switch on, a
// Control click picks, and with it off, a Control click inserts. A null view counts as switched
// off.
BOOL BSModusStichdaten::IsEinfuegen(CEdit_View* view, UINT flags) {
    const bool schalter = view != nullptr && view->GetInsertMode();
    return schalter != ((flags & MK_CONTROL) != 0) ? TRUE : FALSE;
}

// Called after a change to the element or the tool state, so that the rubber band, the element and
// the view are brought up to date together.
void BSModusStichdaten::Auffrischen(CEdit_View* view) {
    CEingabeKontext* kontext = view->GetEingabeKontext();
    view->RefreshGummiband();
    kontext->InvalidateElement();
    view->InvalidateView();
}

// The element answers its position relative to the block, so the block's origin is added to get a
// design point. Without a block or a current object the answer is FALSE and out keeps its old
// value.
BOOL BSModusStichdaten::AktuellerPunkt(CEingabeKontext* kontext, CFloatVect* out) {
    CDatenBaustein* block = kontext->GetBlock();
    CDataObject* objekt = kontext->GetCurrentObject();
    if (block == nullptr || objekt == nullptr) {
        return FALSE;
    }
    CFloatVect stich;
    objekt->GetStichPos(kontext, &stich, TRUE);
    *out = stich + block->GetOrigin();
    return TRUE;
}

// The state is raised from none to element when the check leaves a block in the context. A state
// that is already running, such as a point entry, is not disturbed.
void BSModusStichdaten::PruefeElement(CEdit_View* view, BOOL reselect) {
    CEingabeKontext* kontext = view->GetEingabeKontext();
    kontext->CheckElement(reselect);
    if (g_nAktion == kAktionKeine && kontext->GetBlock() != nullptr) {
        g_nAktion = kStichAktionElement;
    }
}

// Reads the keyboard and leaves the geometry to WinkelRasterMit, which takes the key as a
// parameter. If both keys are held, 1 wins.
CFloatVect BSModusStichdaten::WinkelRaster(CEingabeKontext* kontext, CFloatVect p, BOOL flag) {
    const int taste = StichTasteGehalten('1') ? 1 : StichTasteGehalten('2') ? 2 : 0;
    return WinkelRasterMit(kontext, p, flag, taste);
}

// Turns p around a reference point to the nearest multiple of 15 degrees and keeps its distance.
// Key 1 takes the reference from GetStichPos, the other key from GetNaechsterStich. Without a key,
// a block, an object or a reference, p comes back unchanged.
CFloatVect BSModusStichdaten::WinkelRasterMit(CEingabeKontext* kontext, CFloatVect p, BOOL flag,
                                              int taste) {
    CDatenBaustein* block = kontext == nullptr ? nullptr : kontext->GetBlock();
    CDataObject* objekt = kontext == nullptr ? nullptr : kontext->GetCurrentObject();
    if (taste == 0 || block == nullptr || objekt == nullptr) {
        return p;
    }
    CFloatVect bezug;
    if (taste == 1) {
        objekt->GetStichPos(kontext, &bezug, flag);
    } else if (!objekt->GetNaechsterStich(kontext, &bezug)) {
        return p;
    }
    const CFloatVect r = bezug + block->GetOrigin();
    const double dx = p.x - r.x;
    const double dy = p.y - r.y;
    const double laenge = std::hypot(dx, dy);
    // A point on the reference has no direction to snap.
    if (laenge == 0) {
        return p;
    }
    double winkel = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    // atan2 answers -180 to 180 degrees. The angle is made non-negative because the truncation
    // below rounds to the nearest step just for such values.
    while (winkel < 0) {
        winkel += 360.0;
    }
    while (winkel >= 360.0) {
        winkel -= 360.0;
    }
    // Half a step is added before cutting off: 50 degrees gives 57.5 / 15 = 3.83, so 3 steps or 45
    // degrees, while 53 gives 4.03 and so 60. An angle of 355 ends at 360, which the cosine and
    // sine treat as 0.
    const double gerastert = std::trunc((winkel + 7.5) / 15.0) * 15.0 * std::numbers::pi / 180.0;
    return CFloatVect(r.x + laenge * std::cos(gerastert), r.y + laenge * std::sin(gerastert));
}

// ---- picking

CBaustein* BSModusStichdaten::PickeElement(CEdit_View* view, CFloatVect pt) {
    return view->PickElement(pt, FALSE);
}

CBaustein* BSModusStichdaten::PickeImRechteck(CEdit_View* view, CRect rect) {
    return view->PickElementsInRect(rect);
}

// ---- buttons

void BSModusStichdaten::OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        BSModus::OnLButtonDown(view, flags, pt);
        return;
    }
    // GetIdleMessage shows this text while no point entry has a prompt of its own, so it is
    // cleared before the prompt is asked for again.
    if (m_nAbschlussGrund != 0) {
        m_nAbschlussGrund = 0;
        ShowIdleMessage();
    }
    CEingabeKontext* kontext = entwurf->GetEingabeKontext();
    // This value includes the Control key, whereas m_nEinfuegeModus below follows the switch
    // alone. The two therefore differ during a Control click.
    const BOOL einfuegen = IsEinfuegen(entwurf, flags);
    kontext->m_nKlickEinfuegen = einfuegen;
    // The context inserts by the view's switch.
    kontext->m_nEinfuegeModus = entwurf->GetInsertMode() ? 1 : 0;
    // While a calculation point is awaited the press picks and inserts nothing; the button's
    // release runs the command.
    if (g_nAktion == kAktionBerechnungsEnde || g_nAktion == kAktionBerechnungsStart) {
        BSModus::OnLButtonDown(view, flags, pt);
        return;
    }
    if (g_nAktion == kAktionZweiPunkte || g_nAktion == kAktionPunkteGummiband) {
        return;
    }
    kontext->CheckElement(FALSE);
    CFloatVect p = *pt;
    if (einfuegen) {
        // With a block the point joins it. Without one a new block is started at the point, and
        // the state stands at kStichAktionNeuerBlock while that command runs.
        if (kontext->GetBlock() != nullptr) {
            g_nAktion = kStichAktionElement;
            p = StichRunde(entwurf, kontext, p);
            Einfuegen(entwurf, p, flags);
        } else {
            g_nAktion = kStichAktionNeuerBlock;
            kontext->m_bZiehen = 1;
            p = StichRunde(entwurf, kontext, p);
            entwurf->ExecuteCommand(new NeuerBausteinCommand(p));
            g_nAktion = kStichAktionEinfuegen;
            Auffrischen(entwurf);
        }
    } else if (PickeElement(entwurf, p) != nullptr) {
        // Picking leaves its hits in the context's flags, and these choose the state: the end
        // point goes before the start point, and both go before an ordinary element. Just the
        // ordinary element is grabbed here; the other two wait for the release.
        g_nAktion = kontext->m_bEndpunktGetroffen != 0     ? int(kAktionBerechnungsEnde)
                    : kontext->m_bStartpunktGetroffen != 0 ? int(kAktionBerechnungsStart)
                                                            : int(kStichAktionGewaehlt);
        p = StichRunde(entwurf, kontext, p);
        if (g_nAktion == kStichAktionGewaehlt) {
            Greife(entwurf, p);
        }
    } else {
        // A press on empty ground first tries to grab a guide line. If there is none, it opens a
        // selection frame, which OnLButtonUp evaluates. The frame state is set after the refresh.
        g_nAktion = kAktionKeine;
        if (GrabGuideLine(view, flags, pt)) {
            return;
        }
        Auffrischen(entwurf);
        g_nAktion = kAktionRahmen;
    }
    // The base gets the local point, which may have been rounded, and not the raw mouse position.
    BSModus::OnLButtonDown(view, flags, &p);
}

// Puts one press into the existing block in one of three ways: as the start of a freehand stroke,
// as one end of a stitch layer or cut, or as a single point. The angle keys apply to all three.
// Without a block nothing happens.
void BSModusStichdaten::Einfuegen(CEdit_View* view, CFloatVect pt, UINT flags) {
    CEingabeKontext* kontext = view->GetEingabeKontext();
    if (kontext->GetBlock() == nullptr) {
        return;
    }
    const CFloatVect p = WinkelRaster(kontext, pt, TRUE);
    const int modus = view->GetStichlagenModus();
    if (view->IsFreihand()) {
        // A freehand stroke: its points are input on release.
        view->StartFreihandlinie(p, false);
    } else if (modus == kModusStichlagen || modus == kModusSchnitte) {
        // A stitch layer or a cut takes two presses: the first only marks
        // where the line starts.
        if (kontext->m_bErsterPunktAusstehend == 0) {
            // The early return leaves the state as OnLButtonDown set it and starts no drag, since
            // nothing has been entered yet. The next press finds the flag set and uses the stored
            // point as its start.
            kontext->m_bErsterPunktAusstehend = 1;
            kontext->m_ErsterPunkt = p;
            return;
        }
        // Cleared before the command runs, so that the press after this one starts a new line.
        kontext->m_bErsterPunktAusstehend = 0;
        const CFloatVect erster = kontext->m_ErsterPunkt;
        if (modus == kModusStichlagen) {
            view->ExecuteCommand(
                new StichlagenCommand(erster, p, int16_t((flags & MK_SHIFT) != 0 ? 1 : 0)));
        } else {
            view->ExecuteCommand(new KonturschnittCommand(erster, p));
        }
    } else {
        view->ExecuteCommand(new PunktEinfuegenCommand(p));
    }
    // This state tells OnLButtonUp to finish an insertion, including a freehand stroke, instead of
    // releasing a dragged point.
    g_nAktion = kStichAktionEinfuegen;
    kontext->m_bZiehen = 1;
    Auffrischen(view);
}

// Decides from the hit flags that picking left in the context whether the press starts a drag.
// m_bZiehen is the mark for that: LoeseZug runs no move command unless it is set.
void BSModusStichdaten::Greife(CEdit_View* view, CFloatVect pt) {
    CEingabeKontext* kontext = view->GetEingabeKontext();
    CDatenBaustein* block = kontext->GetBlock();
    CDataObject* objekt = kontext->GetCurrentObject();
    if (kontext->m_bSegmentGetroffen != 0 && block == nullptr) {
        g_nAktion = kStichAktionElement;
        kontext->m_bZiehen = 1;
        Auffrischen(view);
        return;
    }
    if (kontext->m_bSegmentGetroffen != 0 && objekt != nullptr) {
        // The hit is stored relative to the element. A press at (120, 80) with the origin at (100,
        // 50) and a start point of (5, 10) gives (15, 20).
        kontext->m_SegmentPunkt = pt - kontext->m_BlockOrigin - objekt->GetStartpunkt();
    }
    const int modus = view->GetStichlagenModus();
    // An element with a current point is dragged just by that point; a press elsewhere on it
    // selects without starting a drag. An outline object outside the point mode is exempt and can
    // be grabbed wherever it was hit.
    if (block != nullptr && objekt != nullptr &&
        !(StichIstKomplexfuellung(objekt) && modus != kModusPunkte)) {
        CFloatVect stich;
        AktuellerPunkt(kontext, &stich);
        CRect treffer = view->GetHitRect(stich);
        // PtInRect leaves out the right and bottom edges. Widening 10 to 14 into 9 to 15 makes 14
        // count as well, along with one more unit on the other side.
        treffer.InflateRect(1, 1);
        if (treffer.PtInRect(StichGerundet(pt))) {
            g_nAktion = kStichAktionElement;
            kontext->m_bZiehen = 1;
        } else {
            Auffrischen(view);
        }
        return;
    }
    g_nAktion = kStichAktionElement;
    kontext->m_bZiehen = 1;
    Auffrischen(view);
}

// Under manual input a double click sets a sequin. Otherwise it turns the corner on or off if it
// hits the current point, and asks for the element's parameters if it hits elsewhere.
void BSModusStichdaten::OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        BSModus::OnLButtonDblClk(view, flags, pt);
        return;
    }
    entwurf->KillTimerA();
    CEingabeKontext* kontext = entwurf->GetEingabeKontext();
    if (kontext->GetEingabeArtFeld() == kEingabeManuell) {
        PailletteBeiDoppelklick(entwurf, flags);
        return;
    }
    // A double click during a frame, an insertion or a point entry is ignored.
    if (g_nAktion != kStichAktionElement && g_nAktion != kStichAktionGewaehlt) {
        return;
    }
    if (kontext->HitCurrentPoint(entwurf->GetHitRect(*pt))) {
        entwurf->ExecuteCommand(new EckeCommand(kontext->GetEcke() ? FALSE : TRUE));
        Auffrischen(entwurf);
    } else if (kontext->CanContinue()) {
        if (CWnd* haupt = AfxGetMainWnd()) {
            // Posted rather than sent, so this handler has returned before the command is carried
            // out.
            haupt->PostMessage(WM_COMMAND, kCmdStichParameter, 0);
        }
    }
}

// Works on a copy, so the machine state in the context keeps its size. A variant other than A and
// B is passed on as it is, even when the other size is asked for.
int BSModusStichdaten::DoppelklickPaillettenCode(const CMaschinenZustand& zustand, BOOL andereGroesse) {
    CMaschinenZustand code = zustand;
    if (andereGroesse && (code.m_PaillettenVariante == kVarianteA ||
                          code.m_PaillettenVariante == kVarianteB)) {
        code.m_PaillettenVariante = uint8_t(kVarianteAB - code.m_PaillettenVariante);
    }
    // The command takes device and size; it works out the state itself.
    return code.GetPaillettenCode() & ~kPaillettenZustandBits;
}

void BSModusStichdaten::PailletteBeiDoppelklick(CEdit_View* view, UINT flags) {
    const CMaschinenZustand& zustand = view->GetEingabeKontext()->m_Zustand;
    // Without an active sequin state a double click has no effect under manual input.
    if (zustand.m_Paillette == 0) {
        return;
    }
    // Shift takes the other size of a twin device for this one sequin.
    const bool links = zustand.m_PaillettenEinrichtung == kPaillettenLinks;
    // The twin test belongs to the side that is set up. Shift on a device that is no twin keeps
    // the current size.
    const BOOL twin = links ? view->IsPaillettenTwin2() : view->IsPaillettenTwin1();
    const BOOL andere = (flags & MK_SHIFT) != 0 && twin ? TRUE : FALSE;
    view->ExecuteCommand(new PailletteCommand(DoppelklickPaillettenCode(zustand, andere)));
    Auffrischen(view);
}

// Ends what the press or the step-by-step entry began, chosen by g_nAktion. The base is called
// last in both paths, after the state has been evaluated. Without the mouse capture the release
// belongs to no action of this tool and goes straight to the base.
void BSModusStichdaten::OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr || !HatCapture(view)) {
        BSModus::OnLButtonUp(view, flags, pt);
        return;
    }
    entwurf->KillTimerA();
    CEingabeKontext* kontext = entwurf->GetEingabeKontext();
    switch (g_nAktion) {
    case kAktionRahmen: {
        CRect rahmen(StichGerundet(g_ptDown), StichGerundet(g_ptAktuell));
        // The frame may have been drawn up or to the left, so the corners are put in order before
        // picking.
        rahmen.NormalizeRect();
        entwurf->InvalidateView();
        g_nAktion = PickeImRechteck(entwurf, rahmen) != nullptr ? int(kStichAktionGewaehlt)
                                                                : int(kAktionKeine);
        break;
    }
    case kStichAktionElement:
    case kStichAktionGewaehlt:
        // The point goes where the button was let go.
        if (kontext->m_bZiehen != 0) {
            g_ptAktuell = WinkelRaster(kontext, *pt, FALSE);
        }
        LoeseZug(entwurf, true);
        break;
    case kStichAktionEinfuegen:
        g_nAktion = kStichAktionElement;
        kontext->m_bZiehen = 0;
        // The release position becomes the stroke's last point and must be added before the stroke
        // is ended.
        if (entwurf->GetFreihandlinie().GetSize() > 0) {
            entwurf->AddFreihandpunkt(*pt);
            entwurf->EndeFreihandlinie();
        }
        Auffrischen(entwurf);
        break;
    case kAktionBerechnungsEnde:
        entwurf->ExecuteCommand(new EndpunktCommand(g_ptAktuell));
        g_nAktion = kStichAktionElement;
        Auffrischen(entwurf);
        break;
    case kAktionBerechnungsStart:
        entwurf->ExecuteCommand(new StartpunktCommand(g_ptAktuell));
        g_nAktion = kStichAktionElement;
        Auffrischen(entwurf);
        break;
    case kAktionZweiPunkte:
        // The first release stores a point and moves on to the second step. The second one
        // restores the state from before the entry and takes the distance as the width: (10, 10)
        // and (40, 50) give 50.
        if (m_nSchritt <= 1) {
            m_aPunkte1[0] = *pt;
            m_nSchritt = 2;
        } else {
            m_aPunkte1[1] = *pt;
            g_nAktion = m_nAlterZustand;
            const CFloatVect d = m_aPunkte1[1] - m_aPunkte1[0];
            entwurf->ExecuteCommand(new BreiteCommand(std::hypot(double(d.x), double(d.y))));
            Auffrischen(entwurf);
        }
        ShowIdleMessage();
        break;
    case kAktionPunkteGummiband:
        DreiPunktSchritt(entwurf, *pt, flags);
        // The step may have left the entry state, so the state is tested again before the preview
        // timer is restarted. The old preview goes in both cases.
        if (g_nAktion == kAktionPunkteGummiband) {
            entwurf->RestartTimerA(kVorschauPause);
        }
        EntferneVorschau(entwurf);
        break;
    default:
        break;
    }
    BSModus::OnLButtonUp(view, flags, pt);
}

// Finishes a drag with a copy, a move of the whole element or a move of one point, or with none of
// them if the way was too short. The left button passes mitAlt as true and the middle button as
// false, so the Alt copy belongs to the left button.
void BSModusStichdaten::LoeseZug(CEdit_View* view, bool mitAlt) {
    CEingabeKontext* kontext = view->GetEingabeKontext();
    const CFloatVect weg = g_ptAktuell - g_ptDown;
    // One direction is enough: (0.05, 0.3) counts as a move, (0.05, 0.05) does not.
    const bool bewegt = std::fabs(weg.x) >= kStichZugMinimum || std::fabs(weg.y) >= kStichZugMinimum;
    if (g_nAktion == kStichAktionElement && bewegt && kontext->m_bZiehen != 0) {
        CDataObject* objekt = kontext->GetCurrentObject();
        CSFloatVectArray* kontur = objekt == nullptr ? nullptr : objekt->GetAktuelleKontur(kontext);
        if (mitAlt && StichTasteGehalten(VK_MENU) && kontur != nullptr) {
            // Alt: the contour copied by the drag becomes a new part.
            CSFloatVectArray kopie;
            // The points are copied before NewPart is called, so the new contour doesn't depend on
            // the current element, and the original keeps its place.
            kopie.Copy(*kontur);
            const CFloatVect start = objekt->GetStartpunkt() + kontext->m_BlockOrigin;
            for (int i = 0; i < int(kopie.GetSize()); ++i) {
                CSFloatVect& punkt = kopie[i];
                // Contour points are relative to the start point. A point (2, 3) with a start
                // point of (10, 10), an origin of (100, 0) and a drag of (5, 5) becomes (117, 18).
                const CFloatVect neu = CFloatVect(punkt) + start + weg;
                punkt.x = neu.x;
                punkt.y = neu.y;
            }
            // If no new part can be started, no command runs.
            if (kontext->NewPart()) {
                view->ExecuteCommand(new PunkteEinfuegenCommand(kopie));
            }
        } else if (kontext->m_bSegmentGetroffen != 0) {
            // A hit segment moves the whole element by the way dragged, whereas the command for a
            // single point takes the target position, rounded where the mode asks for it.
            view->ExecuteCommand(new ObjektVerschiebenCommand(weg));
        } else {
            view->ExecuteCommand(new PunktVerschiebenCommand(StichRunde(view, kontext, g_ptAktuell)));
        }
    }
    // The drag ends here even if nothing was moved, and the tool stays on the element so that it
    // can be grabbed again.
    kontext->m_bZiehen = 0;
    if (g_nAktion == kStichAktionGewaehlt || g_nAktion == kStichAktionElement) {
        g_nAktion = kStichAktionElement;
    }
    Auffrischen(view);
}

// The base goes first because g_ptDown is set anew below. Only a selected element can be grabbed
// this way.
void BSModusStichdaten::OnMButtonDown(CView* view, UINT flags, const CFloatVect* pt) {
    BSModus::OnMButtonDown(view, flags, pt);
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr ||
        (g_nAktion != kStichAktionElement && g_nAktion != kStichAktionGewaehlt)) {
        return;
    }
    CEingabeKontext* kontext = entwurf->GetEingabeKontext();
    // The middle button grabs the current point wherever it is pressed.
    CFloatVect stich;
    if (AktuellerPunkt(kontext, &stich)) {
        // The way is then measured from the point and not from the mouse. A point at (50, 50)
        // released at (60, 50) moves by (10, 0), even if the button was pressed far from it.
        g_ptDown = stich;
    } else {
        g_ptDown = StichRunde(entwurf, kontext, *pt);
    }
    g_nAktion = kStichAktionElement;
    kontext->m_bZiehen = 1;
    Auffrischen(entwurf);
}

void BSModusStichdaten::OnMButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) {
    if (CEdit_View* entwurf = Entwurf(view)) {
        entwurf->KillTimerA();
    }
    BSModus::OnMButtonDblClk(view, flags, pt);
}

// Handles the drag and the two calculation points; other states just pass to the base.
void BSModusStichdaten::OnMButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf != nullptr && HatCapture(view)) {
        switch (g_nAktion) {
        case kStichAktionElement:
        case kStichAktionGewaehlt:
            LoeseZug(entwurf, false);
            break;
        case kAktionBerechnungsEnde:
            entwurf->ExecuteCommand(new EndpunktCommand(g_ptAktuell));
            g_nAktion = kStichAktionElement;
            break;
        case kAktionBerechnungsStart:
            entwurf->ExecuteCommand(new StartpunktCommand(g_ptAktuell));
            g_nAktion = kStichAktionElement;
            break;
        default:
            break;
        }
    }
    BSModus::OnMButtonUp(view, flags, pt);
}

void BSModusStichdaten::OnRButtonDown(CView* view, UINT flags, const CFloatVect* pt) {
    BSModus::OnRButtonDown(view, flags, pt);
    // During a point entry m_nSchritt counts the points and must not be touched. Otherwise 1 arms
    // the parameter bar for the release.
    if (g_nAktion != kAktionZweiPunkte && g_nAktion != kAktionPunkteGummiband) {
        m_nSchritt = 1;
    }
}

void BSModusStichdaten::OnRButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) {
    if (CEdit_View* entwurf = Entwurf(view)) {
        entwurf->KillTimerA();
    }
    BSModus::OnRButtonDblClk(view, flags, pt);
}

void BSModusStichdaten::OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    BSModus::OnRButtonUp(view, flags, pt);
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        return;
    }
    entwurf->KillTimerA();
    // The same test as on the press keeps an entry's first step, which is also 1, from being taken
    // for the armed click.
    if (g_nAktion != kAktionZweiPunkte && g_nAktion != kAktionPunkteGummiband && m_nSchritt == 1) {
        // The armed right click shows the parameter bar of the input kind
        // with its palettes at the cursor.
        m_nSchritt = 0;
        ZeigeParaBarAm(entwurf, *pt, entwurf->GetParaBarModus());
    }
}

// Keeps g_ptAktuell up to date, since drawing, LoeseZug and the calculation point commands read
// it. Without the capture it is the hover position; with it, the branches below follow the running
// drag.
BOOL BSModusStichdaten::OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        return BSModus::OnMouseMove(view, flags, pt);
    }
    CEingabeKontext* kontext = entwurf->GetEingabeKontext();
    g_nMoveFlags = int(flags);
    if (g_nAktion == kAktionPunkteGummiband) {
        // Each move puts the preview off again, so it can't appear until the mouse has rested.
        entwurf->RestartTimerA(kVorschauPause);
        EntferneVorschau(entwurf);
    }
    if (g_nAktion == kAktionZweiPunkte || g_nAktion == kAktionPunkteGummiband) {
        ShowIdleMessage();
        g_ptAktuell = *pt;
        entwurf->InvalidateView();
    }
    if (!HatCapture(view)) {
        const BOOL einfuegen = IsEinfuegen(entwurf, flags);
        // When a click would insert, the flag is TRUE as in Einfuegen, so the hover position snaps
        // to the same reference as the click.
        CFloatVect p = WinkelRaster(kontext, *pt, einfuegen);
        if (entwurf->IsStichModus()) {
            p = RundePunkt(p);
        }
        g_ptAktuell = p;
        // The band from the last point entered runs to where the next
        // click would put its point.
        if (einfuegen && g_nAktion == kStichAktionElement && entwurf->IsGummibandAktiv()) {
            entwurf->SetGummibandPunkt(g_ptAktuell, TRUE);
        }
        return SetCursor(view);
    }
    if ((flags & (MK_LBUTTON | MK_MBUTTON)) != 0 && g_nAktion == kAktionRahmen) {
        if ((flags & MK_CONTROL) != 0) {
            // g_ptAktuell still holds the previous position here, so Control shifts the frame
            // without changing its size. From (10, 10) to (50, 40), a move to (55, 42) puts the
            // first corner at (15, 12).
            g_ptDown = g_ptDown + (*pt - g_ptAktuell);
        }
        return BSModus::OnMouseMove(view, flags, pt);
    }
    if (g_nAktion == kStichAktionElement || g_nAktion == kStichAktionGewaehlt) {
        const CFloatVect p = WinkelRaster(kontext, *pt, FALSE);
        // The view is repainted only when the snapped point has changed, so moves within one angle
        // step at the same distance cost nothing.
        if (!(p == g_ptAktuell)) {
            g_ptAktuell = p;
            entwurf->InvalidateView();
        }
        return SetCursor(view);
    }
    if ((flags & MK_LBUTTON) != 0 && g_nAktion == kStichAktionEinfuegen) {
        // A stroke collects the positions on the way. For other insertions just the current
        // position is kept.
        if (entwurf->GetFreihandlinie().GetSize() > 0) {
            WerkzeugAutoScroll(view, *pt);
            entwurf->AddFreihandpunkt(*pt);
        }
        g_ptAktuell = *pt;
        return SetCursor(view);
    }
    return BSModus::OnMouseMove(view, flags, pt);
}

// ---- drawing, cursor, prompt

void BSModusStichdaten::Draw(CView* view, CDC* dc) {
    BSModus::Draw(view, dc);
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr || dc == nullptr) {
        return;
    }
    entwurf->DrawFreihandlinie(dc, false);
    CEingabeKontext* kontext = entwurf->GetEingabeKontext();
    // The drawing pass may leave the context counting stitches; the mark
    // shows the mode's own current point.
    const int32_t stichModus = kontext->m_nStichModus;
    // Set for the single query below and put back at once, so the context is left as it was found.
    kontext->m_nStichModus = entwurf->IsStichModus() ? 1 : 0;
    CFloatVect stich;
    const BOOL element = AktuellerPunkt(kontext, &stich);
    kontext->m_nStichModus = stichModus;
    CPen stift(PS_SOLID, 1, kStichMarkenFarbe);
    CPen* alterStift = dc->SelectObject(&stift);
    CGdiObject* alterPinsel = dc->SelectStockObject(NULL_BRUSH);
    if (g_nAktion == kAktionPunkteGummiband && m_nZeichenZaehler != 0) {
        ZeichneStichVorschau(dc, m_aPunkte1, m_aPunkte2, m_nSchritt, m_nSchritt2);
    }
    // Placed by the paint's mapping, drawn in pixels so that the marks keep
    // their size at every zoom.
    auto marke = [&](const CFloatVect& p) {
        // The conversion needs the paint's mapping and must come before SetMapMode. SaveDC and
        // RestoreDC bring the mapping back for the next mark. The ellipse leaves out its right and
        // bottom edges, hence the extra 1: around 100 it covers 96 to 104.
        const CPoint c = StichGeraet(dc, p);
        const int gespeichert = dc->SaveDC();
        dc->SetMapMode(MM_TEXT);
        dc->SetWindowOrg(0, 0);
        dc->SetViewportOrg(0, 0);
        dc->Ellipse(c.x - kStichMarke, c.y - kStichMarke, c.x + kStichMarke + 1, c.y + kStichMarke + 1);
        dc->RestoreDC(gespeichert);
    };
    auto linie = [&](const CFloatVect& a, const CFloatVect& b) {
        // Both ends are converted before the mapping is changed, for the same reason as in the
        // mark.
        const CPoint von = StichGeraet(dc, a);
        const CPoint bis = StichGeraet(dc, b);
        const int gespeichert = dc->SaveDC();
        dc->SetMapMode(MM_TEXT);
        dc->SetWindowOrg(0, 0);
        dc->SetViewportOrg(0, 0);
        dc->MoveTo(von);
        dc->LineTo(bis);
        dc->RestoreDC(gespeichert);
    };
    if (element) {
        // The current point or stitch, so that stepping and picking show.
        marke(stich);
    }
    if (HatCapture(view) && g_nAktion == kStichAktionElement && kontext->m_bZiehen != 0 &&
        element) {
        // Where the dragged point goes.
        linie(stich, g_ptAktuell);
        marke(g_ptAktuell);
    }
    if (g_nAktion == kAktionZweiPunkte || g_nAktion == kAktionPunkteGummiband) {
        // The points entered so far, and the line to the cursor.
        const CFloatVect* punkte = m_nSchritt2 > 0 ? m_aPunkte2 : m_aPunkte1;
        const int anzahl = m_nSchritt2 > 0 ? m_nSchritt2 - 1 : m_nSchritt - 1;
        for (int i = 0; i < anzahl && i < 3; ++i) {
            marke(punkte[i]);
        }
        if (anzahl > 0 && anzahl <= 3) {
            linie(punkte[anzahl - 1], g_ptAktuell);
        }
    }
    // The pen is a local object, so the old one must be selected again before the pen is destroyed
    // at the end of the function.
    dc->SelectObject(alterPinsel);
    dc->SelectObject(alterStift);
}

BOOL BSModusStichdaten::SetCursor(CView* view) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        return BSModus::SetCursor(view);
    }
    CWnd* capture = CWnd::GetCapture();
    // Another window that holds the capture also decides on the cursor.
    if (capture != nullptr && capture != view) {
        return FALSE;
    }
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect fenster;
    view->GetWindowRect(&fenster);
    // During a drag of its own the view keeps its cursor even outside the window; without the
    // capture it has no say there.
    if (!fenster.PtInRect(cursor) && capture == nullptr) {
        return FALSE;
    }
    if (entwurf->IsTablettVerwenden() && entwurf->GetTablett() != nullptr) {
        ZeigeCursor(kCursorTablett);
        return TRUE;
    }
    // There are no mouse flags here, so Control is read from the keyboard. In insert mode guide
    // lines are not tested, since a press there inserts instead of grabbing one.
    const BOOL einfuegen = IsEinfuegen(entwurf, StichTasteGehalten(VK_CONTROL) ? MK_CONTROL : 0);
    if (!einfuegen && HitGuideLine(view)) {
        return TRUE;
    }
    // The cross-hair is on unless the setting is 0, in which case the pointer is hidden over the
    // design.
    if (GetProfileInt("Einstellungen", "FadenkreuzCursor", 1) != 0) {
        ZeigeCursor(kCursorFadenkreuz);
    } else {
        ::SetCursor(nullptr);
    }
    return TRUE;
}

// Writes an id only where there is something to say; otherwise the caller's value stays. The steps
// are checked against their range before they are added to an id, so no text outside the
// registered ones is named.
void BSModusStichdaten::GetIdleMessage(CView* view, UINT* id, LPCSTR* text) {
    if (Entwurf(view) == nullptr || id == nullptr) {
        return;
    }
    switch (g_nAktion) {
    case kAktionBerechnungsEnde:
        *id = kTextEndpunktEingeben;
        break;
    case kAktionBerechnungsStart:
        *id = kTextStartpunktEingeben;
        break;
    case kAktionZweiPunkte:
        if (m_nSchritt == 1 || m_nSchritt == 2) {
            *id = m_nSchritt == 1 ? kTextErsterBreitepunkt : kTextZweiterBreitepunkt;
        }
        break;
    case kAktionPunkteGummiband:
        // Step 2 of the source points gives the first id plus 1, the second source point. Once
        // m_nSchritt2 is above 0 it alone chooses the text.
        if (m_nSchritt2 == 0 && m_nSchritt >= 1 && m_nSchritt <= 3) {
            *id = kTextErsterQuellpunkt + UINT(m_nSchritt - 1);
        } else if (m_nSchritt2 >= 1 && m_nSchritt2 <= 3) {
            *id = kTextErsterZielpunkt + UINT(m_nSchritt2 - 1);
        }
        break;
    default:
        if (m_nAbschlussGrund != 0) {
            *id = m_nAbschlussGrund;
        }
        break;
    }
    (void)text;
}

// The stitch-data tool's keys and wheel: stepping through the design's
// stitches, objects and functions, deleting, cancelling and the single-key
// shortcuts.
#include <cmath>
#include <cstdlib>

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/app/WinApp.h"
#include "views/edit/EditView.h"
#include "views/tools/BSModusStichdaten.h"
#include "views/tools/EingabeAbschluss.h"
#include "views/undo/punch/ElementEinstellungCommand.h"
#include "views/undo/punch/FuellStrukturCommand.h"
#include "views/undo/punch/MaschinenfunktionCommand.h"
#include "views/undo/punch/PunchLoeschenCommand.h"

namespace {

// A wheel notch.
constexpr int kStichRadRaste = 120;

// Where the context stands: block, object and point, so that a step that
// moved nothing is seen.
struct StichStand {
    // The addresses serve only to be compared and are never followed, so plain untyped pointers
    // are enough.
    const void* block = nullptr;
    const void* objekt = nullptr;
    int punkt = 0;
    // Two states are equal only if block, object and point index all agree.
    bool operator==(const StichStand&) const = default;
};

StichStand StichStandVon(const CEingabeKontext* k) {
    return {k->GetBlock(), k->GetCurrentObject(), k->m_EditAuswahl.m_PunktIndex};
}

// The data block before or after the block in the stitch order.
CDatenBaustein* StichNachbarBlock(CBausteinList* folge, CDatenBaustein* block, bool vorwaerts) {
    // A missing sequence, or a block that is not in it, has no neighbour and gives null.
    POSITION pos = folge == nullptr ? nullptr : folge->Find(block);
    if (pos == nullptr) {
        return nullptr;
    }
    // Find returns the position of the block itself. One move is needed to leave it, or the loop
    // would hand back the same block.
    if (vorwaerts) {
        folge->GetNext(pos);
    } else {
        folge->GetPrev(pos);
    }
    while (pos != nullptr) {
        CObject* naechster = vorwaerts ? folge->GetNext(pos) : folge->GetPrev(pos);
        // Entries of the sequence that are not data blocks are passed over.
        if (auto* daten = dynamic_cast<CDatenBaustein*>(naechster)) {
            return daten;
        }
    }
    return nullptr;
}

void StichSende(UINT id) {
    if (CWnd* haupt = AfxGetMainWnd()) {
        // SendMessage returns only after the command has been handled, so callers go on with its
        // effects already in place.
        haupt->SendMessage(WM_COMMAND, id, 0);
    }
}

bool StichIstFlaechenEingabe(uint16_t art) {
    return art == kEingabeAussenkontur || art == kEingabeGegliedert;
}

bool StichIstLinienOderFlaeche(uint16_t art) {
    return art == kEingabeLinie || StichIstFlaechenEingabe(art);
}

}  // namespace

// ---- stepping

int BSModusStichdaten::AnderePaillettenGroesse(int wert, BOOL twin1, BOOL twin2) {
    // Bits 4-7 the device less one, bit 3 the second size.
    const int geraet = (wert >> 4) & 0x0F;
    // Code 24 is binary 11000: the device bits give 1 and bit 3 is set, so a twin device 2 answers
    // 20. Code 4 has device bits 0 and bit 3 clear, so a twin device 1 answers 8. Codes of other
    // devices end at 0.
    const bool zweite = (wert & 0x08) != 0;
    if (geraet == 1 && twin2) {
        return zweite ? 20 : 24;
    }
    if (geraet == 0 && twin1) {
        return zweite ? 4 : 8;
    }
    return 0;
}

void BSModusStichdaten::WechslePaillettenGroesse(CEdit_View* view) {
    CEingabeKontext* k = view->GetEingabeKontext();
    // The sequin at the current stitch, else the one the state is sewing.
    int wert = 0;
    CDatenBaustein* block = k->GetBlock();
    // The short circuit matters: the block is asked only when block and object both exist. A query
    // that finds no sequin is replaced by the code from the machine state.
    if (block == nullptr || k->GetCurrentObject() == nullptr ||
        block->QueryFunctionAtCurrent(k, kFunktionPaillette, &wert, nullptr) == 0) {
        wert = k->m_Zustand.GetPaillettenCode();
    }
    const int code = AnderePaillettenGroesse(wert, view->IsPaillettenTwin1(), view->IsPaillettenTwin2());
    // With 0 there is no other size, and no command is issued that would have to be undone.
    if (code != 0) {
        view->ExecuteCommand(new PailletteCommand(code));
        Auffrischen(view);
    }
}

BOOL BSModusStichdaten::Schritt(CEdit_View* view, bool vorwaerts, bool funktion) {
    CEingabeKontext* k = view->GetEingabeKontext();
    // The check can turn the idle state into 2, so it has to come before the test of the state.
    PruefeElement(view, TRUE);
    if (g_nAktion != kStichAktionElement && g_nAktion != kStichAktionGewaehlt) {
        return FALSE;
    }
    CDatenBaustein* block = k->GetBlock();
    if (block == nullptr) {
        return FALSE;
    }
    // The position is noted after the check, so that only the step itself counts as movement.
    const StichStand vorher = StichStandVon(k);
    // This return goes back to the remembered object and not to the one before it. The memory is
    // cleared, so the next step back moves on normally.
    if (!vorwaerts && k->GetCurrentObject() == nullptr && k->m_pGemerktesObject != nullptr) {
        // Input left the object: stepping back returns to its last stitch.
        k->m_pObject = k->m_pGemerktesObject;
        k->m_pGemerktesObject = nullptr;
        k->m_pObject->GotoLetzterStich(k);
        return TRUE;
    }
    auto schritt = [&](CDatenBaustein* b) {
        if (funktion) {
            return vorwaerts ? b->FindNextFunction(k) : b->FindPreviousFunction(k);
        }
        return vorwaerts ? b->SelectNextObject(k, TRUE) : b->SelectPreviousObject(k, TRUE);
    };
    // Going forward without a current object, the block is taken as finished and the search starts
    // at its neighbour. Going back, the block itself is always tried first.
    int ergebnis = k->GetCurrentObject() != nullptr || !vorwaerts ? schritt(block) : 0;
    CBausteinList* folge = view->GetStickreihenfolge();
    // The loop ends with the first block that yields something or when the sequence has no further
    // data block. Blocks without a selectable object return 0 and are skipped.
    while (ergebnis == 0) {
        // The block has nothing left that way: the neighbours are tried.
        CDatenBaustein* naechster = StichNachbarBlock(folge, block, vorwaerts);
        if (naechster == nullptr) {
            break;
        }
        block = naechster;
        ergebnis = vorwaerts ? block->SelectFirstObject(k) : block->SelectLastObject(k);
        if (ergebnis != 0) {
            // Stitch positions are relative to their block, so the origin in the context must
            // change together with the block.
            k->m_BlockOrigin = block->GetOrigin();
            // Entering a block selects an object, which need not be at a function. For types from
            // kObjektStich upwards the function search therefore goes on inside the block, and a 0
            // from it sends the loop to the next neighbour.
            if (funktion && k->GetCurrentObject() != nullptr &&
                k->GetCurrentObject()->GetTyp() >= kObjektStich) {
                ergebnis = schritt(block);
            }
        }
    }
    k->m_bEndeErreicht = 0;
    if (k->GetBlock() != nullptr) {
        k->m_BlockOrigin = k->GetBlock()->GetOrigin();
    }
    // The comparison decides, not the return value of the search. A step that leaves block, object
    // and index unchanged is reported as FALSE, which also ends the loop in Schritte.
    return StichStandVon(k) == vorher ? FALSE : TRUE;
}

void BSModusStichdaten::NachSchritt(CEdit_View* view) {
    Auffrischen(view);
    CFloatVect punkt;
    // ScrollToCaret runs only if there is a current point and AutoScrollStep reports that it did
    // nothing.
    if (AktuellerPunkt(view->GetEingabeKontext(), &punkt) &&
        !AutoScrollStep(view, CPoint(int(std::lround(punkt.x)), int(std::lround(punkt.y))), FALSE)) {
        view->ScrollToCaret(punkt);
    }
    view->MeldeStichliste();
    view->UpdateWindow();
}

void BSModusStichdaten::Schritte(CEdit_View* view, int n, bool vorwaerts) {
    bool bewegt = false;
    for (int i = 0; i < n; ++i) {
        // Steps already made stay valid when a later one fails. The display is renewed once after
        // the loop, not for each step.
        if (!Schritt(view, vorwaerts, false)) {
            break;
        }
        bewegt = true;
    }
    if (bewegt) {
        NachSchritt(view);
    }
}

void BSModusStichdaten::DesignEnde(CEdit_View* view, bool ende) {
    CEingabeKontext* k = view->GetEingabeKontext();
    CBausteinList* folge = view->GetStickreihenfolge();
    if (folge == nullptr || folge->IsEmpty()) {
        return;
    }
    CDatenBaustein* gefunden = nullptr;
    for (POSITION pos = ende ? folge->GetTailPosition() : folge->GetHeadPosition(); pos != nullptr;) {
        CObject* b = ende ? folge->GetPrev(pos) : folge->GetNext(pos);
        auto* daten = dynamic_cast<CDatenBaustein*>(b);
        // Blocks at the edge of the sequence that have no object to select are skipped, so the
        // jump ends at the outermost object that exists.
        if (daten != nullptr && (ende ? daten->SelectLastObject(k) : daten->SelectFirstObject(k)) != 0) {
            gefunden = daten;
            break;
        }
    }
    // Without a hit the method leaves before the action state, the origin and the input kind are
    // touched.
    if (gefunden == nullptr) {
        return;
    }
    k->m_BlockOrigin = gefunden->GetOrigin();
    // Only the jump to the end also starts the context walk and switches to manual input; the jump
    // to the beginning keeps the input kind.
    if (ende) {
        folge->BeginContextWalk(k);
        view->ExecuteCommand(new EingabeArtCommand(kEingabeManuell));
    }
    g_nAktion = kStichAktionElement;
    NachSchritt(view);
    view->InvalidateView();
}

void BSModusStichdaten::OnKeyLeft(CView* view, BOOL home) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        BSModus::OnKeyLeft(view, home);
        return;
    }
    // The top bit of the result tells that Ctrl is down right now. Home with Ctrl goes to the
    // start of the design, Home alone to the previous function, and the plain arrow moves by the
    // number set for it.
    const bool strg = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    if (home && strg) {
        DesignEnde(entwurf, false);
    } else if (home) {
        if (Schritt(entwurf, false, true)) {
            NachSchritt(entwurf);
        }
    } else {
        Schritte(entwurf, GetPfeilLinks(), false);
    }
}

void BSModusStichdaten::OnKeyRight(CView* view, BOOL end) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        BSModus::OnKeyRight(view, end);
        return;
    }
    // This mirrors OnKeyLeft: Ctrl with End goes to the last object, End alone to the next
    // function.
    const bool strg = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    if (end && strg) {
        DesignEnde(entwurf, true);
    } else if (end) {
        if (Schritt(entwurf, true, true)) {
            NachSchritt(entwurf);
        }
    } else {
        Schritte(entwurf, GetPfeilRechts(), true);
    }
}

void BSModusStichdaten::OnKeyUp(CView* view, int count) {
    if (CEdit_View* entwurf = Entwurf(view)) {
        // A positive count is taken as it is, which is how the wheel asks for a single step. With
        // 0 or less the number set for the key applies.
        Schritte(entwurf, count > 0 ? count : GetPfeilOben(), false);
    } else {
        BSModus::OnKeyUp(view, count);
    }
}

void BSModusStichdaten::OnKeyDown(CView* view, int count) {
    if (CEdit_View* entwurf = Entwurf(view)) {
        Schritte(entwurf, count > 0 ? count : GetPfeilUnten(), true);
    } else {
        BSModus::OnKeyDown(view, count);
    }
}

BOOL BSModusStichdaten::OnMouseWheel(CView* view, UINT flags, short delta, const CFloatVect* pt) {
    // Turns smaller than one notch are left to the base class, as is a view that is not a design
    // view.
    if (Entwurf(view) == nullptr || std::abs(int(delta)) < kStichRadRaste) {
        return BSModus::OnMouseWheel(view, flags, delta, pt);
    }
    // Only the sign is used from here on, so a delta of 240 moves one step like a delta of 120.
    if (delta < 0) {
        OnKeyUp(view, 1);
    } else {
        OnKeyDown(view, 1);
    }
    return TRUE;
}

// ---- cancel and delete

void BSModusStichdaten::Cancel(CView* view) {
    if (CEdit_View* entwurf = Entwurf(view)) {
        CEingabeKontext* k = entwurf->GetEingabeKontext();
        k->m_bZiehen = 0;
        k->m_bErsterPunktAusstehend = 0;
        entwurf->KillTimerA();
        // A running input of several points ends here and the state from before it returns. Its
        // preview has to go as well, since no further press would remove it.
        if (g_nAktion == kAktionZweiPunkte || g_nAktion == kAktionPunkteGummiband) {
            EntferneVorschau(entwurf);
            g_nAktion = m_nAlterZustand;
            ShowIdleMessage();
        }
        // This test follows the one above on purpose of order: a restored state 4 is also brought
        // back to 2.
        if (g_nAktion == kStichAktionEinfuegen) {
            g_nAktion = kStichAktionElement;
        }
        Auffrischen(entwurf);
    }
    // The base class comes last, when this tool's state is already settled, and it runs for other
    // views too.
    BSModus::Cancel(view);
}

void BSModusStichdaten::Delete(CView* view, BOOL cut) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        BSModus::Delete(view, cut);
        return;
    }
    CEingabeKontext* k = entwurf->GetEingabeKontext();
    PruefeElement(entwurf, TRUE);
    if (g_nAktion == kAktionZweiPunkte || g_nAktion == kAktionPunkteGummiband) {
        // The last point entered is taken back: targets before sources.
        if (m_nSchritt2 > 0) {
            --m_nSchritt2;
        } else if (m_nSchritt > 1) {
            --m_nSchritt;
        } else {
            Cancel(view);
            return;
        }
        RebuildGummiband(view);
        ShowIdleMessage();
        entwurf->InvalidateView();
        return;
    }
    if (g_nAktion != kStichAktionElement && g_nAktion != kStichAktionGewaehlt) {
        ::ReleaseCapture();
        return;
    }
    // The mode selects the command. For stitch layers and cuts nothing is deleted while insert
    // mode is on; points are deleted in either case.
    const int modus = entwurf->GetStichlagenModus();
    const bool einfuegen = entwurf->GetInsertMode() != 0;
    if (modus == kModusStichlagen && !einfuegen) {
        entwurf->ExecuteCommand(new StichlageLoeschenCommand());
    } else if (modus == kModusSchnitte && !einfuegen) {
        entwurf->ExecuteCommand(new SchnittLoeschenCommand());
    } else if (modus == kModusPunkte) {
        // Kept as a block copy: a point whose deletion empties its object or
        // block comes back with them.
        entwurf->ExecuteCommand(new LoeschenBausteinCommand());
    }
    // The deletion can take the whole block with it. State 2 needs a current element, so the tool
    // then becomes idle.
    if (k->GetBlock() == nullptr) {
        g_nAktion = kAktionKeine;
    }
    Auffrischen(entwurf);
    entwurf->MeldeStichliste();
}

// ---- single keys

void BSModusStichdaten::Abschliessen(CEdit_View* view) {
    // Outside manual input Enter ends the element: one that cannot be
    // finished keeps its points and its input, and the user learns why.
    CEingabeKontext* k = view->GetEingabeKontext();
    // In manual input there is no element to finish, so the reason is 0 without asking and Enter
    // simply switches the input kind.
    const UINT grund =
        k->GetEingabeArtFeld() != kEingabeManuell ? GrundNichtAbschliessbar(*k) : 0;
    // The reason is stored before ShowIdleMessage is called, because the prompt is chosen by it.
    m_nAbschlussGrund = grund;
    if (grund == 0) {
        view->ExecuteCommand(new EingabeArtCommand(CEingabeKontext::kEingabeUmschalten));
    }
    Auffrischen(view);
    ShowIdleMessage();
}

BOOL BSModusStichdaten::OnChar(CView* view, UINT ch) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        return BSModus::OnChar(view, ch);
    }
    // Any character removes the reason left by the last Enter. If the character is Enter again,
    // Abschliessen works it out anew.
    if (m_nAbschlussGrund != 0) {
        m_nAbschlussGrund = 0;
        ShowIdleMessage();
    }
    CEingabeKontext* k = entwurf->GetEingabeKontext();
    k->CheckElement(FALSE);
    // A block found by the check makes the tool active, so that Backspace below meets state 2 and
    // not the idle state.
    if (g_nAktion == kAktionKeine && k->GetBlock() != nullptr) {
        g_nAktion = kStichAktionElement;
    }
    switch (ch) {
    case 8:
        Delete(view, FALSE);
        return TRUE;
    case 13:
        Abschliessen(entwurf);
        return TRUE;
    case ' ': {
        // The space bar brings the current point to the middle of the window. Without a block
        // there is nothing to centre on, but the key still counts as handled.
        CDatenBaustein* block = k->GetBlock();
        if (block == nullptr) {
            return TRUE;
        }
        CFloatVect punkt = block->GetOrigin();
        // Without a current stitch, the start of the remembered object is used. It is relative to
        // the block, so the origin is added.
        if (!AktuellerPunkt(k, &punkt) && k->m_pGemerktesObject != nullptr) {
            punkt = k->m_pGemerktesObject->GetStartpunkt() + block->GetOrigin();
        }
        CRect client;
        entwurf->GetClientRect(&client);
        const CFloatVect mitte = entwurf->ClientToDesign(
            CFloatVect(float(client.Width() / 2), float(client.Height() / 2)));
        const CPoint ursprung = entwurf->GetOrigin();
        // The origin moves by the distance between the point and the present middle. With origin
        // 100, middle 400 and point 450 it becomes 150.
        entwurf->SetOrigin(CPoint(ursprung.x + int(std::lround(punkt.x - mitte.x)),
                                  ursprung.y + int(std::lround(punkt.y - mitte.y))));
        entwurf->InvalidateView();
        return TRUE;
    }
    default:
        break;
    }
    // Only the letters a to z are converted, so digits and other characters reach Buchstabe
    // unchanged and end in its default branch.
    if (ch >= 'a' && ch <= 'z') {
        ch = ch - 'a' + 'A';
    }
    return Buchstabe(entwurf, ch);
}

BOOL BSModusStichdaten::Buchstabe(CEdit_View* view, UINT ch) {
    CEingabeKontext* k = view->GetEingabeKontext();
    const uint16_t art = k->GetEingabeArtFeld();
    const bool manuell = art == kEingabeManuell;
    const bool koordinaten = view->IsKoordinatenModus(false) != 0;
    // The keys for an input kind act only in coordinate mode. In stitch mode they do nothing and
    // are still reported as handled.
    auto eingabeArt = [&](uint16_t neu) {
        if (koordinaten) {
            view->ExecuteCommand(new EingabeArtCommand(neu));
            Auffrischen(view);
        }
        return TRUE;
    };
    switch (ch) {
    case 'A':
        return eingabeArt(kEingabeAussenkontur);
    case 'M':
        return eingabeArt(kEingabeMittellinie);
    case 'P':
        return eingabeArt(kEingabePaarweise);
    case 'R':
        return eingabeArt(kEingabeLinie);
    case 'Y':
        return eingabeArt(kEingabeGegliedert);
    case 'B':
        // For the centre line B starts the width by two points, with the first point due. In
        // manual input it changes the sequin size instead and returns FALSE even then.
        if (art == kEingabeMittellinie) {
            SetAktion(kAktionZweiPunkte, 1, 0);
            ShowIdleMessage();
            return TRUE;
        }
        if (manuell && k->m_Zustand.m_Paillette != 0) {
            WechslePaillettenGroesse(view);
        }
        return FALSE;
    case 'C':
        StichSende(32860);
        return TRUE;
    case 'D':
        if (manuell) {
            StichSende(33072);
        }
        return FALSE;
    case 'E':
        if (manuell) {
            StichSende(32812);
        } else if (StichIstLinienOderFlaeche(art)) {
            // The same key sends a different command while the calculation end point is being
            // placed.
            StichSende(g_nAktion == kAktionBerechnungsEnde ? 33306 : 32928);
        }
        return TRUE;
    case 'F':
        if (manuell) {
            StichSende(33147);
        } else {
            view->SetFreihand(!view->IsFreihandEingeschaltet());
        }
        return TRUE;
    case 'G':
    case 'K':
        if (!manuell) {
            const int typ = k->GetPunktTyp();
            // The two keys differ in which types they switch back to 0. Type 1 or 3 becomes 0 with
            // either key and type 0 or 2 becomes 3 with either, but a type such as 4 becomes 0
            // with G and 3 with K.
            const bool kurve = ch == 'G' ? (typ != 0 && typ != 2) : (typ == 1 || typ == 3);
            view->ExecuteCommand(new FormCommand(kurve ? 0 : 3));
            Auffrischen(view);
        }
        return TRUE;
    case 'H':
        if (StichIstFlaechenEingabe(art)) {
            StichSende(32929);
        }
        return TRUE;
    case 'I':
        if (art == kEingabeAussenkontur) {
            StichSende(33069);
        }
        return TRUE;
    case 'O':
        if (manuell) {
            StichSende(32906);
        } else if (art == kEingabeAussenkontur) {
            StichSende(33069);
        }
        return TRUE;
    case 'L':
    case 'N':
    case 'S':
        // S has a function of its own only in manual input. Otherwise it shares the result of L,
        // which is FALSE, while N is reported as handled.
        if (ch == 'S' && manuell) {
            view->ExecuteCommand(new MaschinenfunktionCommand(1, 0));
            Auffrischen(view);
            return TRUE;
        }
        // The focus keys aim at the stitch-programming bar's fields.
        return ch == 'N' ? TRUE : FALSE;
    case 'Q':
        if (!manuell) {
            StichSende(32804);
        }
        return TRUE;
    case 'T':
        if (manuell) {
            view->ExecuteCommand(new MaschinenfunktionCommand(5, 0));
            Auffrischen(view);
        } else if (art != kEingabeLinie) {
            StichSende(32930);
        }
        return TRUE;
    case 'V':
        StichSende(33073);
        return TRUE;
    case 'W':
        // This input kind also satisfies StichIstFlaechenEingabe, so it must be tested first;
        // otherwise W would send the command instead of switching between points and stitch
        // layers.
        if (art == kEingabeGegliedert) {
            view->SetStichlagenModus(view->GetStichlagenModus() == kModusPunkte ? kModusStichlagen
                                                                                : kModusPunkte);
            Auffrischen(view);
        } else if (StichIstFlaechenEingabe(art)) {
            StichSende(32931);
        }
        return TRUE;
    case 'X':
        // The sequence is tested for null before it is asked for its content. The last condition
        // lets the key work in any input kind, provided m_Loch is above 0.
        if (koordinaten && view->GetStickreihenfolge() != nullptr &&
            !view->GetStickreihenfolge()->IsEmpty() &&
            (StichIstLinienOderFlaeche(art) || art == kEingabeMittellinie || k->m_EditAuswahl.m_Loch > 0)) {
            StichSende(33113);
        }
        return TRUE;
    case 'Z':
        if (!manuell) {
            // One of three commands is sent: one for the line, one shared by pairs and centre
            // line, and one for the remaining kinds.
            StichSende(art == kEingabeLinie                                      ? 32932
                       : art == kEingabePaarweise || art == kEingabeMittellinie ? 33071
                                                                                 : 33086);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

/*
 * Runs a three-step input held in m_nSchritt: pick a drawing line, set a start point on it, set an
 * end point, then apply the section. Left clicks advance the step in OnLButtonUp and Cancel takes
 * it back, while the view holds the picked lines and the marks. The optional palette offers
 * shortcuts, whose answers come in through OnDialogDone. After a step change Erneuere brings
 * prompt, cursor and palette buttons in line with the new step.
 */
#include "views/tools/BSModusLinieVerwenden.h"

#include <cmath>

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Profile.h"
#include "platform/ui/Input.h"
#include "views/edit/EditView.h"

namespace {

// Null until SetPaletteFabrik is called; without a maker OnDialogDone creates no palette and the
// tool works by clicks alone.
BSModusLinieVerwenden::PaletteFabrik g_LinienPaletteFabrik = nullptr;

constexpr UINT kVerwendenCursorLinie = 229;
constexpr UINT kVerwendenCursorStartAuf = 30986;
constexpr UINT kVerwendenCursorStartNeben = 30989;
constexpr UINT kVerwendenCursorEndeAuf = 30987;
constexpr UINT kVerwendenCursorEndeNeben = 30988;
constexpr UINT kVerwendenPromptLinie = 32783;
constexpr UINT kVerwendenPromptStart = 32784;
constexpr UINT kVerwendenPromptEnde = 32823;

CEdit_View* VerwendenAnsicht(CView* view) {
    return dynamic_cast<CEdit_View*>(view);
}

// A design point as the client point the view's line tests take.
CPoint VerwendenClient(CEdit_View* edit, const CFloatVect& punkt) {
    return edit->LogicalToClient(CPoint(int(std::lround(punkt.x)), int(std::lround(punkt.y))));
}

}  // namespace

void BSModusLinieVerwenden::SetPaletteFabrik(PaletteFabrik fabrik) {
    g_LinienPaletteFabrik = fabrik;
}

BSModusLinieVerwenden::BSModusLinieVerwenden() : BSModus(kWerkzeugLinieVerwenden) {}

void BSModusLinieVerwenden::OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    CEdit_View* edit = VerwendenAnsicht(view);
    // A release counts as a click only while the view holds the mouse capture; the base class gets
    // the release either way.
    if (edit != nullptr && HatCapture(view)) {
        const CPoint punkt = VerwendenClient(edit, *pt);
        switch (m_nSchritt) {
        case kLinieWaehlen:
            if (edit->PickZeichnungslinie(punkt, true)) {
                m_nSchritt = kStartpunktWaehlen;
                // An element that ends on the line starts the section there.
                CEingabeKontext* kontext = edit->GetEingabeKontext();
                if (kontext != nullptr && kontext->GetBlock() != nullptr &&
                    kontext->GetObject() != nullptr) {
                    // The current point is relative to the block, so the block's origin is added
                    // before the conversion to client pixels: (20, 5) in a block at (100, 200)
                    // gives (120, 205). If SetzeStartpunkt refuses it, the step stays at the start
                    // point and the user has to click one.
                    const CFloatVect aktuell = kontext->GetObject()->GetAktuellerStich(kontext) +
                                               kontext->GetBlock()->GetOrigin();
                    if (edit->SetzeStartpunkt(VerwendenClient(edit, aktuell))) {
                        m_nSchritt = kEndpunktWaehlen;
                    }
                }
                edit->InvalidateView();
                Erneuere(view);
            }
            break;
        case kStartpunktWaehlen:
            // The hit test comes first, so a click beside the line never reaches SetzeStartpunkt.
            // A miss or a refusal leaves the step as it is and the user can click again.
            if (edit->TrifftErgebnislinie(punkt) && edit->SetzeStartpunkt(punkt)) {
                edit->InvalidateView();
                m_nSchritt = kEndpunktWaehlen;
                Erneuere(view);
            }
            break;
        case kEndpunktWaehlen:
            if (edit->TrifftErgebnislinie(punkt) && edit->SetzeEndpunkt(punkt)) {
                edit->InvalidateView();
                edit->VerwendeLinie();
                m_nSchritt = kLinieWaehlen;
                Erneuere(view);
            }
            break;
        default:
            break;
        }
    }
    BSModus::OnLButtonUp(view, flags, pt);
}

void BSModusLinieVerwenden::OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    BSModus::OnRButtonUp(view, flags, pt);
    // Passing 1 shows the palette whatever the profile setting says.
    OnDialogDone(view, 1);
}

void BSModusLinieVerwenden::Cancel(CView* view) {
    if (CEdit_View* edit = VerwendenAnsicht(view)) {
        if (m_nSchritt == kStartpunktWaehlen || m_nSchritt == kEndpunktWaehlen) {
            --m_nSchritt;
            // Cleared on both ways back. From the end point step the picked line stays and only a
            // new start is needed; from the start point step the line is dropped as well.
            edit->ClearStartpunkt();
            if (m_nSchritt == kLinieWaehlen) {
                edit->GetUebernahmeLinien()->DeleteAll();
            }
            edit->InvalidateView();
        } else {
            edit->SetBearbeitungsart(kArtKeine);
        }
        Erneuere(view);
    }
    BSModus::Cancel(view);
}

// Builds the button mask from the step and the state of the view's line. At the end point step it
// is 0x4 | 0x8 | 0x2 = 0xE, and 0xF once the line can be used whole. At the first step only 0x1 is
// possible, when the line is closed or the view reports a position near one of its ends.
UINT BSModusLinieVerwenden::Knoepfe(CEdit_View* edit) const {
    UINT knoepfe = 0;
    if (m_nSchritt == kStartpunktWaehlen || m_nSchritt == kEndpunktWaehlen) {
        knoepfe |= kKnopfRueckwaerts | kKnopfAbbrechen;
    }
    if (m_nSchritt == kEndpunktWaehlen) {
        knoepfe |= kKnopfBisEnde;
    }
    if (edit != nullptr &&
        ((m_nSchritt > kLinieWaehlen && edit->IsBereitZumVerwenden()) ||
         edit->IsErgebnislinieGeschlossen() || edit->IsNahAmLinienanfang() ||
         edit->IsNahAmLinienende())) {
        knoepfe |= kKnopfGanz;
    }
    return knoepfe;
}

BOOL BSModusLinieVerwenden::SetCursor(CView* view) {
    CEdit_View* edit = VerwendenAnsicht(view);
    if (edit == nullptr) {
        return BSModus::SetCursor(view);
    }
    if (m_nSchritt == kLinieWaehlen) {
        ZeigeCursor(kVerwendenCursorLinie);
    } else {
        CPoint punkt;
        ::GetCursorPos(&punkt);
        // GetCursorPos delivers screen coordinates, while the line test takes client ones.
        edit->ScreenToClient(&punkt);
        const bool auf = edit->TrifftErgebnislinie(punkt) != FALSE;
        if (m_nSchritt == kStartpunktWaehlen) {
            ZeigeCursor(auf ? kVerwendenCursorStartAuf : kVerwendenCursorStartNeben);
        } else {
            ZeigeCursor(auf ? kVerwendenCursorEndeAuf : kVerwendenCursorEndeNeben);
        }
    }
    // The buttons are refreshed with the cursor, because the view's line state can change without
    // a change of step.
    if (m_pPalette) {
        m_pPalette->SetButtonStates(Knoepfe(edit));
    }
    return TRUE;
}

void BSModusLinieVerwenden::GetIdleMessage(CView* view, UINT* id, LPCSTR* text) {
    // The base class fills in its message first; in a CEdit_View the id is then replaced by the
    // prompt for the step.
    BSModus::GetIdleMessage(view, id, text);
    if (VerwendenAnsicht(view) == nullptr || id == nullptr) {
        return;
    }
    switch (m_nSchritt) {
    case kStartpunktWaehlen:
        *id = kVerwendenPromptStart;
        break;
    case kEndpunktWaehlen:
        *id = kVerwendenPromptEnde;
        break;
    default:
        *id = kVerwendenPromptLinie;
        break;
    }
}

void BSModusLinieVerwenden::OnDialogDone(CView* view, int verwenden) {
    CEdit_View* edit = VerwendenAnsicht(view);
    if (edit == nullptr) {
        return;
    }
    // The profile value turns -1 into 1 or 0, with 1 as the default. A 0 obtained this way goes on
    // like a direct 0 and evaluates the answer of an existing palette.
    if (verwenden == -1) {
        verwenden = GetProfileInt("LinienVerwenden", "ImmerAnzeigen", 1) != 0 ? 1 : 0;
    }
    if (verwenden == 1) {
        if (!m_pPalette && g_LinienPaletteFabrik != nullptr) {
            m_pPalette = g_LinienPaletteFabrik(edit);
        }
        if (m_pPalette) {
            m_pPalette->SetButtonStates(Knoepfe(edit));
            m_pPalette->Zeige();
        }
        return;
    }
    if (verwenden != 0 || !m_pPalette) {
        return;
    }
    // Read before the reset below, which destroys the palette. Reversing is the one answer that
    // keeps it open, so its stored answer is set back to kPaletteSchliessen; otherwise a later
    // call with 0 would reverse the line again.
    const int ergebnis = m_pPalette->GetErgebnis();
    if (ergebnis != kPaletteRueckwaerts) {
        m_pPalette.reset();
    } else {
        m_pPalette->SetErgebnis(kPaletteSchliessen);
    }
    switch (ergebnis) {
    case kPaletteGanz:
        // Using the whole line drops the start mark here and the end mark in WendeAn;
        // kPaletteBisEnde keeps the start mark and loses only the end mark.
        edit->ClearStartpunkt();
        WendeAn(edit);
        break;
    case kPaletteBisEnde:
        WendeAn(edit);
        break;
    case kPaletteRueckwaerts: {
        CBausteinList* linien = edit->GetUebernahmeLinien();
        if (!linien->IsEmpty()) {
            static_cast<CBaustein*>(linien->GetHead())->Reverse();
        }
        edit->InvalidateView();
        break;
    }
    case kPaletteAbbrechen:
        edit->SetBearbeitungsart(kArtKeine);
        ShowIdleMessage();
        break;
    default:
        break;
    }
}

void BSModusLinieVerwenden::WendeAn(CEdit_View* edit) {
    // The end mark has to go before VerwendeLinie, so that an earlier one does not limit the
    // section.
    edit->ClearEndpunkt();
    edit->VerwendeLinie();
    m_nSchritt = kLinieWaehlen;
    Erneuere(edit);
}

void BSModusLinieVerwenden::Erneuere(CView* view) {
    ShowIdleMessage();
    SetCursor(view);
}

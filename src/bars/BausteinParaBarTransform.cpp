// The block bar's transform section: showing and hiding it with the
// selection, the values of the marked block (following a move or handle
// drag of the block tool), taking typed values over, and the 90 degree
// and mirror buttons. Every change is one "Bausteinwerte" command.

#include "bars/BausteinParaBar.h"

#include <cmath>

#include "controls/ParaEditBox.h"
#include "geometry/GeoMath.h"
#include "geometry/Transform2D.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/StitchProcessorSetting.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/Input.h"
#include "platform/ui/app/WinApp.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"
#include "views/undo/BausteinwerteCommand.h"

namespace {

// The values index m_Boxen, m_Icons, the wert arrays and kBptIconRand. X and Y must stay first,
// since lengths are told from percents and degrees by i <= kBptY, and width to skew must stay
// together for TransformBoxenAktiv.
enum BptWert { kBptX, kBptY, kBptBreite, kBptHoehe, kBptDrehung, kBptKipp };
// The icons' margins from the right edge of the slot in front of each box.
constexpr short kBptIconRand[CBausteinParaBar::kWertAnzahl] = {3, 1, 3, 1, 2, 3};
constexpr int kBptErsterSlot = 9;
constexpr int kBptKnopfSlot = 22;
// The smallest magnitude of width and height, and the largest.
constexpr double kBptMinProzent = 5.0;
constexpr double kBptMaxProzent = 500.0;
constexpr double kBptMaxBildProzent = 300.0;

// The box's slot and the slot of its unit (and the next box's icon).
int BptBoxSlot(int wert) {
    // Icon, box and unit slots alternate from slot 9: X gives 9 + 1 + 0 = 10 and skew gives 9 + 1
    // + 10 = 20. The skew's unit is then slot 21, right before kBptKnopfSlot.
    return kBptErsterSlot + 1 + 2 * wert;
}

// One refused block refuses the whole list, and so does a null or empty list. kreiseVerboten
// switches between two tests and does not add one: with false the two curve types are refused and
// circles pass, with true it is the other way round.
bool BptTransformierbar(CBausteinList* liste, bool kreiseVerboten) {
    if (liste == nullptr || liste->GetCount() == 0) {
        return false;
    }
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
        const CBaustein* block = liste->GetNextBaustein(pos);
        const short typ = block->GetTyp();
        if ((!kreiseVerboten && (typ == kTypTextAufLinie || typ == kTypGruppeAufLinie)) ||
            (kreiseVerboten && block->IsCircle())) {
            return false;
        }
    }
    return true;
}

}  // namespace

// A view returned here has exactly one marked block. DrehenSpiegeln and OnUpdateDrehenSpiegeln
// rely on that and use EinzigerBaustein without another null test.
CEdit_View* CBausteinParaBar::BausteinView() const {
    CEdit_View* view = GetActiveEditView();
    if (view == nullptr || !view->IsBausteinModus(true) || EinzigerBaustein(*view) == nullptr) {
        return nullptr;
    }
    return view;
}

CBaustein* CBausteinParaBar::EinzigerBaustein(CEdit_View& view) {
    const CBausteinList* markiert = view.GetMarkierteBausteine();
    return markiert->GetCount() == 1 ? markiert->GetBaustein(markiert->GetHeadPosition()) : nullptr;
}

// ---- "zerren" and the section ------------------------------------------------------------

void CBausteinParaBar::OnZerren() {
    // The free transform is the view's command.
    if (CWnd* main = AfxGetMainWnd()) {
        main->SendMessage(WM_COMMAND, kCmdZerren, 0);
    }
}

void CBausteinParaBar::OnUpdateZerren(CCmdUI* pCmdUI) {
    CEdit_View* view = GetActiveEditView();
    if (view == nullptr || !view->IsBausteinModus(true)) {
        pCmdUI->Enable(FALSE);
        if (HideTransformSection()) {
            LayoutNeu();
        }
        return;
    }
    SetButtonImage(32866, GetUseStitchProcessor() ? 2 : 1);
    CBausteinList* markiert = view->GetMarkierteBausteine();
    if (CBaustein* block = EinzigerBaustein(*view)) {
        const short typ = block->GetTyp();
        if (typ == kTypTextAufLinie) {
            // Its slots belong to the text-on-curve layout.
            pCmdUI->Enable(FALSE);
            return;
        }
        if (typ == kTypGruppeAufLinie) {
            pCmdUI->Enable(FALSE);
            if (HideTransformSection()) {
                LayoutNeu();
            }
            return;
        }
        // Slots and boxes come first, then the values. ShowTransformValues also fills m_Gezeigt,
        // which HideTransformSection later reads to find the slot pairs it has to hide.
        ZeigeTransformSection(*view, *block);
        ShowTransformValues(block);
        pCmdUI->Enable(TRUE);
        return;
    }
    // Without a marked block the button depends on all blocks of the current level. With several
    // marked blocks aktiv stays false. The section is hidden in both cases.
    bool aktiv = false;
    if (markiert->GetCount() == 0) {
        switch (view->GetEditLevel()) {
        case kEbeneBausteine:
            aktiv = BptTransformierbar(view->GetBausteine(), false);
            break;
        case kEbeneVorlagebilder:
            aktiv = BptTransformierbar(view->GetVorlagebilder(), false);
            break;
        case kEbeneZeichnung:
            aktiv = BptTransformierbar(view->GetZeichnung(), true);
            break;
        default:
            break;
        }
    }
    pCmdUI->Enable(aktiv ? TRUE : FALSE);
    if (HideTransformSection()) {
        LayoutNeu();
    }
}

bool CBausteinParaBar::ZeigeTransformSection(CEdit_View& view, CBaustein& block) {
    bool geaendert = SetSlotHidden(kBptErsterSlot, false);
    bool neuePaare[kWertAnzahl] = {};
    for (int i = 0; i < kWertAnzahl; ++i) {
        const int slot = BptBoxSlot(i);
        if (SlotVerborgen(slot)) {
            SetSlotHidden(slot, false);
            SetSlotHidden(slot + 1, false);
            neuePaare[i] = true;
            geaendert = true;
        }
    }
    // Drawing lines take typed values at once: no button.
    const bool knopf = view.GetEditLevel() != kEbeneZeichnung;
    // The call must stand before the ||: behind it, a geaendert that is already true would skip
    // the call and leave the slot as it was.
    geaendert = SetSlotHidden(kBptKnopfSlot, !knopf) || geaendert;
    geaendert = SetSlotHidden(kBptKnopfSlot + 1, !knopf) || geaendert;
    if (geaendert) {
        LayoutNeu();
    }
    for (int i = 0; i < kWertAnzahl; ++i) {
        CParaEditBox* box = m_Boxen[size_t(i)].get();
        // A slot change can shift the slots behind it, so then all boxes and icons are placed
        // again, and only after LayoutNeu.
        if (neuePaare[i] || geaendert || (box != nullptr && !box->IsWindowVisible())) {
            ZeigeBox(i, true);
            ZeigeIcon(i, BptBoxSlot(i) - 1, kBptIconRand[i], true);
        }
    }
    // A circle keeps its proportions: only its reference point is typed.
    const CParaEditBox* breite = m_Boxen[kBptBreite].get();
    // The width box stands for all four that a circle disables. Testing its state first keeps
    // TransformBoxenAktiv, which invalidates the whole bar, from running on each update.
    if (block.IsCircle()) {
        if (breite->IsWindowEnabled()) {
            TransformBoxenAktiv(false);
        }
    } else if (!breite->IsWindowEnabled()) {
        TransformBoxenAktiv(true);
    }
    return geaendert;
}

void CBausteinParaBar::TransformBoxenAktiv(bool aktiv) {
    for (int i = kBptBreite; i <= kBptKipp; ++i) {
        m_Boxen[size_t(i)]->EnableWindow(aktiv ? TRUE : FALSE);
        if (m_IconDa[size_t(i)]) {
            m_Icons[size_t(i)].EnableWindow(aktiv ? TRUE : FALSE);
        }
    }
    // The units turn grey or black.
    Invalidate();
}

// The visible width box stands for the whole section. A second call in a row finds nothing left to
// change and returns false, which spares the caller a new layout.
bool CBausteinParaBar::HideTransformSection() {
    bool geaendert = false;
    const CParaEditBox* breite = m_Boxen[kBptBreite].get();
    if (breite != nullptr && breite->m_hWnd != nullptr && breite->IsWindowVisible()) {
        for (int i = 0; i < kWertAnzahl; ++i) {
            ZeigeBox(i, false);
            ZeigeIcon(i, 0, 0, false);
        }
        geaendert = true;
    }
    geaendert = SetSlotHidden(kBptErsterSlot, true) || geaendert;
    for (int i = 0; i < kWertAnzahl; ++i) {
        // A value other than kNichtGesetzt marks a slot pair in use. Resetting it also makes the
        // next ShowTransformValues treat the block's value as new, which drops input left over
        // from the block marked before.
        if (m_Gezeigt.wert[size_t(i)] != kNichtGesetzt) {
            m_Gezeigt.wert[size_t(i)] = kNichtGesetzt;
            SetSlotHidden(BptBoxSlot(i), true);
            SetSlotHidden(BptBoxSlot(i) + 1, true);
            geaendert = true;
        }
    }
    if (!SlotVerborgen(kBptKnopfSlot)) {
        SetSlotHidden(kBptKnopfSlot, true);
        SetSlotHidden(kBptKnopfSlot + 1, true);
        geaendert = true;
    }
    return geaendert;
}

// Returns whether a box got a new text. m_Gezeigt is the block's last known state, m_Anstehend
// what the boxes should hold. The block is compared with m_Gezeigt and not with the boxes, so
// input waiting for the button survives updates while the block stays the same.
bool CBausteinParaBar::ShowTransformValues(CBaustein* block) {
    if (block == nullptr) {
        return false;
    }
    std::array<double, kWertAnzahl> werte{};
    if (g_nAktion == 4) {
        // What the handle drag in progress would make of the block.
        CFloatVect bezug;
        block->CalcDragTransform(g_nGriff, g_ptAktuell - g_ptDown, werte[kBptBreite], werte[kBptHoehe],
                                 werte[kBptDrehung], werte[kBptKipp], bezug);
        werte[kBptX] = bezug.x;
        werte[kBptY] = bezug.y;
    } else {
        block->GetTransformValues(werte[kBptBreite], werte[kBptHoehe], werte[kBptDrehung], werte[kBptKipp]);
        CFloatVect bezug = block->GetRefPoint();
        // During a move the mouse offset is added for display only. With a reference point of
        // (1200, 300) and an offset of (50, -20) the boxes show 125.0 and 28.0 mm.
        if (g_nAktion == 2) {
            bezug = bezug + (g_ptAktuell - g_ptDown);
        }
        werte[kBptX] = bezug.x;
        werte[kBptY] = bezug.y;
    }
    // A value the block changed replaces what was typed but not taken over.
    for (size_t i = 0; i < werte.size(); ++i) {
        if (werte[i] != m_Gezeigt.wert[i]) {
            m_Gezeigt.wert[i] = werte[i];
            m_Anstehend.wert[i] = werte[i];
        }
    }
    bool geaendert = false;
    const CWnd* fokus = CWnd::GetFocus();
    for (int i = 0; i < kWertAnzahl; ++i) {
        CParaEditBox* box = m_Boxen[size_t(i)].get();
        // The focused box is left alone, or an update would overwrite the text while it is being
        // typed.
        if (box == nullptr || box->m_hWnd == nullptr || box == fokus) {
            continue;
        }
        const double wert = m_Anstehend.wert[size_t(i)];
        // The reference point is kept in design units and shown in mm.
        const int zehntel = i <= kBptY ? RoundToInt(wert) : RoundToInt(wert * 10);
        // Both sides are compared as whole tenths, so that a box is not rewritten for a difference
        // it cannot show: a width of 87.56 gives 876, and so does a box holding 87.6. An X of 1234
        // units is 1234 tenths and shows as 123.4.
        if (RoundToInt(box->GetDouble() * 10) != zehntel) {
            box->SetValue(zehntel * 0.1);
            geaendert = true;
        }
    }
    return geaendert;
}

// ---- taking values over --------------------------------------------------------------------

void CBausteinParaBar::LiesTransformBoxen(Werte& werte) {
    for (int i = 0; i < kWertAnzahl; ++i) {
        const double wert = m_Boxen[size_t(i)]->GetDouble();
        // Undoes the display scale: 12.5 mm become 125 design units, while percents and degrees
        // stay as typed.
        werte.wert[size_t(i)] = i <= kBptY ? wert * 10 : wert;
    }
}

// Corrects the values in place and writes back the boxes it had to change, so the bar shows what
// will be used. Rotation and skew are not limited here.
void CBausteinParaBar::Begrenze(CEdit_View& view, Werte& werte, double maxProzent) {
    CRect design;
    view.GetDesignRect(&design);
    // The edges are sorted because std::clamp needs the smaller bound first, whichever way the
    // axis runs.
    const double grenzen[2][2] = {{double(std::min(design.left, design.right)), double(std::max(design.left, design.right))},
                                  {double(std::min(design.top, design.bottom)), double(std::max(design.top, design.bottom))}};
    for (int i = kBptX; i <= kBptY; ++i) {
        double& wert = werte.wert[size_t(i)];
        const double begrenzt = std::clamp(wert, grenzen[i][0], grenzen[i][1]);
        if (begrenzt != wert) {
            wert = begrenzt;
            m_Boxen[size_t(i)]->SetValue(RoundToInt(wert) * 0.1);
        }
    }
    for (int i = kBptBreite; i <= kBptHoehe; ++i) {
        double& wert = werte.wert[size_t(i)];
        const double betrag = std::fabs(wert);
        // The sign carries the mirroring and must survive: -3 becomes -5, and -620 with a limit of
        // 500 becomes -500. Zero counts as positive and becomes 5.
        const double vorzeichen = wert < 0 ? -1.0 : 1.0;
        double begrenzt = wert;
        if (betrag < kBptMinProzent) {
            begrenzt = vorzeichen * kBptMinProzent;
        } else if (betrag > maxProzent) {
            begrenzt = vorzeichen * maxProzent;
        }
        if (begrenzt != wert) {
            wert = begrenzt;
            m_Boxen[size_t(i)]->SetValue(wert);
        }
    }
}

void CBausteinParaBar::FuehreWerteAus(CEdit_View& view, CBaustein& block, const Werte& werte, BYTE kopie) {
    BausteinWerte neu;
    neu.position = CFloatVect(float(werte.wert[kBptX]), float(werte.wert[kBptY]));
    neu.skalaX = werte.wert[kBptBreite];
    neu.skalaY = werte.wert[kBptHoehe];
    neu.winkel = werte.wert[kBptDrehung];
    neu.schraege = werte.wert[kBptKipp];
    view.ExecuteCommand(new BausteinwerteCommand(block.GetId(), neu, kopie));
}

void CBausteinParaBar::OnWerteUebernehmen() {
    CEdit_View* view = GetActiveEditView();
    CBaustein* block = view != nullptr ? EinzigerBaustein(*view) : nullptr;
    if (block == nullptr) {
        return;
    }
    // Read straight into m_Gezeigt, so the values taken over count as the block's known state and
    // the next update replaces them only where the block came out differently.
    LiesTransformBoxen(m_Gezeigt);
    Begrenze(*view, m_Gezeigt, view->GetEditLevel() == kEbeneVorlagebilder ? kBptMaxBildProzent : kBptMaxProzent);
    m_Anstehend = m_Gezeigt;
    FuehreWerteAus(*view, *block, m_Anstehend, 0);
}

void CBausteinParaBar::OnUpdateWerteUebernehmen(CCmdUI* pCmdUI) {
    const CEdit_View* view = GetActiveEditView();
    pCmdUI->Enable(view != nullptr && view->GetEditLevel() != kEbeneZeichnung ? TRUE : FALSE);
}

void CBausteinParaBar::OnTransformBox() {
    CEdit_View* view = GetActiveEditView();
    CBaustein* block = view != nullptr ? EinzigerBaustein(*view) : nullptr;
    if (block == nullptr) {
        return;
    }
    // Typed values go into m_Anstehend alone at first. If m_Gezeigt were changed too, the next
    // update would find the block different from it and overwrite the input before the button is
    // pressed.
    LiesTransformBoxen(m_Anstehend);
    Begrenze(*view, m_Anstehend, kBptMaxProzent);
    // Drawing lines take the values at once; the others wait for the button.
    if (view->GetEditLevel() == kEbeneZeichnung) {
        m_Gezeigt = m_Anstehend;
        FuehreWerteAus(*view, *block, m_Anstehend, 0);
    }
}

// ---- 90 degrees and mirroring ----------------------------------------------------------------

void CBausteinParaBar::DrehenSpiegeln(double breite, double hoehe, double drehung) {
    CEdit_View* view = BausteinView();
    if (view == nullptr) {
        return;
    }
    CBaustein* block = EinzigerBaustein(*view);
    // Position and transform come from the block and not from the boxes, so typed values that were
    // not taken over are dropped here.
    const CFloatVect bezug = block->GetRefPoint();
    m_Anstehend.wert[kBptX] = bezug.x;
    m_Anstehend.wert[kBptY] = bezug.y;
    CTransform2D jetzt;
    block->GetTransform(jetzt);
    CTransform2D schritt;
    schritt.Set(breite, hoehe, drehung, 0);
    // The step is combined as a transform and taken apart again, because on a rotated or skewed
    // block mirroring can change several of the four values at once. The operand order matters:
    // swapped, such a block can come out differently.
    const CTransform2D neu = CTransform2D::Multiply(jetzt, schritt);
    neu.Decompose(m_Anstehend.wert[kBptBreite], m_Anstehend.wert[kBptHoehe], m_Anstehend.wert[kBptDrehung],
                  m_Anstehend.wert[kBptKipp]);
    // With Ctrl held the turned block is a new copy beside the old one.
    const BYTE kopie = (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0 ? 1 : 0;
    FuehreWerteAus(*view, *block, m_Anstehend, kopie);
}

void CBausteinParaBar::OnDrehen90() {
    DrehenSpiegeln(100, 100, 90);
}

void CBausteinParaBar::OnSpiegelnH() {
    DrehenSpiegeln(-100, 100, 0);
}

void CBausteinParaBar::OnSpiegelnV() {
    DrehenSpiegeln(100, -100, 0);
}

void CBausteinParaBar::OnUpdateDrehenSpiegeln(CCmdUI* pCmdUI) {
    CEdit_View* view = BausteinView();
    bool aktiv = false;
    if (view != nullptr) {
        const short typ = EinzigerBaustein(*view)->GetTyp();
        aktiv = typ != kTypTextAufLinie && typ != kTypGruppeAufLinie;
    }
    pCmdUI->Enable(aktiv ? TRUE : FALSE);
}

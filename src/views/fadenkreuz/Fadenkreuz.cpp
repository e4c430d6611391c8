/*
 * Draws an inverting cross-hair with its icons over a window's client area and erases it by
 * drawing the same figure a second time. Show and Hide keep a count and call Draw when it rises to
 * one or falls back to zero. MoveTo, SetShown and SetTool wrap their change in such a pair, so the
 * erasing pass still sees the old state. Draw finds a device context, DrawOn converts the point to
 * pixels and draws the lines, and DrawIcons adds the pictures. Input states sampled while the
 * count is one are kept in members for the erasing pass, which runs at zero.
 */
#include "views/fadenkreuz/Fadenkreuz.h"

#include <cmath>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"
#include "shell/helpers/WindowsVersion.h"
#include "shell/shell/AutoScrollWerte.h"
#include "views/alphabet/AlphEditView.h"
#include "views/basis/FadenkreuzAnsicht.h"
#include "views/edit/EditView.h"
#include "views/fadenkreuz/FadenkreuzSymbole.h"

namespace {

// The point-input tools that show the cross-hair.
constexpr int kWerkzeugStichdaten = 32836;
constexpr int kWerkzeugReferenzpunkte = 32837;
constexpr int kWerkzeugZeichenlinien = 32989;
constexpr int kWerkzeugLaengeMessen = 33040;
constexpr int kWerkzeugAlphabet = 33202;

// Icon placement relative to the point (pixels).
constexpr int kIconAbstand = 5;
constexpr int kMarkeX = 1;
// The marker is 15 pixels high, so from -16 it covers the rows y-16 to y-2 and stays above the
// horizontal line.
constexpr int kMarkeY = -16;
// These columns must match the cells that ErzeugeFadenkreuzSymbole fills.
constexpr int kMarkeSpalte = 48;
constexpr int kSpalteTablett = 16;
constexpr int kSpalteFreihand = 32;

// Another member of the 9x family draws solid lines.
constexpr int kVersionAnderes9x = 4;

bool IstPunktWerkzeug(int tool) {
    return tool == kWerkzeugStichdaten || tool == kWerkzeugReferenzpunkte ||
           tool == kWerkzeugZeichenlinien || tool == kWerkzeugLaengeMessen ||
           tool == kWerkzeugAlphabet;
}

// Returns a pixel row of the icon strip, not an index: 15, 30 or 45. Reference points and the
// alphabet tool fall to row 0.
int IconZeile(int tool) {
    switch (tool) {
        case kWerkzeugStichdaten:
            return kFadenkreuzSymbolHoehe;
        case kWerkzeugZeichenlinien:
            return 2 * kFadenkreuzSymbolHoehe;
        case kWerkzeugLaengeMessen:
            return 3 * kFadenkreuzSymbolHoehe;
        default:
            return 0;
    }
}

int Runde(double v) {
    return int(std::lround(v));
}

}  // namespace

CFadenkreuz::CFadenkreuz() : m_pIcons(std::make_unique<CBitmap>()) {
    if (!ErzeugeFadenkreuzSymbole(*m_pIcons)) {
        // Without the bitmap the cross-hair still works; DrawOn then draws the two lines alone.
        m_pIcons.reset();
    }
}

// Defined here because the header only forward-declares CBitmap, and unique_ptr needs the complete
// type to delete it.
CFadenkreuz::~CFadenkreuz() = default;

BOOL CFadenkreuz::IsActive() const {
    return IstPunktWerkzeug(m_nToolCmd) && m_bShown != 0 && m_bEnabled;
}

BOOL CFadenkreuz::Show(CDC* pDC) {
    // The count moves even while the option is off or no point tool is current, so each Show needs
    // its Hide.
    if (++m_nShowCount == 1 && m_bEnabled) {
        Draw(pDC);
        return TRUE;
    }
    return FALSE;
}

BOOL CFadenkreuz::Hide(CDC* pDC) {
    if (--m_nShowCount == 0 && m_bEnabled) {
        Draw(pDC);
        return TRUE;
    }
    return FALSE;
}

void CFadenkreuz::MoveTo(const CFloatVect& position, CDC* pDC) {
    // The old point must still be in m_Position here, because Hide erases by drawing there again.
    // A figure shown once goes through the counts 1, 0, 1; at count 0 the calls pass through -1
    // and just the point is stored.
    Hide(pDC);
    m_Position = position;
    Show(pDC);
}

void CFadenkreuz::SetShown(BYTE shown) {
    if (shown == m_bShown) {
        return;
    }
    // Hiding has to come before the assignment: Draw returns early once IsActive is false, and the
    // old lines would stay on the screen.
    if (IsActive()) {
        Hide(nullptr);
    }
    m_bShown = shown;
    if (IsActive()) {
        Show(nullptr);
    }
}

void CFadenkreuz::SetTool(int commandId) {
    if (commandId == m_nToolCmd) {
        return;
    }
    // The old tool must still be set while hiding, since it decides both whether Draw runs and
    // which icon row is inverted.
    if (IsActive()) {
        Hide(nullptr);
    }
    m_nToolCmd = commandId;
    if (IsActive()) {
        Show(nullptr);
    }
}

void CFadenkreuz::Draw(CDC* pDC) {
    if (!IsActive() || m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr) {
        return;
    }
    if (pDC != nullptr) {
        DrawOn(pDC);
        return;
    }
    CClientDC dc(m_pWnd);
    // A view sets its scrolling and scaling on the context, which DrawOn reads back; another kind
    // of window keeps the default mapping.
    if (auto* view = dynamic_cast<CView*>(m_pWnd)) {
        view->OnPrepareDC(&dc);
    }
    DrawOn(&dc);
}

void CFadenkreuz::DrawOn(CDC* pDC) {
    // Device pixels through the context's mapping, in floating point.
    const CPoint wo = pDC->GetWindowOrg();
    const CSize we = pDC->GetWindowExt();
    const CPoint vo = pDC->GetViewportOrg();
    const CSize ve = pDC->GetViewportExt();
    // Doubles keep the fraction of the position until the final rounding. With window origin 100,
    // window extent 200, viewport origin 0 and viewport extent 400, x = 150.25 gives 50.25 * 400 /
    // 200 = 100.5, which becomes pixel 101.
    const int x = Runde((m_Position.x - wo.x) * double(ve.cx) / we.cx + vo.x);
    const int y = Runde((m_Position.y - wo.y) * double(ve.cy) / we.cy + vo.y);
    CRect client;
    m_pWnd->GetClientRect(&client);

    // The mapping was read above and may now be replaced by plain pixels. RestoreDC brings it back
    // and also deselects the local pen before that is destroyed.
    const int gespeichert = pDC->SaveDC();
    pDC->SetMapMode(MM_TEXT);
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
    CPen pen(GetWindowsVersion() == kVersionAnderes9x ? PS_SOLID : PS_DOT, 0, RGB(0, 0, 0));
    pDC->SelectObject(&pen);
    // An opaque background would fill the gaps of the dotted pen.
    pDC->SetBkMode(TRANSPARENT);
    // R2_NOT inverts the screen whatever the pen's colour, so the same lines drawn twice restore
    // it.
    pDC->SetROP2(R2_NOT);
    pDC->MoveTo(client.left, y);
    pDC->LineTo(client.right, y);
    pDC->MoveTo(x, client.top);
    pDC->LineTo(x, client.bottom);
    if (m_pIcons != nullptr && dynamic_cast<CAlphEditView*>(m_pWnd) == nullptr) {
        DrawIcons(pDC, x, y);
    }
    pDC->RestoreDC(gespeichert);
}

// Each icon is copied inverting, so the erasing draw removes it again.
void CFadenkreuz::DrawIcons(CDC* pDC, int x, int y) {
    const auto* ansicht = dynamic_cast<const CFadenkreuzAnsicht*>(m_pWnd);
    const bool design = dynamic_cast<CEdit_View*>(m_pWnd) != nullptr;
    // Sampled on showing and reused on erasing, so that a change of input mode in between does not
    // pick another column.
    if (m_nShowCount == 1) {
        m_bFreehand = design && ansicht != nullptr && ansicht->IsFreihandEingabe() ? 1 : 0;
    }
    int spalte = 0;
    if (design) {
        // Freehand input takes precedence over the tablet.
        if (m_bFreehand != 0) {
            spalte = kSpalteFreihand;
        } else if (ansicht != nullptr && ansicht->IsTablettEingabe()) {
            spalte = kSpalteTablett;
        }
    }
    CDC speicher;
    if (!speicher.CreateCompatibleDC(pDC)) {
        return;
    }
    CBitmap* alt = speicher.SelectObject(m_pIcons.get());
    pDC->BitBlt(x + kIconAbstand, y + kIconAbstand, kFadenkreuzSymbolBreite, kFadenkreuzSymbolHoehe,
                &speicher, spalte, IconZeile(m_nToolCmd), SRCINVERT);
    if (m_nShowCount == 1) {
        SampleInsertMarker();
    }
    // Length measuring shows its tool icon but no insert marker.
    const bool messen = ansicht != nullptr && ansicht->IsLaengeMessen();
    if (m_bInsertMarker && !messen) {
        pDC->BitBlt(x + kMarkeX, y + kMarkeY, kFadenkreuzSymbolBreite, kFadenkreuzSymbolHoehe,
                    &speicher, kMarkeSpalte, m_bMarkerVariant != 0 ? kFadenkreuzSymbolHoehe : 0,
                    SRCINVERT);
    }
    // A bitmap can be selected into one context at a time, so it is released here for the next
    // draw.
    speicher.SelectObject(alt);
}

void CFadenkreuz::SampleInsertMarker() {
    auto* design = dynamic_cast<CEdit_View*>(m_pWnd);
    const BOOL einfuegen = design != nullptr ? design->GetInsertMode() : FALSE;
    m_bInsertMarker = einfuegen;
    // Ctrl inverts the insert mode of every point tool but drawing lines.
    if ((GetKeyState(VK_CONTROL) & 0x8000) != 0 && m_nToolCmd != kWerkzeugZeichenlinien) {
        m_bInsertMarker = !m_bInsertMarker;
    }
    const bool punktEingabe = m_nToolCmd == kWerkzeugStichdaten ||
                              m_nToolCmd == kWerkzeugReferenzpunkte ||
                              m_nToolCmd == kWerkzeugZeichenlinien;
    // Uses the insert mode before Ctrl is applied: with the mode off and Ctrl held, the plain
    // marker appears even while auto scroll is active.
    m_bMarkerVariant = einfuegen && punktEingabe && GetAutoScrollAktiv() != 0 ? 1 : 0;
}

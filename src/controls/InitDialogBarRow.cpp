// The bars of one dock row share its length: the difference between the
// row's length and the bars' lengths is spread one pixel at a time, bars
// just shown keep theirs as long as others can give, and a bar that does
// not fit at its minimum goes to a row of its own.

#include "controls/InitDialogBar.h"

namespace {

// Neighbouring bars of a row overlap by this much.
constexpr int kOverlap = 2;

int LengthOf(const CSize& size, BOOL bHorz) {
    return bHorz ? size.cx : size.cy;
}

int& LengthOf(CSize& size, BOOL bHorz) {
    return bHorz ? size.cx : size.cy;
}

}  // namespace

std::vector<CInitDialogBar*> CInitDialogBar::RowBars() const {
    std::vector<CInitDialogBar*> row;
    if (m_pDockBar == nullptr) {
        return row;
    }
    for (CControlBar* bar : m_pDockBar->GetRowOf(this)) {
        auto* same = dynamic_cast<CInitDialogBar*>(bar);
        if (same != nullptr && same->IsVisible()) {
            row.push_back(same);
        }
    }
    return row;
}

BOOL CInitDialogBar::ShareRowSpace(int nLength, BOOL bHorz) {
    if (m_pDockBar == nullptr) {
        return FALSE;
    }
    const std::vector<CControlBar*> all = m_pDockBar->GetRowOf(this);
    std::vector<CInitDialogBar*> bars;
    for (CControlBar* bar : all) {
        if (bar == nullptr || !bar->IsVisible()) {
            continue;
        }
        if (auto* same = dynamic_cast<CInitDialogBar*>(bar)) {
            bars.push_back(same);
            continue;
        }
        CRect window;
        bar->GetWindowRect(&window);
        nLength -= (bHorz ? window.Width() : window.Height()) - kOverlap;
    }
    if (bars.empty()) {
        return FALSE;
    }
    int actual = 0;
    int minimal = kOverlap;
    int thickness = 0;
    for (CInitDialogBar* bar : bars) {
        const CSize& size = bHorz ? bar->m_szHorz : bar->m_szVert;
        actual += LengthOf(size, bHorz) - kOverlap;
        minimal += LengthOf(bar->m_szMin, bHorz) - kOverlap;
        thickness = std::max(thickness, int(LengthOf(size, !bHorz)));
    }
    if (nLength < minimal) {
        if (all.size() > 1) {
            m_pDockBar->MoveToOwnRow(this);
            if (m_pDockSite != nullptr) {
                m_pDockSite->DelayRecalcLayout();
            }
        }
        return FALSE;
    }
    for (CInitDialogBar* bar : bars) {
        LengthOf(bHorz ? bar->m_szHorz : bar->m_szVert, !bHorz) = thickness;
    }
    int difference = nLength - actual;
    const int step = difference < 0 ? -1 : 1;
    bool keepSizesHonoured = true;
    while (difference != 0) {
        bool placed = false;
        for (CInitDialogBar* bar : bars) {
            if (difference == 0) {
                break;
            }
            int& length = LengthOf(bHorz ? bar->m_szHorz : bar->m_szVert, bHorz);
            if (bar->m_bKeepSize || (step < 0 && length <= LengthOf(bar->m_szMin, bHorz))) {
                continue;
            }
            length += step;
            difference -= step;
            placed = true;
        }
        if (placed) {
            continue;
        }
        if (!keepSizesHonoured) {
            break;  // every bar is at its minimum: nothing more can give
        }
        // Bars just shown give way too once the others cannot.
        for (CInitDialogBar* bar : bars) {
            bar->m_bKeepSize = FALSE;
        }
        keepSizesHonoured = false;
    }
    for (CInitDialogBar* bar : bars) {
        bar->m_bKeepSize = FALSE;
    }
    return TRUE;
}

void CInitDialogBar::ArrangeRow() {
    if (m_pDockBar == nullptr) {
        return;
    }
    const BOOL horz = IsDockedHorizontally();
    int position = horz ? -kOverlap : 0;
    bool resized = false;
    for (CControlBar* bar : m_pDockBar->GetRowOf(this)) {
        if (bar == nullptr || !bar->IsVisible()) {
            continue;
        }
        CRect window;
        bar->GetWindowRect(&window);
        m_pDockBar->ScreenToClient(&window);
        CSize size = window.Size();
        if (auto* same = dynamic_cast<CInitDialogBar*>(bar)) {
            size = horz ? same->m_szHorz : same->m_szVert;
        }
        CRect place = horz ? CRect(CPoint(position, window.top), size) : CRect(CPoint(window.left, position), size);
        if (horz && m_nDockBarID == AFX_IDW_DOCKBAR_TOP) {
            place.OffsetRect(0, -kOverlap);
        } else if (!horz) {
            place.OffsetRect(0, -kOverlap);
        }
        if (place != window) {
            resized = resized || place.Size() != window.Size();
            bar->MoveWindow(&place);
        }
        position += LengthOf(size, horz) - kOverlap;
    }
    // Only a changed size needs the frame laid out again: the dock bar
    // places the row itself, so places alone would ask for it forever.
    if (resized && m_pDockSite != nullptr) {
        m_pDockSite->DelayRecalcLayout();
    }
}

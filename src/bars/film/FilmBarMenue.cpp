// The film strip's context menus and how their items get enabled.
#include <algorithm>

#include "FilmBar.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/Menu.h"

namespace {

constexpr UINT kKeinBefehl = 0xFFFFFFFFu;  // a popup or a position past the end

}  // namespace

HMENU CFilmBar::BaueKontextmenue() {
    HMENU menue = ::CreatePopupMenu();
    int eintraege = 0;
    if (m_List.IsDraggingEnabled() && m_List.GetSelCount() > 0) {
        if (IsStickreihenfolge()) {
            ::AppendMenu(menue, MF_STRING, ID_FILM_VERSCHIEBEN, "Verschieben nach ...");
            ::AppendMenu(menue, MF_STRING, ID_FILM_NACH_VORN, "Nach vorn setzen");
            ::AppendMenu(menue, MF_STRING, ID_FILM_NACH_HINTEN, "Nach hinten setzen");
            ::AppendMenu(menue, MF_STRING, ID_FILM_HINTEREINANDER, "Hintereinanderstellen");
            ::AppendMenu(menue, MF_SEPARATOR, 0, nullptr);
            ::AppendMenu(menue, MF_STRING, ID_FILM_NACH_NADELN, "Nach Nadeln sortieren");
            ::AppendMenu(menue, MF_STRING, ID_FILM_LINKS_RECHTS, "von links nach rechts");
            ::AppendMenu(menue, MF_STRING, ID_FILM_RECHTS_LINKS, "von rechts nach links");
            ::AppendMenu(menue, MF_STRING, ID_FILM_AUS_DER_MITTE, "aus der Mitte");
            ::AppendMenu(menue, MF_SEPARATOR, 0, nullptr);
            ::AppendMenu(menue, MF_STRING, ID_FILM_VERBINDEN, "Bl\xF6" "cke verbinden");
        } else {
            ::AppendMenu(menue, MF_STRING, ID_NACH_VORN_SETZEN, "Nach &vorn setzen");
            ::AppendMenu(menue, MF_STRING, ID_EINS_NACH_VORN, "Eins nach v&orn");
            ::AppendMenu(menue, MF_STRING, ID_NACH_HINTEN_SETZEN, "Nach &hinten setzen");
            ::AppendMenu(menue, MF_STRING, ID_EINS_NACH_HINTEN, "Eins nach h&inten");
        }
        eintraege = ::GetMenuItemCount(menue);
    }
    if (IsFloating()) {
        if (eintraege > 0) {
            ::AppendMenu(menue, MF_SEPARATOR, 0, nullptr);
        }
        ::AppendMenu(menue, MF_STRING, ID_FILM_BILDGROESSE, LoadResourceString(ID_FILM_BILDGROESSE));
    }
    return menue;
}

void CFilmBar::Kontextmenue(CPoint point) {
    HMENU menue = BaueKontextmenue();
    if (::GetMenuItemCount(menue) > 0) {
        // The bar owns the menu: its WM_INITMENUPOPUP updates the items.
        ::TrackPopupMenu(menue, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
    }
    ::DestroyMenu(menue);
}

LRESULT CFilmBar::OnInitMenuPopup(WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    MenueAktualisieren(reinterpret_cast<HMENU>(wParam));
    return 0;
}

void CFilmBar::MenueAktualisieren(HMENU menue) {
    const int anzahl = ::GetMenuItemCount(menue);
    CCmdUI zustand;
    zustand.m_pMenu = CMenu::FromHandle(menue);
    zustand.m_nIndexMax = UINT(std::max(anzahl, 0));
    for (int i = 0; i < anzahl; ++i) {
        const UINT id = ::GetMenuItemID(menue, i);
        if (id == 0 || id == kKeinBefehl) {
            continue;  // separators
        }
        zustand.m_nIndex = UINT(i);
        zustand.m_nID = id;
        zustand.m_pSubMenu = nullptr;
        // The bar answers for its own items (and asks its view for the view's);
        // the rest go the main frame's way and are disabled when nobody there
        // handles them.
        if (!zustand.DoUpdate(this, FALSE)) {
            zustand.DoUpdate(m_pDockSite, TRUE);
        }
    }
}

void CFilmBar::OnUpdateImmer(CCmdUI* cmdUI) {
    cmdUI->Enable(TRUE);
}

void CFilmBar::OnUpdateMehrere(CCmdUI* cmdUI) {
    // Sorting, joining and lining up need at least two blocks.
    cmdUI->Enable(m_List.GetSelCount() > 1);
}

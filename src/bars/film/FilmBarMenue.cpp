// The film strip's context menus and how their items get enabled.
#include <algorithm>

#include "FilmBar.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/Menu.h"

namespace {

constexpr UINT kKeinBefehl = 0xFFFFFFFFu;  // a popup or a position past the end
// The context menus' items in the string table, in the order they are added.
constexpr UINT kMenueTexte = IDS_FILM_MENUE;

}  // namespace

HMENU CFilmBar::BaueKontextmenue() {
    HMENU menue = ::CreatePopupMenu();
    int eintraege = 0;
    if (m_List.IsDraggingEnabled() && m_List.GetSelCount() > 0) {
        if (IsStickreihenfolge()) {
            ::AppendMenu(menue, MF_STRING, ID_FILM_VERSCHIEBEN, LoadResourceString(kMenueTexte + 0));
            ::AppendMenu(menue, MF_STRING, ID_FILM_NACH_VORN, LoadResourceString(kMenueTexte + 1));
            ::AppendMenu(menue, MF_STRING, ID_FILM_NACH_HINTEN, LoadResourceString(kMenueTexte + 2));
            ::AppendMenu(menue, MF_STRING, ID_FILM_HINTEREINANDER, LoadResourceString(kMenueTexte + 3));
            ::AppendMenu(menue, MF_SEPARATOR, 0, nullptr);
            ::AppendMenu(menue, MF_STRING, ID_FILM_NACH_NADELN, LoadResourceString(kMenueTexte + 4));
            ::AppendMenu(menue, MF_STRING, ID_FILM_LINKS_RECHTS, LoadResourceString(kMenueTexte + 5));
            ::AppendMenu(menue, MF_STRING, ID_FILM_RECHTS_LINKS, LoadResourceString(kMenueTexte + 6));
            ::AppendMenu(menue, MF_STRING, ID_FILM_AUS_DER_MITTE, LoadResourceString(kMenueTexte + 7));
            ::AppendMenu(menue, MF_SEPARATOR, 0, nullptr);
            ::AppendMenu(menue, MF_STRING, ID_FILM_VERBINDEN, LoadResourceString(kMenueTexte + 8));
        } else {
            ::AppendMenu(menue, MF_STRING, ID_NACH_VORN_SETZEN, LoadResourceString(kMenueTexte + 9));
            ::AppendMenu(menue, MF_STRING, ID_EINS_NACH_VORN, LoadResourceString(kMenueTexte + 10));
            ::AppendMenu(menue, MF_STRING, ID_NACH_HINTEN_SETZEN, LoadResourceString(kMenueTexte + 11));
            ::AppendMenu(menue, MF_STRING, ID_EINS_NACH_HINTEN, LoadResourceString(kMenueTexte + 12));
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

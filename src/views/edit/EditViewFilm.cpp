// The block commands of the stitch order hand their blocks to the film
// strip, which selects and marks them.

#include "views/edit/EditView.h"

#include "platform/ui/app/CmdUI.h"

void CEdit_View::SetFilmStripMarks(BOOL rebuild, const CDWordArray* ids) {
    if (FilmStreifen* streifen = GetFilmStreifen()) {
        streifen->MarkiereIds(rebuild, ids);
    }
}

// Film (32958): the frame owns the strip; the view only asks it to switch.
void CEdit_View::OnFilm() {
    SetBearbeitungsart(kArtKeine);
    if (GetRahmenMelder().filmUmschalten != nullptr) {
        GetRahmenMelder().filmUmschalten(this);
    }
}

void CEdit_View::OnUpdateFilm(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    const bool sichtbar = GetRahmenMelder().filmSichtbar != nullptr && GetRahmenMelder().filmSichtbar();
    pCmdUI->SetCheck(sichtbar ? 1 : 0);
}

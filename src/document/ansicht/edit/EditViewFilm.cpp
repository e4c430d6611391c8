// The block commands of the stitch order hand their blocks to the film
// strip, which selects and marks them.

#include "document/ansicht/edit/EditView.h"

void CEdit_View::SetFilmStripMarks(BOOL rebuild, const CDWordArray* ids) {
    if (FilmStreifen* streifen = GetFilmStreifen()) {
        streifen->MarkiereIds(rebuild, ids);
    }
}

#pragma once
// One vectorised region of the digitizing wizard: its outer contour and the
// holes worth keeping (closed point lists in design units), its colour, its
// width and its area. The record does not own its point lists: whoever
// deletes a contour deletes its lists first (CKivoConversion::DeleteContours).

#include "geometry/ObjectLists.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

class CVuzevedurdContour : public CObject {
    DECLARE_DYNAMIC(CVuzevedurdContour)
public:
    CVuzevedurdContour() = default;
    // Destroys the list, not its point lists.
    ~CVuzevedurdContour() override { m_Konturen.RemoveAll(); }

    CSFloatVectArrayList m_Konturen{10};  // the outer contour first, then the holes
    COLORREF m_Farbe = 0;                 // the region's colour (page 3: the merged colour)
    double m_dBreite = 0.0;               // twice the greatest distance to the border
    double m_dFlaeche = 0.0;              // pixel count and the holes not kept, in design units²
};

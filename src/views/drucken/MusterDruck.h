#pragma once
// Printing a design: one page with the design's name, its size and stitch
// count above the design itself, at its real size when the page holds it
// and scaled down to the page otherwise. The page is painted on any paint
// device (a printer, or a picture in the tests).

class CVuqView;
class QPaintDevice;

namespace drucken {

// The resolution the design is rendered at for the page; finer adds
// nothing a printed stitch shows.
constexpr int kDruckDpi = 300;

// The scale the design was printed at, in percent (100 = real size), and
// whether the page was painted.
struct MusterSeite {
    int prozent = 100;
    bool gedruckt = false;
};

// Paints the page of the view's design; gedruckt false when the design is
// empty or could not be rendered.
MusterSeite DruckeMusterSeite(CVuqView& view, QPaintDevice& seite);

// Enters the printed page's texts into the program's string table.
void AddMusterDruckTexte();

}  // namespace drucken

#pragma once
// Automatic digitizing of drawing lines: the selected drawing lines of a
// design view become stitch blocks. Closed lines become fills with the
// lines nested inside them as holes; every line can get a border, a satin
// along the line or one running line through all lines. Dialog 126 ("Kivo")
// chooses fill and border; the new blocks' serial ids go to the command's
// id list.

#include "parameters/ParaSatz.h"
#include "platform/core/Types.h"
#include "platform/core/WordArrays.h"

class CBaustein;
class CBausteinList;
class CEdit_View;

// What dialog 126 chose.
struct VectorKivoAuswahl {
    enum Fuelltyp : int { kStandard = 0, kGegliedert = 1 };
    enum Randtyp : int { kPlattstich = 0, kStepplinie = 1 };
    // The colour buttons' value meaning "each line keeps its own colour".
    static constexpr COLORREF kEigeneFarbe = 0xFF000000;

    bool fuellung = false;
    bool rand = false;
    int fuellTyp = kStandard;
    int randTyp = kPlattstich;
    bool verstechen = false;
    bool stichlageAutomatisch = true;
    bool punkteOptimieren = true;
    COLORREF fuellFarbe = 0;
    COLORREF randFarbe = 0;
    CParaSatz fuellPara;
    CParaSatz randPara;
};

// Digitizes the view's selected drawing lines after dialog 126; false when
// the dialog was cancelled (nothing made), else true.
bool DigitizeDrawingLines(CEdit_View& view, CDWordArray& ids);
// Points the design views' DigitalisiereZeichnung at DigitizeDrawingLines.
void RegisterKivoDigitalisierer();
// The work after the dialog on the lines of L (owned: they are deleted),
// with the colour the buttons start with, the first colour found kept as
// the fallback. The new blocks go to the design, its marked blocks and ids.
void DigitizeLines(CEdit_View& view, CBausteinList& lines, const VectorKivoAuswahl& auswahl,
                   COLORREF ersatzFarbe, CDWordArray& ids);
// The lines the view's selection gives, groups opened, as polyline copies
// (owned by the list), joined, without the tiny ones, outer lines first;
// and the colour both buttons start with (kEigeneFarbe when the lines
// differ), with the first colour found.
void CollectDrawingLines(CEdit_View& view, CBausteinList& lines, COLORREF& farbe,
                         COLORREF& ersatzFarbe);

// -1 when a lies inside b, 1 when b lies inside a, 0 otherwise or when
// either is not a help line.
int CompareHelplineNesting(CBaustein* a, CBaustein* b);
// Both are help lines and their closed curves cross.
bool HelplinesCross(CBaustein* a, CBaustein* b);
// Joins open lines whose ends lie within 10.0 of each other.
void JoinOpenHelplines(CBausteinList& list);
// Removes and deletes every element that is not a polyline help line, has
// fewer than 2 points or is not closed within 50.0.
void DropUnclosedHelplines(CBausteinList& list);

// The automatic fill direction's counter: it lives for the process and each
// run continues it; reset for tests.
int GetKivoRichtungsZaehler();
void ResetKivoRichtungsZaehler();

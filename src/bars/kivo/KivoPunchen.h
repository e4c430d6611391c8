#pragma once
// Page 3's punching: every vectorised contour (widest first) becomes one
// data block with one stitch object, chosen by the contour's width: up to
// the satin-from limit a running line along its outlines, up to the
// satin-to limit a satin-like complex fill from the automatic punching, wider
// a fill whose stitch direction turns by 15 degrees from fill to fill. The
// region colours are merged and given needles of the design; a needle change
// goes in front of an object whenever the needle changes.

#include <functional>

#include "platform/core/ObList.h"

class CBausteinList;
class CDatenBaustein;
class CEdit_Doc;
class CEingabeKontext;
class COutlineObject;
class CSFloatVectArray;
class CKivoParaSatz;
class CProgressCtrl;

struct KivoPunchGrenzen {
    int plattstichAb = 10;   // 0.1 mm: up to this width a running line
    int plattstichBis = 70;  // 0.1 mm: up to this width a satin-like area
    int ueberlappung = 2;    // 0.1 mm: satin and fill outlines grow by half of it
};

// Appends the blocks to `bausteine`; the contours take the merged colours.
// progress (may be null) is stepped twice per contour; nachBlock (may be
// empty) runs after every block.
void PunchKivoKonturen(CEdit_Doc* doc, CObList& konturen, const CKivoParaSatz& satz,
                       const KivoPunchGrenzen& grenzen, CBausteinList& bausteine,
                       CProgressCtrl* progress, const std::function<void()>& nachBlock);

// What both digitizings put into their blocks: a needle change to `neu`
// (from `alt`) at (0, 0), and a fill's stitch direction at the angle
// (degrees) through the centre of the contour's box, half its width long.
void FuegeNadelwechselEin(CDatenBaustein& block, const CEingabeKontext& kontext, int neu, int alt);
void SetzeFuellRichtung(COutlineObject& objekt, const CSFloatVectArray& kontur, double grad);

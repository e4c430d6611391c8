#pragma once
// Where the fill's calculation gets its macro and template shapes from: the
// macro files through LoadMakroDatei (a test may put a reader of its own in
// its place), and the stencil selection dialog, which belongs to the stencil
// library and installs itself here, so that the design objects do not depend
// on it.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "platform/core/String.h"

class CSFloatVectArray;

// Reads the macro file of that name from the macro folder: the shape and the
// frame corners; returns the scale, 0 on any failure.
using MakroDateiLader = double (*)(const CString& name, CSFloatVectArray& shape, CFloatVect& min,
                                   CFloatVect& max);
// The installed reader (null: LoadMakroDatei); returns the previous one.
MakroDateiLader SetMakroDateiLader(MakroDateiLader lader);

// The stencil selection: preset with the fill's width, shift and flags;
// true with the chosen name and values when confirmed.
struct SchablonenWahl {
    CString name;
    int16_t breite = 0;
    uint8_t verschub = 0;
    uint8_t flags = 0;
};
using SchablonenAuswahl = bool (*)(SchablonenWahl& wahl);
// The installed selection (null: the standard one, which asks through the
// modal hook as dialog 153 and, without a dialog of its own, takes every
// answer as cancelled); returns the previous one.
SchablonenAuswahl SetSchablonenAuswahl(SchablonenAuswahl auswahl);

// The shape of a stencil file as the file holds it, for a preview; false,
// with the shape emptied, when the file cannot be read.
bool LeseSchablonenForm(const CString& pfad, CSFloatVectArray& form);

// The id of the stencil selection dialog.
constexpr unsigned kSchablonenAuswahlDialog = 153;

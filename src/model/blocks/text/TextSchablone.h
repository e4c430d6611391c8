#pragma once
// What the text layout asks of a template design's text fields: which field
// a text block fills, the field's fonts and alternative-font limit, its text
// anchor point, its rectangle and its centring. The template view's text
// controller holds the design's answers; in every other view there are none
// and the layout knows nothing of fields.

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

class CBaustein;

class ITextSchablone {
public:
    virtual ~ITextSchablone() = default;
    // The field index of the block within its cell's group; -1 for none.
    virtual int GetSchablonenIndex(CBaustein* block) = 0;
    // The width ratio below which the alternative font takes over.
    virtual double GetAlternativeLimit(int feld) const = 0;
    // Empty when the field has no usable alternative font.
    virtual CString GetAlternativeFontName(int feld) const = 0;
    virtual CString GetFieldFontName(int feld) const = 0;
    virtual CPoint GetFeldPunkt(int feld, int ausrichtung) const = 0;
    // The field's rectangle in the cell holding the block; empty for none.
    virtual CRect GetTextFieldRect(CBaustein* block, int feld) = 0;
    virtual BOOL IsTextFieldCentred(int feld) const = 0;
};

#pragma once
// Texts imported into a template page: the typing the import does through
// the view's text controller, and the pieces of the file format (fields,
// needle suffixes, the case option). Case conversion uses a fixed table of
// the code page 1252, so that an import never changes the process's locale
// while workers may run.

#include "platform/core/String.h"
#include "platform/core/Types.h"

// What the import types through: the text controller's character input,
// line break, needle, end of input and whether its font is a double-byte
// font. The template view uses the one installed (none: nothing typed).
class ITextEingabe {
public:
    virtual ~ITextEingabe() = default;
    virtual void InsertBuchstabe(WORD code) = 0;
    virtual void NewLine() = 0;
    virtual void SetNadel(int needle) = 0;
    virtual void FinishInput() = 0;
    virtual bool IsDBCS() const = 0;
};

// Case options of the import dialog.
enum class GrossKlein : int { kUnveraendert = 0, kWortanfang = 1, kGross = 2, kKlein = 3 };

// Code page 1252 case of one byte.
BYTE GrossBuchstabe1252(BYTE c);
BYTE KleinBuchstabe1252(BYTE c);
// A field converted by the case option: 1 capitalises its first character
// and every one after a space or a hyphen and lowers the rest.
CString KonvertiereFeld(const CString& field, GrossKlein option);

// The character codes of a text one byte at a time, or as double-byte
// characters (lead byte first) with a double-byte font; a lead byte as
// the last byte is a character of its own.
int NaechstesZeichen(const CString& text, int& index, bool dbcs);

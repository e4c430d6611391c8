// The letter block's data: construction, copy, the font kind predicates and
// the overrides of the block interface that need no placement.

#include "model/blocks/buchstabe/Buchstabe.h"

#include <iterator>

#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/core/ObList.h"
#include "platform/gdi/Resources.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

// Lets an archive create the class by name, through its default constructor; the 1 is the schema
// number.
IMPLEMENT_SERIAL(CBuchstabe, CDatenBaustein, 1)

namespace {

// The literals are broken after \xFC because a hex escape takes in all hex digits that follow, and
// the "be" of "berschreiben" would become part of it. After \xE4 comes an n, which ends the escape
// by itself.
const StringResource kTexte[] = {
    {kTextSticheUeberschreiben, "Stiche wurden ver\xE4ndert! Stiche \xFC" "berschreiben?"},
    {kTextKoordinatenUeberschreiben, "Koordinaten wurden ver\xE4ndert! Koordinaten \xFC" "berschreiben?"},
};

// The kind without the double-byte bit; the protected bit stays, so that a
// protected kind matches none of the plain kinds.
WORD OhneDoppelbyte(WORD kind) {
    return WORD(kind & ~kSchriftDoppelbyte);
}

// A new list holding copies of the source's contours.
CListeKonturenMitLagen* KopieDerListe(const CListeKonturenMitLagen& source) {
    // The caller owns the new list; a letter gives its lists up again in DeleteKonturen.
    auto* list = new CListeKonturenMitLagen;
    list->InsertCopy(0, source);
    return list;
}

}  // namespace

void AddBuchstabeTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}

CBuchstabe::CBuchstabe() {
    m_StitchData.RemoveAll();
}

// The owner pointer is left alone: a letter refers to its text block but does not own it.
CBuchstabe::~CBuchstabe() {
    delete m_pZusatzGlyph;
    m_StitchData.RemoveAll();
    DeleteKonturen();
}

// Frees both contour lists and sets their pointers to null, so a second call does nothing.
// CopyFrom depends on the null: a list the source lacks must be absent here afterwards too.
void CBuchstabe::DeleteKonturen() {
    for (CListeKonturenMitLagen** list : {&m_pKonturen, &m_pKonturen2}) {
        if (*list != nullptr) {
            (*list)->DeleteAll();
            delete *list;
            *list = nullptr;
        }
    }
}

// Copying a letter onto itself has to stop here, since the steps below free the contours and the
// extra glyph before they read the source's. A new data member needs its own line in this method,
// or clones will lose its value.
void CBuchstabe::CopyFrom(const CBuchstabe& source) {
    if (&source == this) {
        return;
    }
    CDatenBaustein::CopyFrom(source);
    // The copy points to the same owner as the source; nothing here enters it into that owner's
    // lines.
    m_pOwner = source.m_pOwner;
    m_PathPointX = source.m_PathPointX;
    m_PathPointY = source.m_PathPointY;
    m_fPathDistance = source.m_fPathDistance;
    m_fPathShift = source.m_fPathShift;
    m_fPathAngle = source.m_fPathAngle;
    m_bOnPath = source.m_bOnPath;
    m_StitchData.SetData(source.m_StitchData.GetData(), source.m_StitchData.GetSize());
    DeleteKonturen();
    if (source.m_pKonturen != nullptr) {
        m_pKonturen = KopieDerListe(*source.m_pKonturen);
    }
    if (source.m_pKonturen2 != nullptr) {
        m_pKonturen2 = KopieDerListe(*source.m_pKonturen2);
    }
    // Null is stored straight after the delete, because the source may have no extra glyph and the
    // old address must not survive.
    delete m_pZusatzGlyph;
    m_pZusatzGlyph = nullptr;
    if (source.m_pZusatzGlyph != nullptr) {
        m_pZusatzGlyph = new CZusatzGlyph;
        m_pZusatzGlyph->CopyFrom(*source.m_pZusatzGlyph);
    }
    m_sFontName = source.m_sFontName;
    m_nNeedle = source.m_nNeedle;
    m_fOffsetLeft = source.m_fOffsetLeft;
    m_fOffsetRight = source.m_fOffsetRight;
    m_fOffsetBaseline = source.m_fOffsetBaseline;
    m_LetterRect = source.m_LetterRect;
    m_LetterFrame = source.m_LetterFrame;
    m_nFontValueA = source.m_nFontValueA;
    m_nFontValueB = source.m_nFontValueB;
    m_nRefHeight2 = source.m_nRefHeight2;
    m_nRefHeight4 = source.m_nRefHeight4;
    m_nRefHeight1 = source.m_nRefHeight1;
    m_fAlphabetValue = source.m_fAlphabetValue;
    m_nFontKind = source.m_nFontKind;
    m_nCharCode = source.m_nCharCode;
    m_nGroesse = source.m_nGroesse;
    m_nBreite = source.m_nBreite;
    m_nVerdickung = source.m_nVerdickung;
    m_nZeichenAbstand = source.m_nZeichenAbstand;
    m_nLeerzeichenBreite = source.m_nLeerzeichenBreite;
    m_nZeilenAbstand = source.m_nZeilenAbstand;
    m_nSpaltenAbstand = source.m_nSpaltenAbstand;
    m_nKursiv = source.m_nKursiv;
    m_nDrehwinkel = source.m_nDrehwinkel;
    m_nStichlage = source.m_nStichlage;
    m_nLayoutMode = source.m_nLayoutMode;
    m_nLetterFlags = source.m_nLetterFlags;
    // The partner role is copied as well, so the clone of a partner is again a partner.
    m_bPartner = source.m_bPartner;
    m_nConnectMode = source.m_nConnectMode;
    m_ParaSatz = source.m_ParaSatz;
    m_nVerstickGrenze = source.m_nVerstickGrenze;
    m_nFadenschneidGrenze = source.m_nFadenschneidGrenze;
    m_nEndFlags = source.m_nEndFlags;
    m_GlyphMinX = source.m_GlyphMinX;
    m_GlyphMinY = source.m_GlyphMinY;
    m_GlyphMaxX = source.m_GlyphMaxX;
    m_GlyphMaxY = source.m_GlyphMaxY;
    m_AlphaPoint1 = source.m_AlphaPoint1;
    m_AlphaPoint2 = source.m_AlphaPoint2;
    m_AlphaPoint3 = source.m_AlphaPoint3;
    m_AlphaPoint4 = source.m_AlphaPoint4;
    m_nGlyphBottom = source.m_nGlyphBottom;
    m_nGlyphTop = source.m_nGlyphTop;
    m_nSizeMode = source.m_nSizeMode;
    m_nGlyphValue1 = source.m_nGlyphValue1;
    m_nGlyphValue2 = source.m_nGlyphValue2;
    m_nGlyphValue3 = source.m_nGlyphValue3;
    m_nGlyphValue4 = source.m_nGlyphValue4;
    m_nGlyphValue5 = source.m_nGlyphValue5;
    m_nBearingLeft = source.m_nBearingLeft;
    m_nBearingRight = source.m_nBearingRight;
    m_nGlyphFlags = source.m_nGlyphFlags;
    m_nExtraBelow = source.m_nExtraBelow;
    m_nExtraAbove = source.m_nExtraAbove;
    m_fScaleX = source.m_fScaleX;
    m_fScaleY = source.m_fScaleY;
}

// The caller owns the copy, which has its own contour lists and extra glyph.
CBaustein* CBuchstabe::Clone() const {
    auto* copy = new CBuchstabe;
    copy->CopyFrom(*this);
    return copy;
}

CBuchstabe* CBuchstabe::CloneAsPartner() const {
    auto* copy = static_cast<CBuchstabe*>(Clone());
    // Set after the copy, which overwrites the flag with the source's value, and before Rebuild,
    // so that the rebuild already finds the letter in its second role.
    copy->m_bPartner = 1;
    copy->Rebuild();
    return copy;
}

CBuchstabe* CBuchstabe::GetPartner() const {
    // Pairs are kept by the owning text block's lines; a letter without an
    // owner, or one that takes the second role itself, has no partner.
    const auto* text = dynamic_cast<const CTextBaustein*>(m_pOwner);
    // The cast gives null both for a missing owner and for an owner that is no text block, so one
    // test covers the two cases.
    if (text == nullptr || m_bPartner != 0) {
        return nullptr;
    }
    return dynamic_cast<CBuchstabe*>(text->GetAttachedLetter(this));
}

// ---- font kinds ----------------------------------------------------------------------------

bool CBuchstabe::IsVFont() const {
    // This test and the next two compare only the bits within kSchriftArtMaske. The tests built on
    // OhneDoppelbyte compare everything except the double-byte bit, so one further flag in the
    // kind makes them fail.
    return (m_nFontKind & kSchriftArtMaske) == kSchriftVFont;
}

bool CBuchstabe::IsSFont() const {
    return (m_nFontKind & kSchriftArtMaske) == kSchriftSFont;
}

bool CBuchstabe::IsPFont() const {
    return (m_nFontKind & kSchriftArtMaske) == kSchriftPFont;
}

// Wider than IsAlphabetKind by the P kind: a letter that passes there passes here too, but not the
// reverse.
bool CBuchstabe::IsParaFontKind() const {
    const WORD kind = OhneDoppelbyte(m_nFontKind);
    return kind == kSchriftPFont || kind == kSchriftTFont || kind == kSchriftRFont;
}

bool CBuchstabe::IsOFont() const {
    return OhneDoppelbyte(m_nFontKind) == kSchriftOFont;
}

bool CBuchstabe::IsAlphabetKind() const {
    const WORD kind = OhneDoppelbyte(m_nFontKind);
    return kind == kSchriftTFont || kind == kSchriftRFont;
}

bool CBuchstabe::IsRFont() const {
    return OhneDoppelbyte(m_nFontKind) == kSchriftRFont;
}

bool CBuchstabe::TestLetterBit5() const {
    return (m_nFontKind & kSchriftGeschuetzt) != 0;
}

// ---- block interface -----------------------------------------------------------------------

void CBuchstabe::GetText(CString& text) const {
    // The old text is dropped first. A code above 0xFF yields two bytes, the high one in front:
    // 0x8341 gives 0x83, then 0x41, while 0x41 gives the single byte 0x41.
    text.Empty();
    if (m_nCharCode > 0xFF) {
        text += char(m_nCharCode >> 8);
    }
    text += char(m_nCharCode & 0xFF);
}

void CBuchstabe::CollectDataBlocks(CObList& list) {
    list.AddTail(this);
}

bool CBuchstabe::TestLetterFlags() const {
    // Two conditions must hold together: the letter plays the second role, by its partner flag or
    // by its letter flag, and at least one of the second fill and second outline flags is set. The
    // fill or outline flag alone is not enough.
    const bool zweiteRolle = m_bPartner != 0 || (m_nLetterFlags & kBuchstabeZweitRolle) != 0;
    return zweiteRolle && (m_nLetterFlags & (kBuchstabeZweitFuellung | kBuchstabeZweitUmriss)) != 0;
}

bool CBuchstabe::IsCalculated(CEingabeKontext* context) const {
    // The letter's own flag can only veto: with it set, the base class still decides for the
    // context.
    return m_bCalculated != 0 && CDatenBaustein::IsCalculated(context);
}

short CBuchstabe::GetTyp() const {
    // Worked out at each call and not stored, so the type follows the letter when it becomes a
    // space or stops being one.
    return IsSpace() ? kTypLeerzeichen : kTypBuchstabe;
}

// A letter not yet calculated is done as a whole, so the caller's context is replaced by null.
// Once m_bCalculated is set, a call without a context does no work and returns false; the flag has
// to be cleared before a full calculation can run again.
bool CBuchstabe::Calculate(CEingabeKontext* context) {
    if (m_bCalculated == 0) {
        return CDatenBaustein::Calculate(nullptr);
    }
    // A calculated letter recalculates only the object being edited.
    if (context == nullptr) {
        return false;
    }
    return CDatenBaustein::Calculate(context);
}

int CBuchstabe::UpdateEndFunctions(int flags) {
    // The letter's own end flags are added to the caller's, so a caller can switch further ones on
    // but cannot switch these off.
    return CDatenBaustein::UpdateEndFunctions(flags | m_nEndFlags);
}

bool CBuchstabe::SetNumber(short number) {
    const bool changed = CDatenBaustein::SetNumber(number);
    // Setting the number the letter already has leaves m_bLoaded as it was; only a change reported
    // by the base class clears it.
    if (changed) {
        m_bLoaded = 0;
    }
    return changed;
}

// The letter's lettering parameters: taking them from a text parameter
// record and giving them back, the alphabet glyph, the font and the getters
// and setters of every lettering value. A setter returns 0 when the value
// does not change or the user keeps his edits, else 1.

#include <algorithm>
#include <limits>
#include <type_traits>

#include "geometry/GeoMath.h"
#include "geometry/Transform2D.h"
#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/LagenBuchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/buchstabe/TextParameter.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

namespace {

// Bounds the slant on both sides when a font change shifts it.
constexpr int kKursivGrenze = 80;
// With this bit in its value, SetConnectMode stores no mode and only marks the connection as not
// calculated and not loaded.
constexpr BYTE kVerbindungNurZuruecksetzen = 0x80;
constexpr BYTE kRFontPaarBits = 0x0E;
// Compared with the R font mask, bit 2 is missing, so a T font does not take that bit from the
// record.
constexpr BYTE kAlphabetPaarBits = 0x0A;
constexpr BYTE kPaarMaske = 0x0E;
constexpr uint8_t kUnterlegerBits =
    kULKonturNach | kULFlaecheEinfach | kULFlaecheDoppelt | kULKonturVor | kULKonturMittellinie;

// The double-byte mark is an extra bit on top of the font kind. It has to be removed before a kind
// is compared, or a double-byte font would match none of the kinds.
WORD KindOhneDoppelbyte(WORD kind) {
    return WORD(kind & ~kSchriftDoppelbyte);
}

// Tests a kind that is not loaded into the letter yet, where IsParaFontKind can only speak for the
// letter's present font.
bool IstParaKind(WORD kind) {
    const WORD k = KindOhneDoppelbyte(kind);
    return k == kSchriftPFont || k == kSchriftTFont || k == kSchriftRFont;
}

// The letter flags a font kind allows of the record's two flag values.
BYTE FlagsFuerArt(WORD kind, BYTE flagA, BYTE flagB) {
    // The pair bits come from flagB and the border bit from flagA. With flagB at 0x0E an R font
    // keeps 0x0E and a T font 0x0A. Other kinds ignore the record: an O font gets 0, the rest get
    // 1.
    const WORD k = KindOhneDoppelbyte(kind);
    if (k == kSchriftRFont) {
        return BYTE((flagB & kRFontPaarBits) | (flagA & kBuchstabeRand));
    }
    if (k == kSchriftTFont) {
        return BYTE((flagB & kAlphabetPaarBits) | (flagA & kBuchstabeRand));
    }
    return k == kSchriftOFont ? 0 : 1;
}

// A glyph value rounded half away from zero into the range of a short.
short GerundetShort(double value) {
    // The limit has to be applied before the cast: 40000 becomes 32767, where the bare cast would
    // wrap to a negative number.
    return short(std::clamp(RoundToInt(value), int(std::numeric_limits<short>::min()),
                            int(std::numeric_limits<short>::max())));
}

// The absolute pull compensation of a set cleared.
void OhnePullAbs(CParaSatz& set) {
    // Writes the zero only if the set has such a value, so a set without one is not given one
    // here.
    int value = 0;
    if (set.GetPullAbs(value)) {
        set.SetPullAbs(0);
    }
}

}  // namespace

// ---- the setter pattern --------------------------------------------------------------------

template <class T>
int CBuchstabe::SetLetterValue(T& field, int value, bool confirm, bool place, bool rebuild,
                               int (CBuchstabe::*partnerSetter)(int)) {
    // The comparison is made in the field's own type: -1 for a WORD field holding 65535 counts as
    // no change.
    if (T(value) == field) {
        return 0;
    }
    // True means that the user keeps the edits. Nothing has been written by then, so the letter
    // and its partner stay as they were.
    if (confirm && ConfirmOverwriteEdits(true)) {
        return 0;
    }
    field = T(value);
    // Placement comes before the rebuild, so that the objects are built at the new place.
    if (place) {
        UpdatePlacement();
    }
    if (rebuild) {
        Rebuild();
    }
    // The partner goes through its own setter, with its own comparison and query. This letter's
    // field is already written, so a call that led back here would find no change and stop.
    if (partnerSetter != nullptr) {
        if (CBuchstabe* partner = GetPartner()) {
            (partner->*partnerSetter)(value);
        }
    }
    return 1;
}

int CBuchstabe::SetGroesse(int value) {
    return SetLetterValue(m_nGroesse, value, true, true, true, &CBuchstabe::SetGroesse);
}

int CBuchstabe::SetNeedle(int value) {
    // Needs no query, placement or rebuild, because the stitches keep their shape and the objects
    // are simply recoloured. The partner is left alone, as it has a needle of its own in the text
    // parameters.
    if (WORD(value) == m_nNeedle) {
        return 0;
    }
    m_nNeedle = WORD(value);
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        // Objects below this type carry no stitches and are passed over. A needle change at the
        // letter's head is thus not touched here; AdjustHeadFunctions brings it up to date.
        if (object->GetTyp() >= kObjektStich) {
            if (auto* stitches = dynamic_cast<CStichObject*>(object)) {
                stitches->SetNadel(int16_t(value));
            }
        }
    }
    return 1;
}

int CBuchstabe::SetBreite(int value) {
    return SetLetterValue(m_nBreite, value, true, true, true, &CBuchstabe::SetBreite);
}

bool CBuchstabe::GetVerdickung(int& value) const {
    if (!IsVFont()) {
        return false;
    }
    value = m_nVerdickung;
    return true;
}

bool CBuchstabe::GetPullThickening(int& value) const {
    // The para fonts' counterpart of GetVerdickung, read from the parameter set. If the letter is
    // of another kind, value is left untouched.
    return IsParaFontKind() && m_ParaSatz.GetPullAbs(value);
}

int CBuchstabe::SetVerdickung(int value) {
    // One setter for two storage places: a V font keeps the value in the letter, a para font in
    // its set as absolute pull compensation. Other kinds return 0 and store nothing.
    if (IsVFont()) {
        if (WORD(value) == m_nVerdickung || ConfirmOverwriteEdits(true)) {
            return 0;
        }
        m_nVerdickung = WORD(value);
    } else if (IsParaFontKind()) {
        int current = 0;
        // A set without a defined value counts as changed whatever the new value is, so the first
        // setting always goes on to the query.
        if ((m_ParaSatz.GetPullAbs(current) && current == value) || ConfirmOverwriteEdits(true)) {
            return 0;
        }
        m_ParaSatz.SetPullAbs(value);
    } else {
        return 0;
    }
    UpdatePlacement();
    Rebuild();
    if (CBuchstabe* partner = GetPartner()) {
        partner->SetVerdickung(value);
    }
    return 1;
}

int CBuchstabe::SetZeichenAbstand(int value) {
    // Only the number is stored and passed to the partner. The letter is not moved or rebuilt
    // here, and the user is not asked.
    return SetLetterValue(m_nZeichenAbstand, value, false, false, false,
                          &CBuchstabe::SetZeichenAbstand);
}

int CBuchstabe::SetLeerzeichenBreite(int value) {
    if (WORD(value) == m_nLeerzeichenBreite) {
        return 0;
    }
    m_nLeerzeichenBreite = WORD(value);
    // A space has no outline, so its width stands in as the glyph's right edge. Its placement has
    // to follow the new width, while other letters just keep the value.
    if (IsSpace()) {
        m_GlyphMaxX = GerundetShort(m_nLeerzeichenBreite);
        UpdatePlacement();
    }
    if (CBuchstabe* partner = GetPartner()) {
        partner->SetLeerzeichenBreite(value);
    }
    return 1;
}

int CBuchstabe::SetZeilenAbstand(int value) {
    return SetLetterValue(m_nZeilenAbstand, value, false, false, false,
                          &CBuchstabe::SetZeilenAbstand);
}

int CBuchstabe::SetSpaltenAbstand(int value) {
    return SetLetterValue(m_nSpaltenAbstand, value, false, false, false,
                          &CBuchstabe::SetSpaltenAbstand);
}

int CBuchstabe::SetKursiv(int value) {
    return SetLetterValue(m_nKursiv, value, true, true, true, &CBuchstabe::SetKursiv);
}

int CBuchstabe::SetDrehwinkel(int value) {
    return SetLetterValue(m_nDrehwinkel, value, true, true, true, &CBuchstabe::SetDrehwinkel);
}

int CBuchstabe::SetStichlage(int value) {
    // Rebuilds without a new placement, unlike SetGroesse, SetBreite, SetKursiv and SetDrehwinkel.
    return SetLetterValue(m_nStichlage, value, true, false, true, &CBuchstabe::SetStichlage);
}

int CBuchstabe::SetStichdichte(int value) {
    // The set's value is not a plain number field, so the comparison and the query run on a copy.
    // Rebuild is left out of the helper call because it would still see the old value; it follows
    // once the copy is written back. No partner setter is passed, so the partner keeps its own
    // density.
    int16_t current = m_ParaSatz.m_Stichdichte;
    if (SetLetterValue(current, value, true, false, false, nullptr) == 0) {
        return 0;
    }
    m_ParaSatz.m_Stichdichte = current;
    Rebuild();
    return 1;
}

int CBuchstabe::SetUnterlegerDichte(int value) {
    int16_t current = m_ParaSatz.m_UnterlegerDichte;
    if (SetLetterValue(current, value, true, false, false, nullptr) == 0) {
        return 0;
    }
    m_ParaSatz.m_UnterlegerDichte = current;
    Rebuild();
    return 1;
}

int CBuchstabe::SetTeilung(int value) {
    // The copy has eight bits, and the new value is narrowed before the comparison: 300 would be
    // compared and stored as 44.
    int8_t current = m_ParaSatz.m_Teilung;
    if (SetLetterValue(current, value, true, false, false, nullptr) == 0) {
        return 0;
    }
    m_ParaSatz.m_Teilung = current;
    Rebuild();
    return 1;
}

bool CBuchstabe::HasUnterleger() const {
    return (m_ParaSatz.GetUnterlegerArt() & kUnterlegerBits) != 0;
}

int CBuchstabe::SetKonturUnterleger(bool on) {
    // The query comes second, so the user is not asked when the switch already stands as wanted.
    // The partner is not changed.
    if (m_ParaSatz.HasKonturUnterleger() == on || ConfirmOverwriteEdits(true)) {
        return 0;
    }
    m_ParaSatz.SetKonturUnterleger(on ? TRUE : FALSE);
    Rebuild();
    return 1;
}

int CBuchstabe::SetZickzackUnterleger(bool on) {
    if (m_ParaSatz.HasZickzackUnterleger() == on || ConfirmOverwriteEdits(true)) {
        return 0;
    }
    m_ParaSatz.SetZickzackUnterleger(on ? TRUE : FALSE);
    Rebuild();
    return 1;
}

bool CBuchstabe::GetRandFlag() const {
    // Only alphabet kinds store this as a bit. For the others the font kind decides: true for all
    // but an O font.
    if (IsAlphabetKind()) {
        return (m_nLetterFlags & kBuchstabeRand) != 0;
    }
    return !IsOFont();
}

int CBuchstabe::GetLetterFlagBits() const {
    return IsAlphabetKind() ? (m_nLetterFlags & kPaarMaske) : 0;
}

int CBuchstabe::SetLetterFlags(int value, int mask) {
    // Only the bits in the mask are compared and replaced. With flags 0x05, mask 0x0E and value
    // 0x02, the result is 0x03, because bit 0 lies outside the mask. Placement and rebuild are
    // left to the caller, which learns of a change from the return value.
    if ((value & mask) == (m_nLetterFlags & mask) || ConfirmOverwriteEdits(true)) {
        return 0;
    }
    if (CBuchstabe* partner = GetPartner()) {
        partner->SetLetterFlags(value, mask);
    }
    m_nLetterFlags = BYTE((value & mask) | (m_nLetterFlags & ~mask));
    return 1;
}

int CBuchstabe::SetParaBreite(int value) {
    // This setter and the three run setters below act at once: they ask no question about edits
    // and do not reach the partner.
    if (value == m_ParaSatz.GetBreite()) {
        return 0;
    }
    m_ParaSatz.SetBreite(uint16_t(value));
    Rebuild();
    return 1;
}

int CBuchstabe::SetRunLaenge(int value) {
    if (value == m_ParaSatz.GetRunLaenge()) {
        return 0;
    }
    m_ParaSatz.SetRunLaenge(uint16_t(value));
    Rebuild();
    return 1;
}

int CBuchstabe::SetRunMax(int value) {
    if (value == m_ParaSatz.GetRunMax()) {
        return 0;
    }
    m_ParaSatz.SetRunLaengeMinMax(uint16_t(value));
    Rebuild();
    return 1;
}

int CBuchstabe::SetRunVerkuerzung(int value) {
    if (value == m_ParaSatz.GetRunVerkuerzung()) {
        return 0;
    }
    m_ParaSatz.SetRunVerkuerzungMin(int16_t(value));
    Rebuild();
    return 1;
}

int CBuchstabe::GetPartnerMode() const {
    // Answers for the leading letter of a pair only. A letter that is itself a partner, or that
    // holds the second role, returns 0 even if its pair bits are set.
    if (!IsAlphabetKind() || m_bPartner != 0 || (m_nLetterFlags & kBuchstabeZweitRolle) != 0) {
        return 0;
    }
    if ((m_nLetterFlags & kBuchstabeZweitUmriss) != 0) {
        return 1;
    }
    return (m_nLetterFlags & kBuchstabeZweitFuellung) != 0 ? 1 : 0;
}

bool CBuchstabe::IsPlainPartner() const {
    // True for a partner that does not owe its place to an alphabet pair mode: another font kind,
    // no fill or outline bit, or a letter in the second role.
    const bool paarBits = (m_nLetterFlags & (kBuchstabeZweitFuellung | kBuchstabeZweitUmriss)) != 0;
    return m_bPartner != 0 &&
           (!IsAlphabetKind() || !paarBits || (m_nLetterFlags & kBuchstabeZweitRolle) != 0);
}

int CBuchstabe::SetConnectMode(int value) {
    // Handled before the comparison, so the reset works even when the mode stays the same. The
    // other bits of the value are ignored and the partner is not reached.
    if ((value & kVerbindungNurZuruecksetzen) != 0) {
        m_bCalculated = 0;
        m_bLoaded = 0;
        return 1;
    }
    if (BYTE(value) == m_nConnectMode) {
        return 0;
    }
    m_nConnectMode = BYTE(value);
    m_bCalculated = 0;
    m_bLoaded = 0;
    // Only alphabet letters that drop to mode 0 are rebuilt at once. For other changes the two
    // cleared marks record that the connection has to be worked out again.
    if (IsAlphabetKind() && m_nConnectMode == 0) {
        Rebuild();
    }
    if (CBuchstabe* partner = GetPartner()) {
        partner->SetConnectMode(value);
    }
    return 1;
}

int CBuchstabe::SetLayoutMode(int value) {
    return SetLetterValue(m_nLayoutMode, value, false, false, false, &CBuchstabe::SetLayoutMode);
}

int CBuchstabe::SetVerstickGrenze(int value) {
    if (short(value) == m_nVerstickGrenze) {
        return 0;
    }
    m_nVerstickGrenze = short(value);
    // The new limit has to be stored before this call, so that the connection is made with it.
    ConnectTo(0, CFloatVect(0, 0), nullptr);
    if (CBuchstabe* partner = GetPartner()) {
        partner->SetVerstickGrenze(value);
    }
    return 1;
}

int CBuchstabe::SetFadenschneidGrenze(int value) {
    return SetLetterValue(m_nFadenschneidGrenze, value, true, false, true,
                          &CBuchstabe::SetFadenschneidGrenze);
}

int CBuchstabe::SetEndFlag0(bool on) {
    if (GetEndFlag0() == on) {
        return 0;
    }
    m_nEndFlags =
        WORD(on ? (m_nEndFlags | kBuchstabeEndeStop) : (m_nEndFlags & ~kBuchstabeEndeStop));
    // Only the functions at the letter's end are redone from the new flags; the stitches stay, so
    // no query is needed.
    UpdateEndFunctions(0);
    return 1;
}

int CBuchstabe::SetEndFlag1(bool on) {
    if (GetEndFlag1() == on) {
        return 0;
    }
    m_nEndFlags = WORD(on ? (m_nEndFlags | kBuchstabeEndeFunktion5)
                          : (m_nEndFlags & ~kBuchstabeEndeFunktion5));
    UpdateEndFunctions(0);
    return 1;
}

// ---- glyph, font and parameter set ---------------------------------------------------------

int CBuchstabe::SetAlphabetGlyph(const CLagenBuchstabe* letter) {
    // A glyph of another character changes nothing. Otherwise the letter's glyph is replaced as a
    // whole, but neither placed nor built; that is left to the caller.
    if (letter == nullptr || letter->m_nCharCode != m_nCharCode) {
        return 0;
    }
    SetOrigin(CFloatVect(0, 0));
    m_AlphaPoint1 = letter->m_Punkt[0];
    m_AlphaPoint2 = letter->m_Punkt[1];
    m_AlphaPoint3 = letter->m_Punkt[2];
    m_AlphaPoint4 = letter->m_Punkt[3];
    m_fAlphabetValue = letter->m_fWert;
    m_GlyphMinX = GerundetShort(letter->m_BoxMin.x);
    m_GlyphMinY = GerundetShort(letter->m_BoxMin.y);
    m_GlyphMaxX = GerundetShort(letter->m_BoxMax.x);
    m_GlyphMaxY = GerundetShort(letter->m_BoxMax.y);
    m_nGlyphBottom = GerundetShort(letter->m_fUnten);
    m_nGlyphTop = GerundetShort(letter->m_fOben);
    m_nBearingLeft = GerundetShort(letter->m_fAbstandLinks);
    m_nBearingRight = GerundetShort(letter->m_fAbstandRechts);
    m_nSizeMode = 3;
    // These values belong to the former glyph and have no counterpart in the alphabet letter, so
    // they are cleared along with its additional glyph and its stitch data.
    m_nGlyphValue1 = m_nGlyphValue2 = m_nGlyphValue3 = m_nGlyphValue4 = m_nGlyphValue5 = 0;
    m_nGlyphFlags = 0;
    m_nExtraBelow = 0;
    m_nExtraAbove = 0;
    m_bConnection = 1;
    delete m_pZusatzGlyph;
    m_pZusatzGlyph = nullptr;
    m_StitchData.RemoveAll();
    if (m_pKonturen == nullptr) {
        m_pKonturen = new CListeKonturenMitLagen;
    }
    m_pKonturen->DeleteAll();
    // The contours are copied, so the letter does not depend on the alphabet letter afterwards. An
    // existing list is emptied and used again.
    m_pKonturen->InsertCopy(0, letter->m_Konturen);
    // The second contour list exists only while the glyph has one. Otherwise it is deleted and the
    // pointer set to null, so that old contours do not remain with the new glyph.
    if (letter->HasKonturen2()) {
        if (m_pKonturen2 == nullptr) {
            m_pKonturen2 = new CListeKonturenMitLagen;
        }
        m_pKonturen2->DeleteAll();
        m_pKonturen2->InsertCopy(0, *letter->GetKonturen2Ptr());
    } else if (m_pKonturen2 != nullptr) {
        m_pKonturen2->DeleteAll();
        delete m_pKonturen2;
        m_pKonturen2 = nullptr;
    }
    return 1;
}

int CBuchstabe::SetFont(const CSchrift& font) {
    // The glyph is looked for first, so the user is not asked about a change that cannot take
    // place.
    if (!font.HasGlyph(m_nCharCode) || ConfirmOverwriteEdits(true)) {
        return 0;
    }
    // Has to be read before LoadGlyph, which changes the letter's font kind.
    const bool warPara = IsParaFontKind();
    font.LoadGlyph(m_nCharCode, *this);
    // A letter that leaves the para kinds loses its absolute pull compensation, which
    // SetVerdickung and GetPullThickening handle only for those kinds.
    if (warPara && !IsParaFontKind()) {
        OhnePullAbs(m_ParaSatz);
    }
    UpdatePlacement();
    Rebuild();
    if (CBuchstabe* partner = GetPartner()) {
        partner->SetFont(font);
    }
    return 1;
}

int CBuchstabe::StoreGlyphInFont(CSchrift& font) {
    // The font object is switched to the letter's font if it holds another one. If that fails,
    // nothing has been changed in the letter.
    if (font.m_sName != m_sFontName && font.Load(m_sFontName) == 0) {
        return 0;
    }
    // The objects stand where the glyph and placement transforms (and the
    // path shift) put them: undoing that brings them back to glyph units.
    CTransform2D g;
    CTransform2D p;
    CFloatVect shift;
    const bool onPath = GlyphTransforms(g, p, &shift);
    const CFloatVect start = m_Origin + (onPath ? shift : CFloatVect(0, 0));
    // The start is taken off first and the transforms are undone after that. With the start at
    // (100,50) and a pure scale of 2, the point (120,50) becomes (20,0) and then (10,0).
    const CTransform2D zurueck =
        CTransform2D::Multiply(CTransform2D(1.0, 0.0, 0.0, 1.0, -start.x, -start.y),
                               CTransform2D::Multiply(g, p).Inverse());
    CEingabeKontext context;
    // The context only points to the transform, so zurueck has to live until the writing is done.
    context.m_pAusgabeTransform = &zurueck;
    context.m_StichdatenPosition = CFloatVect(0, 0);
    // Every object writes the move to its first stitch: the glyph's stitches
    // begin at its start point.
    context.m_nErsterStich = 0;
    CDatenArray data;
    // The base class is called by name on purpose of order: CBuchstabe's own override would first
    // adjust the head to the context's machine state and so change the objects to be stored.
    CDatenBaustein::WriteStitchData2(&data, nullptr, &context);
    if (font.StoreGlyph(*this, data) == 0) {
        return 0;
    }
    // The letter takes the new data only after the font has accepted them. The edit marks are
    // cleared then, since the edited shape is now the glyph itself.
    m_StitchData.SetData(data.GetData(), data.GetSize());
    SetStitchEditState(0);
    SetCoordEditState(0);
    return 1;
}

void CBuchstabe::SetParaSatz(const CParaSatz& set) {
    // Replaces the whole set without a query and without reaching the partner.
    m_ParaSatz = set;
    UpdatePlacement();
    Rebuild();
}

// ---- text parameter records ----------------------------------------------------------------

int CBuchstabe::ApplyTextParams(const CTextParameter& params, WORD code, bool partner) {
    // Takes over every value of the record, defined or not, as for a new letter.
    // ApplyDefinedTextParams is the counterpart for partial changes.
    if (params.m_pSchrift == nullptr) {
        return 0;
    }
    m_nGroesse = WORD(params.m_Groesse.Get());
    m_nBreite = WORD(params.m_Breite.Get());
    m_nVerdickung = WORD(params.m_Verdickung.Get());
    m_nZeichenAbstand = params.m_ZeichenAbstand;
    m_nLeerzeichenBreite = WORD(params.m_WortAbstand.Get());
    m_nZeilenAbstand = params.m_ZeilenAbstand;
    m_nSpaltenAbstand = WORD(params.m_SpaltenAbstand.Get());
    m_nKursiv = params.m_Kursiv;
    m_nDrehwinkel = params.m_Drehwinkel;
    m_nStichlage = params.m_Stichlage;
    // The kind comes from the record's font, because the letter has not loaded its glyph yet.
    m_nLetterFlags = FlagsFuerArt(params.m_pSchrift->m_nArt, params.m_FlagA, params.m_FlagB);
    m_nConnectMode = BYTE(params.m_ConnectMode.Get() & 0x0F);
    m_nLayoutMode = WORD(params.m_LayoutMode.Get() & 0x0F);
    m_nVerstickGrenze = short(params.m_VerstickGrenze.Get());
    m_nFadenschneidGrenze = short(params.m_FadenschneidGrenze.Get());
    SetStartMode(params.m_StartMode);
    m_bConnectStitchAllowed = params.m_Verbindungsstich.Get() != 0 ? 1 : 0;
    m_nEndFlags = 0;
    m_fScaleX = params.m_ScaleX;
    m_fScaleY = params.m_ScaleY;
    m_bPartner = partner ? 1 : 0;
    // The role picks the first or second needle and parameter set, so it is asked only after the
    // flags and the partner mark are stored.
    const bool zweiter = TestLetterFlags();
    m_nNeedle = zweiter ? params.m_nNadel2.Get() : params.m_nNadel1.Get();
    m_ParaSatz = zweiter ? params.m_ParaSatz2 : params.m_ParaSatz1;
    // On failure the letter already holds the new values but has been neither placed nor built, so
    // the caller has to check for 0.
    if (params.m_pSchrift->LoadGlyph(code, *this) == 0) {
        return 0;
    }
    UpdatePlacement(params.m_pOwner);
    Rebuild();
    // Placed last, when the glyph's size and its objects are known.
    PlaceAt(params.m_Position, !params.m_bPositionBehalten);
    return 1;
}

int CBuchstabe::ReapplyTextParams(const CTextParameter& params) {
    // Runs over the letter and then its partner without asking about edits. The loop ends when
    // there is no partner or when the chain leads back to this letter.
    for (CBuchstabe* letter = this; letter != nullptr;) {
        if (params.m_pSchrift != nullptr && params.m_pSchrift->m_sName != letter->m_sFontName) {
            params.m_pSchrift->LoadGlyph(letter->m_nCharCode, *letter);
        }
        letter->m_nGroesse = WORD(params.m_Groesse.Get());
        letter->m_nBreite = WORD(params.m_Breite.Get());
        letter->m_nVerdickung = WORD(params.m_Verdickung.Get());
        letter->m_nZeichenAbstand = params.m_ZeichenAbstand;
        letter->m_nLeerzeichenBreite = WORD(params.m_WortAbstand.Get());
        letter->m_nZeilenAbstand = params.m_ZeilenAbstand;
        letter->m_nSpaltenAbstand = WORD(params.m_SpaltenAbstand.Get());
        letter->m_nKursiv = params.m_Kursiv;
        letter->m_nDrehwinkel = params.m_Drehwinkel;
        letter->m_nStichlage = params.m_Stichlage;
        if (letter->IsSpace()) {
            letter->m_GlyphMaxX = GerundetShort(letter->m_nLeerzeichenBreite);
        }
        // The role is read before the flags are replaced further down, so needle and set follow
        // the role the letter has on entry.
        const bool zweiter = letter->TestLetterFlags();
        letter->SetNeedle(zweiter ? params.m_nNadel2.Get() : params.m_nNadel1.Get());
        letter->m_ParaSatz = zweiter ? params.m_ParaSatz2 : params.m_ParaSatz1;
        // Needs the new needle in the letter, so it follows SetNeedle.
        letter->NadelInsSchablonenDokument(params);
        letter->m_nLayoutMode = WORD(params.m_LayoutMode.Get() & 0x0F);
        letter->m_nLetterFlags = FlagsFuerArt(letter->m_nFontKind, params.m_FlagA, params.m_FlagB);
        letter->m_nConnectMode = BYTE(params.m_ConnectMode.Get() & 0x0F);
        letter->m_nVerstickGrenze = short(params.m_VerstickGrenze.Get());
        letter->m_nFadenschneidGrenze = short(params.m_FadenschneidGrenze.Get());
        letter->SetStartMode(params.m_StartMode);
        letter->m_bConnectStitchAllowed = params.m_Verbindungsstich.Get() != 0 ? 1 : 0;
        letter->m_fScaleX = params.m_ScaleX;
        letter->m_fScaleY = params.m_ScaleY;
        letter->UpdatePlacement();
        letter->Rebuild();
        CBuchstabe* next = letter->GetPartner();
        letter = next == this ? nullptr : next;
    }
    return 1;
}

void CBuchstabe::WriteTextParams(CTextParameter& params) const {
    // The record names the letter's font: its font is switched first when it
    // is another. A font the program does not know leaves the record's font
    // as it is rather than emptying it.
    if (params.m_pSchrift != nullptr && params.m_pSchrift->m_sName != m_sFontName &&
        CSchrift::IsFontRegistered(m_sFontName)) {
        params.m_pSchrift->Load(m_sFontName);
    }
    // Tested after the load, so it tells whether the record now really holds the letter's font. If
    // not, ApplyDefinedTextParams will not switch fonts on the strength of this record.
    params.m_bSchriftDefiniert =
        params.m_pSchrift != nullptr && params.m_pSchrift->m_sName == m_sFontName;
    // Only the half of the record that belongs to this letter's role is written; needle and set of
    // the other role stay as they are.
    if (TestLetterFlags()) {
        params.m_nNadel2 = m_nNeedle;
        params.m_ParaSatz2 = m_ParaSatz;
    } else {
        params.m_nNadel1 = m_nNeedle;
        params.m_ParaSatz1 = m_ParaSatz;
    }
    // A WORD above 32767 turns negative here, but the cast back to WORD on applying restores it:
    // 65535 goes out as -1 and comes back as 65535.
    params.m_Groesse = int16_t(m_nGroesse);
    params.m_Breite = int16_t(m_nBreite);
    params.m_Verdickung = int16_t(m_nVerdickung);
    params.m_ZeichenAbstand = m_nZeichenAbstand;
    params.m_WortAbstand = int16_t(m_nLeerzeichenBreite);
    params.m_ZeilenAbstand = m_nZeilenAbstand;
    params.m_SpaltenAbstand = int16_t(m_nSpaltenAbstand);
    params.m_Kursiv = m_nKursiv;
    params.m_Drehwinkel = m_nDrehwinkel;
    params.m_Stichlage = m_nStichlage;
    // Splits the letter's flags into the two record values from which FlagsFuerArt puts them
    // together again.
    params.m_FlagA = BYTE(m_nLetterFlags & kBuchstabeRand);
    params.m_FlagB = BYTE(m_nLetterFlags & kPaarMaske);
    params.m_ConnectMode = m_nConnectMode;
    params.m_LayoutMode = BYTE(m_nLayoutMode);
    params.m_VerstickGrenze = int32_t(m_nVerstickGrenze);
    params.m_FadenschneidGrenze = int32_t(m_nFadenschneidGrenze);
    params.m_StartMode = int32_t(m_nStartMode);
    params.m_Verbindungsstich = int32_t(m_bConnectStitchAllowed);
    params.m_ScaleX = m_fScaleX;
    params.m_ScaleY = m_fScaleY;
}

void CBuchstabe::NadelInsSchablonenDokument(const CTextParameter& params) const {
    CDesignInfo* design = params.m_pSchablonenDokument;
    if (design == nullptr || !design->IsSchablonenDokument()) {
        return;
    }
    const CObList* folge = design->GetStichfolge();
    // Only the first object of the stitch order sets the document's starting needle; a letter
    // further back leaves it alone.
    if (folge != nullptr && !folge->IsEmpty() && folge->GetHead() == this) {
        design->SetAnfangsNadel(m_nNeedle);
    }
}

CBuchstabe* CBuchstabe::MachePartner(const CTextParameter& params) {
    auto* text = dynamic_cast<CTextBaustein*>(m_pOwner);
    CZeile* line = text != nullptr ? text->FindLineOfLetter(this) : nullptr;
    POSITION at = line != nullptr ? line->GetChildren().Find(this) : nullptr;
    if (at == nullptr) {
        // Pairs are kept by the lines of a text: a letter outside one has
        // no place for a partner.
        return nullptr;
    }
    CBuchstabe* partner = CloneAsPartner();
    // The clone starts with this letter's set, and only the defined values of the second set
    // replace its own. The rebuild then brings them into its stitches.
    partner->m_ParaSatz.MergeDefined(params.m_ParaSatz2);
    partner->Rebuild();
    // The partner stands right after its letter, where the line's layout
    // and the stitch order look for it.
    line->GetChildren().CObList::InsertAfter(at, partner);
    partner->SetOwner(text);
    // The other list gets the partner only if this letter stands in it, so that both keep the same
    // order.
    if (params.m_pListe != nullptr && params.m_pListe->Find(this) != nullptr) {
        params.m_pListe->InsertAfter(this, partner);
    }
    return partner;
}

int CBuchstabe::ApplyDefinedTextParams(CTextParameter& params) {
    // Two levels of change are collected while the values are taken: platzieren asks for placement
    // and rebuild, neuAufbauen for a rebuild alone. Both run once at the end, however many values
    // have changed.
    bool platzieren = false;
    bool neuAufbauen = false;

    // 1. Another font: its glyph, and the values the font suggests.
    const CSchrift* font = params.m_pSchrift;
    if (params.m_bSchriftDefiniert && font != nullptr && font->m_sName != m_sFontName &&
        font->HasGlyph(m_nCharCode)) {
        const CSchrift* alt = params.m_pVorherigeSchrift;
        // Has to be tested before LoadGlyph, while the letter still reports its old font kind.
        if (IsParaFontKind() && !IstParaKind(font->m_nArt)) {
            OhnePullAbs(m_ParaSatz);
        }
        font->LoadGlyph(m_nCharCode, *this);
        if (alt != nullptr && alt->m_nKursiv != font->m_nKursiv) {
            // Shifts the slant by the difference of the two fonts, so the user's own share
            // survives: 10 with an old font of 5 and a new one of 15 gives 20. The result stays
            // within 80 to either side.
            m_nKursiv = short(std::clamp(m_nKursiv + font->m_nKursiv - alt->m_nKursiv,
                                         -kKursivGrenze, kKursivGrenze));
            // Written back into the record, or step 3 would put the old slant back. The partner
            // receives the same record afterwards.
            params.m_Kursiv = m_nKursiv;
        }
        // A font without a space value gives nothing to scale by: the width
        // stays.
        if (alt != nullptr && alt->m_nLeerzeichenWert != font->m_nLeerzeichenWert &&
            alt->m_nLeerzeichenWert != 0) {
            // Scales by the ratio of the fonts' space values: a width of 300 with 100 before and
            // 150 now becomes 450.
            const double scaled =
                double(m_nLeerzeichenBreite) * font->m_nLeerzeichenWert / alt->m_nLeerzeichenWert;
            m_nLeerzeichenBreite =
                WORD(std::clamp(RoundToInt(scaled), 0, int(std::numeric_limits<WORD>::max())));
            if (IsSpace()) {
                m_GlyphMaxX = GerundetShort(m_nLeerzeichenBreite);
            }
            params.m_WortAbstand = int16_t(m_nLeerzeichenBreite);
        }
        if (font->m_nGroesse > 0) {
            m_nGroesse = font->m_nGroesse;
            params.m_Groesse = int16_t(m_nGroesse);
        }
        platzieren = true;
    }

    // 2. The needle of the letter's role.
    const ParamValue<WORD>& nadel = TestLetterFlags() ? params.m_nNadel2 : params.m_nNadel1;
    if (nadel.IsDefined()) {
        // Recolours the objects directly, so a new needle alone asks for neither placement nor
        // rebuild.
        SetNeedle(nadel.Get());
        NadelInsSchablonenDokument(params);
    }

    // 3. The lettering values.
    const auto nimm = [&](const ParamValue<int16_t>& value, auto& field, bool changesGlyph) {
        using Feld = std::remove_reference_t<decltype(field)>;
        // The record's value is converted to the field's type before the comparison. Otherwise a
        // WORD of 65535 would differ from its record value -1 each time and force a needless
        // placement.
        if (value.IsDefined() && Feld(value.Get()) != field) {
            field = Feld(value.Get());
            platzieren = platzieren || changesGlyph;
        }
    };
    nimm(params.m_Groesse, m_nGroesse, true);
    nimm(params.m_Breite, m_nBreite, true);
    nimm(params.m_Verdickung, m_nVerdickung, true);
    nimm(params.m_ZeichenAbstand, m_nZeichenAbstand, false);
    nimm(params.m_WortAbstand, m_nLeerzeichenBreite, IsSpace());
    if (IsSpace()) {
        m_GlyphMaxX = GerundetShort(m_nLeerzeichenBreite);
    }
    nimm(params.m_ZeilenAbstand, m_nZeilenAbstand, false);
    nimm(params.m_SpaltenAbstand, m_nSpaltenAbstand, false);
    nimm(params.m_Kursiv, m_nKursiv, true);
    nimm(params.m_Drehwinkel, m_nDrehwinkel, true);
    nimm(params.m_Stichlage, m_nStichlage, true);

    // 4. and 5. The pair roles and the border mode.
    if (params.m_FlagB.IsDefined()) {
        // Remembered before SetLetterFlags, since the change of role decides which set the letter
        // gets.
        const bool hatteRolle = TestLetterFlags();
        if (SetLetterFlags(params.m_FlagB, kPaarMaske) != 0) {
            platzieren = true;
        }
        const bool zweitRolle = (m_nLetterFlags & kBuchstabeZweitRolle) != 0;
        // A letter that leaves the second role takes the whole first set, and one that enters it
        // takes the whole second set. A partner keeps its set when it loses the role bit.
        if (hatteRolle && m_bPartner == 0 && !zweitRolle) {
            m_ParaSatz = params.m_ParaSatz1;
        } else if (!hatteRolle && zweitRolle) {
            m_ParaSatz = params.m_ParaSatz2;
        }
        // A pair mode asks for a partner: one the letter has took the flags
        // with them; a missing one is made.
        if (GetPartnerMode() != 0 && GetPartner() == nullptr) {
            MachePartner(params);
        }
    }
    if (params.m_FlagA.IsDefined() && SetLetterFlags(params.m_FlagA, kBuchstabeRand) != 0) {
        platzieren = true;
    }

    // 6. The defined values of the role's parameter set.
    if (m_ParaSatz.MergeDefined(TestLetterFlags() ? params.m_ParaSatz2 : params.m_ParaSatz1)) {
        neuAufbauen = true;
    }

    // 7. and 8. Modes, limits and scale factors.
    if (params.m_ConnectMode.IsDefined()) {
        m_nConnectMode = BYTE(params.m_ConnectMode.Get() & 0x0F);
        // A defined mode resets both marks even if it equals the old one, but does not ask for a
        // rebuild.
        m_bCalculated = 0;
        m_bLoaded = 0;
    }
    if (params.m_LayoutMode.IsDefined()) {
        m_nLayoutMode = WORD(params.m_LayoutMode.Get() & 0x0F);
    }
    if (params.m_VerstickGrenze.IsDefined()) {
        m_nVerstickGrenze = short(params.m_VerstickGrenze.Get());
    }
    if (params.m_FadenschneidGrenze.IsDefined() &&
        short(params.m_FadenschneidGrenze.Get()) != m_nFadenschneidGrenze) {
        m_nFadenschneidGrenze = short(params.m_FadenschneidGrenze.Get());
        neuAufbauen = true;
    }
    // Only the low four bits count, so a value of 0x13 equals a stored mode of 3 and changes
    // nothing.
    if (params.m_StartMode.IsDefined() && BYTE(params.m_StartMode.Get() & 0x0F) != m_nStartMode) {
        SetStartMode(params.m_StartMode);
        neuAufbauen = true;
    }
    if (params.m_Verbindungsstich.IsDefined() &&
        BYTE(params.m_Verbindungsstich.Get() != 0 ? 1 : 0) != m_bConnectStitchAllowed) {
        m_bConnectStitchAllowed = params.m_Verbindungsstich.Get() != 0 ? 1 : 0;
        neuAufbauen = true;
    }
    if (params.m_ScaleX.IsDefined() && params.m_ScaleX.Get() != m_fScaleX) {
        m_fScaleX = params.m_ScaleX;
        platzieren = true;
    }
    if (params.m_ScaleY.IsDefined() && params.m_ScaleY.Get() != m_fScaleY) {
        m_fScaleY = params.m_ScaleY;
        platzieren = true;
    }

    // 9. Placement and rebuild as far as the changes reach.
    if (platzieren) {
        UpdatePlacement();
    }
    if (platzieren || neuAufbauen) {
        Rebuild();
    }
    // The partner receives the record with the font's suggestions already written in, and picks
    // needle and set by its own role.
    if (CBuchstabe* partner = GetPartner()) {
        partner->ApplyDefinedTextParams(params);
    }
    // Tells whether this letter was rebuilt. A change of needle, spacing, layout or connect mode
    // alone gives 0, although the value has been stored.
    return platzieren || neuAufbauen ? 1 : 0;
}

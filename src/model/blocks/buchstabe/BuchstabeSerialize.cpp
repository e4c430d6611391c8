// The letter block's record: the data block's record, then the font name, a
// count of the words that follow, the 66 base words, the optional groups and
// finally the stitch data and the contour lists. The reader counts the words
// down, so that it skips what a newer writer added and takes defaults for
// what an older one left out.

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/GeoMath.h"
#include "model/DataObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "platform/core/Archive.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

namespace {

// Word counts of the record's groups.
constexpr int kBasisWorte = 66;
constexpr int kSkalaWorte = 2;
constexpr int kOFontWorte = 1;
constexpr int kAlphabetWorte = 7;
constexpr int kRFontWorte = 11;
constexpr int kPfadVersatzWorte = 2;
constexpr int kLayout4Worte = 1;
// The reader's steps: what each later group needs.
constexpr int kFadenschneidMindestens = 7;
constexpr int kPfadMindestens = 6;
constexpr int kRahmenMindestens = 10;
constexpr int kPunktWorte = 4;
constexpr int kFloatWorte = 2;
// The alphabet group without the 0/1/2 word and the first point.
constexpr int kAlphabetRestWorte = 5;

// Defaults of what an older record lacks.
constexpr short kFadenschneidVorgabe = 127;
constexpr WORD kRFontBreiteVorgabe = 10;
constexpr float kAlphabetWertVorgabe = 5.0F;
constexpr WORD kSpaltenAbstandVorgabe = 100;

// The scale factors as ten-thousandths in an unsigned word.
constexpr double kSkalaEinheiten = 10000.0;
constexpr double kSkalaFaktor = 0.0001;
constexpr int kLayoutModus4 = 4;

// Bits of the flag word.
constexpr WORD kUnterlegerMaske = 0x000F;
constexpr int kVerbindungShift = 4;
constexpr int kFlagsShift = 8;
constexpr WORD kPartnerBit = 0x1000;

// A float as the integer it truncates to, saturated so that no conversion
// is undefined; NaN gives 0.
int Abgeschnitten(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double limit = std::numeric_limits<int>::max();
    return value >= limit    ? std::numeric_limits<int>::max()
           : value <= -limit ? -std::numeric_limits<int>::max()
                             : int(value);
}

// A scale factor as the word of the record: ten-thousandths, truncated and
// held within the word's range, so that a large factor does not wrap to a
// small one and a negative one does not read back as a large one.
WORD SkalaWort(float factor) {
    const int units = Abgeschnitten(double(factor) * kSkalaEinheiten);
    return WORD(std::clamp(units, 0, int(std::numeric_limits<WORD>::max())));
}

// The count of contour lists the record stores for an alphabet letter; a
// damaged count above 2 stands for both lists.
int ListenAnzahl(WORD stored) {
    return stored > 2 ? 2 : int(stored);
}

// Reads words while counting them down.
class WortLeser {
public:
    WortLeser(CArchive& ar, int count) : m_ar(ar), m_rest(count) {}
    int Rest() const { return m_rest; }
    WORD Wort() {
        WORD w = 0;
        m_ar >> w;
        m_rest -= 1;
        return w;
    }
    short Short() { return short(Wort()); }
    DWORD Doppelwort() {
        DWORD d = 0;
        m_ar >> d;
        m_rest -= 2;
        return d;
    }
    float Float() {
        float f = 0;
        m_ar >> f;
        m_rest -= kFloatWorte;
        return f;
    }
    // A float point; counts `words`.
    CFloatVect Punkt(int words = kPunktWorte) {
        float x = 0;
        float y = 0;
        m_ar >> x >> y;
        m_rest -= words;
        return CFloatVect(x, y);
    }

private:
    CArchive& m_ar;
    int m_rest;
};

void SchreibePunkt(CArchive& ar, const CFloatVect& p) {
    ar << float(p.x) << float(p.y);
}

}  // namespace

WORD CBuchstabe::CountRecordWords() const {
    int count = kBasisWorte + kSkalaWorte;
    if (IsOFont()) {
        count += kOFontWorte;
    }
    if (IsAlphabetKind()) {
        count += kAlphabetWorte;
    }
    if (IsRFont()) {
        count += kRFontWorte;
    }
    if (m_fPathShift != 0.0F) {
        count += kPfadVersatzWorte;
    }
    if (m_nLayoutMode == kLayoutModus4) {
        count += kLayout4Worte;
    }
    return WORD(count);
}

int CBuchstabe::UnderlayCode() const {
    const uint8_t unaussprechbar = kULKonturVor | kULFlaecheEinfach;
    if (!IsVFont() && (m_ParaSatz.GetUnterlegerArt() & unaussprechbar) != 0) {
        return 0;
    }
    return 1 + (m_ParaSatz.HasKonturUnterleger() ? 1 : 0) +
           (m_ParaSatz.HasZickzackUnterleger() ? 2 : 0);
}

void CBuchstabe::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The record keeps the stitches: a letter is calculated before it is
        // stored.
        if (m_bCalculated == 0) {
            Calculate(nullptr);
        }
        CDatenBaustein::Serialize(ar);
        StoreLetter(ar);
    } else {
        CDatenBaustein::Serialize(ar);
        LoadLetter(ar);
    }
    m_StitchData.Serialize(ar);
    if (m_pKonturen != nullptr) {
        m_pKonturen->Serialize(ar);
    }
    if (m_pKonturen2 != nullptr) {
        m_pKonturen2->Serialize(ar);
    }
}

void CBuchstabe::StoreLetter(CArchive& ar) {
    ar << m_sFontName << CountRecordWords();
    ar << m_nNeedle;
    for (float offset : {m_fOffsetLeft, m_fOffsetRight, m_fOffsetBaseline}) {
        ar << WORD(Abgeschnitten(offset));
    }
    ar << WORD(m_LetterRect.left) << WORD(m_LetterRect.top) << WORD(m_LetterRect.right)
       << WORD(m_LetterRect.bottom);
    ar << m_nFontValueA << m_nFontValueB << m_nRefHeight2 << m_nRefHeight4 << m_nRefHeight1;
    ar << m_nFontKind << m_nCharCode << m_nGroesse << m_nBreite << m_nVerdickung
       << m_nZeichenAbstand << m_nLeerzeichenBreite << m_nZeilenAbstand << m_nKursiv
       << m_nDrehwinkel;
    ar << m_ParaSatz.m_Stichdichte.Get() << m_ParaSatz.m_UnterlegerDichte.Get();
    const WORD flags =
        WORD(UnderlayCode() | ((m_nConnectMode & 0x0F) << kVerbindungShift) |
             ((m_nLetterFlags & 0x0F) << kFlagsShift) | (m_bPartner != 0 ? kPartnerBit : 0));
    ar << flags << WORD(m_nLayoutMode & 0x0F);
    ar << WORD(BYTE(m_ParaSatz.m_Teilung.Get()));
    ar << WORD((m_ParaSatz.GetRunMax() & 0xFF) | ((m_ParaSatz.GetRunVerkuerzung() & 0xFF) << 8));
    ar << m_nVerstickGrenze << m_nEndFlags;
    ar << m_GlyphMinX << m_GlyphMinY << m_GlyphMaxX << m_GlyphMaxY;
    ar << m_nGlyphBottom << m_nGlyphTop << m_nSizeMode << m_nGlyphValue1 << m_nGlyphValue2
       << m_nGlyphValue3 << m_nGlyphValue4 << m_nGlyphValue5 << m_nBearingLeft << m_nBearingRight;
    ar << m_nGlyphFlags;
    ar << m_nExtraBelow << m_nExtraAbove << m_nFadenschneidGrenze;
    ar << m_PathPointX << m_PathPointY << m_fPathDistance << m_fPathAngle;
    for (int i = 0; i < 5; ++i) {
        const CFloatVect p = i < 4 ? m_LetterFrame.P[i] : m_LetterFrame.R;
        ar << WORD(RoundToInt(p.x)) << WORD(RoundToInt(p.y));
    }
    // The optional groups.
    if (IsOFont()) {
        ar << m_nStichlage;
    }
    if (IsAlphabetKind()) {
        ar << WORD(m_pKonturen == nullptr ? 0 : m_pKonturen2 == nullptr ? 1 : 2);
    }
    ar << SkalaWort(m_fScaleX) << SkalaWort(m_fScaleY);
    if (IsAlphabetKind()) {
        SchreibePunkt(ar, m_AlphaPoint1);
    }
    if (m_fPathShift != 0.0F) {
        ar << m_fPathShift;
    }
    if (IsAlphabetKind()) {
        ar << m_nStichlage;
        SchreibePunkt(ar, m_AlphaPoint2);
    }
    if (IsRFont()) {
        ar << WORD(m_ParaSatz.GetBreite());
        SchreibePunkt(ar, m_AlphaPoint3);
        SchreibePunkt(ar, m_AlphaPoint4);
        ar << m_fAlphabetValue;
    }
    if (m_nLayoutMode == kLayoutModus4) {
        ar << m_nSpaltenAbstand;
    }
}

void CBuchstabe::LoadLetter(CArchive& ar) {
    ar >> m_sFontName;
    WORD count = 0;
    ar >> count;
    WortLeser in(ar, count);
    m_nNeedle = in.Wort();
    m_fOffsetLeft = float(in.Short());
    m_fOffsetRight = float(in.Short());
    m_fOffsetBaseline = float(in.Short());
    m_LetterRect.left = in.Short();
    m_LetterRect.top = in.Short();
    m_LetterRect.right = in.Short();
    m_LetterRect.bottom = in.Short();
    m_nFontValueA = in.Wort();
    m_nFontValueB = in.Wort();
    m_nRefHeight2 = in.Wort();
    m_nRefHeight4 = in.Wort();
    m_nRefHeight1 = in.Wort();
    m_nFontKind = in.Wort();
    m_nCharCode = in.Wort();
    m_nGroesse = in.Wort();
    m_nBreite = in.Wort();
    m_nVerdickung = in.Wort();
    m_nZeichenAbstand = in.Short();
    m_nLeerzeichenBreite = in.Wort();
    m_nZeilenAbstand = in.Short();
    m_nKursiv = in.Short();
    m_nDrehwinkel = in.Short();
    const int density = in.Short();
    const int underlayDensity = in.Short();
    const WORD flags = in.Wort();
    m_nConnectMode = BYTE((flags >> kVerbindungShift) & 0x0F);
    m_nLetterFlags = BYTE((flags >> kFlagsShift) & 0x0F);
    m_bPartner = (flags & kPartnerBit) != 0 ? 1 : 0;
    m_nLayoutMode = WORD(in.Wort() & 0x0F);
    const int division = int8_t(in.Wort() & 0xFF);
    const int runWord = in.Wort();
    m_nVerstickGrenze = in.Short();
    m_nEndFlags = in.Wort();
    m_GlyphMinX = in.Short();
    m_GlyphMinY = in.Short();
    m_GlyphMaxX = in.Short();
    m_GlyphMaxY = in.Short();
    m_nGlyphBottom = in.Short();
    m_nGlyphTop = in.Short();
    m_nSizeMode = in.Short();
    m_nGlyphValue1 = in.Short();
    m_nGlyphValue2 = in.Short();
    m_nGlyphValue3 = in.Short();
    m_nGlyphValue4 = in.Short();
    m_nGlyphValue5 = in.Short();
    m_nBearingLeft = in.Short();
    m_nBearingRight = in.Short();
    m_nGlyphFlags = in.Doppelwort();
    m_nExtraBelow = in.Short();
    m_nExtraAbove = in.Short();

    m_nFadenschneidGrenze =
        in.Rest() >= kFadenschneidMindestens ? in.Short() : kFadenschneidVorgabe;
    if (in.Rest() >= kPfadMindestens) {
        m_PathPointX = in.Short();
        m_PathPointY = in.Short();
        m_fPathDistance = in.Float();
        m_fPathAngle = in.Float();
    } else {
        m_PathPointX = 0;
        m_PathPointY = 0;
        m_fPathDistance = 0.0F;
        m_fPathAngle = 0.0F;
    }
    if (in.Rest() >= kRahmenMindestens) {
        for (int i = 0; i < 5; ++i) {
            const short x = in.Short();
            const short y = in.Short();
            (i < 4 ? m_LetterFrame.P[i] : m_LetterFrame.R) = CFloatVect(x, y);
        }
    }
    if (in.Rest() > 0 && IsOFont()) {
        m_nStichlage = in.Short();
    }
    DeleteKonturen();
    if (in.Rest() > 0 && IsAlphabetKind()) {
        const int lists = ListenAnzahl(in.Wort());
        if (lists >= 1) {
            m_pKonturen = new CListeKonturenMitLagen;
        }
        if (lists >= 2) {
            m_pKonturen2 = new CListeKonturenMitLagen;
        }
    }
    if (in.Rest() > 0) {
        m_fScaleX = float(in.Wort() * kSkalaFaktor);
    }
    if (in.Rest() > 0) {
        m_fScaleY = float(in.Wort() * kSkalaFaktor);
    }
    if (IsAlphabetKind() && in.Rest() > 0) {
        m_AlphaPoint1 = in.Punkt(1);
    }
    const int vorVersatz = kPfadVersatzWorte + (IsAlphabetKind() ? kAlphabetRestWorte : 0) +
                           (IsRFont() ? kRFontWorte : 0);
    m_fPathShift = in.Rest() >= vorVersatz ? in.Float() : 0.0F;
    m_AlphaPoint2 = CFloatVect(0, 0);
    if (IsAlphabetKind() && in.Rest() > 0) {
        m_nStichlage = in.Short();
        if (in.Rest() >= kPunktWorte) {
            m_AlphaPoint2 = in.Punkt();
        }
    }
    m_AlphaPoint3 = m_AlphaPoint2;
    m_AlphaPoint4 = m_AlphaPoint1;
    m_fAlphabetValue = kAlphabetWertVorgabe;
    if (IsRFont()) {
        m_ParaSatz.SetBreite(in.Rest() > 0 ? in.Wort() : kRFontBreiteVorgabe);
        if (in.Rest() >= kPunktWorte) {
            m_AlphaPoint3 = in.Punkt();
        }
        if (in.Rest() >= kPunktWorte) {
            m_AlphaPoint4 = in.Punkt();
        }
        if (in.Rest() >= kFloatWorte) {
            m_fAlphabetValue = in.Float();
        }
    }
    m_nSpaltenAbstand = in.Rest() > 0 ? in.Wort() : kSpaltenAbstandVorgabe;
    while (in.Rest() > 0) {
        in.Wort();
    }
    m_bLoaded = 1;
    ApplyStoredSetValues(density, underlayDensity, flags & kUnterlegerMaske, runWord, division);
}

void CBuchstabe::ApplyStoredSetValues(int density, int underlayDensity, int underlayCode,
                                      int runWord, int division) {
    // The objects know the values they were calculated with; the record's
    // own values win over them.
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        m_Objects.GetNext(pos)->GetParameter(&m_ParaSatz);
    }
    m_ParaSatz.m_Stichdichte = int16_t(density);
    m_ParaSatz.m_UnterlegerDichte = int16_t(underlayDensity);
    switch (underlayCode) {
        case 1:
            m_ParaSatz.SetKonturUnterleger(FALSE);
            m_ParaSatz.SetZickzackUnterleger(FALSE);
            break;
        case 2:
            m_ParaSatz.SetKonturUnterleger(TRUE);
            m_ParaSatz.SetZickzackUnterleger(FALSE);
            break;
        case 3:
            m_ParaSatz.SetKonturUnterleger(FALSE);
            m_ParaSatz.SetZickzackUnterleger(TRUE);
            break;
        case 4:
            m_ParaSatz.SetKonturUnterleger(TRUE);
            m_ParaSatz.SetZickzackUnterleger(TRUE);
            break;
        default:
            break;
    }
    m_ParaSatz.SetRunLaengeMinMax(uint16_t(runWord & 0xFF));
    m_ParaSatz.SetRunVerkuerzungMin(int16_t((runWord >> 8) & 0xFF));
    m_ParaSatz.m_Teilung = int8_t(division);
}

// The fill area's record, after the stitch object's part. Versions 4 to 7
// are written, the lowest one that holds every value that differs from what
// an older reader assumes; versions 1 to 7 are read.
#include <algorithm>
#include <cstdlib>

#include "model/DesignBereich.h"
#include "model/DesignInfo.h"
#include "model/flaechen/FlaechenObject.h"
#include "platform/core/Archive.h"

namespace {

// The numbers must keep rising, because the reader decides with >= and < which parts a record has.
// The macro spacing width is the exception: it is tested for equality with version 7.
constexpr WORD kVersionAlt = 1;
constexpr WORD kVersionMakro = 2;       // macro name and sizes
constexpr WORD kVersionPull = 3;        // pull compensation and ramp
constexpr WORD kVersionRandFolge = 4;   // edge irregularities in today's order
constexpr WORD kVersionUnterleger = 5;  // cover swing and the underlay block
constexpr WORD kVersionVerschub = 6;    // shift and shortening length
constexpr WORD kVersionMakroAbstand = 7;

constexpr char kGruppenTrenner = '\t';
constexpr const char* kStandardGruppe = "Standard";

// Bits of the division byte besides the kind.
constexpr BYTE kNichtBerechnet = 0x80;
// Together with the mask below, the two flag bits fill the byte without overlapping, so the kind
// can be cut out unchanged.
constexpr BYTE kKoordGeaendert = 0x40;
constexpr BYTE kTeilungMaske = 0x3F;

// The fixed part of the counted block: nine words and the fringe length byte.
constexpr int kZaehlblockFest = 19;
// Bytes of the division values by division kind.
constexpr int kTeilungsBytes[kTeilungMax + 1] = {0, 2, 4, 4, 4, 2};

constexpr int16_t kSchabloneBreiteVorgabe = 100;
constexpr uint8_t kRandStichVorgabe = 10;
constexpr uint16_t kRunAbstMax = 100;
constexpr uint16_t kRunAbstVorgabe = 8;
constexpr uint16_t kRunMinMin = 3;
constexpr uint16_t kRunGrenze = 100;
constexpr int16_t kUnterlegerWinkelVorgabe = 45;
constexpr int16_t kUnterlegerDichteAlt = 2000;
constexpr int16_t kVerschubAlt = 100;
constexpr int16_t kVerkuerzlaengeVorgabe = 80;
constexpr int16_t kMakroProzent = 100;

// The upper limit is raised to lo if it lies below it, because std::clamp requires an ordered
// range. This matters where lo is itself a value read from the record.
uint16_t Klemme(uint16_t v, uint16_t lo, uint16_t hi) {
    return std::clamp<uint16_t>(v, lo, std::max(lo, hi));
}

// Packs two bytes into one word, the first argument on top: Paar(1, 5) gives 0x0105. Just the low
// eight bits of each argument survive.
WORD Paar(unsigned high, unsigned low) {
    return WORD(((high & 0xFF) << 8) | (low & 0xFF));
}

// The counted block: a field is read only while its size is left in the
// count; once one is missing, it and all later fields take their defaults.
class Zaehlblock {
public:
    Zaehlblock(CArchive& ar, WORD count) : m_ar(ar), m_rest(count) {}

    bool Wort(WORD& out) {
        // A failed read is final even if a byte is left. With one byte remaining, Wort fails, and
        // Rest then reports 0 while m_rest keeps the 1 for Ueberspringen.
        if (m_fehlt || m_rest < 2) {
            m_fehlt = true;
            return false;
        }
        m_ar >> out;
        m_rest -= 2;
        return true;
    }
    template <class T>
    void WortOder(T& out, T vorgabe) {
        WORD w = 0;
        out = Wort(w) ? T(w) : vorgabe;
    }
    bool Byte(BYTE& out) {
        if (m_fehlt || m_rest < 1) {
            m_fehlt = true;
            return false;
        }
        m_ar >> out;
        m_rest -= 1;
        return true;
    }
    int Rest() const { return m_fehlt ? 0 : m_rest; }
    // Reads and drops what is left of the count.
    void Ueberspringen() {
        BYTE b = 0;
        // Uses m_rest and not Rest(), so bytes left after a failed read are consumed too and the
        // archive stands right behind the counted block.
        while (m_rest > 0) {
            m_ar >> b;
            --m_rest;
        }
    }
    // Reads n bytes without testing the count, so the caller must limit n by Rest() first. A zero
    // byte ends the resulting string early, but all n bytes are consumed.
    CString Zeichen(int n) {
        std::string text(size_t(n), '\0');
        for (int i = 0; i < n; ++i) {
            BYTE b = 0;
            m_ar >> b;
            text[size_t(i)] = char(b);
        }
        m_rest -= n;
        return CString(text.c_str());
    }

private:
    CArchive& m_ar;
    int m_rest;
    bool m_fehlt = false;
};

}  // namespace

WORD CFlaechenObject::SchreibVersion() const {
    // Starts at the highest version and steps down one at a time; a step is possible when the one
    // before was taken. An active macro with spacing width 80 stays at 7, while no macro, shift
    // 100, shortening 80 and zero swings and underlay flags lead to 4.
    WORD version = kVersionMakroAbstand;
    if (MakroAbstandBreite == kMakroProzent || (MakroFlags & kFlagAbgeschaltet) != 0 ||
        MakroName.IsEmpty()) {
        version = kVersionVerschub;
    }
    // These are the values the reader fills in below version 6, so leaving them out loses nothing.
    if (version == kVersionVerschub && Verkuerzlaenge == kVerkuerzlaengeVorgabe &&
        Verschub == kVerschubAlt) {
        version = kVersionUnterleger;
    }
    if (version == kVersionUnterleger && DeckstichSwing == 0 && UnterlegerArtFlags == 0 &&
        UnterlegerSwing1 == 0 && UnterlegerSwing2 == 0) {
        version = kVersionRandFolge;
    }
    return version;
}

void CFlaechenObject::Serialize(CArchive& ar) {
    CStichObject::Serialize(ar);
    if (ar.IsStoring()) {
        SerializeSchreiben(ar);
    } else {
        SerializeLesen(ar);
    }
}

void CFlaechenObject::SerializeSchreiben(CArchive& ar) {
    const WORD version = SchreibVersion();
    ar << version;
    // Group and name travel as one string with a tab between them; the reader splits it at the
    // first tab.
    CString name = StichGruppe;
    name += kGruppenTrenner;
    name += StichName;
    ar << name;
    BYTE teilung = BYTE(Teilung & kTeilungMaske);
    // The top bit is inverted: it is set when the object is not calculated. Kind 2, not calculated
    // and with changed coordinates, gives 0xC2.
    teilung |= Berechnet == 0 ? kNichtBerechnet : 0;
    teilung |= KoordStatus != 0 ? kKoordGeaendert : 0;
    ar << teilung;

    // At most 255 fringe characters: the length travels in one byte.
    const int n = std::min(RandFransenReihe.GetLength(), kFransenMaxLaenge);
    const int d = Teilung <= kTeilungMax ? kTeilungsBytes[Teilung] : 0;
    // The count must match the bytes written below exactly, or the reader loses its place. Four
    // bytes of division values and three fringe characters give 19 + 3 + 4 = 26.
    ar << WORD(kZaehlblockFest + n + d);
    switch (Teilung) {
    case kTeilungEinfach:
        ar << WORD(TeilungWert);
        break;
    case kTeilungIrregulaer:
        ar << WORD(MinLaenge) << WORD(MaxLaenge);
        break;
    case kTeilungRhythmisch:
        // The magnitude alone is written here, since the reader limits this word to 1 to 8. The
        // sign follows as the last of the nine fixed words.
        ar << WORD(std::abs(Rhythmus)) << WORD(Stichlaenge);
        break;
    case kTeilungAbgestochen:
        ar << WORD(AbstechWinkel) << WORD(Stichlaenge);
        break;
    case kTeilungRegelmaessig:
        ar << WORD(Stichlaenge);
        break;
    default:
        break;
    }
    // The order of these words is fixed by the reader. A short block can lose its later fields,
    // but not one from the middle.
    ar << WORD(ULFlaecheAbstandEndlage) << WORD(ULFlaecheEckenSonder)
       << WORD(ULKonturAbstandEndlage) << WORD(ULKonturAnzahl) << WORD(ULKonturMindestRandAbstand)
       << Paar(unsigned(bInselOhneEinstich), unsigned(bMitKurzLangRegel))
       << WORD(HolRunAufMitte & 0xFF) << WORD(ULFlaecheMitdrehend & 0xFF)
       << WORD(Rhythmus < 0 ? 1 : 0);
    ar << BYTE(n);
    for (int i = 0; i < n; ++i) {
        ar << BYTE(RandFransenReihe[i]);
    }

    ar << SchabloneName;
    if (!SchabloneName.IsEmpty()) {
        ar << WORD(SchabloneBreite) << Paar(SchabloneFlags, SchabloneVerschub);
    }
    ar << BYTE(RandArt);
    // Edge kind 1 has one irregularity, kind 2 has two, and the other kinds have none. The reader
    // makes the same choice from the kind byte written just before.
    if (RandArt == 1 || RandArt == 2) {
        ar << WORD(Rand0Irreg);
    }
    if (RandArt == 2) {
        ar << WORD(Rand1Irreg);
    }
    ar << Paar(RandStichLaenge, RunAbst) << Paar(unsigned(OverlapAbs), RunMax)
       << WORD(RunMin & 0xFF);
    // A switched-off macro is written as an empty name without sizes, so it is read back as no
    // macro, with the reader's default sizes.
    if ((MakroFlags & kFlagAbgeschaltet) != 0) {
        ar << CString();
    } else {
        ar << MakroName;
        if (!MakroName.IsEmpty()) {
            ar << WORD(MakroBreite) << WORD(MakroHoehe) << WORD(MakroAbstand)
               << Paar(MakroFlags, MakroVerschub);
            if (version == kVersionMakroAbstand) {
                ar << WORD(MakroAbstandBreite);
            }
        }
    }
    // Written without a version test, because SchreibVersion does not go below 4 and these words
    // exist from version 3 on.
    ar << WORD(PullRel) << WORD(PullAbs) << WORD(RampeNr);
    if (version >= kVersionUnterleger) {
        ar << WORD(DeckstichSwing);
        // The reader takes a low byte of 0 as "no area-underlay word", so an
        // angle whose low byte is 0 is written as the default angle.
        if ((UnterlegerWinkel & 0xFF) == 0) {
            UnterlegerWinkel = kUnterlegerWinkelVorgabe;
        }
        ar << Paar(unsigned(UnterlegerWinkel), UnterlegerArtFlags) << WORD(UnterlegerDichte)
           << Paar(UnterlegerSwing2, UnterlegerSwing1)
           << Paar(UnterlegerFlaeche2, UnterlegerFlaeche1);
    }
    if (version >= kVersionVerschub) {
        ar << WORD(Verschub) << WORD(Verkuerzlaenge);
    }
    Teilungslinien.Serialize(ar);
}

void CFlaechenObject::SerializeLesen(CArchive& ar) {
    WORD version = kVersionAlt;
    // A design file of version 0 has no version word in this record; it is read as record version
    // 1.
    if (GetDesignFileVersion(ar) != 0) {
        ar >> version;
    }
    CString name;
    ar >> name;
    const int tab = name.Find(kGruppenTrenner);
    // Covers a missing tab and one at the very start. In both cases the whole string becomes the
    // stitch name and the group becomes the standard one.
    if (tab <= 0) {
        StichGruppe = kStandardGruppe;
        StichName = name;
    } else {
        StichGruppe = name.Left(tab);
        StichName = name.Mid(tab + 1);
    }
    BYTE teilung = 0;
    ar >> teilung;
    Berechnet = (teilung & kNichtBerechnet) != 0 ? 0 : 1;
    KoordStatus = (teilung & kKoordGeaendert) != 0 ? 1 : 0;
    Teilung = BYTE(teilung & kTeilungMaske);
    if (Teilung > kTeilungMax) {
        Teilung = kTeilungKeine;
    }

    WORD count = 0;
    ar >> count;
    Zaehlblock block(ar, count);
    WORD w = 0;
    switch (Teilung) {
    case kTeilungEinfach:
        if (block.Wort(w)) {
            // A high byte of 0xFF is dropped and the low byte kept, so 0xFF14 is read as 20.
            TeilungWert = (w >> 8) == 0xFF ? WORD(w & 0xFF) : w;
        }
        break;
    case kTeilungIrregulaer:
        if (block.Wort(w)) {
            MinLaenge = Klemme(w, 5, 100);
        }
        if (block.Wort(w)) {
            // The minimum just read is the lower limit, so it has to be read first: with minimum
            // 30 and a stored maximum of 20 the maximum becomes 30.
            MaxLaenge = Klemme(w, MinLaenge, 100);
        }
        break;
    case kTeilungRhythmisch:
        if (block.Wort(w)) {
            Rhythmus = int16_t(Klemme(w, 1, 8));
        }
        if (block.Wort(w)) {
            Stichlaenge = Klemme(w, 5, 100);
        }
        break;
    case kTeilungAbgestochen:
        if (block.Wort(w)) {
            AbstechWinkel = Klemme(w, 10, 170);
        }
        if (block.Wort(w)) {
            Stichlaenge = Klemme(w, 5, 100);
        }
        break;
    case kTeilungRegelmaessig:
        if (block.Wort(w)) {
            Stichlaenge = Klemme(w, 5, 100);
        }
        break;
    default:
        break;
    }
    block.WortOder<int16_t>(ULFlaecheAbstandEndlage, 2);
    block.WortOder<uint8_t>(ULFlaecheEckenSonder, 100);
    block.WortOder<int16_t>(ULKonturAbstandEndlage, 2);
    block.WortOder<uint8_t>(ULKonturAnzahl, 1);
    block.WortOder<int16_t>(ULKonturMindestRandAbstand, 4);
    if (block.Wort(w)) {
        bMitKurzLangRegel = w & 0xFF;
        bInselOhneEinstich = w >> 8;
    } else {
        bMitKurzLangRegel = 0;
        bInselOhneEinstich = 0;
    }
    HolRunAufMitte = block.Wort(w) ? (w & 0xFF) : 1;
    ULFlaecheMitdrehend = block.Wort(w) ? (w & 0xFF) : 1;
    // The sign can be applied here because the magnitude was read with the division values. The
    // word is missing in shorter blocks, and the rhythm then keeps its sign.
    if (block.Wort(w) && w != 0) {
        Rhythmus = int16_t(-std::abs(Rhythmus));
    }
    BYTE n = 0;
    if (block.Rest() >= 1 && block.Byte(n)) {
        // Never more characters than the count still holds.
        RandFransenReihe = block.Zeichen(std::min(int(n), block.Rest()));
    }
    // Whatever the count still holds is dropped, so that reading continues at the template name
    // even if the block is longer than the fields known here.
    block.Ueberspringen();

    ar >> SchabloneName;
    if (!SchabloneName.IsEmpty()) {
        ar >> w;
        SchabloneBreite = w == 0 ? kSchabloneBreiteVorgabe : int16_t(w);
        ar >> w;
        SchabloneVerschub = BYTE(w & 0xFF);
        SchabloneFlags = BYTE(w >> 8);
    }
    ar >> RandArt;
    RandArt = std::min(RandArt, kRandArtMax);
    if (RandArt == 1 || RandArt == 2) {
        ar >> w;
        Rand0Irreg = int16_t(w);
    }
    if (RandArt == 2) {
        ar >> w;
        Rand1Irreg = int16_t(w);
    }
    if (version < kVersionRandFolge) {
        if (RandArt == 2) {
            // Records below version 4 hold the two irregularities in the opposite order, so they
            // are exchanged after reading.
            std::swap(Rand0Irreg, Rand1Irreg);
        } else if (RandArt == 1) {
            // The old single irregularity stays the first value of the
            // two-valued edge that replaced it; the second is neutral.
            RandArt = 2;
            Rand1Irreg = 100;
        }
    }
    ar >> w;
    RunAbst = WORD(w & 0xFF);
    RandStichLaenge = BYTE(w >> 8) == 0 ? kRandStichVorgabe : BYTE(w >> 8);
    ar >> w;
    RunMax = WORD(w & 0xFF);
    OverlapAbs = int16_t(w >> 8);
    ar >> w;
    RunMin = WORD(w & 0xFF);
    // A distance above 100 is replaced by the default and not limited: 101 becomes 8, not 100.
    if (RunAbst > kRunAbstMax) {
        RunAbst = kRunAbstVorgabe;
    }
    // The minimum is settled first because the maximum may not fall below it. A stored minimum of
    // 50 with a maximum of 20 gives 50 for both.
    RunMin = Klemme(RunMin, kRunMinMin, kRunGrenze);
    RunMax = std::min<uint16_t>(std::max(RunMax, RunMin), kRunGrenze);

    // Emptied first, because a version 1 record has no macro name to overwrite the one the object
    // held before.
    MakroName.Empty();
    if (version >= kVersionMakro) {
        ar >> MakroName;
    }
    if (!MakroName.IsEmpty()) {
        ar >> w;
        MakroBreite = int16_t(w);
        ar >> w;
        MakroHoehe = int16_t(w);
        ar >> w;
        MakroAbstand = int16_t(w);
        ar >> w;
        MakroVerschub = BYTE(w & 0xFF);
        MakroFlags = BYTE(w >> 8);
        MakroAbstandBreite = kMakroProzent;
        if (version == kVersionMakroAbstand) {
            ar >> w;
            MakroAbstandBreite = int16_t(w);
        }
    } else {
        MakroBreite = MakroHoehe = MakroAbstand = MakroAbstandBreite = kMakroProzent;
        MakroVerschub = 0;
        MakroFlags = 0;
    }
    if (version >= kVersionPull) {
        ar >> w;
        PullRel = int16_t(w);
        ar >> w;
        PullAbs = int16_t(w);
        ar >> w;
        RampeNr = int16_t(w);
    } else {
        PullRel = PullAbs = RampeNr = 0;
    }
    if (version >= kVersionUnterleger) {
        ar >> w;
        DeckstichSwing = int16_t(w);
        ar >> w;
        UnterlegerArtFlags = WORD(w & 0xFF);
        UnterlegerWinkel = int16_t(w >> 8);
        ar >> w;
        UnterlegerDichte = int16_t(w);
        ar >> w;
        UnterlegerSwing1 = BYTE(w & 0xFF);
        UnterlegerSwing2 = BYTE(w >> 8);
        // An angle byte of 0 marks a record without the area-underlay word, so nothing may be read
        // for it here. The two values then come from RunAbst and RunMax, which must already have
        // been limited above.
        if (UnterlegerWinkel != 0) {
            ar >> w;
            UnterlegerFlaeche1 = BYTE(w & 0xFF);
            UnterlegerFlaeche2 = BYTE(w >> 8);
        } else {
            UnterlegerFlaeche1 = BYTE(RunAbst & 0xFF);
            UnterlegerFlaeche2 = BYTE(RunMax & 0xFF);
            UnterlegerWinkel = kUnterlegerWinkelVorgabe;
        }
    } else {
        DeckstichSwing = 0;
        UnterlegerArtFlags = 0;
        UnterlegerSwing1 = UnterlegerSwing2 = 0;
        UnterlegerWinkel = kUnterlegerWinkelVorgabe;
        UnterlegerDichte = kUnterlegerDichteAlt;
        UnterlegerFlaeche1 = BYTE(RunAbst & 0xFF);
        UnterlegerFlaeche2 = BYTE(RunMax & 0xFF);
    }
    if (version >= kVersionVerschub) {
        ar >> w;
        Verschub = int16_t(w);
        ar >> w;
        Verkuerzlaenge = int16_t(w);
    } else {
        // The same constants are compared in SchreibVersion when it drops below version 6;
        // changing them would alter what existing records without these words mean.
        Verschub = kVerschubAlt;
        Verkuerzlaenge = kVerkuerzlaengeVorgabe;
    }
    // The object may already hold lines, so these are deleted before the record's own lines are
    // read.
    Teilungslinien.DeleteAll();
    Teilungslinien.Serialize(ar);
    PruefeDesignBereich(IsDesignLinien(Teilungslinien));
}

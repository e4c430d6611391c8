// The parameter strings of a stored stitch type: how a set is packed into
// them when a type is saved and parsed, clamped and defaulted when one is
// loaded. Running kinds use the line layout, every other kind the area
// layout; counts at the head of Para2 and Para3 let shorter strings of older
// versions load.
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "parameters/ParaSatz.h"

namespace {

// Element kinds that use the line layout: running lines and the two border
// lines of monograms and frames.
bool IsLinienArt(int kind) {
    // The strings do not record the kind, so saving and loading must pass kinds from the same
    // group here. Otherwise numbers written in one layout are read in the other.
    return kind == 0 || kind == 5 || kind == 8;
}

// The values a packed field can carry; building clamps into them so that
// parsing gives back what was written.
constexpr int kByteMax = 255;
// The count sits in a four-bit field, but building and parsing both hold it to 1 to 5 and handle
// that many swing and shift pairs.
constexpr int kLinienRepeatMax = 5;
// Seven bits, because the eighth bit of the same byte carries the m_Bohnenstich switch.
constexpr int kBohnenstichBreiteMax = 127;
// Fourteen bits; bits 14 and 15 of the packed height are read as flags.
constexpr int kMakroHoeheMax = 0x3FFF;
// Twelve bits; the four bits above them hold the Zwischenstich count less one, which is why that
// count can reach 16.
constexpr int kMaxSteppstichMax = 4095;
constexpr int kZwischenstichMax = 16;
// Stored less one in three bits, so 1 to 8 becomes 0 to 7.
constexpr int kMehrSticheMax = 8;

// Flag word bits of the area Para.
constexpr uint32_t kBitMakro = 1u << 14;
// When this bit is set, three numbers follow the flag word; kBitMakro adds four more after them.
// Reader and writer must keep that order, because optional groups are recognised by these bits
// alone.
constexpr uint32_t kBitPull = 1u << 15;

// Counts the writer puts at the head of the counted strings.
constexpr int kAnzahlFlaechePara2 = 19;
constexpr int kAnzahlFlaechePara3 = 11;
constexpr int kAnzahlLiniePara2 = 10;
// The real the third area string carries in its ninth place.
constexpr double kReserviertPara3 = 1.15;

// std::clamp requires low <= high, so a bound taken from another field has to be brought into
// range before it is used here.
int Klemme(int value, int low, int high) {
    return std::clamp(value, low, high);
}

// Reads numbers one after the other as the standard text conversions do:
// leading white space skipped, base 10; where no number stands, 0 and the
// position stays.
class ZahlenLeser {
public:
    // Keeps a pointer into the text and no copy, so the CString must outlive the reader and stay
    // unchanged while numbers are taken from it.
    explicit ZahlenLeser(const CString& text) : m_pos(text) {}

    int64_t Int() {
        char* end = nullptr;
        errno = 0;
        // A number beyond 64 bits comes back as the largest or smallest long long; Setze then cuts
        // it down to the width of the field.
        const long long value = std::strtoll(m_pos, &end, 10);
        // strtoll leaves end at the start when it finds no number. Since the position then stays,
        // later reads also give 0: "12 abc" yields 12, 0, 0, and Rest still returns "abc".
        if (end == m_pos) {
            return 0;
        }
        m_pos = end;
        return value;
    }
    double Real() {
        // Created once and kept for the life of the process. It makes the point the decimal sign
        // whatever locale the program runs in; under a comma locale plain strtod would stop at the
        // point in "1.150".
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
        char* end = nullptr;
        const double value = strtod_l(m_pos, &end, cLocale);
        if (end == m_pos) {
            return 0.0;
        }
        m_pos = end;
        return value;
    }
    // Everything after the last number read, without its leading blanks.
    CString Rest() const {
        // Strips blanks at the front only, so a name with blanks inside it comes back whole. This
        // works because names stand last in their strings.
        const char* rest = m_pos;
        while (*rest == ' ') {
            ++rest;
        }
        return CString(rest);
    }

private:
    const char* m_pos;
};

// A counted string: value k exists when the count is at least k.
class ZaehlLeser {
public:
    // m_leser has to be declared before m_anzahl: members are initialised in declaration order,
    // and the count is the first number taken from m_leser.
    explicit ZaehlLeser(const CString& text) : m_leser(text), m_anzahl(m_leser.Int()) {}
    // Compares with the count and does not move the position, so values must still be read in
    // order 1, 2, 3. If the text ends before its stated count, the read gives 0 and not the
    // default: "3 5" has a value 2, and it is 0.
    bool Hat(int k) const { return m_anzahl >= k; }
    int64_t Int() { return m_leser.Int(); }
    double Real() { return m_leser.Real(); }

private:
    ZahlenLeser m_leser;
    int64_t m_anzahl;
};

// Every value read goes through the field's own type: it keeps its low bits.
template <typename T>
void Setze(ParamValue<T>& field, int64_t value) {
    // The value constructor also marks the field as defined. Range checks come after this
    // narrowing and see the narrowed value: 65541 in a 16-bit field becomes 5 and then passes a
    // range of 5 to 100.
    field = ParamValue<T>(T(value));
}

// Signed fields come here and unsigned ones to the overload below, which matters for negative
// input: a stored -1 ends at low here, but has already become 65535 in an unsigned field and ends
// at high.
void Halte(ParamValue<int16_t>& field, int low, int high) {
    field = ParamValue<int16_t>(int16_t(Klemme(field.Get(), low, high)));
}

void Halte(ParamValue<uint16_t>& field, int low, int high) {
    field = ParamValue<uint16_t>(uint16_t(Klemme(field.Get(), low, high)));
}

// The default text of Para for the kind: the line layout has its own.
CString DefaultPara(int kind) {
    // Read by ParseLiniePara, the line text skips the 1, then gives m_RunVerkuerzung 100,
    // m_RunLaenge 40, cross stitch width 0 and angle 90, m_UeberstechFaktor 0, one repeat and one
    // line with swing 0 and shift 0. No name follows.
    return IsLinienArt(kind) ? CString("1 100 40 0 90 0 1 1 0 0") : CParaSatz::GetDefaultPara(kind);
}

}  // namespace

// ---- building

namespace {

// Writes the numbers in the order ParseFlaechePara takes them. The string has no count at its
// head, so a number added or removed in the middle shifts all that follow. The name goes last
// because it may contain blanks.
CString BuildFlaechePara(const CParaSatz& set) {
    const bool mitMakro = !set.m_MakroName.Get().IsEmpty();
    const bool mitPull = set.m_PullRel > 0 || set.m_PullAbs > 0 || set.m_RampeNr > 0;
    const int randArt = set.m_RandArt;
    // One place in the string serves two fields; m_RandArt, written just before it, tells the
    // parser which of them the number belongs to.
    const int randWert = (randArt == 5 || randArt == 6) ? int(set.m_RandStichLaenge.Get())
                                                        : int(set.m_Rand0Irreg.Get());
    // The flag word holds m_RunAbst in bits 0 to 7, the two group bits at 14 and 15, and
    // m_OverlapAbs in bits 16 to 19. With 8, an overlap of 2 and pull values present it is 8 +
    // 32768 + 131072 = 163848.
    uint32_t flags = uint32_t(Klemme(set.m_RunAbst, 0, kByteMax));
    flags |= uint32_t(set.m_OverlapAbs & 0x0F) << 16;
    if (mitMakro) {
        flags |= kBitMakro;
    }
    if (mitPull) {
        flags |= kBitPull;
    }

    CString text;
    // Two leading places that the parser reads and drops; they must stay so that the density is
    // the third number.
    text.Format("%d %d ", 0, 0);
    text.AppendFormat("%d %d ", int(set.m_Stichdichte), int(set.m_Verkuerzung));
    text.AppendFormat("%d %d %d %d %d %d %d ", int(set.m_Teilung), int(set.m_MinLaenge),
                      int(set.m_MaxLaenge), int(set.m_TeilungWert), int(set.m_Stichlaenge),
                      int(set.m_Rhythmus), int(set.m_AbstechWinkel));
    text.AppendFormat("%d %d %d ", randArt, randWert, int(set.m_Rand1Irreg));
    text.AppendFormat("%d %d ", int(set.m_SchabloneBreite),
                      int(set.m_SchabloneFlags) * 256 + int(set.m_SchabloneVerschub));
    text.AppendFormat("%lu ", static_cast<unsigned long>(flags));
    if (mitPull) {
        text.AppendFormat("%d %d %d ", int(set.m_PullRel), int(set.m_PullAbs),
                          int(set.m_RampeNr));
    }
    if (mitMakro) {
        text.AppendFormat("%d %d %d %d ", int(set.m_MakroBreite), int(set.m_MakroHoehe),
                          int(set.m_MakroAbstand),
                          int(set.m_MakroFlags) * 256 + int(set.m_MakroVerschub));
    }
    text.AppendFormat("%d %d ", int(set.m_RunMax), int(set.m_RunMin));
    // Only one name fits. When a macro name is set it takes the place and the m_SchabloneName text
    // is not saved; kBitMakro tells the parser which field to fill.
    text += mitMakro ? set.m_MakroName.Get() : set.m_SchabloneName.Get();
    return text;
}

CString BuildFlaechePara2(const CParaSatz& set) {
    // Two values share each packed number, the first multiplied by 256. The clamp to one byte
    // keeps a large low value from spilling into the high one and a negative one from borrowing
    // from it. Angle 45 with underlay mask 3 gives 45 * 256 + 3 = 11523.
    const int winkel = Klemme(set.m_ULFlaecheWinkel, 0, kByteMax);
    const int swings = Klemme(set.m_ULFlaecheSwing, 0, kByteMax) * 256 +
                       Klemme(set.m_ULKonturSwing, 0, kByteMax);
    const int flaeche = Klemme(set.m_ULFlaecheStichlaenge, 0, kByteMax) * 256 +
                        Klemme(set.m_ULFlaecheRandAbstand, 0, kByteMax);
    CString text;
    text.Format("%d ", kAnzahlFlaechePara2);
    text.AppendFormat("%d %d %d", int(set.m_DeckstichSwing),
                      winkel * 256 + int(set.GetUnterlegerArt()), int(set.m_UnterlegerDichte));
    text.AppendFormat(" %d", swings);
    text.AppendFormat(" %d", flaeche);
    text.AppendFormat(" %d %d", int(set.m_Breite), int(set.m_StichlageWinkel));
    text.AppendFormat(" %d %d", int(set.m_Verschub), int(set.m_Verkuerzlaenge));
    // Values 10 to 19 of the string, in the order ParseFlaechePara2 reads them. A new value
    // belongs at the end, with kAnzahlFlaechePara2 raised, so that strings already stored keep
    // their meaning.
    for (const int value :
         {int(set.m_StichlageFlaeche), int(set.m_ULFlaecheAbstandEndlage),
          int(set.m_ULFlaecheEckenSonder), int(set.m_ULKonturAbstandEndlage),
          int(set.m_ULKonturAnzahl), int(set.m_ULKonturMindestRandAbstand),
          int(set.m_bMitKurzLangRegel), int(set.m_HolRunAufMitte),
          int(set.m_ULFlaecheMitdrehend), int(set.m_bInselOhneEinstich)}) {
        text.AppendFormat(" %d", value);
    }
    return text;
}

CString BuildFlaechePara3(const CParaSatz& set) {
    CString text;
    text.Format("%d ", kAnzahlFlaechePara3);
    text.AppendFormat("%d ", set.m_FVMethodeStarkeVerzahnung.Get() ? 1 : 0);
    // Three decimals are kept, so a value such as 0.12345 loads again as 0.123.
    text.AppendFormat("%.3f ", set.m_FVStichUeberlapp.Get());
    text.AppendFormat("%.3f ", set.m_FVStichUeberlappExtra.Get());
    text.AppendFormat("%d ", set.m_FVStichWegfallenErlaubt.Get() ? 1 : 0);
    text.AppendFormat("%.3f ", set.m_FVErsatzStichLaenge.Get());
    text.AppendFormat("%d ", set.m_FVRasterlinienGesamt.Get() ? 1 : 0);
    text.AppendFormat("%d ", set.m_FVUnterlegerUeberGruppe.Get() ? 1 : 0);
    text.AppendFormat("%.3f ", set.m_FVMindestDiffGraben.Get());
    text.AppendFormat("%.3f ", kReserviertPara3);
    text.AppendFormat("%.3f ", set.m_FVMindestRandAbstand.Get());
    text.AppendFormat("%.3f ", set.m_FVMindestBreite.Get());
    return text;
}

CString BuildLiniePara(const CParaSatz& set) {
    const int linienRepeat = Klemme(set.m_LinienRepeat, 1, kLinienRepeatMax);
    // Without a name, or with kNichtBenutzt set in the flags, no macro part is written and the
    // mark stays 0; the name is then not saved.
    const bool mitMakro =
        !set.m_RunningMakro.Get().IsEmpty() && (set.m_RunMakroFlags & kNichtBenutzt) == 0;
    const int makroMarke = mitMakro ? 3 : 0;
    const int verkuerzung = Klemme(set.m_RunVerkuerzung, 0, kByteMax) +
                            (set.m_RunSwingIrreg.Get() ? 16384 : 0) +
                            (set.m_RunStichlaengeIrreg.Get() ? 32768 : 0);
    // Becomes the high byte of the repeat number, so the switch worth 128 lands on bit 15, where
    // the parser tests 0x8000. Repeat 3, width 10 and the switch on give 3 + 256 * 138 = 35331.
    const int bohnenstich = Klemme(set.m_BohnenstichBreite, 0, kBohnenstichBreiteMax) +
                            (set.m_Bohnenstich.Get() ? 128 : 0);
    const int repeat = Klemme(set.m_StichRepeat, 0, kByteMax) + 256 * bohnenstich;

    CString text;
    text.Format("%d ", 0);
    text.AppendFormat("%d %d ", verkuerzung, int(set.m_RunLaenge));
    text.AppendFormat("%d %d ", int(set.m_QuerstichBreite), int(set.m_QuerstichWinkel));
    text.AppendFormat("%d %d ", int(set.m_UeberstechFaktor), repeat);
    // The low four bits give the number of pairs that follow and the bits above them the macro
    // mark. Two lines with a macro make 2 + 16 * 3 = 50.
    text.AppendFormat("%d ", linienRepeat + 16 * makroMarke);
    for (int i = 0; i < linienRepeat; ++i) {
        text.AppendFormat("%d %d ", int(set.m_Swing[size_t(i)]), int(set.m_Shift[size_t(i)]));
    }
    if (mitMakro) {
        const int hoehe = Klemme(set.m_RunMakroHoehe, 0, kMakroHoeheMax) +
                          ((set.m_RunMakroFlags & 0x10) == 0 ? 16384 : 0);
        text.AppendFormat("%d %d ", int(set.m_RunMakroBreite), hoehe);
        text.AppendFormat("%d ", int(set.m_RunMakroAbstand));
        text += set.m_RunningMakro.Get();
    }
    return text;
}

CString BuildLiniePara2(const CParaSatz& set) {
    const int mehrStiche = Klemme(set.m_MehrStiche, 1, kMehrSticheMax) - 1;
    const int bits = (set.m_SonderstichAktiv.Get() ? 0x001 : 0) |
                     (set.m_OhneRest.Get() ? 0x002 : 0) | (set.m_EckeAnfahren.Get() ? 0x004 : 0) |
                     (set.m_Verdeckt.Get() ? 0x008 : 0) | (set.m_Gespiegelt.Get() ? 0x010 : 0) |
                     (mehrStiche << 5) | (set.m_EinmalUeberstechen.Get() ? 0x100 : 0) |
                     (set.m_AnderesBandZurueck.Get() ? 0x200 : 0) |
                     (set.m_KeinZwischenstich.Get() ? 0x400 : 0);
    // Twelve bits of length and four bits of count less one. Length 30 with count 9 gives 30 +
    // 4096 * 8 = 32798.
    const int stepp = Klemme(set.m_MaxSteppstichLaenge, 0, kMaxSteppstichMax) +
                      4096 * (Klemme(set.m_Zwischenstichanzahl, 1, kZwischenstichMax) - 1);
    CString text;
    text.Format("%d ", kAnzahlLiniePara2);
    for (const int value : {bits, int(set.m_SonderstichArt), int(set.m_AufteilungAbstand),
                            int(set.m_Ueberstechwert), stepp, int(set.m_MinStichLaenge),
                            int(set.m_HolstichLaenge), int(set.m_Stichwinkel),
                            int(set.m_Toleranzwinkel), int(set.m_Zugausgleich)}) {
        // Numbers are written as signed 16-bit values, so 32798 appears as -32738. The parser
        // masks the sign-extended number, and its low 16 bits still give length 30 and count 9.
        text.AppendFormat("%d ", int(int16_t(value)));
    }
    return text;
}

}  // namespace

CParaSatz::StichartStrings CParaSatz::BuildStichartStrings(int kind) const {
    StichartStrings strings;
    if (IsLinienArt(kind)) {
        strings[0] = BuildLiniePara(*this);
        // When the special stitch is off the second string stays empty, and loading then sets the
        // defaults of ResetLiniePara2; the other values of this group are not kept.
        if (m_SonderstichAktiv.Get()) {
            strings[1] = BuildLiniePara2(*this);
        }
        return strings;
    }
    strings[0] = BuildFlaechePara(*this);
    strings[1] = BuildFlaechePara2(*this);
    // The third and fourth strings belong to kElementFlaeche alone. For other area kinds they stay
    // empty, which on loading leaves the fields concerned as they were.
    if (kind == kElementFlaeche) {
        strings[2] = BuildFlaechePara3(*this);
        strings[3] = m_FVReihe.Get();
    }
    strings[4] = m_RandFransenReihe.Get();
    return strings;
}

// ---- parsing

namespace {

// Each number is taken in the order BuildFlaechePara writes it. Missing numbers read as 0 and then
// pass through the same corrections, so a short string still gives usable limits, such as density
// 200 and a rhythm of 1.
void ParseFlaechePara(CParaSatz& set, int kind, const CString& text) {
    ZahlenLeser leser(text);
    leser.Int();
    leser.Int();
    Setze(set.m_Stichdichte, leser.Int());
    // Values out of range are replaced by fixed ones and not moved to the nearest limit: 50
    // becomes 200, and 31000 becomes 1000.
    if (set.m_Stichdichte < 100) {
        Setze(set.m_Stichdichte, 200);
    } else if (set.m_Stichdichte > 30000) {
        Setze(set.m_Stichdichte, 1000);
    }
    Setze(set.m_Verkuerzung, leser.Int());
    Halte(set.m_Verkuerzung, 0, 200);
    Setze(set.m_Teilung, leser.Int());
    if (set.m_Teilung < 0 || set.m_Teilung > 5) {
        Setze(set.m_Teilung, 0);
    }
    Setze(set.m_MinLaenge, leser.Int());
    Halte(set.m_MinLaenge, 5, 100);
    Setze(set.m_MaxLaenge, leser.Int());
    // m_MinLaenge is already within 5 to 100, so raising the maximum to it first and then capping
    // at 100 cannot bring it below the minimum again. Minimum 20 with maximum 10 gives 20 and 20.
    Halte(set.m_MaxLaenge, set.m_MinLaenge, 0xFFFF);
    Halte(set.m_MaxLaenge, 0, 100);
    Setze(set.m_TeilungWert, leser.Int());
    Setze(set.m_Stichlaenge, leser.Int());
    Halte(set.m_Stichlaenge, 5, 100);
    Setze(set.m_Rhythmus, leser.Int());
    Halte(set.m_Rhythmus, -8, 8);
    // The range -8 to 8 includes 0, which is not accepted as a rhythm and becomes 1.
    if (set.m_Rhythmus == 0) {
        Setze(set.m_Rhythmus, 1);
    }
    Setze(set.m_AbstechWinkel, leser.Int());
    Halte(set.m_AbstechWinkel, 10, 170);
    Setze(set.m_RandArt, leser.Int());
    // Moved to the nearest limit, unlike m_Teilung, which falls back to 0. This must come before
    // the next read, since the corrected value decides which field receives that number.
    Setze(set.m_RandArt, Klemme(set.m_RandArt, 0, 6));
    if (set.m_RandArt == 5 || set.m_RandArt == 6) {
        Setze(set.m_RandStichLaenge, leser.Int());
    } else {
        Setze(set.m_Rand0Irreg, leser.Int());
    }
    Setze(set.m_Rand1Irreg, leser.Int());
    Setze(set.m_SchabloneBreite, leser.Int());
    if (set.m_SchabloneBreite == 0) {
        Setze(set.m_SchabloneBreite, 100);
    }
    // The inverse of flags * 256 + shift: 515 gives shift 3 and flags 2.
    const int64_t schablone = leser.Int();
    Setze(set.m_SchabloneVerschub, schablone & 0xFF);
    Setze(set.m_SchabloneFlags, (schablone >> 8) & 0xFF);

    const uint32_t flags = uint32_t(leser.Int());
    Setze(set.m_RunAbst, flags & 0xFF);
    if (set.m_RunAbst > 100) {
        Setze(set.m_RunAbst, 8);
    }
    Setze(set.m_OverlapAbs, (flags >> 16) & 0x0F);
    // The three numbers are present in the text only with this bit. Reading them without it would
    // consume the start of the macro group or the run lengths.
    if ((flags & kBitPull) != 0) {
        Setze(set.m_PullRel, leser.Int());
        Setze(set.m_PullAbs, leser.Int());
        Setze(set.m_RampeNr, leser.Int());
    } else {
        Setze(set.m_PullRel, 0);
        Setze(set.m_PullAbs, 0);
        Setze(set.m_RampeNr, 0);
    }
    const bool mitMakro = (flags & kBitMakro) != 0;
    if (mitMakro) {
        Setze(set.m_MakroBreite, leser.Int());
        Setze(set.m_MakroHoehe, leser.Int());
        Setze(set.m_MakroAbstand, leser.Int());
        const int64_t makro = leser.Int();
        Setze(set.m_MakroVerschub, makro & 0xFF);
        Setze(set.m_MakroFlags, (makro >> 8) & 0xFF);
    } else {
        Setze(set.m_MakroBreite, 100);
        Setze(set.m_MakroHoehe, 100);
        Setze(set.m_MakroAbstandBreite, 100);
        Setze(set.m_MakroAbstand, 100);
        Setze(set.m_MakroVerschub, 0);
        Setze(set.m_MakroFlags, 0);
    }
    Setze(set.m_RunMax, leser.Int());
    Setze(set.m_RunMin, leser.Int());
    // Both lengths have to be read before either is limited, because the maximum stands first in
    // the text while its lower limit comes from the minimum.
    Halte(set.m_RunMin, 5, 100);
    Halte(set.m_RunMax, set.m_RunMin, 0xFFFF);
    Halte(set.m_RunMax, 0, 100);

    if (kind == 3) {
        set.m_RunLaenge = set.m_RunMax;
        // A percentage of the maximum: 10 and 40 give 25. The limits above keep m_RunMax at 5 or
        // more, so the division cannot be by zero; moving this before them would lose that.
        Setze(set.m_RunVerkuerzung, int(set.m_RunMin) * 100 / int(set.m_RunMax));
    }
    const CString name = leser.Rest();
    // The name not named by the flag is emptied, so a set that is loaded again does not keep one
    // from its previous type.
    set.m_MakroName = mitMakro ? name : CString();
    set.m_SchabloneName = mitMakro ? CString() : name;
}

void ResetFlaechePara2(CParaSatz& set) {
    Setze(set.m_DeckstichSwing, 0);
    Setze(set.m_bMitKurzLangRegel, 0);
    Setze(set.m_bInselOhneEinstich, 0);
    set.SetUnterlegerArt(0);
    Setze(set.m_ULKonturAnzahl, 1);
    Setze(set.m_ULKonturSwing, 0);
    Setze(set.m_ULKonturMindestRandAbstand, 4);
    Setze(set.m_ULKonturAbstandEndlage, 2);
    Setze(set.m_HolRunAufMitte, 1);
    Setze(set.m_UnterlegerDichte, 2000);
    Setze(set.m_ULFlaecheSwing, 0);
    Setze(set.m_ULFlaecheRandAbstand, 5);
    Setze(set.m_ULFlaecheStichlaenge, 40);
    Setze(set.m_ULFlaecheWinkel, 45);
    Setze(set.m_ULFlaecheMitdrehend, 1);
    Setze(set.m_ULFlaecheAbstandEndlage, 2);
    Setze(set.m_ULFlaecheEckenSonder, 100);
    Setze(set.m_Verschub, 100);
    Setze(set.m_Verkuerzlaenge, 80);
}

void ParseFlaechePara2(CParaSatz& set, const CString& text) {
    // Reached with an empty text when the caller's default for the kind is empty too.
    if (text.IsEmpty()) {
        ResetFlaechePara2(set);
        return;
    }
    ZaehlLeser leser(text);
    // Value k of the string, or its default when an older writer left it out.
    auto wert = [&leser](int k, int64_t standard) { return leser.Hat(k) ? leser.Int() : standard; };
    Setze(set.m_DeckstichSwing, wert(1, 0));
    const int64_t unterleger = wert(2, 0);
    set.SetUnterlegerArt(uint8_t(unterleger & 0xFF));
    Setze(set.m_ULFlaecheWinkel, (unterleger >> 8) & 0xFF);
    // An angle byte of 0 stands for the default of 45, so strings that carry only the mask in this
    // number load with that angle.
    if (set.m_ULFlaecheWinkel == 0) {
        Setze(set.m_ULFlaecheWinkel, 45);
    }
    Setze(set.m_UnterlegerDichte, wert(3, 1000));
    const int64_t swings = wert(4, 0);
    Setze(set.m_ULFlaecheSwing, (swings >> 8) & 0xFF);
    Setze(set.m_ULKonturSwing, swings & 0xFF);
    // The default is packed like a stored value: 10245 = 40 * 256 + 5, a stitch length of 40 and
    // an edge distance of 5, the same as in ResetFlaechePara2.
    const int64_t flaeche = wert(5, 10245);
    Setze(set.m_ULFlaecheStichlaenge, (flaeche >> 8) & 0xFF);
    Setze(set.m_ULFlaecheRandAbstand, flaeche & 0xFF);
    // Width, angle and, further down, m_StichlageFlaeche have no default here; a string too short
    // to hold them leaves the present values in the set.
    if (leser.Hat(6)) {
        Setze(set.m_Breite, leser.Int());
    }
    if (leser.Hat(7)) {
        Setze(set.m_StichlageWinkel, leser.Int());
    }
    Setze(set.m_Verschub, wert(8, 100));
    Setze(set.m_Verkuerzlaenge, wert(9, 80));
    if (leser.Hat(10)) {
        Setze(set.m_StichlageFlaeche, leser.Int());
    }
    Setze(set.m_ULFlaecheAbstandEndlage, wert(11, 2));
    Setze(set.m_ULFlaecheEckenSonder, wert(12, 100));
    Setze(set.m_ULKonturAbstandEndlage, wert(13, 2));
    Setze(set.m_ULKonturAnzahl, wert(14, 1));
    Setze(set.m_ULKonturMindestRandAbstand, wert(15, 4));
    Setze(set.m_bMitKurzLangRegel, wert(16, 0));
    Setze(set.m_HolRunAufMitte, wert(17, 1));
    Setze(set.m_ULFlaecheMitdrehend, wert(18, 1));
    Setze(set.m_bInselOhneEinstich, wert(19, 0));
}

void ParseFlaechePara3(CParaSatz& set, const CString& text) {
    // There is no reset for this group: an empty string, like a value beyond the count, leaves the
    // fields unchanged, including whether they are defined.
    if (text.IsEmpty()) {
        return;
    }
    ZaehlLeser leser(text);
    auto flag = [&leser](int k, ParamValue<bool>& field) {
        if (leser.Hat(k)) {
            field = ParamValue<bool>(leser.Int() != 0);
        }
    };
    auto real = [&leser](int k, ParamValue<double>& field) {
        if (leser.Hat(k)) {
            field = ParamValue<double>(leser.Real());
        }
    };
    flag(1, set.m_FVMethodeStarkeVerzahnung);
    real(2, set.m_FVStichUeberlapp);
    real(3, set.m_FVStichUeberlappExtra);
    flag(4, set.m_FVStichWegfallenErlaubt);
    real(5, set.m_FVErsatzStichLaenge);
    flag(6, set.m_FVRasterlinienGesamt);
    flag(7, set.m_FVUnterlegerUeberGruppe);
    real(8, set.m_FVMindestDiffGraben);
    // The ninth place has no field but must be consumed, and as a real: an integer read would take
    // the 1 of "1.150" and leave ".150" to be read as value 10.
    if (leser.Hat(9)) {
        leser.Real();
    }
    real(10, set.m_FVMindestRandAbstand);
    real(11, set.m_FVMindestBreite);
}

void ParseLiniePara(CParaSatz& set, const CString& text) {
    ZahlenLeser leser(text);
    leser.Int();
    const int64_t verkuerzung = leser.Int();
    Setze(set.m_RunStichlaengeIrreg, (verkuerzung & 0x8000) != 0);
    Setze(set.m_RunSwingIrreg, (verkuerzung & 0x4000) != 0);
    Setze(set.m_RunVerkuerzung, verkuerzung & 0xFF);
    // Narrower than what building can write: a stored 0 loads as 10 and a stored 200 as 100.
    Halte(set.m_RunVerkuerzung, 10, 100);
    Setze(set.m_RunLaenge, leser.Int());
    if (set.m_RunLaenge < 5) {
        Setze(set.m_RunLaenge, 40);
    } else if (set.m_RunLaenge > 100) {
        Setze(set.m_RunLaenge, 100);
    }
    Setze(set.m_QuerstichBreite, leser.Int());
    Setze(set.m_QuerstichWinkel, leser.Int());
    Setze(set.m_UeberstechFaktor, leser.Int());
    const int64_t repeat = leser.Int();
    Setze(set.m_StichRepeat, repeat & 0xFF);
    Halte(set.m_StichRepeat, 1, 19);
    Setze(set.m_Bohnenstich, (repeat & 0x8000) != 0);
    Setze(set.m_BohnenstichBreite, (repeat >> 8) & 0x7F);
    const int64_t linien = leser.Int();
    Setze(set.m_LinienRepeat, linien & 0x0F);
    Halte(set.m_LinienRepeat, 1, kLinienRepeatMax);
    // Keeps the number of swing and shift pairs equal to the corrected line count; it must follow
    // the limit above.
    set.m_SwingShiftAnzahl = set.m_LinienRepeat;
    const int64_t makroMarke = linien >> 4;
    // Pairs beyond the count are not touched and keep what the set held before.
    for (size_t i = 0; i < size_t(set.m_LinienRepeat.Get()); ++i) {
        Setze(set.m_Swing[i], leser.Int());
        Setze(set.m_Shift[i], leser.Int());
    }
    // Mark 2 has width and height but no distance, which then becomes 100; mark 3, the one
    // BuildLiniePara writes, has all three. Lower marks have none of these numbers, so reading
    // them would take text that belongs to the name.
    if (makroMarke >= 2) {
        Setze(set.m_RunMakroBreite, leser.Int());
        const int64_t hoehe = leser.Int();
        Setze(set.m_RunMakroFlags, ((hoehe & 0x8000) != 0 ? 128 : 0) |
                                       ((hoehe & 0x4000) == 0 ? 16 : 0));
        Setze(set.m_RunMakroHoehe, hoehe & 0x3FFF);
        Setze(set.m_RunMakroAbstand, makroMarke >= 3 ? leser.Int() : 100);
    } else {
        Setze(set.m_RunMakroBreite, 100);
        Setze(set.m_RunMakroHoehe, 100);
        Setze(set.m_RunMakroAbstand, 100);
        Setze(set.m_RunMakroFlags, 16);
    }
    set.m_RunningMakro = leser.Rest();
}

// These defaults match those of ParseLiniePara2 for values beyond the count, except that
// m_OhneRest and m_EckeAnfahren are on here, while there a missing bit word turns them off.
void ResetLiniePara2(CParaSatz& set) {
    Setze(set.m_SonderstichAktiv, false);
    Setze(set.m_OhneRest, true);
    Setze(set.m_EckeAnfahren, true);
    Setze(set.m_Verdeckt, false);
    Setze(set.m_Gespiegelt, false);
    Setze(set.m_EinmalUeberstechen, false);
    Setze(set.m_AnderesBandZurueck, false);
    Setze(set.m_KeinZwischenstich, false);
    Setze(set.m_MehrStiche, 1);
    Setze(set.m_Zwischenstichanzahl, 1);
    Setze(set.m_SonderstichArt, 0);
    Setze(set.m_AufteilungAbstand, 0);
    Setze(set.m_Ueberstechwert, 6);
    Setze(set.m_MaxSteppstichLaenge, 30);
    Setze(set.m_MinStichLaenge, 10);
    Setze(set.m_HolstichLaenge, 30);
    Setze(set.m_Stichwinkel, 120);
    Setze(set.m_Toleranzwinkel, 0);
    Setze(set.m_Zugausgleich, 5);
}

void ParseLiniePara2(CParaSatz& set, const CString& text) {
    if (text.IsEmpty()) {
        ResetLiniePara2(set);
        return;
    }
    ZaehlLeser leser(text);
    auto wert = [&leser](int k, int64_t standard) { return leser.Hat(k) ? leser.Int() : standard; };
    const int64_t bits = wert(1, 0);
    Setze(set.m_SonderstichAktiv, (bits & 0x001) != 0);
    Setze(set.m_OhneRest, (bits & 0x002) != 0);
    Setze(set.m_EckeAnfahren, (bits & 0x004) != 0);
    Setze(set.m_Verdeckt, (bits & 0x008) != 0);
    Setze(set.m_Gespiegelt, (bits & 0x010) != 0);
    // Bits 5 to 7 hold the number less one: a bit word of 64 gives 2 + 1 = 3.
    Setze(set.m_MehrStiche, ((bits >> 5) & 0x07) + 1);
    Setze(set.m_EinmalUeberstechen, (bits & 0x100) != 0);
    Setze(set.m_AnderesBandZurueck, (bits & 0x200) != 0);
    Setze(set.m_KeinZwischenstich, (bits & 0x400) != 0);
    Setze(set.m_SonderstichArt, wert(2, 0));
    Setze(set.m_AufteilungAbstand, wert(3, 0));
    Setze(set.m_Ueberstechwert, wert(4, 6));
    // The default 30 unpacks to length 30 and a count of 0 + 1 = 1.
    const int64_t stepp = wert(5, 30);
    Setze(set.m_MaxSteppstichLaenge, stepp & 0x0FFF);
    Setze(set.m_Zwischenstichanzahl, ((stepp >> 12) & 0x0F) + 1);
    Setze(set.m_MinStichLaenge, wert(6, 10));
    Setze(set.m_HolstichLaenge, wert(7, 30));
    Setze(set.m_Stichwinkel, wert(8, 120));
    Setze(set.m_Toleranzwinkel, wert(9, 0));
    Setze(set.m_Zugausgleich, wert(10, 5));
}

}  // namespace

void CParaSatz::ParseStichartStrings(int kind, const StichartStrings& strings) {
    // The conditional yields a temporary CString, and binding it to this reference keeps it alive
    // to the end of the method. The readers point into it, so it must not be a temporary that ends
    // earlier.
    const CString& para = strings[0].IsEmpty() ? DefaultPara(kind) : strings[0];
    if (IsLinienArt(kind)) {
        ParseLiniePara(*this, para);
        ParseLiniePara2(*this, strings[1]);
        return;
    }
    ParseFlaechePara(*this, kind, para);
    ParseFlaechePara2(*this, strings[1].IsEmpty() ? GetDefaultPara2(kind) : strings[1]);
    ParseFlaechePara3(*this, strings[2]);
    // Empty means nothing was stored, so the present text stays; a type without its own row does
    // not clear the one already in the set.
    if (!strings[3].IsEmpty()) {
        m_FVReihe = strings[3];
    }
    if (!strings[4].IsEmpty()) {
        m_RandFransenReihe = strings[4];
    }
}

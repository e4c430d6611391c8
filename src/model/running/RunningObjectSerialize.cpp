// The running object's record, after the stitch object's part. Version 2
// adds the sequin-stitch parameters; loading brings every value into the
// range the calculation accepts.

#include <algorithm>

#include "model/DesignBereich.h"
#include "model/DesignInfo.h"
#include "model/running/RunningObject.h"
#include "platform/core/Archive.h"

namespace {

// Version 1 is written whenever PaillettenStich is 0, so the other sequin values of such an object
// are not kept and come back as the defaults set at the end of loading.
constexpr WORD kVersionOhnePailletten = 1;
constexpr WORD kVersionMitPailletten = 2;

// The length word.
constexpr WORD kNichtBerechnet = 0x8000;
// With 0x8000 this takes the top two bits of the word, which leaves 14 bits (0x3FFF) for the
// length itself.
constexpr WORD kKoordStatus = 0x4000;
// The shortening word.
constexpr WORD kStichlaengeIrreg = 0x8000;
constexpr WORD kSwingIrreg = 0x4000;
// The second macro size word.
constexpr WORD kMakroAus = 0x8000;
constexpr WORD kOhneWeitergabe = 0x4000;
// The repeat word.
constexpr WORD kBohnenstich = 0x8000;
constexpr char kGruppenTrenner = '\t';

constexpr int kMaxLinienRepeat = 5;
// Odd on purpose: loading forces the repeat odd after clamping, and an odd limit cannot be pushed
// past itself by that step.
constexpr int kMaxStichRepeat = 19;
constexpr uint16_t kMaxBohnenstichBreite = 99;
constexpr uint16_t kBohnenstichBreiteVorgabe = 4;

// Macro width and spacing outside 20 .. 500 percent count as unset.
uint16_t MakroProzent(unsigned value) {
    return value < 20 || value > 500 ? 100 : uint16_t(value);
}

}  // namespace

// Storing and loading must walk the same fields in the same order and width, because the record
// carries no field marks. A change to one branch needs the same change in the other and a version
// that tells the two layouts apart.
void CRunningObject::Serialize(CArchive& ar) {
    CStichObject::Serialize(ar);
    if (ar.IsStoring()) {
        const WORD version = PaillettenStich != 0 ? kVersionMitPailletten : kVersionOhnePailletten;
        ar << version;
        CString namen = RunGruppe;
        namen += kGruppenTrenner;
        namen += RunName;
        ar << namen;
        WORD laenge = RunLaenge;
        laenge |= KoordStatus != 0 ? kKoordStatus : 0;
        laenge |= Berechnet == 0 ? kNichtBerechnet : 0;
        ar << laenge;
        WORD verkuerzung = WORD(RunVerkuerzung);
        verkuerzung |= RunSwingIrreg != 0 ? kSwingIrreg : 0;
        verkuerzung |= RunStichlaengeIrreg != 0 ? kStichlaengeIrreg : 0;
        ar << verkuerzung;
        const bool makroAus = (RunMakroFlags & RunMakroFlag::Aus) != 0;
        // A macro that is switched off is stored as an empty name, and the two size words are then
        // left out.
        const CString makro = makroAus ? CString() : RunningMakro;
        ar << makro;
        if (!makro.IsEmpty()) {
            // The spacing is split over two words. This one holds the width in bits 0 to 8 and the
            // low seven bits of the spacing above it; the next one holds spacing bits 6 and 7 in
            // bits 12 and 13. Spacing 200 (0xC8) gives 0x48 here and 0x3000 there, and loading
            // joins 0x48 and 0xC0 to 200 again.
            ar << WORD((RunMakroBreite & 0x1FF) | (RunMakroAbstand << 9));
            WORD zweites = WORD((RunMakroHoehe & 0xFFF) | ((RunMakroAbstand & 0xC0) << 6));
            zweites |= (RunMakroFlags & RunMakroFlag::Weitergabe) == 0 ? kOhneWeitergabe : 0;
            ar << zweites;
        }
        ar << WORD(QuerstichBreite) << WORD(QuerstichWinkel) << WORD(UeberstechFaktor);
        // The high byte holds the width with its top bit as the on flag. Width 4 with repeat 3
        // gives 0x8403, which loading splits into 3, on and 4. When the flag is off the width is
        // not stored.
        const WORD repeat = Bohnenstich != 0
                                ? WORD(((BohnenstichBreite | 0x80) << 8) | (StichRepeat & 0xFF))
                                : WORD(StichRepeat);
        ar << repeat << WORD(LinienRepeat);
        // As many pairs as the count says, so that the record reads back;
        // passes beyond the five kept have none.
        for (int i = 0; i < int(LinienRepeat); ++i) {
            ar << WORD(i < 5 ? Swing[i] : 0) << WORD(i < 5 ? Shift[i] : 0);
        }
        if (version == kVersionMitPailletten) {
            WORD flags = 0;
            flags |= PaillettenStich != 0 ? 0x0001 : 0;
            flags |= OhneRest != 0 ? 0x0002 : 0;
            flags |= EckeAnfahren != 0 ? 0x0004 : 0;
            flags |= Verdeckt != 0 ? 0x0008 : 0;
            flags |= Gespiegelt != 0 ? 0x0010 : 0;
            // Three bits hold the count less one, so 1 to 8 fit: a count of 3 is stored as 0x0040.
            flags |= WORD(((MehrStiche - 1) & 7) << 5);
            flags |= EinmalUeberstechen != 0 ? 0x0100 : 0;
            flags |= AnderesBandZurueck != 0 ? 0x0200 : 0;
            flags |= KeinZwischenstich != 0 ? 0x0400 : 0;
            ar << flags << PaillettenStichArt << PaillettenAbstand << Ueberstechwert;
            // The count less one sits in the top four bits and the length in the lower twelve: 3
            // and 30 give 0x201E.
            ar << WORD(((ZwischenstichAnzahl - 1) << 12) | (MaxSteppstichLaenge & 0xFFF));
            ar << MinStichLaenge << HolstichLaenge << Stichwinkel << Toleranzwinkel << Zugausgleich;
        }
        Linie.Serialize(ar);
        Kurven.Serialize(ar);
        return;
    }

    WORD version = kVersionOhnePailletten;
    // A design file of version 0 has no version word here. Reading one anyway would swallow the
    // start of the name and shift all that follows.
    if (GetDesignFileVersion(ar) != 0) {
        ar >> version;
    }
    CString namen;
    ar >> namen;
    const int tab = namen.Find(kGruppenTrenner);
    // Text without a tab is taken whole as the name and put into the group Standard.
    if (tab > 0) {
        RunGruppe = namen.Left(tab);
        RunName = namen.Mid(tab + 1);
    } else {
        RunGruppe = "Standard";
        RunName = namen;
    }
    WORD laenge = 0;
    ar >> laenge;
    // The bit means not calculated, so the member is its inverse.
    Berechnet = (laenge & kNichtBerechnet) != 0 ? 0 : 1;
    KoordStatus = (laenge & kKoordStatus) != 0 ? 1 : 0;
    RunLaenge = laenge & 0x3FFF;
    // Below 5 the length falls back to 40, above 255 it is capped: 4 becomes 40 and 300 becomes
    // 255. The cap is also the most that the one-byte length in WriteStichdaten can carry.
    RunLaenge = RunLaenge < 5 ? 40 : std::min<uint16_t>(RunLaenge, 255);
    WORD verkuerzung = 0;
    ar >> verkuerzung;
    RunVerkuerzung = int16_t(std::clamp(verkuerzung & 0xFF, 10, 100));
    RunStichlaengeIrreg = (verkuerzung & kStichlaengeIrreg) != 0 ? 1 : 0;
    RunSwingIrreg = (verkuerzung & kSwingIrreg) != 0 ? 1 : 0;
    ar >> RunningMakro;
    // The size words follow only a macro name that is not empty, so these values stand when there
    // is none.
    RunMakroBreite = 100;
    RunMakroHoehe = 100;
    RunMakroAbstand = 100;
    RunMakroFlags = RunMakroFlag::Weitergabe;
    if (!RunningMakro.IsEmpty()) {
        WORD erstes = 0;
        WORD zweites = 0;
        ar >> erstes >> zweites;
        RunMakroBreite = MakroProzent(erstes & 0x1FF);
        RunMakroAbstand = MakroProzent(unsigned(erstes >> 9) | ((zweites >> 6) & 0xC0));
        RunMakroHoehe = zweites & 0xFFF;
        // Passing on is stored as a clear bit, so a word without flags means it is on.
        RunMakroFlags = (zweites & kOhneWeitergabe) == 0 ? RunMakroFlag::Weitergabe : 0;
        RunMakroFlags |= (zweites & kMakroAus) != 0 ? RunMakroFlag::Aus : 0;
    }
    WORD wert = 0;
    ar >> wert;
    // The width is signed and travels as a plain word; the cast brings the sign back, so 0xFFFD is
    // -3 again.
    QuerstichBreite = int16_t(wert);
    ar >> QuerstichWinkel >> UeberstechFaktor;
    WORD repeat = 0;
    ar >> repeat;
    StichRepeat = repeat & 0xFF;
    Bohnenstich = (repeat & kBohnenstich) != 0 ? 1 : 0;
    BohnenstichBreite = (repeat >> 8) & 0x7F;
    ar >> LinienRepeat;
    SwingShiftAnzahl = LinienRepeat;
    // A stored count above the five passes reads its pairs but keeps five.
    for (int i = 0; i < int(LinienRepeat); ++i) {
        WORD swing = 0;
        WORD shift = 0;
        ar >> swing >> shift;
        if (i < 5) {
            Swing[i] = swing;
            Shift[i] = shift;
        }
    }
    // The count may be clamped only after the loop, which needs the stored one to consume the
    // right number of pairs. A stored 7 reads seven pairs and then becomes 5; a stored 0 reads
    // none and becomes 1.
    LinienRepeat = uint16_t(std::clamp<int>(LinienRepeat, 1, kMaxLinienRepeat));
    // The lowest bit makes the repeat odd: 0 becomes 1, 4 becomes 5 and 18 becomes 19.
    StichRepeat = uint16_t(std::clamp<int>(StichRepeat, 1, kMaxStichRepeat) | 1);
    // Seven bits can hold up to 127, so 100 to 127 are replaced by the default.
    if (BohnenstichBreite > kMaxBohnenstichBreite) {
        BohnenstichBreite = kBohnenstichBreiteVorgabe;
    }
    if (version >= kVersionMitPailletten) {
        WORD flags = 0;
        ar >> flags;
        PaillettenStich = (flags & 0x0001) != 0;
        OhneRest = (flags & 0x0002) != 0;
        EckeAnfahren = (flags & 0x0004) != 0;
        Verdeckt = (flags & 0x0008) != 0;
        Gespiegelt = (flags & 0x0010) != 0;
        MehrStiche = int16_t(((flags >> 5) & 7) + 1);
        EinmalUeberstechen = (flags & 0x0100) != 0;
        AnderesBandZurueck = (flags & 0x0200) != 0;
        KeinZwischenstich = (flags & 0x0400) != 0;
        ar >> PaillettenStichArt >> PaillettenAbstand >> Ueberstechwert;
        WORD zwischen = 0;
        ar >> zwischen;
        ZwischenstichAnzahl = int16_t((zwischen >> 12) + 1);
        MaxSteppstichLaenge = int16_t(zwischen & 0xFFF);
        ar >> MinStichLaenge >> HolstichLaenge >> Stichwinkel >> Toleranzwinkel >> Zugausgleich;
    } else {
        // Every sequin member is set here too, so that an object loaded over earlier values keeps
        // none of them.
        PaillettenStich = 0;
        OhneRest = 1;
        EckeAnfahren = 1;
        Verdeckt = 0;
        Gespiegelt = 0;
        EinmalUeberstechen = 0;
        AnderesBandZurueck = 0;
        KeinZwischenstich = 0;
        MehrStiche = 1;
        PaillettenStichArt = 0;
        PaillettenAbstand = 0;
        Ueberstechwert = 6;
        MaxSteppstichLaenge = 30;
        ZwischenstichAnzahl = 1;
        MinStichLaenge = 10;
        HolstichLaenge = 30;
        Stichwinkel = 120;
        Toleranzwinkel = 0;
        Zugausgleich = 5;
    }
    Linie.Serialize(ar);
    Kurven.DeleteAll();
    Kurven.Serialize(ar);
    // The check runs last, when both geometries have been read, and looks at the further curves
    // only if the main line passes.
    PruefeDesignBereich(IsDesignLinie(Linie) && IsDesignLinien(Kurven));
}

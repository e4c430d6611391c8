// The design display object: opening a design file, its header blocks and
// their storing, the plain settings and the palette.

#include <fstream>
#include <iterator>

#include "document/EditDoc.h"
#include "kalvo/MusterUmgebung.h"
#include "platform/gdi/DC.h"

using namespace muster_test;
using muster_datei::Bytes;

namespace {

Bytes LeseBytes(const std::string& pfad) {
    // Binary mode keeps the bytes as they are, without any translation of line ends. The stream
    // buffer iterators skip no white space; a file that cannot be opened gives an empty result.
    std::ifstream in(pfad, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SchreibeBytes(const std::string& pfad, const Bytes& b) {
    muster_datei::SchreibeDatei(pfad, b);
}

uint32_t LeseU32(const Bytes& b, size_t o) {
    // Low byte first, whatever the machine's own order. Each byte is widened before the shift,
    // since a plain int could not hold a byte above 0x7F shifted by 24. The caller has to make
    // sure that o + 3 is inside.
    return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 |
           uint32_t(b[o + 3]) << 24;
}

size_t ArchivOffset(const Bytes& b) {
    // The last 16 bytes are the trailer: archive offset at 0, archive length at 4, checksum at 8.
    // The input must be at least 16 bytes long, or the subtraction wraps around.
    return LeseU32(b, b.size() - 16);
}

muster_datei::Inhalt KleinesMuster() {
    muster_datei::Inhalt inhalt;
    inhalt.saetze = {muster_datei::Nadelwechsel(2), muster_datei::Stich(10, 0),
                     muster_datei::Stich(0, 10), muster_datei::Ende()};
    // Single marked bytes in the three header blocks, by which a test recognises each block after
    // opening.
    inhalt.kopfG[36] = 2;
    SetzeRechteck(inhalt.kopfG, 0, 0, 10, 10);
    inhalt.kopfKl[100] = 0x5A;
    inhalt.kopfMa[3] = 0x11;
    return inhalt;
}

// A colour entry of a colour block: bytes 3..5 red, green, blue.
void SetzeEintrag(BYTE* eintrag, BYTE r, BYTE g, BYTE b) {
    // Bytes 0..2 of the six-byte entry are left as they are.
    eintrag[3] = r;
    eintrag[4] = g;
    eintrag[5] = b;
}

}  // namespace

TEST_F(MusterUmgebung, ANewObjectStartsWithTheStatedDefaults) {
    auto inhalt = KleinesMuster();
    CMusterDarst darst(nullptr, Schreibe(inhalt).c_str(), 1, 0, 16000);
    MusterDarstDaten& d = Daten(darst);
    EXPECT_EQ(d.musterOffen, 1);
    // There is no getter for these values, so the default is read as the answer of the setter.
    // Each can be read in this way just once, as the call replaces it.
    EXPECT_EQ(darst.SetRapportFarbe(0), 0xBEBEBEu);
    EXPECT_EQ(darst.SetRapportAnzahl(0), 0);
    EXPECT_EQ(darst.SetRapportbreite(0), 0);
    EXPECT_EQ(darst.SetRotation(0), 0);
    EXPECT_EQ(d.ersteNadel, 0);
    EXPECT_EQ(d.aktuelleNadel, 0);
    EXPECT_EQ(d.hintergrund, nullptr);
    // The last constructor argument arrives here as the longest movement.
    EXPECT_EQ(d.zeichenZustand.laengsteBewegung, 16000);
    EXPECT_EQ((*darst.GetKopfG())[36], 2);
    EXPECT_EQ((*darst.GetKopfKl())[100], 0x5A);
    EXPECT_EQ((*darst.GetKopfMa())[3], 0x11);
    EXPECT_EQ(std::string(darst.GetDOSName()), Pfad("muster.nc"));
}

TEST_F(MusterUmgebung, SettersAnswerThePreviousValue) {
    auto inhalt = KleinesMuster();
    CMusterDarst darst(nullptr, Schreibe(inhalt).c_str(), 1, 0, 16000);
    EXPECT_EQ(darst.SetLinienDicke(2.5), 0.0);
    // The answer is the value held before the call, not the one passed in, so the negative
    // thickness does not show here.
    EXPECT_EQ(darst.SetLinienDicke(-1.0), 2.5);
    EXPECT_EQ(darst.SetVerimo(1), 0);
    EXPECT_EQ(darst.SetBeleuchtungEin(1), 0);
    EXPECT_EQ(darst.SetBeleuchtungsHelligkeit(40), 0);
    EXPECT_EQ(darst.SetBeleuchtungsWinkel(45), 0);
    EXPECT_EQ(darst.SetBeleuchtungsWinkel(0), 45);
    EXPECT_EQ(darst.SetKopfanzahl(12), 0);
    EXPECT_EQ(darst.SetMitRapportFarbe(1), 0);
    EXPECT_EQ(darst.SetRapportbreite(300), 0);
    EXPECT_EQ(darst.SetRapportbreite(0), 300);
    CDC dc;
    EXPECT_EQ(darst.SetDC(&dc), nullptr);
    // dc is declared after darst and is therefore destroyed first; this last call leaves no
    // pointer to it in the object.
    EXPECT_EQ(darst.SetDC(nullptr), &dc);
}

TEST_F(MusterUmgebung, MissingSequinSizesTakeTheirDefaults) {
    auto inhalt = KleinesMuster();
    inhalt.kopfKl[763] = 50;  // set: stays
    inhalt.kopfKl[770] = 7;
    inhalt.kopfKl[791] = 33;  // set second size: stays
    CMusterDarst darst(nullptr, Schreibe(inhalt).c_str(), 1, 0, 16000);
    const KopfKl& kl = *darst.GetKopfKl();
    // A size of 0 counts as missing and becomes 10 or 70 by its position; 766..769 are not sizes
    // and stay 0. The second sizes copy 762..765 and 770..773, which therefore must be filled
    // first: 789 gets 70 from 765, itself a default. Byte 791 keeps its 33 and does not take the
    // 70 of 771.
    const int erwartet[32] = {// 762..773
                              10, 50, 10, 70, 0, 0, 0, 0, 7, 70, 10, 70,
                              // 774..785: used-needle bits, untouched
                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              // 786..793: second sizes from the first
                              10, 50, 10, 70, 7, 33, 10, 70};
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(kl[size_t(762 + i)], erwartet[i]) << "byte " << 762 + i;
    }
}

struct KaputteDatei {
    const char* name;
    // Damages the finished file bytes in memory. A plain function pointer, so the lambdas below
    // cannot capture anything.
    void (*verderbe)(Bytes&);
};

class KaputteDateiTest : public MusterUmgebung,
                         public ::testing::WithParamInterface<KaputteDatei> {};

TEST_P(KaputteDateiTest, LeavesTheDesignClosed) {
    auto inhalt = KleinesMuster();
    Bytes b = muster_datei::Schreibe(inhalt);
    GetParam().verderbe(b);
    const std::string pfad = Pfad("kaputt.nc");
    SchreibeBytes(pfad, b);
    CMusterDarst darst(nullptr, pfad.c_str(), 1, 0, 16000);
    EXPECT_EQ(Daten(darst).musterOffen, 0);
    // A closed design answers -2, and the null pointers for the results do no harm on this path.
    EXPECT_EQ(darst.Calc_Statistik(nullptr, nullptr, nullptr, nullptr), -2);
    unsigned long farben[104] = {};
    farben[5] = 0x123456;
    darst.SetPalette(farben);
    // Setting the palette of a closed design has no effect: the entry reads 0 and not 0x123456.
    EXPECT_EQ(darst.GetPalEntry(5), 0u);
}

// Renews length and checksum after a change inside the archive section.
void TrailerNeu(Bytes& b) {
    // Without new values here a damaged archive would already fail on length or checksum, and the
    // case would not reach the check it is meant for.
    const size_t t = b.size() - 16;
    const uint32_t offset = LeseU32(b, t);
    const auto setze = [&](size_t o, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b[o + size_t(i)] = BYTE(v >> (8 * i));
        }
    };
    // The archive reaches from its offset up to the trailer.
    setze(t + 4, uint32_t(t - offset));
    // Must come last: the checksum covers everything in front of its own field, including the
    // length just written.
    setze(t + 8, DateiPruefsumme(b.data(), t + 8));
}

// Truncated, BadChecksum and Empty leave the trailer unrepaired, since there the trailer itself
// must give the damage away. The others renew it, so length and checksum fit and the contents have
// to be refused.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KaputteDateiTest,
    ::testing::Values(KaputteDatei{"Truncated", [](Bytes& b) { b.erase(b.end() - 100, b.end()); }},
                      KaputteDatei{"BadChecksum", [](Bytes& b) { b[5] ^= 0x01; }},
                      KaputteDatei{"Layout2",
                                   [](Bytes& b) {
                                       const size_t offset = ArchivOffset(b);
                                       b[offset + 6] = 2;
                                       TrailerNeu(b);
                                   }},
                      KaputteDatei{"HeaderSectionCutShort",
                                   [](Bytes& b) {
                                       // The archive ends inside KopfKl: lengths checked
                                       // against what is left.
                                       const size_t offset = ArchivOffset(b);
                                       // 10 + 2 + 52 bytes of the archive come before KopfKl, and
                                       // 100 bytes of KopfKl are kept.
                                       Bytes neu(
                                           b.begin(),
                                           b.begin() + std::ptrdiff_t(offset + 10 + 2 + 52 + 100));
                                       // The old trailer is put back at the new end because
                                       // TrailerNeu reads the archive offset from it. That offset
                                       // still holds, as the cut lies behind it.
                                       neu.insert(neu.end(), b.end() - 16, b.end());
                                       b = neu;
                                       TrailerNeu(b);
                                   }},
                      KaputteDatei{"NoEndRecordBeforeTheArchive",
                                   [](Bytes& b) {
                                       const size_t offset = ArchivOffset(b);
                                       // The byte just before the archive is the last one of the
                                       // stitch section, so the end record is no longer complete.
                                       b[offset - 1] = 0x00;
                                       TrailerNeu(b);
                                   }},
                      KaputteDatei{"Empty", [](Bytes& b) { b.clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusterUmgebung, AMissingFileLeavesTheDesignClosed) {
    CMusterDarst darst(nullptr, Pfad("fehlt.nc").c_str(), 1, 0, 16000);
    EXPECT_EQ(Daten(darst).musterOffen, 0);
    // The same answer as for a damaged file; the constructor reports neither case in any other way
    // here.
    EXPECT_EQ(darst.Calc_Statistik(nullptr, nullptr, nullptr, nullptr), -2);
}

TEST_F(MusterUmgebung, SaveKopfChangesTheBlocksAndCarriesTheRest) {
    auto inhalt = KleinesMuster();
    KopfSelektion sel;
    sel.nummer = 3;
    sel.SetKopf(5, true);
    inhalt.kopfSelektionen.push_back(sel);
    // Bytes behind the known blocks. SaveKopf has to write them back although it does not change
    // them.
    inhalt.rest = {'D', 'O', 'K', 'U', 'M', 'E', 'N', 'T'};
    // Sizes of its own, so opening fills in no sequin defaults.
    std::fill(inhalt.kopfKl.begin() + 762, inhalt.kopfKl.begin() + 794, BYTE(1));
    const std::string pfad = Schreibe(inhalt);
    const Bytes vorher = LeseBytes(pfad);
    {
        // The object lives in a block of its own, so the file is read again after it is gone, and
        // by a fresh object that shares no state with it.
        CMusterDarst darst(nullptr, pfad.c_str(), 1, 0, 16000);
        (*darst.GetKopfG())[40] = 0x77;
        (*darst.GetKopfKl())[5] = 0x66;
        (*darst.GetKopfMa())[7] = 0x55;
        (*darst.GetKopfFarbe())[9] = 0x44;
        (*darst.GetKopfFarbeEx())[11] = 0x33;
        darst.SaveKopf();
    }
    CMusterDarst wieder(nullptr, pfad.c_str(), 1, 0, 16000);
    ASSERT_EQ(Daten(wieder).musterOffen, 1);
    EXPECT_EQ((*wieder.GetKopfG())[40], 0x77);
    EXPECT_EQ((*wieder.GetKopfKl())[5], 0x66);
    EXPECT_EQ((*wieder.GetKopfMa())[7], 0x55);
    EXPECT_EQ((*wieder.GetKopfFarbe())[9], 0x44);
    EXPECT_EQ((*wieder.GetKopfFarbeEx())[11], 0x33);
    ASSERT_EQ(Daten(wieder).kopf.kopfSelektionen.GetSize(), 1);
    EXPECT_TRUE(Daten(wieder).kopf.kopfSelektionen[0].IsKopf(5));
    // The same length, the same bytes but the five changed ones and the checksum.
    const Bytes nachher = LeseBytes(pfad);
    ASSERT_EQ(nachher.size(), vorher.size());
    int anders = 0;
    // Leaves out the last 8 bytes, where the checksum lies; the archive offset and length in the
    // trailer are compared. Written as i + 8 < size, the condition cannot wrap for a short file.
    for (size_t i = 0; i + 8 < nachher.size(); ++i) {
        anders += nachher[i] != vorher[i] ? 1 : 0;
    }
    EXPECT_EQ(anders, 5);
    // The eight letters have to stand directly in front of the 16 trailer bytes, as before saving.
    const std::string rest(nachher.end() - 16 - 8, nachher.end() - 16);
    EXPECT_EQ(rest, "DOKUMENT");
}

TEST_F(MusterUmgebung, ReloadFarbenRereadsTheColourBlocksOnly) {
    auto inhalt = KleinesMuster();
    inhalt.kopfFarbe[10] = 1;
    inhalt.kopfFarbeEx[20] = 2;
    const std::string pfad = Schreibe(inhalt);
    CMusterDarst darst(nullptr, pfad.c_str(), 1, 0, 16000);
    (*darst.GetKopfFarbe())[10] = 9;
    (*darst.GetKopfFarbeEx())[20] = 9;
    (*darst.GetKopfG())[40] = 9;
    // Changes to the colour blocks that were not saved are lost and the file's 1 and 2 return,
    // while the 9 in KopfG survives.
    darst.ReloadFarben();
    EXPECT_EQ((*darst.GetKopfFarbe())[10], 1);
    EXPECT_EQ((*darst.GetKopfFarbeEx())[20], 2);
    EXPECT_EQ((*darst.GetKopfG())[40], 9);
}

TEST_F(MusterUmgebung, BackgroundPictureIsKeptAndRemoved) {
    auto inhalt = KleinesMuster();
    CMusterDarst darst(nullptr, Schreibe(inhalt).c_str(), 1, 0, 16000);
    int bild = 0;
    EXPECT_EQ(darst.SetBackgroundDIB(&bild, nullptr, CRect(1, 2, 3, 4), CRect(), CPoint(5, 6),
                                     nullptr, 7, 8, nullptr),
              0);
    ASSERT_NE(Daten(darst).hintergrund, nullptr);
    EXPECT_EQ(Daten(darst).hintergrund->c.x, 5);
    EXPECT_EQ(Daten(darst).hintergrund->option2, 8);
    // A null picture is the request to remove; the object then holds no background record at all,
    // rather than an empty one.
    EXPECT_EQ(darst.SetBackgroundDIB(nullptr, nullptr, CRect(), CRect(), CPoint(), nullptr, 0, 0,
                                     nullptr),
              0);
    EXPECT_EQ(Daten(darst).hintergrund, nullptr);
}

// ---- palette ----------------------------------------------------------------------------

TEST_F(MusterUmgebung, GetPaletteGivesExactly22Colours) {
    auto inhalt = KleinesMuster();
    CMusterDarst darst(nullptr, Schreibe(inhalt).c_str(), 1, 0, 16000);
    unsigned long farben[104];
    for (int i = 0; i < 104; ++i) {
        // Gives each entry its own value: i in the blue byte, 7 in the red one. Entry 103 is
        // 0x670007.
        farben[i] = 0x010000ul * BYTE(i) + 7;
    }
    darst.SetPalette(farben);
    unsigned long aus[23];
    // aus has one element more than GetPalette fills, and its pattern shows a write past the 22nd.
    std::fill(std::begin(aus), std::end(aus), 0xDEADul);
    darst.GetPalette(aus);
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(aus[i], farben[i]);
    }
    EXPECT_EQ(aus[22], 0xDEADul);
    // All 104 entries were taken over, although GetPalette answers just the first 22.
    EXPECT_EQ(darst.GetPalEntry(103), farben[103]);
    PALETTEENTRY eintrag{};
    // The GDI palette must follow the colour table, up to its last entry.
    Daten(darst).gdiPalette.GetPaletteEntries(103, 1, &eintrag);
    EXPECT_EQ(eintrag.peRed, GetRValue(farben[103]));
    EXPECT_EQ(eintrag.peFlags, PC_NOCOLLAPSE);
}

TEST_F(MusterUmgebung, ColourSetFiveOfTwoPresentSetsFallsBackToSetZero) {
    auto inhalt = KleinesMuster();
    // Bits 0 and 3 of the byte are set, 1 + 8 = 9.
    inhalt.kopfFarbe[0] = 0x09;  // sets 0 and 3
    SetzeEintrag(inhalt.kopfFarbe.data() + 2 + 6 * 1, 1, 2, 3);
    // A set has 22 entries of 6 bytes, 132 bytes, behind 2 leading bytes. Entry 1 of set 3 is
    // therefore at 2 + 396 + 6 = 404.
    SetzeEintrag(inhalt.kopfFarbe.data() + 2 + 132 * 3 + 6 * 1, 9, 9, 9);
    // Not every entry keeps its index in the palette: entry 20 of a set appears at 100, and of the
    // second block entry 2 appears at 20 and entry 1 at 103.
    SetzeEintrag(inhalt.kopfFarbe.data() + 2 + 6 * 20, 4, 5, 6);
    SetzeEintrag(inhalt.kopfFarbeEx.data() + 6 * 2, 7, 8, 9);
    SetzeEintrag(inhalt.kopfFarbeEx.data() + 6 * 1, 10, 11, 12);
    CMusterDarst darst(nullptr, Schreibe(inhalt).c_str(), 1, 0, 16000);
    // The argument counts the sets that are present, and with two of them 5 is out of range.
    darst.SetPalette(5);
    EXPECT_EQ(darst.GetPalEntry(1), RGB(1, 2, 3));
    EXPECT_EQ(darst.GetPalEntry(100), RGB(4, 5, 6));
    EXPECT_EQ(darst.GetPalEntry(20), RGB(7, 8, 9));
    EXPECT_EQ(darst.GetPalEntry(103), RGB(10, 11, 12));
    darst.SetPalette(1);  // the second present set: set 3
    EXPECT_EQ(darst.GetPalEntry(1), RGB(9, 9, 9));
}

TEST_F(MusterUmgebung, PaletteIndexOutsideTheTableIsIgnored) {
    auto inhalt = KleinesMuster();
    CMusterDarst darst(nullptr, Schreibe(inhalt).c_str(), 1, 0, 16000);
    darst.SetPalEntry(50, 0x112233);
    // 103 is the last valid index, so 104 and -1 are the nearest ones outside. Writing there is
    // ignored and reading gives 0.
    darst.SetPalEntry(104, 0x445566);
    darst.SetPalEntry(-1, 0x445566);
    EXPECT_EQ(darst.GetPalEntry(50), 0x112233u);
    EXPECT_EQ(darst.GetPalEntry(104), 0u);
    EXPECT_EQ(darst.GetPalEntry(-1), 0u);
    EXPECT_EQ(darst.GetPalEntry(1000000), 0u);
}

TEST_F(MusterUmgebung, TwoObjectsRestoreTheirOwnContextsPalettes) {
    auto inhalt = KleinesMuster();
    const std::string pfad = Schreibe(inhalt);
    CDC dc1;
    CDC dc2;
    ASSERT_TRUE(dc1.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc2.CreateCompatibleDC(nullptr));
    // Laid out like a LOGPALETTE with a single entry, so it can be passed through the cast. Both
    // palettes are made from it but stay separate objects with their own handles.
    struct {
        WORD version = 0x300;
        WORD anzahl = 1;
        PALETTEENTRY eintrag = {1, 2, 3, 0};
    } log;
    CPalette eigen1;
    CPalette eigen2;
    eigen1.CreatePalette(reinterpret_cast<LOGPALETTE*>(&log));
    eigen2.CreatePalette(reinterpret_cast<LOGPALETTE*>(&log));
    dc1.SelectPalette(&eigen1, FALSE);
    dc2.SelectPalette(&eigen2, FALSE);
    {
        CMusterDarst a(&dc1, pfad.c_str(), 1, 0, 16000);
        CMusterDarst b(&dc2, pfad.c_str(), 1, 0, 16000);
        // Both palettes are in use at the same time before the first is given back. If the objects
        // shared the remembered palette, dc1 would get back that of dc2.
        a.UsePalette(1);
        b.UsePalette(1);
        EXPECT_EQ(HPALETTE(*dc1.GetCurrentPalette()), HPALETTE(Daten(a).gdiPalette));
        a.UsePalette(0);
        EXPECT_EQ(HPALETTE(*dc1.GetCurrentPalette()), HPALETTE(eigen1));
        b.UsePalette(0);
        EXPECT_EQ(HPALETTE(*dc2.GetCurrentPalette()), HPALETTE(eigen2));
        // Left selected on purpose for the check behind the block: the destructor has to put
        // eigen1 back by itself.
        a.UsePalette(1);
    }  // a's destructor deselects
    EXPECT_EQ(HPALETTE(*dc1.GetCurrentPalette()), HPALETTE(eigen1));
}

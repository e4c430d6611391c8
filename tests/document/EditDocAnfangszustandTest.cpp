// The initial machine state written as the leading machine header of the
// stitch data and read back.

#include <vector>

#include <gtest/gtest.h>

#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "model/stichdaten/DatenArray.h"

namespace {

// A record as (second word, first word).
struct Wort {
    WORD w1;
    WORD w0;
    bool operator==(const Wort& o) const { return w1 == o.w1 && w0 == o.w0; }
};

void PrintTo(const Wort& w, std::ostream* os) {
    *os << std::hex << "0x" << w.w1 << "/0x" << w.w0;
}

std::vector<Wort> Woerter(const CDatenArray& daten) {
    std::vector<Wort> woerter;
    for (int i = 0; i < daten.GetSize(); ++i) {
        woerter.push_back({daten.GetAt(i).w1, daten.GetAt(i).w0});
    }
    return woerter;
}

using AnfangszustandTest = DocumentUmgebung;

// Without an initial state: the needle twice (flag A alone, flag B alone)
// around a zero stitch, between the markers 260 and 6060.
TEST_F(AnfangszustandTest, WithoutStateWritesTheNeedleTwice) {
    CEdit_Doc doc;
    doc.GetAnfangszustand().m_Nadel = 7;
    CDatenArray daten;
    doc.SchreibeAnfangszustand(daten);
    const std::vector<Wort> erwartet = {
        {0xA103, 7}, {0x0000, 0}, {0xC103, 7}, {0xFF02, 260}, {0xFF01, 6060}};
    EXPECT_EQ(Woerter(daten), erwartet);

    CEdit_Doc gelesen;
    gelesen.GetAnfangszustand().m_MaxStich = 40;
    gelesen.LeseAnfangszustand(daten);
    EXPECT_EQ(gelesen.GetAnfangszustand().m_Art, kZustandOhne);
    EXPECT_EQ(gelesen.GetAnfangszustand().m_MaxStich, 127u);
    EXPECT_EQ(gelesen.GetAnfangszustand().m_Nadel, 7u);
}

TEST_F(AnfangszustandTest, WithoutStateHeadAndLaserMarks) {
    CEdit_Doc doc;
    doc.SetBetriebsart(2);
    doc.GetKopfMa()[4] = 0x10;  // laser functions present
    CMaschinenZustand& z = doc.GetAnfangszustand();
    z.m_Kopfart = 1;  // K head: the chenille stitch kind follows
    z.m_Moos = 3;
    CDatenArray daten;
    doc.SchreibeAnfangszustand(daten);
    const std::vector<Wort> erwartet = {{0xE111, 0x0101}, {0xE10C, 0x0303}, {0xA103, 1},
                                        {0x0000, 0},      {0xC103, 1},      {0xFF02, 261},
                                        {0xFF01, 6060}};
    EXPECT_EQ(Woerter(daten), erwartet);
}

// With an initial state whose flags are all clear only the two markers are
// written; reading them gives the state kind and the default maximum 165.
TEST_F(AnfangszustandTest, StateWithoutFlagsIsTheTwoMarkers) {
    CEdit_Doc doc;
    doc.GetAnfangszustand().m_Art = kZustandMit;
    doc.GetAnfangszustand().m_Praesenz1 = 0;
    CDatenArray daten;
    doc.SchreibeAnfangszustand(daten);
    const std::vector<Wort> erwartet = {{0xFF02, 259}, {0xFF01, 177}};
    EXPECT_EQ(Woerter(daten), erwartet);

    CEdit_Doc gelesen;
    gelesen.LeseAnfangszustand(daten);
    EXPECT_EQ(gelesen.GetAnfangszustand().m_Art, kZustandMit);
    EXPECT_EQ(gelesen.GetAnfangszustand().m_MaxStich, 165u);
}

CMaschinenZustand VollerZustand(uint8_t art) {
    CMaschinenZustand z;
    z.m_Art = art;
    z.m_Praesenz1 = 0x0002 | 0x0004 | 0x0100 | 0x0200 | 0x0400 | 0x0800 | 0x1000 | 0x2000 | 0x4000;
    z.m_Praesenz2 = 0x0001 | 0x0004 | 0x0008 | 0x0010 | 0x0020 | 0x0040;
    z.m_NadelStatus = 2;
    z.m_Bohren = 1;
    z.m_Bohrtiefe = 13;
    z.m_Bremswalze = -12;
    z.m_Schnellgang = 1;
    z.m_Schnurhebel = 1;
    z.m_Sperrzeug = 1;
    z.m_Bohrer2 = 1;
    z.m_KleineFadenleiter = 4;
    z.m_Einstellung137 = 9;
    z.m_GrosseFadenleiter = 13;
    z.m_Tourenaenderung = -10;
    z.m_Bohrrolle = 1;
    z.m_Rapport = 1020;
    z.m_MaxStich = 90;
    return z;
}

// Every flagged value in its order, the repeat and the maximum stitch last,
// each function's value in both bytes of its first word.
TEST_F(AnfangszustandTest, FullStateRecordsInOrder) {
    CEdit_Doc doc;
    doc.GetAnfangszustand() = VollerZustand(kZustandMit);
    CDatenArray daten;
    doc.SchreibeAnfangszustand(daten);
    const std::vector<Wort> erwartet = {
        {0xE102, 0x0202}, {0xE104, 0x0101}, {0xE180, 0x0D0D}, {0xE181, 0xF4F4}, {0xE182, 0x0101},
        {0xE183, 0x0101}, {0xE184, 0x0101}, {0xE187, 0x0101}, {0xE188, 0x0404}, {0xE189, 0x0909},
        {0xE18D, 0x0D0D}, {0xE18E, 0xF6F6}, {0xE18F, 0x0101}, {0xF002, 1020},   {0xE201, 90},
        {0xFF02, 259},    {0xFF01, 177},
    };
    EXPECT_EQ(Woerter(daten), erwartet);
}

// Written and read back into a fresh design, the state is the same.
TEST_F(AnfangszustandTest, FullStateRoundTrip) {
    CEdit_Doc doc;
    doc.GetAnfangszustand() = VollerZustand(kZustandMit);
    CDatenArray daten;
    doc.SchreibeAnfangszustand(daten);
    CEdit_Doc gelesen;
    gelesen.LeseAnfangszustand(daten);
    EXPECT_FALSE(gelesen.GetAnfangszustand().IsDifferent(doc.GetAnfangszustand()));
    EXPECT_EQ(gelesen.GetAnfangszustand().m_Bremswalze, -12);
    EXPECT_EQ(gelesen.GetAnfangszustand().m_Tourenaenderung, -10);
}

// Kind 2 writes the repeat's low byte as function 133; reading gives kind 1.
TEST_F(AnfangszustandTest, RepeatInByteForm) {
    CEdit_Doc doc;
    CMaschinenZustand& z = doc.GetAnfangszustand();
    z.m_Art = kZustandRapportByte;
    z.m_Praesenz1 = 0;
    z.m_Praesenz2 = 0x0001;
    z.m_Rapport = 0x0123;
    CDatenArray daten;
    doc.SchreibeAnfangszustand(daten);
    const std::vector<Wort> erwartet = {{0xE185, 0x2323}, {0xFF02, 259}, {0xFF01, 177}};
    EXPECT_EQ(Woerter(daten), erwartet);
    CEdit_Doc gelesen;
    gelesen.LeseAnfangszustand(daten);
    EXPECT_EQ(gelesen.GetAnfangszustand().m_Art, kZustandMit);
    EXPECT_EQ(gelesen.GetAnfangszustand().m_Rapport, 0x23);
    EXPECT_NE(gelesen.GetAnfangszustand().m_Praesenz2 & 0x0001, 0);
}

StichDaten Funktion(int code, int parameter) {
    StichDaten s;
    s.SetFunktion(code, parameter);
    return s;
}

// Reading functions that the writer never produces, and what a header
// without initial state decides from the design.
TEST_F(AnfangszustandTest, ReadingSetsPresenceAndMachineKind) {
    struct Fall {
        const char* name;
        int code;
        int parameter;
        int kopfabstand;  // KopfKl word 760
        uint8_t startzustand;
        uint16_t praesenz1;
        uint16_t praesenz2;
        uint8_t kopfart;
    };
    const Fall faelle[] = {
        {"BrakeRollerFrom140", 140, 0xF8, 0, 0, 0x0306, 0x0008, 0},
        {"HeadK", 17, 1, 0, 0, 0x0306, 0x0200, 0},  // the start state 0 then takes the head
        {"HeadW", 17, 2, 0, 2, 0x0306, 0x0400, 2},  // start state 2 keeps it
        {"HeadUnknownSetsNoFlag", 17, 5, 0, 2, 0x0306, 0x0000, 5},
        {"Chenille", 12, 4, 0, 2, 0x0346, 0x0000, 0},
        {"HeadDistanceMarksHeadSelection", 7, 0, 3, 1, 0x0386, 0x0000, 1},
    };
    for (const Fall& f : faelle) {
        CEdit_Doc doc;
        doc.GetKopfKl()[760] = BYTE(f.kopfabstand);
        doc.GetAnfangszustand().m_Startzustand = f.startzustand;
        CDatenArray daten;
        daten.Add(Funktion(f.code, f.parameter));
        daten.Add(StichDaten(MAKELONG(6060, 0xFF01)));
        daten.Add(Funktion(129, 3));  // after the header: not read
        doc.LeseAnfangszustand(daten);
        const CMaschinenZustand& z = doc.GetAnfangszustand();
        EXPECT_EQ(z.m_Art, kZustandOhne) << f.name;
        EXPECT_EQ(z.m_Praesenz1, f.praesenz1) << f.name;
        EXPECT_EQ(z.m_Praesenz2, f.praesenz2) << f.name;
        EXPECT_EQ(z.m_Kopfart, f.kopfart) << f.name;
        EXPECT_EQ(z.m_Bremswalze, f.code == 140 ? -8 : 0) << f.name;
    }
}

}  // namespace

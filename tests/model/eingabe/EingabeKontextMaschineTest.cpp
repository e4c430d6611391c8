/*
 * Checks the machine side of the input context: function values looked up by code, the current
 * needle, the rollback of pending changes and the first head of a head selection. The tests write
 * straight into the context's m_Zustand or the fixture's design and read the result back through
 * the context's methods. For the needle, the current object takes precedence when it carries one,
 * otherwise the state answers. Every test starts with its own fixture object and sets up what it
 * needs.
 */
#include <gtest/gtest.h>

#include "EingabeUmgebung.h"
#include "common/KopfSelektion.h"
#include "model/funktionen/SonderObject.h"

namespace {

class EingabeMaschineTest : public EingabeUmgebung {};

TEST_F(EingabeMaschineTest, FunctionValuesComeFromTheMachineState) {
    CMaschinenZustand& z = m_kontext.m_Zustand;
    z.m_Nadel = 7;
    z.m_NadelStatus = 0;
    z.m_Bohren = 1;
    z.m_Langsamgang = 1;
    z.m_Paillette = 1;
    z.m_PaillettenEinrichtung = 2;
    z.m_PaillettenVariante = kVarianteB;
    z.m_Moos = 3;
    z.m_Kopfselektion = 12;
    z.m_Kopfart = 2;
    z.m_LaserModus = 1;
    z.m_LaserStrahl = 1;
    z.m_LaserLayer = 4;
    z.m_Bohrtiefe = 9;
    z.m_Bremswalze = -5;
    z.m_Schnellgang = 1;
    z.m_Schnurhebel = 1;
    z.m_Sperrzeug = 1;
    z.m_Bohrer2 = 1;
    z.m_KleineFadenleiter = 3;
    z.m_GrosseFadenleiter = 11;
    z.m_Tourenaenderung = -7;
    z.m_Bohrrolle = 1;
    z.m_Drehzahl = 180;
    z.m_MaxStich = 90;
    z.m_Rapport = 321;
    struct Fall {
        int code;
        int wert;
    };
    // Nearly every state value is distinct or non-zero, so a code that reads the wrong field tends
    // to show. Signed values pass through unchanged (129 gives -5, 142 gives -7). The needle 7
    // appears under no listed code, and 99 shows that a code can simply yield 0.
    const Fall faelle[] = {
        {1, 0},     {2, 0},     {3, 0},    {4, 1},   {5, 0},    {7, 1},     {11, 0x19},
        {12, 3},    {15, 12},   {16, 0},   {17, 2},  {32, 1},   {33, 1},    {34, 4},
        {128, 9},   {129, -5},  {130, 1},  {131, 1}, {132, 1},  {135, 1},   {136, 3},
        {138, 0},   {141, 11},  {142, -7}, {143, 1}, {254, 180}, {255, 90}, {4097, 0},
        {4098, 321}, {99, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(m_kontext.GetMaschinenFunktion(f.code), f.wert) << f.code;
    }
    EXPECT_TRUE(m_kontext.IsLaserBetrieb());
    // The beam and layer fields keep their values 1 and 4 here, so the result turns on
    // m_LaserModus alone.
    z.m_LaserModus = 0;
    EXPECT_FALSE(m_kontext.IsLaserBetrieb());
}

TEST_F(EingabeMaschineTest, NeedleOfTheElementOrOfTheState) {
    m_kontext.m_Zustand.m_Nadel = 4;
    EXPECT_EQ(m_kontext.GetNadel(), 4);
    CDatenBaustein* block = m_design.NeuerBlock();
    StichDaten wechsel(0, 0);
    // The needle change names 9 while the state holds 4, so the two sources can be told apart
    // below.
    wechsel.SetNadelwechsel(9, 4);
    auto* sonder = new CSonderObject(wechsel);
    block->GetDataList()->AddTail(sonder);
    StichDaten stop(0, 0);
    stop.SetStop(0, 0);
    auto* halt = new CSonderObject(stop);
    block->GetDataList()->AddTail(halt);
    Waehle(block, sonder);
    EXPECT_EQ(m_kontext.GetNadel(), 9);
    // A stop carries no needle, so the query falls back to the state's 4 although an object is
    // selected.
    Waehle(block, halt);
    EXPECT_EQ(m_kontext.GetNadel(), 4);
}

TEST_F(EingabeMaschineTest, DropPendingRestoresTheOldValues) {
    m_kontext.m_nNadelVorWechsel = 2;
    m_kontext.m_Zustand.m_Nadel = 6;
    m_kontext.m_bNadelwechselAusstehend = 1;
    m_kontext.m_bBohrenVorWechsel = 0;
    m_kontext.m_Zustand.m_Bohren = 1;
    m_kontext.m_bBohrwechselAusstehend = 1;
    // Both pending changes are undone by the one call: the needle goes from 6 back to 2, boring
    // from 1 back to 0, and both flags are cleared.
    m_kontext.DropPending();
    EXPECT_EQ(m_kontext.m_Zustand.m_Nadel, 2u);
    EXPECT_EQ(m_kontext.m_Zustand.m_Bohren, 0);
    EXPECT_EQ(m_kontext.m_bNadelwechselAusstehend, 0);
    EXPECT_EQ(m_kontext.m_bBohrwechselAusstehend, 0);
    // Nothing pending: nothing changes.
    m_kontext.m_Zustand.m_Nadel = 8;
    // The flags decide, not the remembered values: since the first call cleared them, needle 8
    // stays.
    m_kontext.DropPending();
    EXPECT_EQ(m_kontext.m_Zustand.m_Nadel, 8u);
}

TEST_F(EingabeMaschineTest, FirstHeadOfAHeadSelection) {
    CKopfSelektionArray koepfe;
    KopfSelektion a;
    a.nummer = 3;
    // Two heads are set so that the expected 5 proves the lowest one is chosen.
    a.SetKopf(5, true);
    a.SetKopf(9, true);
    koepfe.Add(a);
    KopfSelektion leer;
    leer.nummer = 4;
    koepfe.Add(leer);
    // The design holds only a pointer to this local table, so the table must outlive the queries
    // below.
    m_design.m_koepfe = &koepfe;
    struct Fall {
        const char* name;
        int maschinenArt;
        int nummer;
        int kopf;
    };
    // Two different fallbacks: a selection that exists but has no head gives 0, while an unknown
    // number, number 0 or another machine kind gives 1.
    const Fall faelle[] = {
        {"multi-head, known selection", 1, 3, 5},
        {"multi-head, empty mask", 1, 4, 0},
        {"multi-head, unknown selection", 1, 8, 1},
        {"multi-head, no selection", 1, 0, 1},
        {"other machine kind", 0, 3, 1},
    };
    for (const Fall& f : faelle) {
        m_design.m_maschinenArt = f.maschinenArt;
        EXPECT_EQ(m_kontext.GetErsterKopf(f.nummer), f.kopf) << f.name;
    }
    // A context that was never given a view cannot look up a selection, so number 3 yields the
    // fallback 1 instead of 5.
    CEingabeKontext ohneView;
    EXPECT_EQ(ohneView.GetErsterKopf(3), 1);
}

}  // namespace

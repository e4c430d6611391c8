#include <gtest/gtest.h>

#include "RecordFields.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/GradientArea.h"
#include "plenmora/records/GradientStructs.h"
#include "plenmora/records/RasterlinienAbschnitt.h"
#include "plenmora/records/RunningStructs.h"
#include "plenmora/records/VerlaufsRandRecord.h"

using record_fields::Field;

namespace {

template <class R, class D>
void ExpectDefaults(const std::vector<Field<R>>& table, const D& record) {
    for (const Field<R>& field : table) {
        SCOPED_TRACE(field.name);
        EXPECT_STREQ(field.actualType, field.type);
        EXPECT_EQ(field.get(record), field.expected);
    }
}

CSFloatVectArray* Line(float tag, int count = 2) {
    auto* line = new CSFloatVectArray;
    for (int i = 0; i < count; ++i) {
        line->Add(CSFloatVect(tag + float(i), 1.0, PointKind::Straight));
    }
    return line;
}

}  // namespace

TEST(CallRecords, NewRecordsCarryTheirDefaultsAndTypes) {
    {
        SCOPED_TRACE("OutlineFarbverlaufStruct");
        const OutlineFarbverlaufStruct record;
        ExpectDefaults(record_fields::Head(), record);
        ExpectDefaults(record_fields::Outline(), record);
        ExpectDefaults(record_fields::Gradient(), record);
        EXPECT_TRUE(record.m_SchabloneName.IsEmpty());
        EXPECT_EQ(record.m_RandFransenReihe.GetSize(), 0);
        EXPECT_EQ(record.m_Teilungslinien.GetCount(), 0);
        EXPECT_EQ(record.m_Stichdichten.GetSize(), 0);
        EXPECT_EQ(record.m_VerlaufsRaender.GetCount(), 0);
        EXPECT_EQ(record.m_Gebiete.GetCount(), 0);
        EXPECT_EQ(record.m_FVReihe.GetSize(), 0);
    }
    {
        SCOPED_TRACE("SegmentStruct");
        const SegmentStruct record;
        ExpectDefaults(record_fields::Head(), record);
        ExpectDefaults(record_fields::Segment(), record);
    }
    {
        SCOPED_TRACE("CxOutlineStruct");
        const CxOutlineStruct record;
        ExpectDefaults(record_fields::Head(), record);
        EXPECT_EQ(record.m_LagenKurven.GetCount(), 0);
    }
    {
        SCOPED_TRACE("RunningStruct");
        const RunningStruct record;
        ExpectDefaults(record_fields::Running(), record);
        EXPECT_EQ(record.m_Linie.GetSize(), 0);
        EXPECT_EQ(record.m_RunningMakro.GetSize(), 0);
    }
    {
        SCOPED_TRACE("VerlaufsRandRecord");
        const VerlaufsRandRecord record;
        ExpectDefaults(record_fields::Rand(), record);
        EXPECT_EQ(record.m_Stuecke.GetCount(), 0);
    }
    {
        SCOPED_TRACE("VerlaufsRandStueckRecord");
        ExpectDefaults(record_fields::Stueck(), VerlaufsRandStueckRecord());
    }
}

TEST(CallRecords, OutputRecordsStartUnfilled) {
    const CRasterlinienAbschnitt abschnitt;
    EXPECT_EQ(abschnitt.m_ZeilenNr, -1);
    EXPECT_EQ(abschnitt.m_StartPos, -1.0);
    EXPECT_EQ(abschnitt.m_EndePos, -1.0);

    const CFarbVerlaufsRandstueck stueck;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(stueck.m_KonturNr[i], -1);
        EXPECT_EQ(stueck.m_VerzahnungNr[i], -1);
        EXPECT_EQ(stueck.m_LinienNr[i], -1);
        EXPECT_EQ(stueck.m_pKonturen[i], nullptr);
        EXPECT_EQ(stueck.m_pVerzahnungen[i], nullptr);
        EXPECT_EQ(stueck.m_pLinien[i], nullptr);
    }
}

TEST(CallRecords, SectionsGainedByTheArrayAreZero) {
    CLagenAbschnittArray abschnitte;
    abschnitte.SetSize(2);
    abschnitte[1] = CLagenAbschnitt{CSplinePos(3.5, 2, 1), CSplinePos(1.0, -1, 4), 400, 2, 7, 8};
    // Shrinking keeps the block, so the regrown entry reuses the old one's memory.
    abschnitte.SetSize(1);
    abschnitte.SetSize(3);
    for (int i = 1; i < 3; ++i) {
        const CLagenAbschnitt a = abschnitte[i];
        // The positions are packed: their doubles are read by value.
        EXPECT_EQ(double(a.m_Start.t), 0.0);
        EXPECT_EQ(a.m_Start.segment, 0);
        EXPECT_EQ(a.m_Start.tag, 0);
        EXPECT_EQ(double(a.m_Ende.t), 0.0);
        EXPECT_EQ(a.m_Ende.segment, 0);
        EXPECT_EQ(a.m_Ende.tag, 0);
        EXPECT_EQ(a.m_Dichte, 0);
        EXPECT_EQ(a.m_Art, 0);
        EXPECT_EQ(a.m_Wort1, 0);
        EXPECT_EQ(a.m_Wort2, 0);
    }
}

// The resets free what the lists own and leave every scalar alone; the
// sanitizer's leak check sees anything they miss.
TEST(CallRecords, ResetFreesOwnedContentsAndKeepsScalars) {
    OutlineFarbverlaufStruct record;
    record.m_Status = -7;
    record.m_StartPunkt = CFloatVect(3, 4);
    record.m_AktuellesGebiet = 5;
    record.m_Teilungslinien.AddTail(Line(1));
    record.m_MakroKurve.Add(CSFloatVect(1, 1, 0));
    record.m_SchabloneKurve.Add(CSFloatVect(1, 1, 0));
    record.m_AussenKontur.Add(CSFloatVect(1, 1, 0));
    record.m_NebenKonturen.AddTail(Line(2));
    record.m_Loecher.AddTail(Line(3));
    record.m_Richtungslinien.AddTail(Line(4));
    record.m_Inseln.AddTail(Line(5));
    record.m_InselWerte.Add(9);
    record.m_Stichdichten.Add(500);
    record.m_ZeilenUmriss.Add(CSFloatVect(6, 6, 0));
    auto* rand = new VerlaufsRandRecord;
    rand->m_Stuecke.AddTail(new VerlaufsRandStueckRecord);
    record.m_VerlaufsRaender.AddTail(rand);
    auto* liste = new CSFloatVectArrayList;
    liste->AddTail(Line(7));
    record.m_Verzahnungslinien.AddTail(liste);
    record.m_Verlaufslinien.AddTail(Line(8));
    auto* gebiet = new CFarbVerlaufsGebiet;
    gebiet->m_Randstuecke.AddTail(new CFarbVerlaufsRandstueck);
    record.m_Gebiete.AddTail(gebiet);

    ResetOutlineFarbverlaufStruct(record);

    EXPECT_EQ(record.m_Teilungslinien.GetCount(), 0);
    EXPECT_EQ(record.m_MakroKurve.GetSize(), 0);
    EXPECT_EQ(record.m_SchabloneKurve.GetSize(), 0);
    EXPECT_EQ(record.m_AussenKontur.GetSize(), 0);
    EXPECT_EQ(record.m_NebenKonturen.GetCount(), 0);
    EXPECT_EQ(record.m_Loecher.GetCount(), 0);
    EXPECT_EQ(record.m_Richtungslinien.GetCount(), 0);
    EXPECT_EQ(record.m_Inseln.GetCount(), 0);
    EXPECT_EQ(record.m_InselWerte.GetSize(), 0);
    EXPECT_EQ(record.m_Stichdichten.GetSize(), 0);
    EXPECT_EQ(record.m_VerlaufsRaender.GetCount(), 0);
    EXPECT_EQ(record.m_Verzahnungslinien.GetCount(), 0);
    EXPECT_EQ(record.m_Verlaufslinien.GetCount(), 0);
    EXPECT_EQ(record.m_Gebiete.GetCount(), 0);
    // Not among the members a reset frees.
    EXPECT_EQ(record.m_ZeilenUmriss.GetSize(), 1);
    EXPECT_EQ(record.m_Status, -7);
    EXPECT_EQ(record.m_StartPunkt, CFloatVect(3, 4));
    EXPECT_EQ(record.m_AktuellesGebiet, 5);
}

TEST(CallRecords, OwnedListsAreFreedWithTheirRecord) {
    // Destroyed with entries: the leak check fails when anything stays.
    CxOutlineStruct cx;
    auto* kurve = new CLagenKurve;
    kurve->m_Punkte.Add(CSFloatVect(1, 2, 0));
    kurve->m_Abschnitte.SetSize(2);
    cx.m_LagenKurven.AddTail(kurve);
    cx.m_LagenKurven.AddTail(new CLagenKurve);
    cx.m_NebenKonturen.AddTail(Line(1));
    cx.m_Loecher.AddTail(Line(2));
    cx.m_Teilungslinien.AddTail(Line(3));

    RunningStruct running;
    running.m_WeitereKurven.AddTail(Line(4));

    RASTERLINIEN_START_ENDE raster;
    raster.m_StartLinien.AddTail(Line(5));
    raster.m_EndeBlockLinien.AddTail(Line(6));
    raster.m_EndeFlag = 1;
    raster.Reset();
    EXPECT_EQ(raster.m_StartLinien.GetCount(), 0);
    EXPECT_EQ(raster.m_EndeBlockLinien.GetCount(), 0);
    EXPECT_EQ(raster.m_EndeFlag, 0);
    raster.m_EndeLinien.AddTail(Line(7));

    CRasterlinienAbschnListe abschnitte;
    abschnitte.AddTail(new CRasterlinienAbschnitt);
    abschnitte.AddTail(new CRasterlinienAbschnitt);
    abschnitte.DeleteAll();
    EXPECT_EQ(abschnitte.GetCount(), 0);

    cx.m_LagenKurven.DeleteAll();
    EXPECT_EQ(cx.m_LagenKurven.GetCount(), 0);
    cx.m_LagenKurven.AddTail(new CLagenKurve);
}

/*
 * Checks the guard that runs a calculation on a caller's record: it lets a loader fill a parameter
 * object from the record, passes that object to a driver and writes the outcome back. An exception
 * from either step ends in the result 0 instead of reaching the caller, and records with result
 * fields also get a failure status. The tests pass small lambdas as loader and driver and fill the
 * result fields beforehand where they need to see that the guard overwrites them. One test covers
 * the masking of the flag word, which the loader applies itself.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/core/Exceptions.h"
#include "plenmora/exports/PlenmoraExports.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/RunningStructs.h"

namespace {

// A calculation that leaves its mark in the output and the parameter.
int StitchOnce(CFlaechenParameter& parameter, CSFloatVectArray& out) {
    // The stitch shows that the driver ran. The values 2, 17 and -6 differ from the primed 5, 6
    // and 7, so a test can tell whether a field came from the parameter, was cleared or was left
    // alone.
    out.Add(CSFloatVect(1.0, 1.0, 0));
    parameter.SetFehlerKontur(2);
    parameter.SetFehlerPunkt(17);
    parameter.SetFehler(-6);
    return 1;
}

void PrimeResultFields(FlaechenStruct& record) {
    record.m_FehlerKontur = 5;
    record.m_FehlerPunkt = 6;
    record.m_Status = 7;
}

}  // namespace

TEST(ExportFrame, ALoaderThatThrowsGivesZeroAndLoadStatus) {
    struct Case {
        const char* name;
        void (*load)(COutlineParameter&, Outlinestruct&);
    };
    const Case cases[] = {
        {"standard exception",
         [](COutlineParameter&, Outlinestruct&) { throw std::runtime_error("record"); }},
        {"memory exception", [](COutlineParameter&, Outlinestruct&) { throw CMemoryException(); }},
        {"allocation failure", [](COutlineParameter&, Outlinestruct&) { throw std::bad_alloc(); }},
        {"anything", [](COutlineParameter&, Outlinestruct&) { throw 42; }},
        {"after part of the record was loaded",
         [](COutlineParameter& p, Outlinestruct& r) {
             // The record has already been read when this throws, so the guard must give the same
             // result for a half-loaded parameter as for an untouched one.
             p.LoadOutline(r);
             throw CArchiveException(CArchiveException::badIndex);
         }},
    };
    // The thrown int has no exception base class, so only a catch-all handler stops it. The driver
    // must not run after any of these failures, as its parameter may be incomplete.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outlinestruct record;
        PrimeResultFields(record);
        CSFloatVectArray out;
        bool driverRan = false;
        const int result =
            RunGuarded<COutlineParameter>(record, c.load, [&](COutlineParameter& parameter) {
                driverRan = true;
                return StitchOnce(parameter, out);
            });
        EXPECT_EQ(result, 0);
        EXPECT_FALSE(driverRan);
        EXPECT_EQ(out.GetSize(), 0);
        EXPECT_EQ(record.m_FehlerKontur, 0);
        EXPECT_EQ(record.m_FehlerPunkt, 0);
        EXPECT_EQ(record.m_Status, StatusLadeFehler);
        // Pins the number itself, because code that reads the status from the record may compare
        // it with -100 and not with the name.
        EXPECT_EQ(StatusLadeFehler, -100);
    }
}

TEST(ExportFrame, AfterTheCalculationTheRecordGetsTheParametersResults) {
    Outlinestruct record;
    PrimeResultFields(record);
    CSFloatVectArray out;
    const int result = RunGuarded<COutlineParameter>(
        record, [](COutlineParameter& p, Outlinestruct& r) { p.LoadOutline(r); },
        [&](COutlineParameter& parameter) { return StitchOnce(parameter, out); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(out.GetSize(), 1);
    EXPECT_EQ(record.m_FehlerKontur, 2);
    EXPECT_EQ(record.m_FehlerPunkt, 17);
    EXPECT_EQ(record.m_Status, -6);
}

TEST(ExportFrame, TheComplexLoaderReceivesTheMaskedFlags) {
    CxOutlineStruct record;
    // -1 cannot come out of the mask for these flags, so a changed value proves that the loader
    // was called.
    int seen = -1;
    const int flags = 0x30002;
    const int result = RunGuarded<CCxOutlineParameter>(
        record,
        [&](CCxOutlineParameter& p, CxOutlineStruct& r) {
            // 0x30002 keeps only its low 16 bits, 0x0002, before it reaches the parameter.
            seen = MaskPlenmoraFlags(flags);
            p.Load(r, seen);
        },
        [](CCxOutlineParameter&) { return 3; });
    EXPECT_EQ(seen, kFlagSchablone);
    // The driver's return value is passed on as it is, not reduced to 0 or 1.
    EXPECT_EQ(result, 3);
    EXPECT_EQ(record.m_Status, StatusOk);
}

TEST(ExportFrame, SatinResultsFollowTheDriversResult) {
    struct Case {
        const char* name;
        int driverResult;
        int32_t expectedStatus;
    };
    for (const Case& c : {Case{"failed", 0, StatusSegmentFehler}, Case{"stitched", 1, StatusOk}}) {
        SCOPED_TRACE(c.name);
        SegmentStruct record;
        PrimeResultFields(record);
        const int result = RunGuarded<CSegmentParameter>(
            record, [](CSegmentParameter& p, SegmentStruct& r) { p.Load(r); },
            [&](CSegmentParameter& parameter) {
                // The parameter's own error values are set to show that they are not used for this
                // record: the status follows from the driver's 0 or 1, and both position fields
                // become 0.
                parameter.SetFehler(-4);
                parameter.SetFehlerKontur(3);
                return c.driverResult;
            });
        EXPECT_EQ(result, c.driverResult);
        EXPECT_EQ(record.m_FehlerKontur, 0);
        EXPECT_EQ(record.m_FehlerPunkt, 0);
        EXPECT_EQ(record.m_Status, c.expectedStatus);
    }
}

TEST(ExportFrame, RunningRecordHasNoResultFields) {
    RunningStruct record;
    record.m_Linie.Add(CSFloatVect(0, 0, 0));
    const int result = RunGuarded<CRunningParameter>(
        record, [](CRunningParameter&, RunningStruct&) { throw std::logic_error("load"); },
        [](CRunningParameter&) { return 1; });
    // With no status in the record, the return value is the only sign of the failure.
    EXPECT_EQ(result, 0);
    // The parameter never pointed at the record, so its line stays.
    EXPECT_EQ(record.m_Linie.GetSize(), 1);
}

TEST(ExportFrame, AnExceptionOfTheCalculationDoesNotLeaveTheFrame) {
    Outlinestruct record;
    PrimeResultFields(record);
    const int result = RunGuarded<COutlineParameter>(
        record, [](COutlineParameter& p, Outlinestruct& r) { p.LoadOutline(r); },
        [](COutlineParameter&) -> int { throw CMemoryException(); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(record.m_FehlerKontur, 0);
    EXPECT_EQ(record.m_FehlerPunkt, 0);
    // A failed calculation leaves the same status as a failed load, so the status alone does not
    // tell the two apart.
    EXPECT_EQ(record.m_Status, StatusLadeFehler);
}

TEST(ExportFrame, FlagWordKeepsItsLow16Bits) {
    struct Case {
        int flags;
        int expected;
    };
    // The negative int 0xFFFF0002 still gives 2, and 0xFFFF stays 65535 instead of being
    // sign-extended to -1.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{0x10001, 1},
                          Case{int(0xFFFF0002u), 2}, Case{0xFFFF, 0xFFFF}}) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(MaskPlenmoraFlags(c.flags), c.expected);
    }
}

#pragma once
// The design objects' test surroundings: a program profile of the test's own
// in a temporary folder, the process-wide caches and colours as at program
// start, and a stand-in design that the archives carry as their document.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "model/ObjektFarben.h"
#include "model/ProgrammHilfen.h"
#include "model/StichObject.h"
#include "platform/core/Archive.h"
#include "platform/core/Profile.h"
#include "support/ArchiveBytes.h"

// A design with the values the serialisers ask for.
class FakeDesign : public CObject, public CDesignInfo {
public:
    FakeDesign(WORD fileVersion, BOOL mitStichen)
        : m_version(fileVersion), m_mitStichen(mitStichen) {}
    WORD GetFileVersion() const override { return m_version; }
    BOOL IsSticheGespeichert() const override { return m_mitStichen; }
    const CMaschinenZustand& GetAnfangszustand() const override { return m_zustand; }

    WORD m_version;
    BOOL m_mitStichen;
    CMaschinenZustand m_zustand;
};

class ModelUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillet_model_" + std::to_string(::getpid()) + "_" + info->test_suite_name() +
                    "_" + info->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_profil = (m_folder / "Quillet.ini").string();
        SetProgramProfileName(m_profil.c_str());
        ResetProzessZustand();
    }
    void TearDown() override {
        SetProgramProfileName(nullptr);
        ResetProzessZustand();
        std::filesystem::remove_all(m_folder);
    }

    static void ResetProzessZustand() {
        CStichObject::ResetEinstellungen();
        ResetObjektFarben();
        ResetMinimalerStich();
        ResetFreihandEinstellungen();
    }

    // Stores through write with the design as the archive's document.
    template <class Write>
    static test_support::Bytes Store(FakeDesign& design, Write write) {
        return test_support::StoreBytes([&](CArchive& ar) {
            ar.m_pDocument = &design;
            write(ar);
        });
    }
    // Loads through read with the design as document; returns the bytes left.
    template <class Read>
    static size_t Load(FakeDesign& design, test_support::Bytes bytes, Read read) {
        return test_support::LoadBytes(std::move(bytes), [&](CArchive& ar) {
            ar.m_pDocument = &design;
            read(ar);
        });
    }

    std::filesystem::path m_folder;
    std::string m_profil;
};

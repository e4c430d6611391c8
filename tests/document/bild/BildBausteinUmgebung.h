#pragma once
// The picture block's test surroundings: a profile of the test's own, a
// design that the archives carry as their document, pictures made in
// memory, and picture blocks placed without a user (the size dialog is
// answered with Cancel, so the picture keeps its own size).

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../../pictures/PictureFixtures.h"
#include "controls/bilder/PictureUiResources.h"
#include "document/bild/BildBaustein.h"
#include "document/bild/BildDialoge.h"
#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "pictures/DibImage.h"
#include "platform/core/Archive.h"
#include "platform/core/Profile.h"
#include "platform/ui/ModalHook.h"
#include "support/ArchiveBytes.h"

namespace bild_test {

using picture_test::Bytes;

class BildDesign : public CObject, public CDesignInfo {
public:
    explicit BildDesign(WORD fileVersion = 1) : m_version(fileVersion) {}
    WORD GetFileVersion() const override { return m_version; }
    BOOL IsSticheGespeichert() const override { return FALSE; }
    const CMaschinenZustand& GetAnfangszustand() const override { return m_zustand; }

    WORD m_version;
    CMaschinenZustand m_zustand;
};

// The missing-picture question answered from a list of names (empty: the
// user ignores the picture); the colour dialog answers with a table.
class ScriptDialoge : public CBildDialoge {
public:
    std::vector<CString> antworten;
    std::vector<CString> gefragt;
    std::function<bool(BYTE*, int&)> farben;

    bool FrageNachDatei(CString& pfad) override {
        gefragt.push_back(pfad);
        if (gefragt.size() > antworten.size()) {
            return false;
        }
        pfad = antworten[gefragt.size() - 1];
        return true;
    }
    bool UnsichtbareFarben(BYTE palette[256 * 4], int& fuellfarbe) override {
        return farben ? farben(palette, fuellfarbe) : false;
    }
};

// 1 pixel per design unit (10 pixels per millimetre).
constexpr int kPixelProMeter = 10000;

// An 8-bit picture whose pixel (x, y from the top) has the index the
// function gives; the table is `colours` entries of a grey ramp.
inline void MakeIndexed(CDibImage& picture, int width, int height,
                        const std::function<int(int, int)>& index, int colours = 4) {
    const size_t stride = size_t(DibStride(uint64_t(width), 8));
    Bytes bits(stride * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bits[size_t(height - 1 - y) * stride + size_t(x)] = BYTE(index(x, y));
        }
    }
    picture_test::MakePicture(picture, width, height, 8, bits,
                              picture_test::GreyTable(colours, 255 / std::max(colours - 1, 1)));
    picture.SetResolution(kPixelProMeter, kPixelProMeter);
}

// A 24-bit picture from a colour function (x, y from the top).
inline void MakeRgb(CDibImage& picture, int width, int height,
                    const std::function<COLORREF(int, int)>& colour) {
    const size_t stride = size_t(DibStride(uint64_t(width), 24));
    Bytes bits(stride * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            BYTE* p = bits.data() + size_t(height - 1 - y) * stride + size_t(x) * 3;
            const COLORREF c = colour(x, y);
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    }
    picture_test::MakePicture(picture, width, height, 24, bits);
    picture.SetResolution(kPixelProMeter, kPixelProMeter);
}

// A BMP file of an 8-bit picture in the test output folder; its path.
inline std::string WriteIndexedFile(const std::string& name, int width, int height,
                                    const std::function<int(int, int)>& index) {
    CDibImage picture;
    MakeIndexed(picture, width, height, index);
    CMemFile file;
    picture.WriteBmp(file);
    return picture_test::WriteTestFile(name, file.GetBytes());
}

class BildBausteinUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        picture_test::TestApplication();
        static const bool resources = [] {
            AddPictureUiResources();
            AddPictureTexte();
            return true;
        }();
        (void)resources;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillet_bild_" + std::to_string(::getpid()) + "_" + info->test_suite_name() +
                    "_" + info->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_profil = (m_folder / "Quillet.ini").string();
        SetProgramProfileName(m_profil.c_str());
        m_vorher = SetBildDialoge(&m_dialoge);
    }
    void TearDown() override {
        SetBildDialoge(m_vorher);
        SetProgramProfileName(nullptr);
        std::filesystem::remove_all(m_folder);
        for (const std::string& failure : ui::TakeModalFailures()) {
            ADD_FAILURE() << failure;
        }
    }

    // The size dialog of a first load, answered with Cancel.
    static ui::ModalScript::Step GroesseAbbrechen() {
        ui::ModalScript::Step step;
        step.kind = ui::ModalKind::Dialog;
        step.answerAtOnce = true;
        step.answer = 2;  // IDCANCEL
        return step;
    }
    static std::unique_ptr<CBildBaustein> Platziere(const CDibImage& picture) {
        ui::ModalScript script;
        script.Then(GroesseAbbrechen());
        auto block = std::make_unique<CBildBaustein>();
        EXPECT_TRUE(block->SetPicture(picture, 0));
        return block;
    }
    static std::unique_ptr<CBildBaustein> Lade(const std::string& path, BOOL embed = FALSE) {
        ui::ModalScript script;
        script.Then(GroesseAbbrechen());
        auto block = std::make_unique<CBildBaustein>();
        EXPECT_TRUE(block->LoadPicture(path.c_str(), embed, FALSE));
        return block;
    }

    template <class Write>
    static Bytes Store(BildDesign& design, Write write) {
        return test_support::StoreBytes([&](CArchive& ar) {
            ar.m_pDocument = &design;
            write(ar);
        });
    }
    template <class Read>
    static size_t Load(BildDesign& design, Bytes bytes, Read read) {
        return test_support::LoadBytes(std::move(bytes), [&](CArchive& ar) {
            ar.m_pDocument = &design;
            read(ar);
        });
    }

    std::filesystem::path m_folder;
    std::string m_profil;
    ScriptDialoge m_dialoge;
    CBildDialoge* m_vorher = nullptr;
};

}  // namespace bild_test

// The design document as the design objects see it, and its operating mode.

#include <gtest/gtest.h>

#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"

namespace {

using EditDocTest = DocumentUmgebung;

// The serialisers find the design through their archive's document.
TEST_F(EditDocTest, ArchivesReachTheDesign) {
    CEdit_Doc doc;
    // Bytes 4 and 5 hold the file version, low byte first: 0x02 and 0x01 read as 0x0102.
    doc.GetSchablonenBlock()[4] = 0x02;
    doc.GetSchablonenBlock()[5] = 0x01;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    // The cast matters: the archive hands back the base-class part of the document, whose address
    // need not be that of the whole object.
    EXPECT_EQ(GetDesignInfo(ar), static_cast<const CDesignInfo*>(&doc));
    EXPECT_EQ(GetDesignFileVersion(ar), 0x0102);
    EXPECT_FALSE(IsDesignMitStichen(ar));
    EXPECT_EQ(&GetDesignInfo(ar)->GetAnfangszustand(), &doc.GetAnfangszustand());
    ar.Close();
}

TEST_F(EditDocTest, OperatingModeFallsBackToTheMachineFlag) {
    struct Fall {
        WORD wort;
        BYTE kopfMaByte1;
        int erwartet;
    };
    // Words 0 and 168 leave the answer to bit 0x20 of header byte 1: set gives 1, clear gives 0.
    // The words 2 and 169 come back as they are, whatever the bit says.
    for (const Fall f : {Fall{0, 0x00, 0}, Fall{0, 0x20, 1}, Fall{168, 0x20, 1}, Fall{168, 0x00, 0},
                         Fall{2, 0x00, 2}, Fall{2, 0x20, 2}, Fall{169, 0x20, 169}}) {
        CEdit_Doc doc;
        doc.SetBetriebsart(f.wort);
        doc.GetKopfMa()[1] = f.kopfMaByte1;
        EXPECT_EQ(doc.GetBetriebsart(), f.erwartet) << f.wort << " " << int(f.kopfMaByte1);
        // The header keeps the word as it was set, low byte first, even where the answer differs:
        // 168 stays stored while GetBetriebsart gives 1.
        EXPECT_EQ(doc.GetKopfKl()[2] | (doc.GetKopfKl()[3] << 8), f.wort);
    }
}

TEST_F(EditDocTest, NewDocumentHasNoInitialStateAndIsUnmodified) {
    CEdit_Doc doc;
    EXPECT_TRUE(doc.IsOhneAnfangszustand());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetFileVersion(), 0);
    EXPECT_FALSE(doc.IsSticheGespeichert());
}

}  // namespace

// The picture block's archive record, after the block's own: version, file
// name, displayed size, brightness and saturation; from version 3 a flag byte
// and, for a picture stored in the design, the picture as a BMP; from version
// 2 the reference size, the fill colour, the transformed flag and one byte
// per palette entry (1 invisible). A picture that is not stored in the
// design, not from an image and not reduced is written as version 2, which
// older readers take.

#include <cmath>

#include "document/bild/BildBaustein.h"
#include "document/bild/BildDialoge.h"
#include "model/DesignInfo.h"
#include "pictures/DibImage.h"
#include "platform/core/Archive.h"
#include "platform/core/FileAttributes.h"

namespace {

constexpr int kPaletteEntries = 256;
// The flag byte of version 3.
constexpr BYTE kFlagEingebettet = 0x01;
constexpr BYTE kFlagAusBild = 0x03;
constexpr BYTE kFlagBildBit = 0x02;
constexpr BYTE kFlagNichtReduziert = 0x04;
constexpr WORD kVersionOhneFlags = 2;
constexpr WORD kVersionOhneMarken = 1;

// What the block's own record read: a picture loaded while reading places
// itself afresh, the archive's geometry wins.
struct BausteinLage {
    CFloatVect boxMin, boxMax, origin, refPoint;
    CFloatVect frame[4];
    double scaleX = 100.0, scaleY = 100.0, angle = 0.0, slant = 0.0;
};

bool HasPixels(const CDibImage& picture) {
    return picture.IsValid() && picture.GetBits() != nullptr && picture.GetWidth() > 0 &&
           picture.GetHeight() > 0;
}

}  // namespace

void CBildBaustein::Serialize(CArchive& ar) {
    CBaustein::Serialize(ar);
    if (ar.IsStoring()) {
        // A stored picture that could not be read is gone: the record then
        // names the file only, so that it reads back.
        const bool stored = (m_bEmbedded != 0 || m_bFromImage != 0) && HasPixels(*m_pSource);
        // The flag byte only when it carries something: a picture written
        // or the colour reduction. A block whose stored picture is gone
        // writes what a block that names its file writes, so the record
        // reads back to itself.
        const bool flags = stored || m_bReduceColors != 0;
        const WORD version = flags ? kVersion : kVersionOhneFlags;
        ar << version << m_sFileName << m_nWidth << m_nHeight << m_dBrightness << m_dSaturation;
        if (version >= kVersion) {
            BYTE flag = !stored ? 0 : m_bFromImage != 0 ? kFlagAusBild : kFlagEingebettet;
            if (m_bReduceColors == 0) {
                flag |= kFlagNichtReduziert;
            }
            ar << flag;
            if (stored) {
                m_pSource->Serialize(ar);
            }
        }
        ar << m_nRefWidth << m_nRefHeight << m_nFillColor << WORD(m_bTransformed != 0 ? 1 : 0);
        const bool marks = HasPixels(*m_pDisplay) && m_pDisplay->GetBytesPerPixel() == 1;
        const RGBQUAD* table = m_pDisplay->GetColorTable();
        for (int i = 0; i < kPaletteEntries; ++i) {
            ar << BYTE(marks && (table[i].rgbReserved & kColorInvisible) != 0 ? 1 : 0);
        }
        return;
    }

    WORD version = kVersion;
    if (GetDesignFileVersion(ar) != 0) {
        ar >> version;
    }
    ar >> m_sFileName >> m_nWidth >> m_nHeight >> m_dBrightness >> m_dSaturation;
    // A damaged record's values that no dialog could have set adjust nothing.
    if (!std::isfinite(m_dBrightness) || !std::isfinite(m_dSaturation)) {
        m_dBrightness = 0.0;
        m_dSaturation = 1.0;
    }
    BausteinLage lage;
    lage.boxMin = m_BoxMin;
    lage.boxMax = m_BoxMax;
    lage.origin = m_Origin;
    lage.refPoint = m_RefPoint;
    for (int i = 0; i < 4; ++i) {
        lage.frame[i] = m_Frame[i];
    }
    lage.scaleX = m_dScaleX;
    lage.scaleY = m_dScaleY;
    lage.angle = m_dAngle;
    lage.slant = m_dSlant;

    m_bEmbedded = m_bFromImage = m_bReduceColors = 0;
    if (version >= kVersion) {
        BYTE flag = 0;
        ar >> flag;
        m_bEmbedded = BYTE(flag & kFlagEingebettet);
        m_bFromImage = BYTE((flag & kFlagBildBit) != 0 ? 1 : 0);
        m_bReduceColors = BYTE((flag & kFlagNichtReduziert) != 0 ? 0 : 1);
    }
    m_nRefWidth = m_nWidth;
    m_nRefHeight = m_nHeight;
    if (m_bEmbedded != 0 || m_bFromImage != 0) {
        LoadStoredPicture(ar);
    } else {
        LoadReferencedPicture();
    }
    const auto lageZurueck = [this, &lage] {
        m_Origin = lage.origin;
        m_RefPoint = lage.refPoint;
        for (int i = 0; i < 4; ++i) {
            m_Frame[i] = lage.frame[i];
        }
        m_dScaleX = lage.scaleX;
        m_dScaleY = lage.scaleY;
        m_dAngle = lage.angle;
        m_dSlant = lage.slant;
    };
    m_BoxMin = lage.boxMin;
    m_BoxMax = lage.boxMax;
    lageZurueck();
    m_DisplayOffset = CPoint(0, 0);
    m_bTransformed = 0;
    if (version <= kVersionOhneMarken) {
        m_nFillColor = 0;
        return;
    }
    ReadMarks(ar);
    // Rendering the transformed picture again must not move the block: the
    // transformation it repeats is the archived one, and its rounding (or a
    // picture too large to render) would else drift the frame, origin and
    // parameters a little at every save.
    if (m_bTransformed != 0) {
        lageZurueck();
    }
}

void CBildBaustein::LoadStoredPicture(CArchive& ar) {
    m_pSource->Serialize(ar);
    if (!HasPixels(*m_pSource)) {
        // Skipped as unreadable: the block stays, without a picture.
        m_bMissing = 1;
        return;
    }
    m_bLoadedOnce = 1;
    m_bCopyDisplay = 1;
    m_nPixelWidth = m_pSource->GetWidth();
    m_nPixelHeight = m_pSource->GetHeight();
    m_pDisplay->Assign(*m_pSource);
    m_pDisplay->AdjustColors(m_dBrightness, m_dSaturation);
    m_bMissing = 0;
}

// The question for another name ends on Cancel, on an empty name and on the
// same name again; without anyone to ask the picture is missing.
void CBildBaustein::LoadReferencedPicture() {
    CString name = m_sFileName;
    while (!IsRegularFile(name.str().c_str())) {
        CBildDialoge* dialoge = GetBildDialoge();
        CString next = name;
        if (name.IsEmpty() || dialoge == nullptr || !dialoge->FrageNachDatei(next) ||
            next.IsEmpty() || next == name) {
            m_bMissing = 1;
            return;
        }
        name = next;
    }
    m_sFileName = name;
    m_bLoadedOnce = 1;
    m_bCopyDisplay = 1;
    const WORD width = m_nWidth;
    const WORD height = m_nHeight;
    if (!LoadPicture(nullptr, m_bEmbedded, m_bReduceColors)) {
        m_bMissing = 1;
        return;
    }
    m_nWidth = m_nRefWidth = width;
    m_nHeight = m_nRefHeight = height;
    m_pDisplay->AdjustColors(m_dBrightness, m_dSaturation);
}

void CBildBaustein::ReadMarks(CArchive& ar) {
    WORD transformed = 0;
    ar >> m_nRefWidth >> m_nRefHeight >> m_nFillColor >> transformed;
    BYTE invisible[kPaletteEntries];
    for (BYTE& b : invisible) {
        ar >> b;
    }
    m_bTransformed = transformed != 0 ? 1 : 0;
    if (m_bMissing != 0 || !HasPixels(*m_pDisplay)) {
        return;
    }
    if (m_pDisplay->GetBytesPerPixel() == 1) {
        RGBQUAD* table = m_pDisplay->GetColorTable();
        for (int i = 0; i < kPaletteEntries; ++i) {
            table[i].rgbReserved =
                BYTE(invisible[i] != 0 ? table[i].rgbReserved | kColorInvisible
                                       : table[i].rgbReserved & ~kColorInvisible);
        }
        MarkFillColor();
        m_pDisplay->BuildPalette();
    }
    m_pDisplay->UpdateTransparency();
    SetBoxFromSize();
    if (m_bTransformed != 0) {
        SetTransform(m_dScaleX, m_dScaleY, m_dAngle, m_dSlant);
    }
}

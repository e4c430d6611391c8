// The picture block: construction, copying, loading and setting the picture,
// the display and its scaling.

#include "document/bild/BildBaustein.h"

#include <algorithm>
#include <cmath>

#include "controls/bilder/BildSkalierungDlg.h"
#include "controls/bilder/PictureFileDialog.h"
#include "pictures/DibImage.h"
#include "platform/core/FileAttributes.h"
#include "platform/ui/MessageBox.h"

// Holds a picture as an untouched source and a display derived from it, and ties pixels to design
// units. A file or a handed-over image fills the source, the first load settles the design size,
// and PlaceAfterLoad then resets the placement and refreshes the display. Rendering starts from
// the source, so repeated transforms do not add up their losses. The reference size belongs to the
// source pixels, the plain size to the box, and the two are set together wherever a size changes
// here.
IMPLEMENT_SERIAL(CBildBaustein, CBaustein, 1)

namespace {

// Design units (0.1 mm) per metre, and the resolution a picture without one
// stands for (the scaling dialog's default, 90 dpi).
constexpr double kEinheitenProMeter = 10000.0;
// At 90 dpi this is 90 / 0.0254, about 3543 pixels per metre.
constexpr double kVorgabePixelProMeter = CBildSkalierungDlg::kDefaultDpi / 0.0254;
// Tenths of a millimetre per millimetre.
constexpr double kEinheitenProMm = 10.0;

// A size pair that fits the record's 16-bit fields: a pair that would pass
// the largest value is scaled down in proportion instead of wrapping.
void FitSizePair(double& width, double& height) {
    // NaN, infinite and negative values become 0, so the later conversion to WORD is well defined.
    width = std::isfinite(width) && width > 0.0 ? width : 0.0;
    height = std::isfinite(height) && height > 0.0 ? height : 0.0;
    const double largest = std::max(width, height);
    if (largest > CBildBaustein::kMaxDesignSize) {
        // One factor for both sides keeps the proportions: 131070 by 1000 gives 0.5 and becomes
        // 65535 by 500.
        const double factor = CBildBaustein::kMaxDesignSize / largest;
        width *= factor;
        height *= factor;
    }
    width = std::min(std::trunc(width), CBildBaustein::kMaxDesignSize);
    height = std::min(std::trunc(height), CBildBaustein::kMaxDesignSize);
}

bool HasPixels(const CDibImage& picture) {
    return picture.IsValid() && picture.GetBits() != nullptr && picture.GetWidth() > 0 &&
           picture.GetHeight() > 0;
}

}  // namespace

// Both pictures exist from construction to destruction, so the methods test their content and not
// the pointers.
CBildBaustein::CBildBaustein() : m_pSource(new CDibImage), m_pDisplay(new CDibImage) {}

CBildBaustein::~CBildBaustein() {
    delete m_pSource;
    delete m_pDisplay;
}

void CBildBaustein::CopyFrom(const CBildBaustein& source) {
    if (&source == this) {
        return;
    }
    CBaustein::CopyFrom(source);
    // The pixels are copied into this block's own pictures. Sharing the pointers would make two
    // destructors delete the same picture.
    m_pSource->Assign(*source.m_pSource);
    m_pDisplay->Assign(*source.m_pDisplay);
    m_nPixelWidth = source.m_nPixelWidth;
    m_nPixelHeight = source.m_nPixelHeight;
    m_nRefWidth = source.m_nRefWidth;
    m_nRefHeight = source.m_nRefHeight;
    m_nWidth = source.m_nWidth;
    m_nHeight = source.m_nHeight;
    m_nFillColor = source.m_nFillColor;
    m_dBrightness = source.m_dBrightness;
    m_dSaturation = source.m_dSaturation;
    m_sFileName = source.m_sFileName;
    m_bLoadedOnce = source.m_bLoadedOnce;
    m_bCopyDisplay = source.m_bCopyDisplay;
    m_bMissing = source.m_bMissing;
    m_bTransformed = source.m_bTransformed;
    m_nTransformPixelX = source.m_nTransformPixelX;
    m_nTransformPixelY = source.m_nTransformPixelY;
    m_DisplayOffset = source.m_DisplayOffset;
    m_bEmbedded = source.m_bEmbedded;
    m_bFromImage = source.m_bFromImage;
    m_bReduceColors = source.m_bReduceColors;
}

CBaustein* CBildBaustein::Clone() const {
    auto* copy = new CBildBaustein;
    copy->CopyFrom(*this);
    return copy;
}

void CBildBaustein::SetSizes(double width, double height) {
    FitSizePair(width, height);
    m_nWidth = m_nRefWidth = WORD(width);
    m_nHeight = m_nRefHeight = WORD(height);
}

// With no offset, a size of 200 by 100 gives the box (0, -100) to (200, 0). Call this after any
// change to the size or the offset, since the box is not derived on demand.
void CBildBaustein::SetBoxFromSize() {
    const CFloatVect offset(float(m_DisplayOffset.x), float(m_DisplayOffset.y));
    SetBox(offset + CFloatVect(0.0f, -float(m_nHeight)),
           offset + CFloatVect(float(m_nWidth), 0.0f));
}

// Uses the reference size because the source pixels are never transformed: 1000 units across 500
// pixels give 2 units per pixel. The zero tests also protect PixelTransform, which divides by both
// scales.
bool CBildBaustein::SourceScale(double& sx, double& sy) const {
    if (!HasPixels(*m_pSource) || m_nRefWidth == 0 || m_nRefHeight == 0) {
        return false;
    }
    sx = double(m_nRefWidth) / m_pSource->GetWidth();
    sy = double(m_nRefHeight) / m_pSource->GetHeight();
    return true;
}

// Pixels divided by pixels per metre give metres: 300 pixels at 3000 per metre are 0.1 m, or 1000
// units. Each axis falls back to the default resolution on its own.
void CBildBaustein::OwnSize(const CDibImage& picture, double& width, double& height) const {
    const double px =
        picture.GetXPelsPerMeter() > 0 ? picture.GetXPelsPerMeter() : kVorgabePixelProMeter;
    const double py =
        picture.GetYPelsPerMeter() > 0 ? picture.GetYPelsPerMeter() : kVorgabePixelProMeter;
    width = picture.GetWidth() / px * kEinheitenProMeter;
    height = picture.GetHeight() / py * kEinheitenProMeter;
}

// ---- loading ----

bool CBildBaustein::LoadPicture(const char* fileName, BOOL embed, BOOL reduceColors) {
    if (fileName == nullptr || *fileName == '\0') {
        // After the first load an empty name means a reload: the stored name and both choices stay
        // as they are.
        if (m_bLoadedOnce == 0) {
            CPictureFileDialog dialog;
            if (dialog.DoModal() != IDOK) {
                return false;
            }
            m_bEmbedded = dialog.GetSaveInDesign() != 0 ? 1 : 0;
            m_bReduceColors = dialog.GetReduceColors() != 0 ? 1 : 0;
            m_sFileName = dialog.GetPathName();
        }
    } else {
        m_sFileName = fileName;
        m_bEmbedded = embed ? 1 : 0;
        m_bReduceColors = reduceColors ? 1 : 0;
    }
    m_bFromImage = 0;
    // A failed read leaves size, box and display alone, but the name and the flags are already the
    // new ones.
    if (!ReadSource()) {
        return false;
    }
    // Later pictures are fitted into the design size already chosen, whatever their pixel count.
    if (m_bLoadedOnce == 0) {
        AskSize();
    }
    PlaceAfterLoad();
    return true;
}

// Clears the file name and marks the picture as embedded, as there is no file to read it from
// again. From the size question on it follows the same path as LoadPicture.
bool CBildBaustein::SetPicture(const CDibImage& image, int /*option*/) {
    m_sFileName.Empty();
    m_bEmbedded = 1;
    m_bFromImage = 1;
    m_bReduceColors = 0;
    m_pSource->Assign(image);
    if (!HasPixels(*m_pSource)) {
        return false;
    }
    m_pSource->CountUsed();
    m_pSource->BuildPalette();
    m_nPixelWidth = m_pSource->GetWidth();
    m_nPixelHeight = m_pSource->GetHeight();
    if (m_bLoadedOnce == 0) {
        AskSize();
    }
    PlaceAfterLoad();
    return true;
}

// The name comes from a design: only a regular file is opened, never a
// device, pipe or folder that could block or read without end.
bool CBildBaustein::ReadSource() {
    if (!IsRegularFile(m_sFileName.str().c_str())) {
        m_pSource->Clear();
        return false;
    }
    const int status = LoadPictureFile(m_sFileName.str().c_str(), *m_pSource);
    if (status != 0) {
        // A status without a message id fails silently.
        if (const UINT id = GetPictureErrorId(status)) {
            AfxMessageBox(id, MB_OK | MB_ICONEXCLAMATION);
        }
        return false;
    }
    if (!HasPixels(*m_pSource)) {
        return false;
    }
    m_pSource->CountUsed();
    m_pSource->BuildPalette();
    if (m_bReduceColors != 0) {
        m_pSource->ConvertTo8Bit();
    }
    m_nPixelWidth = m_pSource->GetWidth();
    m_nPixelHeight = m_pSource->GetHeight();
    return true;
}

void CBildBaustein::AskSize() {
    double ownWidth = 0.0;
    double ownHeight = 0.0;
    // Taken before the dialog, so that Cancel or an unusable size can fall back on the picture's
    // own resolution.
    OwnSize(*m_pSource, ownWidth, ownHeight);
    CBildSkalierungDlg dialog;
    dialog.m_preview.SetImage(m_pSource);
    if (dialog.DoModal() == IDOK && dialog.m_dWn > 0.0 && dialog.m_dHn > 0.0 &&
        dialog.m_dWo > 0.0 && dialog.m_dHo > 0.0) {
        // The resolution follows the ratio of new to old size, the block the new size itself: from
        // 100 mm to 150 mm the factor is 1.5 and the width 1500 units.
        m_pSource->ScaleResolution(dialog.m_dWn / dialog.m_dWo, dialog.m_dHn / dialog.m_dHo);
        SetSizes(dialog.m_dWn * kEinheitenProMm, dialog.m_dHn * kEinheitenProMm);
    } else {
        SetSizes(ownWidth, ownHeight);
    }
}

void CBildBaustein::PlaceAfterLoad() {
    // The offset must be cleared first, because SetBoxFromSize adds it to the box.
    m_DisplayOffset = CPoint(0, 0);
    SetBoxFromSize();
    // Names the base class on purpose: this class overrides ResetTransform to do nothing.
    CBaustein::ResetTransform();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre, about which ScaleBy
    // later scales.
    m_RefPoint = (m_Frame[0] + m_Frame[2]) * 0.5;
    m_bTransformed = 0;
    if (m_bCopyDisplay != 0) {
        m_pDisplay->Assign(*m_pSource);
    }
    m_bLoadedOnce = 1;
    m_bMissing = 0;
}

// ---- the display ----

void CBildBaustein::SetSourceImage(const CDibImage& image) {
    m_pSource->Assign(image);
    m_nPixelWidth = m_pSource->GetWidth();
    m_nPixelHeight = m_pSource->GetHeight();
    m_pDisplay->Assign(*m_pSource);
    RenderDisplay();
    // Comes last because the rendering takes its pixels from the unadjusted source.
    m_pDisplay->AdjustColors(m_dBrightness, m_dSaturation);
}

// Conjugates the block matrix with the pixel size, so that a rotation stays a rotation on pixels
// that are not square. With sx = 2 and sy = 1, m12 is doubled and m21 halved; with equal scales
// nothing changes. The shift is dropped.
CTransform2D CBildBaustein::PixelTransform(const CTransform2D& matrix, double sx, double sy) const {
    // The rows of a DIB run bottom-up, so pixel space is y-up like the
    // design; only the unequal pixel sizes of the two axes enter.
    return CTransform2D(matrix.m11, matrix.m12 * sx / sy, matrix.m21 * sy / sx, matrix.m22, 0.0,
                        0.0);
}

// Returns 1 in either case, so the result does not tell whether anything was drawn.
int CBildBaustein::RenderDisplay() {
    double sx = 0.0;
    double sy = 0.0;
    if (!SourceScale(sx, sy)) {
        return 1;
    }
    if (!m_pDisplay->IsValid()) {
        // The rendering keeps the display's colour table: start from the source's.
        m_pDisplay->Assign(*m_pSource);
    }
    CTransform2D matrix;
    GetTransform(matrix);
    // If the transform fails, the recorded pixel size stays as it was.
    if (m_pDisplay->Transform(*m_pSource, PixelTransform(matrix, sx, sy))) {
        m_nPixelWidth = m_pDisplay->GetWidth();
        m_nPixelHeight = m_pDisplay->GetHeight();
    }
    m_pDisplay->UpdateTransparency();
    return 1;
}

void CBildBaustein::RestoreDisplay(const CDibImage* image) {
    // Undo replaces the pixels alone; sizes, offset and transform flag are not touched on this
    // path.
    if (image != nullptr) {
        m_pDisplay->Assign(*image);
        return;
    }
    m_pDisplay->Assign(*m_pSource);
    m_nPixelWidth = m_pDisplay->GetWidth();
    m_nPixelHeight = m_pDisplay->GetHeight();
    // The displayed size becomes the reference, so the source now stands for the size last shown.
    m_nRefWidth = m_nWidth;
    m_nRefHeight = m_nHeight;
    // The old offset is saved before it is cleared and then added to the origin, so the picture
    // keeps its place while the box returns to its plain form.
    const CFloatVect offset(float(m_DisplayOffset.x), float(m_DisplayOffset.y));
    m_DisplayOffset = CPoint(0, 0);
    SetBoxFromSize();
    SetOriginRaw(m_Origin + offset);
    CBaustein::ResetTransform();
    m_bTransformed = 0;
}

bool CBildBaustein::ScaleBy(double fx, double fy) {
    if (m_bTransformed != 0) {
        return false;
    }
    // The distance to the reference point is scaled: with the point at 100, the origin at 60 and a
    // factor of 2, the origin moves to 20.
    m_Origin.x = float(m_RefPoint.x + (m_Origin.x - m_RefPoint.x) * fx);
    m_Origin.y = float(m_RefPoint.y + (m_Origin.y - m_RefPoint.y) * fy);
    // Fractions of a unit are cut off, so 333 at 0.5 gives 166, and scaling back by 2 gives 332.
    double width = std::trunc(m_nRefWidth * fx);
    double height = std::trunc(m_nRefHeight * fy);
    FitSizePair(width, height);
    m_nRefWidth = m_nWidth = WORD(width);
    m_nRefHeight = m_nHeight = WORD(height);
    m_pSource->ScaleResolution(fx, fy);
    m_pDisplay->ScaleResolution(fx, fy);
    SetBoxFromSize();
    // The frame runs from the lower left corner through the lower right, upper right and upper
    // left. Without a transform, origin plus box corner is enough.
    m_Frame[0] = m_Origin + m_BoxMin;
    m_Frame[1] = m_Origin + CFloatVect(m_BoxMax.x, m_BoxMin.y);
    m_Frame[2] = m_Origin + m_BoxMax;
    m_Frame[3] = m_Origin + CFloatVect(m_BoxMin.x, m_BoxMax.y);
    return true;
}

bool CBildBaustein::IsIndexedColor() const {
    return HasPixels(*m_pSource) && m_pSource->GetBitCount() <= 8;
}

// The picture block's colours: brightness and saturation, the reduction to
// 256 colours, invisible colours and the fill colour, and the palette state
// the undo commands keep.

#include <algorithm>
#include <cstring>
#include <memory>

#include "controls/bilder/FarbIntensitaetDlg.h"
#include "document/bild/BildBaustein.h"
#include "document/bild/BildDialoge.h"
#include "pictures/DibImage.h"
#include "platform/ui/Wnd.h"

namespace {

// Changes the colours of the display while keeping its marks, which live in the fourth byte of
// each palette entry. Palette pictures get by with a new colour table, whereas others are rendered
// again from the source. Brightness and saturation are applied last, to fresh colours. Most
// changes to the table are followed by BuildPalette and UpdateTransparency or by a new rendering,
// so that the derived data matches it.
constexpr int kPaletteEntries = 256;
// Colours count as the same when the upper four bits of each component agree.
constexpr BYTE kFarbVergleich = 0xF0;

// One byte per pixel means that each pixel is an index into the table, which the marks rely on.
bool IsPalettePicture(const CDibImage& picture) {
    return picture.IsValid() && picture.GetBytesPerPixel() == 1;
}

}  // namespace

// A palette picture keeps its marks in the display's table: the source's
// pixels and colours come over, the marks stay.
void CBildBaustein::CopyPixelsKeepMarks() {
    // The marks are saved first, since both branches below replace the table that holds them.
    BYTE marks[kPaletteEntries] = {};
    const bool hadTable = m_pDisplay->IsValid();
    if (hadTable) {
        const RGBQUAD* table = m_pDisplay->GetColorTable();
        for (int i = 0; i < kPaletteEntries; ++i) {
            marks[i] = BYTE(table[i].rgbReserved & (kColorInvisible | kColorBackground));
        }
    }
    // Old pixels can stay only if they have the source's bit depth; otherwise the source is copied
    // whole.
    if (m_bTransformed != 0 && hadTable && m_pDisplay->GetBitCount() == m_pSource->GetBitCount()) {
        // The rendered pixels stay; only the colours come from the source.
        m_pDisplay->SetColorTable(m_pSource->GetColorTable(), FALSE);
    } else {
        m_pDisplay->Assign(*m_pSource);
    }
    if (hadTable && m_pDisplay->IsValid()) {
        RGBQUAD* table = m_pDisplay->GetColorTable();
        for (int i = 0; i < kPaletteEntries; ++i) {
            // Just the two mark bits are put back; the other flag bits come from the source.
            table[i].rgbReserved =
                BYTE((table[i].rgbReserved & ~(kColorInvisible | kColorBackground)) | marks[i]);
        }
    }
    m_pDisplay->BuildPalette();
    m_pDisplay->UpdateTransparency();
}

void CBildBaustein::SetBrightnessSaturation(double brightness, double saturation) {
    m_dBrightness = brightness;
    m_dSaturation = saturation;
    // Either branch brings back unadjusted colours, so setting the same values twice does not
    // strengthen the effect.
    if (IsPalettePicture(*m_pSource)) {
        CopyPixelsKeepMarks();
    } else {
        RenderDisplay();
    }
    m_pDisplay->AdjustColors(m_dBrightness, m_dSaturation);
}

bool CBildBaustein::EditBrightnessSaturation(CWnd* window) {
    if (m_bMissing != 0 || !m_pDisplay->IsValid()) {
        return false;
    }
    // A true-colour picture is adjusted from its rendering, so the test
    // shows the transformed picture.
    std::unique_ptr<CDibImage> rendered;
    // The plain source serves palette pictures, and also the case where the rendering below fails.
    const CDibImage* source = m_pSource;
    double sx = 0.0;
    double sy = 0.0;
    if (!IsPalettePicture(*m_pSource) && SourceScale(sx, sy)) {
        // Works on a copy, so preparing the dialog does not alter the display.
        rendered = std::make_unique<CDibImage>(*m_pDisplay);
        CTransform2D matrix;
        GetTransform(matrix);
        if (rendered->Transform(*m_pSource, PixelTransform(matrix, sx, sy))) {
            source = rendered.get();
        }
    }
    CFarbIntensitaetDlg dialog(nullptr, window);
    dialog.SetValues(m_dBrightness, m_dSaturation);
    dialog.SetPictures(m_pDisplay, source);
    if (dialog.DoModal() == IDOK) {
        SetBrightnessSaturation(dialog.GetBrightness(), dialog.GetSaturation());
        return true;
    }
    // Cancel stores no values, but a test run still calls for the window to be repainted.
    if (dialog.WasTested() && window != nullptr) {
        window->Invalidate();
    }
    return false;
}

// The flag makes a second call do nothing. Source and display are converted together, so their bit
// depths stay comparable for CopyPixelsKeepMarks.
void CBildBaustein::ReduceColors() {
    if (m_bReduceColors != 0) {
        return;
    }
    m_pSource->ConvertTo8Bit();
    m_pDisplay->ConvertTo8Bit();
    m_bReduceColors = 1;
}

void CBildBaustein::MarkFillColor() {
    if (!IsPalettePicture(*m_pDisplay)) {
        return;
    }
    RGBQUAD* table = m_pDisplay->GetColorTable();
    for (int i = 0; i < kPaletteEntries; ++i) {
        // The old mark is cleared from every entry first, so at most one entry carries the fill
        // mark.
        table[i].rgbReserved = BYTE(table[i].rgbReserved & ~kColorBackground);
    }
    // The index comes from the design: one outside the palette marks nothing.
    if (m_nFillColor < kPaletteEntries) {
        table[m_nFillColor].rgbReserved |= kColorBackground;
    }
}

bool CBildBaustein::EditColors() {
    CBildDialoge* dialoge = GetBildDialoge();
    if (m_bMissing != 0 || !IsPalettePicture(*m_pDisplay) || dialoge == nullptr) {
        return false;
    }
    BildFarbZustand state;
    // The dialog edits this copy, so Cancel leaves the display's table and the fill index
    // untouched.
    GetPalette(state);
    int fill = state.m_nFuellfarbe;
    if (!dialoge->UnsichtbareFarben(state.m_Palette, fill)) {
        return false;
    }
    const WORD old = m_nFillColor;
    // An index of -1 would turn into 65535 here, which MarkFillColor treats as no fill colour.
    m_nFillColor = WORD(fill);
    m_pDisplay->SetColorTable(reinterpret_cast<const RGBQUAD*>(state.m_Palette), FALSE);
    // Has to follow SetColorTable, because the copied entries may still carry the mark of the
    // previous fill colour.
    MarkFillColor();
    m_pDisplay->BuildPalette();
    m_pDisplay->UpdateTransparency();
    // A picture that is not transformed, or whose fill index is unchanged, needs no new rendering:
    // the new table is enough.
    if (m_nFillColor != old && m_bTransformed != 0) {
        RenderDisplay();
    }
    return true;
}

void CBildBaustein::GetPalette(BildFarbZustand& state) const {
    // Without a valid display the state is all zeros plus the fill index, so no stale bytes reach
    // the undo data.
    std::memset(state.m_Palette, 0, sizeof state.m_Palette);
    if (m_pDisplay->IsValid()) {
        std::memcpy(state.m_Palette, m_pDisplay->GetColorTable(), sizeof state.m_Palette);
    }
    state.m_nFuellfarbe = m_nFillColor;
}

void CBildBaustein::SetPalette(const BildFarbZustand& state) {
    // The fill index is restored even when there is no display to colour.
    m_nFillColor = state.m_nFuellfarbe;
    if (!m_pDisplay->IsValid()) {
        return;
    }
    // Copies whole entries, so the invisible and fill marks return with the colours and
    // MarkFillColor is not needed.
    std::memcpy(m_pDisplay->GetColorTable(), state.m_Palette, sizeof state.m_Palette);
    m_pDisplay->CountUsed();
    m_pDisplay->BuildPalette();
    RenderDisplay();
}

// Adds to what the caller's table already holds, so calls for several pictures can share one
// table. Colours added earlier in the same call count as known too.
void CBildBaustein::CollectPaletteColors(BYTE colours[256 * 4]) const {
    if (!IsPalettePicture(*m_pDisplay)) {
        return;
    }
    const RGBQUAD* table = m_pDisplay->GetColorTable();
    const int count = std::min(m_pDisplay->GetColorCount(), kPaletteEntries);
    for (int i = 0; i < count; ++i) {
        const RGBQUAD& c = table[i];
        int free = -1;
        bool known = false;
        for (int j = 0; j < kPaletteEntries && !known; ++j) {
            BYTE* entry = colours + 4 * j;
            if (entry[3] == 0) {
                // The first gap is remembered but the search goes on, as a matching colour may
                // stand behind it.
                free = free < 0 ? j : free;
                continue;
            }
            // Components 0x12 and 0x1F match, as both reduce to 0x10; 0x1F and 0x20 do not, though
            // they are neighbours.
            known = (entry[0] & kFarbVergleich) == (c.rgbBlue & kFarbVergleich) &&
                    (entry[1] & kFarbVergleich) == (c.rgbGreen & kFarbVergleich) &&
                    (entry[2] & kFarbVergleich) == (c.rgbRed & kFarbVergleich);
        }
        // When all 256 entries are taken, a new colour is left out and nothing is overwritten.
        if (!known && free >= 0) {
            BYTE* entry = colours + 4 * free;
            entry[0] = c.rgbBlue;
            entry[1] = c.rgbGreen;
            entry[2] = c.rgbRed;
            entry[3] = 1;
        }
    }
}

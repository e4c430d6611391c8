#pragma once
// The picture window shown while the program starts: the welcome bitmap
// with the program's version in its lower right corner.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Wnd.h"

class CDC;

// The welcome bitmap of the program file.
constexpr UINT kWelcomeBitmapId = 240;
constexpr UINT kWelcomeWndId = 10000;
// Distance of the version text's lower right corner from the bitmap's.
constexpr int kVersionRand = 5;

class CWelcomeWnd : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    // Loads the bitmap from the program's own resources (never from a
    // language module).
    explicit CWelcomeWnd(UINT bitmapId);

    UINT GetBitmapId() const { return m_nBitmapId; }
    bool HasBitmap() const { return m_bitmap.GetSafeHandle() != nullptr; }
    CSize GetBitmapSize() const { return CSize(m_bm.bmWidth, m_bm.bmHeight); }

    using CWnd::Create;
    // A bordered top-level window titled "Quillet Welcome" with id 10000
    // whose client area is the bitmap's size. FALSE without a bitmap.
    virtual BOOL Create();

    // Centred, above every window, shown and on the screen with its
    // picture at once: the start goes on without an event loop for a while.
    void Zeige();

    // The bitmap, and "Version <program version>" in the colour of the
    // bitmap's bottom-right pixel, its lower right corner 5 pixels inside.
    void Zeichne(CDC* dc);

protected:
    void OnPaint();

private:
    UINT m_nBitmapId;
    CBitmap m_bitmap;
    BITMAP m_bm{};
};

// A 24-bit packed DIB (header and bottom-up rows) of the size, each pixel
// given by the function.
std::vector<uint8_t> MakePackedDib24(int width, int height, COLORREF (*pixel)(int x, int y));
std::vector<uint8_t> MakePackedDib24(int width, int height, const std::function<COLORREF(int x, int y)>& pixel);

// Enters the program's welcome bitmap (resource 240) into the program's
// module.
void AddWelcomeBitmapResource();

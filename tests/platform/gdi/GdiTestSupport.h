#pragma once
// A small canvas for pixel tests: a memory context with a 32-bit bitmap,
// and a text picture of its pixels that failures print.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"

#include <QImage>
#include <map>
#include <string>

class Canvas {
public:
    Canvas(int width, int height, COLORREF background = RGB(255, 255, 255), UINT bitsPixel = 32)
        : m_width(width), m_height(height) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(width, height, 1, bitsPixel, nullptr);
        dc.SelectObject(&bitmap);
        Fill(background);
    }

    void Fill(COLORREF color) {
        QImage& image = Image();
        image.fill(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    }

    QImage& Image() { return *dc.GetSurfaceImage(); }

    COLORREF At(int x, int y) const {
        const QRgb p = dc.GetSurfaceImage()->pixel(x, y);
        return RGB(BYTE(qRed(p)), BYTE(qGreen(p)), BYTE(qBlue(p)));
    }

    // One character per pixel, rows separated by '\n': the character given
    // for a pixel's colour, '?' for any other colour.
    std::string Picture(const std::map<COLORREF, char>& legend) const {
        std::string text;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                auto it = legend.find(At(x, y));
                text += it != legend.end() ? it->second : '?';
            }
            text += '\n';
        }
        return text;
    }

    // White '.', black '#', the other named colours by their initial.
    std::string Picture() const {
        return Picture({{RGB(255, 255, 255), '.'},
                        {RGB(0, 0, 0), '#'},
                        {RGB(255, 0, 0), 'r'},
                        {RGB(0, 0, 255), 'b'},
                        {RGB(128, 128, 128), 'g'}});
    }

    CBitmap bitmap;
    CDC dc;

private:
    int m_width;
    int m_height;
};

// The header of a DIB section of the size and depth, without a colour table.
inline BITMAPINFO SectionHeader(int width, int height, WORD bitCount) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitCount;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Joins picture rows given one per string literal line.
inline std::string Rows(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* row : rows) {
        text += row;
        text += '\n';
    }
    return text;
}

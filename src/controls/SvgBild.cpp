/*
 * Renders SVG fragments with Qt and turns the images into packed 24-bit DIBs. SvgDokument wraps a
 * fragment into a full document, SvgBild paints it on the background, SvgStreifen places several
 * such pictures in a row, and BildAlsDib24 converts the finished image.
 */
#include "controls/SvgBild.h"

#include "shell/welcome/WelcomeWnd.h"

#include <string>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// Size and view box carry the same numbers, so one unit in the fragment is one pixel.
std::vector<char> SvgDokument(const char* inhalt, int breite, int hoehe) {
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(breite) +
                       "\" height=\"" + std::to_string(hoehe) + "\" viewBox=\"0 0 " +
                       std::to_string(breite) + " " + std::to_string(hoehe) + "\">";
    text += inhalt != nullptr ? inhalt : "";
    text += "</svg>";
    return std::vector<char>(text.begin(), text.end());
}

QImage SvgBild(const char* inhalt, int breite, int hoehe, COLORREF grund) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    // Filled before any check, so each early return gives a plain background picture.
    bild.fill(QColor(GetRValue(grund), GetGValue(grund), GetBValue(grund)));
    if (inhalt == nullptr || *inhalt == '\0') {
        return bild;
    }
    const std::vector<char> dokument = SvgDokument(inhalt, breite, hoehe);
    QSvgRenderer renderer(QByteArray(dokument.data(), qsizetype(dokument.size())));
    if (!renderer.isValid()) {
        return bild;
    }
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&maler, QRectF(0, 0, breite, hoehe));
    return bild;
}

std::vector<uint8_t> SvgStreifen(const std::vector<const char*>& bilder, int breite, int hoehe,
                                 COLORREF grund) {
    QImage streifen(breite * int(bilder.size()), hoehe, QImage::Format_RGB32);
    streifen.fill(QColor(GetRValue(grund), GetGValue(grund), GetBValue(grund)));
    QPainter maler(&streifen);
    for (size_t i = 0; i < bilder.size(); ++i) {
        // Picture i starts at i * breite: with a width of 16 the third one begins at x = 32.
        maler.drawImage(int(i) * breite, 0, SvgBild(bilder[i], breite, hoehe, grund));
    }
    // Painting has to be finished before the pixels are read.
    maler.end();
    return BildAlsDib24(streifen);
}

std::vector<uint8_t> BildAlsDib24(const QImage& bild) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    return MakePackedDib24(rgb.width(), rgb.height(), [&rgb](int x, int y) {
        // QRgb and COLORREF hold red and blue in opposite byte order, so the channels are repacked
        // one by one.
        const QRgb p = rgb.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    });
}

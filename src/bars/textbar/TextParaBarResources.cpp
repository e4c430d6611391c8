// The text bar's button bitmap (149: needle, alignments, slant and
// thickening, maximum length, divisions, parameters, stop and trim, satin
// and the underlays, drawn here as small pictures of what they do) and the
// labels of its ids where the program has none yet.

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <iterator>
#include <vector>

#include "bars/textbar/SchriftComboBox.h"
#include "bars/textbar/TextParaBar.h"
#include "model/ProgrammHilfen.h"
#include "platform/gdi/Resources.h"
#include "shell/welcome/WelcomeWnd.h"

namespace {

// Paints the text bar's button pictures in code and registers them, together with fallback labels,
// as resources of the program module. AddTextParaBarResources builds the bitmap with TextPixel as
// its pixel source; TextPixel reads the one strip image that TextStrip paints on first use, cell
// by cell, through TextZeichneBild. The size constants below tie painting and registration
// together, so both sides have to keep using the same ones.
constexpr int kTextBildW = 16;
constexpr int kTextBildH = 15;
// Indices run from 0 to 36, so the strip is 37 * 16 = 592 pixels wide.
constexpr int kTextBilder = 37;
const QColor kTextTinte(0, 0, 128);
const QColor kTextRot(176, 0, 0);
const QColor kTextGrau(192, 192, 192);

// Horizontal text lines of the alignment pictures: left, centre or right.
void TextZeilen(QPainter& p, int art) {
    const int laengen[] = {12, 8, 11, 6};
    for (int i = 0; i < 4; ++i) {
        const int l = laengen[i];
        // Lines stay within columns 2 to 13. The line of length 6 starts at 2, 5 or 8 for left,
        // centre and right; the one of length 12 starts at 2 in all three.
        const int x = art == 0 ? 2 : art == 1 ? 8 - l / 2 : 14 - l;
        p.drawLine(x, 3 + i * 3, x + l - 1, 3 + i * 3);
    }
}

// A letter "A" leaning by dx, drawn thick or thin.
void TextBuchstabe(QPainter& p, int dx, qreal breite) {
    // The pen set here stays on the painter after the call. Only the top of the letter moves by
    // dx; the feet stay put and the crossbar follows by half.
    p.setPen(QPen(kTextTinte, breite));
    p.drawLine(QPointF(3, 13), QPointF(8 + dx, 2));
    p.drawLine(QPointF(8 + dx, 2), QPointF(13, 13));
    p.drawLine(QPointF(5 + dx / 2.0, 9), QPointF(11 + dx / 2.0, 9));
}

// A little satin column: zigzag between two rails.
void TextSatin(QPainter& p, int oben, int unten, int schritt) {
    // Only whole zigzags are drawn, none past column 14: a step of 4 gives three peaks, a step of
    // 2 gives six. The step must be positive or the loop would not end.
    for (int x = 2; x + schritt <= 14; x += schritt) {
        p.drawLine(x, unten, x + schritt / 2, oben);
        p.drawLine(x + schritt / 2, oben, x + schritt, unten);
    }
}

void TextZeichneBild(QPainter& p, int index) {
    // Coordinates are local to one 16 x 15 cell, because the caller has already moved the origin.
    // Cases may change pen and brush freely, since the caller restores the painter after each
    // picture.
    p.setPen(QPen(kTextTinte, 1));
    switch (index) {
    case 0:  // next needle
        p.drawLine(4, 13, 11, 2);
        p.drawEllipse(10, 1, 3, 2);
        p.setPen(kTextRot);
        p.drawLine(9, 11, 14, 11);
        p.drawLine(12, 9, 14, 11);
        p.drawLine(12, 13, 14, 11);
        break;
    case 1: case 2: case 3:
        TextZeilen(p, index - 1);
        break;
    case 34:  // vertical
        for (int i = 0; i < 4; ++i) {
            // The lines end alternately at row 12 and row 8, like uneven text turned on its side.
            p.drawLine(3 + i * 3, 2, 3 + i * 3, 12 - (i % 2) * 4);
        }
        break;
    case 4:  // standard slant
        TextBuchstabe(p, 0, 1);
        break;
    case 5:  // standard thickening
        TextBuchstabe(p, 0, 2);
        break;
    case 9:  // parameters
        p.drawRect(2, 2, 11, 10);
        p.drawLine(4, 5, 11, 5);
        p.drawLine(4, 8, 9, 8);
        break;
    case 11:  // no division: plain satin
        TextSatin(p, 3, 11, 4);
        break;
    case 12: case 13: case 14: case 15: case 16:
        TextSatin(p, 3, 11, 4);
        p.setPen(kTextRot);
        // Index 12 gets one red tick and index 16 gets five, over the same satin. The fifth covers
        // columns 14 and 15, the last that fit in the cell.
        for (int i = 0; i <= index - 12; ++i) {
            p.drawLine(2 + i * 3, 7 + (i % 2), 3 + i * 3, 7 + (i % 2));
        }
        break;
    case 17:  // stop
        // The brush would also fill the shapes of later pictures, such as the rings of 18, if the
        // caller did not restore the painter.
        p.setBrush(kTextRot);
        p.drawRect(4, 3, 7, 8);
        break;
    case 18:  // trim
        p.drawLine(3, 3, 12, 12);
        p.drawLine(12, 3, 3, 12);
        p.drawEllipse(1, 10, 3, 3);
        p.drawEllipse(11, 10, 3, 3);
        break;
    case 19:  // repeat directory
        p.drawRect(2, 2, 11, 10);
        for (int y = 4; y <= 10; y += 3) {
            p.drawLine(4, y, 11, y);
        }
        break;
    case 21:  // maximum text length
        p.drawLine(1, 7, 14, 7);
        p.drawLine(1, 4, 1, 10);
        p.drawLine(14, 4, 14, 10);
        p.drawLine(3, 5, 1, 7);
        p.drawLine(3, 9, 1, 7);
        p.drawLine(12, 5, 14, 7);
        p.drawLine(12, 9, 14, 7);
        break;
    case 22: case 26:  // satin
        TextSatin(p, 2, 12, 2);
        break;
    case 25:  // running stitch
        for (int x = 2; x < 14; x += 4) {
            p.drawLine(x, 7, x + 2, 7);
        }
        break;
    case 27:  // no underlay
        p.setPen(kTextGrau.darker(150));
        p.drawRect(3, 3, 9, 8);
        break;
    case 28: case 29: case 30: case 31: case 32: {
        p.setPen(QColor(0, 112, 0));
        // The flags combine into five pictures: 28 centre line, 29 outline, 30 zigzag, 31 centre
        // line with zigzag, 32 outline with zigzag.
        const bool kontur = index == 29 || index == 32;
        const bool mitte = index == 28 || index == 31;
        const bool zickzack = index >= 30;
        if (kontur) {
            p.drawRect(2, 2, 11, 10);
        }
        if (mitte) {
            p.drawLine(2, 7, 13, 7);
        }
        if (zickzack) {
            for (int x = 3; x < 12; x += 3) {
                p.drawLine(x, 4, x + 1, 10);
                p.drawLine(x + 1, 10, x + 3, 4);
            }
        }
        break;
    }
    default: {
        // Images without a picture of their own: their number as dots.
        p.setPen(QColor(64, 64, 64));
        // Six bits cover numbers up to 63, enough for every index in the strip. The lowest bit is
        // on the left: 20 is 16 + 4, so bits 2 and 4 put dots at columns 7 and 11.
        for (int bit = 0; bit < 6; ++bit) {
            if ((index >> bit & 1) != 0) {
                p.drawPoint(3 + bit * 2, 7);
            }
        }
        break;
    }
    }
}

const QImage& TextStrip() {
    // Painted once, at the first call, and kept until the program ends; TextPixel can therefore
    // ask for single pixels without repainting anything.
    static const QImage strip = [] {
        QImage image(kTextBilder * kTextBildW, kTextBildH, QImage::Format_RGB32);
        image.fill(kTextGrau);
        QPainter p(&image);
        for (int i = 0; i < kTextBilder; ++i) {
            p.save();
            // The clip is given in strip coordinates, so it has to come before the translate;
            // after it, the offset would count twice. It keeps a stroke that leaves its cell out
            // of the neighbouring picture.
            p.setClipRect(i * kTextBildW, 0, kTextBildW, kTextBildH);
            p.translate(i * kTextBildW, 0);
            TextZeichneBild(p, i);
            p.restore();
        }
        return image;
    }();
    return strip;
}

COLORREF TextPixel(int x, int y) {
    const QRgb rgb = TextStrip().pixel(x, y);
    // QRgb holds red in its higher colour byte and COLORREF in its lowest, so the channels are
    // repacked one by one.
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Labels (status text, line break, label) of ids the program has no text for.
const StringResource kTextBarTexte[] = {
    {32909, "\nSchriftart"},
    {33116, "\nTextvorlage"},
    {32913, "\nGr\xF6\xDF" "e"},
    {32895, "\nlinksb\xFCndig"},
    {32908, "\nzentriert"},
    {32899, "\nrechtsb\xFCndig"},
    {33269, "\nsenkrecht"},
    {32918, "\nStandardlage"},
    {32915, "\nKursivlage"},
    {32917, "\nStandardverdickung"},
    {32914, "\nVerdickung in % (VF) oder mm (TT + PF)"},
    {33159, "\nMax. Textl\xE4nge"},
    {33160, "\nMax. Textl\xE4nge"},
    {32981, "\nTeilung"},
    {33117, "\nUnterlegertyp"},
    {32910, "\nParameter"},
    {32849, "\nPlattstich"},
    {32959, "\nSteppstich"},
    {33154, "\nKein Unterleger"},
    {33122, "\nMittellinienunterleger"},
    {32911, "\nKontur"},
    {32912, "\nZickzack"},
    {33152, "\nMittel + Zickzack"},
    {33153, "\nRand + Zickzack"},
};

}  // namespace

void AddTextParaBarResources() {
    const HINSTANCE module = gdi::ModuleHandle(gdi::kProgramModule);
    for (const StringResource& text : kTextBarTexte) {
        // A text that already exists wins; the table only fills ids whose string is empty. A
        // second call therefore leaves the labels as they are.
        if (LoadResString(text.id).IsEmpty()) {
            gdi::SetStringResource(module, text.id, text.text);
        }
    }
    // Width and height must equal those of the strip, or TextPixel would be asked for pixels
    // outside the image.
    const std::vector<uint8_t> dib = MakePackedDib24(kTextBilder * kTextBildW, kTextBildH, &TextPixel);
    gdi::AddBitmapResource(module, CTextParaBar::kBitmap, dib.data(), dib.size());
    AddSchriftComboResources();
}

// Text output and measuring of CDC. Glyphs are rendered by Qt into a
// one-bit mask in device pixels and painted through the clip region like
// every other figure, so text honours clipping, bottom-up DIB sections and
// monochrome bitmaps alike.

#include "platform/gdi/DC.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/CodePage.h"
#include "platform/gdi/DCImpl.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/FontMapping.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// Average character widths between default tab stops.
constexpr int kDefaultTabChars = 8;
// A glyph pixel is set where Qt's one-bit rendering left coverage.
constexpr int kInkAlpha = 128;

// A run of text at an offset (device pixels) from the start of its line.
struct TextPiece {
    int offset;
    QString text;
};

// One line of text: its pieces, its advance width and the underlines of
// "&" prefixes (offset, length), all in device pixels.
struct TextLine {
    std::vector<TextPiece> pieces;
    int width = 0;
    std::vector<std::pair<int, int>> underlines;
};

// Where and how a line is drawn.
struct TextPlacement {
    QPoint reference;  // device pixels
    UINT align = TA_LEFT | TA_TOP;
    double angle = 0.0;  // radians, counter-clockwise on the screen
    bool background = false;
    std::optional<QRegion> clip;  // device pixels, on top of the context's clip
};

// Built anew from the selected font and the current scales, so a change of font or mapping takes
// effect on the next call. Callers create one and use it for both measuring and drawing, which
// keeps the two consistent.
gdi::DeviceFont CurrentFont(const CDC::Impl& impl) {
    return gdi::DeviceFont(impl.state.font->m_logFont, impl.state.mapping.ScaleX(),
                           impl.state.mapping.ScaleY());
}

TextLine PlainLine(const gdi::DeviceFont& font, const QString& text) {
    TextLine line;
    line.width = font.Advance(text);
    line.pieces.push_back({0, text});
    return line;
}

// The sign of the scale is dropped because these are sizes, not positions: 30 pixels at a scale of
// -1.5 are 20 units. A zero scale gives 0 instead of a division by zero. Callers round the result
// themselves.
double DeviceToLogical(int pixels, double scale) {
    const double magnitude = std::fabs(scale);
    return magnitude > 0 ? pixels / magnitude : 0.0;
}

// The counterpart of DeviceToLogical, again without the sign, but rounded here: 7 units at 1.5 are
// 10.5 and become 11 pixels.
int LogicalToDevice(double units, double scale) {
    return int(std::lround(units * std::fabs(scale)));
}

// The offset of the cell's top-left corner from the reference point, in
// the line's own axes (u along the baseline, v down through the glyphs).
QPoint CellOrigin(const gdi::DeviceFont& font, int width, UINT align) {
    int u = 0;
    // The alignment values share bits: TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE
    // that of TA_BOTTOM. The whole value must therefore be compared and the wider one tested
    // first, or centred text would be taken for right-aligned. Left and top are zero and remain as
    // the default.
    if ((align & TA_CENTER) == TA_CENTER) {
        u = -(width / 2);
    } else if ((align & TA_RIGHT) == TA_RIGHT) {
        u = -width;
    }
    int v = 0;
    if ((align & TA_BASELINE) == TA_BASELINE) {
        v = -font.Ascent();
    } else if ((align & TA_BOTTOM) == TA_BOTTOM) {
        v = -font.Height();
    }
    return {u, v};
}

// Draws one line: the background cell (OPAQUE), then the glyphs and the
// prefix underlines in the text colour.
void PaintLine(const CDC::Impl& impl, const gdi::DeviceFont& font, const TextLine& line,
               const TextPlacement& place) {
    QImage* surface = impl.Surface();
    if (surface == nullptr) {
        return;
    }
    QRegion clip = impl.EffectiveClip();
    if (place.clip.has_value()) {
        clip &= *place.clip;
    }
    if (clip.isEmpty()) {
        return;
    }
    const QPoint origin = CellOrigin(font, line.width, place.align);
    const double c = std::cos(place.angle);
    const double s = std::sin(place.angle);
    // Rotates a point of the line's axes around the reference point, with device y growing
    // downwards. At 90 degrees (c = 0, s = 1) it gives (x + v, y - u): the baseline climbs the
    // screen and the bottoms of the glyphs face right.
    auto toDevice = [&](double u, double v) {
        return QPointF(place.reference.x() + u * c + v * s, place.reference.y() - u * s + v * c);
    };
    const double u0 = origin.x();
    const double v0 = origin.y();
    const double u1 = u0 + line.width;
    const double v1 = v0 + font.Height();
    const QPolygonF cell({toDevice(u0, v0), toDevice(u1, v0), toDevice(u1, v1), toDevice(u0, v1)});

    // Glyphs may overhang their cell (italics, accents): one cell height of
    // margin around it.
    const int margin = font.Height();
    // Cutting the area to the bounds of the clip keeps the mask and the glyph image small, however
    // long the text is or how far it runs out of view.
    const QRect area =
        cell.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin) &
        clip.boundingRect();
    if (area.isEmpty()) {
        return;
    }
    gdi::Mask mask(area);
    // The background is marked first, so the glyph pixels set later as kPen replace it where they
    // overlap.
    if (place.background) {
        gdi::FillPolygons(mask, {cell}, false, gdi::kBrush);
    }

    QImage glyphs(area.size(), QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // rows are read below.
        QPainter painter(&glyphs);
        // Antialiasing is off because the mask holds whole pixels only; soft edges would have to
        // be cut at the threshold anyway.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        // Pixel (0, 0) of the image stands for the top-left corner of the area. With the reference
        // at (100, 50) and the corner at (88, 38), the origin moves to (12, 12). Translating
        // before rotating makes the text turn around the reference point.
        painter.translate(QPointF(place.reference - area.topLeft()));
        // QPainter takes degrees and turns clockwise on the screen, while the angle is in radians
        // and counter-clockwise, hence the factor and the minus sign.
        painter.rotate(-place.angle * 180.0 / M_PI);
        painter.setFont(font.Font());
        // The colour has no influence on the result, because only the alpha of the image is read;
        // the real text colour comes from the PaintSource.
        painter.setPen(Qt::white);
        // drawText expects the baseline, while v0 is the top of the cell, so the ascent is added.
        const double baseline = v0 + font.Ascent();
        for (const TextPiece& piece : line.pieces) {
            painter.drawText(QPointF(u0 + piece.offset, baseline), piece.text);
        }
        for (const auto& [offset, length] : line.underlines) {
            painter.fillRect(QRectF(u0 + offset, baseline + font.UnderlinePosition(), length, 1),
                             Qt::white);
        }
    }
    for (int y = 0; y < glyphs.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(glyphs.constScanLine(y));
        for (int x = 0; x < glyphs.width(); ++x) {
            if (qAlpha(row[x]) >= kInkAlpha) {
                // Image coordinates are shifted back to device coordinates, in which the mask is
                // addressed.
                mask.Set(area.left() + x, area.top() + y, gdi::kPen);
            }
        }
    }

    gdi::PaintSource source;
    // Here the pen stands for the text colour and the brush for the background colour, matching
    // the kPen and kBrush marks in the mask.
    source.pen = gdi::RgbFromColorRef(impl.Resolve(impl.state.textColor));
    source.brush = gdi::RgbFromColorRef(impl.Resolve(impl.state.bkColor));
    // Solid style and R2_COPYPEN are fixed, so the context's own brush and raster operation do not
    // affect text.
    source.brushStyle = BS_SOLID;
    source.rop2 = R2_COPYPEN;
    gdi::Rasterizer rasterizer(*surface, clip, source, impl.SurfaceBottomUp());
    rasterizer.Apply(mask);
}

// Draws a line at a logical point with the context's alignment, and moves
// the current position past it under TA_UPDATECP.
BOOL DrawLineAt(CDC::Impl& impl, const gdi::DeviceFont& font, int x, int y, const TextLine& line,
                std::optional<QRegion> clip) {
    if (impl.Surface() == nullptr) {
        return FALSE;
    }
    // Under TA_UPDATECP the line starts at the current position, and x and y are ignored.
    const bool updateCp = (impl.state.textAlign & TA_UPDATECP) != 0;
    const POINT reference = impl.ToDevice(updateCp ? impl.state.position : POINT{x, y});
    TextPlacement place;
    place.reference = QPoint(reference.x, reference.y);
    place.align = impl.state.textAlign;
    place.angle = font.Angle();
    place.background = impl.state.bkMode == OPAQUE;
    place.clip = std::move(clip);
    PaintLine(impl, font, line, place);
    if (updateCp) {
        const POINT end{int(std::lround(reference.x + line.width * std::cos(place.angle))),
                        int(std::lround(reference.y - line.width * std::sin(place.angle)))};
        impl.state.position = impl.state.mapping.ToLogical(end);
    }
    return TRUE;
}

// The text shown for a DrawText string and the index of the character an
// "&" prefix underlines (-1 for none).
struct PrefixedText {
    QString text;
    qsizetype underlined = -1;
};

// A double "&" yields one plain character, and the last single prefix wins. "A&&B &File" becomes
// "A&B File" with index 4.
PrefixedText StripPrefixes(const QString& text) {
    PrefixedText result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&') {
                // The index refers to the shown text, not the source, so it is taken from the
                // result's length just before the character is appended.
                result.underlined = result.text.size();
            }
        } else if (text[i] == u'&') {
            continue;  // a last lone "&" shows nothing
        }
        result.text += text[i];
    }
    return result;
}

// A line of a DrawText layout: a range of the shown text.
struct LineRange {
    qsizetype start;
    qsizetype length;
};

// Breaks a paragraph at blanks so that its lines fit `width` where they can.
void BreakWords(const gdi::DeviceFont& font, const QString& text, qsizetype start, qsizetype end,
                int width, std::vector<LineRange>& lines) {
    qsizetype lineStart = start;
    qsizetype lineEnd = start;  // end of the last word that fits
    qsizetype i = start;
    while (i < end) {
        qsizetype wordEnd = i;
        while (wordEnd < end && text[wordEnd] == u' ') {
            ++wordEnd;
        }
        while (wordEnd < end && text[wordEnd] != u' ') {
            ++wordEnd;
        }
        const int advance = font.Advance(text.mid(lineStart, wordEnd - lineStart));
        // The second condition demands an earlier word on the line. A single word wider than the
        // rectangle therefore stays whole and overflows instead of producing an empty line.
        if (advance > width && lineEnd > lineStart) {
            lines.push_back({lineStart, lineEnd - lineStart});
            lineStart = lineEnd;
            // The blanks at the break belong to neither line, so the new line starts flush with
            // its word.
            while (lineStart < end && text[lineStart] == u' ') {
                ++lineStart;
            }
        }
        lineEnd = wordEnd;
        i = wordEnd;
    }
    // The rest of the paragraph forms the last line. An empty paragraph gives a range of length 0,
    // which keeps the height of a blank line.
    lines.push_back({lineStart, end - lineStart});
}

std::vector<LineRange> LayOut(const gdi::DeviceFont& font, const QString& text, UINT format,
                              int width) {
    std::vector<LineRange> lines;
    if ((format & DT_SINGLELINE) != 0) {
        // Word breaking is ignored here, and the line breaks are turned into blanks by FormatText
        // beforehand.
        lines.push_back({0, text.size()});
        return lines;
    }
    qsizetype start = 0;
    // The comparison includes the text's size, so empty text gives one empty line and text ending
    // in a line break gets a further empty one.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') {
            ++end;
        }
        if ((format & DT_WORDBREAK) != 0) {
            BreakWords(font, text, start, end, width, lines);
        } else {
            lines.push_back({start, end - start});
        }
        if (end >= text.size()) {
            break;
        }
        // A CR followed by LF counts as one break, while either alone also ends a line. "a\r\nb"
        // gives the ranges (0, 1) and (3, 1).
        start =
            end + ((text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1);
    }
    return lines;
}

int FormatText(CDC::Impl& impl, const QString& source, LPRECT lpRect, UINT format) {
    const gdi::DeviceFont font = CurrentFont(impl);
    const Mapping& mapping = impl.state.mapping;
    const QRect box = impl.DeviceRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    // Negative sizes are raised to zero, so the layout and the clip region work with a valid,
    // possibly empty, rectangle.
    const QRect area(box.topLeft(), QSize(std::max(0, box.width()), std::max(0, box.height())));

    PrefixedText shown;
    if ((format & DT_NOPREFIX) != 0) {
        shown.text = source;
    } else {
        shown = StripPrefixes(source);
    }
    if ((format & DT_SINGLELINE) != 0) {
        // Each character is replaced by exactly one blank, so the index of the underlined
        // character remains valid.
        shown.text.replace(u'\r', u' ').replace(u'\n', u' ');
    }
    const std::vector<LineRange> ranges = LayOut(font, shown.text, format, area.width());
    const int lineHeight = font.Height();
    const int totalHeight = lineHeight * int(ranges.size());
    int maxWidth = 0;
    // The widest line is measured as laid out and may exceed the rectangle, for instance with a
    // long unbroken word.
    for (const LineRange& range : ranges) {
        maxWidth = std::max(maxWidth, font.Advance(shown.text.mid(range.start, range.length)));
    }

    // Measuring returns before anything is drawn and needs no surface. Only the right and bottom
    // edges are rewritten; left and top stay as the anchor.
    if ((format & DT_CALCRECT) != 0) {
        // On a mapping with a flipped axis the rectangle must grow the other way in logical units.
        // With top 0, a height of 30 pixels and a vertical scale of -1.5, bottom becomes -20,
        // while the returned height is the positive 20.
        const int sx = mapping.ScaleX() < 0 ? -1 : 1;
        const int sy = mapping.ScaleY() < 0 ? -1 : 1;
        lpRect->right =
            lpRect->left + sx * int(std::lround(DeviceToLogical(maxWidth, mapping.ScaleX())));
        lpRect->bottom =
            lpRect->top + sy * int(std::lround(DeviceToLogical(totalHeight, mapping.ScaleY())));
        return int(std::lround(DeviceToLogical(totalHeight, mapping.ScaleY())));
    }

    int top = area.top();
    // Vertical alignment applies to single lines only; several lines start at the top. A 16 pixel
    // line centred in a height of 40 begins 12 pixels down.
    if ((format & DT_SINGLELINE) != 0) {
        if ((format & DT_VCENTER) != 0) {
            top = area.top() + (area.height() - totalHeight) / 2;
        } else if ((format & DT_BOTTOM) != 0) {
            top = area.top() + area.height() - totalHeight;
        }
    }
    std::optional<QRegion> clip;
    if ((format & DT_NOCLIP) == 0) {
        clip = QRegion(area);
    }
    // Alignment and angle keep their defaults, because the position computed below is already the
    // top-left corner of each line. The context's text alignment therefore has no part in this
    // layout.
    TextPlacement place;
    place.background = impl.state.bkMode == OPAQUE;
    place.clip = clip;
    // Without a surface the painting is skipped, but the height is still returned.
    if (impl.Surface() != nullptr) {
        for (size_t i = 0; i < ranges.size(); ++i) {
            const LineRange& range = ranges[i];
            TextLine line = PlainLine(font, shown.text.mid(range.start, range.length));
            // Only the line whose range holds the prefixed character gets the underline. An index
            // of -1 lies before every range and matches none.
            if (shown.underlined >= range.start && shown.underlined < range.start + range.length) {
                // The offset is the width of the text before the character within its own line,
                // not from the start of the whole string.
                const int offset =
                    font.Advance(shown.text.mid(range.start, shown.underlined - range.start));
                line.underlines.emplace_back(offset,
                                             font.Advance(QString(shown.text[shown.underlined])));
            }
            int left = area.left();
            if ((format & DT_CENTER) != 0) {
                left = area.left() + (area.width() - line.width) / 2;
            } else if ((format & DT_RIGHT) != 0) {
                left = area.left() + area.width() - line.width;
            }
            place.reference = QPoint(left, top + lineHeight * int(i));
            PaintLine(impl, font, line, place);
        }
    }
    // The result runs from the top of the rectangle to the bottom of the text, so it includes the
    // vertical shift: 12 + 16 = 28 pixels in the centred case, then converted to logical units.
    return int(std::lround(DeviceToLogical(top - area.top() + totalHeight, mapping.ScaleY())));
}

// All negative counts are passed on as the same value, -1.
QString ByteText(LPCTSTR text, int nCount) {
    return gdi::FromAnsi(text, nCount < 0 ? -1 : nCount);
}

}  // namespace

UINT CDC::SetTextAlign(UINT nFlags) {
    // The previous flags are returned, which GrayString uses to restore them.
    return std::exchange(m_impl->state.textAlign, nFlags);
}

UINT CDC::GetTextAlign() const {
    return m_impl->state.textAlign;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
    if (lpszString == nullptr) {
        return FALSE;
    }
    const gdi::DeviceFont font = CurrentFont(*m_impl);
    return DrawLineAt(*m_impl, font, x, y, PlainLine(font, ByteText(lpszString, nCount)),
                      std::nullopt);
}

BOOL CDC::TextOut(int x, int y, const CString& str) {
    return TextOut(x, y, str, str.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                     const int* lpDxWidths) {
    if (m_impl->Surface() == nullptr) {
        return FALSE;
    }
    std::optional<QRegion> clip;
    if (lpRect != nullptr) {
        const QRect box =
            m_impl->DeviceRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
        // The rectangle is filled before the text, and also when there is no text at all. Both
        // options act only when a rectangle is given.
        if ((nOptions & ETO_OPAQUE) != 0) {
            CBrush background(m_impl->state.bkColor);
            FillRect(lpRect, &background);
        }
        if ((nOptions & ETO_CLIPPED) != 0) {
            clip = QRegion(box);
        }
    }
    // A call that only fills the rectangle is a success, not an error.
    if (lpszString == nullptr || nCount == 0) {
        return TRUE;
    }
    const gdi::DeviceFont font = CurrentFont(*m_impl);
    const QString text = ByteText(lpszString, int(nCount));
    TextLine line;
    if (lpDxWidths == nullptr) {
        line = PlainLine(font, text);
    } else {
        // The position is summed in logical units and rounded anew for each character, so rounding
        // errors do not build up. Spacings of 3 at scale 1.5 give the offsets 0, 5, 9, 14 rather
        // than 0, 5, 10, 15.
        double position = 0.0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            line.pieces.push_back(
                {LogicalToDevice(position, m_impl->state.mapping.ScaleX()), QString(text[i])});
            // The spacing array is read only up to nCount entries, even if the converted text has
            // more characters.
            position += i < qsizetype(nCount) ? lpDxWidths[i] : 0;
        }
        // The line's width is the sum of the given spacings instead of the font's advance;
        // alignment, the opaque background and the current position follow it.
        line.width = LogicalToDevice(position, m_impl->state.mapping.ScaleX());
    }
    return DrawLineAt(*m_impl, font, x, y, line, clip);
}

CSize CDC::TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                         const int* lpnTabStopPositions, int nTabOrigin) {
    if (lpszString == nullptr) {
        return CSize(0, 0);
    }
    const gdi::DeviceFont font = CurrentFont(*m_impl);
    const double scaleX = m_impl->state.mapping.ScaleX();
    const QString text = ByteText(lpszString, nCount);
    // Stops in device pixels from the line's start.
    const int origin = LogicalToDevice(double(x) - nTabOrigin, scaleX);
    // Finds the next stop to the right of a position. One given stop is a regular spacing, several
    // are a list of fixed stops, and with none the default spacing applies.
    auto nextStop = [&](int position) {
        int spacing = kDefaultTabChars * font.AverageCharWidth();
        if (nTabPositions == 1 && lpnTabStopPositions != nullptr) {
            spacing = LogicalToDevice(lpnTabStopPositions[0], scaleX);
        } else if (nTabPositions > 1 && lpnTabStopPositions != nullptr) {
            for (int i = 0; i < nTabPositions; ++i) {
                // The first stop in list order beyond the position is taken, so the list has to be
                // ascending for it to be the nearest.
                const int stop = LogicalToDevice(lpnTabStopPositions[i], scaleX) - origin;
                if (stop > position) {
                    return stop;
                }
            }
            return position;  // past the last stop a tab does nothing
        }
        // Guards the division below, for instance against a given spacing that rounds to zero
        // pixels.
        if (spacing <= 0) {
            return position;
        }
        const int fromOrigin = position + origin;
        // Rounds up to the next multiple of the spacing, measured from the tab origin. With
        // spacing 64, origin 10 and position 60, 70 / 64 + 1 = 2 gives 128 - 10 = 118. A position
        // exactly on a stop moves on to the next one, so a tab still advances.
        return (fromOrigin / spacing + 1) * spacing - origin;
    };
    TextLine line;
    int position = 0;
    qsizetype start = 0;
    // The loop runs one step past the last character so that the final piece is stored like one
    // ended by a tab, but without moving to another stop.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\t') {
            continue;
        }
        const QString piece = text.mid(start, i - start);
        line.pieces.push_back({position, piece});
        position += font.Advance(piece);
        if (i < text.size()) {
            position = nextStop(position);
        }
        start = i + 1;
    }
    line.width = position;
    // The result is not used: the size is returned even if there is no surface to draw on.
    DrawLineAt(*m_impl, font, x, y, line, std::nullopt);
    return CSize(int(std::lround(DeviceToLogical(line.width, scaleX))),
                 int(std::lround(DeviceToLogical(font.Height(), m_impl->state.mapping.ScaleY()))));
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    if (lpszString == nullptr || lpRect == nullptr) {
        return 0;
    }
    return FormatText(*m_impl, ByteText(lpszString, nCount), lpRect, nFormat);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str, str.GetLength(), lpRect, nFormat);
}

int CDC::DrawTextW(LPCWSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    if (lpszString == nullptr || lpRect == nullptr) {
        return 0;
    }
    qsizetype length = nCount;
    // Here a negative count means that the string ends with a zero, so its length is counted in
    // UTF-16 units. The text is already Unicode and bypasses the conversion in ByteText.
    if (nCount < 0) {
        length = 0;
        while (lpszString[length] != 0) {
            ++length;
        }
    }
    return FormatText(*m_impl, QString::fromUtf16(lpszString, length), lpRect, nFormat);
}

BOOL CDC::GrayString(CBrush* pBrush, GRAYSTRINGPROC lpfnOutput, LPARAM lpData, int nCount, int x,
                     int y, int /*nWidth*/, int /*nHeight*/) {
    // A callback does the output itself, and its result is returned unchanged; the colour, mode
    // and alignment below are not set for it.
    if (lpfnOutput != nullptr) {
        return lpfnOutput(m_hDC, lpData, nCount);
    }
    // Without a callback, lpData is the address of the text itself.
    const char* text = reinterpret_cast<const char*>(lpData);
    if (text == nullptr) {
        return FALSE;
    }
    COLORREF color = GetSysColor(COLOR_GRAYTEXT);
    if (pBrush != nullptr) {
        // The brush supplies only its colour; if it cannot be looked up, the system's grey
        // remains.
        if (auto brush = gdi::Lookup<BrushData>(pBrush->m_hObject)) {
            color = brush->m_color;
        }
    }
    const int savedMode = SetBkMode(TRANSPARENT);
    const COLORREF savedColor = SetTextColor(color);
    // Besides fixing left and top, this clears TA_UPDATECP, so the text really starts at x and y
    // and the current position is not moved. All three settings are restored afterwards, whatever
    // TextOut returned.
    const UINT savedAlign = SetTextAlign(TA_LEFT | TA_TOP);
    const BOOL result = TextOut(x, y, text, nCount <= 0 ? -1 : nCount);
    SetTextAlign(savedAlign);
    SetTextColor(savedColor);
    SetBkMode(savedMode);
    return result;
}

int CDC::Escape(int /*nEscape*/, int /*nCount*/, LPCSTR /*lpszInData*/, LPVOID /*lpOutData*/) {
    // Zero is the answer Windows gives for an escape that is not implemented.
    return 0;
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
    if (lpszString == nullptr) {
        return CSize(0, 0);
    }
    // Measures the text as one line and needs no surface. Tabs get no stops here, unlike in
    // TabbedTextOut.
    const gdi::DeviceFont font = CurrentFont(*m_impl);
    const Mapping& mapping = m_impl->state.mapping;
    return CSize(int(std::lround(DeviceToLogical(font.Advance(ByteText(lpszString, nCount)),
                                                 mapping.ScaleX()))),
                 int(std::lround(DeviceToLogical(font.Height(), mapping.ScaleY()))));
}

CSize CDC::GetTextExtent(const CString& str) const {
    return GetTextExtent(str, str.GetLength());
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
    if (lpMetrics == nullptr) {
        return FALSE;
    }
    const gdi::DeviceFont font = CurrentFont(*m_impl);
    const Mapping& mapping = m_impl->state.mapping;
    // Heights and widths use separate converters because the two axes of the mapping may have
    // different scales.
    auto y = [&](int pixels) {
        return LONG(std::lround(DeviceToLogical(pixels, mapping.ScaleY())));
    };
    auto x = [&](int pixels) {
        return LONG(std::lround(DeviceToLogical(pixels, mapping.ScaleX())));
    };
    const LOGFONT& logFont = font.LogFont();
    TEXTMETRIC metrics{};
    metrics.tmHeight = y(font.Height());
    metrics.tmAscent = y(font.Ascent());
    metrics.tmDescent = y(font.Descent());
    // The part of the cell height beyond the em size: a height of 16 with an em of 13 gives 3. It
    // is held at zero when the em is the larger one.
    metrics.tmInternalLeading = y(std::max(0, font.Height() - font.EmPixels()));
    metrics.tmExternalLeading = y(font.ExternalLeading());
    metrics.tmAveCharWidth = x(font.AverageCharWidth());
    metrics.tmMaxCharWidth = x(font.MaxCharWidth());
    // FW_DONTCARE is only a request, so it is reported as the normal weight.
    metrics.tmWeight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight;
    metrics.tmDigitizedAspectX = gdi::kScreenDpi;
    metrics.tmDigitizedAspectY = gdi::kScreenDpi;
    metrics.tmFirstChar = 0x20;
    metrics.tmLastChar = 0xFF;
    metrics.tmDefaultChar = 0x1F;
    metrics.tmBreakChar = 0x20;
    metrics.tmItalic = logFont.lfItalic;
    metrics.tmUnderlined = logFont.lfUnderline;
    metrics.tmStruckOut = logFont.lfStrikeOut;
    // Outline fonts: TMPF_VECTOR | TMPF_TRUETYPE, and the low bit set for a
    // variable pitch, with the family bits of the request.
    const bool fixedPitch = gdi::FamilyForFace(logFont.lfFaceName) == u"Liberation Mono";
    // The low bit has the reverse of its name's sense, so a fixed pitch leaves it clear. A fixed
    // font requested with family bits 0x30 gives 0x36, a variable one with 0x20 gives 0x27. The
    // mask 0xF0 removes the pitch bits of the request, which must not override the measured ones.
    metrics.tmPitchAndFamily =
        BYTE((fixedPitch ? 0 : 1) | 0x02 | 0x04 | (logFont.lfPitchAndFamily & 0xF0));
    metrics.tmCharSet = logFont.lfCharSet;
    *lpMetrics = metrics;
    return TRUE;
}

/*
 * Draws one picture fitted into the control, zoomed and shifted, with an optional measuring line
 * on top. PictureRectFor turns client size, picture size, zoom and offset into the picture's
 * rectangle; painting, measuring and rescaling all rely on it, so they agree on where the picture
 * lies. The line is held in client pixels, which is why zoom and offset are changed through
 * Rescale, which moves the line along. The picture is either borrowed or owned, as m_bOwnsPicture
 * records, and only an owned one is deleted.
 */
#include "controls/bilder/PicturePreview.h"

#include "controls/bilder/PictureUiResources.h"
#include "pictures/DibImage.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/TextTypes.h"
#include "platform/ui/PaintDC.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

BEGIN_MESSAGE_MAP(CPicturePreview, CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace {

// Half away from zero, as the layout of the fitted picture rounds.
int RoundHalfAway(double value) {
    // 2.5 gives 3 and -2.5 gives -3, so equal distances on both sides of zero stay equal.
    return int(value < 0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

// A distance multiplied, truncated toward zero.
CPoint Scaled(const SIZE& distance, double factor) {
    return CPoint(int(distance.cx * factor), int(distance.cy * factor));
}

// The part (top-down pixel rectangle) of a bottom-up picture of whole bytes
// per pixel as a picture of its own: drawing converts the whole picture it
// is given, and a zoomed preview shows only a small part of a big one.
bool CopyPart(const CDibImage& picture, const CRect& area, CDibImage& part) {
    const BITMAPINFO* info = picture.GetInfo();
    const int bytes = picture.GetBitCount() / 8;
    // The copy below addresses pixels by byte offset and counts rows from the bottom, so other
    // formats are refused; DrawPicture then draws from the whole picture instead.
    if (info == nullptr || picture.GetBits() == nullptr || picture.IsCompressed() ||
        info->bmiHeader.biHeight <= 0 || picture.GetBitCount() % 8 != 0 || bytes < 1) {
        return false;
    }
    std::vector<BYTE> header(kDibHeaderBlock, 0);
    std::memcpy(header.data(), info, kDibHeaderBlock);
    auto* partInfo = reinterpret_cast<BITMAPINFO*>(header.data());
    partInfo->bmiHeader.biWidth = area.Width();
    partInfo->bmiHeader.biHeight = area.Height();
    // The copied size belongs to the whole picture; 0 is allowed for uncompressed bits.
    partInfo->bmiHeader.biSizeImage = 0;
    const size_t stride = size_t(DibStride(uint64_t(area.Width()), picture.GetBitCount()));
    const size_t sourceStride = size_t(picture.GetStride());
    std::vector<BYTE> bits(stride * size_t(area.Height()), 0);
    const int height = picture.GetHeight();
    for (int row = 0; row < area.Height(); ++row) {
        // Row 0 in memory is the lowest row. In a picture 100 high, the area from 20 to 30 starts
        // at stored row 70, which is row 29 from the top, and ends at stored row 79, which is row
        // 20. The part is therefore bottom-up as well.
        const BYTE* from = picture.GetBits() + size_t(height - area.bottom + row) * sourceStride +
                           size_t(area.left) * size_t(bytes);
        std::memcpy(bits.data() + size_t(row) * stride, from, size_t(area.Width()) * size_t(bytes));
    }
    return part.LoadInfoAndBits(partInfo, bits.data()) != FALSE;
}

}  // namespace

CPicturePreview::CPicturePreview() = default;

CPicturePreview::~CPicturePreview() {
    DeleteOwnedPicture();
}

// Leaves no picture and no ownership behind, so a second call does nothing. A borrowed picture is
// merely forgotten.
void CPicturePreview::DeleteOwnedPicture() {
    if (m_bOwnsPicture && m_pPicture != nullptr) {
        delete m_pPicture;
    }
    m_pPicture = nullptr;
    m_bOwnsPicture = 0;
}

void CPicturePreview::Repaint() {
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

void CPicturePreview::SetImage(CDibImage* picture) {
    // Compared before anything is deleted. Passing the picture already shown deletes and repaints
    // nothing, but the preview gives up ownership of it.
    const bool changed = picture != m_pPicture;
    if (changed) {
        DeleteOwnedPicture();
    }
    m_bOwnsPicture = 0;
    m_pPicture = picture;
    if (changed) {
        Repaint();
    }
}

void CPicturePreview::SetImageCopy(const CDibImage& picture) {
    if (m_pPicture == nullptr) {
        m_pPicture = new CDibImage;
        m_bOwnsPicture = 1;
    }
    if (m_pPicture != &picture) {
        m_pPicture->Assign(picture);
    }
    Repaint();
}

// The caller may fill the returned picture, but the preview is not told and must be invalidated by
// the caller. A newly made one is empty, so HasPicture decides by validity and size, not by the
// pointer alone.
CDibImage* CPicturePreview::GetImage() {
    if (m_pPicture == nullptr) {
        m_pPicture = new CDibImage;
        m_bOwnsPicture = 1;
    }
    return m_pPicture;
}

// A picture of no width or height counts as none: the layout divides by both.
BOOL CPicturePreview::HasPicture() const {
    return m_pPicture != nullptr && m_pPicture->IsValid() && m_pPicture->GetWidth() > 0 &&
           m_pPicture->GetHeight() > 0;
}

int CPicturePreview::GetImageWidth() const {
    return HasPicture() ? m_pPicture->GetWidth() : 0;
}

int CPicturePreview::GetImageHeight() const {
    return HasPicture() ? m_pPicture->GetHeight() : 0;
}

void CPicturePreview::SetMode(int mode) {
    switch (mode) {
    case kModePan:
    case kModeZoom:
        m_nMode = mode;
        break;
    // The starting line is level and runs at the height of the picture's centre, so it depends on
    // the window size, zoom and offset at this moment.
    case kModeLine: {
        m_nMode = kModeLine;
        const CRect picture = GetPictureRect();
        const int y = picture.CenterPoint().y;
        m_ptLineStart = CPoint(0, y);
        m_ptLineEnd = CPoint(picture.right, y);
        Repaint();
        break;
    }
    case kModeLineKeep:
        m_nMode = kModeLine;
        break;
    default:
        break;
    }
    // Reached for unknown modes too, which otherwise change nothing. A drag begun in one mode must
    // not continue in another.
    m_nDragState = kDragIdle;
}

void CPicturePreview::SetView(double zoom, CPoint offset) {
    Rescale(zoom, offset);
    Repaint();
}

void CPicturePreview::GetView(double& zoom, CPoint& offset) const {
    zoom = m_dZoom;
    offset = m_ptOffset;
}

void CPicturePreview::AddLinkedPreview(CPicturePreview* preview) {
    // Null and repeated previews are ignored. The list holds bare pointers, so a linked preview
    // has to stay alive as long as PropagateView may run.
    if (preview != nullptr && m_linked.Find(preview) == nullptr) {
        m_linked.AddTail(preview);
    }
}

void CPicturePreview::PropagateView() {
    POSITION pos = m_linked.GetHeadPosition();
    while (pos != nullptr) {
        // The cast relies on AddLinkedPreview being the one place that fills the list. SetView
        // does not propagate further, so two previews linked to each other cause no endless
        // recursion.
        static_cast<CPicturePreview*>(m_linked.GetNext(pos))->SetView(m_dZoom, m_ptOffset);
    }
}

CRect CPicturePreview::GetPictureRect() const {
    return PictureRectFor(m_dZoom, m_ptOffset);
}

CRect CPicturePreview::PictureRectFor(double zoom, CPoint offset) const {
    CRect client(0, 0, 0, 0);
    if (m_hWnd != nullptr) {
        GetClientRect(&client);
    }
    // Through the queries, which a preview of other content answers.
    const double w = HasPicture() ? GetImageWidth() : 0;
    const double h = HasPicture() ? GetImageHeight() : 0;
    // Without a picture the whole client area stands in, so callers still get a usable centre.
    if (w <= 0 || h <= 0) {
        return client;
    }
    const int wc = client.Width();
    const int hc = client.Height();
    CRect rect = client;
    // A picture relatively taller than the client fills its height, any other its width; wc is
    // tested first because it is the divisor. A 400 by 100 picture in a 300 by 200 client gets
    // height 75, top 63 (62.5 rounded) and bottom 137, so equal margins win over the exact height.
    if (wc > 0 && h / w > double(hc) / wc) {
        const double width = hc * w / h;
        rect.left = RoundHalfAway((wc - width) * 0.5);
        rect.right = wc - rect.left;
    } else {
        const double height = wc * h / w;
        rect.top = RoundHalfAway((hc - height) * 0.5);
        rect.bottom = hc - rect.top;
    }
    const int width = rect.Width();
    const int height = rect.Height();
    // Growth is split evenly, so zooming keeps the centre and only the offset moves it. The 300 by
    // 74 rectangle at zoom 2 grows by 150 and 37 on each side, to -150..450 and 26..174.
    const int growX = (int(width * zoom) - width) / 2;
    const int growY = (int(height * zoom) - height) / 2;
    rect.InflateRect(growX, growY);
    rect.OffsetRect(offset.x, offset.y);
    return rect;
}

double CPicturePreview::GetLineFraction() const {
    const CRect picture = GetPictureRect();
    if (picture.Width() == 0) {
        return 1.0;
    }
    const double dx = m_ptLineEnd.x - m_ptLineStart.x;
    const double dy = m_ptLineEnd.y - m_ptLineStart.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // A line this short is treated as not drawn, and the full width is reported instead.
    if (length < kMinLinePixels) {
        return 1.0;
    }
    // Line and rectangle are both in client pixels, so the zoom cancels out: 150 of 300 pixels
    // gives 0.5, as does 300 of 600 after zooming to 2. The width is the measure for steep lines
    // too.
    return length / picture.Width();
}

void CPicturePreview::Rescale(double zoom, CPoint offset) {
    const double factor = m_dZoom != 0.0 ? zoom / m_dZoom : 1.0;
    // The old centre must be taken before zoom and offset change, the new one after. Going from
    // zoom 1 to 2 with the centre moving from (150,100) to (160,100), a start at (100,100) lies 50
    // left of the centre, then 100, and ends at (60,100).
    const CPoint oldCentre = GetPictureRect().CenterPoint();
    const CPoint start = Scaled(m_ptLineStart - oldCentre, factor);
    const CPoint end = Scaled(m_ptLineEnd - oldCentre, factor);
    m_dZoom = zoom;
    m_ptOffset = offset;
    const CPoint newCentre = GetPictureRect().CenterPoint();
    m_ptLineStart = newCentre + start;
    m_ptLineEnd = newCentre + end;
}

// --- painting ---------------------------------------------------------------

BOOL CPicturePreview::OnEraseBkgnd(CDC*) {
    return TRUE;  // OnPaint fills the whole client area
}

void CPicturePreview::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    dc.IntersectClipRect(&client);
    if (!HasPicture()) {
        DrawEmpty(dc, client);
        return;
    }
    DrawPicture(dc, client);
    // Equal ends mean that there is no line.
    if (m_ptLineStart != m_ptLineEnd) {
        DrawMeasuringLine(dc);
    }
}

// Zoomed in, only the part of the picture inside the client area is drawn:
// the preview repaints on every mouse move while the user pans.
void CPicturePreview::DrawPicture(CDC& dc, const CRect& client) const {
    const CRect rect = GetPictureRect();
    CRect visible;
    if (!visible.IntersectRect(&rect, &client)) {
        return;
    }
    if (visible == rect) {
        m_pPicture->Draw(&dc, rect, nullptr);
        return;
    }
    const int w = GetImageWidth();
    const int h = GetImageHeight();
    const double sx = double(w) / rect.Width();
    const double sy = double(h) / rect.Height();
    // Rounded outward so that partly visible pixels are included. A picture 100 wide drawn 600
    // wide from -100 in a client 300 wide needs pixels 16 to 67, since the exact limits are 16.7
    // and 66.7.
    const int x0 = std::max(0, int(std::floor((visible.left - rect.left) * sx)));
    const int x1 = std::min(w, int(std::ceil((visible.right - rect.left) * sx)));
    const int y0 = std::max(0, int(std::floor((visible.top - rect.top) * sy)));
    const int y1 = std::min(h, int(std::ceil((visible.bottom - rect.top) * sy)));
    // Recomputed from the whole pixels to keep the scale unchanged: pixels 16 to 67 of that
    // example cover -4 to 302. The overhang is cut off by the clip rectangle set in OnPaint.
    const CRect dest(rect.left + RoundHalfAway(x0 / sx), rect.top + RoundHalfAway(y0 / sy),
                     rect.left + RoundHalfAway(x1 / sx), rect.top + RoundHalfAway(y1 / sy));
    CDibImage part;
    if (CopyPart(*m_pPicture, CRect(x0, y0, x1, y1), part)) {
        part.Draw(&dc, dest, nullptr);
        return;
    }
    // The source's rows count from the bottom in a bottom-up picture.
    const bool bottomUp = m_pPicture->GetInfo()->bmiHeader.biHeight > 0;
    const int ySource = bottomUp ? h - y1 : y0;
    const RECT source{x0, ySource, x1, ySource + (y1 - y0)};
    m_pPicture->Draw(&dc, dest, &source);
}

// The line white and wide under black and thin, so that it shows on any
// picture; a black cross and a white plus outline mark each end.
void CPicturePreview::DrawMeasuringLine(CDC& dc) const {
    CPen wide(PS_SOLID, 3, RGB(255, 255, 255));
    CPen thin(PS_SOLID, 1, RGB(0, 0, 0));
    CPen outline(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* old = dc.SelectObject(&wide);
    dc.MoveTo(m_ptLineStart);
    dc.LineTo(m_ptLineEnd);
    dc.SelectObject(&thin);
    dc.MoveTo(m_ptLineStart);
    dc.LineTo(m_ptLineEnd);
    constexpr int kCross = 5;
    constexpr int kHalf = 1;
    constexpr int kArm = 6;
    for (const CPoint& p : {m_ptLineStart, m_ptLineEnd}) {
        dc.SelectObject(&thin);
        dc.MoveTo(p.x - kCross, p.y);
        dc.LineTo(p.x + kCross, p.y);
        dc.MoveTo(p.x, p.y - kCross);
        dc.LineTo(p.x, p.y + kCross);
        dc.SelectObject(&outline);
        // The outline runs 2 pixels beside the black cross and 6 pixels out, just past its arms of
        // 5. The last point repeats the first, because Polyline does not close the figure.
        const POINT plus[] = {
            {p.x - kHalf - 1, p.y - kArm},     {p.x + kHalf + 1, p.y - kArm},     {p.x + kHalf + 1, p.y - kHalf - 1},
            {p.x + kArm, p.y - kHalf - 1},     {p.x + kArm, p.y + kHalf + 1},     {p.x + kHalf + 1, p.y + kHalf + 1},
            {p.x + kHalf + 1, p.y + kArm},     {p.x - kHalf - 1, p.y + kArm},     {p.x - kHalf - 1, p.y + kHalf + 1},
            {p.x - kArm, p.y + kHalf + 1},     {p.x - kArm, p.y - kHalf - 1},     {p.x - kHalf - 1, p.y - kHalf - 1},
            {p.x - kHalf - 1, p.y - kArm},
        };
        dc.Polyline(plus, int(std::size(plus)));
    }
    // The pens are destroyed at the end of this method, so none may remain selected.
    dc.SelectObject(old);
}

// Both diagonals and the text, word-wrapped, centred as a block.
void CPicturePreview::DrawEmpty(CDC& dc, const CRect& client) const {
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&black);
    dc.MoveTo(client.left, client.top);
    dc.LineTo(client.right, client.bottom);
    dc.MoveTo(client.right, client.top);
    dc.LineTo(client.left, client.bottom);
    dc.SelectObject(old);
    if (m_strText.IsEmpty()) {
        return;
    }
    CFont* font = GetFont();
    CFont* oldFont = font != nullptr ? dc.SelectObject(font) : nullptr;
    CRect block = client;
    // Only measures the wrapped text. DrawText centres vertically for single lines only, so the
    // block is placed by hand: 48 pixels of text in a height of 200 run from 76 to 124.
    dc.DrawText(m_strText, &block, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    const int height = block.Height();
    // Measuring may have changed the rectangle's width; the full client width is needed again for
    // DT_CENTER.
    block = client;
    block.top = client.top + (client.Height() - height) / 2;
    block.bottom = block.top + height;
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(m_strText, &block, DT_WORDBREAK | DT_CENTER);
    if (oldFont != nullptr) {
        dc.SelectObject(oldFont);
    }
}

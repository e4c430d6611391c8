/*
 * Copies one cell of a bitmap strip to a device context through a temporary memory context, and
 * frees the bitmap once it is drawn.
 */
#include "model/blocks/SymbolGlyph.h"

#include <algorithm>

#include "model/blocks/DeviceMapping.h"
#include "model/darstellung/GeraeteEinheiten.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Resources.h"

void DrawSymbolGlyph(CDC* dc, CFloatVect punkt, int zelle, int breite, int hoehe, UINT bitmapId) {
    if (dc == nullptr || zelle < 0) {
        return;
    }
    const CPoint p = LogicalToDeviceFloat(*dc, punkt);
    GeraeteEinheiten einheiten(*dc);
    const HBITMAP handle = LoadBitmap(nullptr, MAKEINTRESOURCE(bitmapId));
    if (handle == nullptr) {
        return;
    }
    CBitmap bitmap;
    bitmap.Attach(handle);
    CDC speicher;
    if (speicher.CreateCompatibleDC(dc)) {
        CBitmap* alt = speicher.SelectObject(&bitmap);
        const int spalte = zelle % kSymbolSpalten;
        // Cell 45 is column 5 of row 2; cell 85 is column 5 too, but its row 4 is held at 3.
        const int zeile = std::min(zelle / kSymbolSpalten, kSymbolZeilen - 1);
        dc->BitBlt(p.x, p.y - hoehe, breite, hoehe, &speicher, spalte * breite, zeile * hoehe,
                   SRCCOPY);
        // GDI does not delete a bitmap that is still selected into a context.
        speicher.SelectObject(alt);
    }
    bitmap.DeleteObject();
}

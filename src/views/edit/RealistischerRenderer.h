#pragma once
// The realistic renderer as the design views drive it: the drawing
// context's renderer with the calls of the views themselves (set-up, the
// palette, the mapping, the copy into the device). The display library's
// renderer lives above the document; the program installs its maker.

#include <memory>

#include "model/darstellung/RealistischeAusgabe.h"
#include "platform/gdi/GdiTypes.h"

class CDC;
class CPalette;

class CRealistischerRenderer : public CRealistischeAusgabe {
public:
    virtual void Init(unsigned long x, unsigned long y, unsigned long breite, unsigned long hoehe,
                      unsigned short stiftBreite, short lichtWinkel, int beleuchtungEin) = 0;
    virtual CPalette* SetPalette(CDC* device) = 0;
    virtual void SetScaling(POINT viewportOrg, SIZE viewportExt, POINT windowOrg,
                            SIZE windowExt) = 0;
    virtual void ClearDIBs() = 0;
    virtual void SetToDevice(HDC device, unsigned short band, unsigned long hoehe) = 0;
    virtual int GetPalette(unsigned long* out) = 0;
};

// 104 colours, the brightness, the palette mode, the transparency and the
// repeat colour, as the renderer's constructor takes them.
using RealistischerRendererFabrik = std::unique_ptr<CRealistischerRenderer> (*)(
    unsigned long* farben, short helligkeit, int palettenModus, int transparent,
    unsigned long rapportFarbe);

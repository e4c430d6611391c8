#pragma once
// The display library's realistic renderer behind the drawing context's
// renderer interface: the design views create one per realistic drawing,
// hand it to the drawing context, copy its picture into the off-screen
// bitmap and delete it. The members the views call themselves pass through
// unchanged.

#include <memory>

#include "kalvo/Kalvo.h"
#include "views/edit/RealistischerRenderer.h"

class CVerimoAusgabe : public CRealistischerRenderer {
public:
    // 104 colours and the repeat colour (see CVerimo).
    CVerimoAusgabe(unsigned long* farben, short helligkeit, int palettenModus, int transparent,
                   unsigned long rapportFarbe)
        : m_verimo(farben, helligkeit, palettenModus, transparent, rapportFarbe) {}

    void Init(unsigned long x, unsigned long y, unsigned long breite, unsigned long hoehe,
              unsigned short stiftBreite, short lichtWinkel, int beleuchtungEin) override {
        m_verimo.Init(x, y, breite, hoehe, stiftBreite, lichtWinkel, beleuchtungEin);
    }
    CPalette* SetPalette(CDC* device) override { return m_verimo.SetPalette(device); }
    void SetScaling(POINT viewportOrg, SIZE viewportExt, POINT windowOrg, SIZE windowExt) override {
        m_verimo.SetScaling(viewportOrg, viewportExt, windowOrg, windowExt);
    }
    void ClearDIBs() override { m_verimo.ClearDIBs(); }
    void SetToDevice(HDC device, unsigned short band, unsigned long hoehe) override {
        m_verimo.SetToDevice(device, band, hoehe);
    }
    int GetPalette(unsigned long* out) override { return m_verimo.GetPalette(out); }

    void SetFarbIndex(unsigned char farbe) override;
    int Polyline(const POINT* points, int count) override;
    void DrawPaillette(CRect inner, CRect outer, int parameter) override;

    CVerimo& Verimo() { return m_verimo; }

private:
    CVerimo m_verimo;
};

// The design views' maker of realistic renderers.
std::unique_ptr<CRealistischerRenderer> ErzeugeVerimoAusgabe(unsigned long* farben, short helligkeit,
                                                             int palettenModus, int transparent,
                                                             unsigned long rapportFarbe);

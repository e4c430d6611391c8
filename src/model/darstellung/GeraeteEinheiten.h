#pragma once
// Drawing in device pixels for a scope: the device context's state is saved,
// its mapping becomes plain pixels with both origins at (0, 0), and the saved
// state (mapping, pen position, selected objects) comes back at the end.

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"

class GeraeteEinheiten {
public:
    explicit GeraeteEinheiten(CDC& dc) : m_dc(dc), m_gespeichert(dc.SaveDC()) {
        m_dc.SetMapMode(MM_TEXT);
        m_dc.SetWindowOrg(0, 0);
        m_dc.SetViewportOrg(0, 0);
    }
    ~GeraeteEinheiten() { m_dc.RestoreDC(m_gespeichert); }
    GeraeteEinheiten(const GeraeteEinheiten&) = delete;
    GeraeteEinheiten& operator=(const GeraeteEinheiten&) = delete;

private:
    CDC& m_dc;
    int m_gespeichert;
};

#pragma once
// A digitizing tablet with a puck as a second pointing device: for one
// window, the state of its tablet context, the mapping of tablet positions
// into design coordinates and the last packet. The tablet stays switched off
// in this system (no driver is ever loaded), so the device operations report
// failure and the owners carry on with the mouse.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/Transform2D.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"
#include "platform/ui/UiTypes.h"

class CWnd;

// The tablet switch: 0 at load, cleared again at start; nothing sets it.
extern int32_t g_bTablettAktiv;
// The tablet driver library: never loaded.
extern void* g_hWintabDll;

// Clears the switch; 0.
int32_t TablettStartup();
// 1; nothing to release.
int32_t TablettShutdown();
// Both globals as at load (tests).
void ResetTablett();

// The driver's packet message.
constexpr UINT WT_PACKET = 0x7FF0;

class CTablett {
public:
    // Room for the driver's context description.
    static constexpr int kKontextGroesse = 172;

    CTablett();

    static CSize GetDefaultResolution() { return CSize(500, 500); }

    // Device operations: 0, as no tablet is ever available.
    int Init();
    int Open(CWnd* owner, BOOL enable);
    int Close();
    // Keeps the state word (the views restore input by it).
    int Enable(BOOL on);
    int Overlap(BOOL toTop);
    // No packet is ever delivered.
    int GetPacket(LPARAM context, WPARAM serial);

    // The state word while the switch is on, else 0.
    int32_t GetState() const;
    BOOL IsAvailable() const;

    double GetScale() const { return m_scale; }
    // Each setter stores its value and, while the switch is on, rebuilds the
    // mapping; 0.
    int SetScale(double scale);
    double GetRotation() const { return m_rotation; }
    int SetRotation(double degrees);
    CFloatVect GetInputOffset() const { return m_eingabeVersatz; }
    int SetInputOffset(float x, float y);
    CFloatVect GetOutputOffset() const { return m_ausgabeVersatz; }
    int SetOutputOffset(float x, float y);
    // The four values; the switch.
    int32_t GetMapping(double* scale, double* rotation, CFloatVect* inputOffset,
                       CFloatVect* outputOffset) const;
    // Stores the four values and rebuilds the mapping also while the switch
    // is off; the switch.
    int32_t SetMapping(const double* scale, const double* rotation, const CFloatVect* inputOffset,
                       const CFloatVect* outputOffset);
    const CTransform2D& GetMatrix() const { return m_matrix; }
    // The driver's context description (all 0: never filled here).
    const uint8_t* GetKontextDaten() const { return m_kontextDaten; }

    CFloatVect GetPosition() const { return m_position; }
    void SetPosition(float x, float y) { m_position = CFloatVect(x, y); }
    void SetStatus(uint16_t status) { m_status = status; }
    int IsButtonEvent() const { return (m_status >> 15) & 1; }
    int IsCommandEvent() const { return (m_status >> 14) & 1; }
    int GetEventCode() const { return m_status & 0x3FFF; }

private:
    // tablet point -> rotate(0.1 / scale * (point + input offset)) + output
    // offset. A scale of 0 or one that is not finite keeps the matrix.
    void RebuildMatrix();
    void RebuildWhileActive();

    int32_t m_state = 0;
    int32_t m_kontext = 0;
    uint8_t m_kontextDaten[kKontextGroesse] = {};
    float m_scale = 1.0f;
    float m_rotation = 0.0f;
    CFloatVect m_eingabeVersatz;
    CFloatVect m_ausgabeVersatz;
    CTransform2D m_matrix;
    CFloatVect m_position;
    uint16_t m_status = 0;
};

// The driver functions by their ordinals (20 WTInfoA, 21 WTOpenA, 22
// WTClose, 24 WTPacket, 40 WTEnable, 41 WTOverlap, 85 WTQueueSizeSet, 100
// WTMgrOpen, 101 WTMgrClose, 182 WTMgrCsrButtonMap, 200 WTQueuePacketsEx).
// Without a loaded library each answers 0 without a call; nothing calls them.
UINT WintabInfo(UINT category, UINT index, void* output);
intptr_t WintabOpen(HWND window, void* context, BOOL enable);
BOOL WintabClose(intptr_t context);
BOOL WintabPacket(intptr_t context, UINT serial, void* packet);
BOOL WintabEnable(intptr_t context, BOOL enable);
BOOL WintabOverlap(intptr_t context, BOOL toTop);
BOOL WintabQueueSizeSet(intptr_t context, int size);
intptr_t WintabMgrOpen(HWND window, UINT message);
BOOL WintabMgrClose(intptr_t manager);
BOOL WintabMgrCsrButtonMap(intptr_t manager, UINT cursor, uint8_t* logical, uint8_t* system);
BOOL WintabQueuePacketsEx(intptr_t context, UINT* oldest, UINT* newest);

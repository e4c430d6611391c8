/*
 * Stores how tablet positions map to design coordinates and combines the values into one matrix;
 * the device side consists of fixed answers. The single setters and SetMapping fill the same four
 * values, and RebuildMatrix derives m_matrix from them. The global switch decides whether a single
 * setter rebuilds at once and whether GetState shows the state word.
 */
#include "views/tablet/Tablett.h"

#include <cmath>

int32_t g_bTablettAktiv = 0;
void* g_hWintabDll = nullptr;

namespace {

// Pi divided by 180.
constexpr double kGradInBogenmass = 3.14159265359 * 0.005555555555555556;

}  // namespace

int32_t TablettStartup() {
    g_bTablettAktiv = 0;
    return 0;
}

int32_t TablettShutdown() {
    return 1;
}

void ResetTablett() {
    g_bTablettAktiv = 0;
    g_hWintabDll = nullptr;
}

CTablett::CTablett() : m_matrix(1.0, 0.0, 0.0, 1.0, 0.0, 0.0) {}

int CTablett::Init() {
    return 0;
}

int CTablett::Open(CWnd*, BOOL) {
    return m_kontext != 0 ? 1 : 0;
}

int CTablett::Close() {
    return 0;
}

int CTablett::Enable(BOOL) {
    return 0;
}

int CTablett::Overlap(BOOL) {
    return 0;
}

// Leaves m_position and m_status alone; they change only through SetPosition and SetStatus.
int CTablett::GetPacket(LPARAM, WPARAM) {
    return 0;
}

int32_t CTablett::GetState() const {
    return g_bTablettAktiv != 0 ? m_state : 0;
}

BOOL CTablett::IsAvailable() const {
    return g_bTablettAktiv != 0 && g_hWintabDll != nullptr ? TRUE : FALSE;
}

int CTablett::SetScale(double scale) {
    // Kept as a float, so GetScale may return a slightly different value: 0.1 comes back as about
    // 0.1000000015.
    m_scale = float(scale);
    RebuildWhileActive();
    return 0;
}

int CTablett::SetRotation(double degrees) {
    m_rotation = float(degrees);
    RebuildWhileActive();
    return 0;
}

int CTablett::SetInputOffset(float x, float y) {
    m_eingabeVersatz = CFloatVect(x, y);
    RebuildWhileActive();
    return 0;
}

int CTablett::SetOutputOffset(float x, float y) {
    m_ausgabeVersatz = CFloatVect(x, y);
    RebuildWhileActive();
    return 0;
}

// A null pointer skips that value, so a caller can ask for just the ones it needs.
int32_t CTablett::GetMapping(double* scale, double* rotation, CFloatVect* inputOffset,
                             CFloatVect* outputOffset) const {
    if (scale != nullptr) *scale = m_scale;
    if (rotation != nullptr) *rotation = m_rotation;
    if (inputOffset != nullptr) *inputOffset = m_eingabeVersatz;
    if (outputOffset != nullptr) *outputOffset = m_ausgabeVersatz;
    return g_bTablettAktiv;
}

int32_t CTablett::SetMapping(const double* scale, const double* rotation,
                             const CFloatVect* inputOffset, const CFloatVect* outputOffset) {
    if (scale != nullptr) m_scale = float(*scale);
    if (rotation != nullptr) m_rotation = float(*rotation);
    if (inputOffset != nullptr) m_eingabeVersatz = *inputOffset;
    if (outputOffset != nullptr) m_ausgabeVersatz = *outputOffset;
    RebuildMatrix();
    return g_bTablettAktiv;
}

// While the switch is off, m_matrix can lag behind the stored values until SetMapping is called.
void CTablett::RebuildWhileActive() {
    if (g_bTablettAktiv != 0) {
        RebuildMatrix();
    }
}

void CTablett::RebuildMatrix() {
    const double s = m_scale;
    // Dividing by such a scale would spoil the matrix, so the last usable one stays, although the
    // new scale is already stored.
    if (s == 0.0 || !std::isfinite(s)) {
        return;
    }
    const double k = (10.0 / s) * 0.01;
    const double winkel = double(m_rotation) * kGradInBogenmass;
    const double c = std::cos(winkel);
    const double sn = std::sin(winkel);
    const CTransform2D eingabe(1, 0, 0, 1, m_eingabeVersatz.x, m_eingabeVersatz.y);
    const CTransform2D skalierung(k, 0, 0, k, 0, 0);
    const CTransform2D drehung(c, -sn, sn, c, 0, 0);
    const CTransform2D ausgabe(1, 0, 0, 1, m_ausgabeVersatz.x, m_ausgabeVersatz.y);
    // The order matters: the input offset is scaled and turned, the output offset is not. With
    // scale 2, k is 0.05; without rotation, input offset (100, 0) and output offset (5, 5) take
    // the point (300, 200) to (400, 200), then (20, 10), then (25, 15).
    m_matrix = CTransform2D::Multiply(
        CTransform2D::Multiply(CTransform2D::Multiply(eingabe, skalierung), drehung), ausgabe);
}

// These functions leave their output buffers untouched, so a caller must check the result before
// reading them.
UINT WintabInfo(UINT, UINT, void*) { return 0; }
intptr_t WintabOpen(HWND, void*, BOOL) { return 0; }
BOOL WintabClose(intptr_t) { return FALSE; }
BOOL WintabPacket(intptr_t, UINT, void*) { return FALSE; }
BOOL WintabEnable(intptr_t, BOOL) { return FALSE; }
BOOL WintabOverlap(intptr_t, BOOL) { return FALSE; }
BOOL WintabQueueSizeSet(intptr_t, int) { return FALSE; }
intptr_t WintabMgrOpen(HWND, UINT) { return 0; }
BOOL WintabMgrClose(intptr_t) { return FALSE; }
BOOL WintabMgrCsrButtonMap(intptr_t, UINT, uint8_t*, uint8_t*) { return FALSE; }
BOOL WintabQueuePacketsEx(intptr_t, UINT*, UINT*) { return FALSE; }

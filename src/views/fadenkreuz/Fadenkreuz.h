#pragma once
// The cross-hair cursor a design view and the alphabet view draw across
// their client area in XOR while a point-input tool is current, with the
// tool's icon and the insert marker beside the point. Show and Hide count:
// only the first Show draws and only the last Hide erases, and the erasing
// draw repeats exactly the figure the showing draw made (the input states
// it shows are sampled when it is shown).

#include <memory>

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

class CBitmap;
class CDC;
class CWnd;

class CFadenkreuz {
public:
    CFadenkreuz();
    ~CFadenkreuz();
    CFadenkreuz(const CFadenkreuz&) = delete;
    CFadenkreuz& operator=(const CFadenkreuz&) = delete;

    // TRUE when this call drew.
    BOOL Show(CDC* pDC);
    BOOL Hide(CDC* pDC);
    void MoveTo(const CFloatVect& position, CDC* pDC);
    // A change while active hides the cross-hair before and shows it after.
    void SetShown(BYTE shown);
    void SetTool(int commandId);
    void SetWindow(CWnd* window) { m_pWnd = window; }
    void SetEnabled(BOOL enabled) { m_bEnabled = enabled; }
    BOOL IsEnabled() const { return m_bEnabled; }

    // Draws (or, drawn again, erases) the figure; null draws on a client
    // context of the window prepared with the view's mapping.
    void Draw(CDC* pDC);

    BOOL IsActive() const;
    int GetShowCount() const { return m_nShowCount; }
    const CFloatVect& GetPosition() const { return m_Position; }

private:
    void DrawOn(CDC* pDC);
    void DrawIcons(CDC* pDC, int x, int y);
    void SampleInsertMarker();

    CFloatVect m_Position;
    BOOL m_bEnabled = TRUE;
    BYTE m_bShown = 1;
    BOOL m_bInsertMarker = FALSE;
    BYTE m_bMarkerVariant = 0;
    BYTE m_bFreehand = 0;
    int m_nShowCount = 0;
    int m_nToolCmd = 0;
    CWnd* m_pWnd = nullptr;
    std::unique_ptr<CBitmap> m_pIcons;
};

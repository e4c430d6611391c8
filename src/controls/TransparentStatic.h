#pragma once
// Two small helpers for dialogs: a bitmap static that can leave one colour
// of its bitmap out so that the dialog shows through, and a holder that
// owns one icon from the resources.

#include "platform/gdi/Bitmap.h"
#include "platform/ui/controls/Static.h"

class CTransparentStatic : public CStatic {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr COLORREF kStandardFarbe = 0xFFFFFF;

    // Loads a bitmap resource of the program's module as the control's
    // image; FALSE, keeping the old image, when it is missing.
    BOOL LoadBitmapResource(UINT id);
    void SetTransparent(BYTE on, COLORREF colour);
    BYTE IsTransparent() const { return m_bTransparent; }
    COLORREF GetTransparentColour() const { return m_crTransparent; }

protected:
    void OnPaint();

private:
    BYTE m_bTransparent = 0;
    COLORREF m_crTransparent = kStandardFarbe;
    CBitmap m_loaded;  // the image this control loaded, released with it

    void DrawTransparent(CDC* pDC, HBITMAP image, int x, int y) const;
};

class CIconHolder {
public:
    CIconHolder() = default;
    ~CIconHolder();
    CIconHolder(const CIconHolder&) = delete;
    CIconHolder& operator=(const CIconHolder&) = delete;

    // Destroys the icon held, then loads the icon of the current resource
    // module; whether that worked.
    BOOL Load(UINT id);
    void Destroy();
    HICON GetHandle() const { return m_hIcon; }
    // A holder that does not exist answers no icon.
    static HICON GetHandle(const CIconHolder* holder) {
        return holder != nullptr ? holder->m_hIcon : nullptr;
    }

private:
    HICON m_hIcon = nullptr;
};

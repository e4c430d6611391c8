#pragma once
// The preview of the digitizing wizard that shows a list of building blocks
// (drawing lines or punch blocks) instead of a picture: the content extent
// (the picture rectangle's size) is fitted into the client area, with the
// zoom, pan, mouse modes and linking of the picture preview.

#include "controls/bilder/PicturePreview.h"

class CBausteinList;

class CBausteinPreview : public CPicturePreview {
    DECLARE_MESSAGE_MAP()
public:
    CBausteinPreview() = default;

    // The list shown (not owned).
    void SetBausteinList(CBausteinList* list) { m_pList = list; }
    CBausteinList* GetBausteinList() const { return m_pList; }
    void SetExtent(CPoint extent) { m_Extent = extent; }
    CPoint GetExtent() const { return m_Extent; }

    BOOL HasPicture() const override;
    int GetImageWidth() const override { return m_Extent.x; }
    int GetImageHeight() const override { return m_Extent.y; }

    // The fitted rectangle of the content, zoomed about its centre and
    // panned, for a client of w x h pixels; empty for an extent without width
    // or height or an empty client.
    CRect ContentRect(int w, int h) const;

protected:
    void OnPaint();

private:
    CBausteinList* m_pList = nullptr;
    CPoint m_Extent{0, 0};
};

#pragma once
// A static that draws one contour (a frame's outline, a stencil's shape) or
// two (an envelope's upper and lower curve) scaled together into its window
// with the proportions kept, the first axis to the right and the second
// upward, as designs show them.

#include <vector>

#include "geometry/SFloatVectArray.h"
#include "platform/ui/controls/Static.h"

class CKonturBild : public CStatic {
    DECLARE_MESSAGE_MAP()
public:
    // Draws the contour from now on; an empty one leaves the window blank.
    void SetKontur(const CSFloatVectArray& kontur);
    // Two open lines drawn at one scale.
    void SetKonturen(const CSFloatVectArray& erste, const CSFloatVectArray& zweite);
    const CSFloatVectArray& GetKontur() const { return m_Kontur; }
    const CSFloatVectArray& GetZweiteKontur() const { return m_Zweite; }

    // The contour's points in a window of that size, with a margin; none for
    // an empty contour or a window too small to hold it.
    static std::vector<POINT> Bildpunkte(const CSFloatVectArray& kontur, int width, int height);

protected:
    void OnPaint();

private:
    CSFloatVectArray m_Kontur;
    CSFloatVectArray m_Zweite;
};

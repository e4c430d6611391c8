#pragma once
// The ready shapes of the help-line editor: a rectangle with optionally
// rounded corners, a regular polygon and an ellipse. Each keeps its frame, a
// parallelogram, as its four points; the outline is computed from the frame
// and held as a spline relative to the origin.
//
// Frame as drawn: point 0 (min x, max y), 1 (max x, max y), 2 (max x, min y),
// 3 (min x, min y); the first edge runs from point 0 to point 1.

#include "geometry/Spline.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"

class CHelplinePrimitivBS : public CHelplineBaustein {
    DECLARE_SERIAL(CHelplinePrimitivBS)

public:
    // A new frame is at least this wide and high.
    static constexpr float kMinRahmen = 40.0F;

    CHelplinePrimitivBS();
    ~CHelplinePrimitivBS() override;

    double GetWidth() const;
    double GetHeight() const;
    double GetAngle() const;
    double GetSlant() const;
    // A frame with a zero edge cannot be stretched and stays unchanged.
    void SetWidth(double width);
    void SetHeight(double height);
    void RebuildSpline();
    const CSpline& GetOutlineSpline() const { return m_Spline; }

    // The frame spanned with the mouse: the first click, the drag and the
    // constrained (square) drag.
    void AddPoint(CHelplineEditorZustand& editor, const CFloatVect& point) override;
    void SizeTo(CHelplineEditorZustand& editor, const CFloatVect& point) override;
    void SizeToConstrained(CHelplineEditorZustand& editor, const CFloatVect& point) override;
    bool PickForEditing(CHelplineEditorZustand& editor, const CRect& pick, bool inside) override;
    bool DragEdit(CHelplineEditorZustand& editor, const CFloatVect& point) override;

    virtual void CopyShape(const CHelplinePrimitivBS& source);

    // ---- drawing (HelplineFormenZeichnen.cpp) -----------------------------
    // The outline spline, or with a transform the mapped outline; filled in
    // the fill colour when there is one.
    void DrawHelpline(CDC* dc, COLORREF colour, int mode, const CTransform2D* transform) override;
    using CHelplineBaustein::DrawHelpline;
    // The shape in "LinienfarbeAktiv" without point markers; the out
    // rectangle is the attached texts'.
    void DrawEditing(CRect& rect, CDC* dc, const CHelplineEditorZustand& editor, bool endFlag,
                     const CFloatVect& mouse) override;

    // ---- help-line and block overrides ------------------------------------
    WORD GetPointKind(const CHelplineEditorZustand& editor) const override;
    bool GetOutline(CSFloatVectArray& outline) const override;
    double OffsetDistanceTo(const CFloatVect& point) override;
    // The scale that brings the saved outline to the point along the ray
    // from the saved centre.
    double ScaleFactorTo(const CFloatVect& point) override;
    bool IsPolyline() const override { return false; }
    bool IsCircleLine() const override { return false; }
    bool IsShape() const override { return true; }

    void Serialize(CArchive& ar) override;
    CBaustein* Clone() const override;
    void ResetTransform() override;
    void GetStitchRect(CFloatRect& rect) const override;
    void RecalcExtents() override;
    bool IsCircle() const override { return false; }
    bool IsClosedHelpline() const override { return true; }
    void GetCenter(CFloatVect& point) const override;
    int IsInRect(CRect rect) const override;
    bool IsFreeHelpline() const override { return false; }
    void ConvertToPolyline() override {}
    void OffsetLine(float) override {}
    CBaustein* CreatePolylineCopy() const override;
    void Scale(double factor, const CFloatVect* centre) override;
    void SaveState() override;
    void DiscardState() override;
    void GetSavedOrigin(CFloatVect& point) const override;

protected:
    // Exchanges frame points for mirrored scales before they are folded in.
    virtual void FoldMirroring();
    // The corner order of the block frame (the rectangle keeps mirrored
    // frames in their own order).
    virtual void SetFrameCorners();
    // The shape's own record behind the help line's.
    virtual void SerializeShape(CArchive& ar);
    bool HasFrame() const { return m_Points.GetSize() >= 4; }
    CFloatVect FramePoint(int i) const { return m_Points.GetAt(i); }
    void SwapPoints(int a, int b);
    // Moves the points to and other along the edge from -> to so that the
    // edge, now old long, becomes length long.
    void Stretch(double length, double old, int from, int to, int other);

    CSFloatVectArray* m_pSavedOutline = nullptr;  // owned
    CSpline m_Spline;
};

class CHelplineRectBS : public CHelplinePrimitivBS {
    DECLARE_SERIAL(CHelplineRectBS)

public:
    // Corners at most this round are drawn sharp.
    static constexpr double kScharf = 2.0;

    void SetCornerRadius(double radius);
    double GetCornerRadius() const { return m_dCornerRadius; }
    int GetOrientation() const;

    virtual void CopyFromRect(const CHelplineRectBS& source);
    WORD GetPointKind(const CHelplineEditorZustand& editor) const override;
    bool GetOutline(CSFloatVectArray& outline) const override;
    CBaustein* Clone() const override;
    void RecalcExtents() override;

protected:
    void FoldMirroring() override;
    void SetFrameCorners() override;
    void SerializeShape(CArchive& ar) override;

private:
    double m_dCornerRadius = 0;
};

class CHelplineSymPolygonBS : public CHelplinePrimitivBS {
    DECLARE_SERIAL(CHelplineSymPolygonBS)

public:
    static constexpr short kMinEcken = 3;
    static constexpr short kMaxEcken = 50;
    // Shared by all polygons: the count of a new polygon and whether a
    // dragged polygon keeps its natural proportions.
    static short DefaultCornerCount;
    static bool KeepProportions;
    static void ResetDefaults();

    CHelplineSymPolygonBS();
    void SetCornerCount(int count, bool fit);
    short GetCornerCount() const { return m_nCorners; }
    void FitProportions();

    virtual void CopyFromPolygon(const CHelplineSymPolygonBS& source);
    void SizeTo(CHelplineEditorZustand& editor, const CFloatVect& point) override;
    void SizeToConstrained(CHelplineEditorZustand& editor, const CFloatVect& point) override;
    WORD GetPointKind(const CHelplineEditorZustand& editor) const override;
    bool GetOutline(CSFloatVectArray& outline) const override;
    CBaustein* Clone() const override;
    void GetCenter(CFloatVect& point) const override;
    void GetSavedOrigin(CFloatVect& point) const override;

protected:
    void SerializeShape(CArchive& ar) override;

private:
    // The n corners on the circle of radius 1000 with corner 0 on top,
    // closed by a copy of corner 0.
    void Corners(CSFloatVectArray& corners) const;

    short m_nCorners;
};

class CHelplineEllipseBS : public CHelplinePrimitivBS {
    DECLARE_SERIAL(CHelplineEllipseBS)

public:
    WORD GetPointKind(const CHelplineEditorZustand& editor) const override;
    bool GetOutline(CSFloatVectArray& outline) const override;
    CBaustein* Clone() const override;
};

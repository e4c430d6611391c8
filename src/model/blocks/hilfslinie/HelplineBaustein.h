#pragma once
// A help line: a construction line of the design that carries no stitches.
// Either a polyline, shown as the spline through its points, or a circle or
// circular arc kept as centre (the origin), radius and two angles. Text
// blocks laid along a help line are kept in its attached list, which does
// not own them.
//
// Invariants: the points are relative to the origin; a built circle holds
// the single point (0, 0) and a radius above 0; the span of an arc is end
// minus start angle, plus 2 pi when the end is not above the start, so equal
// angles are a full circle.

#include "geometry/SFloatVectArray.h"
#include "model/blocks/Baustein.h"
#include "platform/core/ObList.h"
#include "platform/core/Rect.h"
#include "platform/core/WordArrays.h"

class CEingabeView;
class CHelplineEditorZustand;
class CSpline;
class HelplineAuswahl;

// Bits of a help-line point's kind word.
enum HelplinePunktArt : WORD {
    kArtGerade = 0x0001,       // the segment to the next point is straight
    kArtKurve = 0x0002,        // ... curved
    kArtGeschlossen = 0x0004,  // the line is closed (on every point)
    kArtEcke = 0x0008,         // the point is a corner
    kArtKreis = 0x1000,        // GetPointKind of a circle
    kArtRechteck = 0x2000,
    kArtPolygon = 0x4000,
    kArtEllipse = 0x8000,
};

// Modes of DrawHelpline.
enum HelplineZeichenModus : int {
    kZeichneGestrichelt = 0x01,      // dotted circles, dashed curves
    kZeichneOhneEigeneFarbe = 0x02,  // the given colour even over the line's own
};

// Steps of the point clean-up (KoordinatenSaeubern).
enum HelplineSaeubern : WORD {
    kSaeubernEckenLoeschen = 0x01,  // clear every corner bit
    kSaeubernGerade = 0x02,         // every segment straight
    kSaeubernKurve = 0x04,          // every segment curved
    kSaeubernNahePunkte = 0x08,     // remove points nearer than the minimum distance
    kSaeubernVereinfachen = 0x20,   // simplify the contour
    kSaeubernAlle = 0x2F,
};

// What the last pick on a circle grabbed.
enum KreisGriff : int {
    kGriffKreis = 0,
    kGriffMitte = 1,
    kGriffStart = 2,
    kGriffEnde = 3,
};

// The help-lines-changed flag: set by every change of a help line, read and
// cleared by a design view when it is activated.
bool GetHelplinesChanged();
void SetHelplinesChanged(bool changed);

class CHelplineBaustein : public CBaustein {
    DECLARE_SERIAL(CHelplineBaustein)

public:
    static constexpr double kHalbPi = 1.570796326795;
    static constexpr double kPi = 3.14159265359;
    static constexpr double kDreiHalbePi = 4.7123889803850005;
    static constexpr double kZweiPi = 6.28318530718;
    // A span this close to 0 or to a whole turn counts as a full circle.
    static constexpr double kVollkreisMin = 0.03490658503988889;  // 2 degrees
    static constexpr double kVollkreisMax = 6.248278722140111;    // 358 degrees
    // An arc shorter than this, or leaving less than this of its circle
    // open, is kept as a full circle.
    static constexpr double kMinBogen = 50.0;
    // Nearness of a point to the ends of a polyline.
    static constexpr double kEndNaehe = 50.0;
    // The smallest radius Scale leaves.
    static constexpr double kMinRadius = 10.0;
    // A loaded radius beyond this (100 km) is not a design's.
    static constexpr double kMaxRadius = 1e9;
    // The point rectangle's margin around the curve.
    static constexpr int kRandPunktRect = 10;

    CHelplineBaustein();
    ~CHelplineBaustein() override;

    // ---- construction and geometry ----------------------------------------
    void SetCircle(float x, float y, double radius);
    void SetPolyline(const CSFloatVectArray& points);
    void AppendPoint(const CSFloatVect& point);
    // Absolute point; index -1 is the last. False for an index outside.
    bool GetPoint(CSFloatVect& point, int index) const;
    int GetPointCount() const { return int(m_Points.GetSize()); }
    bool IsEmpty() const { return m_Points.GetSize() == 0; }
    double GetRadius() const { return m_dRadius; }
    void SetRadius(double radius) { m_dRadius = radius; }
    double GetStartAngle() const { return m_dStartAngle; }
    double GetEndwinkel() const { return m_dEndAngle; }
    // The arc is kept a full circle when it is too short or too nearly closed.
    void SetStartAngle(double angle);
    void SetEndAngle(double angle);
    double GetArcLength() const { return m_dArcLength; }
    double GetTextReferenceAngle() const;
    bool HasEnds() const;
    void ScalePoints(double sx, double sy);
    bool BuildSpline(CSpline& spline) const;
    bool IsValidCircle() const { return m_bCircle != 0 && m_dRadius > 0; }
    bool IsFullCircle() const;
    bool IsOpenPolyline() const;
    bool IsClosed(double tolerance) const;
    bool IsNearStart(const CFloatVect& point) const;
    bool IsNearEnd(const CFloatVect& point) const;
    COLORREF GetLineColor() const { return COLORREF(m_nLineColor); }
    void SetLineColor(COLORREF colour) { m_nLineColor = int(colour); }
    COLORREF GetFillColor() const { return COLORREF(m_nFillColor); }
    void SetFillColor(COLORREF colour) { m_nFillColor = int(colour); }
    double LengthToTextAngle(double length) const;
    double TextAngleToLength(double degrees) const;
    CFloatVect GetStartHandle() const { return m_StartHandle; }
    CFloatVect GetEndHandle() const { return m_EndHandle; }
    const CRect& GetPointRect() const { return m_PointRect; }
    int GetAutoClosePoint() const { return m_nAutoClosePoint; }
    const CUIntArray& GetSelectedPoints() const { return m_Selected; }

    // The editing display: the curve in "LinienfarbeAktiv" with its point
    // markers, or a circle with its centre and handles. Returns the changed
    // region in the out rectangle (design units).
    virtual void DrawEditing(CRect& rect, CDC* dc, const CHelplineEditorZustand& editor,
                             bool endFlag, const CFloatVect& mouse);
    // The curve of a polyline in the editing display: in input mode with the
    // rubber-band point at the mouse (or halfway along the current segment)
    // and only the changed part redrawn, whose rectangle (design units) is
    // the out rectangle; the segments at the current point in the
    // rubber-band colour with a direction arrow.
    void DrawEditedLine(CRect& rect, const CHelplineEditorZustand& editor, CDC& dc, bool endFlag,
                        const CFloatVect& mouse) const;
    // Repaints the line's area, old and new, in the view (device pixels);
    // offScreen: in the view's off-screen image.
    void DrawInWindow(CEingabeView* view, bool offScreen);

    // Whether the circle or arc passes through the rectangle (design units),
    // sampled about every 5 pixels of the active view.
    bool ArcTouchesRect(const CRect& rect) const;

    // ---- attached blocks (text blocks laid along the line) ---------------
    bool Attach(CBaustein* block);
    bool Detach(CBaustein* block);
    // The union of the attached texts' rectangles (with reference points),
    // which the active design view repaints (region hint).
    void InvalidateAttachedTexts(CRect& rect);
    // The same union without the repaint, for the editing display on dc.
    void GetAttachedTextsRect(CRect& rect, CDC* dc) const;
    // The attached blocks, for moving them to a replacing copy of the line.
    const CObList& GetAttached() const { return m_Attached; }

    // ---- selection record of the editor's undo snapshot -------------------
    void SaveSelection(HelplineAuswahl& record) const;
    void RestoreSelection(const HelplineAuswahl& record);
    void ClearKreisGriff() { m_nKreisGriff = kGriffKreis; }
    int GetKreisGriff() const { return m_nKreisGriff; }
    // The kind word of point i; 0xFFFF outside the array.
    WORD GetPunktArt(int i) const;

    // ---- selection and point kinds (polylines) ----------------------------
    void ClearSelection();
    void SelectAllPoints();
    void AddToSelection(int index);
    bool IsPointSelected(int index) const;
    bool IsFirstPointSelected() const { return IsPointSelected(0); }
    bool IsLastPointSelected() const { return IsPointSelected(GetPointCount() - 1); }
    int GetSelectedCount() const { return int(m_Selected.GetSize()); }
    // False while a circle's start or end handle is dragged.
    bool IsWholeMove() const;
    void SetCurrentPointKind(const CHelplineEditorZustand& editor, WORD kind);
    // Index -1 is the last point.
    void SetCornerPoint(int index, bool corner);
    void SetClosedFlag(bool closed);
    // Change kArtGerade, kArtKurve, kArtEcke (toggled) or kArtGeschlossen
    // (toggled) on every selected point.
    void ChangeSelectedPoints(CHelplineEditorZustand& editor, int change);
    void ClosePolyline();
    // Keyboard moves of the editor's current point; false when nothing moved.
    bool NextPoint(CHelplineEditorZustand& editor);
    bool PreviousPoint(CHelplineEditorZustand& editor);
    bool FirstPoint(CHelplineEditorZustand& editor);
    bool LastPoint(CHelplineEditorZustand& editor);
    // Repaints the curve between two point indices, or a 20-pixel square
    // around one point.
    void InvalidatePointRange(CEingabeView* view, int first, int last, bool offScreen);
    void InvalidatePoint(const CHelplineEditorZustand& editor, int index);
    // The editor's Delete: the current point while input goes on, else the
    // selected points; points that attached texts need stay.
    void DeletePoints(CHelplineEditorZustand& editor);
    bool HasDeletablePoints() const;
    // Cuts the line at point index (0 < index < last): this line keeps the
    // points up to it, the new line (the caller's) runs from it to the end.
    // Support points keep the curve's shape next to the cut. Null for any
    // other index or a line that is no polyline.
    CHelplineBaustein* SplitAt(int index);
    // The point clean-up: kSaeubern... flags, minimum point distance.
    void KoordinatenSaeubern(WORD flags, WORD minimumDistance);

    // ---- own virtual operations, in slot order ----------------------------
    virtual void CopyFrom(const CHelplineBaustein& source);
    virtual CSFloatVectArray& GetPoints() { return m_Points; }
    virtual WORD GetPointKind(const CHelplineEditorZustand& editor) const;
    // Picks the line and its points in the pick rectangle (design units);
    // inside: the line lies wholly in it. Whether the line was picked.
    virtual bool PickForEditing(CHelplineEditorZustand& editor, const CRect& pick, bool inside);
    // Absolute points; whether more than one was written.
    virtual bool GetOutline(CSFloatVectArray& outline) const;
    // The circle's radius from the mouse; nothing for polylines.
    virtual void SizeTo(CHelplineEditorZustand& editor, const CFloatVect& point);
    virtual void SizeToConstrained(CHelplineEditorZustand& editor, const CFloatVect& point);
    // One input point (absolute).
    virtual void AddPoint(CHelplineEditorZustand& editor, const CFloatVect& point);
    // A freehand stroke of absolute points.
    virtual void AddStroke(CHelplineEditorZustand& editor, CSFloatVectArray stroke);
    // One drag step to the mouse point; false when nothing could move.
    virtual bool DragEdit(CHelplineEditorZustand& editor, const CFloatVect& point);
    // The signed parallel distance of the point from the saved line.
    virtual double OffsetDistanceTo(const CFloatVect& point);
    virtual double ScaleFactorTo(const CFloatVect& point);
    virtual bool IsPolyline() const { return m_bCircle == 0; }
    virtual bool IsCircleLine() const { return m_bCircle != 0; }
    virtual bool IsShape() const { return false; }

    // ---- overrides of the block ------------------------------------------
    void Serialize(CArchive& ar) override;
    CBaustein* Clone() const override;
    int HitTestHandle(const CFloatVect& point) const override;
    void GetBoundRect(CRect& rect) const override;
    bool ClearMoved() override;
    bool MoveBy(const CFloatVect& offset) override;
    void ResetTransform() override;
    void GetStitchRect(CFloatRect& rect) const override;
    void RecalcExtents() override;
    bool IsHelpline() const override { return true; }
    bool IsCircle() const override { return m_bCircle != 0; }
    bool HasAttached() const override { return !m_Attached.IsEmpty(); }
    bool IsPolylineHelpline() const override { return IsPolyline(); }
    bool IsClosedHelpline() const override { return IsCircleLine(); }
    void GetHelplineRect(CRect& rect) const override;
    // 1 when a rubber band in design units selects the line.
    int IsInRect(CRect rect) const override;
    bool IsFreeHelpline() const override { return m_Attached.IsEmpty(); }
    void ConvertToPolyline() override;
    CBaustein* CreatePolylineCopy() const override;
    void Scale(double factor, const CFloatVect* centre) override;
    void SaveState() override;
    void DiscardState() override;
    int Reverse() override;
    // The design display: "LinienfarbeInaktiv", plain, when the block is
    // visible or hidden blocks are drawn.
    int Draw(CDC* dc, CDarstellungsKontext* context) override;
    // The block interface's form, as the design views call it: the first
    // number is the mode (kZeichneOhneEigeneFarbe for lines in work and for
    // "Zeichnung einfarbig"), the second is not used; no transform. Help
    // lines are drawn with hairlines.
    void DrawHelpline(CDC* dc, COLORREF colour, int mode, int unused) override;
    // Mode: kZeichneGestrichelt, kZeichneOhneEigeneFarbe; the transform,
    // when given, maps the absolute points.
    virtual void DrawHelpline(CDC* dc, COLORREF colour, int mode, const CTransform2D* transform);
    void OffsetLine(float distance) override;
    CTransform2D SetTransform(double scaleX, double scaleY, double angle, double slant) override;

protected:
    // The span of the arc in radians, in (0, 2 pi].
    double Span() const;
    // Turns a too short or too nearly closed arc into a full circle.
    void NormalizeArc();
    bool HasSavedState() const { return IsStateSaved() != 0; }
    // The editing display's rectangle takes in the attached texts, and the
    // last invalidated rectangle takes in the result.
    void VereinigeMitTexten(CRect& rect, CDC* dc);
    // a := the union of a and b, an empty rectangle counting as none.
    static void Vereinige(CRect& a, const CRect& b);

    CUIntArray m_Selected;
    int m_nAutoClosePoint = -1;
    CFloatVect m_StartHandle;
    CFloatVect m_EndHandle;
    double m_dRadius = 0;
    double m_dStartAngle = 0;
    double m_dEndAngle = 0;
    double m_dArcLength = 0;
    int m_bCircle = 0;
    int m_nLineColor = -1;
    int m_nFillColor = -1;
    int m_nKreisGriff = kGriffKreis;
    CObList m_Attached;  // not owned
    double m_dSavedRadius = 0;
    CSFloatVectArray m_Points;
    CRect m_PointRect;
    CRect m_LastInvalid;
    CSFloatVectArray* m_pSavedPoints = nullptr;  // owned

private:
    void CircleThroughPoints();
    void AutoClose(CHelplineEditorZustand& editor, const CFloatVect& point);
    void ToggleSelected(int index);
    void MarkRun(CHelplineEditorZustand& editor, int from, int to);
    // Removes point index, keeping the automatic closing point in step.
    void RemovePointAt(int index);
    void DrawCircle(CDC& dc, const CTransform2D* transform) const;
    void DrawEditingCircle(CDC& dc) const;
    void DrawPointMarkers(CDC& dc, const CHelplineEditorZustand& editor) const;
    // The rubber-band point inserted after v: the mouse (relative) at the
    // end of the line or with the end flag, else halfway along segment v.
    CFloatVect GummibandPunkt(const CSFloatVectArray& w, int v, bool endFlag,
                              const CFloatVect& mouse) const;
    // Segments first..last - 1 of the curve, clamped; nothing when empty.
    void ZeichneStrecke(CDC& dc, const CSpline& spline, int first, int last, uint32_t flags) const;
    void DrawPolyline(CDC& dc, int mode, const CTransform2D* transform) const;
    void RecalcCircleExtents();
    void RecalcPolylineExtents();
    void CircleOutline(CSFloatVectArray& outline) const;
    void SetBoxFromRect(const CRect& rect);
};

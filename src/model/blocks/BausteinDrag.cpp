// The block base's handle drags and the "Dehnen und Drehen" dialog: both turn
// a changed frame or entered values into a new transform.

#include <cmath>

#include "geometry/GeoConstants.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/DehnenDrehenDialog.h"
#include "model/blocks/StitchProcessorSetting.h"
#include "platform/ui/MessageBox.h"

namespace {

// No size drag shrinks a block below this scale (percent), so that it stays
// visible and can be dragged back.
constexpr double kMinDragScale = 5.0;
// Design units per millimetre.
constexpr double kUnitsPerMm = 10.0;

// The scale after an edge changed from oldLength to newLength; an edge of no
// length gives no ratio, and the scale stays.
double ScaledBy(double scale, double newLength, double oldLength) {
    return oldLength == 0.0 ? scale : scale * newLength / oldLength;
}

double WithMinimum(double scale) {
    if (std::fabs(scale) < kMinDragScale) {
        return scale < 0.0 ? -kMinDragScale : kMinDragScale;
    }
    return scale;
}

// Whether a drag turned an edge round: its direction changed by more than a
// right angle.
bool IsTurnedRound(const CFloatVect& before, const CFloatVect& after) {
    return std::fabs(after.GetAngle() - before.GetAngle()) > 90.0;
}

// The linear part of a change matrix applied to a vector.
CFloatVect ApplyLinear(const CTransform2D& m, const CFloatVect& v) {
    return CFloatVect(v.x * m.m11 + v.y * m.m21, v.x * m.m12 + v.y * m.m22);
}

}  // namespace

int CBaustein::DragHandle(int code, const CFloatVect& offset) {
    if (m_nSelection != kAuswahlGroesse && m_nSelection != kAuswahlDrehen) {
        return 0;
    }
    if ((code & ~kHandleModeMask) == kHandleRefPoint) {
        SetRefPoint(GetRefPoint() + offset);
        return 0;
    }
    CTransformFrame frame;
    GetFrame(frame, 0);
    const CFloatVect corner0 = frame.P[0];
    const CFloatVect toRef = GetRefPoint() - corner0;
    double scaleX, scaleY, angle, slant;
    CFloatVect newRef;
    const CFloatVect shift = CalcDragTransform(code, offset, scaleX, scaleY, angle, slant, newRef);
    const CTransform2D change = SetTransform(scaleX, scaleY, angle, slant);
    // The reference point keeps its place relative to the frame.
    const CFloatVect target = corner0 + shift + ApplyLinear(change, toRef);
    ClearMoved();
    MoveBy(target - GetRefPoint());
    return 1;
}

CFloatVect CBaustein::CalcDragTransform(int code, const CFloatVect& offset, double& scaleX,
                                        double& scaleY, double& angle, double& slant,
                                        CFloatVect& newRefPoint) const {
    GetTransformValues(scaleX, scaleY, angle, slant);
    CTransformFrame frame;
    GetFrame(frame, 0);
    const CTransformFrame old = frame;
    const CFloatVect width = old.P[1] - old.P[0];
    const CFloatVect height = old.P[3] - old.P[0];

    if (m_nSelection == kAuswahlGroesse) {
        frame.DragHandle(code, offset);
        const CFloatVect newWidth = frame.P[1] - frame.P[0];
        const CFloatVect newHeight = frame.P[3] - frame.P[0];
        scaleX = WithMinimum(ScaledBy(scaleX, newWidth.GetLength(), width.GetLength()));
        scaleY = WithMinimum(ScaledBy(scaleY, newHeight.GetLength(), height.GetLength()));
        // The limit first, then the mirror: a block dragged across itself.
        if (IsTurnedRound(width, newWidth)) {
            scaleX = -scaleX;
        }
        if (IsTurnedRound(height, newHeight)) {
            scaleY = -scaleY;
        }
    } else if (m_nSelection == kAuswahlDrehen) {
        frame.DragHandle2(code, offset);
        const CFloatVect newWidth =
            scaleX >= 0.0 ? frame.P[1] - frame.P[0] : frame.P[0] - frame.P[1];
        const CFloatVect newHeight =
            scaleY >= 0.0 ? frame.P[3] - frame.P[0] : frame.P[0] - frame.P[3];
        const double newAngle = -newWidth.GetAngle();
        double newSlant = 90.0 - newHeight.GetAngle() - newAngle;
        if (newSlant > 90.0) {
            newSlant -= 360.0;
        }
        // A slant on the side edges changes the frame's width and height as
        // seen along the block's own axes.
        const int handle = code & 0xFF;
        if (handle == kHandleEdge12 || handle == kHandleEdge30) {
            CTransformFrame oldUpright = old;
            oldUpright.Rotate(-angle);
            CTransformFrame newUpright = frame;
            newUpright.Rotate(-newAngle);
            scaleX = ScaledBy(scaleX, newUpright.GetFirstEdgeLength(),
                              oldUpright.GetFirstEdgeLength());
            scaleY = ScaledBy(scaleY, newUpright.GetBoundSize().y, oldUpright.GetBoundSize().y);
        }
        angle = newAngle;
        slant = newSlant;
    }
    newRefPoint = frame.R;
    return frame.P[0] - old.P[0];
}

CBaustein* CBaustein::StretchRotateDialog(CWnd* parent) {
    DehnenDrehenWerte werte;
    if (IsPicture()) {
        werte.m_nArt = kDehnenDrehenBild;
    } else if (IsHelpline()) {
        werte.m_nArt = IsCircle() ? kDehnenDrehenKreis : kDehnenDrehenLinie;
    }
    GetTransformValues(werte.m_dScaleX, werte.m_dScaleY, werte.m_dAngle, werte.m_dSlant);
    const CFloatVect ref = GetRefPoint();
    werte.m_dRefX = ref.x / kUnitsPerMm;
    werte.m_dRefY = ref.y / kUnitsPerMm;
    CTransformFrame frame;
    GetFrame(frame, 0);
    werte.m_dWidth = frame.GetFirstEdgeLength() / kUnitsPerMm;
    werte.m_dHeight = std::cos(werte.m_dSlant * kRadiansPerDegree) *
                      (frame.P[2] - frame.P[1]).GetLength() / kUnitsPerMm;
    werte.m_bStitchProcessor = GetUseStitchProcessor();
    werte.m_bAufKopie = 0;
    const DehnenDrehenWerte before = werte;

    if (RunDehnenDrehenDialog(parent, werte) != IDOK) {
        return nullptr;
    }
    SetUseStitchProcessor(werte.m_bStitchProcessor);
    const bool unchanged = werte.m_dScaleX == before.m_dScaleX &&
                           werte.m_dScaleY == before.m_dScaleY &&
                           werte.m_dAngle == before.m_dAngle && werte.m_dSlant == before.m_dSlant &&
                           werte.m_dRefX == before.m_dRefX && werte.m_dRefY == before.m_dRefY;
    if (unchanged && werte.m_bAufKopie == 0) {
        return this;
    }
    CBaustein* target = werte.m_bAufKopie != 0 ? Clone() : this;
    target->ClearMoved();
    target->MoveBy(CFloatVect(werte.m_dRefX * kUnitsPerMm, werte.m_dRefY * kUnitsPerMm) -
                   target->GetRefPoint());
    target->SetTransform(werte.m_dScaleX, werte.m_dScaleY, werte.m_dAngle, werte.m_dSlant);
    return target;
}

#include "views/lineal/LinealFensterbau.h"

#include "views/frame/EditFrame.h"
#include "views/lineal/EckWnd.h"
#include "views/lineal/LinealBar.h"

namespace {

// A ruler of the frame: its cursor mark is the frame's.
class CRahmenLineal : public CLinealBar, public CLinealFenster {
public:
    explicit CRahmenLineal(int horizontal) : CLinealBar(horizontal) {}
    void SetMarke(int position) override { SetMark(float(position)); }
    void PostNcDestroy() override { delete this; }
};

class CRahmenEck : public CEckWnd {
public:
    void PostNcDestroy() override { delete this; }
};

// Where the frame's layout will put them; the first layout moves them.
constexpr int kDicke = CEditFrame::kLinealDicke;

}  // namespace

CWnd* BaueLinealFenster(CEditFrame* frame, UINT id, CCreateContext* /*context*/) {
    if (id == kIdEckfenster) {
        auto* eck = new CRahmenEck();
        if (!eck->Create(CPoint(0, 0), frame, id)) {
            delete eck;
            return nullptr;
        }
        return eck;
    }
    if (id != kIdLinealHorizontal && id != kIdLinealVertikal) {
        return nullptr;
    }
    const bool horizontal = id == kIdLinealHorizontal;
    auto* lineal = new CRahmenLineal(horizontal ? 1 : 0);
    const CRect rect = horizontal ? CRect(kDicke, 0, 10 * kDicke, kDicke) : CRect(0, kDicke, kDicke, 10 * kDicke);
    if (!lineal->Create(rect, frame, id)) {
        delete lineal;
        return nullptr;
    }
    return lineal;
}

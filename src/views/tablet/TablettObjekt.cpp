// The design view's tablet: the shell's tablet behind the view's interface.

#include "views/tablet/TablettObjekt.h"

#include "views/tablet/Tablett.h"

namespace {

// Each override passes its arguments and result straight through to m_Tablett, which is held by
// value, so the shell's tablet lives and dies with this object.
class CAnsichtTablett : public CTablettObjekt {
public:
    int Init() override { return m_Tablett.Init(); }
    int Open(CWnd* owner, BOOL enable) override { return m_Tablett.Open(owner, enable); }
    int Close() override { return m_Tablett.Close(); }
    int Enable(BOOL on) override { return m_Tablett.Enable(on); }
    int Overlap(BOOL toTop) override { return m_Tablett.Overlap(toTop); }
    int32_t GetState() const override { return m_Tablett.GetState(); }
    int SetScale(double scale) override { return m_Tablett.SetScale(scale); }

private:
    CTablett m_Tablett;
};

}  // namespace

// The caller owns the result and sees just the interface, since the class is local to this file.
std::unique_ptr<CTablettObjekt> ErzeugeTablettObjekt() {
    return std::make_unique<CAnsichtTablett>();
}

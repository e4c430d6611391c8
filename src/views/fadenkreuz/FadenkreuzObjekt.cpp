// The design view's cross-hair: the figure behind the view's interface.

#include "views/fadenkreuz/FadenkreuzObjekt.h"

#include "views/fadenkreuz/Fadenkreuz.h"

namespace {

// Forwards the interface to a figure it owns by value, so the view's code needs to know just the
// abstract class.
class CFadenkreuzFigur : public CFadenkreuzObjekt {
public:
    void SetWindow(CWnd* window) override { m_Figur.SetWindow(window); }
    void SetTool(int commandId) override { m_Figur.SetTool(commandId); }
    void Draw(CDC* dc) override { m_Figur.Draw(dc); }
    void SetEnabled(BOOL enabled) override { m_Figur.SetEnabled(enabled); }
    BOOL IsEnabled() const override { return m_Figur.IsEnabled(); }
    void MoveTo(const CFloatVect& position, CDC* dc) override { m_Figur.MoveTo(position, dc); }
    void SetShown(BYTE shown) override { m_Figur.SetShown(shown); }
    BOOL IsGezeigt() const override {
        // Both tests are needed: the count also rises while the figure is inactive, and an active
        // figure may not have been shown yet.
        return m_Figur.IsActive() && m_Figur.GetShowCount() > 0 ? TRUE : FALSE;
    }
    CFloatVect GetPosition() const override { return m_Figur.GetPosition(); }

private:
    CFadenkreuz m_Figur;
};

}  // namespace

// Each call makes an independent figure owned by the caller. The signature fits FadenkreuzFabrik.
std::unique_ptr<CFadenkreuzObjekt> ErzeugeFadenkreuzObjekt() {
    return std::make_unique<CFadenkreuzFigur>();
}

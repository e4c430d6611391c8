// The design view's text controller and the commands its attribute setters
// run.

#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "views/basis/VuqView.h"
#include "views/undo/SchabloneTextCommand.h"
#include "views/undo/TextAttributCommands.h"
#include "views/undo/TextAufraeumenCommand.h"

namespace {

// Each attribute change of the controller as one command of the view.
class CViewTextBefehle : public ITextBefehle {
public:
    explicit CViewTextBefehle(CVuqView& view) : m_View(view) {}
    bool Parameter(const CTextVorlage& neu) override {
        return m_View.ExecuteCommand(new TextParameterCommand(neu));
    }
    bool StopTrim(int kind, int value) override {
        return m_View.ExecuteCommand(new TextStopTrimCommand(kind, value));
    }
    bool VertikalePosition(int value) override {
        return m_View.ExecuteCommand(new VertikalePositionCommand(value));
    }
    bool Textausrichtung(int value) override {
        return m_View.ExecuteCommand(new TextausrichtungCommand(value));
    }
    // The template view cleans up only its last text.
    bool Aufraeumen() override {
        CBausteinList* list = m_View.GetBausteine();
        CTextController* c = m_View.GetTextController();
        if (m_View.IsSchablonenAnsicht() &&
            (list == nullptr || list->IsEmpty() || list->GetTail() != static_cast<CObject*>(c->GetCurrentText()))) {
            return false;
        }
        return m_View.ExecuteCommand(new TextAufraeumenCommand());
    }
    // The template view types with its own family.
    bool Zeichen(WORD code) override {
        if (m_View.IsSchablonenAnsicht()) {
            return m_View.ExecuteCommand(new SchabloneZeichenEinfuegenCommand(code, true));
        }
        return m_View.ExecuteCommand(new ZeichenEinfuegenCommand(code, true));
    }
    bool Zeilenumbruch() override {
        if (m_View.IsSchablonenAnsicht()) {
            return m_View.ExecuteCommand(new SchabloneNeueZeileCommand());
        }
        return m_View.ExecuteCommand(new NeueZeileCommand());
    }

private:
    CVuqView& m_View;
};

}  // namespace

CTextController* CVuqView::GetTextController() {
    if (m_pTextController == nullptr) {
        m_pTextController = std::make_unique<CTextController>();
        m_pTextBefehle = std::make_unique<CViewTextBefehle>(*this);
        m_pTextController->SetBefehle(m_pTextBefehle.get());
        m_pTextController->SetView(this);
    }
    // The document may come after the view: its lists are bound each time.
    m_pTextController->SetBausteinListe(GetBausteine());
    m_pTextController->SetStickreihenfolge(GetStickreihenfolge());
    return m_pTextController.get();
}

// The template view's own typing: the import's letters, line breaks and
// needles through the view's text controller into the page's cells. A cell
// is a group of one text block per text line; a line break after a cell's
// last line starts the next cell, and a cell is made as soon as anything
// is typed into it, so that an empty record still takes one.

#include "document/EditDoc.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "views/schablone/SchabloneView.h"

#include <algorithm>

namespace {

class CZellenEingabe : public ITextEingabe {
public:
    explicit CZellenEingabe(CSchabloneView& view) : m_View(view) {}

    void InsertBuchstabe(WORD code) override {
        if (ZeileBereit()) {
            m_View.GetTextController().InsertBuchstabe(code, true);
        }
    }
    void NewLine() override {
        if (m_bAbgeschlossen) {
            // The break after a finished cell: the next cell begins with
            // what is typed next.
            m_bAbgeschlossen = false;
            return;
        }
        if (m_pZelle == nullptr) {
            // A break into a cell not yet begun: the cell exists, empty.
            if (!ZeileBereit()) {
                return;
            }
        }
        if (m_nZeile + 1 >= ZeilenProZelle()) {
            m_pZelle = nullptr;
            m_View.GetTextController().SetCurrent(nullptr, nullptr, nullptr);
            return;
        }
        ++m_nZeile;
        NeueTextzeile();
    }
    void SetNadel(int needle) override {
        CTextController& c = m_View.GetTextController();
        CTextVorlage vorlage = c.GetVorlage();
        vorlage.m_nNadel = needle;
        c.SetVorlage(vorlage);
    }
    void FinishInput() override {
        m_View.GetTextController().FinishInput();
        m_View.GetTextController().SetCurrent(nullptr, nullptr, nullptr);
        m_pZelle = nullptr;
        m_bAbgeschlossen = true;
    }
    bool IsDBCS() const override { return m_View.GetTextController().GetSchrift().IsDBCS() != FALSE; }

private:
    int ZeilenProZelle() const {
        CEdit_Doc* doc = m_View.GetEditDoc();
        return doc != nullptr ? std::max(1, doc->GetZeilenProZelle()) : 1;
    }
    // The current cell, begun with its first line when there is none.
    bool ZeileBereit() {
        if (m_pZelle != nullptr) {
            return true;
        }
        CBausteinList* liste = m_View.GetBausteine();
        if (liste == nullptr || int(liste->GetCount()) >= m_View.GetFeldAnzahl()) {
            return false;
        }
        m_bAbgeschlossen = false;
        m_pZelle = new CGruppe;
        liste->AddTail(m_pZelle);
        m_nZeile = 0;
        NeueTextzeile();
        return true;
    }
    // A text block for the cell's current text line at its origin in the
    // cell, measured from the cell's corner as the page lays the cell out;
    // typing goes into it.
    void NeueTextzeile() {
        const CPoint origin = m_View.GetTextOrigin(m_nZeile, 0);
        CBausteinList* liste = m_View.GetBausteine();
        const CRect zelle = m_View.GetFeldRect(liste != nullptr ? int(liste->GetCount()) - 1 : 0);
        const CFloatVect punkt(float(zelle.left + origin.x), float(zelle.top + origin.y));
        auto* text = new CTextBaustein;
        auto* zeile = new CZeile;
        text->SetOrigin(punkt);
        zeile->SetOrigin(punkt);
        text->GetChildren().AddTail(zeile);
        m_pZelle->GetChildren().AddTail(text);
        CTextController& c = m_View.GetTextController();
        c.m_CaretPoint = punkt;
        c.SetCurrent(text, zeile, nullptr);
    }

    CSchabloneView& m_View;
    CGruppe* m_pZelle = nullptr;
    int m_nZeile = 0;
    bool m_bAbgeschlossen = false;
};

}  // namespace

ITextEingabe* CSchabloneView::GetTextEingabe() {
    if (m_pEingabe != nullptr) {
        return m_pEingabe;
    }
    if (m_pZellenEingabe == nullptr) {
        m_pZellenEingabe = std::make_unique<CZellenEingabe>(*this);
    }
    return m_pZellenEingabe.get();
}

#pragma once
// A real design view over a document of the test's own.

#include "AnsichtUmgebung.h"

#include "document/EditDoc.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "views/edit/EditView.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace views_test {

// The design view with its protected members in reach.
class TestEditView : public CEdit_View {
public:
    BOOL Erzeuge(CWnd* parent, CEdit_Doc* document) {
        document->AddView(this);
        if (!CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), parent,
                          100)) {
            return FALSE;
        }
        OnInitialUpdate();
        InhaltOben();
        return TRUE;
    }
    // The design area begins at the contents' top-left corner, and the view
    // shows it from its own top-left corner: the tests' pixels lie where
    // the contents begin.
    void InhaltOben() {
        CEdit_Doc* document = GetEditDoc();
        document->AktualisiereStartEnde();
        const CRect inhalt = document->GetMusterRechteck();
        if (inhalt.IsRectNull()) {
            return;
        }
        document->SetUrsprung(CPoint(inhalt.left, inhalt.bottom));
        m_ptOrigin = CPoint(inhalt.left, inhalt.bottom);
        OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
    }
    int& PaintZaehler() { return m_nPaintTiefe; }
    CBausteinList& Wartend() { return m_PendingUpdates; }
    int& Werkzeug() { return m_nToolCmd; }
    DWORD& KoordAnzeige() { return m_nKoordAnzeige; }
    int& Referenzpunkte() { return m_nReferenzpunkte; }
    BOOL& Kurvig() { return m_bKurvig; }
    BOOL& Einstichpunkte() { return m_bEinstichpunkte; }
    UINT& HinweisTimer() { return m_nHinweisTimer; }
};

// The design view with a clock the test sets.
class UhrEditView : public TestEditView {
public:
    DWORD GetTickZeit() const override { return uhr; }
    DWORD uhr = 10000;
};

// A drawing line of straight segments through the points, appended to the
// document's drawing.
inline CHelplineBaustein* Polylinie(CEdit_Doc& doc, std::initializer_list<CFloatVect> punkte) {
    CSFloatVectArray folge;
    for (const CFloatVect& p : punkte) {
        folge.Add(CSFloatVect(p, kArtGerade));
    }
    auto* linie = new CHelplineBaustein();
    linie->SetPolyline(folge);
    doc.GetZeichenlinien().AddTail(linie);
    return linie;
}

// A block that can never be calculated.
class UnberechenbarerBaustein : public CDatenBaustein {
public:
    short GetTyp() const override { return 1; }
    bool IsCalculated(CEingabeKontext*) const override { return false; }
    bool Calculate(CEingabeKontext*) override {
        m_fehler = 1;
        return false;
    }
    int CountCalcErrors() const override { return m_fehler; }
    void ClearCalcErrors() override { m_fehler = 0; }
    int m_fehler = 0;
};

// A plain block (kind 0) that is calculated only when asked to.
class SpaeterBaustein : public CDatenBaustein {
public:
    short GetTyp() const override { return 0; }
    bool IsCalculated(CEingabeKontext*) const override { return m_berechnet; }
    bool Calculate(CEingabeKontext*) override {
        if (m_berechnet) {
            return false;
        }
        ++m_rechnungen;
        return m_berechnet = true;
    }
    bool m_berechnet = false;
    int m_rechnungen = 0;
};

// Counts message boxes and answers them at once.
class BoxZaehler : public ui::ModalHook {
public:
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        if (request.kind == ui::ModalKind::MessageBox) {
            texte.push_back(std::string(request.text));
        }
        answer = IDOK;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
    std::vector<std::string> texte;
};

}  // namespace views_test

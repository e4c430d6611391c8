// Job requests: a template design computed from a request file and saved,
// without a window staying open and without a message shown.

#include "app/QuilletApp.h"

#include "document/EditDoc.h"
#include "document/schablone/SchablonenPara.h"
#include "platform/ui/docview/View.h"
#include "shell/helpers/WaitDialogSuppressor.h"
#include "shell/settings/IniFile.h"
#include "views/schablone/SchabloneView.h"

namespace {

// A request names at most this many text lines and this much text; what
// lies beyond is not read.
constexpr int kAuftragMaxZeilen = 1000;
constexpr int kAuftragMaxText = 64 * 1024;
// Every view is drawn anew (the layout update of the new design).
constexpr LPARAM kAuftragHintAllesNeu = 5;

// Closes the job's design on every way out.
class CAuftragsDokument {
public:
    explicit CAuftragsDokument(CEdit_Doc* doc) : m_pDoc(doc) {}
    ~CAuftragsDokument() {
        if (m_pDoc != nullptr) {
            m_pDoc->OnCloseDocument();
        }
    }
    CAuftragsDokument(const CAuftragsDokument&) = delete;
    CAuftragsDokument& operator=(const CAuftragsDokument&) = delete;
    CEdit_Doc* get() const { return m_pDoc; }
    CEdit_Doc* operator->() const { return m_pDoc; }
    CEdit_Doc& operator*() const { return *m_pDoc; }

private:
    CEdit_Doc* m_pDoc;
};

}  // namespace

CEdit_Doc* CQuilletApp::CreateJobDocument(const CSchablonenPara& schablone) {
    SetPendingSchablone(schablone);
    auto* doc = dynamic_cast<CEdit_Doc*>(CreateNewDocument(kNeueSchablone));
    // A copy that no view took must not reach a later template design.
    TakePendingSchablone();
    return doc;
}

int CQuilletApp::GetJobView(CEdit_Doc& doc, CSchabloneView*& view) {
    view = nullptr;
    POSITION pos = doc.GetFirstViewPosition();
    CView* first = pos != nullptr ? doc.GetNextView(pos) : nullptr;
    if (first == nullptr) {
        return 6;
    }
    doc.UpdateAllViews(nullptr, kAuftragHintAllesNeu);
    view = dynamic_cast<CSchabloneView*>(first);
    return view != nullptr ? 0 : 7;
}

CString CQuilletApp::ReadJobText(IniFile& auftrag) {
    CString text;
    for (int n = 1; n <= kAuftragMaxZeilen && text.GetLength() < kAuftragMaxText; ++n) {
        CString key;
        key.Format("Line%d", n);
        const CString line = auftrag.GetString("Text", key, "");
        if (line.IsEmpty()) {
            break;
        }
        text += line + "\n";
    }
    while (!text.IsEmpty() && text[text.GetLength() - 1] == '\n') {
        text = text.Left(text.GetLength() - 1);
    }
    return text;
}

int CQuilletApp::RunJobFile(const char* path) {
    CWaitDialogSuppressor unterdrueckt;
    CString schablonenDatei;
    CString zielDatei;
    int nadel = 0;
    CString text;
    {
        IniFile auftrag(path != nullptr ? path : "");
        schablonenDatei = auftrag.GetString("Setup", "Schablone", "");
        zielDatei = auftrag.GetString("Setup", "Zieldatei", "");
        nadel = auftrag.GetInt("Text", "Nadel", 0);
        text = ReadJobText(auftrag);
    }
    CSchablonenPara schablone;
    if (schablonenDatei.IsEmpty() || !schablone.LoadBPS(schablonenDatei)) {
        return 2;
    }
    if (text.IsEmpty()) {
        return 3;
    }
    if (nadel < 1 || nadel > 19) {
        return 4;
    }
    CAuftragsDokument doc(CreateJobDocument(schablone));
    if (doc.get() == nullptr) {
        return 5;
    }
    doc->SetSchablonenArt(1);
    doc->SetSchablone(schablone);
    CSchabloneView* view = nullptr;
    if (const int fehler = GetJobView(*doc, view); fehler != 0) {
        return fehler;
    }
    view->CenterDesign();
    view->ApplySchablone(false);
    view->ImportText(nadel, text);
    doc->SetZielDatei(zielDatei, 0);
    int status = 0;
    if (!doc->PruefeUndSpeichere(0, status)) {
        return 10 + status;
    }
    return 1;
}

#include "document/alphabet/AlphEditDoc.h"

#include "document/DokumentTexte.h"
#include "document/FarbVorgaben.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"

IMPLEMENT_DYNCREATE(CAlphEditDoc, CEdit_Doc)

namespace {

// The standard colour table's kind.
constexpr short kAlphStandardfarbenArt = 1;
// Every view lays the alphabet out and draws it anew.
constexpr LPARAM kAlphHinweisNeu = 5;

}  // namespace

CAlphEditDoc::CAlphEditDoc() = default;

// The design lists own the letter's block: the base deletes it with them.
CAlphEditDoc::~CAlphEditDoc() {
    m_pBuchstabe.reset();
}

void CAlphEditDoc::DeleteContents() {
    m_pBuchstabe.reset();
    m_nZeichen = 0;
    m_nBlockId = 0;
    m_bBuchstabeGeaendert = FALSE;
    CEdit_Doc::DeleteContents();
}

void CAlphEditDoc::SetAktuellerBuchstabe(CDatenBaustein* block) {
    m_pBuchstabe = block == nullptr ? nullptr : std::make_unique<AktuellerBuchstabe>(block);
    m_nBlockId = 0;
}

// ---- file ---------------------------------------------------------------

BOOL CAlphEditDoc::OnOpenDocument(LPCTSTR lpszPathName) {
    // The alphabet's name is its file's title.
    if (!m_Alphabet.LadeAusSchrift(DateiTitel(lpszPathName))) {
        AfxMessageBox(GetDateiFehlerText(kDateiNichtLesbar, lpszPathName), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    GetUndoManager().Clear();
    LadeBuchstabe(m_Alphabet.GetErsterCode());
    SetModifiedFlag(FALSE);
    return TRUE;
}

CString CAlphEditDoc::GetSpeichernVerweigertText(const char* pfad) {
    CString text;
    text.Format(DokumentText(IDS_ALPHABET_NICHT_SPEICHERBAR), pfad != nullptr ? pfad : "");
    return text;
}

BOOL CAlphEditDoc::OnSaveDocument(LPCTSTR lpszPathName) {
    AfxMessageBox(GetSpeichernVerweigertText(lpszPathName), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

// The design's save commands would write a design archive over the
// alphabet file: they are answered here, before any file dialog.
void CAlphEditDoc::OnSpeichernVerweigert() {
    const CString pfad = GetPathName().IsEmpty() ? GetTitle() : GetPathName();
    OnSaveDocument(pfad);
}

void CAlphEditDoc::ReloadStandardColours() {
    if (GetFarbVorgaben().LoadFarbDefaultEx(GetKopfFarbe(), GetKopfFarbeEx(), kAlphStandardfarbenArt) == 0) {
        return;
    }
    BaueFarbtabelle();
    UpdateAllViews(nullptr, kAlphHinweisNeu);
}

BEGIN_MESSAGE_MAP(CAlphEditDoc, CEdit_Doc)
    ON_COMMAND(CEdit_Doc::kBefehlSpeichern, &CAlphEditDoc::OnSpeichernVerweigert)
    ON_COMMAND(CEdit_Doc::kBefehlSpeichernUnter, &CAlphEditDoc::OnSpeichernVerweigert)
END_MESSAGE_MAP()

/*
 * Shows a property sheet whose pages edit one parameter record, and picks the pages by element
 * kind. DoModal adds the pages, fills them from the record set with SetParaSatz, and after OK
 * collects their values in a copy that replaces the record only if nothing failed. The last page
 * used is kept in the profile as an index and reopened when it fits. The sheet also hands out
 * keyboard mnemonics: the tabs take theirs first, and the controls of the page avoid those
 * letters.
 */
#include "bars/sheet/FlaechenParaDlg.h"

#include <cctype>

#include "platform/core/Profile.h"
#include "platform/ui/controls/TabCtrl.h"

namespace {

constexpr const char* kSektion = "Einstellungen";
constexpr const char* kKeySeite = "FlaechenParaDlgSheet";
// The control id of a window that is no control (labels, group boxes).
constexpr int kKeineId = 0xFFFF;
// Keys at or below the space carry no mnemonic.
constexpr UINT kErsteZeichentaste = 32;
// The distance from an upper-case letter to its lower-case form.
constexpr char kKleinAbstand = 32;

char Gross(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

// The set of used letters is held in upper case, so "a" and "A" count as the same key.
bool Benutzt(const CString& benutzt, char c) { return benutzt.Find(Gross(c)) >= 0; }

CString KlasseVon(HWND hwnd) {
    // The buffer starts zeroed, so a failed call gives an empty name that matches none of the
    // classes compared here.
    char name[32] = {};
    ::GetClassName(hwnd, name, int(sizeof name));
    return CString(name);
}

// Labels and group boxes carry -1, which a 16-bit id reads as 0xFFFF.
bool OhneId(int id) { return id == kKeineId || id == -1; }

bool IstKlasse(const CString& klasse, const char* name) { return klasse.CompareNoCase(name) == 0; }

CString TabText(CTabCtrl& tab, int i) {
    char text[256] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = int(sizeof text);
    tab.GetItem(i, &item);
    return CString(text);
}

}  // namespace

CFlaechenParaDlg::CFlaechenParaDlg() { Init(); }

CFlaechenParaDlg::CFlaechenParaDlg(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {
    Init();
}

CFlaechenParaDlg::CFlaechenParaDlg(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {
    Init();
}

// The pages are members and are made before the body runs; they only need
// the sheet's address, which is known then.
void CFlaechenParaDlg::Init() {
    AddFlaechenParaResources();
    // Removes the Apply button, so edits reach the record only through OK.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

// The sheet keeps just the pointer, and DoModal writes through it, so the record must outlive the
// dialog. Returning the previous pointer lets a caller put it back.
CParaSatz* CFlaechenParaDlg::SetParaSatz(CParaSatz* pParaSatz) {
    CParaSatz* vorher = m_pParaSatz;
    m_pParaSatz = pParaSatz;
    return vorher;
}

// The order here is the tab order, and the remembered page is an index into it. A single
// kParaFlaeche without GetAlleSeiten, for example, gets five pages: m_Allgemein, m_Stichart,
// m_Verzahn, m_ULKontur and m_ULFlaeche.
std::vector<CFlParaSeite*> CFlaechenParaDlg::SeitenFuerArt() {
    std::vector<CFlParaSeite*> seiten;
    const int art = m_nElementArt;
    const bool mehrfach = IsMehrfach();
    if (art != kParaStepplinie) {
        seiten.push_back(&m_Allgemein);
        seiten.push_back(&m_Stichart);
        if (mehrfach || GetAlleSeiten() || art == kParaRandsatin) {
            seiten.push_back(&m_Mitte);
        }
        if (mehrfach || GetAlleSeiten() || art == kParaSegment) {
            seiten.push_back(&m_Lage);
        }
        if (mehrfach || art == kParaFlaeche) {
            seiten.push_back(&m_Verzahn);
        }
        seiten.push_back(&m_ULKontur);
        seiten.push_back(&m_ULFlaeche);
    }
    if (mehrfach || art == kParaStepplinie) {
        seiten.push_back(&m_Run);
    }
    return seiten;
}

int CFlaechenParaDlg::StartSeite(const std::vector<CFlParaSeite*>& seiten) const {
    if (m_pParaSatz != nullptr && m_pParaSatz->m_Uebernahme[CParaSatz::SonderlageSeiteZeigen]) {
        for (size_t i = 0; i < seiten.size(); ++i) {
            if (seiten[i] == &m_Lage) {
                return int(i);
            }
        }
        return 0;
    }
    const int gemerkt = int(GetProfileInt(kSektion, kKeySeite, 0));
    // The stored index may come from a longer list: 7 is valid with all eight pages, but with the
    // five pages of a kParaFlaeche it falls back to the first.
    return gemerkt >= 0 && gemerkt < int(seiten.size()) ? gemerkt : 0;
}

// Gives the number passed to SaveStichart; -1 means no library, and DoModal then skips saving.
int CFlaechenParaDlg::BibliotheksArt() const {
    switch (m_nElementArt) {
    case kParaRandsatin: return 2;
    case kParaFlaeche:
    case kParaSegment: return 1;
    case kParaStepplinie: return 0;
    default: return -1;
    }
}

INT_PTR CFlaechenParaDlg::DoModal() {
    const std::vector<CFlParaSeite*> seiten = SeitenFuerArt();
    for (CFlParaSeite* seite : seiten) {
        AddPage(seite);
    }
    if (m_pParaSatz != nullptr) {
        // The pages have no windows yet, so only their members are filled; the controls receive
        // the values when a page is created.
        ParaSatzToSeiten(m_pParaSatz, kAlleSeiten);
    }
    const int start = StartSeite(seiten);
    // Replaces the start page given to the constructor.
    m_psh.nStartPage = UINT(start);

    const INT_PTR ergebnis = CPropertySheet::DoModal();
    if (ergebnis != IDOK || m_pParaSatz == nullptr) {
        return ergebnis;
    }
    // The pages write into a copy, which leaves the caller's record untouched until everything has
    // succeeded. Starting from the old record also preserves fields that a page skips, such as
    // those behind an indeterminate box.
    CParaSatz kopie(*m_pParaSatz);
    SeitenToParaSatz(&kopie);
    const int bibliothek = BibliotheksArt();
    if (kopie != *m_pParaSatz && m_bStichartSpeichern != 0 && bibliothek >= 0) {
        // A failed save returns before the copy is assigned, so the caller's record keeps its old
        // values even though the user pressed OK.
        if (!kopie.SaveStichart(bibliothek)) {
            return kStichartNichtGespeichert;
        }
    }
    *m_pParaSatz = kopie;
    return IDOK;
}

// ---- transfers -----------------------------------------------------------

void CFlaechenParaDlg::ParaSatzToSeiten(const CParaSatz* pParaSatz, int modus) {
    if (pParaSatz == nullptr) {
        return;
    }
    const CParaSatz& satz = *pParaSatz;
    // kNurStepplinie reads m_Run alone, kOhneStepplinie everything except m_Run, and kAlleSeiten
    // passes both tests.
    if (modus != kNurStepplinie) {
        m_Mitte.Lesen(satz);
        m_Allgemein.Lesen(satz);
        m_Stichart.Lesen(satz);
        m_Stichart.SetGruppeUebernehmen(modus == kOhneStepplinie);
        m_ULFlaeche.Lesen(satz);
        m_ULKontur.Lesen(satz);
        m_Lage.Lesen(satz);
        m_Verzahn.Lesen(satz);
    }
    if (modus != kOhneStepplinie) {
        m_Run.Lesen(satz);
    }
}

void CFlaechenParaDlg::SeitenToParaSatz(CParaSatz* pParaSatz) const {
    if (pParaSatz == nullptr) {
        return;
    }
    CParaSatz& satz = *pParaSatz;
    // Pages that were not added write as well. DoModal has filled all eight beforehand, so these
    // return the values they read, as far as their conversion preserves them.
    m_Mitte.Schreiben(satz);
    m_Allgemein.Schreiben(satz);
    m_Stichart.Schreiben(satz);
    m_ULFlaeche.Schreiben(satz);
    m_ULKontur.Schreiben(satz);
    m_Lage.Schreiben(satz);
    m_Verzahn.Schreiben(satz);
    m_Run.Schreiben(satz);
}

// ---- mnemonics and the remembered page -------------------------------------

void CFlaechenParaDlg::MnemonicRegel(CString& caption, CString& benutzt) {
    if (caption.IsEmpty()) {
        return;
    }
    const int amp = caption.Find('&');
    // A mnemonic that is still free is kept and only recorded as used.
    if (amp >= 0 && amp + 1 < caption.GetLength() && !Benutzt(benutzt, caption[amp + 1])) {
        benutzt += Gross(caption[amp + 1]);
        return;
    }
    if (amp >= 0) {
        caption.Delete(amp);
    }
    // Otherwise the first unused character gets the mark: with L taken, "&Lage" loses its mark, L
    // is passed over, and the result is "L&age" with A recorded. If every character is taken, the
    // caption stays without a mnemonic.
    for (int i = 0; i < caption.GetLength(); ++i) {
        if (!Benutzt(benutzt, caption[i])) {
            benutzt += Gross(caption[i]);
            caption.Insert(i, '&');
            return;
        }
    }
}

// The set is passed by value, so letters used on this page are not added to the caller's set of
// tab letters.
void CFlaechenParaDlg::SeitenMnemonics(CWnd& seite, CString benutzt) {
    HWND vorher = nullptr;
    for (CWnd* kind = seite.GetWindow(GW_CHILD); kind != nullptr; kind = kind->GetWindow(GW_HWNDNEXT)) {
        const HWND hwnd = kind->m_hWnd;
        const CString klasse = KlasseVon(hwnd);
        HWND ziel = nullptr;
        // Group boxes also belong to the class "Button"; the missing id tells them apart from real
        // buttons.
        if (IstKlasse(klasse, "Button") && !OhneId(kind->GetDlgCtrlID())) {
            ziel = hwnd;
        } else if ((IstKlasse(klasse, "Edit") || IstKlasse(klasse, "ComboBox")) && vorher != nullptr) {
            const CString vorKlasse = KlasseVon(vorher);
            const int vorId = CWnd::FromHandle(vorher)->GetDlgCtrlID();
            // An edit or combo box has no caption, so the label or group box directly before it
            // carries the mnemonic. This relies on the child order of the dialog.
            if (IstKlasse(vorKlasse, "Static") || (IstKlasse(vorKlasse, "Button") && OhneId(vorId))) {
                ziel = vorher;
            }
        }
        if (ziel != nullptr) {
            CWnd* w = CWnd::FromHandle(ziel);
            CString text;
            w->GetWindowText(text);
            MnemonicRegel(text, benutzt);
            w->SetWindowText(text);
        }
        vorher = hwnd;
    }
}

BOOL CFlaechenParaDlg::OnInitDialog() {
    // Has to come first, since it creates the tab control and the first page used below.
    const BOOL ergebnis = CPropertySheet::OnInitDialog();
    m_strMnemonics.Empty();
    m_TabTexte.clear();
    if (CTabCtrl* tab = GetTabControl()) {
        for (int i = 0; i < tab->GetItemCount(); ++i) {
            CString text = TabText(*tab, i);
            MnemonicRegel(text, m_strMnemonics);
            // Stored in tab order, so that PreTranslateMessage can use the position as the page
            // index.
            m_TabTexte.push_back(text);
            TCITEM item{};
            item.mask = TCIF_TEXT;
            item.pszText = text.GetBuffer(text.GetLength());
            tab->SetItem(i, &item);
            text.ReleaseBuffer();
        }
    }
    if (CPropertyPage* aktiv = GetActivePage(); aktiv != nullptr && aktiv->m_hWnd != nullptr) {
        SeitenMnemonics(*aktiv, m_strMnemonics);
    }
    return ergebnis;
}

BOOL CFlaechenParaDlg::PreTranslateMessage(MSG* pMsg) {
    CTabCtrl* tab = GetTabControl();
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam > kErsteZeichentaste && tab != nullptr) {
        const char taste = char(pMsg->wParam);
        // The key code of a letter is its upper-case character, but Find is case-sensitive. Alt+L
        // therefore looks for "&L" (76) and then "&l" (76 + 32 = 108).
        for (const char zeichen : {taste, char(taste + kKleinAbstand)}) {
            const char gesucht[3] = {'&', zeichen, '\0'};
            for (int i = 0; i < int(m_TabTexte.size()); ++i) {
                if (m_TabTexte[size_t(i)].Find(gesucht) >= 0) {
                    SetActivePage(i);
                    // The key is used up here, so a control on the page can't react to it as well.
                    return TRUE;
                }
            }
        }
    }
    return CPropertySheet::PreTranslateMessage(pMsg);
}

void CFlaechenParaDlg::SeiteAktiviert(CFlParaSeite* seite) {
    // Opened for a special layer, the special-layer page is the caller's
    // choice, not the user's.
    if (seite == &m_Lage && m_pParaSatz != nullptr &&
        m_pParaSatz->m_Uebernahme[CParaSatz::SonderlageSeiteZeigen]) {
        return;
    }
    // Stores the position in the current page list under the key that StartSeite reads.
    WriteProfileInt(kSektion, kKeySeite, GetActiveIndex());
}

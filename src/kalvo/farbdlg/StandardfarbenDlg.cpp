/*
 * Lets the user set the colours of background, needles and sequins, for a design or for a colour
 * set, with import and export of needle tables. The three lists hold the colours of one collection
 * at a time; Bloecke() gives the record behind them, ZeigeKollektion loads the lists from it and
 * SpeichereKollektion writes them back. A colour gets into a list entry by a double click in the
 * colour table, by a reference typed in place, or from the colour-setting dialog. Auslesen gathers
 * lists and check boxes into the record and has to run before anything is saved. For a design, the
 * record is a working copy that is exchanged with the design's header.
 */
#include "kalvo/farbdlg/StandardfarbenDlg.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "kalvo/Kalvo.h"
#include "kalvo/farbdlg/FarbDlgTexte.h"
#include "kalvo/farbdlg/FarbeEinstellenDlg.h"
#include "kalvo/farbdlg/FarbenDefinierenDlg.h"
#include "kalvo/farbdlg/FileNadelDialog.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/core/File.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/dialogs/FileDialog.h"

namespace {

constexpr const char* kSektion = "Farb Einstellung";
constexpr const char* kTabelleIndex = "Tabelle Index";
constexpr int kKollektionen = CFarbSatz::kKollektionen;
constexpr int kTabellenZeilen = 25;  // the colour table's items: 1/25 of its height
constexpr int kReferenzLaenge = 6;   // letter, blank, four digits
constexpr int kMitTabelle = 4;       // a typed reference longer than this names its table
// Where a design description keeps its fields.
constexpr int kNummer = 0;
constexpr int kZusatz = 4;
constexpr int kName = 6;
constexpr int kNameLaenge = 21;
constexpr int kText = 27;
constexpr int kTextLaenge = 17;
constexpr int kDatenArt = 44;
constexpr int kOhneVorschauAb = 4;  // data kinds from here have no PCX preview ...
constexpr int kMitVorschau = 10;    // ... except this one
// The used-needle bytes of the design's small header, in needle order.
constexpr int kBenutztOrte[13] = {4, 5, 694, 776, 777, 778, 779, 780, 781, 782, 783, 784, 785};

constexpr const char* kExportSektion = "VUQ FARBEN WIN";
constexpr const char* kExportPfad = "ExportPfad";
constexpr const char* kExportNadelBis = "ExportNadelBis";
constexpr const char* kExportVorgabe = "C:\\VuqStart\\NadelFarbTabelle";
constexpr const char* kNadelFilter = "nft|*.nft||";
constexpr int kExportNadelnVorgabe = 19;

// The folder of the needle-table files, made when missing. A drive-letter
// folder names nothing here (it would land in the working folder): the
// file dialogs then start where they start.
CString ExportOrdner() {
    // With no path stored the default applies, and as that has a drive letter the result is empty.
    // Otherwise each prefix of the resolved path that ends before a slash is made in turn: "a/b"
    // makes "a", then "a/b". mkdir's result is ignored, since it also fails for a folder that
    // already exists.
    const CString ordner = KalvoApp().GetProfileString(kExportSektion, kExportPfad, "");
    const CString f = ordner.IsEmpty() ? CString(kExportVorgabe) : ordner;
    if (f.GetLength() >= 2 && f[1] == ':') {
        return CString();
    }
    std::string pfad = ResolveWindowsPath(std::string(f));
    for (size_t i = 1; i <= pfad.size(); ++i) {
        if (i == pfad.size() || pfad[i] == '/') {
            ::mkdir(pfad.substr(0, i).c_str(), 0777);
        }
    }
    return f;
}

// A chosen file's folder, without its trailing separator.
CString OrdnerVon(const CString& datei) {
    // ReverseFind gives -1 for a missing separator, so the maximum picks the last one of either
    // kind; a bare file name gives an empty folder.
    const int trenner = std::max(datei.ReverseFind('/'), datei.ReverseFind('\\'));
    return trenner < 0 ? CString() : datei.Left(trenner);
}

// A text field of a fixed size: up to its first NUL, never beyond it.
CString Feld(const BYTE* p, int laenge) {
    const void* ende = std::memchr(p, 0, size_t(laenge));
    const int n = ende != nullptr ? int(static_cast<const BYTE*>(ende) - p) : laenge;
    // The detour through std::string supplies the terminator that a completely filled field lacks.
    return CString(std::string(reinterpret_cast<const char*>(p), size_t(n)).c_str());
}

// Compares without regard to case. An empty start matches every text. The casts to unsigned char
// are needed because toupper is undefined for negative values, which umlauts can have as plain
// char.
bool BeginntMit(const CString& text, const CString& anfang) {
    if (anfang.GetLength() > text.GetLength()) {
        return false;
    }
    for (int i = 0; i < anfang.GetLength(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) !=
            std::toupper(static_cast<unsigned char>(anfang[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

BEGIN_MESSAGE_MAP(CStandardfarbenDlg, CDialog)
ON_COMMAND_RANGE(IDC_SF_KOLLEKTION, IDC_SF_KOLLEKTION + 15, &CStandardfarbenDlg::OnKollektion)
ON_COMMAND_RANGE(IDC_SF_BENUTZT, IDC_SF_BENUTZT + 15, &CStandardfarbenDlg::OnBenutzt)
ON_COMMAND(IDC_SF_VORSCHAU, &CStandardfarbenDlg::OnVorschau)
ON_COMMAND(IDC_SF_SPEICHERN, &CStandardfarbenDlg::OnSpeichern)
ON_COMMAND(IDC_SF_IMPORT, &CStandardfarbenDlg::OnImport)
ON_COMMAND(IDC_SF_DEFINIEREN, &CStandardfarbenDlg::OnDefinieren)
ON_COMMAND(IDC_SF_EXPORT, &CStandardfarbenDlg::OnExport)
ON_CONTROL(CBN_SELCHANGE, IDC_SF_TABELLEN, &CStandardfarbenDlg::OnTabelleGewaehlt)
ON_CONTROL(LBN_DBLCLK, IDC_SF_TABELLE, &CStandardfarbenDlg::OnTabelleDoppelklick)
ON_CONTROL(LBN_SETFOCUS, IDC_SF_NADELN, &CStandardfarbenDlg::OnNadelnFokus)
ON_CONTROL(LBN_SETFOCUS, IDC_SF_HINTERGRUND, &CStandardfarbenDlg::OnHintergrundFokus)
ON_CONTROL(LBN_SETFOCUS, IDC_SF_PAILLETTEN, &CStandardfarbenDlg::OnPaillettenFokus)
ON_CONTROL(LBN_DBLCLK, IDC_SF_NADELN, &CStandardfarbenDlg::OnNadelnDoppelklick)
ON_CONTROL(LBN_DBLCLK, IDC_SF_HINTERGRUND, &CStandardfarbenDlg::OnHintergrundDoppelklick)
ON_CONTROL(LBN_DBLCLK, IDC_SF_PAILLETTEN, &CStandardfarbenDlg::OnPaillettenDoppelklick)
ON_CONTROL(EN_KILLFOCUS, IDC_SF_REFERENZ, &CStandardfarbenDlg::OnReferenzVerlassen)
ON_MESSAGE(WM_CHARTOITEM, &CStandardfarbenDlg::OnCharToItem)
ON_MESSAGE(WM_VKEYTOITEM, &CStandardfarbenDlg::OnVKeyToItem)
END_MESSAGE_MAP()

CStandardfarbenDlg::CStandardfarbenDlg(UINT vorlage, CWnd* parent)
    : CDialog(vorlage, parent), m_sprache(int(vorlage) - int(IDD_STANDARDFARBEN)) {
    // The language is the distance of the template from IDD_STANDARDFARBEN; the same number is
    // added to the templates of the dialogs opened from here. The table index read from the
    // profile may no longer fit the tables present, so FuelleTabellen clamps it before use.
    farbdlg::AddResources();
    m_tabellenIndex = int(KalvoApp().GetProfileInt(kSektion, kTabelleIndex, 0));
}

// The chosen table is remembered however the dialog ended, after Cancel too.
CStandardfarbenDlg::~CStandardfarbenDlg() {
    KalvoApp().WriteProfileInt(kSektion, kTabelleIndex, m_tabellenIndex);
}

// The description is copied, so the caller's buffer may go afterwards, but it must hold at least
// m_block.size() bytes. Without one the block is all zeros.
void CStandardfarbenDlg::SetMuster(CMusterDarst* muster, const void* block) {
    m_pMuster = muster;
    m_block.fill(0);
    if (block != nullptr) {
        std::memcpy(m_block.data(), block, m_block.size());
    }
}

// Builds the window title from the raw description, whose numbers are stored low byte first. The
// bytes 39 30 00 00 (hex) give 12345, and with an addition of 3 the title starts "12345.03 ",
// followed by name and text. The cast to int32_t keeps the sign where long is wider than 32 bits.
// Trimming removes the separating blank when the text is empty.
CString CStandardfarbenDlg::MusterTitel(const BYTE* b) {
    const long nummer = long(int32_t(DWORD(b[kNummer]) | DWORD(b[kNummer + 1]) << 8 |
                                     DWORD(b[kNummer + 2]) << 16 | DWORD(b[kNummer + 3]) << 24));
    const int zusatz = b[kZusatz] | b[kZusatz + 1] << 8;
    char kopf[40];
    std::snprintf(kopf, sizeof kopf, "%ld.%02d ", nummer, zusatz);
    CString titel(kopf);
    titel += Feld(b + kName, kNameLaenge);
    titel += " ";
    titel += Feld(b + kText, kTextLaenge);
    titel.TrimRight();
    return titel;
}

// Chooses the record being edited: the copy in m_Muster for a design, or when no set was given,
// otherwise the caller's own set, which is changed in place. Go through this method rather than
// one of the members, or the edit reaches the wrong record.
CFarbSatz& CStandardfarbenDlg::Bloecke() {
    return m_pMuster != nullptr || m_pSatz == nullptr ? m_Muster : *m_pSatz;
}

// Does nothing without a design, so callers need not tell the cases apart. For a design it must
// run before Bloecke() is read, as Fuellen does.
void CStandardfarbenDlg::BloeckeAusMuster() {
    if (m_pMuster != nullptr) {
        m_Muster.AusKopf(m_pMuster->GetKopfFarbe()->data(), m_pMuster->GetKopfFarbeEx()->data());
    }
}

void CStandardfarbenDlg::BloeckeInMuster() {
    if (m_pMuster != nullptr) {
        m_Muster.InKopf(m_pMuster->GetKopfFarbe()->data(), m_pMuster->GetKopfFarbeEx()->data());
    }
}

// A set whose kind is FARBART_STANDARD or higher has a single collection; Fuellen then hides the
// collection controls and index 0 is used throughout.
bool CStandardfarbenDlg::MehrereKollektionen() const {
    return m_pMuster != nullptr || m_pSatz == nullptr || m_pSatz->nArt < FARBART_STANDARD;
}

// The controls are attached to their members first, because Fuellen works through those members.
// The title names the design if there is one, then the display set, then the standard colours when
// no path is set, and otherwise the file path.
BOOL CStandardfarbenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    farbdlg::ZentriereAufSchirm(*this);
    m_Tabellen.SubclassDlgItem(IDC_SF_TABELLEN, this);
    m_Tabelle.SubclassDlgItem(IDC_SF_TABELLE, this);
    m_Nadeln.SubclassDlgItem(IDC_SF_NADELN, this);
    m_Hintergrund.SubclassDlgItem(IDC_SF_HINTERGRUND, this);
    m_Pailletten.SubclassDlgItem(IDC_SF_PAILLETTEN, this);
    m_Vorschau.SubclassDlgItem(IDC_SF_VORSCHAU, this);
    m_Referenz.SubclassDlgItem(IDC_SF_REFERENZ, this);
    m_Nadeln.SetTeil(NadelTab::NADELN, m_sprache);
    m_Hintergrund.SetTeil(NadelTab::HINTERGRUND, m_sprache);
    m_Pailletten.SetTeil(NadelTab::PAILLETTEN, m_sprache);
    m_Vorschau.SetMuster(m_pMuster);

    if (m_pMuster != nullptr) {
        SetWindowText(MusterTitel(m_block.data()));
    } else if (m_pSatz != nullptr && m_pSatz->nArt == FARBART_DARSTELLUNG) {
        SetWindowText(farbdlg::Text(IDS_FARB_DARSTELLUNG_TITEL, m_sprache));
    } else if (m_strPfad.IsEmpty()) {
        SetWindowText(farbdlg::Text(IDS_FARB_STANDARD_TITEL, m_sprache));
    } else {
        SetWindowText(m_strPfad);
    }
    if (m_bNurAnsicht) {
        GetDlgItem(IDC_SF_IMPORT)->EnableWindow(FALSE);
    }
    m_bEditiert = false;
    Fuellen();
    return TRUE;
}

void CStandardfarbenDlg::FuelleTabellen() {
    farbdlg::FuelleTabellenNamen(m_Tabellen);
    const int n = m_Tabellen.GetCount();
    // With 3 tables a stored index of 7 becomes 2. With no tables the inner minimum is -1 and the
    // outer maximum makes it 0, but nothing is selected or loaded.
    m_tabellenIndex = std::max(0, std::min(m_tabellenIndex, n - 1));
    if (n > 0) {
        m_Tabellen.SetCurSel(m_tabellenIndex);
        LadeTabelle(m_tabellenIndex);
    }
}

void CStandardfarbenDlg::LadeTabelle(int index) {
    CString name;
    m_Tabellen.GetLBText(index, name);
    if (m_Tabelle.LadeTabelle(name)) {
        m_Tabelle.Layout(kTabellenZeilen);
        m_Tabelle.SetCurSel(0);
    }
}

// Brings all controls in line with the record, at the start and again after a needle table was
// saved. It also goes back to the first collection in use, so the lists' contents must have been
// stored beforehand.
void CStandardfarbenDlg::Fuellen() {
    FuelleTabellen();
    std::array<BYTE, 13> benutzt{};
    if (m_pMuster != nullptr) {
        const KopfKl& kl = *m_pMuster->GetKopfKl();
        for (size_t i = 0; i < benutzt.size(); ++i) {
            benutzt[i] = kl[size_t(kBenutztOrte[i])];
        }
    } else {
        // Marks the first m_nNadeln needles as used, one bit each from the lowest bit up: 19
        // needles give the bytes FF, FF, 07. The limit of 13 * 8 = 104 keeps the index inside the
        // array.
        for (int i = 0; i < std::min(m_nNadeln, int(benutzt.size()) * 8); ++i) {
            benutzt[size_t(i / 8)] |= BYTE(1 << (i % 8));
        }
    }
    m_Nadeln.SetBenutzt(benutzt);
    // The header has to be read before the mask, because for a design Bloecke() is the copy filled
    // here.
    BloeckeAusMuster();
    const WORD maske = Bloecke().wKollektionen;
    if (!MehrereKollektionen()) {
        for (int i = 0; i < kKollektionen; ++i) {
            GetDlgItem(IDC_SF_KOLLEKTION + i)->ShowWindow(SW_HIDE);
            GetDlgItem(IDC_SF_BENUTZT + i)->ShowWindow(SW_HIDE);
        }
        m_kollektion = 0;
    } else {
        m_kollektion = 0;
        // Starts with the first collection marked as used: a mask of 12 (bits 2 and 3) gives
        // collection 2. An empty mask stays at collection 0.
        if (maske != 0 && (maske & 1) == 0) {
            while (m_kollektion < kKollektionen - 1 && (maske >> m_kollektion & 1) == 0) {
                ++m_kollektion;
            }
        }
        CheckRadioButton(IDC_SF_KOLLEKTION, IDC_SF_KOLLEKTION + 15,
                         IDC_SF_KOLLEKTION + m_kollektion);
        for (int i = 0; i < kKollektionen; ++i) {
            CheckDlgButton(IDC_SF_BENUTZT + i, (maske >> i & 1) != 0 ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    ZeigeKollektion(m_kollektion);
    if (m_pMuster != nullptr) {
        m_pMuster->UsePalette(1);
        AktualisierePalette();
    }
    m_Nadeln.Layout();
    m_Hintergrund.Layout();
    m_Pailletten.Layout();
    // No entry is selected at first, so a double click in the colour table does nothing until the
    // user has picked a target.
    m_Nadeln.SetCurSel(-1);
    m_Hintergrund.SetCurSel(-1);
    m_Pailletten.SetCurSel(-1);
    GetDlgItem(IDC_SF_SPEICHERN)->EnableWindow(m_bGeaendert ? TRUE : FALSE);
}

// The lists share one pair of arrays per collection, and each is given the whole pair. This
// overwrites what the lists held, so store the old collection first if its edits are to survive.
void CStandardfarbenDlg::ZeigeKollektion(int k) {
    const CFarbSatz& s = Bloecke();
    m_Hintergrund.Anzeigen(s.aFarben[size_t(k)], s.aFarbenEx[size_t(k)]);
    m_Nadeln.Anzeigen(s.aFarben[size_t(k)], s.aFarbenEx[size_t(k)]);
    m_Pailletten.Anzeigen(s.aFarben[size_t(k)], s.aFarbenEx[size_t(k)]);
}

// The counterpart of ZeigeKollektion. The index must be the collection the lists show at the
// moment, otherwise its colours overwrite another one. For a design the whole record then goes on
// into the header in memory; writing it out is left to Speichere.
void CStandardfarbenDlg::SpeichereKollektion(int k) {
    CFarbSatz& s = Bloecke();
    m_Hintergrund.Uebernehmen(s.aFarben[size_t(k)], s.aFarbenEx[size_t(k)]);
    m_Nadeln.Uebernehmen(s.aFarben[size_t(k)], s.aFarbenEx[size_t(k)]);
    m_Pailletten.Uebernehmen(s.aFarben[size_t(k)], s.aFarbenEx[size_t(k)]);
    BloeckeInMuster();
}

// At least one collection always counts as used: with no box checked the mask becomes 1. Where
// there is a single collection the boxes are hidden, so their state is overruled by collection 0
// and mask 1.
void CStandardfarbenDlg::Auslesen() {
    WORD maske = 0;
    for (int i = 0; i < kKollektionen; ++i) {
        if (IsDlgButtonChecked(IDC_SF_BENUTZT + i) == BST_CHECKED) {
            maske |= WORD(1 << i);
        }
    }
    if (maske == 0) {
        maske = 1;
    }
    if (!MehrereKollektionen()) {
        m_kollektion = 0;
        maske = 1;
    }
    Bloecke().wKollektionen = maske;
    SpeichereKollektion(m_kollektion);
}

// Copies the lists' current colours into the preview, stored or not. Entry 0 is the background, so
// needle item 4 goes to entry 5, and sequin item 2 goes to entry 102. Empty lists leave their
// entries as they were, except the background, which becomes 0.
void CStandardfarbenDlg::AktualisierePalette() {
    auto& p = m_Vorschau.Palette();
    p[0] =
        m_Hintergrund.GetCount() > 0 ? static_cast<unsigned long>(m_Hintergrund.GetItemData(0)) : 0;
    for (int i = 0; i < std::min(m_Nadeln.GetCount(), CFarbSatz::kNadeln); ++i) {
        p[size_t(i + 1)] = static_cast<unsigned long>(m_Nadeln.GetItemData(i));
    }
    for (int i = 0; i < std::min(m_Pailletten.GetCount(), 4); ++i) {
        p[size_t(100 + i)] = static_cast<unsigned long>(m_Pailletten.GetItemData(i));
    }
    m_Vorschau.Invalidate(FALSE);
}

void CStandardfarbenDlg::SetzeGeaendert() {
    m_bGeaendert = true;
    GetDlgItem(IDC_SF_SPEICHERN)->EnableWindow(TRUE);
}

void CStandardfarbenDlg::OnKollektion(UINT id) {
    const int c = int(id) - IDC_SF_KOLLEKTION;
    if (c == m_kollektion) {
        return;
    }
    // The selection survives the switch, in the list that had it.
    NadelTab* listen[3] = {&m_Nadeln, &m_Hintergrund, &m_Pailletten};
    NadelTab* gewaehlt = nullptr;
    int item = -1;
    // The selection is noted before the lists are filled anew.
    for (NadelTab* l : listen) {
        if (l->GetCurSel() >= 0) {
            gewaehlt = l;
            item = l->GetCurSel();
            break;
        }
    }
    // Order matters: the lists still hold the old collection here, so they are stored under the
    // old index before the new one is shown, and m_kollektion changes after that.
    SpeichereKollektion(m_kollektion);
    ZeigeKollektion(c);
    if (gewaehlt != nullptr) {
        gewaehlt->SetCurSel(item);
    }
    m_kollektion = c;
    for (NadelTab* l : listen) {
        l->Invalidate(FALSE);
    }
    AktualisierePalette();
}

// Just notes the change; the check boxes themselves are read later, in Auslesen.
void CStandardfarbenDlg::OnBenutzt(UINT) {
    if (!m_bNurAnsicht) {
        SetzeGeaendert();
    }
}

void CStandardfarbenDlg::OnVorschau() {
    AktualisierePalette();
    NextDlgCtrl();
}

void CStandardfarbenDlg::OnTabelleGewaehlt() {
    const int i = m_Tabellen.GetCurSel();
    if (i >= 0) {
        m_tabellenIndex = i;
        LadeTabelle(i);
    }
}

// Gives the capital letter that stands for the selected table in a reference, or '@' when there is
// no table or its name is empty. Without a selection the first table counts.
CString CStandardfarbenDlg::TabellenBuchstabe() const {
    if (m_Tabellen.GetCount() == 0) {
        return CString("@");
    }
    CString name;
    m_Tabellen.GetLBText(std::max(0, m_Tabellen.GetCurSel()), name);
    char b[2] = {name.IsEmpty() ? '@' : char(std::toupper(static_cast<unsigned char>(name[0]))), 0};
    return CString(b);
}

// Gives a list entry a new reference and colour. The front part of the old text is kept, so a
// table "Basis" and the colour "0123" turn the rest into "B 0123". An item's text can't be changed
// in place, so it is deleted and inserted again; that loses its colour and the selection, and both
// are set afresh.
void CStandardfarbenDlg::ReferenzAusTabelle(NadelTab& liste, int item, CString tabellenText,
                                            COLORREF farbe) {
    CString alt;
    liste.GetText(item, alt);
    const CString text = farbdlg::BisTab(alt) + TabellenBuchstabe() + " " + tabellenText;
    liste.DeleteString(UINT(item));
    liste.InsertString(item, text);
    liste.SetItemData(item, farbe);
    liste.SetCurSel(item);
}

void CStandardfarbenDlg::OnTabelleDoppelklick() {
    const int farbe = m_Tabelle.GetCurSel();
    if (m_bNurAnsicht || farbe < 0) {
        return;
    }
    NadelTab* listen[3] = {&m_Nadeln, &m_Hintergrund, &m_Pailletten};
    // The colour goes to the first list with a selection. Fokus clears the other two lists when
    // one gets the focus, so normally there is just one candidate.
    for (NadelTab* l : listen) {
        const int item = l->GetCurSel();
        if (item >= 0) {
            CString text;
            m_Tabelle.GetText(farbe, text);
            ReferenzAusTabelle(*l, item, text, COLORREF(m_Tabelle.GetItemData(farbe)));
            SetzeGeaendert();
            AktualisierePalette();
            return;
        }
    }
}

// Keeps the selection in a single list and brings back the entry edited last if it belongs to the
// list now focused. The sign of m_editierterEintrag tells the list: 5 is needle item 4, 0 is the
// background and -2 is sequin item 1. BeginneEintrag writes this code and BeendeEintrag decodes it
// the same way.
void CStandardfarbenDlg::Fokus(NadelTab& liste) {
    NadelTab* listen[3] = {&m_Nadeln, &m_Hintergrund, &m_Pailletten};
    for (NadelTab* l : listen) {
        if (l != &liste) {
            l->SetCurSel(-1);
        }
    }
    const int e = m_editierterEintrag;
    if (&liste == &m_Nadeln && e > 0) {
        liste.SetCurSel(e - 1);
    } else if (&liste == &m_Hintergrund && e == 0) {
        liste.SetCurSel(0);
    } else if (&liste == &m_Pailletten && e < 0) {
        liste.SetCurSel(-e - 1);
    }
}

void CStandardfarbenDlg::OnNadelnFokus() {
    Fokus(m_Nadeln);
}
void CStandardfarbenDlg::OnHintergrundFokus() {
    Fokus(m_Hintergrund);
}
void CStandardfarbenDlg::OnPaillettenFokus() {
    Fokus(m_Pailletten);
}
void CStandardfarbenDlg::OnNadelnDoppelklick() {
    BeginneEintrag(m_Nadeln, true, 0);
}
void CStandardfarbenDlg::OnHintergrundDoppelklick() {
    BeginneEintrag(m_Hintergrund, true, 0);
}
void CStandardfarbenDlg::OnPaillettenDoppelklick() {
    BeginneEintrag(m_Pailletten, true, 0);
}

// Finds the list that sent a key message from its window handle; nullptr means the message came
// from another list box and keeps its default handling.
NadelTab* CStandardfarbenDlg::ListeVon(HWND fenster) {
    if (fenster == m_Nadeln.m_hWnd) {
        return &m_Nadeln;
    }
    if (fenster == m_Hintergrund.m_hWnd) {
        return &m_Hintergrund;
    }
    if (fenster == m_Pailletten.m_hWnd) {
        return &m_Pailletten;
    }
    return nullptr;
}

// The answer -1 leaves the key to the list box, -2 says it is dealt with. A blank opens the entry
// with its present reference for editing.
LRESULT CStandardfarbenDlg::OnCharToItem(WPARAM wParam, LPARAM lParam) {
    NadelTab* liste = ListeVon(HWND(lParam));
    if (liste == nullptr || LOWORD(DWORD(wParam)) != ' ') {
        return -1;
    }
    BeginneEintrag(*liste, false, 0);
    return -2;
}

LRESULT CStandardfarbenDlg::OnVKeyToItem(WPARAM wParam, LPARAM lParam) {
    NadelTab* liste = ListeVon(HWND(lParam));
    const UINT taste = LOWORD(DWORD(wParam));
    if (liste == nullptr) {
        return -1;
    }
    // The key codes of the letters equal the capitals 'A' to 'Z', so the code itself can serve as
    // the first character typed. It becomes the table letter of the new reference.
    if (taste >= 'A' && taste <= 'Z') {
        BeginneEintrag(*liste, false, char(taste));
        return -2;
    }
    // From the blank to the arrows the list keeps its keys; others are dropped.
    return taste >= VK_SPACE && taste <= VK_DOWN ? -1 : -2;
}

// Starts editing the selected entry, in one of two ways. A double click right of the text part
// opens the colour-setting dialog and finishes here; anything else places the edit field over the
// reference, and BeendeEintrag takes over when that field loses the focus.
void CStandardfarbenDlg::BeginneEintrag(NadelTab& liste, bool maus, char buchstabe) {
    const int item = liste.GetCurSel();
    if (m_bNurAnsicht || item < 0) {
        return;
    }
    m_pEditierteListe = &liste;
    m_editierterEintrag = &liste == &m_Hintergrund ? 0
                          : &liste == &m_Nadeln    ? item + 1
                                                   : -(item + 1);
    CRect rect;
    liste.GetItemRect(item, &rect);
    if (maus) {
        const DWORD ort = GetMessagePos();
        // The position is in screen coordinates, which are negative on a screen left of or above
        // the main one; the casts to short keep the sign.
        CPoint punkt(short(LOWORD(ort)), short(HIWORD(ort)));
        liste.ScreenToClient(&punkt);
        if (rect.PtInRect(punkt) && punkt.x >= rect.left + liste.GetTextBreite()) {
            // A free colour of its own from the colour-setting dialog.
            CFarbeEinstellenDlg dlg(IDD_FARBE_EINSTELLEN + UINT(m_sprache), this);
            dlg.SetFarbe(COLORREF(liste.GetItemData(item)));
            if (dlg.DoModal() == IDOK) {
                CString alt;
                liste.GetText(item, alt);
                liste.DeleteString(UINT(item));
                // A free colour belongs to no table, so its reference has '@' in place of the
                // letter and the number 0000.
                liste.InsertString(item, farbdlg::BisTab(alt) + "@ 0000");
                liste.SetItemData(item, dlg.GetFarbe());
                liste.SetCurSel(item);
                m_bGeaendert = true;
                AktualisierePalette();
            }
            return;
        }
    }
    // The reference typed in place, over the item's text part.
    CRect ort(rect.left + rect.Width() / 5, rect.top, rect.left + rect.Width() * 2 / 5 - 1,
              rect.bottom);
    // The edit field is a child of the dialog, so the rectangle moves from list to dialog
    // coordinates. In an item 200 wide starting at 0 the field covers 40 to 79.
    liste.MapWindowPoints(this, &ort);
    CString text;
    liste.GetText(item, text);
    liste.SetCurSel(-1);
    m_Referenz.MoveWindow(&ort);
    m_Referenz.ShowWindow(SW_SHOW);
    // A hidden or disabled window can't be typed into, so showing and enabling come before
    // SetFocus. m_bEditiert is set before it as well, because BeendeEintrag ignores a loss of
    // focus while the flag is false.
    m_Referenz.EnableWindow(TRUE);
    m_Referenz.LimitText(kReferenzLaenge);
    m_bEditiert = true;
    m_Referenz.SetFocus();
    // A typed letter replaces the old reference and the caret goes behind it. Otherwise the old
    // reference is selected as a whole, so the next key overwrites it.
    if (buchstabe != 0) {
        const char b[2] = {buchstabe, 0};
        m_Referenz.SetWindowText(b);
        m_Referenz.SetSel(1, 1);
    } else {
        m_Referenz.SetWindowText(farbdlg::NachTab(text));
        m_Referenz.SetSel(0, -1);
    }
}

void CStandardfarbenDlg::OnReferenzVerlassen() {
    BeendeEintrag();
}

// Applies the typed reference and hides the edit field. It is reached through the field's loss of
// focus, whatever caused that.
void CStandardfarbenDlg::BeendeEintrag() {
    if (!m_bEditiert) {
        return;
    }
    // Cleared first, so a further loss of focus, for instance when the field is hidden below,
    // returns at once.
    m_bEditiert = false;
    // OK or Cancel pressed while typing only end the typing.
    const CWnd* fokus = CWnd::GetFocus();
    m_bEndeDurchKnopf =
        fokus != nullptr && (fokus->GetDlgCtrlID() == IDOK || fokus->GetDlgCtrlID() == IDCANCEL);
    if (!m_bNurAnsicht && m_pEditierteListe != nullptr) {
        CString t;
        m_Referenz.GetWindowText(t);
        // "b 0123" has six characters: its letter switches to the table starting with B and two
        // characters are cut, leaving "0123". "b0123" loses one character. A short entry such as
        // "0123" is looked up as it stands in the current table. If no other table has the letter,
        // the search also stays in the current one.
        if (t.GetLength() > kMitTabelle) {
            const char b = char(std::toupper(static_cast<unsigned char>(t[0])));
            if (b >= 'A' && b <= 'Z') {
                for (int i = 0; i < m_Tabellen.GetCount(); ++i) {
                    CString name;
                    m_Tabellen.GetLBText(i, name);
                    // The current table is passed over, as it is already loaded.
                    if (i != m_Tabellen.GetCurSel() && !name.IsEmpty() &&
                        std::toupper(static_cast<unsigned char>(name[0])) == b) {
                        m_Tabellen.SetCurSel(i);
                        m_tabellenIndex = i;
                        LadeTabelle(i);
                        break;
                    }
                }
            }
            t = t.Mid(t.GetLength() > 1 && t[1] == ' ' ? 2 : 1);
        }
        const int e = m_editierterEintrag;
        const int item = e > 0 ? e - 1 : e < 0 ? -e - 1 : 0;
        for (int i = 0; i < m_Tabelle.GetCount(); ++i) {
            CString farbe;
            m_Tabelle.GetText(i, farbe);
            // The first colour whose text starts with the input wins, so "01" takes the first one
            // beginning with 01. Without a match the entry keeps its old reference and colour.
            if (BeginntMit(farbe, t)) {
                m_Tabelle.SetCurSel(i);
                ReferenzAusTabelle(*m_pEditierteListe, item, farbe,
                                   COLORREF(m_Tabelle.GetItemData(i)));
                SetzeGeaendert();
                AktualisierePalette();
                break;
            }
        }
    }
    m_Referenz.ShowWindow(SW_HIDE);
    m_Referenz.EnableWindow(FALSE);
}

// Writes the record to where it came from: the design's header, the standard store when no path is
// set, or a needle table whose name and needle count are asked for. neuFuellen is false when the
// dialog is about to close, which spares a refill of the controls.
void CStandardfarbenDlg::Speichere(bool neuFuellen) {
    if (m_bNurAnsicht) {
        GetDlgItem(IDC_SF_SPEICHERN)->EnableWindow(FALSE);
        m_bGeaendert = false;
        return;
    }
    // Has to come first, since the edits of the shown collection may so far exist in the lists
    // alone.
    Auslesen();
    if (m_pMuster != nullptr) {
        m_pMuster->SetPalette(0);
        m_pMuster->SaveKopf();
        const int art = m_block[kDatenArt] | m_block[kDatenArt + 1] << 8;
        // The stored preview shows the old colours, so it is drawn again for the data kinds that
        // have one: 0 to 3, and 10.
        if (art < kOhneVorschauAb || art == kMitVorschau) {
            CWaitCursor warten;
            m_pMuster->MusterToBitmap();
        }
    } else if (m_pSatz != nullptr && m_strPfad.IsEmpty()) {
        m_pSatz->Speichern(CFarbSatz::kNadeln, nullptr);
    } else if (m_pSatz != nullptr) {
        // kNeuerPfad marks a table that has no file yet; the chooser then opens without a
        // suggested name.
        const CString name = m_strPfad == kNeuerPfad ? CString() : m_strPfad;
        CFileNadelDialog datei(FALSE, "nft", name,
                               OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                               kNadelFilter, this);
        datei.m_strLabel = farbdlg::Text(IDS_FARB_NADEL_BIS, m_sprache);
        datei.m_nNadeln = m_nNadeln;
        if (datei.DoModal() == IDOK) {
            m_nNadeln = datei.m_nNadeln;
            m_strPfad = datei.GetPathName();
            m_pSatz->Speichern(m_nNadeln, m_strPfad);
            SetWindowText(m_strPfad);
            if (neuFuellen) {
                Fuellen();
            }
        }
    }
    m_bGeaendert = false;
    GetDlgItem(IDC_SF_SPEICHERN)->EnableWindow(FALSE);
}

// The tables are made and changed in their own dialog; afterwards the list
// shows the table it ended with.
void CStandardfarbenDlg::OnDefinieren() {
    CFarbenDefinierenDlg dlg(IDD_FARBEN_DEFINIEREN + UINT(m_sprache), nullptr);
    CString name;
    if (m_Tabellen.GetCount() > 0) {
        m_Tabellen.GetLBText(std::max(0, m_Tabellen.GetCurSel()), name);
    }
    dlg.SetName(name);
    dlg.DoModal();
    const int alt = m_tabellenIndex;
    // The names are read again whatever DoModal returned, since tables can be saved inside that
    // dialog before it closes.
    farbdlg::FuelleTabellenNamen(m_Tabellen);
    if (m_Tabellen.GetCount() == 0) {
        return;
    }
    int index = std::min(alt, m_Tabellen.GetCount() - 1);
    if (!dlg.GetName().IsEmpty()) {
        // FindString looks for an item that begins with the name, ignoring case. If there is none,
        // the old index is kept, limited to the new number of tables.
        const int gefunden = m_Tabellen.FindString(-1, dlg.GetName());
        index = gefunden >= 0 ? gefunden : index;
    }
    m_tabellenIndex = std::max(0, index);
    m_Tabellen.SetCurSel(m_tabellenIndex);
    LadeTabelle(m_tabellenIndex);
}

void CStandardfarbenDlg::OnImport() {
    if (m_bNurAnsicht) {
        return;
    }
    const CString ordner = ExportOrdner();
    CFileDialog datei(TRUE, nullptr, nullptr,
                      OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                      kNadelFilter, this);
    // This pointer leads into ordner, which therefore has to live until DoModal is done. The same
    // holds in OnExport.
    datei.m_ofn.lpstrInitialDir = ordner.IsEmpty() ? nullptr : static_cast<const char*>(ordner);
    if (datei.DoModal() != IDOK) {
        return;
    }
    // The lists' colours stay where the file gives no needle.
    CFarbSatz satz;
    satz.nArt = FARBART_NADELTABELLE;
    ListenIn(satz);
    const CString pfad = datei.GetPathName();
    // A result of 0 means nothing was loaded, and the lists stay as they are.
    if (satz.Laden(pfad) == 0) {
        return;
    }
    // The file is read into a local set and shown in the current collection, whatever its number;
    // index 0 is just the place in that local set. The record gets the colours with the next
    // SpeichereKollektion.
    m_Hintergrund.Anzeigen(satz.aFarben[0], satz.aFarbenEx[0]);
    m_Nadeln.Anzeigen(satz.aFarben[0], satz.aFarbenEx[0]);
    m_Pailletten.Anzeigen(satz.aFarben[0], satz.aFarbenEx[0]);
    SetzeGeaendert();
    AktualisierePalette();
    KalvoApp().WriteProfileString(kExportSektion, kExportPfad, OrdnerVon(pfad));
}

// Exports the colours shown in the lists, unsaved edits included, so of several collections just
// the current one is written. The record and its changed state are left alone.
void CStandardfarbenDlg::OnExport() {
    if (m_bNurAnsicht) {
        return;
    }
    const CString ordner = ExportOrdner();
    CFileNadelDialog datei(FALSE, "nft", nullptr,
                           OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR, kNadelFilter,
                           this);
    datei.m_ofn.lpstrInitialDir = ordner.IsEmpty() ? nullptr : static_cast<const char*>(ordner);
    datei.m_strLabel = farbdlg::Text(IDS_FARB_NADEL_BIS, m_sprache);
    datei.m_nNadeln =
        int(KalvoApp().GetProfileInt(kExportSektion, kExportNadelBis, kExportNadelnVorgabe));
    if (datei.DoModal() != IDOK) {
        return;
    }
    CFarbSatz satz;
    satz.nArt = FARBART_NADELTABELLE;
    ListenIn(satz);
    KalvoApp().WriteProfileInt(kExportSektion, kExportNadelBis, datei.m_nNadeln);
    const CString pfad = datei.GetPathName();
    // The needle count is remembered before saving, the folder after a successful save.
    if (satz.Speichern(datei.m_nNadeln, pfad) != 0) {
        KalvoApp().WriteProfileString(kExportSektion, kExportPfad, OrdnerVon(pfad));
    }
}

// Fills index 0 of the given set from the lists, bypassing Bloecke(), so neither the design nor
// the caller's set is touched.
void CStandardfarbenDlg::ListenIn(CFarbSatz& satz) const {
    m_Hintergrund.Uebernehmen(satz.aFarben[0], satz.aFarbenEx[0]);
    m_Nadeln.Uebernehmen(satz.aFarben[0], satz.aFarbenEx[0]);
    m_Pailletten.Uebernehmen(satz.aFarben[0], satz.aFarbenEx[0]);
}

void CStandardfarbenDlg::OnSpeichern() {
    Speichere(true);
}

// Tells OnOK and OnCancel that the press was meant for the typing and must not close the dialog.
// With the Enter key the edit field still has the focus, and moving it to the list triggers
// BeendeEintrag. With a click the focus has already gone to the button, BeendeEintrag has run and
// left m_bEndeDurchKnopf set; the flag is used up here, so the next press closes the dialog.
bool CStandardfarbenDlg::NurEintragBeenden() {
    if (m_bEditiert && m_pEditierteListe != nullptr) {
        m_pEditierteListe->SetFocus();  // ends and applies the typing
        m_bEndeDurchKnopf = false;
        return true;
    }
    if (m_bEndeDurchKnopf) {
        m_bEndeDurchKnopf = false;
        return true;
    }
    return false;
}

void CStandardfarbenDlg::OnOK() {
    if (NurEintragBeenden()) {
        return;
    }
    // Cancel keeps the dialog open. No skips the saving, but the lists still go into the record
    // below, and for a design into its header in memory.
    if (m_bGeaendert && !m_bNurAnsicht) {
        CString titel;
        GetWindowText(titel);
        const int antwort = MessageBox(farbdlg::Text(IDS_FARB_SPEICHERN_FRAGE, m_sprache), titel,
                                       MB_YESNOCANCEL | MB_ICONQUESTION);
        if (antwort == IDCANCEL) {
            return;
        }
        if (antwort == IDYES) {
            Speichere(false);
        }
    }
    Auslesen();
    EndDialog(IDOK);
}

void CStandardfarbenDlg::OnCancel() {
    if (NurEintragBeenden()) {
        return;
    }
    // Ends without a question and without Auslesen, so what stands in the lists and check boxes is
    // dropped.
    EndDialog(IDCANCEL);
}

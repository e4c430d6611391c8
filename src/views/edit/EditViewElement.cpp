// The design view's element operations that the mouse tools, the stitch
// list and the stitch-programming bar call: the rubber band rebuilt from
// the mode's source, the input context moved to a stitch, elements and
// drawing lines picked at a point or in a rectangle.

#include <algorithm>
#include <cmath>

#include "views/edit/EditView.h"

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/PaintDC.h"
#include "views/basis/MausWerkzeug.h"

namespace {

// The band of a two-point or band point input belongs to the tool.
bool IsWerkzeugBand() {
    return g_nAktion == kAktionZweiPunkte || g_nAktion == kAktionPunkteGummiband;
}

// The element's area is widened by this much when it is repainted, for
// its point marks.
constexpr int kElementRandPixel = 6;

}  // namespace

void CEdit_View::RefreshGummiband(BOOL show, BOOL keep) {
    if (m_nBearbeitungsart == kArtKeine) {
        if (!show) {
            m_Gummiband.RestartAtCursor();
        }
        CMausWerkzeug* werkzeug = GetCurrentTool();
        if (IsZeichnungsModus(false)) {
            m_HelplineEditor.UpdateGummiband(m_Gummiband);
        } else if (IsStichModus(false) || IsKoordinatenModus(false)) {
            CEingabeKontext* kontext = GetEingabeKontext();
            kontext->m_nStichModus = IsStichModus(false) ? 1 : 0;
            if (IsWerkzeugBand() && werkzeug != nullptr) {
                werkzeug->RebuildGummiband(this);
            } else {
                const BYTE gezeigt = m_bGummibandShown;
                if (keep) {
                    m_bGummibandShown = 0;
                }
                kontext->PrepareGummiband(&m_Gummiband);
                m_bGummibandShown = gezeigt;
            }
        } else if (IsBausteinModus(false)) {
            if (g_nAktion == kAktionZweiPunkte && werkzeug != nullptr) {
                werkzeug->RebuildGummiband(this);
            } else {
                m_Gummiband.RestartAtCursor();
            }
        }
    }
    StartRefreshTimer();
    m_bGummibandRefreshPending = 0;
}

void CEdit_View::SetGummibandPunkt(const CFloatVect& punkt, BOOL flag) {
    CEingabeKontext* kontext = GetEingabeKontext();
    if (kontext->GetBlock() == nullptr && !IsWerkzeugBand() && !IsZeichnungsModus(false)) {
        return;
    }
    if (m_bGummibandRefreshPending != 0) {
        RefreshGummiband(TRUE, FALSE);
        kontext->InvalidateElement();
    }
    CClientDC dc(this);
    m_Gummiband.SetFreeEnd(punkt, &dc, flag);
}

BOOL CEdit_View::IsGummibandAktiv() {
    if (!IsStichModus(false) && !IsKoordinatenModus(false)) {
        return FALSE;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    CDataObject* element = kontext->GetBlock() == nullptr ? nullptr : kontext->GetCurrentObject();
    if (element == nullptr) {
        return FALSE;
    }
    const int modus = kontext->GetStichlagenModus();
    if (element->GetTyp() == kObjektOutline && (modus == kModusStichlagen || modus == kModusSchnitte)) {
        return kontext->IsGummibandModus();
    }
    return m_bGummibandShown != 0 ? TRUE : FALSE;
}

namespace {

// The context on record `stich` of the stitch order, counted by the blocks'
// own records from the first data block's start point; false when no
// block takes the number.
bool PlatziereAufStich(CEingabeKontext* kontext, CBausteinList* folge, int stich) {
    kontext->Reset(TRUE);
    kontext->InitMaschinenZustand();
    kontext->m_nErsterStich = 1;
    CDatenBaustein* erster = nullptr;
    for (POSITION pos = folge->GetHeadPosition(); pos != nullptr && erster == nullptr;) {
        erster = dynamic_cast<CDatenBaustein*>(folge->GetNextBaustein(pos));
    }
    if (erster == nullptr) {
        return false;
    }
    CFloatVect start;
    erster->GetStartPoint(start);
    kontext->m_Position = start;
    int rest = std::max(stich, 0);
    for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
        auto* block = dynamic_cast<CDatenBaustein*>(folge->GetNextBaustein(pos));
        if (block != nullptr && block->GotoStitchNumber(kontext, rest) != 0) {
            kontext->m_BlockOrigin = block->GetOrigin();
            return true;
        }
    }
    return false;
}

}  // namespace

// The blocks' record counts leave out the records between blocks that the
// context's stitch number counts. The number placed by never shows less
// than it, so a binary search finds the least one that shows at least the
// stitch asked for; a number without a stitch of its own (a record between
// blocks) gives the next block's first stitch.
void CEdit_View::GotoStich(int stich) {
    CEingabeKontext* kontext = GetEingabeKontext();
    CBausteinList* folge = GetStickreihenfolge();
    if (kontext == nullptr || folge == nullptr || folge->IsEmpty() ||
        !PlatziereAufStich(kontext, folge, stich)) {
        return;
    }
    if (kontext->GetStichNummer() > stich) {
        int unten = 0;
        int oben = stich;
        while (unten < oben) {
            const int mitte = unten + (oben - unten) / 2;
            if (PlatziereAufStich(kontext, folge, mitte) && kontext->GetStichNummer() >= stich) {
                oben = mitte;
            } else {
                unten = mitte + 1;
            }
        }
        PlatziereAufStich(kontext, folge, oben);
    }
    CDatenBaustein* block = kontext->GetBlock();
    CDataObject* element = kontext->GetCurrentObject();
    CMausWerkzeug* werkzeug = GetCurrentTool();
    if (block != nullptr && element != nullptr) {
        g_nAktion = kAktionMarkierteZiehen;
        ScrolleZuStich(kontext);
    }
    // The machine state up to the block, as the walk leaves it.
    folge->BeginContextWalk(kontext);
    RefreshGummiband();
    kontext->CheckElement(FALSE);
    if (werkzeug != nullptr) {
        werkzeug->ZeigeLeerlauf();
    }
    InvalidateView();
}

CBaustein* CEdit_View::PickElement(const CFloatVect& punkt, BOOL flag) {
    CEingabeKontext* kontext = GetEingabeKontext();
    const CDataObject* alt = kontext->GetCurrentObject();
    const EditAuswahl auswahl = kontext->m_EditAuswahl;
    const CRect rechteck = GetHitRect(punkt);
    // A pick on the current stitch again searches on after it, so that
    // repeated clicks on one spot step through every hit there.
    if (CDatenBaustein* block = kontext->GetBlock(); block != nullptr && kontext->GetCurrentObject() != nullptr) {
        const CFloatVect stich = kontext->GetCurrentObject()->GetAktuellerStich(kontext) + block->GetOrigin();
        CRect r = rechteck;
        r.NormalizeRect();
        if (stich.x >= float(r.left) && stich.x <= float(r.right) && stich.y >= float(r.top) &&
            stich.y <= float(r.bottom)) {
            kontext->m_bSuchSperre = 1;
        }
    }
    CBaustein* neu = PickElementsInRect(rechteck);
    kontext->m_bSuchSperre = 0;
    // A pick that keeps the contour leaves the element's part selection as
    // it was when the element stayed the same.
    if (flag && neu != nullptr && kontext->GetCurrentObject() == alt) {
        const int index = kontext->m_EditAuswahl.m_PunktIndex;
        kontext->m_EditAuswahl = auswahl;
        kontext->m_EditAuswahl.m_PunktIndex = index;
    }
    return neu;
}

CBaustein* CEdit_View::PickElementsInRect(CRect rect) {
    CEingabeKontext* kontext = GetEingabeKontext();
    CBausteinList* folge = GetStickreihenfolge();
    rect.NormalizeRect();
    CDatenBaustein* altBlock = kontext->GetBlock();
    CDataObject* altElement = kontext->GetCurrentObject();
    if (altElement != nullptr) {
        kontext->InvalidateElement();
    }
    kontext->m_nStichModus = IsStichModus(false) ? 1 : 0;
    kontext->m_bEndpunktGetroffen = 0;
    kontext->m_bStartpunktGetroffen = 0;
    kontext->m_bSegmentGetroffen = 0;
    kontext->m_bErsterPunktAusstehend = 0;
    // The search starts at the current block, so that repeated picks on
    // one spot step to the next hit.
    CDatenBaustein* neu = folge == nullptr ? nullptr : folge->FindDataBlockAt(kontext, rect);
    if (neu == nullptr) {
        if (altBlock != nullptr) {
            kontext->Reset(TRUE);
        }
        kontext->SetEingabeArt(kEingabeManuell);
        InvalidateView();
        return nullptr;
    }
    kontext->m_BlockOrigin = neu->GetOrigin();
    if (neu != altBlock) {
        SelectBaustein(neu, false);
    }
    if (kontext->GetCurrentObject() != altElement || neu != altBlock) {
        CRect bereich;
        GetClientRect(&bereich);
        bereich.InflateRect(kElementRandPixel, kElementRandPixel);
        InvalidateRect(bereich);
    }
    kontext->InvalidateElement();
    RefreshGummiband();
    return neu;
}

CBaustein* CEdit_View::PickZeichnung(const CFloatVect& punkt) {
    return PickZeichnungInRect(GetHitRect(punkt));
}

CBaustein* CEdit_View::PickZeichnungInRect(CRect rect) {
    rect.NormalizeRect();
    CBaustein* getroffen = GetHelplineEditor().Pick(rect);
    if (getroffen != nullptr) {
        RefreshGummiband();
    }
    return getroffen;
}

// The tool's scrolling takes the stitch's place in the design, not in the
// window.
void CEdit_View::ScrolleZuStich(CEingabeKontext* kontext) {
    CDatenBaustein* block = kontext->GetBlock();
    CDataObject* element = kontext->GetCurrentObject();
    CMausWerkzeug* werkzeug = GetCurrentTool();
    if (block == nullptr || element == nullptr || werkzeug == nullptr) {
        return;
    }
    const CFloatVect ort = element->GetAktuellerStich(kontext) + block->GetOrigin();
    werkzeug->ScrolleZu(this, CPoint(int(std::lround(ort.x)), int(std::lround(ort.y))));
}

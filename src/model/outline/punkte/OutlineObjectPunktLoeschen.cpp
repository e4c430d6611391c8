// Deleting points of a complex fill: everything at once, runs of points of
// interlock lines, direction lines, islands and holes (an emptied contour
// leaves its list), and single points of the outer and secondary contours,
// where the end of a cut line stays unless its cut can go with it, closed
// contours stay closed and an emptied outer contour is replaced by the first
// secondary contour.
#include <algorithm>

#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/OutlineTexte.h"
#include "model/outline/punkte/PunktBearbeitung.h"
#include "platform/ui/MessageBox.h"

using namespace punktbearbeitung;

namespace {

// The index after an emptied contour left its list: the last point of the
// contour before it, or, when the first one went, 0 while contours remain.
int IndexNachEntfernen(const CSFloatVectArrayList& list, int number) {
    if (number >= 1) {
        const CSFloatVectArray* davor = list.GetAt(number - 1);
        return davor != nullptr ? davor->GetSize() - 1 : -1;
    }
    return list.GetCount() > 0 ? 0 : -1;
}

}  // namespace

bool COutlineObject::LoescheRandPunkt(CSFloatVectArray* contour, int index) {
    if (contour == nullptr || !GueltigerIndex(*contour, index)) {
        return false;
    }
    const bool gegliedert = HasLagenListenOrSchnitte();
    CSpline alt;
    if (gegliedert) {
        alt = CSpline(*contour, true);
        if (IsSchnittAmKnoten(contour, int16_t(index), true)) {
            CSchnitt* schnitt = nullptr;
            if (!FindSpitzenSchnitt(contour, int16_t(index), int16_t(index), schnitt)) {
                AfxMessageBox(kTextSchnittPunktLoeschen, MB_OK);
                return false;
            }
            LoeseSchnittMarken(schnitt);
        }
    }
    const bool gleichVorher = contour->IsFirstEqualLast();
    const int letzter = contour->GetSize() - 1;
    bool nahtVerschoben = false;
    if (contour->IsClosed() && contour->GetSize() > 1 && (index == 0 || index == letzter)) {
        // The seam moves to the second point, which then goes as point 1.
        contour->SetAt(0, contour->GetAt(1));
        contour->SetAt(letzter, contour->GetAt(0));
        if (gegliedert) {
            PruefeTangenten(contour, alt, true, 0, kAnkerVerschoben);
            PruefeTangenten(contour, alt, true, int16_t(letzter), kAnkerVerschoben);
            ReanchorLagenForMovedPoint(contour, alt, 0);
            alt = CSpline(*contour, true);
        }
        index = 1;
        nahtVerschoben = true;
    }
    contour->RemoveAt(index);
    contour->SetOrientation(0);
    if (gegliedert) {
        if (!nahtVerschoben) {
            PruefeTangenten(contour, alt, gleichVorher, int16_t(index), kAnkerGeloescht);
        }
        ReanchorLagenForDeletedPoint(contour, alt, index);
        UpdateSchnittListe();
    }
    return true;
}

bool COutlineObject::DeleteAussenPunkt(int index) {
    if (!LoescheRandPunkt(&m_Aussenkurve, index)) {
        return false;
    }
    RegeneriereVerzahnung(nullptr, false);
    if (m_Aussenkurve.GetSize() == 0 && HasLagenListenOrSchnitte() &&
        m_Nebenkonturen.GetCount() > 0) {
        // The first secondary contour takes the outer contour's place; its
        // curves stay with it (the outer list was emptied with its points).
        CSFloatVectArray* erste = m_Nebenkonturen.Detach(0);
        m_Aussenkurve.Copy(*erste);
        delete erste;
        if (m_LagenListen.GetCount() > 1) {
            CLagenListe* leer = m_LagenListen.RemoveAt(0);
            leer->DeleteAll();
            delete leer;
        }
        UpdateSchnittListe();
    }
    return true;
}

BOOL COutlineObject::DeleteNebenkonturPunkte(CEingabeKontext* context, int count) {
    EditAuswahl& a = Auswahl(context);
    a.m_Nebenkontur = std::min(a.m_Nebenkontur, int(m_Nebenkonturen.GetCount()));
    CSFloatVectArray* kontur = m_Nebenkonturen.GetAt(a.m_Nebenkontur - 1);
    if (kontur == nullptr) {
        return m_Aussenkurve.GetSize() > 0 ? TRUE : FALSE;
    }
    int& i = a.m_PunktIndex;
    i = std::min(i, kontur->GetSize() - 1);
    for (int n = 0; n < count && i >= 0; ++n) {
        if (!LoescheRandPunkt(kontur, i)) {
            break;
        }
        i = std::max(i - 1, 0);
    }
    if (kontur->GetSize() == 0) {
        delete m_Nebenkonturen.Detach(a.m_Nebenkontur - 1);
        if (HasLagenListen()) {
            if (CLagenListe* liste = m_LagenListen.RemoveAt(a.m_Nebenkontur)) {
                liste->DeleteAll();
                delete liste;
            }
        }
        --a.m_Nebenkontur;
        i = a.m_Nebenkontur >= 1 ? IndexNachEntfernen(m_Nebenkonturen, a.m_Nebenkontur)
                                 : (m_Nebenkonturen.GetCount() > 0 ? 0 : -1);
        UpdateSchnittListe();
    }
    return TRUE;
}

BOOL COutlineObject::DeleteNebenPunkte(CEingabeKontext* context, int count) {
    EditAuswahl& a = Auswahl(context);
    CSFloatVectArray* kontur = nullptr;
    CSFloatVectArrayList* liste = nullptr;
    int* nummer = nullptr;
    const bool verzahnung = a.m_Verzahnungslinie > 0;
    if (verzahnung) {
        a.m_Verzahnungslinie = std::min(a.m_Verzahnungslinie, GetVerzahnungslinienAnzahl());
        kontur = GetVerzahnungslinie(a.m_Verzahnungslinie - 1);
        nummer = &a.m_Verzahnungslinie;
    } else {
        if (a.m_Lagelinie > 0) {
            liste = &m_Lagelinien;
            nummer = &a.m_Lagelinie;
        } else if (a.m_Insel > 0) {
            liste = &m_Inseln;
            nummer = &a.m_Insel;
        } else {
            liste = &m_Lochkurven;
            nummer = &a.m_Loch;
        }
        *nummer = std::min(*nummer, int(liste->GetCount()));
        kontur = liste->GetAt(*nummer - 1);
    }
    if (kontur == nullptr) {
        return m_Aussenkurve.GetSize() > 0 ? TRUE : FALSE;
    }
    int& i = a.m_PunktIndex;
    if (liste == &m_Lagelinien && i == -1) {
        i = kontur->GetSize() - 1;
    }
    i = std::min(i, kontur->GetSize() - 1);
    const int weg = std::min(count, i + 1);
    if (weg > 0) {
        kontur->RemoveAt(i - weg + 1, weg);
    }
    i = std::max(i - count, 0);
    if (liste == &m_Lochkurven) {
        kontur->SetOrientation(0);
    }
    if (kontur->GetSize() > 0) {
        if (verzahnung) {
            RegeneriereVerzahnung(context, true);
        }
        return TRUE;
    }
    const int n = *nummer;
    if (verzahnung) {
        // Out of its pair; the pair goes when empty; the automatic base
        // line takes every interlock line with it.
        const bool basis = IsVerzahnungsAutomatik() && n - 1 == m_FVBasisLinie;
        // The base line keeps its number only while no line before it goes.
        const CSFloatVectArray* basisLinie =
            IsVerzahnungsAutomatik() ? GetVerzahnungslinie(m_FVBasisLinie) : nullptr;
        for (POSITION pos = m_Verzahnungslinien.GetHeadPosition(); pos != nullptr;) {
            const POSITION hier = pos;
            CSFloatVectArrayList* paar = m_Verzahnungslinien.GetNext(pos);
            const int k = paar->IndexOf(kontur);
            if (k < 0) {
                continue;
            }
            delete paar->Detach(k);
            if (paar->GetCount() == 0) {
                m_Verzahnungslinien.RemoveAt(hier);
                delete paar;
            }
            break;
        }
        if (basis) {
            m_Verzahnungslinien.DeleteAll();
            m_bFVLinienAuto = 0;
            m_FVBasisLinie = -1;
        } else {
            if (basisLinie != nullptr) {
                m_FVBasisLinie = GetVerzahnungslinienIndex(basisLinie);
            }
            // Regenerated after the removal (regenerating first would free
            // the emptied line when it is a generated one); the base line
            // then becomes current.
            RegeneriereVerzahnung(context, true);
        }
        if (IsVerzahnungsAutomatik()) {
            const CSFloatVectArray* neueBasis = GetVerzahnungslinie(*nummer - 1);
            i = neueBasis != nullptr ? neueBasis->GetSize() - 1 : -1;
            return TRUE;
        }
        *nummer = std::min(n - 1, GetVerzahnungslinienAnzahl());
        const CSFloatVectArray* davor = *nummer >= 1 ? GetVerzahnungslinie(*nummer - 1) : nullptr;
        i = davor != nullptr ? davor->GetSize() - 1
                             : (GetVerzahnungslinienAnzahl() > 0 ? 0 : -1);
        return TRUE;
    }
    delete liste->Detach(n - 1);
    if (liste == &m_Lagelinien && m_Stichdichten.GetSize() > 1 && n - 1 < m_Stichdichten.GetSize()) {
        m_Stichdichten.RemoveAt(n - 1);
    }
    if (liste == &m_Inseln && n - 1 < m_InselTeilungen.GetSize()) {
        m_InselTeilungen.RemoveAt(n - 1);
    }
    *nummer = n - 1;
    i = IndexNachEntfernen(*liste, *nummer);
    return TRUE;
}

BOOL COutlineObject::DeletePunkt(CEingabeKontext* context, int count) {
    if (context->m_nStichModus != 0) {
        return CStichObject::DeletePunkt(context, count) != 0 ? TRUE : FALSE;
    }
    EditAuswahl& a = Auswahl(context);
    const auto aussenHatPunkte = [this] { return m_Aussenkurve.GetSize() > 0 ? TRUE : FALSE; };
    if (count == -1) {
        CFlaechenObject::DeletePunkt(context, -1);
        m_Verzahnungslinien.DeleteAll();
        m_LagenListen.DeleteAll();
        m_Lagelinien.DeleteAll();
        m_Nebenkonturen.DeleteAll();
        m_Lochkurven.DeleteAll();
        m_Inseln.DeleteAll();
        m_InselTeilungen.RemoveAll();
        if (m_Stichdichten.GetSize() > 1) {
            m_Stichdichten.SetSize(1);
        }
        if (m_Aussenkurve.GetSize() > 1) {
            m_Aussenkurve.RemoveAt(1, m_Aussenkurve.GetSize() - 1);
        }
        m_Schnitte.DeleteAll();
        a.m_Verzahnungslinie = 0;
        a.m_Stichlage = 0;
        a.m_Lagelinie = 0;
        a.m_Nebenkontur = 0;
        a.m_Loch = 0;
        a.m_Insel = 0;
        a.m_PunktIndex = 0;
        a.m_Schnitt = 0;
        return TRUE;
    }
    const int anzahl = count == 0 ? 1 : count;
    if (anzahl < 0) {
        return aussenHatPunkte();
    }
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::DeletePunkt(context, anzahl) != 0 ? TRUE : aussenHatPunkte();
    }
    const int modus = context->GetStichlagenModus();
    if (modus == kModusStichlagen) {
        if (context->GetAlleLagen() == 0) {
            DeleteLage(a.m_Stichlage);
            context->SetSonderlage(IsSonderlage(a.m_Stichlage) ? 1 : 0);
        }
        return aussenHatPunkte();
    }
    if (modus == kModusSchnitte) {
        if (context->GetAlleLagen() == 0) {
            bool geaendert = false;
            LoescheSchnitt(a.m_Schnitt, geaendert, true);
            if (GetFehlerCode() != 0) {
                ReportFehler(context);
            }
        }
        return aussenHatPunkte();
    }
    if (!IstAnkerKontur(a)) {
        DeleteNebenPunkte(context, anzahl);
    } else if (a.m_Nebenkontur > 0) {
        DeleteNebenkonturPunkte(context, anzahl);
    } else {
        int& i = a.m_PunktIndex;
        for (int n = 0; n < anzahl; ++n) {
            if (!DeleteAussenPunkt(i)) {
                break;
            }
            i = i > 0 ? i - 1 : (m_Aussenkurve.GetSize() > 0 ? 0 : -1);
        }
    }
    CSFloatVectArray* kontur =
        GetKontur(a.m_Loch, a.m_Insel, a.m_Lagelinie, a.m_Nebenkontur, a.m_Verzahnungslinie);
    if (a.m_Lagelinie == 0 && GueltigerIndex(*kontur, a.m_PunktIndex)) {
        Form(context) = uint16_t((Form(context) & ~kFormBits) |
                                 (kontur->GetAt(a.m_PunktIndex).kind & kFormBits));
    }
    SetModified(1);
    SetCoordEditState(1);
    BereinigeSchnittFlags();
    return aussenHatPunkte();
}

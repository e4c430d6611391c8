// The running object's parameters and the element's stitch parameter set:
// both hold the running part and the sequin-stitch part in the same order.

#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "model/running/RunningObject.h"
#include "model/running/RunningTexte.h"
#include "parameters/ParaSatz.h"
#include "platform/ui/MessageBox.h"

namespace {

// Calls visit(set's value, object's member) for every running and
// sequin-stitch parameter, in member order.
template <class Set, class Object, class Visit>
void ForEachRunningParam(Set& set, Object& o, Visit&& visit) {
    visit(set.m_RunGruppe, o.RunGruppe);
    visit(set.m_RunName, o.RunName);
    visit(set.m_RunLaenge, o.RunLaenge);
    visit(set.m_RunVerkuerzung, o.RunVerkuerzung);
    visit(set.m_RunStichlaengeIrreg, o.RunStichlaengeIrreg);
    visit(set.m_RunSwingIrreg, o.RunSwingIrreg);
    visit(set.m_QuerstichBreite, o.QuerstichBreite);
    visit(set.m_QuerstichWinkel, o.QuerstichWinkel);
    visit(set.m_UeberstechFaktor, o.UeberstechFaktor);
    visit(set.m_StichRepeat, o.StichRepeat);
    visit(set.m_LinienRepeat, o.LinienRepeat);
    visit(set.m_Bohnenstich, o.Bohnenstich);
    visit(set.m_BohnenstichBreite, o.BohnenstichBreite);
    visit(set.m_RunningMakro, o.RunningMakro);
    visit(set.m_RunMakroBreite, o.RunMakroBreite);
    visit(set.m_RunMakroHoehe, o.RunMakroHoehe);
    visit(set.m_RunMakroAbstand, o.RunMakroAbstand);
    visit(set.m_RunMakroFlags, o.RunMakroFlags);
    visit(set.m_SwingShiftAnzahl, o.SwingShiftAnzahl);
    for (int i = 0; i < 5; ++i) {
        visit(set.m_Swing[i], o.Swing[i]);
        visit(set.m_Shift[i], o.Shift[i]);
    }
    visit(set.m_SonderstichAktiv, o.PaillettenStich);
    visit(set.m_OhneRest, o.OhneRest);
    visit(set.m_EckeAnfahren, o.EckeAnfahren);
    visit(set.m_Verdeckt, o.Verdeckt);
    visit(set.m_Gespiegelt, o.Gespiegelt);
    visit(set.m_EinmalUeberstechen, o.EinmalUeberstechen);
    visit(set.m_AnderesBandZurueck, o.AnderesBandZurueck);
    visit(set.m_KeinZwischenstich, o.KeinZwischenstich);
    visit(set.m_MehrStiche, o.MehrStiche);
    visit(set.m_SonderstichArt, o.PaillettenStichArt);
    visit(set.m_AufteilungAbstand, o.PaillettenAbstand);
    visit(set.m_Ueberstechwert, o.Ueberstechwert);
    visit(set.m_MaxSteppstichLaenge, o.MaxSteppstichLaenge);
    visit(set.m_Zwischenstichanzahl, o.ZwischenstichAnzahl);
    visit(set.m_MinStichLaenge, o.MinStichLaenge);
    visit(set.m_HolstichLaenge, o.HolstichLaenge);
    visit(set.m_Stichwinkel, o.Stichwinkel);
    visit(set.m_Toleranzwinkel, o.Toleranzwinkel);
    visit(set.m_Zugausgleich, o.Zugausgleich);
}

// Takes a set's value into a member of possibly other width (flags stored
// as bool in the set are bytes here).
struct Nimm {
    bool nurDefinierte;
    template <class T, class M>
    void operator()(const ParamValue<T>& value, M& member) const {
        if (!nurDefinierte || value.IsDefined()) {
            member = static_cast<M>(value.Get());
        }
    }
};

// The end point lies within the minimum stitch length of point p, in x and y.
bool EndpunktNahe(CFloatVect end, CFloatVect p) {
    const float d = float(GetMinimalerStich());
    return std::fabs(end.x - p.x) < d && std::fabs(end.y - p.y) < d;
}

}  // namespace

void CRunningObject::SetParameterWerte(const CParaSatz& set) {
    ForEachRunningParam(set, *this, Nimm{false});
}

void CRunningObject::GetParameter(CParaSatz* set) {
    if (set == nullptr) {
        return;
    }
    ForEachRunningParam(*set, *this, [](auto& value, const auto& member) {
        using T = std::decay_t<decltype(value.Get())>;
        value.Set(static_cast<T>(member));
    });
}

void CRunningObject::SetParameter(const CParaSatz* set) {
    if (set == nullptr) {
        return;
    }
    SetParameterWerte(*set);
    SetzeEndpunktNachRepeat();
    SetModified(1);
    SetCoordEditState(1);
}

void CRunningObject::SetDefinedParameter(const CParaSatz* set) {
    if (set == nullptr) {
        return;
    }
    const bool warUngerade = (LinienRepeat & 1) != 0;
    ForEachRunningParam(*set, *this, Nimm{true});
    const bool istUngerade = (LinienRepeat & 1) != 0;
    if (Linie.GetSize() > 0 && warUngerade != istUngerade) {
        // The end point follows the new parity only where it still sat where
        // the old one put it, and only when the user agrees.
        const CFloatVect von(warUngerade ? Linie[Linie.GetSize() - 1] : Linie[0]);
        const CFloatVect nach(istUngerade ? Linie[Linie.GetSize() - 1] : Linie[0]);
        if (EndpunktNahe(m_EndOffset, von) &&
            AfxMessageBox(kTextEndpunktAnpassen, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            SetEndOffset(nach);
        }
    }
    SetModified(1);
    SetCoordEditState(1);
}

// Whole-set operations of CParaSatz: copying, comparing, merging, the defined
// and apply flags, the check of stencil and macro files, and the default
// parameter texts of the stitch-type library.

#include <filesystem>
#include <system_error>

#include "common/ProgramFolders.h"
#include "parameters/ParaSatz.h"
#include "platform/core/File.h"

namespace {

// The comparison of operator== and IsEqual; the two flags say whether the
// interlocking and the special line values count.
bool SindGleich(const CParaSatz& a, const CParaSatz& b, bool verzahnungZaehlt,
                bool sonderlinieZaehlt) {
    using G = CParaSatz::ParamGruppe;
    const bool makroFlagsZaehlen = !a.m_MakroName.Get().IsEmpty();
    bool gleich = true;
    CParaSatz::ForEachParam(
        [&](G gruppe, const auto& wertA, const auto& wertB) {
            if (!gleich || (gruppe == G::MakroFlags && !makroFlagsZaehlen) ||
                (gruppe == G::Verzahnung && !verzahnungZaehlt) ||
                (gruppe == G::Sonderlinie && !sonderlinieZaehlt)) {
                return;
            }
            gleich = wertA.Get() == wertB.Get();
        },
        a, b);
    return gleich;
}

// Any failure to ask counts as a missing file.
bool IsVorhandeneDatei(const CString& path) {
    if (path.IsEmpty()) {
        return false;
    }
    std::error_code error;
    return std::filesystem::is_regular_file(ResolveWindowsPath(path.str()), error);
}

// Switches a stencil or macro off (kNichtBenutzt) when it has no name, or
// when its file is missing from the folder; then the name goes too.
void PruefeDatei(ParamValue<CString>& name, ParamValue<uint8_t>& flags, unsigned pfadart) {
    if ((flags.Get() & kNichtBenutzt) != 0) {
        return;
    }
    if (name.Get().IsEmpty()) {
        flags |= kNichtBenutzt;
        return;
    }
    const CString folder = GetPfad(pfadart);
    if (folder.IsEmpty()) {
        return;
    }
    if (!IsVorhandeneDatei(JoinPfad(folder, name.Get()))) {
        flags |= kNichtBenutzt;
        name = CString();
    }
}

}  // namespace

void CParaSatz::Copy(const CParaSatz& source) {
    if (&source == this) {
        return;
    }
    ForEachParam([](ParamGruppe, auto& ziel, const auto& quelle) { ziel = quelle; }, *this, source);
    m_EditAuswahl = source.m_EditAuswahl;
    // The property pages alone decide this flag.
    const bool inselOhneEinstich = m_Uebernahme[UebInselOhneEinstich];
    m_Uebernahme = source.m_Uebernahme;
    m_Uebernahme[UebInselOhneEinstich] = inselOhneEinstich;
}

CParaSatz& CParaSatz::operator=(const CParaSatz& source) {
    Copy(source);
    return *this;
}

void CParaSatz::CopyEditAuswahl(const CParaSatz& source) {
    m_EditAuswahl = source.m_EditAuswahl;
}

bool CParaSatz::operator==(const CParaSatz& other) const {
    return SindGleich(*this, other, true, true);
}

bool CParaSatz::IsEqual(const CParaSatz& other, int mode) const {
    return SindGleich(*this, other, mode == 1, mode == 0);
}

bool CParaSatz::MergeDefined(const CParaSatz& source) {
    bool kopiert = false;
    ForEachParam(
        [&](ParamGruppe gruppe, auto& ziel, const auto& quelle) {
            if (quelle.IsDefined()) {
                ziel = quelle;
                kopiert = kopiert || gruppe != ParamGruppe::Name;
            }
        },
        *this, source);
    return kopiert;
}

void CParaSatz::SetAllDefined(BOOL b) {
    ForEachParam([&](ParamGruppe, auto& wert) { wert.SetDefined(b != 0); }, *this);
    for (int flag = 0; flag < kUebernahmeAnzahl; ++flag) {
        if (flag != UebInselOhneEinstich && flag != UebBohnenstich &&
            flag != UebBohnenstichBreite && flag != SonderlageSeiteZeigen &&
            flag != AlleSonderlagen) {
            m_Uebernahme[size_t(flag)] = b != 0;
        }
    }
}

void CParaSatz::SetFlaechenUebernahme(BOOL b) {
    for (const Uebernahme flag : {UebRand, UebTeilung, UebSchablone, UebMakro, UebBreite,
                                  UebStichlageWinkel, UebVerkuerzung}) {
        m_Uebernahme[flag] = b != 0;
    }
    for (int flag = UebOverlapAbs; flag <= UebULFlaecheEckenSonder; ++flag) {
        if (flag != UebInselOhneEinstich) {
            m_Uebernahme[size_t(flag)] = b != 0;
        }
    }
}

void CParaSatz::SetRunUebernahme(BOOL b) {
    m_Uebernahme[UebRunLaenge] = b != 0;
    for (int flag = UebRunVerkuerzung; flag <= UebRunningMakro; ++flag) {
        m_Uebernahme[size_t(flag)] = b != 0;
    }
}

void CParaSatz::CheckSchabloneMakro() {
    PruefeDatei(m_SchabloneName, m_SchabloneFlags, kPfadSchablonen);
    PruefeDatei(m_MakroName, m_MakroFlags, kPfadMakros);
}

CString CParaSatz::GetDefaultPara(int kind) {
    switch (kind) {
        case 3:
        case 4:
        case 6:
            return "1 1 500 100 0 20 40 50 40 3 90 0 0 0 100  0 5 15 10";
        case 7:
            return "1 1 500 100 3 20 40 50 40 3 90 4 0 0 100  0 2565 15 10";
        default:
            return "1 1 500 100 0 20 40 50 40 3 90 0 0 0 100  0 5 30 10";
    }
}

CString CParaSatz::GetDefaultPara2(int kind) {
    switch (kind) {
        case 3:
        case 4:
        case 6:
        case 7:
            return "10 0 11520 2000 0 10243 10 90 100 80 0";
        default:
            return CString();
    }
}

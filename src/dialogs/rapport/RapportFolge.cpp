#include "dialogs/rapport/RapportFolge.h"

#include <cstdio>
#include <limits>
#include <optional>

namespace {

constexpr int kMaxWert = std::numeric_limits<int16_t>::max();

int16_t Saettige(long wert) {
    return int16_t(wert > kMaxWert ? kMaxWert : wert);
}

// The reader's working state: the rows completed, the row being read, and
// the groups still open.
class FolgenLeser {
public:
    RapportSaetze Lies(const char* text) {
        for (const char* p = text; p != nullptr && *p != '\0' && *p != '\x03'; ++p) {
            if (!Zeichen(*p)) {
                break;
            }
        }
        Abschliessen();
        return std::move(m_saetze);
    }

private:
    // FALSE when the character ends the reading.
    bool Zeichen(char c) {
        const bool nachGruppe = m_bGruppeGeschlossen;
        m_bGruppeGeschlossen = false;
        switch (c) {
            case '(':
                if (int(m_gruppen.size()) < kRapportMaxGruppen) {
                    m_gruppen.push_back(NaechsteNummer());
                }
                return true;
            case ')':
                Abschliessen();
                if (!m_gruppen.empty()) {
                    m_nGeschlossen = m_gruppen.back();
                    m_gruppen.pop_back();
                    m_bGruppeGeschlossen = true;
                }
                return true;
            case 'L':
            case 'O':
                Nadel(c == 'L' ? '1' : '0');
                return true;
            case '+':
                Abschliessen();
                BeginneMuster();
                return true;
            case '*':
                BeginneWiederholung(nachGruppe, 0);
                return true;
            case '>':
                BeginneWiederholung(nachGruppe, kRapportEndlos);
                return false;
            default:
                if (c >= '0' && c <= '9' && m_offen && m_offen->IstWiederholung() &&
                    m_offen->anzahl != kRapportEndlos) {
                    m_offen->anzahl = Saettige(long(m_offen->anzahl) * 10 + (c - '0'));
                }
                return true;  // '<' and anything else
        }
    }

    int16_t NaechsteNummer() const { return Saettige(long(m_saetze.size()) + 1); }

    void Abschliessen() {
        if (m_offen) {
            m_offen->nummer = NaechsteNummer();
            m_saetze.push_back(std::move(*m_offen));
            m_offen.reset();
        }
    }

    void BeginneMuster() {
        m_offen = RapportSatz{};
        m_nMusterBeginn = NaechsteNummer();
    }

    void Nadel(char nadel) {
        if (m_offen && m_offen->IstWiederholung()) {
            Abschliessen();
        }
        if (!m_offen) {
            BeginneMuster();
        } else if (m_offen->nadeln.GetLength() >= kRapportNadelnProSatz) {
            // A long run goes on in the next row of the same pattern.
            Abschliessen();
            m_offen = RapportSatz{};
        }
        m_offen->nadeln += nadel;
    }

    void BeginneWiederholung(bool nachGruppe, int16_t anzahl) {
        Abschliessen();
        RapportSatz satz;
        satz.art = RapportArt::kWiederholung;
        satz.anzahl = anzahl;
        if (nachGruppe) {
            satz.start = m_nGeschlossen;
        } else if (anzahl == kRapportEndlos && m_saetze.empty()) {
            satz.start = 1;
        } else {
            satz.start = m_nMusterBeginn;
        }
        // An empty group "()" would make the repetition start at itself;
        // it repeats the row before it instead, as a new one in the editor.
        const int16_t nummer = NaechsteNummer();
        if (satz.start >= nummer) {
            satz.start = int16_t(nummer > 1 ? nummer - 1 : 1);
        }
        m_offen = satz;
    }

    RapportSaetze m_saetze;
    std::optional<RapportSatz> m_offen;
    std::vector<int16_t> m_gruppen;
    int16_t m_nMusterBeginn = 1;
    int16_t m_nGeschlossen = 0;
    bool m_bGruppeGeschlossen = false;
};

// Whether a repetition's range starts before its own row, so that a walk
// over it moves backwards.
bool StartGueltig(const RapportSatz& satz, int index) {
    return satz.start >= 1 && satz.start - 1 < index;
}

// The needles of the rows a repetition at `index` covers, walking back from
// the row before it; a nested range that starts earlier moves the start.
long SummeDesBereichs(RapportSaetze& saetze, int index) {
    RapportSatz& wiederholung = saetze[size_t(index)];
    long summe = 0;
    int j = index - 1;
    while (j >= 0 && j >= wiederholung.start - 1) {
        const RapportSatz& satz = saetze[size_t(j)];
        if (satz.belegt == kRapportEndlos) {
            return kRapportEndlos;
        }
        summe += satz.belegt;
        if (!satz.IstWiederholung()) {
            --j;
            continue;
        }
        if (!StartGueltig(satz, j)) {
            break;
        }
        if (satz.start < wiederholung.start) {
            wiederholung.start = satz.start;
        }
        j = satz.start - 2;
    }
    return summe;
}

int16_t LaufendeSumme(const RapportSaetze& saetze, int index) {
    long summe = 0;
    int j = index;
    while (j >= 0) {
        const RapportSatz& satz = saetze[size_t(j)];
        if (satz.belegt == kRapportEndlos) {
            return kRapportEndlos;
        }
        summe += satz.belegt;
        if (!satz.IstWiederholung()) {
            --j;
        } else if (StartGueltig(satz, j)) {
            j = satz.start - 2;
        } else {
            break;
        }
    }
    return Saettige(summe);
}

}  // namespace

RapportSaetze LiesRapportFolge(const char* text) {
    RapportSaetze saetze = FolgenLeser().Lies(text);
    ZaehleRapportSaetze(saetze);
    return saetze;
}

void ZaehleRapportSaetze(RapportSaetze& saetze) {
    const int n = int(saetze.size());
    for (int i = 0; i < n; ++i) {
        RapportSatz& satz = saetze[size_t(i)];
        if (!satz.IstWiederholung()) {
            satz.belegt = Saettige(satz.nadeln.GetLength());
        } else if (satz.anzahl == kRapportEndlos) {
            satz.belegt = kRapportEndlos;
        } else if (i > 0 && satz.start >= 1) {
            const long summe = SummeDesBereichs(saetze, i);
            satz.belegt = summe == kRapportEndlos ? kRapportEndlos : Saettige(long(satz.anzahl) * summe);
        } else {
            satz.belegt = 0;
        }
        satz.summe = LaufendeSumme(saetze, i);
    }
}

CString SchreibeRapportFolge(const RapportSaetze& saetze) {
    std::string text;
    std::vector<size_t> anfang(saetze.size(), 0);
    for (size_t i = 0; i < saetze.size(); ++i) {
        const RapportSatz& satz = saetze[i];
        const int nummer = int(i) + 1;
        if (!satz.IstWiederholung()) {
            if (i > 0) {
                text += '+';
            }
            anfang[i] = text.size();
            for (int k = 0; k < satz.nadeln.GetLength(); ++k) {
                text += satz.nadeln[k] == '1' ? 'L' : 'O';
            }
            continue;
        }
        if (satz.start >= 1 && satz.start < nummer - 1) {
            const size_t von = size_t(satz.start - 1);
            text.insert(anfang[von], 1, '(');
            for (size_t k = von + 1; k < i; ++k) {
                ++anfang[k];
            }
            text += ')';
        }
        if (satz.anzahl == kRapportEndlos) {
            text += '>';
            return CString(text.c_str());
        }
        text += '*';
        anfang[i] = text.size();
        text += std::to_string(satz.anzahl);
    }
    text += '<';
    return CString(text.c_str());
}

void FuegeSatzEin(RapportSaetze& saetze, int vor, RapportArt art) {
    if (vor < 0 || vor > int(saetze.size())) {
        vor = int(saetze.size());
    }
    for (size_t i = 0; i < saetze.size(); ++i) {
        RapportSatz& satz = saetze[i];
        if (int(i) >= vor) {
            ++satz.nummer;
        }
        if (satz.IstWiederholung() && satz.start >= vor + 1) {
            ++satz.start;
        }
    }
    RapportSatz neu;
    neu.art = art;
    neu.nummer = int16_t(vor + 1);
    if (art == RapportArt::kWiederholung) {
        neu.start = int16_t(vor);
        neu.anzahl = 1;
    }
    saetze.insert(saetze.begin() + vor, neu);
}

bool LoescheSatz(RapportSaetze& saetze, int index) {
    if (index < 0 || index >= int(saetze.size())) {
        return false;
    }
    if (index == 0 && saetze.size() > 1 && saetze[1].IstWiederholung()) {
        return false;  // the repetition would have nothing before it
    }
    saetze.erase(saetze.begin() + index);
    for (size_t i = 0; i < saetze.size(); ++i) {
        RapportSatz& satz = saetze[i];
        if (int(i) >= index) {
            --satz.nummer;
            if (satz.IstWiederholung() && satz.start >= index + 1) {
                --satz.start;
            }
        }
    }
    return true;
}

void KopiereSatz(RapportSaetze& saetze, int quelle, int vor) {
    if (quelle < 0 || quelle >= int(saetze.size())) {
        return;
    }
    if (vor < 0 || vor > int(saetze.size())) {
        vor = int(saetze.size());
    }
    FuegeSatzEin(saetze, vor, saetze[size_t(quelle)].art);
    const RapportSatz& original = saetze[size_t(quelle >= vor ? quelle + 1 : quelle)];
    RapportSatz& kopie = saetze[size_t(vor)];
    kopie.nadeln = original.nadeln;
    kopie.start = original.start;
    kopie.anzahl = original.anzahl;
}

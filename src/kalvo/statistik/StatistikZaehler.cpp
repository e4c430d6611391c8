/*
 * Goes through a design record by record and counts machine cycles, stops, trims, colour changes,
 * sequins, thread lengths and extents. Vorbereiten must run first to clear the results, Zaehle
 * then takes the records in design order, and Abschliessen writes the totals into the header.
 * Zaehle sends stitches to Stich, group 1 commands to Befehl1 and the rest to AndererBefehl. These
 * share running state such as position, needle, drilling and trim, so a record's effect depends on
 * those before it. Results go straight into the caller's structures, and those passed by pointer
 * may be null.
 */
#include "kalvo/statistik/StatistikZaehler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr uint16_t kLaengsterStichVorgabe = 127;
constexpr int kBitEnde = 6;
constexpr int kNadelnGezaehlt = 19;
constexpr uint16_t kVolleGroesse = 474;  // with the copy of the sequin count
constexpr size_t kOhneKopie = 470;
// KopfKl: stop count, used-needle bits (needles 1..16, 17..24, 25..104).
constexpr int kKlStopps = 0;
constexpr int kKlNadeln1 = 4;
constexpr int kKlNadeln17 = 694;
constexpr int kKlNadeln25 = 776;
constexpr int kKlNadeln25Bytes = 10;
constexpr int kNadelMitBit = 24 + 8 * kKlNadeln25Bytes;  // 104
// KopfG: record count, extents, last position, first needle.
constexpr int kGSaetze = 2;
constexpr int kGMinX = 6;
constexpr int kGMinY = 8;
constexpr int kGMaxX = 10;
constexpr int kGMaxY = 12;
constexpr int kGLetztX = 14;
constexpr int kGLetztY = 16;
constexpr int kGErsteNadel = 36;
// The end record as the histogram's last entry must be (word 1 masked).
constexpr uint32_t kEndeMaske = 0x9FBF;
constexpr uint32_t kEndeWort = 0x8106;

// Low byte first and cut to 16 bits, so a negative coordinate is stored as two's complement: -2
// becomes FE FF. LeseU16 reads it back as 65534.
void SetzeU16(BYTE* b, int o, int v) {
    b[o] = BYTE(v);
    b[o + 1] = BYTE(v >> 8);
}

int LeseU16(const BYTE* b, int o) {
    return b[o] | b[o + 1] << 8;
}

}  // namespace

// Cycle counting needs both structures, the selection for the longest stitch and the length
// classes, the statistics for the results. Plain counters such as stops and trims ask for the
// statistics alone.
CStatistikZaehler::CStatistikZaehler(STAT_AUSWAHL* auswahl, STATISTIK* statistik,
                                     HISTOGRAMM* histogramm, STOP_NADEL* stopNadel, KopfG& g,
                                     KopfKl& kl, KopfMa& ma)
    : m_auswahl(auswahl),
      m_statistik(statistik),
      m_histogramm(histogramm),
      m_stopNadel(stopNadel),
      m_g(g),
      m_kl(kl),
      m_ma(ma),
      m_mitStatistik(auswahl != nullptr && statistik != nullptr) {}

void CStatistikZaehler::Vorbereiten() {
    if (m_statistik != nullptr) {
        // The caller's `groesse` tells whether the sequin copy exists. The clear leaves the first
        // two bytes alone and ends at byte 470, and the copy is touched only from a size of 474,
        // so a shorter structure is not written beyond its end.
        const uint16_t groesse = m_statistik->groesse;
        std::memset(reinterpret_cast<BYTE*>(m_statistik) + sizeof(uint16_t), 0,
                    kOhneKopie - sizeof(uint16_t));
        if (groesse >= kVolleGroesse) {
            m_statistik->paillettenKopie = 0;
        }
    }
    if (m_histogramm != nullptr) {
        m_histogramm->anzahl = 0;
        // `kapazitaet` is the caller's input and must match the room it has behind `eintrag`.
        std::memset(m_histogramm->eintrag, 0,
                    sizeof(HISTOGRAMM_EINTRAG) * m_histogramm->kapazitaet);
    }
    if (m_stopNadel != nullptr) {
        m_stopNadel->anzahl = 0;
        std::memset(m_stopNadel->eintrag, 0, sizeof(STOP_NADEL_EINTRAG) * m_stopNadel->kapazitaet);
    }
    if (m_auswahl != nullptr) {
        // A longest stitch of 0 would never end the cycle count.
        if (m_auswahl->laengsterStich == 0) {
            m_auswahl->laengsterStich = kLaengsterStichVorgabe;
        }
        // The end record is selected whatever the caller chose, because Abschliessen looks for it
        // as the last entry of a full histogram. This changes the caller's own selection.
        m_auswahl->histogrammAuswahl[0] |= 1u << kBitEnde;
    }
    SetzeU16(m_kl.data(), kKlStopps, 0);
    SetzeU16(m_kl.data(), kKlNadeln1, 0);
    m_kl[kKlNadeln17] = 0;
    std::fill_n(m_kl.begin() + kKlNadeln25, kKlNadeln25Bytes, BYTE(0));
    // Only the masked bits are cleared and the others keep their earlier value; in this first word
    // bits 6 and 7 survive.
    SetzeU16(m_ma.data(), 0, LeseU16(m_ma.data(), 0) & ~0xFF3F);
    SetzeU16(m_ma.data(), 2, LeseU16(m_ma.data(), 2) & ~0x2781);
    SetzeU16(m_ma.data(), 4, LeseU16(m_ma.data(), 4) & ~0x003E);
}

// The selection is 128 bits in four words: bit 69 is bit 5 of word 2. The range test keeps other
// codes from reading beyond the array.
bool CStatistikZaehler::IsGewaehlt(int bit) const {
    return m_auswahl != nullptr && bit >= 0 && bit < 128 &&
           (m_auswahl->histogrammAuswahl[bit / 32] >> (bit % 32) & 1u) != 0;
}

void CStatistikZaehler::Histogramm(const StichSatz& satz, uint32_t nummer) {
    // Once full, further records are dropped and the count stays at the capacity, which is how
    // Abschliessen recognises a full list.
    if (m_histogramm == nullptr || m_histogramm->anzahl >= m_histogramm->kapazitaet) {
        return;
    }
    m_histogramm->eintrag[m_histogramm->anzahl++] = {nummer, satz.Roh()};
}

void CStatistikZaehler::StopListe(const StichSatz& satz, uint32_t nummer) {
    if (m_stopNadel == nullptr || m_stopNadel->anzahl >= m_stopNadel->kapazitaet) {
        return;
    }
    // The entry holds the record twice: in the first form bit 0x40 of w1 shows the current needle
    // state, cleared while the needle is on, and the second is as received. The copy keeps the
    // caller's record unchanged.
    StichSatz mitNadel = satz;
    mitNadel.w1 = m_nadelEin ? uint16_t(mitNadel.w1 & ~0x40) : uint16_t(mitNadel.w1 | 0x40);
    m_stopNadel->eintrag[m_stopNadel->anzahl++] = {nummer, mitNadel.Roh(), satz.Roh()};
}

// Both limits are inclusive and classes may overlap, so one length can count in several. It uses
// the selection and the statistics without a test; callers check m_mitStatistik first.
void CStatistikZaehler::Klassen(int laenge, uint32_t n) {
    for (int k = 0; k < 4; ++k) {
        if (m_auswahl->klasseMin[k] <= laenge && laenge <= m_auswahl->klasseMax[k]) {
            m_statistik->klassenTakte[k] += n;
        }
    }
}

void CStatistikZaehler::Takte(int n) {
    if (!m_mitStatistik) {
        return;
    }
    m_statistik->maschinenTakte += uint32_t(n);
    if (m_bohren != 0) {
        m_statistik->bohrTakte = uint16_t(m_statistik->bohrTakte + n);
    }
    m_statistik->nichtStichTakte += 1;
    Klassen(0, uint32_t(n));
}

// Marks the needle as used in one of three bit fields and makes it current. Needle 20 sets bit 3
// of byte 694, needle 30 sets bit 5 of byte 776. `nadel` must be at least 1, and Befehl1 filters
// out 0.
void CStatistikZaehler::Nadelwechsel(int nadel) {
    if (nadel <= 16) {
        SetzeU16(m_kl.data(), kKlNadeln1, LeseU16(m_kl.data(), kKlNadeln1) | 1 << (nadel - 1));
    } else if (nadel <= 24) {
        m_kl[kKlNadeln17] |= BYTE(1u << (nadel - 17));
    } else if (nadel <= kNadelMitBit) {
        // Needles above 104 have no bit: the bytes after these are the sequin sizes.
        m_kl[size_t(kKlNadeln25 + (nadel - 25) / 8)] |= BYTE(1u << ((nadel - 25) % 8));
    }
    SetzeMa(0, 2);
    m_nadel = nadel;
}

void CStatistikZaehler::Erweitere(int64_t x, int64_t y, int halbX, int halbY) {
    m_minX = std::min(m_minX, x - halbX);
    m_maxX = std::max(m_maxX, x + halbX);
    m_minY = std::min(m_minY, y - halbY);
    m_maxY = std::max(m_maxY, y + halbY);
}

// Parameters from 16 up take the second set of size bytes. Bits 2 and 3 choose the size: 2 the
// second one, 3 the larger of both, otherwise the first. Bit 1 says that a sequin is counted. For
// 26 that means the second set, its second size (bytes 773 and 793) and one sequin more.
void CStatistikZaehler::Pailletten(const StichSatz& satz) {
    const int p = satz.Parameter();
    p < 16 ? SetzeMa(1, 0) : SetzeMa(4, 3);
    const bool zweite = p >= 16;
    const int art = (p >> 2) & 3;
    const int a1 = m_kl[zweite ? 765 : 763];
    const int a2 = m_kl[zweite ? 773 : 771];
    const int b1 = m_kl[zweite ? 789 : 787];
    const int b2 = m_kl[zweite ? 793 : 791];
    int gx = a1;
    int gy = b1;
    if (art == 2) {
        gx = a2;
        gy = b2;
    } else if (art == 3) {
        gx = std::max(a1, a2);
        gy = std::max(b1, b2);
    }
    // Halved downwards plus 1, so an odd size is covered in full: 5 reaches 3 to each side of the
    // current position.
    Erweitere(m_x, m_y, gx / 2 + 1, gy / 2 + 1);
    if ((p & 2) != 0 && m_statistik != nullptr) {
        ++m_statistik->pailletten;
        if (m_statistik->groesse >= kVolleGroesse) {
            ++m_statistik->paillettenKopie;
        }
    }
}

void CStatistikZaehler::Befehl1(StichSatz& satz, uint32_t nummer) {
    const int code = satz.Code() & StichSatz::kCodeMaske;
    const int p = satz.Parameter();
    const bool kopf = m_imMaschinenkopf;
    const bool nurA = satz.FlagA() && !satz.FlagB();
    bool inHistogramm = true;
    switch (code) {
        case StichSatz::kStopp:
            if (!kopf) {
                SetzeU16(m_kl.data(), kKlStopps, LeseU16(m_kl.data(), kKlStopps) + 1);
                Takte(1);
                if (m_statistik != nullptr) {
                    ++m_statistik->stopps;
                }
                const int stopp =
                    m_statistik != nullptr ? m_statistik->stopps : LeseU16(m_kl.data(), kKlStopps);
                // The running stop number goes into the low byte of the caller's record, so stop
                // 258 is stored as 2. This has to come before StopListe, which copies the record.
                satz.w0 = uint16_t((satz.w0 & 0xFF00) | (stopp & 0xFF));
                StopListe(satz, nummer);
            }
            break;
        case StichSatz::kNadelStatus:
            m_nadelEin = p != 0;
            break;
        case StichSatz::kNadelWechsel:
            if (nurA) {
                // With flag A alone, the command counts as a trim for the current needle. The flag
                // keeps it from being counted again after a trim command or a second such record,
                // until Stich clears it.
                if (!m_schnitt) {
                    m_schnitt = true;
                    if (m_statistik != nullptr && m_nadel >= 1 && m_nadel <= kNadelnGezaehlt) {
                        ++m_statistik->schnitteProNadel[m_nadel - 1];
                    }
                }
            } else if (p != 0) {
                // In the machine head the needle is noted and made current, but costs no cycles
                // and is no colour change. Several such records overwrite each other, so the last
                // one stands.
                if (kopf) {
                    m_g[kGErsteNadel] = BYTE(p);
                }
                Nadelwechsel(p);
                if (!kopf) {
                    if (m_mitStatistik) {
                        // A change takes two machine cycles but adds one to the non-stitch count.
                        m_statistik->maschinenTakte += 2;
                        if (m_bohren != 0) {
                            m_statistik->bohrTakte = uint16_t(m_statistik->bohrTakte + 2);
                        }
                        m_statistik->nichtStichTakte += 1;
                        Klassen(0, 2);
                    }
                    if (m_statistik != nullptr) {
                        ++m_statistik->farbwechsel;
                    }
                    StopListe(satz, nummer);
                }
            }
            break;
        case StichSatz::kBohren:
            if (!nurA && !kopf) {
                SetzeMa(1, 1);
                // While this is not 0, cycles counted elsewhere also count as drilling cycles.
                // Switching off costs two machine cycles, switching on one.
                m_bohren = p;
                if (m_mitStatistik) {
                    m_statistik->maschinenTakte += p == 0 ? 2 : 1;
                    if (p != 0) {
                        ++m_statistik->bohrTakte;
                    }
                    m_statistik->nichtStichTakte += 1;
                    Klassen(0, 1);
                }
            }
            break;
        case StichSatz::kSchnitt:
            SetzeMa(0, 0);
            SetzeMa(0, 1);
            if (m_statistik != nullptr) {
                ++m_statistik->schnitte;
                if (m_nadel >= 1 && m_nadel <= kNadelnGezaehlt) {
                    ++m_statistik->schnitteProNadel[m_nadel - 1];
                }
            }
            Takte(1);
            m_schnitt = true;
            break;
        case StichSatz::kEnde:
            Takte(1);
            break;
        case 7:
        case 9:
        case 10:
            if (!kopf) {
                SetzeMa(0, code == 7 ? 5 : code == 9 ? 6 : 7);
            }
            break;
        case 11:
            if (!kopf) {
                Pailletten(satz);
                // A run of such sequins enters the histogram once.
                const bool mitBit0 = (p & 1) != 0;
                inHistogramm = !(mitBit0 && m_letztePailletteMitBit0);
                m_letztePailletteMitBit0 = mitBit0;
            }
            break;
        case 12:
            if (!kopf) {
                SetzeMa(1, 5);
            }
            break;
        case 15:
        case 16:
            if (!kopf) {
                SetzeMa(4, code == 15 ? 1 : 2);
            }
            break;
        case 32:
            SetzeMa(4, 4);
            m_laser = p != 0;
            break;
        case 33:
        case 34:
            SetzeMa(4, 4);
            break;
        default:
            if (code >= 128 && code <= 143) {
                if (code != 128 && code != 134 && code != 139) {
                    SetzeMa(4, 5);
                }
                if (!kopf) {
                    // Entry code - 128 holds the two arguments for SetzeMa: 132 gives SetzeMa(2,
                    // 0). A first value of -1 means that the code sets nothing here.
                    static constexpr int kOrt[16][2] = {
                        {1, 2}, {1, 7},  {0, 4}, {1, 4},  {2, 0}, {0, 3}, {-1, 0}, {1, 3},
                        {1, 6}, {-1, 0}, {3, 5}, {-1, 0}, {3, 0}, {2, 7}, {3, 1},  {3, 2}};
                    const int* ort = kOrt[code - 128];
                    if (ort[0] >= 0) {
                        SetzeMa(ort[0], ort[1]);
                    }
                }
            }
            break;
    }
    // Another group 1 command ends a run of sequins; stitches do not come through here and leave
    // it open.
    if (code != 11) {
        m_letztePailletteMitBit0 = false;
    }
    // Codes from 128 are moved down by 64 to fit the 128 selection bits, so 128 to 143 use bits 64
    // to 79.
    if (satz.FlagB() && inHistogramm && IsGewaehlt(code < 128 ? code : code - 64)) {
        Histogramm(satz, nummer);
    }
}

void CStatistikZaehler::AndererBefehl(const StichSatz& satz, uint32_t nummer) {
    const int w1 = satz.w1;
    if (satz.Gruppe() == 2 && satz.Code() == 2 && satz.FlagB()) {
        if (IsGewaehlt(63)) {
            Histogramm(satz, nummer);
        }
    } else if (w1 == 0xF001) {
        SetzeMa(4, 5);
        SetzeMa(2, 6);
        if (IsGewaehlt(127)) {
            Histogramm(satz, nummer);
        }
    } else if (w1 == 0xD002 || w1 == 0xF002) {
        SetzeMa(4, 5);
        const int p = satz.Parameter16();
        // One bit for each decimal digit that is not zero: 1203 sets bits 5, 4 and 2 and leaves
        // out bit 3 for the tens.
        if (p > 999)
            SetzeMa(2, 5);
        if (p % 1000 > 99)
            SetzeMa(2, 4);
        if (p % 100 > 9)
            SetzeMa(2, 3);
        if (p % 10 != 0)
            SetzeMa(2, 2);
        if (IsGewaehlt(69)) {
            Histogramm(satz, nummer);
        }
    } else if (satz.IsKopfEnde()) {
        // The end of the head does not ask the selection; it is entered once more than three
        // entries are there.
        if (m_histogramm != nullptr && m_histogramm->anzahl > 3) {
            Histogramm(satz, nummer);
        }
        const int p = satz.Parameter16();
        if (p >= 101 && p <= 999) {
            SetzeMa(4, 5);
        }
        // From here on Befehl1 counts stops, needle changes and drilling, which it passes over
        // inside the head.
        m_imMaschinenkopf = false;
    } else if ((w1 >> 8) == 0xA3) {
        m_imSondermodus = true;
    } else if ((w1 >> 8) == 0xC3) {
        m_imSondermodus = false;
    }
}

void CStatistikZaehler::Stich(const StichSatz& satz) {
    const int dx = satz.Dx();
    const int dy = satz.Dy();
    // Position and extents come before the return below, because Abschliessen needs them without
    // statistics and for laser stitches too.
    m_x += dx;
    m_y += dy;
    Erweitere(m_x, m_y, 0, 0);
    if (!m_mitStatistik || m_laser) {
        return;
    }
    const double winkel = (dx == 0 && dy == 0) ? 0.0 : std::atan2(double(dy), double(dx));
    double drehung = std::fabs(winkel - m_vorigerWinkel);
    // Two angles can differ by up to a full turn; folding brings the change into 0 to pi. From 170
    // to -170 degrees is 340, folded to 20. `q` is then 0 for straight on and 1 for a full
    // reversal, and splits the length: 30 units after a right angle count 15 as straight and 15 as
    // turning.
    if (drehung > std::numbers::pi) {
        drehung = 2 * std::numbers::pi - drehung;
    }
    const double q = drehung / std::numbers::pi;
    m_vorigerWinkel = winkel;
    // Stitches while drilling and the first one after a trim add no thread length, though they
    // still cost cycles below. That is why m_schnitt is cleared only at the end.
    if (m_bohren == 0 && !m_schnitt) {
        const double laenge = std::sqrt(double(dx) * dx + double(dy) * dy);
        // Needles outside 1 to 19 count with the nearest end, so needle 30 goes to 19.
        const int nadel = std::clamp(m_nadel, 1, kNadelnGezaehlt) - 1;
        m_statistik->nadel[nadel].gerade += laenge * (1 - q);
        m_statistik->nadel[nadel].drehung += laenge * q;
        ++m_statistik->sticheProNadel[nadel];
        m_statistik->gesamtGerade += laenge * (1 - q);
        m_statistik->gesamtDrehung += laenge * q;
    }
    const int laengster = m_auswahl->laengsterStich;
    int m = std::max(std::abs(dx), std::abs(dy));
    // The longer axis decides. With a longest stitch of 127, a move of 300 by 40 takes two cycles
    // of 127 and one of 46, the first two being non-stitch cycles. The loop ends only because
    // Vorbereiten replaced a longest stitch of 0.
    while (m > laengster) {
        ++m_statistik->maschinenTakte;
        if (m_bohren != 0) {
            ++m_statistik->bohrTakte;
        }
        ++m_statistik->nichtStichTakte;
        m -= laengster;
        Klassen(laengster, 1);
    }
    ++m_statistik->maschinenTakte;
    if (!m_nadelEin) {
        ++m_statistik->nichtStichTakte;
    }
    if (m_bohren != 0) {
        ++m_statistik->bohrTakte;
    }
    Klassen(m, 1);
    m_schnitt = false;
}

void CStatistikZaehler::Zaehle(StichSatz& satz, uint32_t nummer) {
    if (satz.IsStich()) {
        // In the special mode stitches are skipped entirely and do not even move the position,
        // while commands are still evaluated.
        if (!m_imSondermodus) {
            Stich(satz);
        }
        return;
    }
    if (satz.Gruppe() == 1) {
        Befehl1(satz, nummer);
    } else {
        AndererBefehl(satz, nummer);
    }
}

void CStatistikZaehler::Abschliessen(uint32_t saetze, int datenArt) {
    for (int i = 0; i < 4; ++i) {
        // Four bytes, lowest first: 70000 records are stored as 70 11 01 00.
        m_g[size_t(kGSaetze + i)] = BYTE(saetze >> (8 * i));
    }
    // For other kinds of data the header keeps the extents and last position it came with.
    if (datenArt == 1) {
        SetzeU16(m_g.data(), kGMinX, int(m_minX));
        SetzeU16(m_g.data(), kGMinY, int(m_minY));
        SetzeU16(m_g.data(), kGMaxX, int(m_maxX));
        SetzeU16(m_g.data(), kGMaxY, int(m_maxY));
        SetzeU16(m_g.data(), kGLetztX, int(m_x));
        SetzeU16(m_g.data(), kGLetztY, int(m_y));
    }
    // A full list may have dropped later records. Unless its last entry is the end record, that
    // entry's record is set to 0 and its number kept, which marks the list as broken off.
    if (m_histogramm != nullptr && m_histogramm->kapazitaet > 0 &&
        m_histogramm->anzahl == m_histogramm->kapazitaet) {
        HISTOGRAMM_EINTRAG& letzter = m_histogramm->eintrag[m_histogramm->anzahl - 1];
        if (((letzter.satz >> 16) & kEndeMaske) != kEndeWort) {
            letzter.satz = 0;
        }
    }
    if (m_stopNadel != nullptr) {
        m_stopNadel->saetze = saetze;
    }
}

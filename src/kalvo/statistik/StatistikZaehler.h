#pragma once
// One pass of the design statistics over a design's records: the per-needle,
// length and cycle counts, the histogram and the stop list, and the header
// facts that follow from the stitch data.

#include <cstdint>

#include "kalvo/Kalvo.h"
#include "kalvo/datei/StichSatz.h"

class CStatistikZaehler {
public:
    // The records may be null; the counts are made only with both a
    // selection and a statistics record.
    CStatistikZaehler(STAT_AUSWAHL* auswahl, STATISTIK* statistik, HISTOGRAMM* histogramm,
                      STOP_NADEL* stopNadel, KopfG& g, KopfKl& kl, KopfMa& ma);

    // Clears the records and the header facts the pass rebuilds.
    void Vorbereiten();
    // One record; its parameter byte may change (a stop gets its number).
    void Zaehle(StichSatz& satz, uint32_t nummer);
    // Record count, extents and the lists' ends; `datenArt` 1 stores the extents.
    void Abschliessen(uint32_t saetze, int datenArt);

private:
    void Befehl1(StichSatz& satz, uint32_t nummer);
    void Nadelwechsel(int nadel);
    void Pailletten(const StichSatz& satz);
    void AndererBefehl(const StichSatz& satz, uint32_t nummer);
    void Stich(const StichSatz& satz);
    // A record counted as n machine cycles.
    void Takte(int n);
    // Every length class that holds the length.
    void Klassen(int laenge, uint32_t n);
    void Histogramm(const StichSatz& satz, uint32_t nummer);
    bool IsGewaehlt(int bit) const;
    void StopListe(const StichSatz& satz, uint32_t nummer);
    void SetzeMa(int byte, int bit) { m_ma[size_t(byte)] |= BYTE(1u << bit); }
    void Erweitere(int64_t x, int64_t y, int halbX, int halbY);

    STAT_AUSWAHL* m_auswahl;
    STATISTIK* m_statistik;
    HISTOGRAMM* m_histogramm;
    STOP_NADEL* m_stopNadel;
    KopfG& m_g;
    KopfKl& m_kl;
    KopfMa& m_ma;
    bool m_mitStatistik;

    int64_t m_x = 0;
    int64_t m_y = 0;
    int64_t m_minX = 0;
    int64_t m_minY = 0;
    int64_t m_maxX = 0;
    int64_t m_maxY = 0;
    int m_nadel = 1;         // K
    int m_bohren = 0;        // L
    bool m_schnitt = false;  // M
    bool m_nadelEin = true;
    bool m_imMaschinenkopf = true;
    bool m_imSondermodus = false;
    bool m_laser = false;
    bool m_letztePailletteMitBit0 = false;
    double m_vorigerWinkel = 0;
};

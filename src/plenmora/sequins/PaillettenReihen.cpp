// The walk over the sequin list, the point block of a sequin, the 2-point and
// 3-point rows, the I stitch, the return pass and the dispatch by stitch type.

#include <cmath>

#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/PaillettenPositionen.h"
#include "plenmora/sequins/PaillettenSticharten.h"
#include "plenmora/sequins/PaillettenStiche.h"

namespace Pailletten {

namespace {

constexpr double kHalbkreis = 180.0;
constexpr double kVollkreis = 360.0;

bool IstPailletteArt(int32_t art) {
    return art == PaillettenMitte || art == EckPailletten;
}

// The first sequin after a line start comes from ueberstechwert before it.
EbenenVektor VorDemAnfang(const PaillettenKontext& kontext, int32_t k) {
    return VektorSub(kontext.positionen[k].punkt,
                     VektorSkal(kontext.ueberstechwert, EintragRichtung(kontext, k, 0)));
}

void ZweiPunktSchluss(PaillettenKontext& kontext) {
    PunktBlock block = SchlussBlock(kontext);
    ZweiPunktSequin(kontext, block);
}

void DreiPunktSchluss(PaillettenKontext& kontext) {
    PunktBlock block = SchlussBlock(kontext);
    DreiPunktSequin(kontext, block);
}

void ISchluss(PaillettenKontext& kontext) {
    PunktBlock block = SchlussBlock(kontext);
    ISequin(kontext, block);
}

void YSchluss(PaillettenKontext& kontext) {
    PunktBlock block = SchlussBlock(kontext);
    YSequin(kontext, block);
}

}  // namespace

EbenenVektor AusWinkel(double grad) {
    const double rad = grad * M_PI / kHalbkreis;
    return {std::cos(rad), std::sin(rad)};
}

double Fassung(const PaillettenKontext& kontext) {
    return kontext.ueberstechwert + kontext.halbAussenX;
}

int32_t ExtraPaesse(const PaillettenKontext& kontext) {
    return kontext.mehrStiche > 1 ? kontext.mehrStiche / 2 : 0;
}

EbenenVektor EintragRichtung(const PaillettenKontext& kontext, int32_t k, int32_t vorEcke) {
    return AusWinkel(TangentenWinkel(kontext, k, vorEcke));
}

PunktBlock BlockBilden(const PaillettenKontext& kontext, int32_t i, EbenenVektor vorher,
                       bool erster) {
    const int32_t n = kontext.positionenAnzahl;
    const PaillettenPosition& e = kontext.positionen[i];
    PunktBlock block;
    block.index = i;
    block.erster = erster;
    block.istEcke = e.schrittArt == EckPailletten;
    block.vorher = vorher;
    block.mitte = e.punkt;
    block.winkelEin = TangentenWinkel(kontext, i, 1);
    block.winkelAus = TangentenWinkel(kontext, i, 0);
    block.richtung = AusWinkel(block.winkelEin);
    if (i + 1 <= n && kontext.positionen[i + 1].schrittArt == StichPosition) {
        block.danach = kontext.positionen[i + 1].punkt;
    } else {
        block.danach = VektorAdd(e.punkt, VektorSkal(Fassung(kontext), AusWinkel(block.winkelAus)));
    }
    block.seitenPunkt =
        VektorSub(block.mitte, VektorSkal(kontext.seitenAbstand,
                                          Normale(VektorNorm(VektorSub(block.mitte, vorher)))));
    if (block.istEcke) {
        const EbenenVektor aus = VektorNorm(VektorSub(block.danach, block.mitte));
        block.ecke = VektorSub(block.mitte, VektorSkal(Fassung(kontext), aus));
        if (block.winkelEin > 0.0 && block.winkelEin < kHalbkreis) {
            block.seitenPunkt = VektorSub(block.mitte, VektorSkal(kontext.seitenAbstand, Normale(aus)));
        }
    }
    return block;
}

PunktBlock SchlussBlock(const PaillettenKontext& kontext) {
    PunktBlock block;
    // It stands after the last entry, as the last sequin of the run.
    block.index = kontext.positionenAnzahl - 1;
    block.vorher = kontext.endGeometrie2;
    block.mitte = kontext.linienEnde;
    block.danach = kontext.endGeometrie1;
    const EbenenVektor ein = VektorSub(block.mitte, block.vorher);
    const EbenenVektor aus = VektorSub(block.danach, block.mitte);
    block.winkelEin = WinkelGrad(VektorWinkel(ein));
    block.winkelAus = WinkelGrad(VektorWinkel(aus));
    block.richtung = VektorNorm(ein);
    block.seitenPunkt =
        VektorSub(block.mitte, VektorSkal(kontext.seitenAbstand, Normale(block.richtung)));
    return block;
}

void GemeinsamerLauf(PaillettenKontext& kontext, SequinFunktion sequin, bool yLauf) {
    const int32_t n = kontext.positionenAnzahl;
    EbenenVektor vorher = LetzterPunkt(kontext);
    bool erster = false;
    int32_t i = 1;
    while (i <= n) {
        const PaillettenPosition& e = kontext.positionen[i];
        if (e.schrittArt == LinienAnfang) {
            vorher = VorDemAnfang(kontext, i);
            int32_t j = i + 1;
            if (kontext.ringLauf == 1 && kontext.negativAbstand == 0) {
                // A ring starts with the stitches before its first sequin.
                int32_t gesetzt = 0;
                for (; j <= n && kontext.positionen[j].schrittArt == StichPosition; ++j, ++gesetzt) {
                    if (kontext.keinZwischenstich != 0) {
                        continue;
                    }
                    if (gesetzt < 2) {
                        StichAnhaengen(kontext, kontext.positionen[j].punkt);
                    } else {
                        ZwischenstichSetzen(kontext, kontext.positionen[j].punkt);
                    }
                }
                if (gesetzt > 0 && kontext.keinZwischenstich == 0) {
                    vorher = LetzterPunkt(kontext);
                }
            } else if (kontext.ringLauf == 1 && j <= n &&
                       kontext.positionen[j].schrittArt == StichPosition) {
                ++j;
            }
            i = j;
            erster = true;
            continue;
        }
        if (IstPailletteArt(e.schrittArt)) {
            PunktBlock block = BlockBilden(kontext, i, vorher, erster);
            sequin(kontext, block);
            erster = false;
            ++i;
            if (yLauf && kontext.positivAbstand == 1) {
                while (i <= n && kontext.positionen[i].schrittArt == StichPosition) {
                    ++i;
                }
            } else {
                // The fastening point is part of the sequin's own stitches.
                if (i <= n && (kontext.positionen[i].schrittArt == StichPosition ||
                               kontext.positionen[i].schrittArt == KurzesEnde)) {
                    ++i;
                }
                if (!yLauf) {
                    for (; i <= n && kontext.positionen[i].schrittArt == StichPosition; ++i) {
                        ZwischenstichSetzen(kontext, kontext.positionen[i].punkt);
                    }
                }
            }
            vorher = LetzterPunkt(kontext);
            continue;
        }
        if (e.schrittArt == StichPosition && !yLauf) {
            ZwischenstichSetzen(kontext, e.punkt);
            vorher = LetzterPunkt(kontext);
        }
        ++i;
    }
}

void ZweiPunktSequin(PaillettenKontext& kontext, PunktBlock& b) {
    const int32_t n = kontext.positionenAnzahl;
    const int32_t i = b.index;
    const bool negativ = kontext.negativAbstand == 1;
    const bool zwischen = kontext.keinZwischenstich == 0;
    const double tol = kontext.toleranzwinkel;
    const double unten = kontext.winkelTausch == 1 ? kVollkreis - tol : kHalbkreis - tol;
    const double oben = kontext.winkelTausch == 1 ? tol + kHalbkreis : tol;
    const int32_t paesse = ExtraPaesse(kontext);
    double alpha = b.winkelEin;
    if (b.istEcke && b.winkelAus >= unten && b.winkelEin < unten) {
        alpha = b.winkelAus;
        if (b.erster) {
            StichAnhaengen(kontext, b.vorher);
        }
        StichAnhaengen(kontext, b.seitenPunkt);
        StichAnhaengen(kontext, b.ecke);
        b.vorher = b.ecke;
    }
    if (alpha < oben || alpha > unten) {
        if (b.erster && zwischen) {
            ZwischenstichSetzen(kontext, b.vorher);
        }
        AbwurfAnhaengen(kontext, b.mitte);
        if (!zwischen) {
            return;
        }
        StichAnhaengen(kontext, b.danach);
        if (negativ && (i < n - 2 || (i == n - 1 && kontext.geteiltLauf == 1))) {
            StichAnhaengen(kontext, b.mitte);
        }
        for (int32_t k = 1; k <= paesse; ++k) {
            if (!(k == 1 && negativ)) {
                StichAnhaengen(kontext, b.mitte);
            }
            StichAnhaengen(kontext, b.vorher);
            StichAnhaengen(kontext, b.mitte);
            if (!negativ || (0 < k && k < paesse)) {
                StichAnhaengen(kontext, b.danach);
            }
        }
        return;
    }
    if (b.erster) {
        ZwischenstichSetzen(kontext, b.vorher);
    }
    StichAnhaengen(kontext, b.seitenPunkt);
    StichAnhaengen(kontext, b.danach);
    AbwurfAnhaengen(kontext, b.mitte);
    StichAnhaengen(kontext, b.vorher);
    StichAnhaengen(kontext, b.mitte);
    const bool letzter = i + 1 == n;
    if (!(negativ && !letzter && kontext.mehrStiche == 1)) {
        StichAnhaengen(kontext, b.danach);
    }
    for (int32_t k = 1; k <= paesse; ++k) {
        StichAnhaengen(kontext, b.mitte);
        StichAnhaengen(kontext, b.vorher);
        StichAnhaengen(kontext, b.mitte);
        if (!negativ || (0 < k && k < paesse) || letzter) {
            StichAnhaengen(kontext, b.danach);
        }
    }
}

void DreiPunktSequin(PaillettenKontext& kontext, PunktBlock& b) {
    const double theta = b.winkelEin;
    const double r = Fassung(kontext);
    const int32_t halb = kontext.stichwinkel / 2;
    b.arm1 = VektorAdd(b.mitte, VektorSkal(r, AusWinkel(kHalbkreis - halb + theta)));
    b.arm2 = VektorAdd(b.mitte,
                       VektorSkal(r, AusWinkel(kHalbkreis + (kontext.stichwinkel - halb) + theta)));
    if (b.erster) {
        StichAnhaengen(kontext, b.vorher);
    }
    StichAnhaengen(kontext, b.mitte);
    StichAnhaengen(kontext, b.danach);
    AbwurfAnhaengen(kontext, b.mitte);
    const int32_t paesse = 1 + ExtraPaesse(kontext);
    for (int32_t k = 0; k < paesse; ++k) {
        StichAnhaengen(kontext, b.arm1);
        StichAnhaengen(kontext, b.mitte);
        StichAnhaengen(kontext, b.arm2);
        StichAnhaengen(kontext, b.mitte);
    }
    const bool letzter = b.index + 1 >= kontext.positionenAnzahl;
    if (!(kontext.negativAbstand == 1 && !letzter)) {
        StichAnhaengen(kontext, b.danach);
    }
}

void ISequin(PaillettenKontext& kontext, PunktBlock& b) {
    if (b.erster) {
        StichAnhaengen(kontext, b.vorher);
    }
    if (kontext.negativAbstand == 0) {
        // The fastening point before the sequin, mirror of danach.
        StichAnhaengen(kontext, VektorSub(b.mitte, VektorSkal(Fassung(kontext), b.richtung)));
    } else if (PunktAbstand(b.mitte, LetzterPunkt(kontext)) > kontext.minStichlaenge) {
        StichAnhaengen(kontext, b.mitte);
    }
    StichAnhaengen(kontext, b.danach);
    AbwurfAnhaengen(kontext, b.mitte);
    const int32_t paesse = ExtraPaesse(kontext);
    for (int32_t k = 0; k < paesse; ++k) {
        StichAnhaengen(kontext, b.danach);
        StichAnhaengen(kontext, b.mitte);
    }
    const bool letzter = b.index + 1 >= kontext.positionenAnzahl;
    if (!(kontext.negativAbstand == 1 && !letzter)) {
        StichAnhaengen(kontext, b.danach);
    }
}

void EinmalUeberstechen(PaillettenKontext& kontext) {
    const int32_t art = kontext.anderesBandZurueck == 1 ? AnderesBandAbwerfen : NormalerStich;
    for (int32_t i = kontext.positionenAnzahl - 1; i >= 1; --i) {
        const PaillettenPosition& e = kontext.positionen[i];
        if (e.schrittArt == LinienAnfang) {
            if (i == 1) {
                StichAnhaengen(kontext, VorDemAnfang(kontext, i));
            }
            continue;
        }
        if (IstPailletteArt(e.schrittArt)) {
            PunktAnhaengen(kontext, e.punkt, art);
        } else if (e.schrittArt == StichPosition) {
            StichAnhaengen(kontext, e.punkt);
        }
    }
}

void StichartAusfuehren(PaillettenKontext& kontext) {
    Anfahrt(kontext);
    switch (Stichart(kontext.stichart)) {
        case Stichart::ZweiPunktReihe:
            GemeinsamerLauf(kontext, &ZweiPunktSequin, false);
            if (kontext.einmalUeberstechen == 1) {
                EinmalUeberstechen(kontext);
            }
            break;
        case Stichart::DreiPunktReihe:
            GemeinsamerLauf(kontext, &DreiPunktSequin, false);
            break;
        case Stichart::YStich:
            YVorbereitung(kontext);
            if (kontext.verdeckt == 1) {
                GemeinsamerLauf(kontext, &YVerdecktSequin, false);
            } else {
                GemeinsamerLauf(kontext, &YSequin, true);
            }
            break;
        case Stichart::IStich:
            GemeinsamerLauf(kontext, &ISequin, false);
            break;
        case Stichart::EStich:
            EStich(kontext);
            break;
        case Stichart::VStich:
            if (kontext.verdeckt == 1) {
                YVorbereitung(kontext);
                GemeinsamerLauf(kontext, &VVerdecktSequin, false);
            } else {
                VStich(kontext);
            }
            break;
    }
}

void SchlussStiche(PaillettenKontext& kontext) {
    switch (Stichart(kontext.stichart)) {
        case Stichart::ZweiPunktReihe:
            ZweiPunktSchluss(kontext);
            break;
        case Stichart::DreiPunktReihe:
            DreiPunktSchluss(kontext);
            break;
        case Stichart::YStich:
            if (kontext.verdeckt == 1) {
                ZweiPunktSchluss(kontext);
            } else {
                YSchluss(kontext);
            }
            break;
        case Stichart::IStich:
            ISchluss(kontext);
            break;
        case Stichart::EStich:
            break;
        case Stichart::VStich:
            if (kontext.verdeckt == 1) {
                ZweiPunktSchluss(kontext);
            }
            break;
    }
}

}  // namespace Pailletten

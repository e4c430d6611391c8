// Paint, PaintTo and PaintNext on arbitrary records. The first 8 bytes
// choose the data kind, filter, options, line thickness, realistic
// drawing, repeat width and count, head count and transform; the rest are
// the stitch records of a design file (an end record is added), written by
// the tests' design-file writer to a file of this process. The picture is
// small, so every drawing stays inside it or is clipped.


#include <cstddef>
#include <cstdint>
#include <string>

#include <QImage>

#include "MusterFuzzHilfen.h"
#include "kalvo/Kalvo.h"
#include "platform/gdi/DC.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) {
        return 0;
    }
    muster_datei::Inhalt inhalt = musterfuzz::SaetzeAb(data, size, 8);
    for (int i = 0; i < 8; ++i) {
        inhalt.kopfG[size_t(6 + i)] = data[i];
        inhalt.kopfKl[size_t(762 + i * 4)] = data[(i + 3) % 8];
    }
    const std::string pfad = musterfuzz::Ordner("quillet_fuzz_zeichnen_") + "/muster.NC";
    muster_datei::SchreibeDatei(pfad, muster_datei::Schreibe(inhalt));

    QImage bild(48, 40, QImage::Format_RGB32);
    bild.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&bild);
    constexpr int kArten[] = {0, 1, 2, 3, 10};
    CMusterDarst darst(&dc, pfad.c_str(), kArten[data[0] % 5], data[0] & 0x10, data[1] % 4 * 50);
    darst.SetRapportbreite(uint16_t(data[2] * 3));
    darst.SetRapportAnzahl(data[3] % 5);
    darst.SetMitRapportFarbe(data[3] >> 7);
    darst.SetKopfanzahl(data[4] % 6);
    if ((data[4] & 0x80) != 0) {
        long links = 0, rechts = 0;
        darst.BestimmeMaxMustersizeFuerMehrkopfKleinstick(links, rechts);
    }
    darst.SetLinienDicke(double(int8_t(data[5])) / 16);
    darst.SetVerimo(data[6] & 1);
    darst.SetBeleuchtungEin(data[6] & 2);
    if ((data[6] & 4) != 0) {
        darst.SetRotation(data[6] >> 4 & 3);
    } else if ((data[6] & 8) != 0) {
        darst.SetFaktoren(50.0 + data[7], 100.0, data[7] * 1.4, uint16_t(data[7] | data[7] << 8));
    }
    const int filter = int8_t(data[7]) % 4;
    const CRect ziel = (data[1] & 0x80) != 0 ? CRect(2, 38, 46, 2) : CRect(2, 2, 46, 38);
    darst.Paint(ziel, 0.0, darst.GetMusterRect(), filter, data[5] & 7, data[1] & 0x40, nullptr,
                data[6] & 0x20, 1, 1, CPoint(data[2] % 5, data[3] % 5), CRect(), nullptr);
    darst.PaintTo(long(size / 8));
    darst.PaintNext(long(size / 4) + 2);
    return 0;
}

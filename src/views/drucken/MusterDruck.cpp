#include "views/drucken/MusterDruck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "pictures/DibImage.h"
#include "platform/gdi/CodePage.h"
#include "platform/gdi/Resources.h"
#include "views/basis/VuqView.h"

namespace drucken {
namespace {

// The scale line of a design printed smaller than it is ("%d": percent).
constexpr UINT IDS_MASSSTAB = 2576;

// Design units are tenths of a millimetre.
constexpr double kDruckEinheitenProZoll = 254.0;
constexpr double kDruckEinheitenProMm = 10.0;

// The rendered design as a picture of its own (the DIB rows run bottom-up).
QImage DruckBildAusDib(const CDibImage& dib) {
    const QImage zeilen(dib.GetBits(), dib.GetWidth(), dib.GetHeight(), dib.GetStride(),
                        QImage::Format_RGB32);
    return zeilen.mirrored(false, true);
}

// The area of the page that may be painted, in the painter's pixels: the
// printable area of a paged device, else the whole device. A printer's
// painter starts at the printable area's corner already (unless it paints
// the full page): the margins are not added a second time, which pushed
// the design past the right edge.
QRect DruckFlaeche(QPaintDevice& seite) {
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(&seite)) {
        const QRect druckbar = paged->pageLayout().paintRectPixels(seite.logicalDpiX());
        auto* drucker = dynamic_cast<QPrinter*>(&seite);
        return drucker != nullptr && drucker->fullPage() ? druckbar : QRect(QPoint(0, 0), druckbar.size());
    }
    return QRect(0, 0, seite.width(), seite.height());
}

}  // namespace

void AddMusterDruckTexte() {
    static const StringResource kTexte[] = {{IDS_MASSSTAB, "Ma\xDF" "stab %d %%"}};
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}

MusterSeite DruckeMusterSeite(CVuqView& view, QPaintDevice& seite) {
    MusterSeite ergebnis;
    CEdit_Doc* doc = view.GetEditDoc();
    if (doc == nullptr || doc->IsLeer(0)) {
        return ergebnis;
    }
    CRect rechteck = doc->GetGesamtRect();
    rechteck.NormalizeRect();
    CDibImage dib;
    if (rechteck.IsRectEmpty() || view.RenderExportBild(rechteck, kDruckDpi, dib) != 0) {
        return ergebnis;
    }
    const QImage bild = DruckBildAusDib(dib);

    CEingabeKontext zaehler(&doc->GetAnfangszustand());
    const long stiche = doc->GetStichfolgeListe().WalkToBlock(&zaehler, nullptr, true);
    char groesse[96] = {};
    std::snprintf(groesse, sizeof groesse, "%.1f x %.1f mm   %ld Stiche",
                  rechteck.Width() / kDruckEinheitenProMm, rechteck.Height() / kDruckEinheitenProMm,
                  stiche);

    QPainter maler;
    if (!maler.begin(&seite)) {
        return ergebnis;
    }
    const QRect flaeche = DruckFlaeche(seite);
    QFont schrift = maler.font();
    schrift.setPointSizeF(10.0);
    maler.setFont(schrift);
    const int zeile = maler.fontMetrics().height();
    maler.drawText(QRect(flaeche.left(), flaeche.top(), flaeche.width(), zeile), Qt::AlignLeft,
                   gdi::FromAnsi(doc->GetPathName().IsEmpty() ? doc->GetFensterName() : doc->GetAnzeigeName()));
    maler.drawText(QRect(flaeche.left(), flaeche.top() + zeile, flaeche.width(), zeile),
                   Qt::AlignLeft, gdi::FromAnsi(groesse));

    // Real size: the design's tenths of a millimetre in the device's dots.
    const QRect platz(flaeche.left(), flaeche.top() + 3 * zeile, flaeche.width(),
                      flaeche.height() - 3 * zeile);
    const double dpiX = seite.logicalDpiX();
    const double dpiY = seite.logicalDpiY();
    const double breite = (rechteck.Width() + 2.0 * CVuqView::kExportRand * kDruckEinheitenProZoll /
                                                  kDruckDpi) * dpiX / kDruckEinheitenProZoll;
    const double hoehe = (rechteck.Height() + 2.0 * CVuqView::kExportRand * kDruckEinheitenProZoll /
                                                  kDruckDpi) * dpiY / kDruckEinheitenProZoll;
    const double faktor = std::min({1.0, platz.width() / breite, platz.height() / hoehe});
    ergebnis.prozent = int(std::floor(faktor * 100.0));
    if (ergebnis.prozent < 100) {
        AddMusterDruckTexte();
        char massstab[96] = {};
        std::snprintf(massstab, sizeof massstab, LoadResString(IDS_MASSSTAB).str().c_str(), ergebnis.prozent);
        maler.drawText(QRect(flaeche.left(), flaeche.top() + 2 * zeile, flaeche.width(), zeile),
                       Qt::AlignLeft, gdi::FromAnsi(massstab));
    }
    const QRectF ziel(platz.left(), platz.top(), breite * faktor, hoehe * faktor);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(ziel, bild);
    ergebnis.gedruckt = maler.end();
    return ergebnis;
}

}  // namespace drucken

// The program's icon: the SVG the desktop shows is the document SvgDokument
// makes of the program's own icon source, as for the button pictures, and
// the main frame's icon is that picture.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "app/ProgrammSymbol.h"
#include "controls/SvgBild.h"
#include "platform/gdi/Resources.h"
#include "ProgrammUmgebung.h"

namespace progtest {
namespace {

class ProgrammSymbolTest : public ProgrammUmgebung {};

TEST_F(ProgrammSymbolTest, TheDesktopsSvgIsTheFramesIconDrawnLikeTheButtons) {
    const std::vector<char> dokument = SvgDokument(kProgrammSymbol, 32, 32);
    EXPECT_EQ(LeseDatei(QUILLET_SOURCE_DIR "/packaging/quillet.svg"),
              std::string(dokument.begin(), dokument.end()) + "\n");
    QSvgRenderer renderer(QByteArray(dokument.data(), qsizetype(dokument.size())));
    EXPECT_TRUE(renderer.isValid());

    // The frame's icon, as the start enters it.
    EnterProgramResources();
    HICON icon = LoadIcon(gdi::ModuleHandle(gdi::kProgramModule), MAKEINTRESOURCE(IDR_MAINFRAME));
    const auto bild = gdi::LookupIcon(icon);
    ASSERT_NE(bild, nullptr);
    ASSERT_EQ(bild->image.size(), QSize(32, 32));
    EXPECT_EQ(bild->image.convertToFormat(QImage::Format_RGB32),
              SvgBild(kProgrammSymbol, 32, 32, RGB(255, 255, 255)));
    // White round the tile, the hoop blue on its ring, the needle dark on
    // its diagonal.
    const auto farbe = [&](int x, int y) { return bild->image.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(farbe(0, 16), 0xFFFFFFu);
    const QColor ring(farbe(16, 5));
    EXPECT_GT(ring.blue(), ring.red() + 40);
    const QColor nadel(farbe(16, 16));
    EXPECT_LT(nadel.value(), 90);

    // As the desktop's menu shows it, large.
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app";
    QDir().mkpath(ordner);
    QImage gross(128, 128, QImage::Format_ARGB32);
    gross.fill(Qt::transparent);
    QPainter maler(&gross);
    renderer.render(&maler);
    maler.end();
    EXPECT_TRUE(gross.save(ordner + "/programm_symbol.png"));
    EXPECT_TRUE(bild->image.scaled(128, 128).save(ordner + "/programm_symbol_rahmen.png"));
}

}  // namespace
}  // namespace progtest

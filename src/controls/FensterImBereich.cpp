#include "controls/FensterImBereich.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Profile.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Wnd.h"
#include "shell/helpers/ScreenHelpers.h"

namespace {

constexpr char kPositionX[] = "PositionX";
constexpr char kPositionY[] = "PositionY";

}  // namespace

void PlatziereImBereich(CWnd& fenster, int x, int y, const CRect& bereich) {
    CRect rechteck;
    fenster.GetWindowRect(&rechteck);
    const CPoint ziel =
        ClampIntoArea(rechteck.Size(), BegrenzteKoordinate(x), BegrenzteKoordinate(y), bereich);
    fenster.SetWindowPos(nullptr, ziel.x, ziel.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CRect Arbeitsbereich() {
    RECT bereich{0, 0, 0, 0};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &bereich, 0);
    return CRect(bereich);
}

CRect Desktopbereich() {
    return CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

CPoint LiesPositionsText(const char* text) {
    long long werte[2] = {0, 0};
    const char* rest = text != nullptr ? text : "";
    for (long long& wert : werte) {
        char* ende = nullptr;
        const long long gelesen = std::strtoll(rest, &ende, 10);
        if (ende == rest) {
            break;
        }
        wert = gelesen;
        rest = ende;
    }
    return CPoint(BegrenzteKoordinate(werte[0]), BegrenzteKoordinate(werte[1]));
}

void SchreibeFensterPosition(CWnd& fenster, const char* sektion) {
    CRect rechteck;
    fenster.GetWindowRect(&rechteck);
    WriteProfileInt(sektion, kPositionX, rechteck.left);
    WriteProfileInt(sektion, kPositionY, rechteck.top);
}

CPoint LiesFensterPosition(const char* sektion) {
    return CPoint(BegrenzteKoordinate(int(GetProfileInt(sektion, kPositionX, 0))),
                  BegrenzteKoordinate(int(GetProfileInt(sektion, kPositionY, 0))));
}

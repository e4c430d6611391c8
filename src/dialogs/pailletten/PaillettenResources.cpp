/*
 * Builds the sequin dialog's template and its five form pictures in code. Each picture is a
 * function that returns a colour for a pixel, and the template is put together from one block per
 * band, used twice for each device. The control ids come from CPaillettenDlg::kIds, which the
 * dialog also uses to reach its controls, so the layout and the exchange stay in step. The
 * dialog's constructor calls AddPaillettenResources, so template and pictures are in place before
 * the window is created.
 */
#include "dialogs/pailletten/PaillettenResources.h"

#include <cstdlib>
#include <iterator>
#include <vector>

#include "controls/GezeichneteBilder.h"
#include "dialogs/pailletten/PaillettenDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;

// The five forms, white around them (drawn transparent), grey with a hole.
constexpr int kSeite = 32;
constexpr int kMitte = kSeite / 2;
// Colours a pixel from the outline test of its form. The hole is tested first and so wins over the
// body: its radius is 3, so (19, 16) with 9 <= 9 is hole and (19, 17) with 10 is not.
COLORREF Form(bool innen, int x, int y) {
    const int dx = x - kMitte;
    const int dy = y - kMitte;
    if (dx * dx + dy * dy <= 9) {
        return RGB(255, 255, 255);  // the hole
    }
    return innen ? RGB(128, 128, 128) : RGB(255, 255, 255);
}
COLORREF Kreis(int x, int y) {
    const int dx = x - kMitte, dy = y - kMitte;
    // Radius 14 around 16 spans pixels 2 to 30, inside the 32 pixel square.
    return Form(dx * dx + dy * dy <= 14 * 14, x, y);
}
COLORREF Quadrat(int x, int y) {
    return Form(std::abs(x - kMitte) <= 12 && std::abs(y - kMitte) <= 12, x, y);
}
COLORREF Raute(int x, int y) {
    // The sum of the distances gives a square on its tip: (23, 23) has 7 + 7 = 14 and is inside,
    // (24, 24) has 16 and is outside.
    return Form(std::abs(x - kMitte) + std::abs(y - kMitte) <= 14, x, y);
}
// Petals: discs around the centre.
COLORREF Blume(int x, int y, int blaetter) {
    // Petal centres relative to the middle, four in the first row and five in the second. The zero
    // pairs at the end only pad the rows; the loop stops at the petal count.
    static const int kPunkte[2][6][2] = {{{0, -8}, {8, 0}, {0, 8}, {-8, 0}, {0, 0}, {0, 0}},
                                         {{0, -9}, {9, -3}, {5, 8}, {-5, 8}, {-9, -3}, {0, 0}}};
    const int* p = nullptr;
    bool drin = false;
    for (int i = 0; i < blaetter; ++i) {
        p = kPunkte[blaetter == 4 ? 0 : 1][i];
        const int dx = x - kMitte - p[0], dy = y - kMitte - p[1];
        // Each petal has radius 6. With centres up to 9 from the middle on either axis the flower
        // stays within pixels 1 to 31.
        drin = drin || dx * dx + dy * dy <= 36;
    }
    const int dx = x - kMitte, dy = y - kMitte;
    // A disc of radius 8 fills the middle between the petals before Form cuts the hole.
    return Form(drin || dx * dx + dy * dy <= 64, x, y);
}

// The order follows the form index, because the dialog loads picture 1664 + form. The lambdas
// capture nothing, so they convert to plain function pointers with the petal count fixed.
constexpr GezeichnetesBild kBilder[] = {
    {1664, Kreis},
    {1665, Quadrat},
    {1666, Raute},
    {1667, [](int x, int y) { return Blume(x, y, 4); }},
    {1668, [](int x, int y) { return Blume(x, y, 5); }},
};

// The casts are needed because the braces do not allow an int to narrow to short.
DialogItemTemplate Zeile(int id, const char* klasse, DWORD stil, const char* text, int x, int y, int cx, int cy) {
    return {id, klasse, stil, text, short(x), short(y), short(cx), short(cy)};
}

// One band's block at (x, y): the forms on the left, the picture with its
// four edits, the colour, the centred hole and the hole distance.
void Band(std::vector<DialogItemTemplate>& items, const PaillettenBandIds& ids, const char* titel, int x, int y) {
    static const char* const kNamen[] = {"Kreis", "Quadrat", "Raute", "Blume 1", "Blume 2"};
    items.push_back(Zeile(-1, "BUTTON", BS_GROUPBOX, titel, x, y, 170, 84));
    for (int f = 0; f < 5; ++f) {
        // WS_GROUP on the first button starts a radio group, and the same style on the first edit
        // below ends it. Without them the buttons of different bands could clear each other.
        const DWORD stil = BS_AUTORADIOBUTTON | (f == 0 ? WS_GROUP | WS_TABSTOP : 0);
        items.push_back(Zeile(ids.formen[f], "BUTTON", stil, kNamen[f], x + 6, y + 12 + f * 13, 46, 10));
    }
    // The edits surround the picture: hole X above, hole Y left, outer Y right, outer X below.
    // Their order here is also the tab order.
    items.push_back(Zeile(ids.innenX, "EDIT", kEdit | WS_GROUP, "", x + 78, y + 10, 26, 12));
    items.push_back(Zeile(ids.innenY, "EDIT", kEdit, "", x + 54, y + 32, 24, 12));
    items.push_back(Zeile(ids.bild, "STATIC", SS_BITMAP | SS_CENTERIMAGE, "", 0 + x + 80, y + 24, 24, 28));
    items.push_back(Zeile(ids.aussenY, "EDIT", kEdit, "", x + 106, y + 32, 24, 12));
    items.push_back(Zeile(ids.aussenX, "EDIT", kEdit, "", x + 78, y + 54, 26, 12));
    items.push_back(Zeile(ids.farbe, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "", x + 136, y + 12, 28, 14));
    items.push_back(Zeile(ids.zentrisch, "BUTTON", kCheck, "Loch zentrisch", x + 6, y + 72, 60, 10));
    items.push_back(Zeile(-1, "STATIC", SS_LEFT, "Lochabstand", x + 70, y + 72, 44, 8));
    items.push_back(Zeile(ids.lochAbstand, "EDIT", kEdit, "", x + 114, y + 70, 26, 12));
    items.push_back(Zeile(-1, "STATIC", SS_LEFT, "mm", x + 143, y + 72, 14, 8));
}

void AddDialog(HINSTANCE program) {
    std::vector<DialogItemTemplate> items;
    using D = CPaillettenDlg;
    // One row per device. Band b is given before band a because it is drawn on top.
    const struct {
        const char* titel;
        int x;
        int twin;
        int tausch;
        int b;
        int a;
    } seiten[] = {{"Einrichtung links", 7, IDC_PA_TWIN_LINKS, IDC_PA_TAUSCH_LINKS, D::kLinksB, D::kLinksA},
                  {"Einrichtung rechts", 197, IDC_PA_TWIN_RECHTS, IDC_PA_TAUSCH_RECHTS, D::kRechtsB, D::kRechtsA}};
    for (const auto& s : seiten) {
        items.push_back(Zeile(-1, "BUTTON", BS_GROUPBOX, s.titel, s.x, 4, 182, 212));
        items.push_back(Zeile(s.twin, "BUTTON", kCheck, "Twin-Paillette", s.x + 6, 16, 70, 10));
        Band(items, D::kIds[s.b], "Band b (oben)", s.x + 6, 28);
        // The swap button sits in the gap between the blocks: band b covers y 28 to 112, the
        // button 114 to 126, and band a starts at 128.
        items.push_back(Zeile(s.tausch, "BUTTON", kKnopf, "<->", s.x + 76, 114, 30, 12));
        Band(items, D::kIds[s.a], "Band a (unten)", s.x + 6, 128);
    }
    items.push_back(Zeile(IDC_PA_TAUSCH_EINRICHTUNGEN, "BUTTON", kKnopf, "<->", 171, 220, 40, 14));
    items.push_back(Zeile(IDC_PA_STANDARD, "BUTTON", kKnopf, "Speichern als Standard", 7, 220, 90, 14));
    items.push_back(Zeile(IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 272, 220, 50, 14));
    items.push_back(Zeile(IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 327, 220, 50, 14));
    // The title literal is split before the "e" because e is a hex digit and would otherwise be
    // read as part of the escape.
    ui::AddDialogResource(program, IDD_PAILLETTEN,
                          {"Paillettengr\xF6\xDF" "e und Form", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                           0, 0, 386, 240, "System", 10, items});
}

}  // namespace

void AddPaillettenResources() {
    AddGezeichneteBilder(kBilder, std::size(kBilder), kSeite);
    AddDialog(gdi::ModuleHandle(gdi::kProgramModule));
}

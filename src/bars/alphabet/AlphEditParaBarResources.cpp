// The alphabet bar's resources: its button strip (bitmap 280), drawn as
// SVG on the 16 x 15 grid of the other bars (letters dark, arrows blue,
// "take over" green), and the tool tips of its buttons and fields.

#include <iterator>
#include <vector>

#include "bars/alphabet/AlphEditParaBar.h"
#include "controls/SvgBild.h"
#include "platform/gdi/Resources.h"

namespace {

// The letter A the pictures share.
#define AEB_A "<path d='M2.5 13.5l3.5-11h1l3.5 11M4 9.5h5' fill='none' stroke='#222' stroke-width='1.5'/>"
// The frame lines of a letter: its space before and after.
#define AEB_RAHMEN(x) "<path d='M" #x " 1v13' stroke='#c62828' stroke-dasharray='2 1'/>"

// In the strip's order; null where no button shows the image.
const char* const kAlphBarSvg[kAlphBarBilder] = {
    // 0: 33194 Vorhergehendes Zeichen
    "<path d='M10.5 2.5l-6 5 6 5z' fill='#2563b0' stroke='#123a70' stroke-linejoin='round'/>",
    // 1: 33193 Nachfolgendes Zeichen
    "<path d='M5.5 2.5l6 5-6 5z' fill='#2563b0' stroke='#123a70' stroke-linejoin='round'/>",
    // 2: 33195 Zeichen in das Alphabet uebernehmen: the letter into the book
    AEB_A "<rect x='10.5' y='6.5' width='5' height='7' fill='#fff' stroke='#222'/>"
    "<path d='M8 4.5h4.5v3' fill='none' stroke='#1f8a3b' stroke-width='1.5'/><path d='M10.5 6.5l2 2.5 2-2.5z' fill='#1f8a3b'/>",
    // 3: 33196 Zeichen neu laden
    AEB_A "<path d='M14.5 8a3 3 0 1 1-1-2.3' fill='none' stroke='#2563b0' stroke-width='1.3'/>"
    "<path d='M12 4.2l2.4 0.3-0.4 2.4z' fill='#2563b0'/>",
    // 4: 33197 Originalzeichen laden: the letter from its file
    "<path d='M8.5 1.5h4l2 2v10h-6z' fill='#fff' stroke='#222'/>" AEB_A,
    // 5: 33198 Aus TrueType-Font laden: the outline letter T
    "<path d='M2.5 2.5h11v3h-1l-1-1.5h-2v8.5l1.5 0.5v0.5h-6v-0.5l1.5-0.5v-8.5h-2l-1 1.5h-1z' fill='#fff' stroke='#222'/>",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    // 13: 32969 Vorbreite: the space before the letter
    AEB_RAHMEN(1.5) "<path d='M2 7.5h3' stroke='#2563b0' stroke-width='1.3'/>"
    "<path d='M8 13.5l2.5-9h1l2.5 9M9 10h4' fill='none' stroke='#222' stroke-width='1.3'/>",
    // 14: 33305 Nachbreite: the space after the letter
    AEB_RAHMEN(14.5) "<path d='M11 7.5h3' stroke='#2563b0' stroke-width='1.3'/>"
    "<path d='M1.5 13.5l2.5-9h1l2.5 9M2.5 10h4' fill='none' stroke='#222' stroke-width='1.3'/>",
    // 15: 33303 Zeichen hinzufuegen
    AEB_A "<path d='M10.5 4h5M13 1.5v5' stroke='#1f8a3b' stroke-width='2'/>",
    // 16: 33158 Schriftgroesse: a small and a big letter
    "<path d='M1 13.5l2-6h1l2 6M2 11.5h3' fill='none' stroke='#222'/>"
    "<path d='M6.5 13.5l3.5-11h1l3.5 11M8 9.5h5' fill='none' stroke='#222' stroke-width='1.5'/>",
    // 17: 33263 Wortabstand: two words and the gap between them
    "<path d='M1.5 5.5h4M1.5 8h4M10.5 5.5h4M10.5 8h4' stroke='#222' stroke-width='1.5'/>"
    "<path d='M6 11.5h4' stroke='#2563b0' stroke-width='1.3'/><path d='M6 10v3M10 10v3' stroke='#2563b0'/>",
};

#undef AEB_A
#undef AEB_RAHMEN

constexpr int kAlphBildW = 16;
constexpr int kAlphBildH = 15;
constexpr COLORREF kAlphGrau = RGB(192, 192, 192);

const StringResource kAlphBarTexte[] = {
    {kAlphIdHinzufuegen, "\nZeichen hinzuf\xFCgen"},
    {kAlphIdZeichen, "\nAktuelles Zeichen"},
    {kAlphIdCode, "\nASCII-Wert"},
    {kAlphIdVorheriges, "\nVorhergehendes Zeichen"},
    {kAlphIdNaechstes, "\nNachfolgendes Zeichen"},
    {kAlphIdNeuLaden, "\nZeichen neu laden"},
    {kAlphIdOriginal, "\nOriginalzeichen laden"},
    {kAlphIdTrueType, "\nAus TrueType-Font laden"},
    {kAlphIdUebernehmen, "\nZeichen in das Alphabet \xFC" "bernehmen"},
    {kAlphIdVorbreiteSymbol, "\nVorbreite"},
    {kAlphIdVorbreite, "\nVorbreite"},
    {kAlphIdNachbreiteSymbol, "\nNachbreite"},
    {kAlphIdNachbreite, "\nNachbreite"},
    {kAlphIdGroesseSymbol, "\nSchriftgr\xF6\xDF" "e"},
    {kAlphIdGroesse, "\nSchriftgr\xF6\xDF" "e"},
    {kAlphIdWortabstandSymbol, "\nWortabstand"},
    {kAlphIdWortabstand, "\nWortabstand"},
};

}  // namespace

void AddAlphEditParaBarResources() {
    const HINSTANCE module = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(module, kAlphBarTexte, std::size(kAlphBarTexte));
    const std::vector<const char*> bilder(std::begin(kAlphBarSvg), std::end(kAlphBarSvg));
    const std::vector<uint8_t> dib = SvgStreifen(bilder, kAlphBildW, kAlphBildH, kAlphGrau);
    gdi::AddBitmapResource(module, kAlphBarBitmap, dib.data(), dib.size());
}

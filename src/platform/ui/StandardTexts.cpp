/*
 * Supplies the window layer's own texts, with a built-in German table behind the string resources.
 * LoadStandardText asks the resources first and falls back to the table; AddStandardTexts enters
 * that same table into a module, so both use the same ids and wording.
 */
#include "platform/ui/StandardTexts.h"

#include <iterator>

namespace ui {

namespace {

// Each StandardText value needs a row here, or its fallback is empty. A hex escape swallows every
// hex digit after it, so a literal is split where the next letter is one, as before the b of
// bernehmen; the n after \xC4 needs no split. Placeholders must keep their number, type and order,
// since callers fill them in.
const StringResource kDeutsch[] = {
    {UINT(StandardText::Cancel), "Abbrechen"},
    {UINT(StandardText::Yes), "&Ja"},
    {UINT(StandardText::No), "&Nein"},
    {UINT(StandardText::Retry), "&Wiederholen"},
    {UINT(StandardText::Abort), "&Abbrechen"},
    {UINT(StandardText::Ignore), "&Ignorieren"},
    {UINT(StandardText::Apply), "&\xDC" "bernehmen"},
    {UINT(StandardText::Back), "< &Zur\xFC" "ck"},
    {UINT(StandardText::Next), "&Weiter >"},
    {UINT(StandardText::Finish), "Fertig stellen"},
    {UINT(StandardText::AskToSave), "\xC4nderungen an \"%s\" speichern?"},
    {UINT(StandardText::ReplaceFile), "%s ist bereits vorhanden.\nM\xF6" "chten Sie sie ersetzen?"},
    {UINT(StandardText::Help), "Hilfe"},
    {UINT(StandardText::Close), "Schlie\xDF" "en"},
    {UINT(StandardText::OpenTitle), "\xD6" "ffnen"},
    {UINT(StandardText::SaveAsTitle), "Speichern unter"},
    {UINT(StandardText::LookIn), "Suchen &in:"},
    {UINT(StandardText::FileName), "Datei&name:"},
    {UINT(StandardText::FileType), "Datei&typ:"},
    {UINT(StandardText::OpenButton), "\xD6&" "ffnen"},
    {UINT(StandardText::SaveButton), "&Speichern"},
    {UINT(StandardText::PathMissing), "%s\nDer Pfad existiert nicht."},
    {UINT(StandardText::FileMissing), "%s\nDatei nicht gefunden.\n\xDC" "berpr\xFC" "fen Sie den Dateinamen."},
    {UINT(StandardText::ColoursTitle), "Farben"},
    {UINT(StandardText::DefineColours), "&Farben definieren >>"},
    {UINT(StandardText::Red), "&Rot:"},
    {UINT(StandardText::Green), "&Gr\xFCn:"},
    {UINT(StandardText::Blue), "Bla&u:"},
    {UINT(StandardText::PrintTitle), "Drucken"},
    {UINT(StandardText::EnterInteger), "Bitte geben Sie eine ganze Zahl ein."},
    {UINT(StandardText::EnterNumber), "Bitte geben Sie eine Zahl ein."},
    {UINT(StandardText::EnterBetween), "Bitte geben Sie eine Zahl zwischen %s und %s ein."},
    {UINT(StandardText::EnterAtMost), "Bitte geben Sie nicht mehr als %d Zeichen ein."},
    {UINT(StandardText::CreateFailed), "Das Dokument konnte nicht angelegt werden."},
    {UINT(StandardText::OpenFailed), "Die Datei \"%s\" konnte nicht gelesen werden."},
    {UINT(StandardText::SaveFailed), "Die Datei \"%s\" konnte nicht gespeichert werden."},
    {UINT(StandardText::Untitled), "Unbenannt"},
    {UINT(StandardText::HelpBack), "&Zur\xFC" "ck"},
    {UINT(StandardText::HelpForward), "&Vor"},
    {UINT(StandardText::HelpContents), "&Inhalt"},
    {UINT(StandardText::HelpCaption), "Hilfe"},
};

}  // namespace

CString LoadStandardText(StandardText text) {
    const CString loaded = LoadResourceString(UINT(text));
    // An empty resource counts as missing, so a module cannot blank out a text that has a German
    // default.
    if (!loaded.IsEmpty()) {
        return loaded;
    }
    for (const StringResource& entry : kDeutsch) {
        if (entry.id == UINT(text)) {
            return entry.text;
        }
    }
    return {};
}

void AddStandardTexts(HINSTANCE module) {
    // The table has no end marker; its size is passed instead, so a new row needs no change here.
    gdi::AddStringResources(module, kDeutsch, std::size(kDeutsch));
}

}  // namespace ui

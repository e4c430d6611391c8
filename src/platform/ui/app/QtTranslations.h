#pragma once
// The texts Qt's own widgets carry (the buttons of the standard dialogs,
// the print dialog, the context menus of edit fields) in the program's
// language: Qt's translation catalogue of that language is installed in
// the application. One catalogue at a time: a new language replaces the
// previous one.

namespace ui {

// Installs Qt's translations for the language ("de", "fr", ...); an empty
// or English language, or one Qt has no catalogue for, leaves Qt's own
// English texts. True when a catalogue was installed.
bool UseQtTranslations(const char* language);

// The language whose catalogue is installed, empty when none is.
const char* QtTranslationsLanguage();

}  // namespace ui

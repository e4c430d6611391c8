/*
 * Keeps at most one Qt translator installed in the application. UseQtTranslations swaps it and
 * QtTranslationsLanguage reports its language, both through the one static record behind
 * Installed.
 */
#include "platform/ui/app/QtTranslations.h"

#include <memory>
#include <string>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {
namespace {

struct QtCatalogue {
    std::unique_ptr<QTranslator> translator;
    std::string language;
};

QtCatalogue& Installed() {
    static QtCatalogue catalogue;
    return catalogue;
}

void Remove(QtCatalogue& catalogue) {
    if (catalogue.translator != nullptr) {
        QCoreApplication::removeTranslator(catalogue.translator.get());
        catalogue.translator.reset();
    }
    catalogue.language.clear();
}

}  // namespace

bool UseQtTranslations(const char* language) {
    QtCatalogue& catalogue = Installed();
    const std::string wanted = language != nullptr ? language : "";
    if (catalogue.translator != nullptr && wanted == catalogue.language) {
        return true;
    }
    Remove(catalogue);
    // The previous translator is already gone here, so these cases also serve to go back to the
    // untranslated texts.
    if (wanted.empty() || wanted == "en" || QCoreApplication::instance() == nullptr) {
        return false;
    }
    // "qtbase" holds the widgets' texts; the "qt" catalogue would pull in
    // modules the program does not use.
    auto translator = std::make_unique<QTranslator>();
    // For "de" this looks for qtbase_de in Qt's translations directory. The record takes the
    // translator only after loading and installing have both succeeded; otherwise the local
    // pointer frees it and the record stays empty.
    if (!translator->load(QLocale(QString::fromStdString(wanted)), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    catalogue.translator = std::move(translator);
    catalogue.language = wanted;
    return true;
}

const char* QtTranslationsLanguage() {
    return Installed().language.c_str();
}

}  // namespace ui

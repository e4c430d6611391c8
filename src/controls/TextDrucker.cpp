/*
 * Prints a text file through a replaceable function, falling back to Qt and the default printer
 * while none is set.
 */
#include "controls/TextDrucker.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace {

BOOL DruckeAufStandarddrucker(const char* path) {
    if (QPrinterInfo::defaultPrinter().isNull()) {
        return FALSE;
    }
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return FALSE;
    }
    QTextDocument text;
    // Latin-1 maps each byte to one character, and plain text keeps markup in the file from being
    // interpreted.
    text.setPlainText(QString::fromLatin1(file.readAll()));
    QPrinter printer(QPrinterInfo::defaultPrinter());
    text.print(&printer);
    return TRUE;
}

TextDruckerFunc s_drucker = nullptr;

}  // namespace

BOOL DruckeTextdatei(const char* path) {
    return s_drucker != nullptr ? s_drucker(path) : DruckeAufStandarddrucker(path);
}

TextDruckerFunc SetTextDrucker(TextDruckerFunc drucker) {
    // Returned so that a caller can put it back later.
    const TextDruckerFunc previous = s_drucker;
    s_drucker = drucker;
    return previous;
}

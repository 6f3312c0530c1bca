// Qt's French translation for the standard dialogs.
#include "platform/qt/qt_french.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* InstallFrenchTranslation() {
    auto* french = new QTranslator(QCoreApplication::instance());
    if (!french->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete french;
        return nullptr;
    }
    QCoreApplication::installTranslator(french);
    return french;
}

#include "desktop/InterfaceLanguage.h"

#include <QCoreApplication>

InterfaceLanguage::InterfaceLanguage(const QLocale &locale) {
    // The translations are built into the program (qsclient_en.qm and so on); Greek has none,
    // being the language the names are written in.
    if (m_translator.load(locale, QStringLiteral("qsclient"), QStringLiteral("_"),
                          QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&m_translator);
}

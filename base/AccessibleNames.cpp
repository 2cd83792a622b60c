#include "base/AccessibleNames.h"

#include "base/AccessibleNameTable.h"

#include <QCoreApplication>

AccessibleNames::AccessibleNames(QObject *parent) : QObject(parent) {
    for (const AccessibleNameRow &row : accessibleNameTable())
        m_sources.insert(QString::fromLatin1(row.objectName), row.name);
}

QString AccessibleNames::of(const QString &objectName) const {
    const char *source = m_sources.value(objectName);
    // Translated when asked, so that the name follows the translator installed at the time.
    return source ? QCoreApplication::translate("AccessibleNames", source) : QString();
}

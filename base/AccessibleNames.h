#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// What screen readers call the window's pages, groups and keys: the names table's name of each,
// in the language the program speaks (InterfaceLanguage). Captions are not in the table: a
// button with a caption is called by it.
class AccessibleNames : public QObject {
    Q_OBJECT

public:
    explicit AccessibleNames(QObject *parent = nullptr);

    // The name of a page, group or key by its object name, or an empty text where the table has
    // none (the button's caption then stands for it).
    Q_INVOKABLE QString of(const QString &objectName) const;

private:
    QHash<QString, const char *> m_sources;
};

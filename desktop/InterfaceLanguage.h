#pragma once

#include <QLocale>
#include <QTranslator>

// The language the program speaks in: the system's where the program has a translation into it,
// else Greek, the language the interface is written in. One translation serves the names screen
// readers say and the texts the window shows (captions, the check boxes, the boxes' messages);
// the pictures, the modes' names on their tabs, the log's lines and the words sent to the
// editor stay as they are in every language.
class InterfaceLanguage {
public:
    // Chooses by the locale's languages, in the user's order of preference, and installs the
    // translation for the whole application while this lives (a translator leaves the
    // application as it is destroyed).
    explicit InterfaceLanguage(const QLocale &locale = QLocale());

private:
    QTranslator m_translator;
};

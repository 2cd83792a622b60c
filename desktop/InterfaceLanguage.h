#pragma once

#include <QLocale>
#include <QTranslator>

// The language the program speaks to screen readers: the system's where the program has a
// translation into it, else Greek, the language of the interface, in which the names are
// written. Only the names are translated: captions, box texts, message texts and log lines are
// the interface's own and stay as they are in every language.
class InterfaceLanguage {
public:
    // Chooses by the locale's languages, in the user's order of preference, and installs the
    // translation for the whole application while this lives (a translator leaves the
    // application as it is destroyed).
    explicit InterfaceLanguage(const QLocale &locale = QLocale());

private:
    QTranslator m_translator;
};

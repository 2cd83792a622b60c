#pragma once

#include "base/LookName.h"

#include <QStringList>
#include <optional>

// The program's command line. The client itself takes one option, --look, which sets the
// window's look instead of the desktop's preference (a kiosk, a desktop that states none); it
// answers --help and --version, and refuses anything else, before it makes a window, a socket or
// a file, so that asking what it is never starts it (it broadcasts on the network from its
// start). Qt's own
// options (-platform, -style, -reverse, ...) are let through for QGuiApplication, which takes
// them as every Qt program does; they are known here by name, since --help must answer where
// no window could be made.
class CommandLine {
public:
    // The arguments as the program was given them, the program's own name first.
    explicit CommandLine(QStringList arguments);

    // Whether the client is to start. When not, answer() says what to print and how to end.
    bool startsTheClient() const { return !m_answer.has_value(); }

    struct Answer {
        // Printed to standard output (help, version) or standard error (a mistake).
        QString text;
        bool toStandardError = false;
        int exitCode = 0;
    };
    const Answer &answer() const { return *m_answer; }

    // Prints the answer where it belongs; returns its exit code.
    int printAnswer() const;

    // A platform was chosen on the command line (-platform), which needs no display.
    bool choosesPlatform() const { return m_choosesPlatform; }

    // The look asked for with --look; none follows the desktop's preference.
    std::optional<LookName> look() const { return m_look; }

private:
    std::optional<Answer> m_answer;
    std::optional<LookName> m_look;
    bool m_choosesPlatform = false;
};

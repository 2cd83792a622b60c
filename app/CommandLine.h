#pragma once

#include <QStringList>
#include <optional>

// The program's command line. The client itself takes no options: it answers --help and
// --version, and refuses anything else, before it makes a window, a socket or a file, so that
// asking what it is never starts it (it broadcasts on the network from its start).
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

private:
    std::optional<Answer> m_answer;
};

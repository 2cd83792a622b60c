#include "app/CommandLine.h"

#include "base/Version.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace {

// The usage as --help prints it, with the program named as it was started.
QString usage(const QCommandLineParser &parser, const QString &programName) {
    // Without an application object the parser names the program "<executable_name>".
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), programName);
    return text;
}

} // namespace

CommandLine::CommandLine(QStringList arguments) {
    const QString programName =
        arguments.isEmpty() ? QStringLiteral("qs-client") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("QS Client: a touch keyboard of Byzantine chant signs for the QS editor.\n"
                       "It finds the editor in the local network by a UDP broadcast and sends it\n"
                       "every sign that is touched. The editor's address is kept in QS.INI in\n"
                       "the documents folder."));
    // A word after one dash is one option, as the toolkit's own options are written
    // (-platform): it is refused by its name, not letter by letter.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    parser.addOptions({help, version});

    if (!parser.parse(arguments)) {
        m_answer = Answer{parser.errorText() + QStringLiteral("\n\n") + usage(parser, programName),
                          true, 2};
        return;
    }
    if (!parser.positionalArguments().isEmpty()) {
        m_answer = Answer{QStringLiteral("Unexpected argument '%1'.\n\n")
                                  .arg(parser.positionalArguments().first()) +
                              usage(parser, programName),
                          true, 2};
        return;
    }
    if (parser.isSet(help)) {
        m_answer = Answer{usage(parser, programName), false, 0};
        return;
    }
    if (parser.isSet(version))
        m_answer = Answer{QStringLiteral("qs-client " QS_VERSION "\n"), false, 0};
}

int CommandLine::printAnswer() const {
    const QByteArray text = m_answer->text.toLocal8Bit();
    std::FILE *to = m_answer->toStandardError ? stderr : stdout;
    std::fwrite(text.constData(), 1, size_t(text.size()), to);
    std::fflush(to);
    return m_answer->exitCode;
}

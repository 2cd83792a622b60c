#include "app/CommandLine.h"

#include "base/Version.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace {

// Qt's options for every GUI program, which QGuiApplication takes from the command line (and
// Qt Quick Controls -style): those that take a value, and those that stand alone. One or two
// dashes, as Qt accepts them. -qmljsdebugger takes its value after "=", in the same argument.
const QStringList kQtOptionsWithValue{QStringLiteral("platform"),
                                      QStringLiteral("platformpluginpath"),
                                      QStringLiteral("platformtheme"),
                                      QStringLiteral("plugin"),
                                      QStringLiteral("qwindowgeometry"),
                                      QStringLiteral("qwindowicon"),
                                      QStringLiteral("qwindowtitle"),
                                      QStringLiteral("session"),
                                      QStringLiteral("style"),
                                      QStringLiteral("display"),
                                      QStringLiteral("geometry"),
                                      QStringLiteral("title"),
                                      QStringLiteral("name")};
const QStringList kQtFlags{QStringLiteral("reverse"), QStringLiteral("nograb"),
                           QStringLiteral("dograb"), QStringLiteral("sync")};

// The option's name, without its dashes, when the argument is an option.
QString optionName(const QString &argument) {
    if (argument.startsWith(QLatin1String("--")))
        return argument.mid(2);
    if (argument.startsWith(QLatin1Char('-')))
        return argument.mid(1);
    return {};
}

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
    // Qt's options are left to Qt; the program's own parser sees the rest.
    QStringList own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString name = i > 0 ? optionName(arguments[i]) : QString();
        // "-qmljsdebugger=port:1234" is written with its value.
        const QString bare = name.section(QLatin1Char('='), 0, 0);
        if (kQtFlags.contains(name) || (bare == QLatin1String("qmljsdebugger") && name != bare))
            continue;
        if (kQtOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            m_choosesPlatform = m_choosesPlatform || name == QLatin1String("platform");
            ++i;
            continue;
        }
        own.append(arguments[i]);
    }
    arguments = own;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("QS Client: a touch keyboard of Byzantine chant signs for the QS editor.\n"
                       "It finds the editor in the local network by a UDP broadcast and sends it\n"
                       "every sign that is touched. The editor's address is kept in QS.INI in\n"
                       "the documents folder.\n"
                       "Qt's own options (-platform, -style, -qwindowgeometry, -reverse and the\n"
                       "others) are taken as every Qt program takes them."));
    // A word after one dash is one option, as the toolkit's own options are written
    // (-platform): it is refused by its name, not letter by letter.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    const QCommandLineOption look(
        QStringLiteral("look"),
        QStringLiteral("The window's look: %1. Without it the client follows the desktop's\n"
                       "preference for dark and higher contrast, and is light where the\n"
                       "desktop states none.")
            .arg(lookSpellings().join(QStringLiteral(", "))),
        QStringLiteral("look"));
    parser.addOptions({help, version, look});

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
    if (parser.isSet(version)) {
        m_answer = Answer{QStringLiteral("qs-client " QS_VERSION "\n"), false, 0};
        return;
    }
    if (parser.isSet(look)) {
        m_look = lookSpelled(parser.value(look));
        if (!m_look)
            m_answer = Answer{
                QStringLiteral("Unknown look '%1': the looks are %2.\n\n")
                        .arg(parser.value(look), lookSpellings().join(QStringLiteral(", "))) +
                    usage(parser, programName),
                true, 2};
    }
}

int CommandLine::printAnswer() const {
    const QByteArray text = m_answer->text.toLocal8Bit();
    std::FILE *to = m_answer->toStandardError ? stderr : stdout;
    std::fwrite(text.constData(), 1, size_t(text.size()), to);
    std::fflush(to);
    return m_answer->exitCode;
}

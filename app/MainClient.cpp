#include "app/MainClient.h"

#include "app/MessageBoxes.h"
#include "base/Version.h"
#include "desktop/KeyFeedback.h"
#include "desktop/ScreenSaverInhibitor.h"
#include "desktop/SessionBus.h"
#include "link/CommandLink.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>

#include <cstdio>

namespace {

// A page's size as the layout table lays it out.
QSizeF designSize(Pages::Page page) {
    return WindowLayout::standard().pageSize(Pages::objectName(page));
}

} // namespace

MainClient::MainClient(MessageBoxes &boxes, SettingsFile settingsFile, DiscoveryEndpoints endpoints,
                       std::unique_ptr<WakeClock> clock, QObject *parent)
    : PressReceiver(parent), m_boxes(boxes), m_settingsFile(std::move(settingsFile)),
      // The keyboard page's size stands for the window's.
      m_scaling(designSize(Pages::Page::Keyboard), designSize(Pages::Page::Settings)),
      m_serverLink(*this, std::move(endpoints), std::move(clock)),
      m_link(m_serverLink.commandLink()),
      m_keyboard([this](const QString &word) { return m_link->sendCommand(word); }) {
    // The link connects to what the settings page's fields hold, as they are typed or read.
    const auto addressToLink = [this] {
        m_serverLink.setServerAddress(m_fields.host(), m_fields.port());
    };
    connect(&m_fields, &ClientFields::hostChanged, this, addressToLink);
    connect(&m_fields, &ClientFields::portChanged, this, addressToLink);
    addressToLink();
    resolvePresses();
}

MainClient::~MainClient() {
    // The window goes away: the editor's connection closes without a log line.
    m_serverLink.commandLink()->closeSilently();
}

bool MainClient::start(int windowWidth, int windowHeight) {
    if (const auto failure = m_serverLink.start()) {
        fitPagesToWindow(windowWidth, windowHeight);
        m_boxes.showError(*failure);
        return false;
    }
    readSettings();
    fitPagesToWindow(windowWidth, windowHeight);
    return true;
}

void MainClient::readSettings() {
    if (const auto notRead = m_settingsFile.read(m_fields)) {
        // Where the user looks, the settings page's log, and for whoever started the program
        // from a terminal.
        appendLogLine(*notRead);
        std::fprintf(stderr, "qs-client: %s\n", qPrintable(*notRead));
    }
    m_settingsRead = true;
}

QString MainClient::notSavedText(const QString &failure) const {
    return QStringLiteral("%1 Not saved: ipserver=%2, port=%3, ScreenOn=%4")
        .arg(MessageBoxes::errorText(failure), m_fields.host(), m_fields.port(),
             m_fields.screenOn() ? QStringLiteral("1") : QStringLiteral("0"));
}

void MainClient::keepScreenOnThrough(const QDBusConnection &bus) {
    // The desktop may show the holder of the request: the program's name and the option's
    // caption.
    m_screenOn.add(new ScreenSaverInhibitor(
        bus, QGuiApplication::applicationDisplayName(),
        WindowLayout::standard().member(QStringLiteral("ScreenOn"))->caption(), this));
}

void MainClient::giveKeyFeedbackThrough(const QDBusConnection &bus) {
    m_keyFeedback = new KeyFeedback(bus, QGuiApplication::desktopFileName(), this);
}

void MainClient::useSessionBus() {
    whenSessionBusConnected(this, [this](const QDBusConnection &bus) {
        keepScreenOnThrough(bus);
        giveKeyFeedbackThrough(bus);
    });
}

void MainClient::fitPagesToWindow(int windowWidth, int windowHeight) {
    m_scaling.fitToWindow(windowWidth, windowHeight);
}

bool MainClient::saveSettingsForClose() {
    const auto failure = m_settingsFile.write(m_fields);
    if (!failure)
        return true;
    const QString text = MessageBoxes::errorText(*failure);
    const QString notSaved = notSavedText(*failure);
    // The first failure keeps the window open, so that the user can put things right (correct
    // the port, free the file) and close again. A window that could never close would be a
    // trap on a tablet without a terminal: a close asked for again after that goes ahead.
    if (m_closeFailedBefore) {
        std::fprintf(stderr, "qs-client: closed without saving the settings: %s\n",
                     qPrintable(notSaved));
        return true;
    }
    m_closeFailedBefore = true;
    appendLogLine(notSaved);
    std::fprintf(stderr, "qs-client: %s\n", qPrintable(notSaved));
    m_boxes.showMessage(text);
    return false;
}

void MainClient::closeForTermination() {
    if (!m_settingsRead)
        return;
    if (const auto failure = m_settingsFile.write(m_fields))
        std::fprintf(stderr, "qs-client: %s\n", qPrintable(notSavedText(*failure)));
}

bool MainClient::press(const QString &control) {
    // Asked for once the press has run as far as its line to the editor: when the handler
    // returns, or as soon as a box it shows lets the event loop run. The line comes first, and
    // the finger still feels the key while a box waits for an answer.
    if (m_keyFeedback)
        QMetaObject::invokeMethod(m_keyFeedback, &KeyFeedback::keyPressed, Qt::QueuedConnection);
    return runPress(control);
}

bool MainClient::pressAgain(const QString &control) {
    return runPress(control);
}

bool MainClient::runPress(const QString &control) {
    const int boxesBefore = m_boxes.shown();
    const auto found = m_presses.constFind(control);
    if (found != m_presses.cend())
        (*found)();
    else
        qWarning("No press handler for %s", qPrintable(control));
    emit pressHandled();
    return m_boxes.shown() == boxesBefore;
}

void MainClient::resolvePresses() {
    PressHandlers handlers;
    const auto run = [](auto action) { return [action](const QString &) { action(); }; };
    handlers.add(QStringLiteral("ark1Click"), [this](const QString &word) { sendWord(word); });
    // The cursor page's large arrows send the words of the tool column's cursor keys, but leave
    // the keyboard page's sets as they are.
    handlers.add(QStringLiteral("moveLClick"),
                 run([this] { sendWord(QStringLiteral("SpeedButton25")); }));
    handlers.add(QStringLiteral("moveRClick"),
                 run([this] { sendWord(QStringLiteral("SpeedButton31")); }));
    handlers.add(QStringLiteral("offClick"), run([this] { emit closeRequested(); }));
    handlers.add(QStringLiteral("move_clientClick"), run([this] { enterCursorPage(); }));
    handlers.add(QStringLiteral("Button3Click"), run([this] { leaveCursorPage(); }));
    handlers.add(QStringLiteral("Button1Click"), run([this] { m_pages.showKeyboardPage(); }));
    handlers.add(QStringLiteral("martyriesshowClick"),
                 run([this] { m_pages.showSignaturesPage(); }));
    handlers.add(QStringLiteral("rythmiseisshowClick"),
                 run([this] { m_pages.showSettingsPage(); }));
    handlers.add(QStringLiteral("hxClick"),
                 [this](const QString &tab) { m_modes.showPanelOfTab(tab); });
    handlers.add(QStringLiteral("con_SpeedButtonClick"),
                 run([this] { m_serverLink.searchAgain(); }));
    handlers.add(QStringLiteral("ConnectDisconnectClick"), run([this] {
                     // What the user typed is what Connect uses, whatever discovery found.
                     m_fields.keepTypedAddress();
                     m_serverLink.setServerAddress(m_fields.host(), m_fields.port());
                     m_serverLink.connectOrDisconnect();
                 }));
    handlers.add(QStringLiteral("Button4Click"), run([this] { m_pages.showKeyboardPage(); }));
    handlers.add(QStringLiteral("ScreenOnClick"),
                 run([this] { m_fields.setScreenOn(!m_fields.screenOn()); }));
    m_keyboard.addHandlersTo(handlers);

    QStringList missing;
    m_presses = handlers.resolve(WindowLayout::standard(), &missing);
    for (const QString &control : std::as_const(missing))
        qWarning("No press handler for %s", qPrintable(control));
}

QString MainClient::windowTitle() {
    return QStringLiteral(QS_WINDOW_TITLE);
}

void MainClient::appendLogLine(const QString &line) {
    m_fields.appendLogLine(m_serverLink.clock().timeOfDay().toString(QStringLiteral("hh:mm:ss ")) +
                           line);
}

void MainClient::showConnected(bool connected) {
    if (m_indicatorConnected == connected)
        return;
    m_indicatorConnected = connected;
    emit indicatorConnectedChanged();
}

void MainClient::showServerAddress(const QString &host, const QString &port) {
    m_fields.showFoundAddress(host, port);
}

void MainClient::enterCursorPage() {
    m_pages.showCursorPage();
    m_link->sendCommand(QStringLiteral("move_client"));
}

void MainClient::leaveCursorPage() {
    m_pages.showKeyboardPage();
    if (!m_link->writeLineUnanswered(QStringLiteral("move_client")))
        m_boxes.showMessage(QStringLiteral(
            QT_TRANSLATE_NOOP("Messages", "Πρόβλημα! Δεν υπάρχει σύνδεση με τον Server QS")));
}

void MainClient::sendWord(const QString &word) {
    m_link->sendCommand(word);
}

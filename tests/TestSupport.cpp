/*
 * Test doubles for message boxes and the command link, both logging what happens into string lists
 * that tests compare. A box whose text is in leftOpen blocks in a nested event loop until
 * pressOkOnAll or closeMessage quits it.
 */
#include "TestSupport.h"
#include "MessageTexts.h"

void RecordingBoxes::showMessage(const QString &text) {
    texts.append(text);
    m_events.append(QStringLiteral("box: ") + text);
    if (whileOpen)
        whileOpen(text);
    if (!leftOpen.contains(text))
        return;
    // The nested loop keeps showMessage from returning, as a modal box would, while events still
    // run; the pointer kept in m_open is valid only until exec returns.
    QEventLoop loop;
    m_open.append({text, &loop});
    loop.exec();
}

void RecordingBoxes::pressOkOnAll() {
    while (!m_open.isEmpty()) {
        const auto [text, loop] = m_open.takeLast();
        m_events.append(QStringLiteral("box OK: ") + text);
        loop->quit();
    }
}

void RecordingBoxes::closeMessage(const QString &text) {
    m_events.append(QStringLiteral("box closed: ") + text);
    // Searched from the newest, so of two open boxes with the same text the later one closes; an
    // unmatched text is only logged.
    for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
        if (m_open[i].first == text) {
            m_open.takeAt(i).second->quit();
            return;
        }
    }
}

DiscoveryEndpoints loopbackDiscovery() {
    return DiscoveryEndpoints::loopback(0, 9, 3600000);
}

bool RecordingLink::sendCommand(const QString &word) {
    lines.append(QStringLiteral("sent ") + word);
    if (atSend)
        atSend(word);
    switch (answer) {
    case Answer::Accepts:
        return true;
    case Answer::NotConnected:
        boxes->showMessage(MessageTexts::kNoConnection);
        return true;
    case Answer::CheckFails:
        // Unlike NotConnected, which shows its message yet still reports success, this case
        // returns false.
        boxes->showError(QStringLiteral("Socket Error # 10038"));
        return false;
    }
    return true;
}

bool RecordingLink::writeLineUnanswered(const QString &line) {
    lines.append(QStringLiteral("written ") + line);
    return writable;
}

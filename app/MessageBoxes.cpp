#include "app/MessageBoxes.h"

#include <QCoreApplication>
#include <QEventLoop>

QString MessageBoxes::errorText(const QString &failureText) {
    if (!failureText.isEmpty() && failureText.back().unicode() <= u'.')
        return failureText;
    return failureText + QLatin1Char('.');
}

QString QuickMessageBoxes::inUsersLanguage(const QString &text) {
    // Only the program's own messages have translations; a failure's own text (the system's, a
    // file's name) finds none and is shown as it is.
    return QCoreApplication::translate("Messages", text.toUtf8().constData());
}

void QuickMessageBoxes::showMessage(const QString &text) {
    QEventLoop loop;
    m_openTexts.append(inUsersLanguage(text));
    m_loops.append(&loop);
    emit openTextsChanged();
    loop.exec();
}

void QuickMessageBoxes::closeMessage(const QString &text) {
    const qsizetype at = m_openTexts.lastIndexOf(inUsersLanguage(text));
    if (at < 0)
        return;
    // A box beneath others returns to whoever opened it once those above it have closed too.
    m_loops.takeAt(at)->quit();
    m_openTexts.removeAt(at);
    emit openTextsChanged();
}

void QuickMessageBoxes::accept() {
    if (m_loops.isEmpty())
        return;
    m_loops.takeLast()->quit();
    m_openTexts.removeLast();
    emit openTextsChanged();
}

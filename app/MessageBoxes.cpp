#include "app/MessageBoxes.h"

#include <QEventLoop>

QString MessageBoxes::errorText(const QString &failureText) {
    if (!failureText.isEmpty() && failureText.back().unicode() <= u'.')
        return failureText;
    return failureText + QLatin1Char('.');
}

void QuickMessageBoxes::showMessage(const QString &text) {
    QEventLoop loop;
    m_openTexts.append(text);
    m_loops.append(&loop);
    emit openTextsChanged();
    loop.exec();
}

void QuickMessageBoxes::closeMessage(const QString &text) {
    const qsizetype at = m_openTexts.lastIndexOf(text);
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

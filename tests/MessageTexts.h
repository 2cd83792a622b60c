#pragma once

#include <QString>

// The boxes' texts as the user reads them, written out here rather than taken from the program,
// so that a changed word fails the tests instead of changing with them.
namespace MessageTexts {

inline const QString kNotFound =
    QStringLiteral("Δεν εντοπίστηκε το πρόγραμμα QS. Από τις ρυθμίσεις δώστε την IP και "
                   "την Port επικοινωνίας. Στη συνέχεια πατήστε το πλήκτρο Connect");
inline const QString kNoConnection =
    QStringLiteral("Πρόβλημα!!! Δεν υπάρχει σύνδεση με τον Server QS");
// A command the editor refused; the box differs from kNoConnection by its two missing marks.
inline const QString kRefused = QStringLiteral("Πρόβλημα! Δεν υπάρχει σύνδεση με τον Server QS");
inline const QString kTickFailed =
    QStringLiteral("Κάτι δεν πάει καλά. Ελέγξε τη σύνδεση της συσκευής σας στο δίκτυο "
                   "και ξανά τρέξτε το QSclient.");

// The log's lines of a connect that could not be made, as the test's events record them.
inline QString badPortLog(const QString &port) {
    return QStringLiteral("log: Port \"%1\" is not valid: a port is a number from 1 to 65535")
        .arg(port);
}
inline QString notConnectedLog(const QString &host, const QString &port, const QString &why) {
    return QStringLiteral("log: Could not connect to %1:%2: %3").arg(host, port, why);
}
// The log's lines of a connection that opened or closed, naming the editor.
inline QString connectedLog(quint16 port, const QString &host = QStringLiteral("127.0.0.1")) {
    return QStringLiteral("log: Client connected with server %1:%2").arg(host).arg(port);
}
inline QString disconnectedLog(quint16 port, const QString &host = QStringLiteral("127.0.0.1")) {
    return QStringLiteral("log: Client disconnected from server %1:%2").arg(host).arg(port);
}
inline const QString kRefusedConnect = QStringLiteral("Connection refused");
inline const QString kUnansweredConnect = QStringLiteral("No answer within 5 s");

} // namespace MessageTexts

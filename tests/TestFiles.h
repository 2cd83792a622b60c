#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Files as the tests set them up and look at them afterwards, byte for byte.
namespace TestFiles {

// The whole file, or nothing when it cannot be read (as when it was never written).
inline QByteArray read(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file; true when every byte was written.
inline bool write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A settings file far larger than one can be (70 MiB), beginning with a port of its own: the
// client neither reads nor replaces it. Sparse, so that it takes no disk space.
inline bool writeTooLarge(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("[Form]\nport=6001\n") > 0 &&
           file.resize(qint64(70) * 1024 * 1024);
}

} // namespace TestFiles

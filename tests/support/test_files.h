#pragma once
// Files the Qt Test executables read back or prepare: a write that does not
// reach the disk whole fails the test at hand instead of leaving a short file
// to puzzle over.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>
#include <cstdint>
#include <vector>

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        QTest::qFail(qPrintable(QStringLiteral("could not write %1").arg(path)), __FILE__, __LINE__);
        return false;
    }
    return true;
}

// A firmware image's bytes written at path; returns the path, or nothing when
// the image could not be written.
inline QString WriteImage(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    return WriteAll(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())))
               ? path
               : QString();
}

/*
 * Reads and writes the program's files through Qt, turning every failure into a std::runtime_error
 * whose message names the path and Qt's reason. A PNG picture is encoded into memory first and
 * then written by the same atomic writer as text. Because of that order, an encoding failure never
 * touches the target file.
 */
#include "DataFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include <stdexcept>

namespace doppelstern {

namespace {

[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

} // namespace

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Fail(QCoreApplication::translate("DataFiles", "%1 kann nicht geschrieben werden: %2")
                 .arg(path, file.errorString()));
    }
    // A short write is caught by comparing sizes. The reason is read first, then cancelWriting
    // discards the temporary file, so any file already at the path is left as it was.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        Fail(QCoreApplication::translate("DataFiles", "%1 kann nicht geschrieben werden: %2")
                 .arg(path, why));
    }
}

void WritePng(const QString& path, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The QBuffer writes straight into bytes, which hold the whole PNG once the write succeeds.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image)) {
        Fail(QCoreApplication::translate("DataFiles", "Das Bild kann nicht erzeugt werden: %1")
                 .arg(writer.errorString()));
    }
    WriteFileAtomically(path, bytes);
}

void WriteTextFile(const QString& path, const std::string& text) {
    WriteFileAtomically(path, QByteArray::fromStdString(text));
}

std::string ReadTextFile(const QString& path) {
    QFile file(path);
    // Text mode turns "\r\n" line ends into "\n" on reading, so the core sees one form of line
    // end.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail(QCoreApplication::translate("DataFiles", "%1 kann nicht gelesen werden: %2")
                 .arg(path, file.errorString()));
    }
    return file.readAll().toStdString();
}

} // namespace doppelstern

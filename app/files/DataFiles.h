#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>

// The program's files: the core's CSV text and pictures as PNG. Every file is written through
// QSaveFile, so that a write that fails leaves no partial file; failures throw
// std::runtime_error with the reason, in the window's language, for the error guard's box.
namespace doppelstern {

void WriteFileAtomically(const QString& path, const QByteArray& bytes);
void WriteTextFile(const QString& path, const std::string& text);
void WritePng(const QString& path, const QImage& image);
std::string ReadTextFile(const QString& path);

} // namespace doppelstern

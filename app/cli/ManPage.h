#pragma once

#include <QString>

namespace doppelstern {

// The manual page in troff, its options from the same table as the help, in the current
// language's words (the build makes it in English).
QString ManPage(const QString& version, const QString& month);

} // namespace doppelstern

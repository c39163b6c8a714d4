// Writes the manual page, in English, from the program's table of options: man_page_maker FILE
// VERSION MONTH.

#include "DataFiles.h"
#include "Language.h"
#include "ManPage.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: man_page_maker FILE VERSION MONTH\n");
        return 2;
    }
    const doppelstern::LanguageScope english(doppelstern::Language::English);
    try {
        doppelstern::WriteFileAtomically(
            QString::fromLocal8Bit(argv[1]),
            doppelstern::ManPage(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]))
                .toUtf8());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "man_page_maker: %s\n", failure.what());
        return 1;
    }
    return 0;
}

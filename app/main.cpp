#include "CommandLine.h"
#include "ErrorGuard.h"
#include "Language.h"
#include "Program.h"
#include "Style.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>

#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <optional>

namespace {

void Describe() {
    QCoreApplication::setApplicationName(QStringLiteral("Doppelstern"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DOPPELSTERN_VERSION));
}

// The values of the command line, set through the sliders as if the student had moved them.
void ApplyChoice(const doppelstern::CommandLineChoice& choice, doppelstern::Program& program) {
    if (choice.system) {
        const auto systems = doppelstern::RealSystems();
        for (std::size_t k = 0; k < systems.size(); ++k) {
            if (systems[k].name == choice.system->name) {
                program.instruments.ChooseSystem(int(k) + 1);
            }
        }
    }
    program.form.SetSliders(choice.Sliders());
    if (choice.task) {
        program.desk.LoadTask(QString::fromStdString(doppelstern::EncodeTask(*choice.task)));
    }
}

// The language asked for with --lang, before anything is translated; German without it. An
// unknown one is reported with the available ones.
std::optional<doppelstern::Language> ChosenLanguage(const QStringList& arguments) {
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        QString code;
        if (arguments[k] == QLatin1String("--lang") && k + 1 < arguments.size()) {
            code = arguments[k + 1];
        } else if (arguments[k].startsWith(QLatin1String("--lang="))) {
            code = arguments[k].mid(7);
        } else {
            continue;
        }
        const auto language = doppelstern::LanguageFromCode(code);
        if (!language) {
            std::fprintf(stderr, "doppelstern: --lang: \"%s\" is not available (%s)\n",
                         qPrintable(code),
                         qPrintable(doppelstern::LanguageCodes().join(QStringLiteral(", "))));
        }
        return language;
    }
    return doppelstern::Language::German;
}

} // namespace

// The options of a window, read and checked before a window is asked for: a bad option ends
// the program with a message even where there is no display. Nothing without a display, either.
std::optional<doppelstern::CommandLineChoice>
WindowChoice(int argc, char** argv, doppelstern::Language language, int& status) {
    QCoreApplication application(argc, argv);
    Describe();
    const doppelstern::LanguageScope translated(language);
    QCommandLineParser parser;
    doppelstern::AddOptions(parser);
    const doppelstern::ReadResult read =
        parser.parse(QCoreApplication::arguments())
            ? doppelstern::ReadOptions(parser)
            : doppelstern::ReadResult{std::nullopt, parser.errorText()};
    if (!read.choice) {
        std::fprintf(stderr, "doppelstern: %s\n", qPrintable(read.error));
        status = 2;
        return std::nullopt;
    }
    const bool display = qEnvironmentVariableIsSet("DISPLAY") ||
                         qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                         qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!display) {
        std::fprintf(
            stderr, "doppelstern: %s\n",
            qPrintable(QCoreApplication::translate(
                "CommandLine", "keine Anzeige für das Fenster (DISPLAY ist nicht gesetzt); "
                               "--summary, --export-csv, --export-curve und --fit "
                               "brauchen keine")));
        status = 1;
        return std::nullopt;
    }
    return read.choice;
}

int main(int argc, char** argv) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k) {
        arguments << QString::fromLocal8Bit(argv[k]);
    }
    const auto language = ChosenLanguage(arguments);
    if (!language) {
        return 2;
    }
    // A summary, the files, the help and the version need no display.
    if (doppelstern::WantsNoWindow(arguments)) {
        QCoreApplication application(argc, argv);
        Describe();
        const doppelstern::LanguageScope translated(*language);
        return doppelstern::RunWithoutWindow(QCoreApplication::arguments());
    }
    int status = 0;
    const auto choice = WindowChoice(argc, argv, *language, status);
    if (!choice) {
        return status;
    }
    // The window is a fixed pixel design: every control keeps its pixel place and size.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // A tick repaints two small discs and one chart segment. Sending those few pixels over the
    // X connection costs both the program and the X server about half of what the shared-memory
    // path does with its round trip per frame (measured with bench/program_cost.sh).
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    QApplication application(argc, argv);
    // No display name: Qt would append it to the caption that window managers show.
    Describe();
    const doppelstern::LanguageScope translated(*language);
    QApplication::setDesktopFileName(QStringLiteral("doppelstern"));
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/pictures/icon.png"), "PNG")));
    // The window's default font for everything, message boxes and tool tips included, so that
    // no second font family is loaded for them.
    QApplication::setFont(doppelstern::DesignFont(11, false));

    doppelstern::ApplyStyle(doppelstern::DefaultStyleName);

    doppelstern::Program program;
    doppelstern::ErrorGuard::SetParent(&program.form);
    ApplyChoice(*choice, program);
    program.form.showMaximized();
    return QApplication::exec();
}

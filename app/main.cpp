#include "ErrorGuard.h"
#include "Style.h"
#include "Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv) {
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
    QApplication::setApplicationName(QStringLiteral("Doppelstern"));
    QApplication::setApplicationVersion(QStringLiteral(DOPPELSTERN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("doppelstern"));
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/pictures/icon.png"), "PNG")));
    // The window's default font for everything, message boxes and tool tips included, so that
    // no second font family is loaded for them.
    QApplication::setFont(doppelstern::DesignFont(11, false));

    doppelstern::ApplyStyle(doppelstern::DefaultStyleName);

    doppelstern::TForm1 Form1;
    doppelstern::ErrorGuard::SetParent(&Form1);
    Form1.showMaximized();
    return QApplication::exec();
}

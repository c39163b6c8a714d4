#include "StatusLine.h"

#include "Style.h"

namespace doppelstern {

namespace {

// Level with the run buttons, in the column right of the designed controls, where F12's help
// line also goes.
const QRect StatusPlace(1012, 663, 340, 49);
constexpr int ShownMilliseconds = 10000;

} // namespace

StatusLine::StatusLine(QWidget* form) : QLabel(form) {
    setObjectName(QStringLiteral("StatusLine"));
    setGeometry(StatusPlace);
    setFont(DesignFont(12, false));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStyleSheet(QStringLiteral("color: white; padding: 2px 4px;"));
    clear_.setSingleShot(true);
    clear_.setInterval(ShownMilliseconds);
    connect(&clear_, &QTimer::timeout, this, [this] { clear(); });
}

void StatusLine::Show(const QString& message) {
    setText(message);
    setAccessibleName(message);
    show();
    clear_.start();
}

} // namespace doppelstern

#pragma once

#include <QLabel>
#include <QTimer>

namespace doppelstern {

// A line in the new column, level with the run buttons, that says what just happened where
// nothing else shows it: a file written, a key that cannot act now. It clears itself after a
// while so that an old message is not read as a new one; F12's help line covers it while shown.
class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* form);
    void Show(const QString& message);

private:
    QTimer clear_;
};

} // namespace doppelstern

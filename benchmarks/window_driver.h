#pragma once

// Drives the real window from inside the process, the way a learner would, and
// waits for what each step shows to reach the screen. Used by the benchmarks
// that start the window, move through questions and press the keypad.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace bench {

// Counts the paint events that reach one widget. Qt paints a window's dirty
// widgets and flushes the result in one pass, so once a paint has been counted
// and the pass has returned, that frame is on the screen.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget& widget) : watched(&widget) { widget.installEventFilter(this); }
    ~PaintCounter() override { watched->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int paints() const { return count; }

    // Processes events until the widget has painted once more than it had.
    void waitForPaint()
    {
        const int before = count;
        while (count == before)
            QApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == watched && event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QWidget* watched;
    int count = 0;
};

inline QAbstractButton& button(const QWidget& window, const char* name)
{
    auto* found = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return *found;
}

// Answers the current question with a digit and submits it, so that "次" moves on.
inline void answerWithSeven(QWidget& window)
{
    button(window, "Command2_7").click();
    button(window, "Command3").click();
    QApplication::processEvents();
}

// Resident memory of this process in KiB, as the kernel counts it now (VmRSS)
// and at its highest so far (VmHWM).
struct Resident
{
    long nowKiB = 0;
    long peakKiB = 0;
};
Resident residentMemory();

}  // namespace bench

// Linked into a copy of the program (see CMakeLists.txt), this ends the
// program once its window's first frame is flushed: the program's side of a
// start-up comparison with a bare window that quits after its first paint
// (startup.sh). With PLAY_QUESTIONS=N in the environment (2 to 10) it plays on
// instead: it answers each question and moves on with "次", as a learner would,
// and prints the resident memory after the first question and after the Nth.

#include "window_driver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>

namespace {

void printResident(int question)
{
    const bench::Resident resident = bench::residentMemory();
    std::printf("question %d: peak %ld KiB, now %ld KiB\n", question, resident.peakKiB, resident.nowKiB);
    std::fflush(stdout);
}

void play(QWidget& window, int questions)
{
    bench::PaintCounter frames(window);
    printResident(1);
    for (int question = 2; question <= questions; ++question) {
        bench::answerWithSeven(window);
        bench::button(window, "Command5").click();
        frames.waitForPaint();
    }
    printResident(questions);
    QCoreApplication::quit();
}

// Watches every event of the application for the first paint of a window.
// What it then does is queued, so the rest of that paint pass, the controls'
// paint and the flush, comes first.
class FirstFrameGate final : public QObject
{
public:
    explicit FirstFrameGate(QObject* parent) : QObject(parent)
    {
        questions = qEnvironmentVariableIntValue("PLAY_QUESTIONS");
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || done)
            return false;
        auto* window = qobject_cast<QWidget*>(object);
        if (!window || !window->isWindow())
            return false;
        done = true;
        firstWindow = window;
        // Ahead of anything else the frame queued, such as the window icon,
        // which the program sets after its first frame.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        return false;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (questions >= 2 && questions <= 10) {
            // Behind what the first frame queued, which belongs to the first question.
            QMetaObject::invokeMethod(this, [this] { play(*firstWindow, questions); }, Qt::QueuedConnection);
        } else {
            QCoreApplication::quit();
        }
        return true;
    }

private:
    int questions = 0;
    bool done = false;
    QWidget* firstWindow = nullptr;
};

void installFirstFrameGate()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameGate(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstFrameGate)

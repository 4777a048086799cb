#include "runtime/clock.h"
#include "runtime/random.h"
#include "ui/form1.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Fusion draws the controls in the window's own light palette on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    runtime::SeededRandom random;
    runtime::SystemClock clock;
    ui::Form1 window(random, clock);
    window.show();
    return QApplication::exec();
}

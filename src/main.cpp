#include "runtime/clock.h"
#include "runtime/random.h"
#include "startup/command_line.h"
#include "startup/display.h"
#include "startup/identity.h"
#include "ui/application.h"
#include "ui/font_check.h"
#include "ui/form1.h"
#include "ui/quiet_messages.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    if (const auto exitStatus = startup::handleCommandLine(argc, argv))
        return *exitStatus;

    ui::silenceFontShapingWarnings();
    QApplication app(argc, argv);
    startup::releaseDisplayProbe();
    startup::applyIdentity();
    ui::prepareApplication(app);

    runtime::SeededRandom random;
    runtime::SystemClock clock;
    ui::Form1 window(random, clock);
    window.show();
    ui::reportMissingJapaneseFont(window, std::cerr);
    return QApplication::exec();
}

/*
 * Starts the drill: handles the command line, sets up Qt and the application, then builds the
 * window on the real random source and clock and runs the event loop.
 */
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
    const startup::CommandLine commandLine = startup::handleCommandLine(argc, argv);
    // A set exit status ends the program before any Qt object exists.
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;

    // This call comes before the QApplication is constructed.
    ui::silenceFontShapingWarnings();
    QApplication app(argc, argv);
    startup::releaseDisplayProbe();
    startup::applyIdentity();
    ui::prepareApplication(app);

    runtime::SeededRandom random;
    runtime::SystemClock clock;
    ui::Form1 window(random, clock);
    // High contrast is chosen before the window is first shown.
    if (commandLine.highContrast)
        window.useHighContrast();
    window.show();
    // The font check runs after show, with the window passed in, and its findings go to standard
    // error.
    ui::reportMissingJapaneseFont(window, std::cerr);
    return QApplication::exec();
}

/*
 * Ends the program by closing the window it is given.
 */
#include "runtime/program.h"

#include <QWidget>

namespace runtime {

void EndProgram(QWidget& window)
{
    window.close();
}

}  // namespace runtime

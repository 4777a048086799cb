#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// The window's control of that objectName ("Text2_3", "Command5"); a missing
// control ends the test at once rather than failing later on a null pointer.
template <typename Control = QWidget>
Control* findControl(const QWidget& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

#pragma once

#include <QByteArray>

class QWidget;

namespace platform {

// Gives a top-level window an X11 class of its own. Desktops and scripts find
// a program's window by its class, and a passing window such as the splash
// must not be taken for it. Does nothing where there are no X11 classes
// (Wayland, offscreen).
void SetWindowClass(QWidget& window, const QByteArray& instance, const QByteArray& className);

}  // namespace platform

#include "platform/qt/windowclass.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace platform {

void SetWindowClass(QWidget& window, const QByteArray& instance, const QByteArray& className) {
  // The offscreen platform answers for X11 too, but with no connection to use.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || QGuiApplication::platformName() != "xcb" || x11->connection() == nullptr) return;
  // WM_CLASS holds the two names one after the other, each ended by a zero.
  const QByteArray value = instance + '\0' + className + '\0';
  xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, static_cast<uint32_t>(value.size()), value.constData());
}

}  // namespace platform

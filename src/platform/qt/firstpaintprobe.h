#pragma once
// For the start-up benchmark: ends the program right after the first paint of
// a widget, printing its resident memory as "rss_kib N" on standard output.
class QWidget;

namespace platform::qt {

void ExitAfterFirstPaint(QWidget& widget);

}  // namespace platform::qt

#pragma once
// For the start-up benchmark: ends the program right after the first paint of
// a widget, printing its resident memory and the moment of that paint on the
// steady clock as "rss_kib N painted_ns T" on standard output.
class QWidget;

namespace platform::qt {

void ExitAfterFirstPaint(QWidget& widget);

}  // namespace platform::qt

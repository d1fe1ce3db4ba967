#pragma once
// The moment a window is first on screen: work that would hold back its first
// paint waits for it, and the start-up benchmark ends there.
#include <functional>

class QWidget;

namespace platform::qt {

// Runs `then` once, from the event loop, after the first paint of `widget` is
// done.
void AfterFirstPaint(QWidget& widget, std::function<void()> then);

// For the start-up benchmark: ends the program right after the first paint of
// `widget`, printing its resident memory and the moment of that paint on the
// steady clock as "rss_kib N painted_ns T" on standard output.
void ExitAfterFirstPaint(QWidget& widget);

}  // namespace platform::qt

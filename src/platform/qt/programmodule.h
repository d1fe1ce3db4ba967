#pragma once
// The parts of the viewer that bring large libraries with them (FFmpeg and SDL
// for sound and video, libcurl for the Internet update) are modules loaded on
// first use: linked into the program, those libraries alone made its start
// several times slower.
#include <QString>
#include <memory>

namespace platform::qt {

// The function `symbol` of the module `name`, which is installed beside the
// programs (lib/varelo99/modules next to their bin folder); null, with the reason on
// the error output, when either cannot be found. A loaded module stays loaded.
void (*ModuleFunction(const QString& name, const char* symbol))();

// The object the module's factory `symbol` makes; null as ModuleFunction.
template <typename T>
std::unique_ptr<T> CreateFromModule(const QString& name, const char* symbol) {
  auto* create = reinterpret_cast<T* (*)()>(ModuleFunction(name, symbol));
  return std::unique_ptr<T>(create ? create() : nullptr);
}

}  // namespace platform::qt

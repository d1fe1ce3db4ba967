/*
 * Loads a module by its path relative to the executable's folder and returns one of its functions,
 * or prints the loader's error and returns null.
 */
#include "platform/qt/programmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cstdio>

namespace platform::qt {

void (*ModuleFunction(const QString& name, const char* symbol))() {
  QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath("../lib/varelo99/modules/" + name));
  if (auto function = module.resolve(symbol)) return function;
  std::fprintf(stderr, "varelo99: %s\n", qPrintable(module.errorString()));
  return nullptr;
}

}  // namespace platform::qt

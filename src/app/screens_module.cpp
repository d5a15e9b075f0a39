#include "app/screens_module.h"

#include <QLibrary>
#include <iostream>

namespace kelvora {

const ScreensApi* screens_module() {
  static const ScreensApi* api = []() -> const ScreensApi* {
    // Found on the program's library path (its RPATH: the build's module folder, or the
    // installed lib/kelvora); never unloaded.
    static QLibrary module(QStringLiteral("kelvora-screens"));
    auto* entry = reinterpret_cast<const ScreensApi* (*)()>(module.resolve(KELVORA_SCREENS_ENTRY));
    if (entry == nullptr) {
      std::cerr << "kelvora: cannot load the screens' module: "
                << module.errorString().toStdString() << std::endl;
      return nullptr;
    }
    return entry();
  }();
  return api;
}

}  // namespace kelvora

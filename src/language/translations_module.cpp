// The module that carries the translations. Loading it registers them under :/i18n (the resource
// compiler's code runs as the module loads); this function tells the loader that the library it
// found is ours.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int kelvora_translations_module() {
  return 1;
}

#include "settings/switches.h"

namespace kelvora {

bool switch_on(const Json& record, const char* key, std::string* warning) {
  const auto found = record.find(key);
  if (found == record.end() || found->is_null()) return true;
  if (found->is_boolean()) return found->get<bool>();
  if (warning)
    *warning = std::string("kelvora: setting ") + key + " = " + found->dump() +
               " is not true or false; using true";
  return true;
}

}  // namespace kelvora

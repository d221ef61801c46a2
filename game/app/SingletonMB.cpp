/*
 * Demangles a type name and keeps what follows the last "::".
 */
#include "game/app/SingletonMB.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace brelmoss {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so free must release it; on failure the raw
  // name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  std::size_t last = name.rfind("::");
  return last == std::string::npos ? name : name.substr(last + 2);
}

}  // namespace brelmoss

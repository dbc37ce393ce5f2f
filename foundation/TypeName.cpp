/*
 * Turns compiler type names into readable ones.
 */
#include "foundation/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace TOLM {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string full = FullTypeName(type);
  const std::size_t template_start = full.find('<');
  // Searching back from the first '<' ignores "::" inside template arguments: "A::B<C::D>" gives
  // "B<C::D>".
  const std::size_t last = full.rfind("::", template_start);
  return last == std::string::npos ? full : full.substr(last + 2);
}

}  // namespace TOLM

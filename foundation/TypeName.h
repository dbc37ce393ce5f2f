#pragma once
#include <string>
#include <typeinfo>

namespace TOLM {

// Readable names of C++ types for log lines: "TOLM::ServiceFade" and its short form "ServiceFade".
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

}  // namespace TOLM

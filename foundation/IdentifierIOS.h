#pragma once
#include <string>

namespace TOLM {

// The iOS identity record: the bundle the store id belongs to, read once from the text resource
// "IdentifierIOS" (a JSON object with the strings `bundle` and `id`). Main thread only.
class IdentifierIOS {
 public:
  struct Data {
    std::string bundle;
    std::string id;
    std::string ToString() const { return bundle + ":" + id; }
  };

  // Two empty strings when the resource is missing; also when it cannot be read, with the
  // failure logged.
  static const Data& data();

  static void ReloadForTests();
};

}  // namespace TOLM

#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// A dotted numeric version such as "2.10.5", compared part by part as numbers. Ordering is weak:
// with missing parts as zero, "1.2" and "1.2.0" are equivalent yet print differently.
class Version {
 public:
  // How a part that one version lacks compares with the other's part.
  enum class Missing {
    Zero,    // "1.2" == "1.2.0"
    Lowest,  // "1.2" < "1.2.0", the rule of store version checks
  };

  // One or more parts of decimal digits separated by "."; surrounding white space is ignored.
  // Anything else (empty parts, signs, letters, a part above 2^32 - 1) gives nothing.
  static std::optional<Version> Parse(std::string_view text);

  explicit Version(std::vector<std::uint32_t> parts) : parts_(std::move(parts)) {}

  const std::vector<std::uint32_t>& Parts() const { return parts_; }
  std::string ToString() const;

  static std::weak_ordering Compare(const Version& a, const Version& b, Missing missing);
  // Text that does not parse orders below every version, and equal to other such text, so
  // junk from a server never looks newer than a real version.
  static std::weak_ordering Compare(std::string_view a, std::string_view b,
                                    Missing missing = Missing::Zero);

  friend std::weak_ordering operator<=>(const Version& a, const Version& b) {
    return Compare(a, b, Missing::Zero);
  }
  friend bool operator==(const Version& a, const Version& b) { return (a <=> b) == 0; }

 private:
  std::vector<std::uint32_t> parts_;
};

}  // namespace Engine

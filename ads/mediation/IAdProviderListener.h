#pragma once
#include <string>

namespace TOLM::ADS::Mediation {

// What a provider may tell its network wrapper; any thread may call OnInitialized.
class IAdProviderListener {
 public:
  virtual ~IAdProviderListener() = default;
  virtual void OnInitialized(bool success, const std::string& message) = 0;
  void OnInitializeDone() { OnInitialized(true, {}); }
  virtual void Log(const std::string& message) = 0;
  virtual void Warning(const std::string& message) = 0;
};

}  // namespace TOLM::ADS::Mediation

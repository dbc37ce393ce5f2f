#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Runtime;
}

// The JSON summary `--report` writes when a run ends. Layers add their own fields.
class RunReport {
 public:
  using Contributor = std::function<void(nlohmann::json&)>;

  void AddContributor(Contributor contributor) { contributors_.push_back(std::move(contributor)); }
  nlohmann::json Build(const Engine::Runtime& runtime) const;
  // Writes the report; false (with an error line) when the file cannot be written.
  bool Write(const Engine::Runtime& runtime, const std::string& path) const;

 private:
  std::vector<Contributor> contributors_;
};

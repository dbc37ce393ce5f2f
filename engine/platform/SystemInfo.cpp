/*
 * Holds the device facts in one shared state, with a getter and a setter for each. Setters store
 * what they are given without checking it, and nothing is queried from the real device here.
 */
#include "engine/platform/SystemInfo.h"

#include <utility>

namespace Engine {
namespace {

// The member initialisers are the defaults that Reset restores, so a new field needs its default
// here and no change to Reset.
struct SystemInfoState {
  std::string language = "English";
  std::string device_model = "Desktop";
  std::string device_name = "Desktop";
  std::string operating_system = "Linux";
  std::string operating_system_version;
  int memory_size_mb = 4096;
  std::string unique_identifier = "00000000000000000000000000000000";
};

// Built on the first call, so it is ready even when used during another file's static
// initialisation.
SystemInfoState& State() {
  static SystemInfoState state;
  return state;
}

}  // namespace

// The string getters return references into the shared state: a reference kept across a setter or
// Reset shows the new text. Copy the string to keep the old value.
const std::string& SystemInfo::Language() {
  return State().language;
}
void SystemInfo::SetLanguage(std::string language) {
  State().language = std::move(language);
}

const std::string& SystemInfo::DeviceModel() {
  return State().device_model;
}
void SystemInfo::SetDeviceModel(std::string model) {
  State().device_model = std::move(model);
}
const std::string& SystemInfo::DeviceName() {
  return State().device_name;
}
void SystemInfo::SetDeviceName(std::string name) {
  State().device_name = std::move(name);
}
const std::string& SystemInfo::OperatingSystem() {
  return State().operating_system;
}
void SystemInfo::SetOperatingSystem(std::string text) {
  State().operating_system = std::move(text);
}
const std::string& SystemInfo::OperatingSystemVersion() {
  return State().operating_system_version;
}
void SystemInfo::SetOperatingSystemVersion(std::string version) {
  State().operating_system_version = std::move(version);
}
int SystemInfo::MemorySizeMb() {
  return State().memory_size_mb;
}
void SystemInfo::SetMemorySizeMb(int megabytes) {
  State().memory_size_mb = megabytes;
}
const std::string& SystemInfo::DeviceUniqueIdentifier() {
  return State().unique_identifier;
}
void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier) {
  State().unique_identifier = std::move(identifier);
}

void SystemInfo::Reset() {
  State() = SystemInfoState{};
}

}  // namespace Engine

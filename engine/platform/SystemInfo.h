#pragma once
#include <string>

namespace Engine {

// Facts about the device. Desktop defaults are fixed so runs are reproducible; backends and
// tests override them.
class SystemInfo {
 public:
  // The device language as its English name ("English", "Russian", "Kazakh", ...).
  static const std::string& Language();
  static void SetLanguage(std::string language);

  static const std::string& DeviceModel();
  static void SetDeviceModel(std::string model);
  static const std::string& DeviceName();
  static void SetDeviceName(std::string name);
  // Free text such as "Android OS 13 / API-33" or "Linux 6.1".
  static const std::string& OperatingSystem();
  static void SetOperatingSystem(std::string text);
  // The bare system version the device reports ("16.4.1"); empty when it reports none.
  static const std::string& OperatingSystemVersion();
  static void SetOperatingSystemVersion(std::string version);
  static int MemorySizeMb();
  static void SetMemorySizeMb(int megabytes);
  static const std::string& DeviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string identifier);

  static void Reset();
};

}  // namespace Engine

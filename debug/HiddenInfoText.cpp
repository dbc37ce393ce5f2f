/*
 * Puts together the texts of the hidden information window from the application, system, ads,
 * rate-me and notification services, as strings with rich-text tags. Info joins the four general
 * sections, while the other public methods each make one line about ads. Values that cannot be had
 * are replaced by a placeholder or a plain sentence, so a section still has something to show.
 */
#include "debug/HiddenInfoText.h"

#include <exception>
#include <limits>
#include <memory>
#include <thread>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/mediation/IAdStatus.h"
#include "engine/format/EnumNames.h"
#include "engine/format/NumberText.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/LogException.h"
#include "scenes/RataMeBaseOffer.h"
#include "services/NativeNotifications.h"

namespace TOLM {

namespace {

using ADS::Core::AdType;
using ADS::Mediation::AdStatus;

const char* Bool(bool value) {
  return value ? "True" : "False";
}

std::string Bold(const std::string& text) {
  return "<b>" + text + "</b>";
}

// The mode is the index into kNames, so the order of the names matters: 0 gives "FastestRequests",
// and 5 or more gives "Undefined".
const char* LoadingModeName(std::uint8_t mode) {
  static constexpr const char* kNames[] = {"FastestRequests", "FastRequests", "Optimal",
                                           "HighePerformance", "HighestPerformance"};
  return mode < std::size(kNames) ? kNames[mode] : "Undefined";
}

// Replaces character by character, so a "\r\n" pair becomes two spaces and the length stays the
// same.
std::string WithoutLineBreaks(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

// The states that StatusLine shows in grey, whatever IsReady would say.
bool IsGrey(AdStatus status) {
  return status == AdStatus::Pending || status == AdStatus::InitFailed ||
         status == AdStatus::NotSupportedType || status == AdStatus::FirstStart;
}

}  // namespace

std::string HiddenInfoText::Info() {
  return Project() + Ads() + RateMe() + "\n" + Notifications();
}

std::string HiddenInfoText::Project() {
  // The standard library returns 0 when it cannot tell the number of cores, and the placeholder is
  // shown then. A memory size of 0 or less is treated alike.
  const unsigned cores = std::thread::hardware_concurrency();
  const int memory = Engine::SystemInfo::MemorySizeMb();
  const std::string unknown = std::string("(") + NOT_AVAILABLE + ")";
  return Engine::Application::Identifier() + ": " + Bold(Engine::Application::Version()) +
         "\nEngine: " + Bold(NOT_AVAILABLE) + " TOLM: " + Bold(FRAMEWORK_VERSION) +
         "\nCore: " + (cores > 0 ? std::to_string(cores) : unknown) + "x" + unknown + "hz " +
         Engine::SystemInfo::OperatingSystem() +
         " RAM: " + (memory > 0 ? std::to_string(memory) : unknown) + " GPU: " + unknown;
}

std::string HiddenInfoText::Ads() {
  using ADS::AdsSettings;
  return std::string("\nChildren:") + Bold(Bool(AdsSettings::Content::IsTaggedForChildren())) +
         "|Inter delay:" +
         Bold(Engine::NumberText::Format(AdsSettings::GetInterstitialInterval())) +
         "|Banner refresh:" + Bold(std::to_string(AdsSettings::GetBannerRefreshDelay())) +
         "|LoadMode:" + Bold(LoadingModeName(AdsSettings::loadingMode())) +
         "|Consent:" + Bold(Bool(AdsSettings::GetConsent()));
}

// Describes after which scenes the offer comes and how often. A missing class, an empty result and
// an exception from the offer itself all end in the same "not defined!" text, with the cause going
// to the log.
std::string HiddenInfoText::RateMe() {
  using SceneManagement::RataMeBaseOffer;
  std::string text = "\nRate Me ";
  try {
    if (!rateMeOfferClass) throw std::runtime_error("no rate-me offer class is registered");
    const std::shared_ptr<RataMeBaseOffer> offer = rateMeOfferClass();
    if (!offer) throw std::runtime_error("the rate-me offer class made nothing");
    // An empty offer is a valid setting and not a failure, so it returns here without logging.
    if (offer->IsEmpty()) return text + "is " + Bold("disabled!");
    text += "after: <b>";
    // The space after each name also parts the last one from the word "scenes".
    for (const std::string& scene : offer->ScenesList()) text += scene + " ";
    const float interval = offer->IntervalFor("");
    text += "</b>scenes. ";
    // The largest float stands for an offer with no repeat in the session. The exact comparison
    // works because the marker is not the result of arithmetic.
    if (interval == std::numeric_limits<float>::max())
      text += Bold("Once per session");
    else
      text += "With interval: " + Bold(Engine::NumberText::Format(interval)) + " sec";
    return text;
  } catch (const std::exception& failure) {
    LogException(failure, "HiddenInformation ► rate-me offer: ");
    return text + "is " + Bold("not defined!");
  }
}

std::string HiddenInfoText::Notifications() {
  // The placeholder is used only when the native call gives no value; an empty text from it is
  // shown as it is.
  return NativeNotifications::CallNativeText("getAllSavedNotificationsString")
      .value_or(std::string("Notifications: ") + NOT_AVAILABLE);
}

// Makes one coloured line for an ad source: number, identifier, state, mediation info and error,
// with the last parts only where they apply.
std::string HiddenInfoText::StatusLine(ADS::Mediation::IAdStatus* status, int index,
                                       const std::string& identifier) {
  // Holds the closing colour tag only; both paths below put an opening tag in front. The index
  // counts from 0, so index 0 is shown as "1.".
  const std::string name = std::to_string(index + 1) + ". " + identifier + "</color>";
  // A source with no status object yet looks like one that is pending.
  if (!status) return "<color=#646464ff>" + name + ":Pending";
  const AdStatus state = status->status();
  // The order decides: grey states come first, then green for ready, and red is what remains.
  std::string line = IsGrey(state)       ? "<color=#646464ff>"
                     : status->IsReady() ? "<color=#008000ff>"
                                         : "<color=#ff0000ff>";
  line += name;
  // Idle is the one state left unnamed; the colour alone tells whether such a source is ready.
  if (state != AdStatus::Idle)
    line += ":" + std::string(Engine::EnumNames<AdStatus>::ToString(state));
  line += "(" + status->GetMediationInfo() + ")";
  // The error is flattened so that each source keeps to a single line.
  if (const std::string error = status->GetError(); !error.empty())
    line += "[" + WithoutLineBreaks(error) + "]";
  return line;
}

std::string HiddenInfoText::LastInterstitial() {
  const std::string info = AdsManager::GetInfoLastActiveAd(AdType::Interstitial);
  return info.empty() ? "Last Interstitial information not found" : "Last Interstitial: " + info;
}

// The outcome comes from the caller; only the ad's details are looked up, and they are left out
// with their space when there are none.
std::string HiddenInfoText::LastRewarded(bool success) {
  const std::string info = AdsManager::GetInfoLastActiveAd(AdType::Rewarded);
  return std::string("Last Rewarded: ") + (success ? "Success" : "Fail") +
         (info.empty() ? "" : " " + info);
}

std::string HiddenInfoText::EnabledTypes() {
  std::string text = "ADS: ";
  const auto flags = static_cast<std::int32_t>(ADS::Core::AdsInterop::GetEnabledAdTypes());
  bool any = false;
  // Tests one bit per type, in this fixed order. `any` puts the comma before every name but the
  // first, and if it is still false at the end the text becomes "ADS: None".
  for (const AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded, AdType::Native})
    if (flags & static_cast<std::int32_t>(ADS::Core::FlagOf(type))) {
      text += std::string(any ? ", " : "") + std::string(Engine::EnumNames<AdType>::ToString(type));
      any = true;
    }
  return any ? text : text + "None";
}

// None is handled apart, since it stands for no type and would otherwise get " Ad" added to its
// name.
std::string HiddenInfoText::TypeHeader(AdType type) {
  return type == AdType::None ? "Empty Mediation"
                              : std::string(Engine::EnumNames<AdType>::ToString(type)) + " Ad";
}

}  // namespace TOLM

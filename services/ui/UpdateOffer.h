#pragma once

namespace TOLM {

// Shows the version check's update request on the warning panel; after the grace days its cancel
// quits the application instead of closing the panel.
class UpdateOffer {
 public:
  // Installs the offer at each start, before the version check runs.
  static void RegisterStartup();
  static void Show(bool insist);
};

}  // namespace TOLM

#pragma once

// Closes a full-screen advertisement of the acted-out native SDK as a child would, after it has
// been on screen for a second, through the SDK's own close report.
class AdCloser {
 public:
  static constexpr int kFramesOnScreen = 60;

  // Once per frame.
  void Step();
  int Closed() const { return closed_; }

 private:
  int frames_shown_ = 0;
  int closed_ = 0;
};

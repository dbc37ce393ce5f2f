#pragma once

namespace TOLM {

// A scene element that leads out of the game, such as a button to the maker's other games.
class IExternalLinkView {
 public:
  virtual ~IExternalLinkView() = default;
  // A link that belongs to the screen permanently: it sits below every other link.
  virtual bool IsStatic() const = 0;
  virtual void Show(bool param) = 0;
};

}  // namespace TOLM

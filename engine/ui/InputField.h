#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SelectionHandlers.h"

namespace Engine {

class Text;

// A one-line text entry. Selecting it (pressing it) starts editing: typed text comes from
// TextInput, Backspace deletes the last character, Return ends the edit. Deselecting ends it
// too; both raise onEndEdit. The text shows in text_component, the placeholder only while the
// text is empty. No caret is drawn.
class InputField : public Selectable, public IUpdateSelectedHandler {
 public:
  // IntegerNumber takes digits and one leading minus; Pin takes digits only.
  enum class ContentType { Standard, IntegerNumber, Pin };

  Ref<Text> text_component;
  Ref<Graphic> placeholder;
  ContentType content_type = ContentType::Standard;
  int character_limit = 0;       // characters (code points); 0 is no limit
  bool hide_characters = false;  // shows a '*' for each character, as for a code
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  // Keeps what the content type and limit allow, then raises onValueChanged if it changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  bool IsFocused() const { return focused_; }

  void Start() override { Show(); }
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;

 private:
  // Appends what `typed` may add; true when the text changed.
  bool Append(std::string_view typed);
  bool Accepts(std::string_view character) const;
  void EndEdit();
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace Engine

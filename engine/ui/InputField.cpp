/*
 * Edits a string held as UTF-8 bytes. New text enters through Append, which applies the content
 * type and the limit; Show then refreshes the label and the placeholder. Typed text and keys are
 * read only while focused_ is set, which OnSelect does and EndEdit undoes.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace Engine {
namespace {

// Bytes in a character, from its first byte: 0xE2 gives 3. A stray continuation byte counts as 1,
// so a scan still moves on.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Drops the continuation bytes first and then the lead byte, so a three-byte character goes as a
// whole.
void EraseLastCodePoint(std::string& text) {
  while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

// Compares the filtered result: setting "12a" on a Pin field that holds "12" raises nothing.
void InputField::SetText(std::string_view text) {
  const std::string old = text_;
  SetTextWithoutNotify(text);
  if (text_ != old) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  // Cleared before appending, because the limit and the leading minus are judged against text_.
  text_.clear();
  Append(text);
  Show();
}

bool InputField::Accepts(std::string_view character) const {
  const auto c = static_cast<unsigned char>(character.front());
  if (c < 0x20 || c == 0x7F) return false;
  const bool digit = c >= '0' && c <= '9';
  switch (content_type) {
    case ContentType::Standard:
      return true;
    case ContentType::IntegerNumber:
      return digit || (c == '-' && text_.empty());
    case ContentType::Pin:
      break;
  }
  return digit;
}

bool InputField::Append(std::string_view typed) {
  bool changed = false;
  for (std::size_t i = 0; i < typed.size();) {
    // Cuts a sequence that the end of the input breaks off, so substr stays in range.
    const std::size_t n =
        std::min(Utf8Length(static_cast<unsigned char>(typed[i])), typed.size() - i);
    const std::string_view character = typed.substr(i, n);
    i += n;
    if (character_limit > 0 && CodePoints(text_) >= static_cast<std::size_t>(character_limit))
      break;
    // A refused character is skipped and later ones still get their turn, whereas a full field
    // ends the loop.
    if (!Accepts(character)) continue;
    text_.append(character);
    changed = true;
  }
  return changed;
}

void InputField::OnSelect() {
  focused_ = IsInteractable();
}

void InputField::OnDeselect() {
  EndEdit();
}

void InputField::OnUpdateSelected() {
  if (!focused_) return;
  bool changed = Append(TextInput::Pending());
  if (Input::KeyPressed(KeyCode::Backspace) && !text_.empty()) {
    EraseLastCodePoint(text_);
    changed = true;
  }
  if (changed) {
    Show();
    onValueChanged.Invoke(text_);
  }
  if (!Input::KeyPressed(KeyCode::Return)) return;
  // Comes before the selection is cleared: an OnDeselect that follows finds focused_ false, so
  // onEndEdit is not raised twice. If a handler has already selected another object, that
  // selection is left alone.
  EndEdit();
  if (EventSystem* events = EventSystem::Current(); events && events->SelectedObject() == &Owner())
    events->SetSelectedObject(nullptr);
}

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Show() {
  if (Text* text = text_component.Get())
    text->SetText(hide_characters ? std::string(CodePoints(text_), '*') : text_);
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

}  // namespace Engine

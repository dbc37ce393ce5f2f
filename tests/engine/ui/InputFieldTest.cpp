/*
 * Drives an input field the way a user would, with taps, typed text and keys, and checks the text
 * it stores, the text it shows and the events it raises. The fixture wires both callbacks to the
 * vectors `changes` and `ends`, so a test can compare the whole event history at once. A tap on
 * the field has to come before typing, because unfocused input is ignored.
 */
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() {
    Canvas& canvas = MakeCanvas();
    Image& box = MakeImage("InputField", *canvas.Element(), {}, {300, 60});
    field = &box.Owner().AddComponent<InputField>();
    field->text_component =
        &MakeElement("Text", box.GetTransform(), {}, {300, 60}).Owner().AddComponent<Text>();
    field->placeholder =
        &MakeElement("Hint", box.GetTransform(), {}, {300, 60}).Owner().AddComponent<Text>();
    field->onValueChanged.Add([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.Add([this](const std::string& t) { ends.push_back(t); });
    MakeImage("Elsewhere", *canvas.Element(), {0, 200}, {100, 50});
    Frame();
  }

  void Type(const char* text) {
    TextInput::Push(text);
    Frame();
  }
  // Down and up get a frame each, so the press is seen by one update and the key is released again
  // before the next call.
  void Key(KeyCode key) {
    Input::KeyDown(key);
    Frame();
    Input::KeyUp(key);
    Frame();
  }

  InputField* field = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

constexpr Vector2 kField{640, 360};

TEST_F(InputFieldTest, PinTakesDigitsOnlyUpToTheLimitAndEndsOnReturn) {
  field->content_type = InputField::ContentType::Pin;
  field->character_limit = 4;
  Type("7");  // not focused yet: ignored
  EXPECT_EQ(field->GetText(), "");
  Tap(kField);
  ASSERT_TRUE(field->IsFocused());
  Type("7a3-9");
  // Three of the four places are taken by "739", so "2" is accepted and "5" is dropped. Each
  // Type() call yields one change event, however many characters pass the filter.
  Type("25");
  EXPECT_EQ(field->GetText(), "7392");
  EXPECT_EQ(changes, (std::vector<std::string>{"739", "7392"}));
  EXPECT_EQ(field->text_component->GetText(), "7392");
  EXPECT_FALSE(field->placeholder->IsActiveAndEnabled());

  Key(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "739");
  Key(KeyCode::Return);
  EXPECT_EQ(ends, (std::vector<std::string>{"739"}));
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(events->SelectedObject(), nullptr);
}

TEST_F(InputFieldTest, DeselectingEndsTheEditOnce) {
  Tap(kField);
  Type("héllo");
  EXPECT_EQ(field->GetText(), "héllo");
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "héll");
  // The first tap takes the selection away and ends the edit; the second finds nothing left to
  // end.
  Tap({640, 560});  // on something that is not selectable
  Tap({640, 560});
  EXPECT_EQ(ends, (std::vector<std::string>{"héll"}));
}

TEST_F(InputFieldTest, HiddenCharactersShowAsStarsButKeepTheText) {
  field->hide_characters = true;
  Tap(kField);
  // Three characters but four bytes in UTF-8: the stars must count characters.
  Type("7é9");
  EXPECT_EQ(field->GetText(), "7é9");
  EXPECT_EQ(field->text_component->GetText(), "***");
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->text_component->GetText(), "**");
}

TEST_F(InputFieldTest, SetTextFiltersAndShowsThePlaceholderWhenEmpty) {
  field->content_type = InputField::ContentType::IntegerNumber;
  // Only the leading minus survives; the second one and the letter are filtered out.
  field->SetText("-12-3x");
  EXPECT_EQ(field->GetText(), "-123");
  field->SetTextWithoutNotify("");
  EXPECT_EQ(changes, (std::vector<std::string>{"-123"}));
  EXPECT_TRUE(field->placeholder->IsActiveAndEnabled());
}

}  // namespace
}  // namespace Engine

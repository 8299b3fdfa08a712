/*
 * Edits a string at a byte offset that moves by whole UTF-8 characters. One static reference names
 * the input that has the keyboard, so at most one has it. Each frame that input reads the
 * composition and the keystrokes, changes `text` through `Insert` and `Erase`, then rebuilds the
 * label and places the caret. The label shows `text` with the composition put in at the caret, or
 * bullets for a password, so offsets in the label and in `text` can differ.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace kestrapine {
namespace {

constexpr std::string_view Bullet = "•";
constexpr double BlinkPeriod = 1;

Ref<TextInput> focused;
std::int64_t focusLostInFrame = -1;

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool IsControlCharacter(char byte) {
  return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
}

int CountCharacters(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::size_t NextBoundary(std::string_view text, std::size_t index) {
  if (index >= text.size()) return text.size();
  return std::find_if(text.begin() + index + 1, text.end(), StartsCharacter) - text.begin();
}

// Steps back at least one byte, then on to a start byte: in "aé", which takes 3 bytes, 3 leads to
// 1. At 0 it stays, so erasing there removes nothing.
std::size_t PreviousBoundary(std::string_view text, std::size_t index) {
  while (index > 0 && !StartsCharacter(text[--index])) {
  }
  return index;
}

}  // namespace

void TextInput::SetText(std::string value) {
  text = std::move(value);
  MoveCaret(text.size());
  ShowText();
}

bool TextInput::HasFocus() const {
  return focused == this;
}

void TextInput::Focus() {
  if (HasFocus() || !IsActiveAndEnabled()) return;
  // Ends the edit of whichever input had the keyboard, so its `onEndEdit` fires before this one
  // takes over.
  EndEditOutside(nullptr);
  focused = this;
  MoveCaret(text.size());
  ShowText();
}

bool TextInput::IsTyping() {
  return focused || focusLostInFrame == Time::Frame();
}

void TextInput::EndEditOutside(const Node* pressed) {
  // A press on any node below the input, such as its label, counts as inside.
  if (focused && !(pressed && pressed->IsInside(focused->GetNode()))) focused->EndEdit();
}

void TextInput::OnCreated() {
  label->style = label->style.Aligned(Align::Left).OneLine().ShrinkingTo(1);
  caret->SetActive(false);
  ShowText();
}

void TextInput::OnFrame() {
  if (!IsInteractable()) DropFocus();
  if (HasFocus()) ReadKeyboard();
  if (!HasFocus()) return;
  ShowText();
  ShowCaret();
  Input::SetTextEntryArea(UiRect::Of(*this).ScreenRect());
}

void TextInput::OnDisabled() {
  Control::OnDisabled();
  DropFocus();
}

void TextInput::OnActivated(const PointerEvent& event) {
  Focus();
  // `OffsetAt` counts bytes of the shown text, which match those of `text` only without bullets
  // and without a composition. Otherwise the caret stays where it was.
  if (isPassword || !composition.empty()) return;
  MoveCaret(label->OffsetAt(UiRect::Of(*label).ScreenToLocal(event.position)));
}

void TextInput::EndEdit() {
  // Text still being composed is kept, within the limits. Focus is dropped before the signal, so a
  // handler finds the edit over and may focus an input again.
  Insert(composition);
  DropFocus();
  // A copy, so a handler that calls `SetText` does not change the string being passed round.
  onEndEdit.Emit(std::string(text));
}

void TextInput::DropFocus() {
  if (!HasFocus()) return;
  focused = nullptr;
  // Keeps `IsTyping` true for the rest of the frame, so the key that ended the edit is not taken
  // for a command elsewhere.
  focusLostInFrame = Time::Frame();
  Input::SetTextEntryArea(std::nullopt);
  composition.clear();
  caret->SetActive(false);
  UiRect::Of(*label).SetAnchoredPosition({0, 0});
  ShowText();
}

void TextInput::ReadKeyboard() {
  composition = Input::Composition();
  for (const Keystroke& keystroke : Input::Keystrokes()) {
    if (const Key* key = std::get_if<Key>(&keystroke)) {
      ApplyKey(*key);
    } else {
      Insert(std::get<std::string>(keystroke));
    }
    // Enter and Back end the edit; keystrokes queued after them must not reach the text.
    if (!HasFocus()) return;
  }
}

void TextInput::ApplyKey(Key key) {
  switch (key) {
    case Key::Enter:
      return EndEdit();
    case Key::Back:
      return DropFocus();
    case Key::Backspace:
      return Erase(PreviousBoundary(text, caretIndex), caretIndex);
    case Key::Delete:
      return Erase(caretIndex, NextBoundary(text, caretIndex));
    case Key::Left:
      return MoveCaret(PreviousBoundary(text, caretIndex));
    case Key::Right:
      return MoveCaret(NextBoundary(text, caretIndex));
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(text.size());
    default:
      return;
  }
}

// Goes character by character, so a limit never splits one. Control characters are skipped, while
// the first character over a limit discards all that follow: with 2 places left, "abc" adds "ab".
void TextInput::Insert(std::string_view typed) {
  while (!typed.empty()) {
    const std::string_view character = typed.substr(0, NextBoundary(typed, 0));
    typed.remove_prefix(character.size());
    if (IsControlCharacter(character.front())) continue;
    if (maxCharacters > 0 && CountCharacters(text) >= maxCharacters) return;
    if (maxBytes > 0 && std::ssize(text) + std::ssize(character) > maxBytes) return;
    text.insert(caretIndex, character);
    MoveCaret(caretIndex + character.size());
  }
}

void TextInput::Erase(std::size_t from, std::size_t to) {
  text.erase(from, to - from);
  MoveCaret(from);
}

void TextInput::MoveCaret(std::size_t to) {
  caretIndex = std::min(to, text.size());
  // Restarts the blink, so the caret is visible for the first half period after each move.
  caretMovedAt = Time::UnscaledNow();
}

std::string TextInput::Masked(std::string_view part) const {
  if (!isPassword) return std::string(part);
  std::string bullets;
  for (int left = CountCharacters(part); left > 0; --left) bullets += Bullet;
  return bullets;
}

void TextInput::ShowText() {
  label->style.ellipsis = !HasFocus();
  // The composition goes into a copy; `text` holds only what is committed.
  label->SetText(Masked(std::string(text).insert(caretIndex, composition)));
  if (placeholder) placeholder->GetNode().SetActive(label->Text().empty());
}

void TextInput::ShowCaret() {
  UiRect& labelRect = UiRect::Of(*label);
  UiRect& caretRect = UiRect::Of(*caret);
  const Rect box = labelRect.LocalRect();
  // Measured in the shown text: a bullet takes 3 bytes, so a caret after two password characters
  // is at offset 6.
  const float caretX = label->CaretRect(Masked(text.substr(0, caretIndex) + composition).size()).x - box.x;
  const float endX = label->CaretRect(label->Text().size()).x - box.x;
  caretRect.SetAnchoredPosition({caretX, 0});
  caret->SetActive(std::fmod(Time::UnscaledNow() - caretMovedAt, BlinkPeriod) < BlinkPeriod / 2);

  const float room = std::max(0.0f, box.width - caretRect.Size().x);
  // Keeps the present slide, but less if that would leave a gap after the end of the text.
  const float slide = std::min(-labelRect.AnchoredPosition().x, std::max(0.0f, endX - room));
  // With a box of 200, a caret 4 wide and both the caret and the end at 300, room is 196 and the
  // slide becomes 104. Moving the caret back to 50 then lowers it to 50.
  labelRect.SetAnchoredPosition({-std::clamp(slide, caretX - room, caretX), 0});
}

}  // namespace kestrapine

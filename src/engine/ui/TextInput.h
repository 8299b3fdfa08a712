#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace kestrapine {

class Label;
enum class Key;

/// One line of UTF-8 text that the player types. A click gives it the keyboard.
class TextInput : public Control {
 public:
  /// Shows the text. It fills a masked parent, inside which the input slides it to keep the caret in view.
  Ref<Label> label;
  /// Shown while there is no text; may be empty.
  Ref<Label> placeholder;
  /// A thin image inside the label, anchored to its left edge.
  Ref<Node> caret;

  /// Limits on what is typed; 0 is none. Characters are code points.
  int maxCharacters = 0;
  int maxBytes = 0;
  bool isPassword = false;

  /// The player pressed Enter or pressed somewhere else. The back key, and switching the input off, take
  /// the keyboard away without it.
  Signal<const std::string&> onEndEdit;

  const std::string& Text() const { return text; }
  void SetText(std::string value);

  bool HasFocus() const;
  void Focus();
  /// Whether an input has the keyboard, or lost it in this frame. Keys mean nothing else then.
  static bool IsTyping();
  /// Ends the running edit unless `pressed`, which may be null, is part of its input.
  static void EndEditOutside(const Node* pressed);

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnActivated(const PointerEvent& event) override;

 private:
  void EndEdit();
  void DropFocus();
  void ReadKeyboard();
  void ApplyKey(Key key);
  void Insert(std::string_view typed);
  void Erase(std::size_t from, std::size_t to);
  void MoveCaret(std::size_t to);
  std::string Masked(std::string_view part) const;
  void ShowText();
  void ShowCaret();

  std::string text;
  /// What the input method is still composing; shown at the caret.
  std::string composition;
  /// In bytes.
  std::size_t caretIndex = 0;
  double caretMovedAt = 0;
};

}  // namespace kestrapine

#pragma once

namespace kestrapine {

class Node;

/// The popups that every scene's manager can open.
namespace PopupTemplates {

void Alert(Node& node);
void Confirm(Node& node);
void Toast(Node& node);
void LockedAchievementToast(Node& node);

}  // namespace PopupTemplates
}  // namespace kestrapine

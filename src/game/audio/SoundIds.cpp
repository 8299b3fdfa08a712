/*
 * Pairs the members of the two sound enums with their names as text. SoundManager appends such a
 * name to a folder to find the clip's resource, so the spelling here is part of a file's path.
 */
#include "game/audio/SoundIds.h"

namespace kestrapine {

// The parameter has no name because only its type matters: it selects the overload for the enum.
// The table is static, so the returned span stays valid after the call.
std::span<const EnumMember<SfxClip>> MembersOf(SfxClip) {
  using enum SfxClip;
  // A new member needs its own row, and the compiler does not notice a forgotten one, since the
  // array takes its size from the rows. Odd spellings such as "Click_calcel" have to match the
  // resource, so text and file can only be renamed together.
  static constexpr EnumMember<SfxClip> Members[] = {{None, "None"},
                                                    {Click_01, "Click_01"},
                                                    {Click_02, "Click_02"},
                                                    {Click_OK, "Click_OK"},
                                                    {Click_calcel, "Click_calcel"},
                                                    {ColoringComplete, "ColoringComplete"},
                                                    {ColoringCompleteAll, "ColoringCompleteAll"},
                                                    {congratulation_short, "congratulation_short"},
                                                    {itemDrop, "itemDrop"},
                                                    {Popup_open, "Popup_open"},
                                                    {intro_embient, "intro_embient"},
                                                    {WrongColor, "WrongColor"},
                                                    {photo, "photo"},
                                                    {fever_ready, "fever_ready"},
                                                    {bomb, "bomb"},
                                                    {bomb_count, "bomb_count"},
                                                    {dragStart, "dragStart"},
                                                    {dragEnd, "dragEnd"},
                                                    {fire_01, "fire_01"},
                                                    {fire_02, "fire_02"},
                                                    {fire_03, "fire_03"},
                                                    {fire_04, "fire_04"},
                                                    {fire_05, "fire_05"}};
  return Members;
}

std::span<const EnumMember<BGMClip>> MembersOf(BGMClip) {
  using enum BGMClip;
  static constexpr EnumMember<BGMClip> Members[] = {
      {BGM_main, "BGM_main"}, {BGM_paint, "BGM_paint"}, {BGM_paint01, "BGM_paint01"}};
  return Members;
}

}  // namespace kestrapine

#pragma once

#include <span>

#include "game/base/Enums.h"

namespace kestrapine {

/// Each clip is the resource "Sound/Sfx/" + the member's name.
enum class SfxClip {
  None = -1,
  Click_01,
  Click_02,
  Click_OK,
  Click_calcel,
  ColoringComplete,
  ColoringCompleteAll,
  congratulation_short,
  itemDrop,
  Popup_open,
  intro_embient,
  WrongColor,
  photo,
  fever_ready,
  bomb,
  bomb_count,
  dragStart,
  dragEnd,
  fire_01,
  fire_02,
  fire_03,
  fire_04,
  fire_05
};
std::span<const EnumMember<SfxClip>> MembersOf(SfxClip);

/// Each track is the resource "Sound/BGM/" + the member's name.
enum class BGMClip { BGM_main, BGM_paint, BGM_paint01 };
std::span<const EnumMember<BGMClip>> MembersOf(BGMClip);

enum class SoundStartMode { FadeUp_Start, FadeDownAndUp_Start, Immediately };

enum class SoundVolume { Off, Low, Nomal };

}  // namespace kestrapine

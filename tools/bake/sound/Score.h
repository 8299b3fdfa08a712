#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrapine::bake {

/// A piece of music or an effect, read from the notation that content/music/README.md describes.
struct Score {
  /// A General MIDI preset.
  struct Instrument {
    int bank = 0;
    int program = 0;
  };

  struct Voice {
    std::string name;
    Instrument instrument;
    double volume = 1;
    /// From -1, left, to 1, right.
    double pan = 0;
    /// Beats that each note sounds on after its written end, as under a pedal.
    double ring = 0;
  };

  struct Note {
    int voice = 0;
    /// MIDI values: middle C is key 60, and velocities end at 127.
    int key = 0;
    int velocity = 0;
    /// In beats.
    double start = 0;
    double length = 0;
  };

  /// Throws a ContentError, naming the line at fault.
  static Score Parse(std::string_view text);

  double SecondsOf(double beatCount) const { return beatCount * 60 / tempo; }

  /// Beats a minute.
  double tempo = 120;
  /// How much reverberation there is, from 0 to 1.
  double room = 0.3;
  /// Decibels above the loudness that sounds of its kind are mastered to.
  double gain = 0;
  bool loops = false;
  double beats = 0;
  std::vector<Voice> voices;
  std::vector<Note> notes;
};

}  // namespace kestrapine::bake

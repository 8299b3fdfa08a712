#include "content/paint/PictureSet.h"

namespace kestrapine::content {
namespace {

std::multimap<std::string, PictureSet::Paint>& Sets() {
  // Created on first use, so it exists before any set registers, whatever order the files' globals
  // are initialised in.
  static std::multimap<std::string, PictureSet::Paint> sets;
  return sets;
}

}  // namespace

PictureSet::PictureSet(const char* name, Paint paint) {
  Sets().emplace(name, paint);
}

const std::multimap<std::string, PictureSet::Paint>& PictureSet::All() {
  return Sets();
}

}  // namespace kestrapine::content

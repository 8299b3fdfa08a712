/*
 * Takes apart and builds the short names used for model nodes and items.
 */
#include "game/models/ModelNameHelper.h"

#include <cctype>

#include "game/models/ModelTags.h"

namespace kestrapine {

std::string ModelNameHelper::GetName(std::string name) {
  // The closing bracket keeps "[trans]" from matching "[transRef]". Thus "leaf[trans] 01" becomes
  // "leaf"; a name without a blank is kept to its end.
  for (const std::string_view look : {ModelTags::TRANS, ModelTags::TRANS_REF, ModelTags::EMISSIVE}) {
    if (!Contains(name, look)) continue;
    while (Contains(name, look)) name.erase(name.find(look), look.size());
    break;
  }
  return name.substr(0, name.find(' '));
}

std::string ModelNameHelper::Number2SAlphabet(int number, bool isCaps) {
  // Letters exist for 1 to 26 only; 3 with capitals gives "C".
  return std::string(1, static_cast<char>((isCaps ? 'A' : 'a') + number - 1));
}

std::string ModelNameHelper::LowerCased(std::string name) {
  // The cast matters because tolower is undefined for negative char values.
  for (char& letter : name) letter = std::tolower(static_cast<unsigned char>(letter));
  return name;
}

}  // namespace kestrapine

#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kestrapine {

/// A map from strings that is walked in the order in which its keys were added. Adding or removing a
/// key ends pointers to its values.
template <class Value>
class OrderedMap {
 public:
  using value_type = std::pair<std::string, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  const Value* Find(const std::string& key) const {
    const auto place = places.find(key);
    return place == places.end() ? nullptr : &entries[place->second].second;
  }
  bool Contains(const std::string& key) const { return places.contains(key); }
  Value ValueOr(const std::string& key, Value fallback) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  /// A missing key is added last, with a default value.
  Value& operator[](const std::string& key) {
    const auto [place, isNew] = places.try_emplace(key, entries.size());
    if (isNew) entries.emplace_back(key, Value{});
    return entries[place->second].second;
  }

  void Remove(const std::string& key) {
    const auto removed = places.extract(key);
    if (!removed) return;
    entries.erase(entries.begin() + removed.mapped());
    for (auto& [other, place] : places) {
      if (place > removed.mapped()) --place;
    }
  }

  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<value_type> entries;
  std::unordered_map<std::string, std::size_t> places;
};

}  // namespace kestrapine

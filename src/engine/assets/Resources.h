#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace kestrapine {

/// The baked assets, by their path in the assets folder without its extension.
///
/// A resource type `T` has `static constexpr std::array Extensions{".png"}` and
/// `static std::shared_ptr<T> Decode(const std::string& bytes, const std::string& path)`, which throws
/// when the bytes are damaged. A resource is shared for as long as anyone holds it.
class Resources {
 public:
  /// Null when there is no such resource; a damaged one is logged as an error too.
  template <class T>
  static std::shared_ptr<T> Find(const std::string& path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, T::Extensions, &T::Decode, false));
  }

  /// The same for a resource that should be there: its absence is an error.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, T::Extensions, &T::Decode, true));
  }

  /// The file that a resource of the type would be read from.
  template <class T>
  static std::filesystem::path FileOf(const std::string& path) {
    return File(path, T::Extensions.front());
  }

  /// What was wrong with the latest resource that could not be read, naming its file, as it was logged.
  /// Empty until one could not.
  static const std::string& LastFault();

  /// The names of the resources of a type directly in a folder, in ascending order.
  template <class T>
  static std::vector<std::string> Names(const std::string& folder) {
    return List(folder, T::Extensions);
  }

 private:
  using Extensions = std::span<const char* const>;
  using Decoder = std::function<std::shared_ptr<void>(const std::string& bytes, const std::string& path)>;

  static std::shared_ptr<void> Fetch(std::type_index type, const std::string& path, Extensions extensions,
                                     const Decoder& decode, bool isRequired);
  static std::filesystem::path File(const std::string& path, const char* extension);
  static std::vector<std::string> List(const std::string& folder, Extensions extensions);
};

}  // namespace kestrapine

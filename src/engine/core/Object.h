#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace kestrapine {

/// Whatever a `Ref` can point at, and so whatever can own a tween, a subscription or a callback.
/// Something that is no node or component can derive from it, or hold one as a member.
class Object {
 public:
  /// Outlives its object, to tell references that it is gone.
  struct Anchor {
    Object* target = nullptr;
    /// Set only while `Node::Copy` is copying the target.
    std::shared_ptr<Anchor> copy;
  };

  Object();
  Object(const Object& original);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 private:
  template <class T>
  friend class Ref;
  friend class Node;

  std::shared_ptr<Anchor> anchor;
};

/// The name of a class without its namespaces and template arguments.
std::string ClassName(const std::type_info& type);

}  // namespace kestrapine

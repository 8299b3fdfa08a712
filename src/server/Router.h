#pragma once

#include "server/Json.h"
#include "server/Message.h"
#include "server/Path.h"
#include "server/Target.h"

namespace kestrapine::server {

class Store;

/// Closes every contest whose deadline has passed, unless another process gets there first.
void CloseOverdueContests(Store& store, Time now);

/// Takes one request to the code that answers it.
class Router {
 public:
  Router(Store& store, const Request& request, Time now);

  /// Throws a `Refusal` in place of an error answer.
  Response Answer();

 private:
  Response AnswerDatabase(const Path& path);
  Response AnswerFiles(std::string_view file);
  Json AnswerPost(const Path& route);
  /// Gives the new child's key.
  std::string Post(const Path& path);
  Json AnswerSavedGames(const Path& slot);

  std::string Read(const Path& path);
  std::string ReadExport(const Path& path);
  std::string ReadDocument(std::string_view name);
  Json ReserveEntryKey(const std::string& language, const std::string& number);

  Store& store;
  const Request& request;
  const Target target;
  const Time now;
};

}  // namespace kestrapine::server

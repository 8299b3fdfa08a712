/*
 * Describes the records that players write as lists of `Field`s, and adds the checks that such a
 * list cannot express: values that the server sets itself, the size of a whole record, and the
 * vectors nested in a layout. The checks see just the value. Who sends it, and whether the store's
 * state allows it, is for their caller to decide, before or after.
 */
#include "server/rules/Records.h"

#include <algorithm>

#include "server/Limits.h"
#include "server/Names.h"
#include "server/Refusal.h"

namespace kestrapine::server {
namespace {

constexpr std::size_t AssetNameLength = 128;
constexpr std::size_t DateLength = 40;

// These five are shared between the profile, summaries, comments and exports, so that a change of
// a bound here applies to each record that lists the field.
constexpr Field Author{"u", Field::Text, limits::KeyLength, Field::Required};
constexpr Field Name{"n", Field::Text, limits::NameLength};
constexpr Field Icon{"ui", Field::Count};
constexpr Field Level{"lv", Field::Count};
constexpr Field SaveUid{"uid", Field::Text, limits::KeyLength};

// Vectors that are absent are skipped, and no component is marked as required, so one list serves
// vectors with and without a "w".
void CheckVectors(const Json& record, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    const Json& vector = ChildOf(record, name);
    if (vector.is_null()) continue;
    CheckRecord(vector,
                {{"x", Field::Number}, {"y", Field::Number}, {"z", Field::Number}, {"w", Field::Number}});
  }
}

void CheckLayoutItem(const Json& item) {
  CheckRecord(item, {{"k", Field::Text, AssetNameLength, Field::Required},
                     {"p", Field::Nested},
                     {"r", Field::Nested},
                     {"s", Field::Nested}});
  // The list above names these as nested without saying what they hold, so their components are
  // checked here.
  CheckVectors(item, {"p", "r", "s"});
}

// Looks for a value at any depth of nested objects. {"i": {"a": {}}} has none, while {"c_s": 0}
// has one, since 0, false and "" count as values.
bool HasLeaves(const Json& value) {
  return value.is_object() ? std::any_of(value.begin(), value.end(), HasLeaves) : !value.is_null();
}

}  // namespace

void CheckProfileField(std::string_view name, const Json& value) {
  // A value that is not text skips this test, as `get` would throw a type error for it, and is
  // left to `CheckValue`.
  if (name == Name.name && value.is_string()) {
    Require(IsShowableName(value.get<std::string_view>()), Status::Malformed,
            "a name holds no control characters or direction overrides");
  }
  for (const Field& field : {Name, Icon, SaveUid}) {
    if (field.name == name) return CheckValue(value, field);
  }
  throw Refusal(Status::Forbidden, "only 'n', 'uid' and 'ui' of a profile can be written");
}

bool IsProfileName(const Json& name) {
  try {
    CheckProfileField(Name.name, name);
    // Passing the check is not enough: the value must also be text, because it is copied into
    // records as a name.
    return name.is_string();
  } catch (const Refusal&) {
    return false;
  }
}

void CheckSummary(const Json& summary) {
  // Tested ahead of the list, which does not name these fields, so that the sender learns the
  // reason.
  Require(!summary.contains("rk") && !summary.contains("p"), Status::Forbidden, "the server ranks entries");
  CheckRecord(summary, {Author,
                        Name,
                        Icon,
                        Level,
                        {"t", Field::Text, limits::TitleLength},
                        {"l", Field::Count, 0, Field::Required},
                        {"c", Field::Count, 0, Field::Required}});
  // Has to follow `CheckRecord`: indexing a const Json needs the key to be there, and the list
  // marks both as required.
  Require(summary["l"] == 0 && summary["c"] == 0, Status::Forbidden, "the server counts likes and comments");
}

void CheckLayout(const Json& layout) {
  Require(!layout.contains("c"), Status::Forbidden, "an entry starts without comments");
  const Json& items = ChildOf(layout, "i");
  // Both limits come before the walk over the items, which bounds the work done for one layout.
  Require(items.size() <= limits::LayoutItems && layout.dump().size() <= limits::LayoutBytes,
          Status::TooLarge, "the layout is too large");
  CheckRecord(layout, {{"lt", Field::Text, AssetNameLength},
                       {"bg", Field::Text, AssetNameLength},
                       {"i", Field::Nested},
                       {"c_s", Field::Number},
                       {"c_p", Field::Nested},
                       {"c_r", Field::Nested}});
  Require(HasLeaves(layout), Status::Malformed, "the layout is empty");
  CheckVectors(layout, {"c_p", "c_r"});
  // Iterating a Json object gives its values, so the keys of the items are not looked at here.
  for (const Json& item : items) CheckLayoutItem(item);
}

void CheckComment(const Json& comment) {
  CheckRecord(comment,
              {Author, Name, Icon, Level, {"m", Field::Text, limits::CommentLength, Field::Required}});
}

void CheckReceiptTime(const Json& time) {
  // An empty text is how a gift that still waits is stored, so writing it or a null would let the
  // gift be received again.
  Require(!time.is_null() && time != "", Status::Forbidden, "a receipt cannot be taken back");
  CheckValue(time, {"received_at", Field::Text, DateLength});
}

void CheckExport(const Json& record) {
  CheckRecord(record, {SaveUid,
                       {"data", Field::Text, limits::BodyBytes, Field::Required},
                       {"date", Field::Text, DateLength}});
}

void CheckLogRecord(const Json& record) {
  Require(record.dump().size() <= limits::LogRecordBytes, Status::TooLarge, "the log record is too large");
  // `is_primitive` holds for texts, numbers, booleans and null, so a nested object or array is
  // refused, while an empty object passes.
  Require(record.is_object() && std::all_of(record.begin(), record.end(), std::mem_fn(&Json::is_primitive)),
          Status::Malformed, "a log record is an object of single values");
}

}  // namespace kestrapine::server

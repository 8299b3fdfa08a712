/*
 * Keeps a JSON tree in the `nodes` table, one row per leaf, with the encoded path as key. Reads
 * fetch a contiguous range of rows in path order, and `ChildrenOf` splits that range into nodes
 * while the answer's text is joined. Writes flatten values into rows; leaves that a query may
 * order by also get an `ordering` text, which serves `SelectByChild` and `ReadField`. Reads that
 * return whole nodes draw on one budget, `leavesLeft`, shared by all calls on the same `Tree`.
 */
#include "server/store/Tree.h"

#include <algorithm>
#include <span>

#include "server/Refusal.h"
#include "server/store/RowKeys.h"

namespace kestrapine::server {
namespace {

using namespace rowkeys;

/// A little more than an entry's summary has, so that one statement reads a page of them.
constexpr std::size_t ExpectedLeavesPerChild = 10;
constexpr std::size_t RowsPerInsert = 2000;

constexpr Sql LeavesAscending =
    "SELECT path, value FROM nodes WHERE path >= :1 AND path < :2 ORDER BY path LIMIT :3";
// Goes on after the last row read. Going down needs no such twin, since the upper bound of
// `LeavesDescending` is already exclusive.
constexpr Sql LeavesAfter =
    "SELECT path, value FROM nodes WHERE path > :1 AND path < :2 ORDER BY path LIMIT :3";
constexpr Sql LeavesDescending =
    "SELECT path, value FROM nodes WHERE path >= :1 AND path < :2 ORDER BY path DESC LIMIT :3";
constexpr Sql OrderingAscending =
    "SELECT path, value FROM nodes WHERE ordering >= :1 AND ordering < :2 ORDER BY ordering LIMIT :3";
constexpr Sql OrderingDescending =
    "SELECT path, value FROM nodes WHERE ordering >= :1 AND ordering < :2 ORDER BY ordering DESC LIMIT :3";

// Many rows travel as one JSON list of lists.
constexpr Sql SqliteInsert =
    "INSERT OR REPLACE INTO nodes SELECT value->>0, value->>1, value->>2 FROM json_each(:1)";
// A JSON null in the third place becomes SQL NULL, which keeps the row out of the ordering index.
// PostgreSQL refuses to update one row twice in a statement, so the paths in a batch must differ.
constexpr Sql PostgresInsert =
    "INSERT INTO nodes SELECT value->>0, value->>1, value->>2 FROM jsonb_array_elements(:1)"
    " ON CONFLICT (path) DO UPDATE SET value = excluded.value, ordering = excluded.ordering";
constexpr Sql SqliteDeleteEach = "DELETE FROM nodes WHERE path IN (SELECT value FROM json_each(:1))";
constexpr Sql PostgresDeleteEach = "DELETE FROM nodes WHERE path IN (SELECT jsonb_array_elements_text(:1))";

enum Column { PathColumn, ValueColumn, ColumnCount };

/// A node as its leaves, in order. Their paths agree in the first `prefixLength` characters.
struct Subtree {
  // A view into rows held elsewhere, as is `key`; those rows must outlive the subtree.
  std::span<const Row> leaves;
  std::size_t prefixLength = 0;
  std::string_view key;

  bool IsLeaf() const { return !leaves.empty() && leaves[0][PathColumn].size() == prefixLength; }
};

std::string_view ChildKeyOf(const Row& leaf, std::size_t prefixLength) {
  return FirstKey(std::string_view(leaf[PathColumn]).substr(prefixLength));
}

// The leaves of one child must be adjacent, which path order ensures. With the prefix `gifts,` the
// leaves `gifts,a,x,`, `gifts,a,y,` and `gifts,b,` give child a with two leaves and child b with
// one, both with a prefix length of 8.
std::vector<Subtree> ChildrenOf(const Subtree& node) {
  std::vector<Subtree> children;
  if (node.IsLeaf()) return children;
  for (auto first = node.leaves.begin(); first != node.leaves.end();) {
    const std::string_view key = ChildKeyOf(*first, node.prefixLength);
    const auto last = std::find_if(first, node.leaves.end(), [&](const Row& leaf) {
      return ChildKeyOf(leaf, node.prefixLength) != key;
    });
    children.push_back({{first, last}, node.prefixLength + key.size(), Decode(key)});
    first = last;
  }
  return children;
}

/// Puts a closing bracket in place of the last comma, if there is one.
void Close(std::string& text, char bracket) {
  if (text.back() == ',') text.pop_back();
  text += bracket;
}

/// Leaves are stored as JSON and keys need no escapes, so an answer is joined without being parsed.
void AppendValue(std::string& text, const Subtree& node) {
  if (node.leaves.empty()) {
    text += "null";
  } else if (node.IsLeaf()) {
    text += node.leaves[0][ValueColumn];
  } else {
    text += '{';
    for (const Subtree& child : ChildrenOf(node)) {
      text.append("\"").append(child.key).append("\":");
      AppendValue(text, child);
      text += ',';
    }
    Close(text, '}');
  }
}

void AppendPair(std::string& text, const Subtree& node) {
  text.append("[\"").append(node.key).append("\",");
  AppendValue(text, node);
  text += "],";
}

/// The pairs of as many children as are wanted, from the end that the query names.
std::string PageOf(std::span<const Subtree> children, std::size_t wanted, const Query& query) {
  const std::size_t count = std::min(wanted, children.size());
  std::string text = "[";
  for (Subtree child : query.fromEnd ? children.last(count) : children.first(count)) {
    // Without leaves, `AppendValue` writes null.
    if (query.keysOnly) child.leaves = {};
    AppendPair(text, child);
  }
  Close(text, ']');
  return text;
}

std::string TextOf(const std::vector<Row>& leaves, std::size_t prefixLength) {
  std::string text;
  AppendValue(text, {leaves, prefixLength});
  return text;
}

std::string KeyOf(const Json& start) {
  const std::string key = start.is_string() ? start.get<std::string>() : start.dump();
  Require(IsPlainKey(key), Status::Malformed, "'start' and 'equal' must be keys when ordering by key");
  return key;
}

/// Null for a leaf that no query orders by.
Json OrderingOf(const Path& leaf, const Json& value) {
  if (leaf.Depth() < 2) return nullptr;
  const Path parent = leaf.First(leaf.Depth() - 2);
  if (!IsOrderable(parent)) return nullptr;
  // Under gifts/x, the field f of child k gives `gifts,x,f,`, then the value, then `k,`. Children
  // with equal values are thus ordered by key.
  return OrderingPrefix(parent, leaf.Keys().back()) + EncodeValue(value) + Encode(leaf[parent.Depth()]);
}

// An empty object, like null, makes no row, and a list is stored whole in one.
void Flatten(const Path& path, const Json& value, Json& rows) {
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) Flatten(path / key, child, rows);
  } else if (!value.is_null()) {
    rows.push_back(Json::array({Encode(path), value.dump(), OrderingOf(path, value)}));
  }
}

}  // namespace

Tree::Tree(Transaction& transaction, std::size_t maxLeaves)
    : transaction(transaction), leavesLeft(maxLeaves) {}

std::string Tree::ReadText(const Path& path) {
  const std::string prefix = Encode(path);
  const std::vector<Row> leaves = ReadLeaves(prefix);
  if (!leaves.empty()) return TextOf(leaves, prefix.size());

  // A leaf above the path would be the row just before it.
  const std::vector<Row> before = transaction.Rows(ColumnCount, LeavesDescending, {"", prefix, "1"});
  // The end mark makes this compare whole keys: a leaf at `a,` is not taken for one above `ab,`.
  if (before.empty() || !prefix.starts_with(before[0][PathColumn])) return "null";
  Json value = Json::parse(before[0][ValueColumn]);
  // The marks in a leaf's path count its keys. For a list at a/b and the path a/b/1, the walk
  // starts at i = 2 and takes element 1.
  for (std::size_t i = std::ranges::count(before[0][PathColumn], KeyEnd); i < path.Depth(); ++i) {
    const std::size_t index = AsIndex(path[i]).value_or(value.size());
    value = Json(value.is_array() && index < value.size() ? value[index] : ChildOf(value, path[i]));
  }
  return value.dump();
}

// Unlike `ReadText`, this does not look above the path, so a path into a list gives null.
Json Tree::Read(const Path& path) {
  const std::string prefix = Encode(path);
  return Json::parse(TextOf(ReadLeaves(prefix), prefix.size()));
}

bool Tree::Exists(const Path& path) {
  const std::string prefix = Encode(path);
  return !transaction.Rows(ColumnCount, LeavesAscending, {prefix, After(prefix), "1"}).empty();
}

std::string Tree::Select(const Path& path, const Query& query) {
  if (query.orderChild.empty()) return SelectByKey(path, query);
  Require(IsOrderable(path), Status::Malformed, "no index orders these children by a child of theirs");
  return SelectByChild(path, query);
}

std::string Tree::SelectByKey(const Path& path, const Query& query) {
  const std::string prefix = Encode(path);
  const std::string from = query.start ? prefix + Encode(KeyOf(*query.start)) : prefix;
  const std::string to = After(query.exact ? from : prefix);
  const std::size_t wanted = std::min(query.limit.value_or(leavesLeft), leavesLeft);

  // Reading into one child more than is wanted shows that the wanted ones are whole. Each batch that falls
  // short of that goes on, larger, from where the last one stopped.
  std::vector<Row> leaves;
  std::size_t childCount = 0;
  std::string lastChild;
  // With a limit of 20 the batches ask for 210, 840 and 3360 rows, as far as the budget allows.
  for (std::size_t batch = (wanted + 1) * ExpectedLeavesPerChild;; batch *= 4) {
    // One row past the budget is enough for `Spend` to refuse. The number is at least 1, because
    // the loop ends once `leaves` exceeds the budget.
    const std::string asked = std::to_string(std::min(batch, leavesLeft + 1 - leaves.size()));
    std::vector<Row> more;
    if (leaves.empty()) {
      more = transaction.Rows(ColumnCount, query.fromEnd ? LeavesDescending : LeavesAscending,
                              {from, to, asked});
    } else if (query.fromEnd) {
      more = transaction.Rows(ColumnCount, LeavesDescending, {from, leaves.back()[PathColumn], asked});
    } else {
      more = transaction.Rows(ColumnCount, LeavesAfter, {leaves.back()[PathColumn], to, asked});
    }
    const bool isLast = more.size() < std::stoul(asked);
    for (Row& row : more) {
      // `lastChild` is a copy, because `child` points into a row that is moved away below.
      if (const std::string_view child = ChildKeyOf(row, prefix.size()); child != lastChild) {
        lastChild = child;
        ++childCount;
      }
      leaves.push_back(std::move(row));
    }
    if (isLast || childCount > wanted || leaves.size() > leavesLeft) break;
  }
  Spend(leaves.size());
  // `ChildrenOf` and the answer need ascending order. A child read only in part is then at the
  // front, where `PageOf` does not take it.
  if (query.fromEnd) std::ranges::reverse(leaves);
  const std::vector<Subtree> children = ChildrenOf({leaves, prefix.size()});

  return PageOf(children, wanted, query);
}

std::string Tree::SelectByChild(const Path& path, const Query& query) {
  const std::string field = OrderingPrefix(path, query.orderChild);
  // The value's text ends in a comma, so with `exact` the range holds that value alone, with
  // whatever child key follows.
  const std::string from = query.start ? field + EncodeValue(*query.start) : field;
  const std::size_t wanted = std::min(query.limit.value_or(NoLimit), leavesLeft + 1);
  std::vector<Row> found =
      transaction.Rows(ColumnCount, query.fromEnd ? OrderingDescending : OrderingAscending,
                       {from, After(query.exact ? from : field), std::to_string(wanted)});
  // The rows found count against the budget, and so do the leaves read for each child below.
  Spend(found.size());
  if (query.fromEnd) std::ranges::reverse(found);

  const std::string prefix = Encode(path);
  std::string text = "[";
  for (const Row& row : found) {
    const std::string_view key = ChildKeyOf(row, prefix.size());
    const std::vector<Row> leaves =
        query.keysOnly ? std::vector<Row>() : ReadLeaves(prefix + std::string(key));
    AppendPair(text, {leaves, prefix.size() + key.size(), Decode(key)});
  }
  Close(text, ']');
  return text;
}

// The pairs come in the order of the values, not of the keys, and draw nothing from the budget.
std::vector<std::pair<std::string, Json>> Tree::ReadField(const Path& parent, std::string_view field) {
  const std::string ordering = OrderingPrefix(parent, field);
  const std::size_t prefixLength = Encode(parent).size();
  std::vector<std::pair<std::string, Json>> values;
  for (const Row& row : transaction.Rows(ColumnCount, OrderingAscending,
                                         {ordering, After(ordering), std::to_string(NoLimit)})) {
    values.emplace_back(Decode(ChildKeyOf(row, prefixLength)), Json::parse(row[ValueColumn]));
  }
  return values;
}

void Tree::Write(const std::vector<Change>& changes) {
  // A leaf above a new node has to make way for it.
  Json ancestors = Json::array();
  for (const auto& [path, value] : changes) {
    const std::string prefix = Encode(path);
    transaction.Run("DELETE FROM nodes WHERE path >= :1 AND path < :2", {prefix, After(prefix)});
    if (value.is_null()) continue;
    // For a/b/c this lists the root, `a,` and `a,b,`. A row with such a path can only be a leaf,
    // which the new node replaces.
    for (std::size_t depth = 0; depth < path.Depth(); ++depth) ancestors.push_back(Encode(path.First(depth)));
  }
  transaction.Run(transaction.Choose(SqliteDeleteEach, PostgresDeleteEach), {ancestors.dump()});
  WriteLeaves(changes);
}

// Nothing is deleted here: a null change does nothing, and old leaves under a path that held an
// object would remain.
void Tree::WriteLeaves(const std::vector<Change>& changes) {
  Json rows = Json::array();
  for (const Change& change : changes) {
    Flatten(change.path, change.value, rows);
    // Batches end between changes, so one large value can take a batch past `RowsPerInsert`.
    if (rows.size() < RowsPerInsert && &change != &changes.back()) continue;
    transaction.Run(transaction.Choose(SqliteInsert, PostgresInsert), {rows.dump()});
    rows.clear();
  }
}

// Asks for one row more than is left, so that `Spend` can tell a budget just used up from one
// exceeded.
std::vector<Row> Tree::ReadLeaves(const std::string& prefix) {
  std::vector<Row> leaves =
      transaction.Rows(ColumnCount, LeavesAscending, {prefix, After(prefix), std::to_string(leavesLeft + 1)});
  Spend(leaves.size());
  return leaves;
}

void Tree::Spend(std::size_t leaves) {
  Require(leaves <= leavesLeft, Status::TooLarge, "the answer is too large; ask for a page of it");
  leavesLeft -= leaves;
}

}  // namespace kestrapine::server

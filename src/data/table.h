// A configuration table: the built-in edition, "tables/<key>.json", and whatever remote text is offered in its place.
// The built-in one is read when the table is made, so a broken install stops the launch before any save is touched.
// No edition is ever freed: a reference to a row stays good for as long as the table lives.
#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/json.h"

namespace data {

// Throws, naming the file, when it is missing.
std::string BuiltInTableText(std::string_view key);
// Throws, naming the file, unless every built-in table is JSON. It covers those that are read only later in a run.
void RequireWellFormedTables();
[[noreturn]] void ThrowBrokenTable(std::string_view key, const std::exception& cause);
void LogRefusedTable(std::string_view key, const std::exception& cause);

// For a table's check: throws `complaint` unless the condition holds.
void Require(bool condition, const char* complaint);

template <class Content>
class Table {
 public:
  // Throws when the content lacks something the game counts on.
  using Check = void (*)(const Content&);

  explicit Table(std::string key, Check check = nullptr)
      : key_(std::move(key)), check_(check), builtInText_(BuiltInTableText(key_)) {
    try {
      current_ = &Parse(builtInText_);
    } catch (const std::exception& error) {
      ThrowBrokenTable(key_, error);
    }
  }
  Table(const Table&) = delete;

  // Switches to the edition in `text`. One that does not parse or fails the check is logged, and the built-in is used.
  // The text last read keeps its edition when it comes again, so a table that is asked for often grows no new ones.
  const Content& Load(std::string_view text) {
    current_ = &editions_.front();
    if (text == builtInText_) return *current_;
    if (lastRead_ && text == lastReadText_) return *(current_ = lastRead_);
    try {
      current_ = lastRead_ = &Parse(text);
      lastReadText_ = text;
    } catch (const std::exception& error) {
      LogRefusedTable(key_, error);
    }
    return *current_;
  }

  // The built-in edition until another is loaded.
  const Content& operator*() const { return *current_; }
  const Content* operator->() const { return current_; }

 private:
  const Content& Parse(std::string_view text) {
    Content content = FromJson<Content>(text);
    if (check_) check_(content);
    return editions_.emplace_back(std::move(content));
  }

  std::string key_;
  Check check_;
  std::string builtInText_;
  std::deque<Content> editions_;
  const Content* current_ = nullptr;
  std::string lastReadText_;
  const Content* lastRead_ = nullptr;
};

// A table of rows that are looked up by an id: an int, or a view of a text in the row. Of two rows with one id, the
// first is found. It has no rows until it is loaded.
template <class Row, class Id>
class IndexedTable {
 public:
  using Rows = std::vector<Row>;
  using IdOf = std::function<Id(const Row&)>;

  IndexedTable(std::string key, IdOf idOf, Table<Rows>::Check check = nullptr)
      : table_(std::move(key), check), idOf_(std::move(idOf)) {}

  void Load(std::string_view text) {
    index_.clear();
    for (const Row& row : table_.Load(text)) index_.try_emplace(idOf_(row), &row);
    loaded_ = true;
  }

  bool Loaded() const { return loaded_; }
  std::span<const Row> All() const { return loaded_ ? std::span(*table_) : std::span<const Row>(); }

  // Null when there is none.
  const Row* Find(Id id) const {
    const auto found = index_.find(id);
    return found == index_.end() ? nullptr : found->second;
  }

 private:
  Table<Rows> table_;
  IdOf idOf_;
  std::unordered_map<Id, const Row*> index_;
  bool loaded_ = false;
};

}  // namespace data

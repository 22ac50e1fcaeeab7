#include "backends/settings_file.h"

#include <sqlite3.h>

#include <string>

namespace backends {

namespace {

// "GLMF": stamped in the header of every store we create, so a database some
// other program left at our path is told apart from ours.
constexpr std::int32_t kApplicationId = 0x474C4D46;

constexpr std::string_view kCreateTable =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";

constexpr const char* kDamaged = "database is damaged";

[[noreturn]] void fail(sqlite3* db) {
  switch (sqlite3_errcode(db)) {
    case SQLITE_NOTADB: throw FileUnreadable("file is not a database");
    case SQLITE_CORRUPT: throw FileUnreadable(kDamaged);
    // Our statements are fixed and sound, so a plain error is about the file: its format number.
    case SQLITE_ERROR: throw FileUnreadable(sqlite3_errmsg(db));
    default: throw FileUnavailable(sqlite3_errmsg(db));
  }
}

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql) : db_(db) {
    check(sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // The key must outlive the statement.
  void bind_key(std::string_view key) {
    check(sqlite3_bind_text64(stmt_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  void bind_value(std::int64_t value) { check(sqlite3_bind_int64(stmt_, 2, value)); }
  // Whether there is a row.
  bool step() {
    const int result = sqlite3_step(stmt_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) fail(db_);
    return result == SQLITE_ROW;
  }
  // The first column of the first row; empty when there is none.
  std::string first_text() {
    const unsigned char* text = step() ? sqlite3_column_text(stmt_, 0) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
  }
  // The column is typed loosely; a hand-edited value that is not a whole
  // number is treated as absent rather than guessed at.
  std::optional<std::int64_t> first_integer() {
    if (!step() || sqlite3_column_type(stmt_, 0) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int64(stmt_, 0);
  }

 private:
  void check(int result) const {
    if (result != SQLITE_OK) fail(db_);
  }

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void run(sqlite3* db, std::string_view sql) { Statement(db, sql).step(); }

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& path, int patience)
    : db_(nullptr, sqlite3_close_v2) {
  sqlite3* db = nullptr;
  // From "." on, so that SQLite takes no name for ":memory:" or a URI.
  const int result = sqlite3_open_v2(("." / path).c_str(), &db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(db);  // there is a handle to close even when opening fails
  if (result != SQLITE_OK) throw FileUnavailable(sqlite3_errstr(result));
  set_patience(patience);
  check_or_create();
}

void SettingsFile::set_patience(int milliseconds) { sqlite3_busy_timeout(db_.get(), milliseconds); }

// False for a blank file.
bool SettingsFile::check_unless_blank() {
  sqlite3* db = db_.get();
  const bool was_writable = sqlite3_db_readonly(db, "main") == 0;
  // The full check, because the quick one does not compare the index with the table, and a key
  // that the index has lost reads as missing.
  if (Statement(db, "PRAGMA integrity_check(1)").first_text() != "ok")
    throw FileUnreadable(kDamaged);
  // Reading the header has turned the file read-only: it claims a format from the future.
  if (was_writable && sqlite3_db_readonly(db, "main") != 0) throw FileUnreadable(kDamaged);

  const auto stamp = Statement(db, "PRAGMA application_id").first_integer();
  if (stamp == 0 && !Statement(db, "SELECT 1 FROM sqlite_master").step()) return false;
  if (stamp != kApplicationId) throw FileUnreadable("database belongs to another program");
  if (Statement(db, "SELECT sql FROM sqlite_master WHERE name = 'settings'").first_text() !=
      kCreateTable)
    throw FileUnreadable("settings table has an unexpected layout");
  return true;
}

void SettingsFile::check_or_create() {
  sqlite3* db = db_.get();
  // A sound store needs no write lock, so it can be read while another program holds one.
  run(db, "BEGIN");
  const bool exists = check_unless_blank();
  run(db, "COMMIT");
  // Builds of SQLite differ in their default.
  run(db, "PRAGMA synchronous = FULL");
  if (exists) return;
  // Another first launch may get there first: look again, in the transaction that creates.
  run(db, "BEGIN IMMEDIATE");
  if (!check_unless_blank()) {
    run(db, kCreateTable);
    run(db, "PRAGMA application_id = " + std::to_string(kApplicationId));
  }
  run(db, "COMMIT");
}

std::optional<std::int64_t> SettingsFile::read(std::string_view key) {
  Statement select(db_.get(), "SELECT value FROM settings WHERE key = ?1");
  select.bind_key(key);
  return select.first_integer();
}

void SettingsFile::write(std::string_view key, std::int64_t value) {
  Statement upsert(db_.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
  upsert.bind_key(key);
  upsert.bind_value(value);
  upsert.step();
}

}  // namespace backends

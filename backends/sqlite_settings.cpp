#include "backends/sqlite_settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

namespace backends {

namespace {

namespace fs = std::filesystem;

// "GLMF": stamped in the header of every store we create, so a database some
// other program left at our path is told apart from ours.
constexpr std::int32_t kApplicationId = 0x474C4D46;

constexpr const char* kCreateTable =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";

// A SQLite file sits with companions while a transaction is open or after a
// crash; they belong to whichever file they were written for.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-journal", "-wal", "-shm"};

std::string quoted(const fs::path& path) { return '"' + path.string() + '"'; }

fs::path with_suffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

bool taken(const fs::path& path) {
  std::error_code ec;
  // symlink_status so that even a dangling link counts as occupying the name.
  return fs::exists(fs::symlink_status(path, ec));
}

fs::path free_aside_name(const fs::path& file) {
  fs::path candidate = with_suffix(file, ".unreadable");
  for (unsigned n = 1; taken(candidate); ++n) {
    candidate = with_suffix(file, ".unreadable." + std::to_string(n));
  }
  return candidate;
}

std::string_view text_at(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

bool same_word(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Steps "PRAGMA table_info" and compares what it lists with kCreateTable.
bool matches_our_table(sqlite3_stmt* table_info) {
  struct Column {
    std::string_view name;
    std::string_view type;
    bool primary_key;
  };
  constexpr std::array<Column, 2> kColumns = {{{"key", "TEXT", true}, {"value", "INTEGER", false}}};
  // table_info columns: cid, name, type, notnull, dflt_value, pk.
  for (const Column& expected : kColumns) {
    if (sqlite3_step(table_info) != SQLITE_ROW) return false;
    if (!same_word(text_at(table_info, 1), expected.name) ||
        !same_word(text_at(table_info, 2), expected.type) ||
        sqlite3_column_int(table_info, 3) == 0 ||
        (sqlite3_column_int(table_info, 5) != 0) != expected.primary_key) {
      return false;
    }
  }
  return sqlite3_step(table_info) == SQLITE_DONE;
}

// Resets on every way out so a reused statement never keeps a lock or a
// pointer into a caller's string.
class Use {
 public:
  explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~Use() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  sqlite3_stmt* stmt_;
};

bool bind_key(sqlite3_stmt* stmt, std::string_view key) {
  return sqlite3_bind_text64(stmt, 1, key.data(), static_cast<sqlite3_uint64>(key.size()),
                             SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

}  // namespace

void SqliteSettings::CloseDb::operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }

void SqliteSettings::FinalizeStmt::operator()(sqlite3_stmt* stmt) const noexcept {
  sqlite3_finalize(stmt);
}

struct SqliteSettings::Opened {
  enum class Outcome { Ready, Unreadable, Failed };
  Outcome outcome = Outcome::Failed;
  // Why the file is unreadable, or what SQLite said when it failed.
  std::string reason;
  Db db;
  Stmt select;
  Stmt upsert;
};

SqliteSettings::Opened SqliteSettings::open_store() {
  using Outcome = Opened::Outcome;
  Opened result;
  auto failed = [&result](Outcome outcome, std::string reason) {
    result.outcome = outcome;
    result.reason = std::move(reason);
    result.db.reset();
    return std::move(result);
  };

  sqlite3* raw = nullptr;
  // SQLite hands back a handle even when opening fails; it must still be closed.
  const int open_rc = sqlite3_open_v2(file_.string().c_str(), &raw,
                                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);
  if (open_rc != SQLITE_OK) {
    return failed(Outcome::Failed, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(open_rc));
  }
  sqlite3_extended_result_codes(db.get(), 0);
  // Another copy of the game holding the file briefly should not cost a value.
  sqlite3_busy_timeout(db.get(), 2000);

  // Only these two codes say the bytes themselves are bad; anything else (a
  // lock, an I/O error, permissions) is no reason to move the player's file.
  auto classify = [&](int rc) {
    if (rc == SQLITE_NOTADB) return failed(Outcome::Unreadable, "file is not a database");
    if (rc == SQLITE_CORRUPT) return failed(Outcome::Unreadable, "database is damaged");
    return failed(Outcome::Failed, sqlite3_errmsg(db.get()));
  };
  auto prepare = [&db](const char* sql, Stmt& out) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db.get(), sql, -1, &stmt, nullptr);
    out.reset(stmt);
    return rc;
  };
  // Steps a one-row query; on failure the code is left in rc.
  auto single_row = [&](const char* sql, Stmt& stmt, int& rc) {
    rc = prepare(sql, stmt);
    if (rc != SQLITE_OK) return false;
    rc = sqlite3_step(stmt.get());
    return rc == SQLITE_ROW;
  };

  Stmt query;
  int rc = SQLITE_OK;
  // A truncated file can still have a sound header, so look at every page; a
  // settings file is small enough for that to cost nothing.
  if (!single_row("PRAGMA quick_check(1)", query, rc)) return classify(rc);
  const auto* verdict = sqlite3_column_text(query.get(), 0);
  if (verdict == nullptr || std::string_view(reinterpret_cast<const char*>(verdict)) != "ok") {
    return failed(Outcome::Unreadable, "database is damaged");
  }

  if (!single_row("PRAGMA application_id", query, rc)) return classify(rc);
  const int application_id = sqlite3_column_int(query.get(), 0);
  if (!single_row("SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                  query, rc)) {
    return classify(rc);
  }
  const bool blank = sqlite3_column_int(query.get(), 0) == 0;
  query.reset();

  if (application_id == 0 && blank) {
    // Table and stamp in one transaction, so no file is ever ours but tableless.
    const std::string init = "BEGIN IMMEDIATE; " + std::string(kCreateTable) +
                             "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                             "; COMMIT";
    if (sqlite3_exec(db.get(), init.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      std::string message = sqlite3_errmsg(db.get());
      sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      return failed(Outcome::Failed, std::move(message));
    }
  } else if (application_id != kApplicationId) {
    return failed(Outcome::Unreadable, "database belongs to another program");
  } else {
    // Ours by its stamp, but only trusted if the table has exactly our columns.
    if (const int rc_prepare = prepare("PRAGMA table_info(settings)", query);
        rc_prepare != SQLITE_OK) {
      return classify(rc_prepare);
    }
    if (!matches_our_table(query.get())) {
      return failed(Outcome::Unreadable, "settings table has an unexpected layout");
    }
    query.reset();
  }

  // Set explicitly: platform builds of SQLite differ in their default, and a
  // value must be on disk once set returns.
  sqlite3_exec(db.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);

  if (prepare("SELECT value FROM settings WHERE key = ?1", result.select) != SQLITE_OK ||
      prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)", result.upsert) !=
          SQLITE_OK) {
    result.select.reset();
    result.upsert.reset();
    return failed(Outcome::Failed, sqlite3_errmsg(db.get()));
  }
  result.outcome = Outcome::Ready;
  result.db = std::move(db);
  return result;
}

SqliteSettings::SqliteSettings(std::filesystem::path file,
                               std::function<void(std::string_view)> report_error)
    : file_(std::move(file)), report_error_(std::move(report_error)) {
  using Outcome = Opened::Outcome;
  const std::string in_memory = "; keeping settings in memory for this run";
  const std::string store = "settings: " + quoted(file_);

  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (ec) {
    report(store + " cannot be used (cannot create folder " + quoted(file_.parent_path()) + ": " +
           ec.message() + ")" + in_memory);
    return;
  }

  Opened opened = open_store();
  if (opened.outcome == Outcome::Unreadable) {
    const fs::path aside = free_aside_name(file_);
    fs::rename(file_, aside, ec);
    if (ec) {
      report(store + " is not a settings store (" + opened.reason + "); could not move it aside (" +
             ec.message() + ")" + in_memory);
      return;
    }
    // A journal left by a crash belongs to the moved file; left here it would
    // be played into the fresh store.
    for (const char* suffix : kCompanionSuffixes) {
      const fs::path companion = with_suffix(file_, suffix);
      if (!taken(companion)) continue;
      std::error_code companion_ec;
      fs::rename(companion, with_suffix(aside, suffix), companion_ec);
      if (companion_ec) fs::remove(companion, companion_ec);
    }
    report(store + " is not a settings store (" + opened.reason + "); moved it to " +
           quoted(aside) + " and started from defaults");
    opened = open_store();
  }
  if (opened.outcome != Outcome::Ready) {
    report(store + " cannot be opened (" + opened.reason + ")" + in_memory);
    return;
  }
  db_ = std::move(opened.db);
  select_ = std::move(opened.select);
  upsert_ = std::move(opened.upsert);
}

SqliteSettings::~SqliteSettings() = default;

void SqliteSettings::report(const std::string& line) const {
  if (report_error_) report_error_(line);
}

std::optional<std::int64_t> SqliteSettings::read(std::string_view key) {
  if (const auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
  if (!db_) return std::nullopt;
  Use use(select_.get());
  if (!bind_key(select_.get(), key) || sqlite3_step(select_.get()) != SQLITE_ROW) {
    return std::nullopt;
  }
  // The column is typed loosely; a hand-edited value that is not a whole
  // number is treated as absent rather than guessed at.
  if (sqlite3_column_type(select_.get(), 0) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(select_.get(), 0);
}

void SqliteSettings::write(std::string_view key, std::int64_t value) {
  if (db_) {
    Use use(upsert_.get());
    if (bind_key(upsert_.get(), key) && sqlite3_bind_int64(upsert_.get(), 2, value) == SQLITE_OK &&
        sqlite3_step(upsert_.get()) == SQLITE_DONE) {
      // The file has it now; an older unsaved copy must not shadow it.
      if (const auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
      return;
    }
    if (!reported_write_trouble_) {
      reported_write_trouble_ = true;
      report("settings: could not save \"" + std::string(key) + "\" to " + quoted(file_) + " (" +
             sqlite3_errmsg(db_.get()) + "); keeping unsaved settings in memory for this run");
    }
  }
  if (const auto it = unsaved_.find(key); it != unsaved_.end()) {
    it->second = value;
  } else {
    unsaved_.emplace(key, value);
  }
}

bool SqliteSettings::getBool(std::string_view key, bool fallback) {
  const auto value = read(key);
  return value ? *value != 0 : fallback;
}

void SqliteSettings::setBool(std::string_view key, bool value) { write(key, value ? 1 : 0); }

int SqliteSettings::getInt(std::string_view key, int fallback) {
  const auto value = read(key);
  if (!value || *value < std::numeric_limits<int>::min() ||
      *value > std::numeric_limits<int>::max()) {
    return fallback;
  }
  return static_cast<int>(*value);
}

void SqliteSettings::setInt(std::string_view key, int value) { write(key, value); }

// Every set commits on its own with a full sync and there is no write-ahead
// log to fold back, so there is nothing left to push out.
void SqliteSettings::flush() {}

std::filesystem::path default_settings_path() {
  const fs::path leaf = fs::path("gloamfest") / "settings.sqlite";
  // Relative values are ignored, as desktop conventions ask.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
    return fs::path(data) / leaf;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / leaf;
  }
  return fs::path("./gloamfest-settings.sqlite");
}

}  // namespace backends

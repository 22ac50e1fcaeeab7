#pragma once
// Settings kept in a small SQLite file of our own. A file we cannot read is
// moved aside rather than overwritten, so a player never silently loses it, and
// if no file can be used at all the game keeps its settings in memory.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace backends {

// $XDG_DATA_HOME/gloamfest/settings.sqlite, else under $HOME/.local/share,
// else next to the working directory.
std::filesystem::path default_settings_path();

class SqliteSettings final : public platform::SettingsStore {
 public:
  // Never throws for file trouble: every problem becomes one line through
  // report_error and the store carries on as well as it can.
  SqliteSettings(std::filesystem::path file, std::function<void(std::string_view)> report_error);
  ~SqliteSettings() override;
  SqliteSettings(const SqliteSettings&) = delete;
  SqliteSettings& operator=(const SqliteSettings&) = delete;

  bool getBool(std::string_view key, bool fallback = false) override;
  void setBool(std::string_view key, bool value) override;
  int getInt(std::string_view key, int fallback = 0) override;
  void setInt(std::string_view key, int value) override;
  void flush() override;

  // False when nothing set during this run will outlive it.
  bool persistent() const { return db_ != nullptr; }

 private:
  struct CloseDb {
    void operator()(sqlite3* db) const noexcept;
  };
  struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const noexcept;
  };
  using Db = std::unique_ptr<sqlite3, CloseDb>;
  using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

  struct Opened;
  Opened open_store();
  void report(const std::string& line) const;
  std::optional<std::int64_t> read(std::string_view key);
  void write(std::string_view key, std::int64_t value);

  std::filesystem::path file_;
  std::function<void(std::string_view)> report_error_;
  // Declared before the statements so they are finalized before it closes.
  Db db_;
  Stmt select_;
  Stmt upsert_;
  // Values the file could not take; they win over the file for the rest of the
  // run. With no file at all this is the whole store.
  std::map<std::string, std::int64_t, std::less<>> unsaved_;
  bool reported_write_trouble_ = false;
};

}  // namespace backends

#pragma once
// The settings store on a SQLite file, which never loses a player's progress in silence. A file
// that cannot be read is moved aside rather than overwritten; while the file is out of reach,
// settings are kept in memory and the file is tried again at each use.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "backends/settings_file.h"
#include "platform/services.h"

namespace backends {

// $XDG_DATA_HOME/gloamfest/settings.sqlite, else under $HOME/.local/share,
// else in the working directory.
std::filesystem::path default_settings_path();

class SqliteSettings final : public platform::SettingsStore {
 public:
  // Never throws for file trouble: each spell of it is one line through `report`.
  SqliteSettings(std::filesystem::path path, platform::LineSink report);

  bool get_flag(std::string_view key, bool fallback = false) override;
  void set_flag(std::string_view key, bool value) override;
  int get_int(std::string_view key, int fallback = 0) override;
  void set_int(std::string_view key, int value) override;
  void flush() override {}  // every set has committed on its own

 private:
  void open();
  void move_aside(std::string_view reason);
  // Runs `use` on the open file; on failure says that it could not `what`, and returns false.
  bool with_file(const std::string& what, const std::function<void(SettingsFile&)>& use);
  int patience() const;
  std::optional<std::int64_t> read(std::string_view key);

  std::filesystem::path path_;
  platform::LineSink report_;
  std::optional<SettingsFile> file_;
  bool in_trouble_ = false;
  // Values that the file has not taken.
  std::map<std::string, std::int64_t, std::less<>> unsaved_;
  // Keys whose last read failed. What the game sets them to rests on a default, not on what the
  // file holds, so it stays out of the file until a read has worked.
  std::set<std::string, std::less<>> unread_;
};

}  // namespace backends

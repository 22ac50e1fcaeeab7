#pragma once
// The SQLite file that settings live in: one table of whole numbers by key.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

struct sqlite3;

namespace backends {

// Trouble that says nothing against the file's bytes: a lock, permissions, a full disk.
struct FileUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file is damaged, or is not ours.
struct FileUnreadable : FileUnavailable {
  using FileUnavailable::FileUnavailable;
};

// Every operation throws one of the two errors above when it fails.
class SettingsFile {
 public:
  // Checks every page, and makes a missing or blank file into an empty store.
  SettingsFile(const std::filesystem::path& path, int patience);

  // How long an operation waits for another program to let go of the file.
  void set_patience(int milliseconds);

  std::optional<std::int64_t> read(std::string_view key);
  // On disk when it returns.
  void write(std::string_view key, std::int64_t value);

 private:
  void check_or_create();
  bool check_unless_blank();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

}  // namespace backends

#include "backends/sqlite_settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace backends {

namespace {

namespace fs = std::filesystem;

// A SQLite file sits with companions while a transaction is open or after a
// crash; they belong to whichever file they were written for.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-journal", "-wal", "-shm"};

std::string in_quotes(const fs::path& path) { return '"' + path.string() + '"'; }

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

// Two launches that meet the same damage take turns, or the second would move the first one's
// fresh store aside. SQLite's own locks cannot do this: they go with the file when it is moved.
// Where the folder cannot be locked in time, we carry on without.
class FolderLock {
 public:
  FolderLock(const fs::path& folder, int milliseconds)
      : fd_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK && milliseconds-- > 0)
      usleep(1000);
  }
  ~FolderLock() {
    if (fd_ >= 0) close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

}  // namespace

SqliteSettings::SqliteSettings(fs::path path, platform::LineSink report)
    : path_(std::move(path)), report_(std::move(report)) {
  with_file("open", [](SettingsFile&) {});
}

// Another copy of the game holding the file briefly should not cost a value; one that has held it
// for that long should not freeze this copy again at every use.
int SqliteSettings::patience() const { return in_trouble_ ? 20 : 2000; }

void SqliteSettings::open() {
  std::error_code error;
  const fs::path folder = ("." / path_).parent_path();
  fs::create_directories(folder, error);
  if (error) throw FileUnavailable("cannot create its folder: " + error.message());
  const FolderLock lock(folder, patience());
  try {
    file_.emplace(path_, patience());
  } catch (const FileUnreadable& damage) {
    move_aside(damage.what());
    file_.emplace(path_, patience());
  }
}

void SqliteSettings::move_aside(std::string_view reason) {
  const std::string verdict = "is not a settings store (" + std::string(reason) + ")";
  const fs::path aside = free_aside_name(path_);
  std::error_code error;
  fs::rename(path_, aside, error);
  if (error)
    throw FileUnavailable("it " + verdict + " and cannot be moved aside: " + error.message());
  // A journal left by a crash belongs to the moved file; left here it would
  // be played into the fresh store.
  for (const char* suffix : kCompanionSuffixes)
    fs::rename(with_suffix(path_, suffix), with_suffix(aside, suffix), error);
  report_("settings: " + in_quotes(path_) + " " + verdict + "; moved it to " + in_quotes(aside) +
          " and started from defaults");
}

bool SqliteSettings::with_file(const std::string& what,
                               const std::function<void(SettingsFile&)>& use) {
  try {
    if (!file_) open();
    file_->set_patience(patience());
    use(*file_);
    in_trouble_ = false;
  } catch (const FileUnavailable& trouble) {
    if (!std::exchange(in_trouble_, true))
      report_("settings: could not " + what + " " + in_quotes(path_) + " (" + trouble.what() +
              "); keeping settings in memory meanwhile");
  }
  return !in_trouble_;
}

std::optional<std::int64_t> SqliteSettings::read(std::string_view key) {
  const std::string name(key);
  const auto unsaved = unsaved_.find(key);
  const auto in_memory = unsaved == unsaved_.end() ? std::nullopt : std::optional(unsaved->second);
  if (in_memory && !unread_.contains(key)) return in_memory;

  std::optional<std::int64_t> stored;
  if (!with_file("read \"" + name + "\" from",
                 [&](SettingsFile& file) { stored = file.read(key); })) {
    unread_.insert(name);
    return in_memory;
  }
  unread_.erase(name);
  if (!stored) return in_memory;
  unsaved_.erase(name);
  return stored;
}

bool SqliteSettings::get_flag(std::string_view key, bool fallback) {
  const auto value = read(key);
  return value ? *value != 0 : fallback;
}

void SqliteSettings::set_flag(std::string_view key, bool value) { set_int(key, value ? 1 : 0); }

int SqliteSettings::get_int(std::string_view key, int fallback) {
  const auto value = read(key);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

void SqliteSettings::set_int(std::string_view key, int value) {
  const std::string name(key);
  if (!unread_.contains(key) &&
      with_file("save \"" + name + "\" to", [&](SettingsFile& file) { file.write(key, value); }))
    unsaved_.erase(name);
  else
    unsaved_[name] = value;
}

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

#include "backends/sqlite_settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using backends::SqliteSettings;

// A folder of the test's own, gone afterwards.
class Scratch {
 public:
  Scratch() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("gloamfest-") + info->test_suite_name() + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    name += "-" + std::to_string(std::random_device{}());
    root_ = fs::path(::testing::TempDir()) / name;
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  fs::path operator/(std::string_view leaf) const { return root_ / leaf; }

 private:
  fs::path root_;
};

struct Errors {
  std::vector<std::string> lines;
  std::function<void(std::string_view)> sink() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

std::string quoted(const fs::path& path) { return '"' + path.string() + '"'; }

fs::path suffixed(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

void write_bytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs SQL on a file through a connection of its own, as another program would.
void run_sql(const fs::path& path, const std::string& sql) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open(path.string().c_str(), &raw);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
  ASSERT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(raw);
  char* message = nullptr;
  const int exec_rc = sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &message);
  const std::unique_ptr<char, void (*)(void*)> owned(message, sqlite3_free);
  ASSERT_EQ(exec_rc, SQLITE_OK) << (message ? message : "") << " in: " << sql;
}

void make_store_with_values(const fs::path& path) {
  Errors errors;
  SqliteSettings store(path, errors.sink());
  for (int i = 0; i < 20; ++i) store.setInt("padding-key-number-" + std::to_string(i), i);
  ASSERT_TRUE(errors.lines.empty());
}

TEST(SqliteSettings, ValuesSurviveIntoTheNextRun) {
  Scratch dir;
  const fs::path file = dir / "nested" / "deeper" / "settings.sqlite";
  Errors errors;
  {
    SqliteSettings run(file, errors.sink());
    EXPECT_TRUE(run.persistent());
    run.setBool("sound", true);
    run.setBool("music", false);
    run.setInt("level", 7);
  }
  SqliteSettings next(file, errors.sink());
  EXPECT_TRUE(next.getBool("sound"));
  EXPECT_FALSE(next.getBool("music", true));
  EXPECT_EQ(next.getInt("level", -1), 7);
  EXPECT_TRUE(errors.lines.empty());
}

TEST(SqliteSettings, ValueIsOnDiskAsSoonAsItIsSet) {
  Scratch dir;
  const fs::path file = dir / "settings.sqlite";
  Errors errors;
  SqliteSettings writer(file, errors.sink());
  SqliteSettings reader(file, errors.sink());
  writer.setInt("level", 3);
  EXPECT_EQ(reader.getInt("level"), 3);
  writer.setInt("level", 4);
  EXPECT_EQ(reader.getInt("level"), 4);
  EXPECT_TRUE(errors.lines.empty());
}

TEST(SqliteSettings, MissingKeysGiveTheFallback) {
  Scratch dir;
  Errors errors;
  SqliteSettings store(dir / "settings.sqlite", errors.sink());
  store.setInt("present", 1);
  EXPECT_FALSE(store.getBool("absent"));
  EXPECT_TRUE(store.getBool("absent", true));
  EXPECT_EQ(store.getInt("absent"), 0);
  EXPECT_EQ(store.getInt("absent", -5), -5);
}

TEST(SqliteSettings, OverwritingKeepsOnlyTheLatestValue) {
  Scratch dir;
  const fs::path file = dir / "settings.sqlite";
  Errors errors;
  {
    SqliteSettings run(file, errors.sink());
    run.setInt("level", 1);
    run.setInt("level", 2);
    run.setBool("sound", true);
    run.setBool("sound", false);
    EXPECT_EQ(run.getInt("level"), 2);
  }
  SqliteSettings next(file, errors.sink());
  EXPECT_EQ(next.getInt("level"), 2);
  EXPECT_FALSE(next.getBool("sound", true));
  EXPECT_TRUE(errors.lines.empty());
}

TEST(SqliteSettings, KeysAreDataNeverSql) {
  // Wildcards and quotes: any key spliced into SQL or matched with LIKE would
  // fail, collide with another key or damage the table.
  const std::vector<std::string> keys = {"it's",
                                         "\"double\"",
                                         "x'); DROP TABLE settings; --",
                                         "a = a OR 1=1",
                                         "%",
                                         "_",
                                         "back\\slash",
                                         "  spaced  ",
                                         "sch\u00f6n \u2603",
                                         ""};
  Scratch dir;
  const fs::path file = dir / "settings.sqlite";
  Errors errors;
  {
    SqliteSettings run(file, errors.sink());
    for (std::size_t i = 0; i < keys.size(); ++i) run.setInt(keys[i], static_cast<int>(i) + 100);
  }
  SqliteSettings next(file, errors.sink());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(next.getInt(keys[i], -1), static_cast<int>(i) + 100) << "key: " << keys[i];
  }
  EXPECT_EQ(next.getInt("it", -1), -1);
  EXPECT_TRUE(errors.lines.empty());
}

TEST(SqliteSettings, IntegersKeepTheirRangeAndNonzeroReadsAsTrue) {
  struct Case {
    int stored;
    bool as_flag;
  };
  const std::vector<Case> cases = {{0, false}, {1, true},       {2, true},
                                   {-1, true}, {INT_MAX, true}, {INT_MIN, true}};
  Scratch dir;
  const fs::path file = dir / "settings.sqlite";
  Errors errors;
  {
    SqliteSettings run(file, errors.sink());
    for (const Case& c : cases) run.setInt(std::to_string(c.stored), c.stored);
  }
  SqliteSettings next(file, errors.sink());
  for (const Case& c : cases) {
    EXPECT_EQ(next.getInt(std::to_string(c.stored), 42), c.stored);
    EXPECT_EQ(next.getBool(std::to_string(c.stored), !c.as_flag), c.as_flag) << c.stored;
  }
}

TEST(SqliteSettings, HandEditedValuesThatAreNoIntFallBack) {
  Scratch dir;
  const fs::path file = dir / "settings.sqlite";
  { SqliteSettings create(file, nullptr); }
  run_sql(file,
          "INSERT INTO settings VALUES('words', 'loud'), ('huge', 1099511627776), ('real', 2.5)");
  Errors errors;
  SqliteSettings store(file, errors.sink());
  EXPECT_EQ(store.getInt("words", 9), 9);
  EXPECT_TRUE(store.getBool("words", true));
  EXPECT_EQ(store.getInt("huge", 9), 9);
  EXPECT_TRUE(store.getBool("huge", false));
  EXPECT_EQ(store.getInt("real", 9), 9);
  EXPECT_TRUE(errors.lines.empty());
}

TEST(SqliteSettings, EmptyFileIsANewStore) {
  Scratch dir;
  const fs::path file = dir / "settings.sqlite";
  write_bytes(file, "");
  Errors errors;
  {
    SqliteSettings run(file, errors.sink());
    EXPECT_TRUE(run.persistent());
    run.setInt("level", 5);
  }
  SqliteSettings next(file, errors.sink());
  EXPECT_EQ(next.getInt("level"), 5);
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_FALSE(fs::exists(suffixed(file, ".unreadable")));
}

struct UnreadableCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* reason;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class UnreadableFile : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFile, IsMovedAsideOnceAndTheStoreStartsFromDefaults) {
  Scratch dir;
  const fs::path file = dir / "settings.sqlite";
  const fs::path aside = suffixed(file, ".unreadable");
  GetParam().make(file);
  const std::string original = read_bytes(file);
  ASSERT_FALSE(original.empty());

  Errors errors;
  {
    SqliteSettings run(file, errors.sink());
    ASSERT_EQ(errors.lines.size(), 1u);
    const std::string& line = errors.lines.front();
    EXPECT_NE(line.find(quoted(file)), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
    EXPECT_NE(line.find(quoted(aside)), std::string::npos) << line;
    EXPECT_EQ(read_bytes(aside), original);

    EXPECT_TRUE(run.persistent());
    EXPECT_EQ(run.getInt("padding-key-number-7", -1), -1);
    EXPECT_EQ(run.getInt("level", -1), -1);
    run.setInt("level", 3);
  }
  errors.lines.clear();
  SqliteSettings next(file, errors.sink());
  EXPECT_EQ(next.getInt("level", -1), 3);
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_EQ(read_bytes(aside), original);
}

std::string garbage() {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += "not a database, only words " + std::to_string(i) + "\n";
  return bytes;
}

void truncate_to(const fs::path& file, std::uintmax_t size) {
  make_store_with_values(file);
  ASSERT_GT(fs::file_size(file), size);
  fs::resize_file(file, size);
}

// Keeps the size and the first page, so only reading every page can tell.
void scramble_after_first_page(const fs::path& file) {
  make_store_with_values(file);
  std::string bytes = read_bytes(file);
  ASSERT_GT(bytes.size(), 4096u);
  for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
  write_bytes(file, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    SqliteSettings, UnreadableFile,
    ::testing::Values(
        UnreadableCase{"Garbage", [](const fs::path& f) { write_bytes(f, garbage()); },
                       "file is not a database"},
        UnreadableCase{"CutInsideTheHeader", [](const fs::path& f) { truncate_to(f, 60); },
                       "database is damaged"},
        UnreadableCase{"CutAfterTheFirstPage", [](const fs::path& f) { truncate_to(f, 4096); },
                       "database is damaged"},
        UnreadableCase{"ScrambledAfterTheFirstPage", scramble_after_first_page,
                       "database is damaged"},
        UnreadableCase{"OtherProgramsDatabase",
                       [](const fs::path& f) {
                         run_sql(f,
                                 "PRAGMA application_id = 305419896;"
                                 "CREATE TABLE scores(name TEXT, points INTEGER);"
                                 "INSERT INTO scores VALUES('ann', 10)");
                       },
                       "belongs to another program"},
        UnreadableCase{"UnstampedDatabaseWithTables",
                       [](const fs::path& f) {
                         run_sql(f,
                                 "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL,"
                                 " value INTEGER NOT NULL)");
                       },
                       "belongs to another program"},
        UnreadableCase{"OurStampButOtherColumns",
                       [](const fs::path& f) {
                         make_store_with_values(f);
                         run_sql(f,
                                 "DROP TABLE settings;"
                                 "CREATE TABLE settings(key TEXT, value TEXT, note TEXT)");
                       },
                       "unexpected layout"},
        UnreadableCase{"OurStampButNoSettingsTable",
                       [](const fs::path& f) {
                         make_store_with_values(f);
                         run_sql(f, "ALTER TABLE settings RENAME TO old_settings");
                       },
                       "unexpected layout"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& param) { return param.param.name; });

TEST(SqliteSettings, EachCorruptionGetsTheNextFreeName) {
  Scratch dir;
  const fs::path file = dir / "settings.sqlite";
  const std::vector<fs::path> asides = {suffixed(file, ".unreadable"),
                                        suffixed(file, ".unreadable.1"),
                                        suffixed(file, ".unreadable.2")};
  for (std::size_t i = 0; i < asides.size(); ++i) {
    write_bytes(file, "junk " + std::to_string(i) + garbage());
    Errors errors;
    SqliteSettings store(file, errors.sink());
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines.front().find(quoted(asides[i])), std::string::npos)
        << errors.lines.front();
  }
  for (std::size_t i = 0; i < asides.size(); ++i) {
    EXPECT_EQ(read_bytes(asides[i]), "junk " + std::to_string(i) + garbage());
  }
}

TEST(SqliteSettings, UnusableLocationKeepsValuesInMemoryForTheRun) {
  struct Case {
    const char* name;
    std::function<fs::path(const Scratch&)> location;
  };
  const std::vector<Case> cases = {
      {"a file where a folder must go",
       [](const Scratch& dir) {
         write_bytes(dir / "blocker", "x");
         return dir / "blocker" / "sub" / "settings.sqlite";
       }},
      {"a folder where the file must go",
       [](const Scratch& dir) {
         fs::create_directories(dir / "settings.sqlite");
         return dir / "settings.sqlite";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch dir;
    const fs::path file = c.location(dir);
    Errors errors;
    SqliteSettings run(file, errors.sink());
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines.front().find(quoted(file)), std::string::npos) << errors.lines.front();
    EXPECT_NE(errors.lines.front().find("in memory"), std::string::npos) << errors.lines.front();
    EXPECT_FALSE(run.persistent());

    run.setInt("level", 8);
    run.setBool("sound", true);
    EXPECT_EQ(run.getInt("level"), 8);
    EXPECT_TRUE(run.getBool("sound"));
    EXPECT_EQ(run.getInt("absent", 4), 4);
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_FALSE(fs::exists(suffixed(file, ".unreadable")));

    SqliteSettings next(file, nullptr);
    EXPECT_EQ(next.getInt("level", -1), -1);
  }
}

TEST(SqliteSettings, RefusedWriteIsKeptForTheRunAndReportedOnce) {
  Scratch dir;
  const fs::path file = dir / "settings.sqlite";
  Errors errors;
  SqliteSettings store(file, errors.sink());
  store.setInt("level", 1);
  run_sql(file,
          "CREATE TRIGGER refuse BEFORE INSERT ON settings"
          " BEGIN SELECT RAISE(ABORT, 'refused by test'); END");

  store.setInt("level", 2);
  store.setInt("stars", 5);
  EXPECT_EQ(store.getInt("level"), 2);
  EXPECT_EQ(store.getInt("stars"), 5);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines.front().find("\"level\""), std::string::npos) << errors.lines.front();
  EXPECT_NE(errors.lines.front().find(quoted(file)), std::string::npos) << errors.lines.front();

  run_sql(file, "DROP TRIGGER refuse");
  store.setInt("level", 3);
  EXPECT_EQ(store.getInt("level"), 3);

  SqliteSettings next(file, nullptr);
  EXPECT_EQ(next.getInt("level"), 3);
  EXPECT_EQ(next.getInt("stars", -1), -1);
}

class Environment {
 public:
  explicit Environment(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~Environment() { assign(saved_); }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  void assign(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(SqliteSettings, DefaultPathFollowsTheEnvironment) {
  struct Case {
    std::optional<std::string> data_home;
    std::optional<std::string> home;
    fs::path expected;
  };
  const fs::path from_home = "/home/pat/.local/share/gloamfest/settings.sqlite";
  const std::vector<Case> cases = {
      {"/data/pat", "/home/pat", "/data/pat/gloamfest/settings.sqlite"},
      {std::nullopt, "/home/pat", from_home},
      {"", "/home/pat", from_home},
      {"relative/data", "/home/pat", from_home},
      {std::nullopt, std::nullopt, "./gloamfest-settings.sqlite"},
      {std::nullopt, "", "./gloamfest-settings.sqlite"},
  };
  Environment data_home("XDG_DATA_HOME");
  Environment home("HOME");
  for (const Case& c : cases) {
    data_home.assign(c.data_home);
    home.assign(c.home);
    EXPECT_EQ(backends::default_settings_path(), c.expected)
        << "XDG_DATA_HOME=" << c.data_home.value_or("<unset>")
        << " HOME=" << c.home.value_or("<unset>");
  }
}

}  // namespace

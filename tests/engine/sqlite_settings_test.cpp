/*
 * Checks the SQLite settings store against real files: what it saves, when it falls back, and how
 * it treats files it cannot use. Most tests write through one store, close it, and read through a
 * second, so that an answer must come from disk. Damaged or foreign files have to be moved aside
 * unchanged, while a locked file has to stay where it is. Each store reports trouble through an
 * error sink, and the tests count those lines as closely as the values.
 */
#include "backends/sqlite_settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;
using backends::SqliteSettings;

using namespace test_support;

// Collects what a store reports. The sink keeps a pointer to this object, so it must be declared
// before the store that uses it and must not be moved.
struct Errors {
  std::vector<std::string> lines;
  std::function<void(std::string_view)> sink() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

// Messages carry paths in double quotes. Searching with the closing quote tells "settings.sqlite"
// from "settings.sqlite.unreadable", of which it is a prefix.
std::string quoted(const fs::path& path) { return '"' + path.string() + '"'; }

// Appends to the file name itself, where the / operator would add a new path component.
fs::path suffixed(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

// A connection of its own to a file, as another program would have.
class OtherProgram {
 public:
  explicit OtherProgram(const fs::path& path) { sqlite3_open(path.c_str(), &db_); }
  ~OtherProgram() { sqlite3_close(db_); }
  // Each object owns one database handle, and a copy would close it twice.
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;
  void run(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db_) << " in: " << sql;
  }

 private:
  sqlite3* db_ = nullptr;
};

// The temporary connection closes at the end of the statement, so it holds no lock when a store
// opens the file afterwards.
void run_sql(const fs::path& path, const std::string& sql) { OtherProgram(path).run(sql); }

// Twenty long keys make the file larger than one 4096-byte page, which the damage helpers below
// check for. The store closes on return, before a caller touches the bytes.
void make_store_with_values(const fs::path& path) {
  Errors errors;
  SqliteSettings store(path, errors.sink());
  for (int i = 0; i < 20; ++i) store.set_int("padding-key-number-" + std::to_string(i), i);
  ASSERT_TRUE(errors.lines.empty());
}

TEST(SqliteSettings, ValuesSurviveIntoTheNextRun) {
  TempDir dir;
  // Neither folder exists yet, so the store has to create the whole path.
  const fs::path file = dir / "nested" / "deeper" / "settings.sqlite";
  Errors errors;
  {
    SqliteSettings run(file, errors.sink());
    run.set_flag("sound", true);
    run.set_flag("music", false);
    run.set_int("level", 7);
  }
  SqliteSettings next(file, errors.sink());
  EXPECT_TRUE(next.get_flag("sound"));
  // The fallback is the opposite of the saved value, so false can only have come from the file.
  EXPECT_FALSE(next.get_flag("music", true));
  EXPECT_EQ(next.get_int("level", -1), 7);
  EXPECT_TRUE(errors.lines.empty());
}

TEST(SqliteSettings, ValueIsOnDiskAsSoonAsItIsSet) {
  TempDir dir;
  const fs::path file = dir / "settings.sqlite";
  Errors errors;
  SqliteSettings writer(file, errors.sink());
  // Both stores stay open. The reader must see each value without the writer closing, and the
  // second read shows that it does not hold on to the first answer.
  SqliteSettings reader(file, errors.sink());
  writer.set_int("level", 3);
  EXPECT_EQ(reader.get_int("level"), 3);
  writer.set_int("level", 4);
  EXPECT_EQ(reader.get_int("level"), 4);
  EXPECT_TRUE(errors.lines.empty());
}

TEST(SqliteSettings, MissingKeysGiveTheFallback) {
  TempDir dir;
  Errors errors;
  SqliteSettings store(dir / "settings.sqlite", errors.sink());
  store.set_int("present", 1);
  // Each absent key is asked for with and without a fallback, to tell the built-in default from
  // the caller's.
  EXPECT_FALSE(store.get_flag("absent"));
  EXPECT_TRUE(store.get_flag("absent", true));
  EXPECT_EQ(store.get_int("absent"), 0);
  EXPECT_EQ(store.get_int("absent", -5), -5);
}

TEST(SqliteSettings, OverwritingKeepsOnlyTheLatestValue) {
  TempDir dir;
  const fs::path file = dir / "settings.sqlite";
  Errors errors;
  {
    SqliteSettings run(file, errors.sink());
    run.set_int("level", 1);
    run.set_int("level", 2);
    run.set_flag("sound", true);
    run.set_flag("sound", false);
    EXPECT_EQ(run.get_int("level"), 2);
  }
  SqliteSettings next(file, errors.sink());
  EXPECT_EQ(next.get_int("level"), 2);
  EXPECT_FALSE(next.get_flag("sound", true));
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
  TempDir dir;
  const fs::path file = dir / "settings.sqlite";
  Errors errors;
  {
    SqliteSettings run(file, errors.sink());
    // Each key gets a number of its own, from 100 upwards, so two keys that fell together would
    // show as a wrong value and not just as a missing one.
    for (std::size_t i = 0; i < keys.size(); ++i) run.set_int(keys[i], static_cast<int>(i) + 100);
  }
  SqliteSettings next(file, errors.sink());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(next.get_int(keys[i], -1), static_cast<int>(i) + 100) << "key: " << keys[i];
  }
  // "it" is the part of "it's" before the quote; a key cut off there would be found here.
  EXPECT_EQ(next.get_int("it", -1), -1);
  EXPECT_TRUE(errors.lines.empty());
}

TEST(SqliteSettings, IntegersKeepTheirRangeAndNonzeroReadsAsTrue) {
  struct Case {
    int stored;
    bool as_flag;
  };
  // The two ends of the int range show that nothing is narrowed or clipped on the way to disk and
  // back.
  const std::vector<Case> cases = {{0, false}, {1, true},       {2, true},
                                   {-1, true}, {INT_MAX, true}, {INT_MIN, true}};
  TempDir dir;
  const fs::path file = dir / "settings.sqlite";
  Errors errors;
  {
    SqliteSettings run(file, errors.sink());
    for (const Case& c : cases) run.set_int(std::to_string(c.stored), c.stored);
  }
  SqliteSettings next(file, errors.sink());
  for (const Case& c : cases) {
    EXPECT_EQ(next.get_int(std::to_string(c.stored), 42), c.stored);
    // The fallback is always the wrong answer, so a value that was not found cannot pass by
    // chance.
    EXPECT_EQ(next.get_flag(std::to_string(c.stored), !c.as_flag), c.as_flag) << c.stored;
  }
}

TEST(SqliteSettings, HandEditedValuesThatAreNoIntFallBack) {
  TempDir dir;
  const fs::path file = dir / "settings.sqlite";
  {
    // Opening a store is enough to create the table that the INSERT below needs.
    SqliteSettings create(file, [](std::string_view) {});
  }
  // 1099511627776 is 2 to the power of 40, too large for an int, and 2.5 must not be cut to 2.
  // Each value falls back on its own, without an error line and without giving up the file.
  run_sql(file,
          "INSERT INTO settings VALUES('words', 'loud'), ('huge', 1099511627776), ('real', 2.5)");
  Errors errors;
  SqliteSettings store(file, errors.sink());
  EXPECT_EQ(store.get_int("words", 9), 9);
  EXPECT_TRUE(store.get_flag("words", true));
  EXPECT_EQ(store.get_int("huge", 9), 9);
  EXPECT_TRUE(store.get_flag("huge", false));
  EXPECT_EQ(store.get_int("real", 9), 9);
  EXPECT_TRUE(errors.lines.empty());
}

TEST(SqliteSettings, EmptyFileIsANewStore) {
  TempDir dir;
  const fs::path file = dir / "settings.sqlite";
  // SQLite takes a file of zero bytes for a new database, so this must not count as damage.
  write_file(file, "");
  Errors errors;
  {
    SqliteSettings run(file, errors.sink());
    run.set_int("level", 5);
  }
  SqliteSettings next(file, errors.sink());
  EXPECT_EQ(next.get_int("level"), 5);
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_FALSE(fs::exists(suffixed(file, ".unreadable")));
}

// One way to spoil a file: make leaves it at the given path, and reason is text the store's
// message must contain.
struct UnreadableCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* reason;
};

// GoogleTest finds this by its name and uses it to print the parameter in its messages.
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class UnreadableFile : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFile, IsMovedAsideOnceAndTheStoreStartsFromDefaults) {
  TempDir dir;
  const fs::path file = dir / "settings.sqlite";
  const fs::path aside = suffixed(file, ".unreadable");
  GetParam().make(file);
  // Read before the store opens, so the file moved aside can be compared byte for byte.
  const std::string original = read_file(file);
  ASSERT_FALSE(original.empty());

  Errors errors;
  {
    SqliteSettings run(file, errors.sink());
    ASSERT_EQ(errors.lines.size(), 1u);
    const std::string& line = errors.lines.front();
    EXPECT_NE(line.find(quoted(file)), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
    EXPECT_NE(line.find(quoted(aside)), std::string::npos) << line;
    EXPECT_EQ(read_file(aside), original);

    // Several cases start from a store that held this key. Nothing may be carried over from a file
    // that was given up, even if parts of it are still readable.
    EXPECT_EQ(run.get_int("padding-key-number-7", -1), -1);
    EXPECT_EQ(run.get_int("level", -1), -1);
    run.set_int("level", 3);
  }
  // The second run finds the fresh store made by the first, so it must report nothing and leave
  // the moved file alone.
  errors.lines.clear();
  SqliteSettings next(file, errors.sink());
  EXPECT_EQ(next.get_int("level", -1), 3);
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_EQ(read_file(aside), original);
}

// The result is 9190 bytes, well over the size of a SQLite header, so it is refused for its
// content and not for being short.
std::string garbage() {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += "not a database, only words " + std::to_string(i) + "\n";
  return bytes;
}

void truncate_to(const fs::path& file, std::uintmax_t size) {
  make_store_with_values(file);
  // resize_file would lengthen a smaller file with zeros, so the check makes sure that this is
  // really a cut.
  ASSERT_GT(fs::file_size(file), size);
  fs::resize_file(file, size);
}

// Keeps the size and the first page, so only reading every page can tell.
void scramble_after_first_page(const fs::path& file) {
  make_store_with_values(file);
  std::string bytes = read_file(file);
  ASSERT_GT(bytes.size(), 4096u);
  // The pattern depends only on the position, so each run damages the file alike: bytes 4096, 4097
  // and 4098 become 3, 10 and 17.
  for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
  write_file(file, bytes);
}

// The parameter is a plain function pointer, so only lambdas without captures can be passed.
void change_bytes(const fs::path& file, void (*change)(std::string&)) {
  make_store_with_values(file);
  std::string bytes = read_file(file);
  change(bytes);
  write_file(file, bytes);
}

// Each case pairs a way of making the file with the reason the store must give. Cutting at 60 ends
// inside SQLite's 100-byte header; cutting at 4096 leaves one whole page. Bytes 18 and 47 belong
// to the format numbers in that header, and 9 is higher than SQLite knows for either. The case
// names become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    SqliteSettings, UnreadableFile,
    ::testing::Values(
        UnreadableCase{"Garbage", [](const fs::path& f) { write_file(f, garbage()); },
                       "file is not a database"},
        UnreadableCase{"CutInsideTheHeader", [](const fs::path& f) { truncate_to(f, 60); },
                       "database is damaged"},
        UnreadableCase{"CutAfterTheFirstPage", [](const fs::path& f) { truncate_to(f, 4096); },
                       "database is damaged"},
        UnreadableCase{"ScrambledAfterTheFirstPage", scramble_after_first_page,
                       "database is damaged"},
        // The index is the file's last page.
        UnreadableCase{"OneBitOfTheIndex",
                       [](const fs::path& f) {
                         // "number-" is 7 characters long, so this hits the digit: '7' is 0x37,
                         // and flipping bit 8 makes it 0x3F, a '?'. Searching from the end finds
                         // the copy in the index, which then disagrees with the intact row in the
                         // table.
                         change_bytes(f, [](std::string& b) { b[b.rfind("number-7") + 7] ^= 8; });
                       },
                       "database is damaged"},
        UnreadableCase{
            "SchemaFormatFromTheFuture",
            [](const fs::path& f) { change_bytes(f, [](std::string& b) { b[47] = 9; }); },
            "unsupported file format"},
        UnreadableCase{
            "WriteFormatFromTheFuture",
            [](const fs::path& f) { change_bytes(f, [](std::string& b) { b[18] = 9; }); },
            "database is damaged"},
        UnreadableCase{"OtherProgramsDatabase",
                       [](const fs::path& f) {
                         // The file is a healthy database, but it carries another application id,
                         // so it must not be written to as if it were the store's own.
                         run_sql(f,
                                 "PRAGMA application_id = 305419896;"
                                 "CREATE TABLE scores(name TEXT, points INTEGER);"
                                 "INSERT INTO scores VALUES('ann', 10)");
                       },
                       "belongs to another program"},
        UnreadableCase{"UnstampedDatabaseWithTables",
                       [](const fs::path& f) {
                         // A table with the right name is not enough: without an application id
                         // the file still counts as someone else's.
                         run_sql(f,
                                 "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL,"
                                 " value INTEGER NOT NULL)");
                       },
                       "belongs to another program"},
        UnreadableCase{"OurStampButOtherColumns",
                       [](const fs::path& f) {
                         // Starting from a real store keeps its application id, which dropping the
                         // table does not change. The check of the id therefore passes, and the
                         // one of the columns has to catch this.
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
  TempDir dir;
  const fs::path file = dir / "settings.sqlite";
  const std::vector<fs::path> asides = {suffixed(file, ".unreadable"),
                                        suffixed(file, ".unreadable.1"),
                                        suffixed(file, ".unreadable.2")};
  for (std::size_t i = 0; i < asides.size(); ++i) {
    // The number at the front tells the files apart, so the last loop can show that each kept its
    // own content and none was overwritten by a later one.
    write_file(file, "junk " + std::to_string(i) + garbage());
    Errors errors;
    SqliteSettings store(file, errors.sink());
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines.front().find(quoted(asides[i])), std::string::npos)
        << errors.lines.front();
  }
  for (std::size_t i = 0; i < asides.size(); ++i) {
    EXPECT_EQ(read_file(asides[i]), "junk " + std::to_string(i) + garbage());
  }
}

TEST(SqliteSettings, UnusableLocationKeepsValuesInMemoryForTheRun) {
  struct Case {
    const char* name;
    std::function<fs::path(const TempDir&)> location;
  };
  const std::vector<Case> cases = {
      {"a file where a folder must go",
       [](const TempDir& dir) {
         // A plain file stands where the path needs a folder, so "sub" cannot be created beneath
         // it.
         write_file(dir / "blocker", "x");
         return dir / "blocker" / "sub" / "settings.sqlite";
       }},
      {"a folder where the file must go",
       [](const TempDir& dir) {
         // The path exists but is a folder, which must not be renamed out of the way as a damaged
         // file would be; the check for ".unreadable" below covers that.
         fs::create_directories(dir / "settings.sqlite");
         return dir / "settings.sqlite";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = c.location(dir);
    Errors errors;
    SqliteSettings run(file, errors.sink());
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines.front().find(quoted(file)), std::string::npos) << errors.lines.front();
    EXPECT_NE(errors.lines.front().find("in memory"), std::string::npos) << errors.lines.front();

    run.set_int("level", 8);
    run.set_flag("sound", true);
    EXPECT_EQ(run.get_int("level"), 8);
    EXPECT_TRUE(run.get_flag("sound"));
    EXPECT_EQ(run.get_int("absent", 4), 4);
    // Writes kept in memory add no further lines; the one from opening stands for the whole run.
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_FALSE(fs::exists(suffixed(file, ".unreadable")));

    SqliteSettings next(file, [](std::string_view) {});
    // A second store on the same path starts empty, as values held in memory belong to one store
    // object.
    EXPECT_EQ(next.get_int("level", -1), -1);
  }
}

TEST(SqliteSettings, RefusedWriteIsKeptForTheRunAndReportedOnce) {
  TempDir dir;
  const fs::path file = dir / "settings.sqlite";
  Errors errors;
  SqliteSettings store(file, errors.sink());
  store.set_int("level", 1);
  // The trigger makes SQLite refuse every insert while reads still work, so only the saving fails.
  run_sql(file,
          "CREATE TRIGGER refuse BEFORE INSERT ON settings"
          " BEGIN SELECT RAISE(ABORT, 'refused by test'); END");

  store.set_int("level", 2);
  // This second refusal must stay silent; the single line checked below names "level", the first
  // key refused.
  store.set_int("stars", 5);
  EXPECT_EQ(store.get_int("level"), 2);
  EXPECT_EQ(store.get_int("stars"), 5);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines.front().find("\"level\""), std::string::npos) << errors.lines.front();
  EXPECT_NE(errors.lines.front().find(quoted(file)), std::string::npos) << errors.lines.front();

  run_sql(file, "DROP TRIGGER refuse");
  // With the trigger gone, the same store must save again without being reopened.
  store.set_int("level", 3);
  EXPECT_EQ(store.get_int("level"), 3);

  SqliteSettings next(file, [](std::string_view) {});
  EXPECT_EQ(next.get_int("level"), 3);
  // Only what is set after the recovery reaches the file. The refused 5 for "stars" lived in
  // memory and is not written later.
  EXPECT_EQ(next.get_int("stars", -1), -1);
}

TEST(SqliteSettings, WhatIsSetAfterAFailedReadNeverReplacesWhatTheFileHolds) {
  // The lock is taken either before the store opens or between its opening and its first read, so
  // both places where reading can fail are tried.
  for (const bool locked_before_opening : {true, false}) {
    SCOPED_TRACE(locked_before_opening ? "locked before opening" : "locked afterwards");
    TempDir dir;
    const fs::path file = dir / "settings.sqlite";
    Errors errors;
    SqliteSettings(file, errors.sink()).set_int("level", 7);
    OtherProgram other(file);
    if (locked_before_opening) other.run("BEGIN EXCLUSIVE");
    SqliteSettings store(file, errors.sink());
    if (!locked_before_opening) other.run("BEGIN EXCLUSIVE");
    // The caller gets the fallback, because the 7 in the file cannot be read while the other
    // connection holds its exclusive lock.
    EXPECT_EQ(store.get_int("level", -1), -1);
    other.run("COMMIT");

    // The caller has never seen the 7, so this 0 may rest on a default. Saving it would wipe out a
    // good value for want of one read.
    store.set_int("level", 0);
    EXPECT_EQ(SqliteSettings(file, errors.sink()).get_int("level"), 7);
    // With the file back, the run carries on from it and saves again.
    EXPECT_EQ(store.get_int("level"), 7);
    store.set_int("level", 8);
    EXPECT_EQ(SqliteSettings(file, errors.sink()).get_int("level"), 8);
    // One line covers the whole episode, the failed read and the write held back together.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines.front().find("locked"), std::string::npos) << errors.lines.front();
    EXPECT_FALSE(fs::exists(suffixed(file, ".unreadable")));
  }
}

TEST(SqliteSettings, TwoLaunchesAtOnceOnANewOrDamagedFileBothSave) {
  for (int round = 0; round < 40; ++round) {
    TempDir dir;
    const fs::path file = dir / "settings.sqlite";
    // Odd rounds start with a damaged file, even rounds with none. Repeating gives the two threads
    // many chances to meet at different points.
    const int damaged = round % 2;
    if (damaged) write_file(file, garbage());
    std::atomic<int> errors = 0;
    // Both threads may report at once, hence the atomic counter.
    const auto count = [&](std::string_view) { ++errors; };
    const auto launch = [&](const char* key) { SqliteSettings(file, count).set_int(key, 1); };
    { const std::jthread first(launch, "first"), second(launch, "second"); }
    SqliteSettings next(file, count);
    // A missing key reads as 0, so the sum is 2 only if both launches saved. The threads have been
    // joined at the end of the block above.
    ASSERT_EQ(next.get_int("first") + next.get_int("second"), 2);
    // A damaged file must be reported once, not by each launch: the one that comes second has to
    // find the new store and leave it in place.
    ASSERT_EQ(errors, damaged);
  }
}

TEST(SqliteSettings, DefaultPathFollowsTheEnvironment) {
  struct Case {
    std::optional<std::string> data_home;
    std::optional<std::string> home;
    fs::path expected;
  };
  const fs::path from_home = "/home/pat/.local/share/gloamfest/settings.sqlite";
  // XDG_DATA_HOME counts only if it holds an absolute path; unset, empty or relative, it gives way
  // to HOME. With HOME unset or empty as well, the file goes into the current folder under a
  // longer name.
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

/*
 * Gives tests disposable directories, byte-exact file helpers and environment variables that are
 * put back at scope exit. Cleanup hangs on destructors, so a test that returns early still undoes
 * its changes.
 */
#pragma once
// Scratch files and environment variables that a test leaves as it found them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test_support {

class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the six X's in place, so the name must be a mutable string and is copied
    // to path_ only afterwards.
    std::string name = std::filesystem::path(::testing::TempDir()) / "gloamfest-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void write_file(const std::filesystem::path& file, std::string_view bytes) {
  // The flush makes a failed write show in the stream state before the check. A failure returns
  // from this helper only; the calling test runs on.
  ASSERT_TRUE(std::ofstream(file, std::ios::binary) << bytes << std::flush) << file;
}

inline std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), {}};
}

// The start of a PNG file: enough for its size, but not to draw it.
inline std::string png_header(unsigned width, unsigned height) {
  // The explicit length keeps the zero bytes, which would otherwise end the literal early.
  std::string out("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  // Big-endian, four bytes a side: 300 becomes 00 00 01 2C.
  for (unsigned side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(side >> shift));
  return out;
}

class Environment {
 public:
  // Keeps the pointer, not a copy, so the name must outlive this object. An unset variable leaves
  // saved_ empty, and the destructor then unsets it again.
  explicit Environment(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~Environment() { assign(saved_); }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  void assign(const std::optional<std::string>& value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

}  // namespace test_support

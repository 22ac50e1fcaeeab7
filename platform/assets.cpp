/*
 * Finds files by name in an ordered list of folders and reads picture sizes from the PNG header
 * alone. picture() asks find() for a path, has the header read and stores the result by name, so
 * later requests skip the disk. A failed lookup or header still gives a usable record, with a
 * warning sent through the sink.
 */
#include "platform/assets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr Size kPlaceholderSize{64, 64};
constexpr std::string_view kPlaceholder = "a 64x64 placeholder";
// A header can promise any size; this keeps what decoding may allocate within 64 MB.
constexpr std::uint32_t kLongestSide = 4096;

std::optional<Size> read_png_size(const fs::path& file) {
  // The length is given because the literal contains zero bytes, at which a plain string_view
  // would stop.
  constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  std::array<char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(head.data(), head.size())) return std::nullopt;
  if (std::string_view(head.data(), kStart.size()) != kStart) return std::nullopt;
  // The first byte weighs most: 0, 0, 1, 0 gives 256. The cast to unsigned stops bytes above 127
  // from being sign-extended over the higher bits.
  const auto big_endian_at = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
      value = value << 8 | static_cast<std::uint8_t>(head[i]);
    return value;
  };
  const std::uint32_t width = big_endian_at(16), height = big_endian_at(20);
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

AssetCatalogue::AssetCatalogue(std::vector<fs::path> folders, LineSink warn)
    : folders_(std::move(folders)), warn_(std::move(warn)) {}

std::vector<fs::path> AssetCatalogue::find_all(std::string_view name) const {
  std::vector<fs::path> found;
  // Only plain names: a name never walks out of its folder.
  if (fs::path(name).has_parent_path()) return found;
  for (const fs::path& folder : folders_) {
    // With an error code, a folder that cannot be read counts as having no such file instead of
    // throwing.
    std::error_code ignored;
    if (fs::is_regular_file(folder / name, ignored)) found.push_back(folder / name);
  }
  return found;
}

std::optional<fs::path> AssetCatalogue::find(std::string_view name, std::string_view stand_in) {
  const std::vector<fs::path> found = find_all(name);
  if (!found.empty()) return found.front();
  warn(name, "is missing", stand_in);
  return std::nullopt;
}

const PictureAsset& AssetCatalogue::picture(std::string_view name) {
  if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
  PictureAsset asset{std::string(name), kPlaceholderSize, {}};
  if (const auto path = find(name, kPlaceholder)) {
    // Just the first match is tried; a bad file there gives the placeholder even if a later folder
    // has a good one.
    if (const auto size = read_png_size(*path)) {
      asset.size = *size;
      asset.path = *path;
    } else {
      warn(*path, "is not a PNG picture of a usable size", kPlaceholder);
    }
  }
  // Placeholders are stored too. Map entries stay put when others are added, so returned
  // references remain valid.
  return pictures_.emplace(name, std::move(asset)).first->second;
}

void AssetCatalogue::warn(const fs::path& file, std::string_view problem,
                          std::string_view stand_in) {
  // The path alone is the key, so a second, different problem with the same file stays silent.
  if (!warned_.insert(file).second) return;
  warn_("warning: \"" + file.string() + "\" " + std::string(problem) + "; using " +
        std::string(stand_in));
}

}  // namespace platform

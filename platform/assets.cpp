#include "platform/assets.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

AssetCatalogue::AssetCatalogue(Manifest manifest, std::filesystem::path asset_dir,
                               std::function<void(std::string_view)> warn, Size placeholder)
    : manifest_(std::move(manifest)),
      dir_(std::move(asset_dir)),
      warn_(std::move(warn)),
      placeholder_(placeholder) {}

const PictureAsset& AssetCatalogue::picture(std::string_view file) {
  if (auto it = known_.find(file); it != known_.end()) return it->second;
  PictureAsset asset{std::string(file), placeholder_, false};
  Size real;
  // Only plain names inside the asset folder: a name never walks out of it.
  const std::filesystem::path name(asset.name);
  const bool plain =
      !name.empty() && name.is_relative() &&
      std::none_of(name.begin(), name.end(), [](const auto& p) { return p == ".."; });
  if (!dir_.empty() && plain && read_png_size(dir_ / name, real)) {
    asset.size = real;
  } else if (auto m = manifest_.find(file); m != manifest_.end()) {
    asset.size = m->second;
  } else {
    asset.placeholder = true;
    ++warnings_;
    if (warn_) {
      warn_("warning: no picture \"" + asset.name + "\" in the assets or the manifest; using a " +
            std::to_string(static_cast<int>(placeholder_.width)) + "x" +
            std::to_string(static_cast<int>(placeholder_.height)) + " placeholder");
    }
  }
  return known_.emplace(asset.name, std::move(asset)).first->second;
}

Manifest parse_manifest(std::string_view json) {
  Manifest out;
  const auto doc = nlohmann::json::parse(json);
  for (const auto& [name, size] : doc.at("pictures").items())
    out.emplace(name, Size{size.at(0).get<float>(), size.at(1).get<float>()});
  return out;
}

bool read_png_size(const std::filesystem::path& file, Size& size) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                           '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return false;
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
  auto be32 = [&](std::size_t at) {
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
           (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
  };
  const std::uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0) return false;
  size = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

}  // namespace platform

#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace platform {

struct PictureAsset {
  std::string name;
  Size size;
  bool placeholder = false;
};

using Manifest = std::map<std::string, Size, std::less<>>;

// Picture sizes by file name: the real image under the asset folder, else the
// size the project's manifest gives, else a placeholder with one warning.
class AssetCatalogue {
 public:
  AssetCatalogue(Manifest manifest, std::filesystem::path asset_dir,
                 std::function<void(std::string_view)> warn, Size placeholder = {64, 64});
  const PictureAsset& picture(std::string_view file);
  std::size_t warnings() const { return warnings_; }

 private:
  Manifest manifest_;
  std::filesystem::path dir_;
  std::function<void(std::string_view)> warn_;
  Size placeholder_;
  std::map<std::string, PictureAsset, std::less<>> known_;
  std::size_t warnings_ = 0;
};

// The manifest compiled into the program.
const Manifest& builtin_manifest();
Manifest parse_manifest(std::string_view json);
// Width and height from a PNG file's header; false when it is not a PNG.
bool read_png_size(const std::filesystem::path& file, Size& size);

}  // namespace platform

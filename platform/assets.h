#pragma once
// Finds the game's files by name, and knows the size of each picture without decoding it.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/services.h"

namespace platform {

struct PictureAsset {
  std::string name;
  Size size;
  std::filesystem::path path;  // empty for a placeholder
};

class AssetCatalogue {
 public:
  // A name is looked up in each folder in turn.
  AssetCatalogue(std::vector<std::filesystem::path> folders, LineSink warn);

  // Every file of that name, the one to use first.
  std::vector<std::filesystem::path> find_all(std::string_view name) const;
  // The file to use; when there is none, warns that `stand_in` takes its place.
  std::optional<std::filesystem::path> find(std::string_view name, std::string_view stand_in);
  // A missing or unreadable picture is a placeholder. The result lives as long as the catalogue.
  const PictureAsset& picture(std::string_view name);
  // Says what is wrong with a file, once however often it is asked for.
  void warn(const std::filesystem::path& file, std::string_view problem, std::string_view stand_in);

 private:
  std::vector<std::filesystem::path> folders_;
  LineSink warn_;
  std::map<std::string, PictureAsset, std::less<>> pictures_;
  std::set<std::filesystem::path> warned_;
};

}  // namespace platform

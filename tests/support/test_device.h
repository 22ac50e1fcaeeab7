/*
 * Builds a device on silent audio and a settings file, with a recorder between it and the
 * backends. Lines from the recorder land in calls or logs and also in a shared transcript, while
 * problems from the asset catalogue and settings store are kept apart. Tests read these lists, or
 * the parsed dump, after driving the device.
 */
#pragma once
// A device with silent backends that remembers everything the game asked of the platform.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backends/recording.h"
#include "backends/silent_audio.h"
#include "backends/sqlite_settings.h"
#include "device/device.h"
#include "device/dump.h"

namespace test_support {

using Lines = std::vector<std::string>;

// Copies the lines added after an earlier size was noted; from must not exceed the current size.
inline Lines since(const Lines& lines, std::size_t from) {
  return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()};
}

inline Lines with_prefix(Lines lines, std::string_view prefix) {
  std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(prefix); });
  return lines;
}

// The sink holds a reference, so the list must outlive it.
inline platform::LineSink append_to(Lines& lines) {
  return [&lines](std::string_view line) { lines.emplace_back(line); };
}

// A base of the device rather than a member, because it has to outlive the engine.
class RecordedBackends {
 public:
  RecordedBackends(std::vector<std::filesystem::path> asset_folders,
                   const std::filesystem::path& settings_file)
      : assets_(std::move(asset_folders), append_to(problems_)),
        settings_(settings_file, append_to(problems_)),
        recorder_(
            audio_, settings_, [this](std::string_view line) { note(logs_, "", line); },
            [this](std::string_view line) { note(calls_, backends::kTraceMark, line); }) {}

  const Lines& calls() const { return calls_; }
  const Lines& logs() const { return logs_; }
  // Both in order, as --trace prints them.
  const Lines& transcript() const { return transcript_; }
  // Warnings and errors about files.
  const Lines& problems() const { return problems_; }
  platform::AssetCatalogue& assets() { return assets_; }
  platform::Services services() { return recorder_.services(); }

 private:
  // Stores the bare line in its own list and the marked one in the transcript, which keeps the
  // order across both lists.
  void note(Lines& lines, const std::string& mark, std::string_view line) {
    transcript_.push_back(mark + lines.emplace_back(line));
  }

  // Members are built in declaration order: the lists come first because the sinks below write to
  // them, and recorder_ last because it is handed audio_ and settings_.
  Lines calls_, logs_, transcript_, problems_;
  platform::AssetCatalogue assets_;
  backends::SilentAudio audio_;
  backends::SqliteSettings settings_;
  backends::Recorder recorder_;
};

// RecordedBackends must stay the first base: that order, not the initializer list, makes
// services() and assets() usable when Device is constructed.
class TestDevice : public RecordedBackends, public device::Device {
 public:
  TestDevice(device::DeviceOptions options, std::vector<std::filesystem::path> asset_folders,
             const std::filesystem::path& settings_file)
      : RecordedBackends(std::move(asset_folders), settings_file),
        Device(options, services(), assets()) {}

  platform::Scene* scene() { return director().running_scene(); }
  platform::SettingsStore& settings() { return services().settings; }
  // Parsing throws if the dump is not valid JSON.
  nlohmann::json dump() { return nlohmann::json::parse(device::dump(*this)); }
};

}  // namespace test_support

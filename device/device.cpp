#include "device/device.h"

#include <cmath>

#include "backends/sqlite_settings.h"

namespace device {

Device::Device(DeviceOptions options)
    : fps_(options.fps > 0 ? options.fps : 60),
      err_(options.err),
      native_entry_(std::move(options.native_entry)),
      platform_render_view_(options.platform_render_view) {
  recorder_.setOutput(options.out, options.trace);
  auto warn = [this](std::string_view line) { report(line); };
  std::unique_ptr<platform::SettingsStore> store;
  if (options.settings_file.empty())
    store = std::make_unique<backends::MemorySettings>();
  else
    store = std::make_unique<backends::SqliteSettings>(options.settings_file, warn);
  auto audio = std::make_unique<backends::RecordingAudio>(recorder_);
  audio_ = audio.get();
  platform::Services services{
      std::move(audio),
      std::make_unique<backends::RecordingSettings>(std::move(store), recorder_),
      std::make_unique<backends::RecordingDebugLog>(recorder_),
      std::make_unique<backends::RecordingSystemLog>(recorder_),
      std::make_unique<backends::RecordingAds>(recorder_),
  };
  platform::AssetCatalogue assets(platform::builtin_manifest(), options.assets_dir, warn);
  engine_ = std::make_unique<platform::Engine>(options.size, std::move(services), std::move(assets),
                                               recorder_);
}

Device::~Device() = default;

void Device::report(std::string_view line) {
  problems_.emplace_back(line);
  if (err_) *err_ << line << '\n' << std::flush;
}

void Device::start() {
  if (native_entry_) native_entry_();
  platform::Application* app = engine_->application();
  if (!app) {
    report("error: the native entry made no application; running an empty scene");
    engine_->director().runWithScene(platform::Scene::create("empty"));
    return;
  }
  app->initContextAttributes();
  if (platform_render_view_)
    engine_->director().setRenderView(platform::RenderView::create("platform"));
  app->didFinishLaunching();
}

void Device::frame() {
  // Whether anything advances is the frame loop's business: the app stops it
  // when it goes to the background.
  engine_->director().frame(1.0 / fps_);
}

void Device::frames(int n) {
  for (int i = 0; i < n; ++i) {
    frame();
    now_ += 1.0 / fps_;
  }
}

void Device::wait(double seconds) {
  if (seconds <= 0) return;
  frames(static_cast<int>(std::lround(seconds * fps_)));
}

void Device::tap(float x, float y) {
  down(x, y);
  up(x, y);
}

void Device::down(float x, float y) {
  if (touching_) up(touch_.location.x, touch_.location.y);
  touching_ = true;
  touch_ = platform::Touch{++next_touch_, {x, y}, {x, y}, {x, y}};
  if (!background_) engine_->touchBegan(touch_);
}

void Device::move(float x, float y) {
  if (!touching_) return;
  touch_.previous = touch_.location;
  touch_.location = {x, y};
  if (!background_) engine_->touchMoved(touch_);
}

void Device::up(float x, float y) {
  if (!touching_) return;
  touch_.previous = touch_.location;
  touch_.location = {x, y};
  touching_ = false;
  if (!background_) engine_->touchEnded(touch_);
}

void Device::background() {
  if (background_) return;
  if (auto* app = engine_->application()) app->didEnterBackground();
  background_ = true;
}

void Device::foreground() {
  if (!background_) return;
  background_ = false;
  if (auto* app = engine_->application()) app->willEnterForeground();
}

}  // namespace device

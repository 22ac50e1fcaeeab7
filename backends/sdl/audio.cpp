#include "backends/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "backends/sdl/handles.h"
#include "backends/silent_audio.h"

namespace backends::sdl {

namespace {

namespace fs = std::filesystem;

// A find in level 1 starts three effects, and quick fingers overlap several finds.
constexpr int kChannels = 32;
// Effects are decoded whole, to ten times their size and more.
constexpr std::uintmax_t kLargestEffect = 2 << 20;
constexpr std::uintmax_t kLargestMusic = 256 << 20;

using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* m) { Mix_FreeMusic(m); })>;
using Effect = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* c) { Mix_FreeChunk(c); })>;

// A decoder plays what is left of a cut-off MP3 without complaint. The encoder's header in the
// first frame knows better: a tag, flags, the frame count, the byte count. 0 when it does not say.
std::uintmax_t promised_bytes(const fs::path& file) {
  std::array<char, 64> head{};
  std::ifstream(file, std::ios::binary).read(head.data(), head.size());
  const std::string_view bytes(head.data(), head.size());
  const std::size_t tag = std::min(bytes.find("Xing"), bytes.find("Info"));
  constexpr int kHasFramesAndBytes = 3;
  if (head[0] != '\xff' || tag > head.size() - 16) return 0;
  if ((head[tag + 7] & kHasFramesAndBytes) != kHasFramesAndBytes) return 0;
  Uint32 count = 0;
  std::memcpy(&count, &head[tag + 12], sizeof count);
  return SDL_SwapBE32(count);
}

class Mixer final : public platform::AudioEngine {
 public:
  explicit Mixer(platform::AssetCatalogue& assets) : assets_(assets) {
    const Hush hush;
    open_ = subsystem_.started() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (open_) Mix_AllocateChannels(kChannels);
  }
  ~Mixer() override {
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
  }
  bool is_open() const { return open_; }

  void play_music(std::string_view file, bool loop) override {
    music_ = load<Music>(file, kLargestMusic, [&](SDL_RWops* data) {
      Music music(Mix_LoadMUS_RW(data, /*freesrc=*/1));
      if (music && Mix_PlayMusic(music.get(), loop ? -1 : 0) != 0) music.reset();
      return music;
    });
  }
  void pause_music() override { Mix_PauseMusic(); }
  void resume_music() override { Mix_ResumeMusic(); }
  void set_music_volume(float volume) override {
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  }

  void play_effect(std::string_view file) override {
    const auto [entry, is_new] = effects_.try_emplace(std::string(file));
    if (is_new)
      entry->second = load<Effect>(file, kLargestEffect, [](SDL_RWops* data) {
        return Effect(Mix_LoadWAV_RW(data, /*freesrc=*/1));
      });
    if (entry->second) Mix_PlayChannel(-1, entry->second.get(), 0);
  }
  void stop_all_effects() override { Mix_HaltChannel(-1); }

 private:
  // Null, after a warning, for a file that cannot be played.
  template <class Sound>
  Sound load(std::string_view file, std::uintmax_t largest, const auto& decode) {
    const auto path = assets_.find(file, "silence");
    if (!path) return nullptr;
    std::error_code ignored;
    const std::uintmax_t size = fs::file_size(*path, ignored);
    Sound sound;
    if (size >= promised_bytes(*path) && size <= largest) {
      const Hush hush;
      sound = decode(SDL_RWFromFile(path->c_str(), "rb"));
    }
    if (!sound) assets_.warn(*path, "is not a sound that can be played", "silence");
    return sound;
  }

  platform::AssetCatalogue& assets_;
  Subsystem subsystem_{SDL_INIT_AUDIO};
  bool open_ = false;
  Music music_;
  std::map<std::string, Effect> effects_;
};

}  // namespace

std::unique_ptr<platform::AudioEngine> open_audio(platform::AssetCatalogue& assets,
                                                  const platform::LineSink& warn) {
  auto mixer = std::make_unique<Mixer>(assets);
  if (mixer->is_open()) return mixer;
  warn("warning: there is no sound device; playing in silence");
  return std::make_unique<SilentAudio>();
}

}  // namespace backends::sdl

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace pf = platform;

// The first 33 bytes of a PNG file: the signature and the IHDR chunk.
std::string png_header(std::uint32_t width, std::uint32_t height) {
  std::string out = "\x89PNG\r\n\x1a\n";
  auto be32 = [&](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
      out.push_back(static_cast<char>((v >> shift) & 0xff));
  };
  be32(13);
  out += "IHDR";
  be32(width);
  be32(height);
  out += std::string("\x08\x06\x00\x00\x00", 5);  // depth, colour type, methods
  be32(0);                                        // the CRC, which nobody checks
  return out;
}

TEST(Assets, ManifestSizeUnlessTheAssetFolderHoldsTheRealPicture) {
  TempDir dir;
  const auto assets = dir / "assets";
  std::filesystem::create_directories(assets);
  write_file(assets / "mainscreen_bg.png", png_header(300, 200));
  write_file(assets / "extra.png", png_header(7, 1234));
  write_file(assets / "pumpkin_1.png", "not a picture at all, though the name is known");
  write_file(assets / "gost_1.png", png_header(0, 10));
  write_file(dir / "outside.png", png_header(5, 5));

  struct Case {
    bool with_folder;
    const char* file;
    pf::Size size;
    bool warned;
  };
  const Case cases[] = {
      {false, "mainscreen_bg.png", {1024, 768}, false},
      {true, "mainscreen_bg.png", {300, 200}, false},
      {true, "extra.png", {7, 1234}, false},
      {true, "pumpkin_1.png", {90, 80}, false},  // unreadable: the manifest's size
      {true, "gost_1.png", {140, 160}, false},   // an empty picture is no picture
      {true, "nowhere.png", {64, 64}, true},
      {true, "../outside.png", {64, 64}, true},  // names never leave the folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    device::DeviceOptions options;
    if (c.with_folder) options.assets_dir = assets;
    Stage s(options);
    EXPECT_EQ(s.picture(c.file)->contentSize(), c.size);
    EXPECT_EQ(s.dev.problems().size(), c.warned ? 1u : 0u);
  }
}

TEST(Assets, AMissingPictureIsAPlaceholderWithOneWarningHoweverOftenItIsUsed) {
  Stage s;
  pf::Picture* p = s.picture("no_such_picture.png", {10, 10});
  s.picture("no_such_picture.png");
  p->runAction(pf::frame_animation({"no_such_picture.png", "pumpkin_1.png"}, 0.1));
  p->setPicture("no_such_picture.png");
  s.dev.frames(30);
  EXPECT_EQ(p->file(), "pumpkin_1.png");
  ASSERT_EQ(s.dev.problems().size(), 1u);
  EXPECT_THAT(s.dev.problems()[0], HasSubstr("\"no_such_picture.png\""));
  EXPECT_THAT(s.dev.problems()[0], HasSubstr("64x64"));
  EXPECT_EQ(s.dev.engine().assets().warnings(), 1u);
}

TEST(Settings, MissingValuesGiveTheDefaultAndEveryWriteIsRecorded) {
  Stage s;
  pf::SettingsStore& store = s.dev.settings();
  EXPECT_FALSE(store.getBool("music"));
  EXPECT_TRUE(store.getBool("music", true));
  EXPECT_EQ(store.getInt("level"), 0);
  EXPECT_EQ(store.getInt("level", 7), 7);
  store.setBool("music", true);
  store.setInt("level", 3);
  store.setInt("level", -4);
  store.setBool("sound", false);
  store.flush();
  EXPECT_TRUE(store.getBool("music"));
  EXPECT_EQ(store.getInt("level", 7), -4);
  EXPECT_FALSE(store.getBool("sound", true));
  EXPECT_THAT(s.dev.calls(), testing::IsSupersetOf(
                                 {"settings set-flag \"music\" true",
                                  "settings set-int \"level\" 3", "settings set-int \"level\" -4",
                                  "settings set-flag \"sound\" false", "settings flush"}));
}

// The device's settings file: what one run sets, the next run on that file
// reads; a file that is no store is moved aside, reported, and defaults used.
TEST(Settings, ASettingsFileKeepsValuesAcrossDeviceRunsAndAForeignOneIsMovedAside) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("gloamfest-device-settings-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "settings.sqlite";
  auto run = [&] {
    device::DeviceOptions o;
    o.settings_file = file;
    return std::make_unique<device::Device>(std::move(o));
  };
  run()->settings().setInt("GET_LEVEL_NO", 4);
  EXPECT_EQ(run()->settings().getInt("GET_LEVEL_NO"), 4);

  {
    std::ofstream garbage(file, std::ios::binary | std::ios::trunc);
    garbage << "not a settings store, just some bytes that were here before";
  }
  auto dev = run();
  EXPECT_EQ(dev->settings().getInt("GET_LEVEL_NO"), 0);
  ASSERT_EQ(dev->problems().size(), 1u);
  EXPECT_THAT(dev->problems()[0], HasSubstr("moved it to"));
  std::ifstream moved(dir / "settings.sqlite.unreadable");
  std::string kept((std::istreambuf_iterator<char>(moved)), std::istreambuf_iterator<char>());
  EXPECT_THAT(kept, HasSubstr("just some bytes"));
  dev.reset();
  std::filesystem::remove_all(dir);
}

TEST(Dump, HoldsTheSceneWithEachNodesStateInDrawingOrder) {
  Stage s;
  pf::Picture* p = s.picture("pumpkin_1.png", {100, 200}, 2);  // 90 x 80
  p->runAction(pf::move_to(5, {300, 200}));
  p->schedule([](float) {}, 1.0, "blink");
  p->setOpacity(128);
  p->setColor({255, 0, 0});
  s.add(pf::Text::create("Score", "font.ttf", 20), {10, 10});
  s.add(pf::ButtonRow::create(pf::ImageButton::create("pause_btn.png", "hint_btn.png", [] {})),
        {500, 500}, 1);
  s.dev.down(500, 500);
  const nlohmann::json j = s.dev.dump();
  EXPECT_EQ(j["visible_size"], nlohmann::json({1024, 768}));
  EXPECT_EQ(j["scene"]["kind"], "scene");
  EXPECT_EQ(j["scene"]["name"], "stage");
  const auto& layer = j["scene"]["children"].at(0);
  EXPECT_EQ(layer["kind"], "layer");
  std::vector<std::string> kinds;
  for (const auto& c : layer["children"]) kinds.push_back(c["kind"]);
  EXPECT_THAT(kinds, ElementsAre("text", "button row", "picture"));

  const auto& pic = layer["children"][2];
  EXPECT_EQ(pic["file"], "pumpkin_1.png");
  EXPECT_EQ(pic["position"], nlohmann::json({100, 200}));
  EXPECT_EQ(pic["box"], nlohmann::json({55, 160, 90, 80}));
  EXPECT_EQ(pic["opacity"], 128);
  EXPECT_EQ(pic["color"], nlohmann::json({255, 0, 0}));
  EXPECT_EQ(pic["depth"], 2);
  EXPECT_EQ(pic["arrival"], p->arrival());
  EXPECT_EQ(pic["actions"], nlohmann::json({"move-to"}));
  EXPECT_EQ(pic["timers"], nlohmann::json({"blink"}));
  EXPECT_EQ(layer["children"][0]["text"], "Score");

  const auto& button = layer["children"][1]["children"].at(0);
  EXPECT_EQ(button["kind"], "image button");
  EXPECT_EQ(button["file"], "pause_btn.png");
  EXPECT_EQ(button["pressed_file"], "hint_btn.png");
  EXPECT_EQ(button["enabled"], true);
  EXPECT_EQ(button["pressed"], true);
  EXPECT_FALSE(j.contains("transition"));
}

TEST(Dump, ShowsATransitionWithItsOutgoingScene) {
  Stage s;
  s.dev.director().replaceScene(build_scene("next").scene, pf::TransitionKind::RowFadeDown, 1.0);
  s.dev.frames(30);
  const nlohmann::json j = s.dev.dump();
  EXPECT_EQ(j["scene"]["name"], "next");
  EXPECT_EQ(j["transition"]["kind"], "row-fade-down");
  EXPECT_EQ(j["transition"]["duration"], 1.0);
  EXPECT_EQ(j["transition"]["elapsed"], 0.5);
  EXPECT_EQ(j["transition"]["outgoing"]["name"], "stage");
}

}  // namespace
}  // namespace engine_test

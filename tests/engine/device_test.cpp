/*
 * Checks what surrounds the scene: picture sizes read from files, stored settings, the turning of
 * elapsed seconds into frames, and the JSON dump of the scene. The catalogue test writes its own
 * small files into a temporary folder and the pacer is tested alone. The others drive a stage and
 * read back its device's problems, recorded calls, frame count or dump.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "device/frame_pacer.h"
#include "tests/engine/engine_fixture.h"

namespace engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace pf = platform;

TEST(Assets, APictureHasTheSizeOfTheFirstFileOfItsName) {
  TempDir dir;
  const auto first = dir / "first", second = dir / "second";
  std::filesystem::create_directories(first);
  std::filesystem::create_directories(second);
  write_file(first / "both.png", png_header(300, 200));
  // The two files of this name differ in size, so the size found tells which folder was searched
  // first.
  write_file(second / "both.png", png_header(1024, 768));
  write_file(second / "own.png", png_header(7, 1234));
  write_file(first / "words.png", "not a picture at all, whatever its name says");
  write_file(first / "empty.png", png_header(0, 10));
  write_file(first / "vast.png", png_header(60000, 60000));
  // This is a proper 5 x 5 header, so getting 64 x 64 for it shows that the name was refused, not
  // that the file could not be read.
  write_file(dir / "outside.png", png_header(5, 5));

  struct Case {
    const char* file;
    pf::Size size;
    bool warned;
  };
  const Case cases[] = {
      {"both.png", {300, 200}, false},    {"own.png", {7, 1234}, false},
      {"words.png", {64, 64}, true},      {"empty.png", {64, 64}, true},
      {"vast.png", {64, 64}, true},       {"nowhere.png", {64, 64}, true},
      {"../outside.png", {64, 64}, true},  // names never leave the folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Lines warnings;
    // A new catalogue for each case keeps the warnings of one file out of the count of another.
    pf::AssetCatalogue assets({first, second}, append_to(warnings));
    EXPECT_EQ(assets.picture(c.file).size, c.size);
    EXPECT_EQ(warnings.size(), c.warned ? 1u : 0u);
    EXPECT_THAT(warnings, testing::Each(HasSubstr(c.file)));
  }
}

TEST(Assets, AMissingPictureIsAPlaceholderWithOneWarningHoweverOftenItIsUsed) {
  Stage s;
  pf::Picture* p = s.picture("no_such_picture.png", {10, 10});
  s.picture("no_such_picture.png");
  p->run_action(pf::frame_animation({"no_such_picture.png", "pumpkin_1.png"}, 0.1));
  p->set_picture("no_such_picture.png");
  // Two files at 0.1 s take 12 frames, so by frame 30 the animation has ended on its second file.
  s.dev.frames(30);
  EXPECT_EQ(p->file(), "pumpkin_1.png");
  // An assert, because the next lines index the first problem.
  ASSERT_EQ(s.dev.problems().size(), 1u);
  EXPECT_THAT(s.dev.problems()[0], HasSubstr("\"no_such_picture.png\""));
  EXPECT_THAT(s.dev.problems()[0], HasSubstr("64x64"));
}

TEST(Settings, MissingValuesGiveTheDefaultAndEveryWriteIsRecorded) {
  Stage s;
  pf::SettingsStore& store = s.dev.settings();
  EXPECT_FALSE(store.get_flag("music"));
  EXPECT_TRUE(store.get_flag("music", true));
  EXPECT_EQ(store.get_int("level"), 0);
  EXPECT_EQ(store.get_int("level", 7), 7);
  store.set_flag("music", true);
  store.set_int("level", 3);
  store.set_int("level", -4);
  store.set_flag("sound", false);
  store.flush();
  EXPECT_TRUE(store.get_flag("music"));
  // The default passed here differs from the stored value, so a lost write would show up as 7.
  EXPECT_EQ(store.get_int("level", 7), -4);
  EXPECT_FALSE(store.get_flag("sound", true));
  // Neither the order of the calls nor others among them matter to this matcher.
  EXPECT_THAT(s.dev.calls(), testing::IsSupersetOf(
                                 {"settings set-flag \"music\" true",
                                  "settings set-int \"level\" 3", "settings set-int \"level\" -4",
                                  "settings set-flag \"sound\" false", "settings flush"}));
}

TEST(Device, WhatAWaitLeavesOverCarriesIntoTheNext) {
  Stage s;
  const auto before = s.dev.director().frame_count();
  // A single wait is shorter than a frame of about 0.0167 s, so without the carry no frame would
  // ever run. With it, 1000 * 0.008 = 8 s give 480 frames.
  for (int i = 0; i < 1000; ++i) s.dev.wait(0.008);
  EXPECT_EQ(s.dev.director().frame_count() - before, 480u);
}

TEST(FramePacer, KeepsRealTimeOnASlowMachineButForgetsAStall) {
  device::FramePacer pacer(60);
  int steps = 0;
  for (int i = 0; i < 100; ++i) steps += pacer.steps_after(0.1101);
  // 100 * 0.1101 = 11.01 s, or 660.6 frames: the whole ones are stepped, several to a call.
  EXPECT_EQ(steps, 660);
  // Thirty seconds at once count as a single step, not as 1800.
  EXPECT_EQ(pacer.steps_after(30), 1);
  EXPECT_EQ(pacer.steps_after(0.01), 0);
  // 1/60 - 0.01 = 0.00667, so neither the stall nor the 0.6 frame before it has left anything
  // over.
  EXPECT_NEAR(pacer.seconds_to_next_step(), 0.00667, 1e-4);
}

TEST(Dump, HoldsTheSceneWithEachNodesStateInDrawingOrder) {
  Stage s;
  pf::Picture* p = s.picture("pumpkin_1.png", {100, 200}, 2);  // 90 x 80
  p->run_action(pf::move_to(5, {300, 200}));
  p->start_timer([](float) {}, 1.0, "blink");
  p->set_opacity(128);
  p->set_color({255, 0, 0});
  s.add(pf::Text::create("Score", "font.ttf", 20), {10, 10});
  s.add(std::make_unique<pf::ButtonRow>(), {500, 500}, 1)
      ->add_button("pause_btn.png", "hint_btn.png", [] {});
  // The touch is not lifted, so the button is still pressed when the dump is taken.
  s.dev.down(500, 500);
  const nlohmann::json j = s.dev.dump();
  EXPECT_EQ(j["visible_size"], nlohmann::json({1024, 768}));
  EXPECT_EQ(j["scene"]["kind"], "scene");
  EXPECT_EQ(j["scene"]["name"], "stage");
  const auto& layer = j["scene"]["children"].at(0);
  EXPECT_EQ(layer["kind"], "layer");
  std::vector<std::string> kinds;
  for (const auto& c : layer["children"]) kinds.push_back(c["kind"]);
  // The picture was added first, but its depth of 2 puts it after the row at depth 1.
  EXPECT_THAT(kinds, ElementsAre("text", "button row", "picture"));

  const auto& pic = layer["children"][2];
  EXPECT_EQ(pic["file"], "pumpkin_1.png");
  EXPECT_EQ(pic["position"], nlohmann::json({100, 200}));
  // The position is the middle of the 90 x 80 picture, so the box starts at 100 - 45 = 55 and 200
  // - 40 = 160.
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
  s.dev.director().replace_scene(build_scene("next").scene, pf::TransitionKind::kRowFadeDown, 1.0);
  s.dev.frames(30);
  const nlohmann::json j = s.dev.dump();
  EXPECT_EQ(j["scene"]["name"], "next");
  EXPECT_EQ(j["transition"]["kind"], "row-fade-down");
  EXPECT_EQ(j["transition"]["duration"], 1.0);
  // The frame that makes the switch counts as the transition's first, so 30 frames are exactly 0.5
  // s.
  EXPECT_EQ(j["transition"]["elapsed"], 0.5);
  EXPECT_EQ(j["transition"]["outgoing"]["name"], "stage");
}

}  // namespace
}  // namespace engine_test

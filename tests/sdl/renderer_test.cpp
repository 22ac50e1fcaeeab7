// What ends up in the pixels, on a 64 x 48 screen with small flat pictures.

#include "backends/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "tests/engine/engine_fixture.h"

namespace engine_test {
namespace {

namespace fs = std::filesystem;
namespace pf = platform;
using backends::sdl::Handle;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Red, green and blue without alpha, as pixels() returns them.
constexpr Uint32 kBlack = 0, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff,
                 kWhite = 0xffffff;

// Allows each channel to be off by 4, for rounding in blends. The casts to int matter, since an
// unsigned difference below zero would wrap round.
MATCHER_P(IsAbout, rgb, "") {
  *result_listener << pf::format("#%06x", arg);
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>(arg >> shift & 255) - static_cast<int>(rgb >> shift & 255)) > 4)
      return false;
  return true;
}

std::string plist(const std::string& entries) {
  return "<plist><dict>" + entries + "</dict></plist>";
}

// Particles are born for 1 s and live for 1 s, so the last is gone after 2 s. Tests append a key a
// second time to override its value here.
const std::string kBurst =
    "<key>rate</key><real>100</real><key>lifetime</key><real>1</real><key>duration</key><real>1</"
    "real>"
    "<key>speed</key><real>20</real><key>startSize</key><real>6</real><key>endSize</key><real>6</"
    "real>";

// The flag's red quarter at the top left gives away a flipped or wrongly turned picture. The two
// largest pictures cover the whole screen.
class Drawing : public ::testing::Test {
 protected:
  Drawing() {
    paint("red.png", 16, 16, kRed, kRed);
    paint("white.png", 16, 16, kWhite, kWhite);
    paint("flag.png", 16, 16, kRed, kGreen);
    paint("all_red.png", 64, 48, kRed, kRed);
    paint("all_blue.png", 64, 48, kBlue, kBlue);
  }

  void paint(const char* name, int width, int height, Uint32 top_left_quarter, Uint32 rest) {
    const Handle<SDL_Surface> picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    const SDL_Rect quarter{0, 0, width / 2, height / 2};
    // The whole picture is filled first and the quarter painted over it. Both get full alpha,
    // which the colour constants lack.
    SDL_FillRect(picture.get(), nullptr, 0xff000000 | rest);
    SDL_FillRect(picture.get(), &quarter, 0xff000000 | top_left_quarter);
    ASSERT_EQ(IMG_SavePNG(picture.get(), (s.dir / name).c_str()), 0);
  }

  // Draws the frame as it stands without moving the clock, so repeated calls show the same moment.
  // Rows run from the top down and are read as one block, which relies on there being no padding
  // between them.
  std::vector<Uint32> pixels() {
    renderer.draw(pf::current_frame(s.dev.director()));
    const auto* first = static_cast<const Uint32*>(renderer.canvas().pixels);
    std::vector<Uint32> all(first, first + 64 * 48);
    for (Uint32& pixel : all) pixel &= 0xffffff;
    return all;
  }
  // The pixel whose bottom-left corner is that screen point.
  Uint32 at(int x, int y) { return pixels()[(47 - y) * 64 + x]; }
  // Counts whatever is not black, so black parts of a picture would be missed.
  long lit() { return 64 * 48 - std::ranges::count(pixels(), kBlack); }

  Stage s{{.size = {64, 48}}};
  // Takes its assets from the stage, which must therefore be declared first.
  backends::sdl::Renderer renderer{{64, 48}, s.dev.assets()};
};

TEST_F(Drawing, APictureFillsExactlyItsBoxUprightScaledAndTurnedClockwise) {
  // Centred on (20, 12), the 16 x 16 picture covers x 12 to 27 and y 4 to 19. The two points
  // checked are its top-left and bottom-right corners.
  pf::Picture* flag = s.picture("flag.png", {20, 12});
  EXPECT_EQ(lit(), 16 * 16);
  EXPECT_EQ(at(12, 19), kRed);
  EXPECT_EQ(at(27, 4), kGreen);
  flag->set_scale(2, 1);
  EXPECT_EQ(lit(), 32 * 16);
  EXPECT_THAT(at(5, 18), IsAbout(kRed));
  // Pixel 19's centre falls at 7.75 in the picture, between the centres of the last red column and
  // the first green one: three quarters red and one quarter green.
  EXPECT_THAT(at(19, 18), IsAbout(0xbf4000)) << "smoothed where the colours meet";
  // Clockwise, the red quarter moves to the top right. The box is now 16 wide and 32 high, so (5,
  // 18) falls outside it.
  flag->set_rotation(90);
  EXPECT_THAT(at(24, 24), IsAbout(kRed));
  EXPECT_THAT(at(16, 24), IsAbout(kGreen));
  EXPECT_EQ(at(5, 18), kBlack);
}

TEST_F(Drawing, DepthOpacityColourAndVisibilityShow) {
  pf::Picture* top = s.picture("white.png", {20, 20}, 1);
  // Added later but without a depth, it must still lie behind the picture at depth 1.
  pf::Picture* backdrop = s.picture("all_blue.png", {32, 24});
  EXPECT_EQ(at(20, 20), kWhite);
  top->set_color({255, 128, 0});
  EXPECT_THAT(at(20, 20), IsAbout(0xff8000));
  top->set_opacity(128);
  // Half of (255, 128, 0) over blue: 128 red, 64 green and 127 blue.
  EXPECT_THAT(at(20, 20), IsAbout(0x80407f));
  top->add_child(pf::Picture::create("red.png"))->set_position({8, 8});
  // The child stays pure red, so it takes on neither its parent's tint nor its opacity. Hiding the
  // parent does hide it.
  EXPECT_EQ(at(20, 20), kRed);
  top->set_visible(false);
  EXPECT_EQ(at(20, 20), kBlue);
  // The backdrop now begins at x 28, which leaves the point uncovered.
  backdrop->set_position({60, 24});
  EXPECT_EQ(at(20, 20), kBlack);
}

TEST_F(Drawing, AHeldButtonShowsItsPressedPicture) {
  s.add(std::make_unique<pf::ButtonRow>(), {20, 20})->add_button("red.png", "white.png", [] {});
  EXPECT_EQ(at(12, 12), kRed);
  // The finger is never lifted, so the button is still held when drawn. (12, 12) is its
  // bottom-left pixel.
  s.dev.down(20, 20);
  EXPECT_EQ(at(12, 12), kWhite);
}

TEST_F(Drawing, EachTransitionLooksAsItIsNamedHalfWay) {
  struct Case {
    pf::TransitionKind kind;
    Uint32 top_left, top_right, bottom_left;
  };
  // Half way from red to blue. The fade mixes both evenly everywhere; the tiles change at the top
  // right first and the bottom left last; the rows change from the top down.
  const Case cases[] = {{pf::TransitionKind::kFade, 0x80007f, 0x80007f, 0x80007f},
                        {pf::TransitionKind::kTileFadeBottomLeft, 0xa4005b, kBlue, kRed},
                        {pf::TransitionKind::kRowFadeDown, kBlue, kBlue, kRed}};
  const auto show = [&](const char* file, pf::TransitionKind kind) {
    BuiltScene built = build_scene(file);
    built.layer->add_child(pf::Picture::create(file))->set_position({32, 24});
    s.dev.director().replace_scene(std::move(built.scene), kind, 1);
    s.dev.wait(0.5);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pf::transition_name(c.kind));
    // Red is put up without a transition, so that every case starts from the same full screen.
    show("all_red.png", pf::TransitionKind::kNone);
    show("all_blue.png", c.kind);
    EXPECT_THAT(at(1, 46), IsAbout(c.top_left));
    EXPECT_THAT(at(62, 46), IsAbout(c.top_right));
    EXPECT_THAT(at(1, 1), IsAbout(c.bottom_left));
    // The transition lasts 1 s, so by now no red may be left.
    s.dev.wait(0.5);
    EXPECT_THAT(pixels(), testing::Each(kBlue));
  }
}

TEST_F(Drawing, TextIsLetteredInItsColourAroundItsPositionEvenWhenAnotherFontIsBroken) {
  // The temporary directory is searched first, so this cut font hides the good one. The text must
  // still appear, with one warning over all the draws.
  write_file(s.dir / "COASBL_.TTF", read_file(GLOAMFEST_ASSETS_DIR "/COASBL_.TTF").substr(0, 5000));
  Lines warnings;
  pf::AssetCatalogue assets({s.dir.path(), GLOAMFEST_ASSETS_DIR}, append_to(warnings));
  backends::sdl::Renderer with_font({64, 48}, assets);
  const auto red_pixels = [&](int from_x, int to_x) {
    with_font.draw(pf::current_frame(s.dev.director()));
    const auto* pixel = static_cast<const Uint32*>(with_font.canvas().pixels);
    int count = 0;
    for (int i = 0; i < 64 * 48; ++i)
      count += i % 64 >= from_x && i % 64 < to_x && (pixel[i] & 0xfcffff) == 0xfc0000;
    return count;
  };
  pf::Text* text = s.add(pf::Text::create("00", "COASBL_.TTF", 30), {32, 24});
  text->set_color(pf::kRed);
  // A digit on either side of x 32 and nothing further out shows that the text is centred on its
  // position.
  EXPECT_GT(red_pixels(12, 32), 40);
  EXPECT_GT(red_pixels(32, 52), 40);
  EXPECT_EQ(red_pixels(0, 12) + red_pixels(52, 64), 0);
  text->set_text("");
  EXPECT_EQ(red_pixels(0, 64), 0);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("COASBL_.TTF")));
}

TEST_F(Drawing, ParticlesStartWithTheirNodeRepeatExactlyAndEnd) {
  write_file(s.dir / "burst.plist", plist(kBurst));
  // The clock is well past the effect's length before the node exists. Its age must count from
  // when it is added, or it would be over at once.
  s.dev.wait(5);
  s.add(pf::Particles::create("burst.plist"), {32, 24});
  EXPECT_EQ(lit(), 0);
  s.dev.wait(0.5);
  const auto half_way = pixels();
  EXPECT_GT(lit(), 100);
  // In 0.5 s at speed 20 a particle flies 10, and half its size adds 3, so none reaches above y
  // 37.
  EXPECT_EQ(at(32, 40), kBlack) << "further than any has flown";
  // The second draw is of the same moment, so the scatter must not change from one draw to the
  // next.
  EXPECT_EQ(pixels(), half_way);
  s.dev.wait(0.5);
  EXPECT_NE(pixels(), half_way);
  s.dev.wait(1);
  EXPECT_EQ(lit(), 0);
  EXPECT_THAT(s.dev.problems(), IsEmpty());
}

TEST_F(Drawing, ABadFileIsOneWarningAndAStandIn) {
  const std::string png = read_file(s.dir / "flag.png");
  // No bytes means that the file is not written at all. The last three definitions are sound but
  // for the repeated key, so the warning must come from that value.
  const std::pair<std::string, std::optional<std::string>> files[] = {
      {"missing.png", std::nullopt},
      {"empty.png", ""},
      {"cut.png", png.substr(0, 50)},
      {"missing.ttf", std::nullopt},
      {"empty.ttf", ""},
      {"foreign.ttf", png},
      {"missing.plist", std::nullopt},
      {"empty.plist", ""},
      {"foreign.plist", png},
      {"cut.plist", plist(kBurst).substr(0, 100)},
      {"swarm.plist", plist(kBurst + "<key>rate</key><real>9000</real>")},
      {"vast.plist", plist(kBurst + "<key>endSize</key><real>8000</real>")},
      {"nan.plist", plist(kBurst + "<key>speed</key><real>nan</real>")},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    if (bytes) write_file(s.dir / name, *bytes);
    // Problems pile up over the loop, so only those after this point belong to the current file.
    const std::size_t before = s.dev.problems().size();
    std::unique_ptr<pf::Node> node = pf::Particles::create(name);
    if (name.ends_with(".png")) node = pf::Picture::create(name);
    if (name.ends_with(".ttf")) node = pf::Text::create("00", name, 30);
    const pf::Node* added = s.add(std::move(node), {32, 24});
    for (int frame = 0; frame < 2; ++frame) {
      s.dev.wait(0.3);
      EXPECT_EQ(lit() > 0, name.ends_with(".png"));
    }
    EXPECT_THAT(since(s.dev.problems(), before), ElementsAre(HasSubstr(name)));
    s.layer->remove_child(added);
  }
}

// The game never removes these two, so they have to end by themselves.
TEST(GameEffects, TheFoundBurstIsShortAndTheHintMarkerLastsAboutFiveSeconds) {
  // For each effect, a time at which it must still be going and one by which it must be over, in
  // seconds.
  const std::tuple<const char*, double, double> effects[] = {{"Object_Found_plist.plist", 0.3, 1},
                                                             {"HInt_particals.plist", 4.5, 5.5}};
  for (const auto& [file, still_on, over] : effects) {
    const auto definition =
        backends::sdl::read_particle_definition(fs::path(GLOAMFEST_ASSETS_DIR) / file);
    // The definition is dereferenced next, so the test has to stop here if it could not be read.
    ASSERT_TRUE(definition) << file;
    EXPECT_GT(particles_at(*definition, still_on, 1).size(), 20u) << file;
    EXPECT_THAT(particles_at(*definition, over, 1), IsEmpty()) << file;
  }
}

}  // namespace
}  // namespace engine_test

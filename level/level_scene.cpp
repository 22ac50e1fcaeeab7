/*
 * Builds the opening state of a level from its content row. init() fixes the order, because later
 * steps read what earlier ones stored: the scale factors serve every placement, and the point
 * tables serve the strip. Nodes are made as unique pointers, given their looks and handed to the
 * layer or a button row; the raw pointers kept as members only reach them afterwards. The top bar
 * and the first five strip objects start out of view with a delayed move that brings them in.
 */
#include "level/level_scene.h"

#include "app/design_space.h"
#include "app/game_state.h"
#include "app/screen_support.h"
#include "platform/engine.h"

namespace gloamfest {

using namespace platform;

namespace {
constexpr const char* FONT_FILE = "COASBL_.TTF";
// Below the bottom edge, so the top bar's items rise across the whole screen to reach TOP_BAR_Y.
constexpr float TOP_BAR_HIDDEN_Y = -100;
constexpr float TOP_BAR_Y = 634;
constexpr double SLIDE_IN_SECONDS = 0.5;
constexpr float BUTTON_PADDING = 20;

// The wait equals the delay of the touch_screen timer, so everything that slides in starts moving
// as that timer falls due.
ActionPtr after_start_delay(double seconds, Vec2 target) {
  return sequence(delay(START_DELAY), move_to(seconds, target));
}
}  // namespace

// Both arguments are kept by reference, so they must outlive the scene.
Level_Scene::Level_Scene(const Level_Content& content, const Level_Rules& rules)
    : content_(content), rules_(rules) {}

// Depends on Scale_X and Scale_Y, so it gives usable points only once init() has set them.
Vec2 Level_Scene::at(float x, float y) const { return design_point(x, y, Scale_X, Scale_Y); }

template <class T>
T* Level_Scene::add_scaled(std::unique_ptr<T> node, Vec2 position, int depth) {
  // The namespace is spelled out to reach the free function; the plain name would find this
  // member, which hides it.
  return gloamfest::add_scaled(*this, std::move(node), Scale_X, Scale_Y, position, depth);
}

bool Level_Scene::init() {
  if (!Layer::init()) return false;
  // Has to come before the build steps, since build_hint_display() shows the Hint_Count set here.
  reset_start_values();
  const Size visible = director().visibleSize();
  // Each axis gets its own factor, so pictures stretch when the screen's proportions differ from
  // the design's. A screen twice as wide but equally high gives 2 and 1.
  Scale_X = visible.width / DESIGN_WIDTH;
  Scale_Y = visible.height / DESIGN_HEIGHT;
  build_backdrop(visible);
  build_buttons();
  build_top_bar();
  Bottom_Panel = add_scaled(Picture::create("Bg_Bouttom_panel.png"), at(522, 100), 2);
  // Must run before build_strip(), which reads these tables for both the starting places and the
  // slide targets.
  build_point_tables();
  build_strip();
  build_hidden_objects();
  build_hint_display();
  build_game_panel();
  listen_for_touches();
  scheduleOnce([this](float dt) { touch_screen(dt); }, START_DELAY, "touch_screen");
  return true;
}

void Level_Scene::reset_start_values() {
  Time_Left = TIME_LIMIT;
  // A copy of the shared count, so later changes to the shared one do not show up in this member.
  Hint_Count = *content_.Hints_Global;
  for (int i = 1; i <= 5; ++i) is_Next_Object_Active[i] = false;
  for (int i = 1; i <= OBJECT_COUNT; ++i) is_Touch_Object[i] = is_Object_Found[i] = 0;
  // Object search stays locked until the level starts, a second from now.
  is_Touch_Lock = true;
}

void Level_Scene::build_backdrop(Size visible) {
  Bg_Picture =
      add_scaled(Picture::create(content_.Bg_File), {visible.width / 2, visible.height / 2}, 0);
  Decoration_Picture =
      add_scaled(Picture::create(content_.Decoration_File), at(content_.Decoration_Pos), 0);
  // Level particle effects keep their own size on every screen.
  auto particles = Particles::create(content_.Particle_File);
  particles->setPosition(at(content_.Particle_Pos));
  Level_Particle = addChild(std::move(particles), 1);
}

void Level_Scene::build_buttons() {
  // The toggle shows the sound's state as it is now, also after muting elsewhere.
  const char* sound_picture = MUSIC == 0 ? "mute_btn.png" : "sound_btn.png";
  // The callbacks capture the bare scene pointer, so none of these buttons may be pressed after
  // the scene is gone.
  auto pause =
      ImageButton::create("pause_btn.png", "pause_btn.png", [this] { pause_button_Click(); });
  auto hint = ImageButton::create("hint_btn.png", "hint_btn.png", [this] { Hint_button_Click(); });
  auto level =
      ImageButton::create("Bg_menu_img.png", "Bg_menu_img.png", [this] { level_button_Click(); });
  auto sound =
      ImageButton::create(sound_picture, "sound_btn.png", [this] { sound_button_Click(); });
  // The buttons rest at the scale a press returns them to, and get it before
  // their rows lay them out so the gap between them holds.
  for (ImageButton* b : {pause.get(), hint.get(), level.get(), sound.get()})
    b->setScale(Scale_X, Scale_Y);
  // Taken before the moves below, which leave the four unique pointers empty.
  pause_button = pause.get();
  Hint_button = hint.get();
  level_button = level.get();
  sound_button = sound.get();

  auto left = ButtonRow::create(std::move(pause), std::move(hint));
  // The padding is passed as it is, 20 on every screen, while the buttons themselves are scaled.
  left->alignHorizontally(BUTTON_PADDING);
  left->setPosition(at(132, 80));
  Left_Button_Bar = addChild(std::move(left), 2);
  auto right = ButtonRow::create(std::move(level), std::move(sound));
  right->alignHorizontally(BUTTON_PADDING);
  right->setPosition(at(919, 80));
  Right_Button_Bar = addChild(std::move(right), 2);
}

void Level_Scene::build_top_bar() {
  Score_Icon = add_scaled(Picture::create("score.png"), at(106, TOP_BAR_HIDDEN_Y), 2);
  Score_Icon->runAction(after_start_delay(SLIDE_IN_SECONDS, at(106, TOP_BAR_Y)));
  Time_Icon = add_scaled(Picture::create("time.png"), at(900, TOP_BAR_HIDDEN_Y), 2);
  Time_Icon->runAction(after_start_delay(SLIDE_IN_SECONDS, at(900, TOP_BAR_Y)));

  auto score = Text::create("00", FONT_FILE, 25);
  score->setColor(kWhite);
  // The text starts 20 design units right of its resting place and drifts left as it rises; the
  // clock does the same over 30.
  Score_Display = add_scaled(std::move(score), at(170, TOP_BAR_HIDDEN_Y), 3);
  Score_Display->runAction(after_start_delay(SLIDE_IN_SECONDS, at(150, TOP_BAR_Y)));
  auto clock = Text::create("00:00", FONT_FILE, 25);
  clock->setColor(kWhite);
  Time_Display = add_scaled(std::move(clock), at(970, TOP_BAR_HIDDEN_Y), 3);
  Time_Display->runAction(after_start_delay(SLIDE_IN_SECONDS, at(940, TOP_BAR_Y)));
}

void Level_Scene::build_point_tables() {
  for (int i = 1; i <= OBJECT_COUNT; ++i) {
    // Objects 6 to 10 reuse the slots of 1 to 5, so object 7 takes slot 2, the place object 2
    // leaves when it is found.
    const float x = PANEL_SLOT_X[static_cast<std::size_t>(i <= 5 ? i : i - 5)];
    // The same column at three heights: waiting above the top bar, resting on the strip, and gone
    // below the bottom edge.
    Object_Start_Pos[i] = at(x, 900);
    Object_Panel_Pos[i] = at(x, 80);
    Object_Exit_Pos[i] = at(x, -50);
  }
}

void Level_Scene::build_strip() {
  // Multiplied as doubles and rounded to float once, at the end.
  const auto sx = static_cast<float>(static_cast<double>(Scale_X) * content_.Strip_Scale);
  const auto sy = static_cast<float>(static_cast<double>(Scale_Y) * content_.Strip_Scale);
  for (int i = 1; i <= OBJECT_COUNT; ++i) {
    auto picture = Picture::create(platform::format(content_.Object_File_Format, i));
    picture->setScale(sx, sy);
    Panel_Object[i] = addChild(std::move(picture), 20);
  }
  // Object 0 means the level has no exception. The factor replaces Strip_Scale instead of adding
  // to it: with factor 0.5 and Scale_X 2 the width scale is 1, whatever Strip_Scale is.
  if (const Strip_Exception& e = content_.Strip_Scale_Exception; e.object != 0)
    Panel_Object[e.object]->setScale(e.factor * Scale_X, e.factor * Scale_Y);
  // All ten wait above the screen, but only the first five are sent down; the others stay there
  // until their partner has been found.
  for (int i = 1; i <= OBJECT_COUNT; ++i) Panel_Object[i]->setPosition(Object_Start_Pos[i]);
  // The slides start together and end one after another: object 1 needs 0.6 seconds and object 5 a
  // full second, so the last one lands two seconds after the level is built.
  for (int i = 1; i <= 5; ++i)
    Panel_Object[i]->runAction(after_start_delay(0.5 + 0.1 * i, Object_Panel_Pos[i]));
}

void Level_Scene::build_hidden_objects() {
  for (int i = 1; i <= OBJECT_COUNT; ++i) {
    // The same file as on the strip, so what the player looks for matches what is hidden; only the
    // scale and the place differ.
    auto picture = Picture::create(platform::format(content_.Object_File_Format, i));
    picture->setScale(Scale_X, Scale_Y);
    Real_Object[i] = addChild(std::move(picture), 1);
  }
  for (int i = 1; i <= OBJECT_COUNT; ++i) Real_Object[i]->setPosition(at(content_.Object_Pos[i]));
}

void Level_Scene::build_hint_display() {
  auto hints = Text::create("00", FONT_FILE, 30);
  hints->setPosition(at(201, 100));
  hints->setColor(kWhite);
  Hint_Display = addChild(std::move(hints), 10);
  // Replaces the placeholder at once and without padding, so 3 hints read "3" and not "03".
  Hint_Display->setText(platform::format("%d", Hint_Count));
}

void Level_Scene::build_game_panel() {
  // This face has to name a title file and all five points, because the optionals below are
  // dereferenced without a check.
  const Panel_Face& face = Game_Panel::As_Built;
  // No face holds a point for the background: it is placed once here and afterwards only shown or
  // hidden.
  Panel_Bg = add_scaled(Picture::create(PANEL_BG_FILE), at(PANEL_BG_POS), 20);
  Panel_Title = add_scaled(Picture::create(face.Title_File), at(*face.Title), 20);
  Resume_Button = add_scaled(Picture::create(RESUME_FILE), at(*face.Resume), 20);
  Next_Level_Button = add_scaled(Picture::create(NEXT_LEVEL_FILE), at(*face.Next), 20);
  Refresh_Button = add_scaled(Picture::create(REFRESH_FILE), at(*face.Refresh), 20);
  Home_Button = add_scaled(Picture::create(HOME_FILE), at(*face.Home), 20);
  Panel_Bg->setVisible(face.Bg_Visible);
}

// A missing title file or point means no change, not a reset. The game-over face has no resume
// point, for example, so that button is not moved.
void Level_Scene::apply_panel_face(const Panel_Face& face) {
  if (face.Title_File) Panel_Title->setPicture(face.Title_File);
  auto place = [this](Picture* picture, const std::optional<Design_Point>& p) {
    if (p) picture->setPosition(at(*p));
  };
  place(Panel_Title, face.Title);
  place(Resume_Button, face.Resume);
  place(Next_Level_Button, face.Next);
  place(Refresh_Button, face.Refresh);
  Panel_Bg->setVisible(face.Bg_Visible);
  place(Home_Button, face.Home);
}

void Level_Scene::listen_for_touches() { listen_to_touches(this); }

// Object search, scoring, the clock and the panel buttons are not played yet:
// a level built now stays in its opening state with object search locked.
bool Level_Scene::onTouchBegan(Touch*, Event*) { return true; }
void Level_Scene::onTouchMoved(Touch*, Event*) {}
void Level_Scene::onTouchEnded(Touch*, Event*) {}
void Level_Scene::touch_screen(float) {}
void Level_Scene::Show_time(float) {}
void Level_Scene::pause_button_Click() {}
void Level_Scene::Hint_button_Click() {}
void Level_Scene::level_button_Click() {}
void Level_Scene::sound_button_Click() {}
void Level_Scene::Set_All_Real_Object_Touch_Action() {}
void Level_Scene::Touch_Right_Object_Plist() {}
void Level_Scene::Show_isScore(Touch*) {}
void Level_Scene::Show_isNagative_Score(Touch*) {}
void Level_Scene::level_Complete(float) {}
void Level_Scene::Show_isHint() {}

}  // namespace gloamfest

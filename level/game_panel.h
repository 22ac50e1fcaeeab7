#pragma once
// The level's one panel shows four situations by placing the same six
// pictures: each face is a placement, applied by whoever enters that state.

#include <optional>

#include "app/screen.h"

namespace gloamfest {

// What a face leaves out stays as an earlier face left it.
struct PanelFace {
  bool shown = true;
  const char* title_file = nullptr;
  std::optional<DesignPoint> title = {}, resume = {}, next = {}, refresh = {}, home = {};
};

// The panel's buttons are never hidden: off the screen, at x 1512, no touch reaches them.
namespace Game_Panel {

// clang-format off
inline constexpr PanelFace kAsBuilt{.shown = false, .title_file = "Game-Pause_tx.png",
    .title = {{1526, 484}}, .resume = {{1512, 403}}, .next = {{1512, 403}},
    .refresh = {{1512, 315}}, .home = {{1512, 230}}};
inline constexpr PanelFace kParkedAgain{.shown = false,
    .title = {{1526, 484}}, .resume = {{1512, 403}}, .refresh = {{1512, 315}}, .home = {{1512, 230}}};
inline constexpr PanelFace kPause{.title_file = "Game-Pause_tx.png",
    .title = {{526, 484}}, .resume = {{512, 403}}, .refresh = {{512, 315}}, .home = {{512, 230}}};
inline constexpr PanelFace kGameOver{.title_file = "Game_Over_txt.png",
    .title = {{526, 484}}, .refresh = {{512, 370}}, .home = {{512, 270}}};
inline constexpr PanelFace kTimeOut{.title_file = "timeout_txt.png",
    .title = {{526, 484}}, .refresh = {{512, 370}}, .home = {{512, 270}}};
inline constexpr PanelFace kCompletion{.title_file = "Level_Complete_txt.png",
    .title = {{526, 484}}, .next = {{512, 403}}, .refresh = {{512, 315}}, .home = {{512, 230}}};
// clang-format on

}  // namespace Game_Panel

}  // namespace gloamfest

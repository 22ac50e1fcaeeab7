#pragma once
// The level's one panel shows four situations by placing the same six
// pictures: each face is a placement, applied by whoever enters that state.

#include <optional>

#include "level/content/level_content.h"

namespace gloamfest {

struct Panel_Face {
  const char* Name;
  bool Bg_Visible;
  const char* Title_File;  // null: the title keeps its picture
  // Design positions; empty: the picture stays where an earlier face left it.
  std::optional<Design_Point> Title, Resume, Next, Refresh, Home;
};

inline constexpr Design_Point PANEL_BG_POS{512, 384};

namespace Game_Panel {

inline constexpr Panel_Face As_Built{"as built",
                                     false,
                                     "Game-Pause_tx.png",
                                     Design_Point{1526, 484},
                                     Design_Point{1512, 403},
                                     Design_Point{1512, 403},
                                     Design_Point{1512, 315},
                                     Design_Point{1512, 230}};
inline constexpr Panel_Face Pause_Face{"pause",
                                       true,
                                       "Game-Pause_tx.png",
                                       Design_Point{526, 484},
                                       Design_Point{512, 403},
                                       std::nullopt,
                                       Design_Point{512, 315},
                                       Design_Point{512, 230}};
inline constexpr Panel_Face Parked_Again{"parked again",
                                         false,
                                         nullptr,
                                         Design_Point{1526, 484},
                                         Design_Point{1512, 403},
                                         std::nullopt,
                                         Design_Point{1512, 315},
                                         Design_Point{1512, 230}};
inline constexpr Panel_Face Game_Over_Face{
    "game over",  true,         "Game_Over_txt.png",    Design_Point{526, 484},
    std::nullopt, std::nullopt, Design_Point{512, 370}, Design_Point{512, 270}};
inline constexpr Panel_Face Time_Out_Face{
    "time out",   true,         "timeout_txt.png",      Design_Point{526, 484},
    std::nullopt, std::nullopt, Design_Point{512, 370}, Design_Point{512, 270}};
inline constexpr Panel_Face Completion_Face{"completion",
                                            true,
                                            "Level_Complete_txt.png",
                                            Design_Point{526, 484},
                                            std::nullopt,
                                            Design_Point{512, 403},
                                            Design_Point{512, 315},
                                            Design_Point{512, 230}};

}  // namespace Game_Panel

// The panel's pictures, in the order they are made and drawn.
inline constexpr const char* PANEL_BG_FILE = "bg_panel.png";
inline constexpr const char* RESUME_FILE = "Resume_panal_btn.png";
inline constexpr const char* NEXT_LEVEL_FILE = "nxt_lvl_btn.png";
inline constexpr const char* REFRESH_FILE = "panal_refresh_btn.png";
inline constexpr const char* HOME_FILE = "Home_panal_btn.png";

}  // namespace gloamfest

// The hint button, and the marker it puts on an object.

#include "app/game_state.h"
#include "level/level_scene.h"
#include "platform/engine.h"

namespace gloamfest {

using namespace platform;

void LevelScene::Hint_button_Click() {
  press(Hint_button);
  if (hints() < 1) {
    log("no hint available");
    return;
  }
  --hints();
  settings().set_int(platform::format(kHintKeyFormat, content_.level), hints());
  settings().flush();
  Show_isHint();
}

void LevelScene::Show_isHint() {
  Hint_Display->set_text(std::to_string(hints()));
  // The lowest number can always be found: a second-wave object only comes first once the whole
  // first wave has gone.
  for (int i = 1; i <= OBJECT_COUNT; ++i) {
    if (Object_Found_Mark[i] != 0) continue;
    add_unscaled(Particles::create("HInt_particals.plist"), Real_Object[i]->position(),
                 kHintMarkerDepth);
    return;
  }
  log("no hint");
}

}  // namespace gloamfest

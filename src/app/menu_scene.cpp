/*
 * Builds the menu: the room first, then the glows and the ripple, which must exist before the
 * camera script that is handed both of them.
 */
#include "app/scenes.h"
#include "menu/main_menu_camera.h"
#include "menu/rules/local_notification_script.h"
#include "table/scenery/effects.h"
#include "table/scenery/felt.h"

namespace app {

void BuildMenuScene(services::DataScript& data) {
    platform::Engine& engine = data.GetEngine();
    table::CreateRoom(engine);
    platform::Object& glows = table::CreateGlows(engine);
    platform::Object& ripple = table::CreateRipple(engine);
    platform::Object& camera = engine.world.MainCamera();
    camera.Add<menu::LocalNotificationScript>(data);
    camera.Add<menu::MainMenuCamera>(data, glows, ripple);
}

}  // namespace app

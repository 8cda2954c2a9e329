#pragma once
// The survivor's screen in the main menu (PlayerSelect): on a first run a
// card over the home panel introduces the survivor the player takes into
// the levels, with a button to take him; two seconds after it is pressed
// the card gives way for good to his badge and his line on the home panel.
namespace rw {
class Transform;
}  // namespace rw

namespace rw::content {

class MenuBuilder;

void buildSurvivorChoice(MenuBuilder& ui, Transform* canvas, Transform* home);

}  // namespace rw::content

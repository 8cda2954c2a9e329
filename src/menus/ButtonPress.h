#pragma once
// Runs a button's click action on the player's behalf, as the trainer and the
// showroom do: the event system selects the button (so listeners that read
// the selected element see it), then every listener runs. Unlike a tap, it
// works on a button that is hidden or not interactable.
namespace rw {

class Button;

void runClickAction(Button& button);

}  // namespace rw

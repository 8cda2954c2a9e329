/*
 * Keeps one tree of widgets and reuses it: opening fills in the text and activates the root,
 * closing only deactivates it. The widgets are held through Ref, so the accessors give null before
 * the first open and after the widgets are destroyed, and the setters then do nothing. Taps are
 * passed on through two callbacks that are looked up when the tap comes, so the owner may assign
 * them at any time.
 */
#include "platform/sdk/SdkPanel.h"

#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw {

SdkPanel::SdkPanel(std::string rootName, std::string closeName)
    : rootName_(std::move(rootName)), closeName_(std::move(closeName)) {}

void SdkPanel::build(World& world) {
  // The screen size is read here only, so the layout keeps these measures until the widgets are
  // built again.
  const Screen& screen = Screen::of(world);
  World::BuildScope scope(world);
  SceneObject& root = world.createObject(rootName_);
  root.setPersistent(true);  // an advert outlives the scene change behind it
  auto& rect = root.addComponent<RectTransform>();
  rect.sizeDelta = {screen.width, screen.height};
  auto& backdrop = root.addComponent<Image>();
  backdrop.sprite = "sdk_panel_backdrop";
  // Opaque: nothing of the game shows through beside the close control.
  backdrop.color = {0.05f, 0.05f, 0.07f, 1};
  auto& tap = root.addComponent<Button>();
  // The listener holds this panel's address, so the panel must stay in place for as long as its
  // widgets can be tapped.
  tap.onClick.addListener([this] {
    if (onBackdropTapped) onBackdropTapped();
  });

  SceneObject& title = world.createObject(rootName_ + "Title", &root.transform());
  auto& titleRect = title.addComponent<RectTransform>();
  titleRect.anchoredPosition = {0, screen.height * 0.35f};
  titleRect.sizeDelta = {screen.width * 0.8f, 60};
  auto& titleText = title.addComponent<Text>();
  titleText.fontSize = 32;

  SceneObject& body = world.createObject(rootName_ + "Body", &root.transform());
  auto& bodyRect = body.addComponent<RectTransform>();
  bodyRect.sizeDelta = {screen.width * 0.8f, screen.height * 0.6f};
  auto& bodyText = body.addComponent<Text>();
  bodyText.fontSize = 20;

  SceneObject& close = world.createObject(closeName_, &root.transform());
  auto& closeRect = close.addComponent<RectTransform>();
  // The insets of 60 and 40 are half the control's size plus 10. On a 1280 by 720 screen the
  // position is (580, 320).
  closeRect.anchoredPosition = {screen.width * 0.5f - 60, screen.height * 0.5f - 40};
  closeRect.sizeDelta = {100, 60};
  auto& closeButton = close.addComponent<Button>();
  closeButton.onClick.addListener([this] {
    if (onCloseTapped) onCloseTapped();
  });
  auto& closeText = close.addComponent<Text>();
  closeText.text = "X";
  closeText.fontSize = 24;

  root_ = root.ref();
  title_ = Ref<Text>(titleText);
  body_ = Ref<Text>(bodyText);
  close_ = Ref<Button>(closeButton);
  closeLabel_ = Ref<Text>(closeText);
}

void SdkPanel::open(World& world, std::string_view title, const std::vector<std::string>& lines) {
  // One lost widget is enough to rebuild the whole tree. A root that is still there is destroyed
  // first, or two objects would carry the same name.
  if (!root_ || !title_ || !body_ || !close_) {
    if (SceneObject* stale = root_.get()) world.destroy(*stale);
    build(world);
  }
  title_->text = std::string(title);
  std::string text;
  for (const std::string& line : lines) {
    // The break goes in front of a line once there is text, so "a" and "b" give two rows with no
    // trailing break.
    if (!text.empty()) text += '\n';
    text += line;
  }
  body_->text = std::move(text);
  // Activated last, when both texts are already in place.
  root_->setActive(true);
}

void SdkPanel::close() {
  if (SceneObject* r = root_.get()) r->setActive(false);
}

bool SdkPanel::isOpen() const {
  const SceneObject* r = root_.get();
  return r && r->activeSelf();
}

SceneObject* SdkPanel::root() const { return root_.get(); }
Text* SdkPanel::title() const { return title_.get(); }
Text* SdkPanel::body() const { return body_.get(); }
Button* SdkPanel::closeButton() const { return close_.get(); }
Text* SdkPanel::closeLabel() const { return closeLabel_.get(); }

void SdkPanel::setCloseLabel(std::string_view label) {
  if (Text* t = closeLabel_.get()) t->text = std::string(label);
}

void SdkPanel::setCloseUsable(bool usable) {
  if (Button* b = close_.get()) b->interactable = usable;
}

}  // namespace rw

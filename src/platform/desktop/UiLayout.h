#pragma once
// Where every widget of the scene sits on the screen, in draw order.
//
// The layout convention (the same numbers a headless test reads):
//  - a RectTransform's anchoredPosition is in pixels from the centre of its
//    parent widget's rect, y up; a widget without a widget parent is placed
//    from the centre of the screen;
//  - sizeDelta is the rect's full size in pixels; pivot (0..1 each way,
//    measured from the bottom left) is the point of the rect that sits at the
//    anchored position;
//  - the object's local scale (x, y) scales its rect and everything inside
//    it, around the pivot; its rotation about Z turns it counter-clockwise;
//  - one pixel of layout is one window pixel: a bigger window shows the same
//    widgets at the same size around the centre;
//  - objects with a Text or an Image but no RectTransform are stacked at the
//    top left of the screen so they are never invisible;
//  - a widget on a drawn 3D object (a zombie's health bar) floats over it:
//    its anchored position counts from where the main camera sees the
//    widget's object, its size shrinks with the distance, and it is left
//    out (with what is inside it) behind the camera, off the screen, past
//    kFloatingReach or without a camera. The pointer passes through it, and
//    it is left out (with what is inside it) while it would cover the
//    letters of a text of the screen's own (the HUD's numbers).
// Draw order: the floating widgets first, then root objects in creation
// order, each followed by its children depth first, then the roots that
// outlive their scene (the device's panels, which go over every scene);
// later widgets are drawn over earlier ones and take the pointer first.
#include <vector>

#include "platform/core/Math.h"

namespace rw {

class World;
class SceneObject;
class RectTransform;

struct WidgetBox {
  SceneObject* object = nullptr;
  Rect rect;             // screen pixels, origin top left, y down, unrotated
  Vec2 pivotPoint{0, 0};  // screen pixels
  float rotation = 0;    // degrees, counter-clockwise on screen
  Vec2 scale{1, 1};
  bool automatic = false;  // placed by the fallback stack
  bool floating = false;   // over a 3D object
};

class UiLayout {
 public:
  static constexpr float kFloatingReach = 30;

  // Every widget object active in the hierarchy, in draw order.
  static std::vector<WidgetBox> build(World& world, float screenWidth, float screenHeight);

  // A rect inside its parent's rect (both screen pixels, y down).
  static WidgetBox place(const RectTransform& rt, const WidgetBox& parent);

  // A widget is an object the UI draws or the pointer can use.
  static bool isWidget(const SceneObject& object);
};

}  // namespace rw

#pragma once
// A platform service that takes part in the frame (input sampling, the
// physics step, navigation, audio, drawing). World::step calls every system
// at its fixed place; `order` breaks ties between systems of one phase.
namespace rw {

class World;

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual int order() const { return 0; }
  virtual void sampleInput(World&) {}
  // After every component's fixedUpdate, once per physics step.
  virtual void fixedStep(World&, float /*dt*/) {}
  // After LateUpdate, before destruction is flushed.
  virtual void afterLateUpdate(World&) {}
  // Once per frame, after the model's state is final: sound, the overlay.
  virtual void present(World&) {}
  // Puts the picture on a display (World::draw): the window calls it when
  // the display is ready, which may come after several frames or none.
  virtual void draw(World&) {}
  // The scene's objects are about to go (a scene load).
  virtual void sceneUnloading(World&) {}
  // The application went to the background (paused) or came back, after
  // the components heard of it.
  virtual void applicationPaused(World&, bool /*paused*/) {}
  // The frame is over: nothing of it runs after this.
  virtual void frameEnded(World&) {}
};

}  // namespace rw

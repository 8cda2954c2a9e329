#pragma once
// Whether the device can reach the network. Reachable unless the game was
// started with --offline (or a test says otherwise).
namespace rw {

class World;

class NetworkReachability {
 public:
  static NetworkReachability& of(World& world);
  bool reachable() const { return reachable_; }
  void setReachable(bool on) { reachable_ = on; }

 private:
  bool reachable_ = true;
};

}  // namespace rw

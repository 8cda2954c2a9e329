#pragma once
#include <memory>
#include <string>

namespace rw {

// A sound asset: its name and length. Shared by every source that plays it.
struct AudioClipData {
  std::string name;
  float length = 1.0f;  // seconds
};
using AudioClip = std::shared_ptr<const AudioClipData>;

inline AudioClip makeClip(std::string name, float length = 1.0f) {
  return std::make_shared<const AudioClipData>(AudioClipData{std::move(name), length});
}

}  // namespace rw

#pragma once
// The game's version: `rotwave --version` prints it, and the advertising
// SDK's start-up trace names it as its engine's.
namespace rw {

inline constexpr const char* kEngineVersion = "0.1.0";

}  // namespace rw

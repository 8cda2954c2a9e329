#pragma once
// The version of Rotwave's engine layer, as the advertising SDK's start-up
// trace prints it.
namespace rw {

inline constexpr const char* kEngineVersion = "0.1.0";

}  // namespace rw

#pragma once
// How scenes carry the library's sounds: the bed of a level, the music of a
// menu or a fight, and the settings each kind of speaker gets (where it is
// heard, how far, and how much it matters when voices run short).
#include <string_view>

namespace rw {
class AudioSource;
class PlayerBody;
class SceneObject;
class Transform;
class World;
}  // namespace rw

namespace rw::content::sound {

// Importance of each kind of sound (0 matters most).
inline constexpr int kMusicPriority = 0;
inline constexpr int kPlayerPriority = 24;   // the player's guns, steps, pain
inline constexpr int kWorldPriority = 96;    // impacts, explosions
inline constexpr int kZombiePriority = 160;  // groans and snarls

// A looping bed under `parent`, heard as is; it starts whenever its level is
// switched on.
AudioSource& addAmbience(World& world, Transform* parent, std::string_view bed);
// Looping music on a speaker of its own.
AudioSource& addMusic(World& world, Transform* parent, std::string_view clip);
// The player's own speakers: heard as they are, and first for a voice.
void makePlayerSpeaker(AudioSource& source);
// A zombie's voice: placed at the zombie, heard a street away.
void makeZombieVoice(AudioSource& source);
// The player's body: steps by surface, landings, pain when hurt, and the
// heartbeat at low health.
void addPlayerSounds(World& world, SceneObject& player, PlayerBody& body);

}  // namespace rw::content::sound

#pragma once
// Where Rotwave keeps its files on this device, decided in one place: the
// data files (progress, game-services profile, analytics queue) in
// $XDG_DATA_HOME/rotwave, else <home>/.local/share/rotwave; the settings in
// $XDG_CONFIG_HOME/rotwave, else <home>/.config/rotwave. <home> is $HOME,
// else the user's home in the password database (a service or a cron job
// may run without HOME), else the working folder. A relative XDG variable is
// invalid and ignored, as the XDG rules say.
#include <string>
#include <string_view>

namespace rw {

enum class UserFolder { Data, Config };

// The home folder as described above.
std::string homeFolder();
// The folder's path; it is created (with its parents) when `create` is set.
std::string userFolder(UserFolder folder, bool create);
// A file in that folder.
std::string userFilePath(UserFolder folder, std::string_view fileName, bool createFolder);

}  // namespace rw

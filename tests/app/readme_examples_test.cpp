// The README's examples run as written once the game is installed: each sh
// block runs in a shell whose PATH holds only the installed game and the
// system, with a home of its own. The lines that build and install
// (scripts/...) are what this test does itself; /tmp/ becomes the test's
// own folder, so runs side by side do not meet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/GameBinary.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> shellBlocks(const std::string& markdown) {
  std::vector<std::string> blocks;
  std::istringstream in(markdown);
  std::string line, block;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!inside && line == "```sh") {
      inside = true;
      block.clear();
    } else if (inside && line == "```") {
      inside = false;
      blocks.push_back(block);
    } else if (inside && line.rfind("scripts/", 0) != 0) {
      block += line + "\n";
    }
  }
  return blocks;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(Readme, ItsExamplesRunAsWrittenWithTheInstalledGame) {
  const fs::path root = test::tempPath("readme");
  fs::remove_all(root);
  const fs::path prefix = root / "prefix", home = root / "home", tmp = root / "tmp";
  fs::create_directories(home);
  fs::create_directories(tmp);
  ASSERT_EQ(std::system((std::string(ROTWAVE_CMAKE) + " --install " ROTWAVE_BUILD_DIR " --prefix " + prefix.string() +
                         " >" + (root / "install.txt").string() + " 2>&1")
                            .c_str()),
            0)
      << test::readFile((root / "install.txt").string());
  ASSERT_TRUE(fs::exists(prefix / "bin/rotwave"));
  ASSERT_TRUE(fs::exists(prefix / "share/icons/hicolor/256x256/apps/rotwave.png"));
  const std::string entry = test::readFile((prefix / "share/applications/rotwave.desktop").string());
  EXPECT_NE(entry.find("Exec=" + (prefix / "bin/rotwave").string() + "\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Icon=rotwave\n"), std::string::npos) << entry;

  const std::vector<std::string> blocks = shellBlocks(test::readFile(ROTWAVE_SOURCE_DIR "/README.md"));
  ASSERT_GE(blocks.size(), 4u);
  int ran = 0;
  for (const std::string& written : blocks) {
    if (written.find_first_not_of(" \n") == std::string::npos) continue;
    SCOPED_TRACE(written);
    const std::string block = replaceAll(written, "/tmp/", tmp.string() + "/");
    const fs::path script = root / ("block" + std::to_string(ran++) + ".sh");
    std::ofstream(script) << "set -euo pipefail\n"
                          << "[ \"$(command -v rotwave)\" = '" << (prefix / "bin/rotwave").string() << "' ]\n"
                          << block;
    const std::string output = (root / "output.txt").string();
    const std::string command = "env -i PATH=" + (prefix / "bin").string() + ":/usr/bin:/bin HOME=" + home.string() +
                                " bash " + script.string() + " >" + output + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << test::readFile(output);
  }
  EXPECT_GE(ran, 4);
  if (!HasFailure()) fs::remove_all(root);  // the installed copy is large
}

}  // namespace
}  // namespace rw

// Writes the game's icon as a PNG: rotwave-icon FILE [SIZE]. The build makes
// it; `cmake --install` puts it where desktops look for icons.
#include <cstdio>
#include <cstdlib>

#include "app/AppIcon.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: rotwave-icon FILE [SIZE]\n");
    return 2;
  }
  const int size = argc == 3 ? std::atoi(argv[2]) : 256;
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "rotwave-icon: a size from 16 to 1024\n");
    return 2;
  }
  if (!rw::PngWriter::write(rw::drawAppIcon(size), argv[1])) {
    std::fprintf(stderr, "rotwave-icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

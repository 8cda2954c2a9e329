#pragma once
// A fresh folder under the temporary folder (on the disk, not in memory) for
// one benchmark's files, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <string>

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rotwave-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  std::string file(const char* name = "progress.db") const { return path_ + "/" + name; }

 private:
  std::string path_;
};

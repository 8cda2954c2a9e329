#include "app/CrashReplay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "app/Replay.h"
#include "app/ReplayBytes.h"
#include "app/ReplayRecorder.h"

namespace rw {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

struct Armed {
  const ReplayRecorder* recorder = nullptr;
  std::string path, partPath;
  std::string saved, failed;  // the messages, made in advance
  long gameThread = 0;
  struct sigaction previous[sizeof kSignals / sizeof kSignals[0]];
};
Armed* armed = nullptr;

std::size_t putVarint(std::uint8_t* out, std::uint64_t v) {
  std::size_t n = 0;
  do {
    std::uint8_t b = v & 0x7f;
    v >>= 7;
    if (v) b |= 0x80;
    out[n++] = b;
  } while (v);
  return n;
}

bool writeAll(int fd, const void* data, std::size_t size) {
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= std::size_t(n);
  }
  return true;
}

// Only async-signal-safe calls from here on.
bool writeCrashReplay(const Armed& a) {
  const ReplayFrameWriter& frames = a.recorder->frameWriter();
  const std::span<const std::uint8_t> stream(frames.bytes().data(), frames.bytes().size());
  // The frames that closed on a run not yet written: one "unchanged" op.
  std::uint8_t tail[12];
  std::size_t tailSize = 0;
  if (const std::uint64_t run = frames.pendingUnchanged()) {
    tail[tailSize++] = 0x01;
    tailSize += putVarint(tail + tailSize, run);
  }
  const std::uint64_t rawSize = stream.size() + tailSize;
  std::uint8_t head[32];
  std::size_t headSize = 0;
  head[headSize++] = kReplayFramesRaw;
  const std::int64_t count = frames.frameCount();
  headSize += putVarint(head + headSize, (std::uint64_t(count) << 1) ^ std::uint64_t(count >> 63));
  headSize += putVarint(head + headSize, rawSize);
  std::uint8_t sectionHead[16];
  std::size_t sectionHeadSize = 0;
  sectionHead[sectionHeadSize++] = kReplayFramesTag;
  sectionHeadSize += putVarint(sectionHead + sectionHeadSize, headSize + rawSize);
  std::uint32_t sum = crc32Of({head, headSize});
  sum = crc32Continue(sum, stream);
  sum = crc32Continue(sum, {tail, tailSize});
  std::uint8_t sumBytes[4] = {std::uint8_t(sum), std::uint8_t(sum >> 8), std::uint8_t(sum >> 16), std::uint8_t(sum >> 24)};
  // The end mark: its tag, no length, the checksum of nothing.
  const std::uint8_t endMark[6] = {kReplayEndTag, 0, 0, 0, 0, 0};

  const int fd = ::open(a.partPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const std::vector<std::uint8_t>& start = a.recorder->fileStart();
  const bool ok = writeAll(fd, start.data(), start.size()) && writeAll(fd, sectionHead, sectionHeadSize) &&
                  writeAll(fd, head, headSize) && writeAll(fd, stream.data(), stream.size()) &&
                  writeAll(fd, tail, tailSize) && writeAll(fd, sumBytes, 4) && writeAll(fd, endMark, sizeof endMark);
  ::close(fd);
  return ok && ::rename(a.partPath.c_str(), a.path.c_str()) == 0;
}

void onFatalSignal(int signal) {
  Armed* a = armed;
  // A signal sent to the process may land on a helper thread (the store's
  // writer) while the game thread goes on changing the frames: it is handed
  // to the game thread, which then stands still while its run is written.
  if (a && ::syscall(SYS_gettid) != a->gameThread) {
    ::syscall(SYS_tgkill, ::getpid(), a->gameThread, signal);
    return;
  }
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  ::sigaction(signal, &byDefault, nullptr);
  if (a) {
    armed = nullptr;  // a second fault inside the handler goes straight on
    const std::string& message = writeCrashReplay(*a) ? a->saved : a->failed;
    writeAll(2, message.data(), message.size());
  }
  ::raise(signal);  // on as it would have gone: a core dump, the exit status
}

}  // namespace

std::string CrashReplay::pathBeside(const std::string& logPath, const std::string& fallbackFolder) {
  namespace fs = std::filesystem;
  if (logPath.empty()) return (fs::path(fallbackFolder) / "rotwave.crash.rwreplay").string();
  fs::path p(logPath);
  return (p.parent_path() / (p.stem().string() + ".crash.rwreplay")).string();
}

CrashReplay::CrashReplay(const ReplayRecorder& recorder, std::string path) {
  auto* a = new Armed;
  a->recorder = &recorder;
  a->gameThread = ::syscall(SYS_gettid);
  std::error_code ec;
  a->path = std::filesystem::absolute(path, ec).string();
  a->partPath = a->path + ".part";
  a->saved = "rotwave: the game crashed; its input up to the crash is saved as a replay in " + a->path +
             "\nrotwave: to play it again: rotwave --headless --replay " + a->path + "\n";
  a->failed = "rotwave: the game crashed, and its replay could not be written to " + a->path + "\n";
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_NODEFER;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &a->previous[i]);
  armed = a;
}

CrashReplay::~CrashReplay() {
  Armed* a = armed;
  armed = nullptr;
  if (!a) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &a->previous[i], nullptr);
  delete a;
}

}  // namespace rw

#include "platform/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Reads up to `wanted` bytes, fewer only at the end of the file. The buffer
// is sized from the file (one byte over, to see its end in the same pass) and
// grows only for a file that grew while it was read.
bool ReadUpTo(int fd, std::string& into, std::size_t wanted, std::size_t expected) {
  std::size_t capacity = std::min(wanted, expected + 1);
  while (into.size() < wanted) {
    const std::size_t start = into.size();
    if (start == capacity) capacity = std::min(wanted, std::max<std::size_t>(2 * capacity, 4096));
    into.resize(capacity);
    const ssize_t n = ::read(fd, into.data() + start, capacity - start);
    if (n < 0 && errno == EINTR) {
      into.resize(start);
      continue;
    }
    into.resize(start + static_cast<std::size_t>(n > 0 ? n : 0));
    if (n < 0) return false;
    if (n == 0) break;
  }
  return true;
}

}  // namespace

FileContents ReadFileBounded(const std::string& fileName, std::size_t maxBytes) {
  FileContents result;
  // Non-blocking, so a FIFO without a writer cannot hold the open; the type
  // is then checked on what was opened, not on the name.
  Descriptor fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) {
    result.Error = errno;
    result.Status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
    return result;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) {
    result.Error = errno;
    result.Status = ReadStatus::Unreadable;
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.Error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    result.Status = ReadStatus::NotAFile;
    return result;
  }
  // One byte past the limit tells a file of exactly that size from a longer one.
  if (!ReadUpTo(fd.Get(), result.Bytes, maxBytes + 1, static_cast<std::size_t>(info.st_size))) {
    result.Error = errno;
    result.Bytes.clear();
    result.Status = ReadStatus::Unreadable;
    return result;
  }
  if (result.Bytes.size() > maxBytes) {
    result.Bytes.resize(maxBytes);
    result.Truncated = true;
  }
  result.Status = ReadStatus::Ok;
  return result;
}

}  // namespace platform

#include "platform/FileRead.h"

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

// Reads up to `wanted` bytes, fewer only at the end of the file.
bool ReadUpTo(int fd, std::string& into, std::size_t wanted) {
  const std::size_t start = into.size();
  into.resize(start + wanted);
  std::size_t got = 0;
  while (got < wanted) {
    const ssize_t n = ::read(fd, into.data() + start + got, wanted - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  into.resize(start + got);
  return true;
}

FileStamp Stamp(const struct stat& info) {
  return {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
          static_cast<unsigned long long>(info.st_size),
          static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

}  // namespace

std::optional<FileStamp> StampOf(const std::string& fileName) {
  struct stat info {};
  if (::stat(fileName.c_str(), &info) != 0) return std::nullopt;
  return Stamp(info);
}

FileContents ReadFileBounded(const std::string& fileName, std::size_t maxBytes) {
  FileContents result;
  // Non-blocking, so a FIFO without a writer cannot hold the open; the type
  // is then checked on what was opened, not on the name.
  Descriptor fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) {
    result.Status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
    return result;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) {
    result.Status = ReadStatus::Unreadable;
    return result;
  }
  result.Stamp = Stamp(info);
  if (!S_ISREG(info.st_mode)) {
    result.Status = ReadStatus::NotAFile;
    return result;
  }
  // One byte past the limit tells a file of exactly that size from a longer one.
  if (!ReadUpTo(fd.Get(), result.Bytes, maxBytes + 1)) {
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

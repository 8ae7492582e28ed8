#include "platform/FileWrite.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::optional<WriteStep> failingStep;
int failingError = 0;

// "game.rov" is written as "game.rov.rovu-XXXXXX": a mark no player's own
// file next to it is likely to carry.
constexpr std::string_view TempMark = ".rovu-";
constexpr std::size_t RandomLength = 6;
// A temporary younger than this may be between its creation and its lock,
// or between its close and its rename: it belongs to a writer at work.
constexpr std::time_t LeftoverAge = 60;

bool Injected(WriteStep step, int& error) {
  if (failingStep != step) return false;
  error = failingError;
  return true;
}

std::string FolderOf(const std::string& name) {
  const auto slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

std::string BaseOf(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Through a link to the file it names, so a file kept elsewhere stays there
// and the link stays a link; a link to a file not yet there names the file
// to create.
std::string Target(const std::string& name) {
  std::string current = name;
  for (int hops = 0; hops < 40; ++hops) {  // as many as the system follows
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    if (char* real = ::realpath(current.c_str(), nullptr)) {
      std::string resolved(real);
      std::free(real);
      return resolved;
    }
    std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) return current;
    link.resize(static_cast<std::size_t>(length));
    current = link.front() == '/' ? link : FolderOf(current) + '/' + link;
  }
  return current;
}

// A new name beside the file, made with the umask's permissions as any new
// file; -1 (errno set) when none can be made there.
int CreateTemporary(std::string& name, const std::string& target) {
  static constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + std::string(TempMark);
    for (std::size_t i = 0; i < RandomLength; ++i) name += Letters[random() % Letters.size()];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes, int& error) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A file system that cannot sync a folder (EINVAL) keeps no journal to sync.
int SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error == EINVAL || error == ENOTSUP ? 0 : error;
}

// A file the player made read-only is refused, not replaced; so is one this
// user may not write. Root may write anything, so the mode bits decide first.
int RefusedWrite(const struct stat& old, const std::string& target) {
  if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  return ::access(target.c_str(), W_OK) == 0 ? 0 : errno;
}

// A file with more than one name is rewritten in place, so every name keeps
// showing the same bytes. Should a step fail, the old bytes are put back.
WriteResult WriteInPlace(const std::string& target, std::string_view bytes) {
  int error = 0;
  const int fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {errno, WriteStep::Create};
  std::string old;
  char chunk[4096];
  for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      ::close(fd);
      return {error, WriteStep::Create};
    }
    old.append(chunk, static_cast<std::size_t>(n));
  }
  const auto putAt = [fd](std::string_view what, int& failed) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, what, failed) &&
           ::ftruncate(fd, static_cast<off_t>(what.size())) == 0 && ::fsync(fd) == 0;
  };
  int ignored = 0;
  const bool injected = Injected(WriteStep::Write, error);
  if (injected) WriteAll(fd, bytes.substr(0, bytes.size() / 2), ignored);  // as a disk that fills up
  if (injected || !putAt(bytes, error)) {
    if (error == 0) error = errno;
    putAt(old, ignored);
    ::close(fd);
    return {error, WriteStep::Write};
  }
  if (::close(fd) != 0) return {errno, WriteStep::Close};
  return {};
}

bool IsTemporaryOf(std::string_view entry, const std::string& prefix) {
  if (entry.size() != prefix.size() + RandomLength || !entry.starts_with(prefix)) return false;
  const std::string_view random = entry.substr(prefix.size());
  return std::all_of(random.begin(), random.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string WriteResult::Cause() const { return Error == 0 ? std::string() : std::strerror(Error); }

WriteResult WriteFileAtomically(const std::string& fileName, std::string_view bytes) {
  const std::string target = Target(fileName);
  RemoveLeftovers(target);
  std::string temp;
  int error = 0;
  if (Injected(WriteStep::Create, error)) return {error, WriteStep::Create};
  if (struct stat old {}; ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    if (const int refused = RefusedWrite(old, target); refused != 0) return {refused, WriteStep::Create};
    if (old.st_nlink > 1) return WriteInPlace(target, bytes);
  }
  int fd = CreateTemporary(temp, target);
  if (fd < 0) return {errno, WriteStep::Create};
  // Held until the file is closed: a cleaner in another copy of the program passes it by.
  ::flock(fd, LOCK_EX);
  // The old file's permissions go over to the new one.
  if (struct stat old {}; ::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

  const auto abandon = [&](WriteStep step) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return WriteResult{error, step};
  };
  if (Injected(WriteStep::Write, error)) {
    int ignored = 0;
    WriteAll(fd, bytes.substr(0, bytes.size() / 2), ignored);
    return abandon(WriteStep::Write);
  }
  if (!WriteAll(fd, bytes, error)) return abandon(WriteStep::Write);
  // On some file systems the space is taken only now: a full disk can show here.
  if (Injected(WriteStep::Sync, error)) return abandon(WriteStep::Sync);
  if (::fsync(fd) != 0) {
    error = errno;
    return abandon(WriteStep::Sync);
  }
  if (Injected(WriteStep::Close, error)) return abandon(WriteStep::Close);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) {
    error = errno;
    return abandon(WriteStep::Close);
  }
  if (Injected(WriteStep::Rename, error)) return abandon(WriteStep::Rename);
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = errno;
    return abandon(WriteStep::Rename);
  }
  // The new file is in place; without this the rename may not outlive a crash.
  if (Injected(WriteStep::SyncFolder, error)) return {error, WriteStep::SyncFolder};
  if (const int synced = SyncFolder(FolderOf(target)); synced != 0) return {synced, WriteStep::SyncFolder};
  return {};
}

void RemoveLeftovers(const std::string& fileName) {
  const std::string folder = FolderOf(fileName);
  const std::string prefix = BaseOf(fileName) + std::string(TempMark);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, prefix)) continue;
    const std::string path = folder + '/' + entry->d_name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    const bool left = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                      now - info.st_mtime >= LeftoverAge;
    if (left && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

namespace script {

void FailWrites(std::optional<WriteStep> step, int error) {
  failingStep = step;
  failingError = error;
}

}  // namespace script

}  // namespace platform

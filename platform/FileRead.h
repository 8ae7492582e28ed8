// Reading a small file the player may have pointed anywhere: by the bytes of
// its name (which need not be UTF-8), never waiting on a FIFO or a device,
// and never reading more than the caller can use.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

enum class ReadStatus {
  Ok,
  Missing,     // no such file (also a dangling link)
  NotAFile,    // a folder, FIFO, socket or device
  Unreadable,  // it exists but cannot be opened or read (permissions, name too long, ...)
};

// Which file a name led to, and which version of it: a rewrite in place
// changes the size or time, a replacement the inode.
struct FileStamp {
  unsigned long long Device = 0, Inode = 0, Size = 0;
  long long ModifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

struct FileContents {
  ReadStatus Status = ReadStatus::Missing;
  std::optional<FileStamp> Stamp;  // of what was opened
  std::string Bytes;       // at most the limit asked for
  bool Truncated = false;  // the file held more than that
};

// Opens without blocking, checks that the name is a regular file and reads
// at most maxBytes of it.
FileContents ReadFileBounded(const std::string& fileName, std::size_t maxBytes);
// What the name leads to now; nothing when there is no such file.
std::optional<FileStamp> StampOf(const std::string& fileName);

}  // namespace platform

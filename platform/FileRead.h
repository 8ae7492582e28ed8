// Reading a small file the player may have pointed anywhere: by the bytes of
// its name (which need not be UTF-8), never waiting on a FIFO or a device,
// and never reading more than the caller can use.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

enum class ReadStatus {
  Ok,
  Missing,     // no such file (also a dangling link)
  NotAFile,    // a folder, FIFO, socket or device
  Unreadable,  // it exists but cannot be opened or read (permissions, name too long, ...)
};

struct FileContents {
  ReadStatus Status = ReadStatus::Missing;
  std::string Bytes;       // at most the limit asked for
  bool Truncated = false;  // the file held more than that
  int Error = 0;           // why it is not Ok: an errno (EISDIR for a folder, EINVAL for another non-file)
};

// Opens without blocking, checks that the name is a regular file and reads
// at most maxBytes of it.
FileContents ReadFileBounded(const std::string& fileName, std::size_t maxBytes);

}  // namespace platform

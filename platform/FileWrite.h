// Replacing a file whole: the new bytes go to a temporary file beside it,
// are synced to disk and renamed over it, and the folder is synced so the
// rename survives a crash. A failure at any step up to the rename leaves the
// old file as it was and no temporary; only the folder's sync comes after
// it, and its failure (the new file stands, but may not outlive a crash) is
// reported too. Names are bytes (they need not be UTF-8); no Qt at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder };

struct WriteResult {
  int Error = 0;  // the errno of the step that failed; 0 when the file was replaced
  WriteStep Step = WriteStep::Create;
  bool Ok() const { return Error == 0; }
  // Why, in the system's words: "No space left on device", "Permission denied", ...
  std::string Cause() const;
};

WriteResult WriteFileAtomically(const std::string& fileName, std::string_view bytes);

// Removes the temporaries that writers of this file left when they were
// killed between writing and renaming. A temporary still being written (its
// writer holds a lock on it) is left alone.
void RemoveLeftovers(const std::string& fileName);

// A file-size limit (ulimit -f) would otherwise end the program with SIGXFSZ
// in the middle of a save; ignored, the write fails with EFBIG and is reported.
void IgnoreFileSizeSignal();

namespace script {
// Makes every write fail at this step with this errno, as a full disk or a
// broken medium would (a failed Write has written half its bytes); nothing
// given: writes work again.
void FailWrites(std::optional<WriteStep> step, int error = 0);
}  // namespace script

}  // namespace platform

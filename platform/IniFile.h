// An INI file with the semantics of Windows private-profile files: a missing
// file, section or key yields the default; integers in decimal or with a
// 0x/0X prefix; truth values read as integers and written as 1/0; sections
// and keys keep their order; unknown keys survive; a write goes to disk at
// once (or, inside an update, once at its end) and a failed write raises
// platform::Error naming the file.
#pragma once

#include "platform/FileRead.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class TIniFile {
 public:
  // More than a settings file can sensibly hold; the rest of a longer file
  // is ignored, which the player is told once.
  static constexpr std::size_t MaxFileSize = 1 << 20;

  // Reads the file; a missing file is an empty one. Reads after that come
  // from memory, until the file is seen to have changed on disk.
  explicit TIniFile(std::string fileName);

  const std::string& FileName() const { return fileName_; }
  // False when the name is there but is not a file that can be read (a
  // folder, a FIFO, a device, no permission): it then reads as empty and
  // every write raises platform::Error.
  bool Usable() const { return usable_; }

  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int32_t value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

  // Writes between the two go to disk as one rewrite, at CommitUpdate; a
  // failure raises there, and none of them reaches the file.
  void BeginUpdate();
  void CommitUpdate();
  // Leaves an update without writing (after an error in the middle of one).
  void CancelUpdate();

 private:
  // The file is kept as its lines so comments, blank lines and unknown keys
  // are written back exactly as they were. Reading refreshes this copy, so
  // it may change under a const object.
  using Lines = std::vector<std::string>;
  void Load(bool warnIfCut) const;
  void ReloadIfChanged() const;
  void Reindex() const;
  std::size_t FindSection(const std::string& section) const;
  std::size_t FindKey(const std::string& section, const std::string& key) const;
  void Store();

  std::string fileName_;
  bool updating_ = false;
  bool changed_ = false;
  mutable bool warned_ = false;
  mutable bool usable_ = true;
  mutable bool existed_ = false;
  mutable std::optional<FileStamp> stamp_;
  mutable Lines lines_;
  // Lower-case section name to its first header line; section and key (joined
  // by a line feed, which no line holds) to the key's line in that section.
  mutable std::unordered_map<std::string, std::size_t> sections_;
  mutable std::unordered_map<std::string, std::size_t> keys_;
};

}  // namespace platform

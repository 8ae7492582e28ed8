// An INI file with the semantics of Windows private-profile files: a missing
// file, section or key yields the default; integers in decimal or with a
// 0x/0X prefix; truth values read as integers and written as 1/0; sections
// and keys keep their order; unknown keys survive.
//
// The file is read once, when the object is made; writes change the copy in
// memory and reach the disk together, at Commit, merged onto the file as it is
// then: a key this run did not change keeps what another writer (a second
// copy of the game, an editor) put there meanwhile.
#pragma once

#include "platform/FileWrite.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class TIniFile {
 public:
  // More than a settings file can sensibly hold; the rest of a longer file
  // is ignored (and not written back).
  static constexpr std::size_t MaxFileSize = 1 << 20;

  // Reads the file; a missing file is an empty one.
  explicit TIniFile(std::string fileName);
  // A file holding this text, read from memory; Commit writes to fileName.
  static TIniFile FromText(std::string_view text, std::string fileName = {});

  const std::string& FileName() const { return fileName_; }
  // False when the name is there but is not a file that can be read (a
  // folder, a FIFO, a device, no permission): it then reads as empty, and
  // Commit refuses to replace it.
  bool Usable() const { return usable_; }
  // The file was longer than MaxFileSize: only its lines up to there count.
  bool Truncated() const { return truncated_; }

  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int32_t value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

  // The values written so far are the ones this run started with: a key
  // later written with the same value counts as unchanged by this run.
  void MarkBaseline();
  // The file as it stands in memory.
  std::string Text() const;
  // What Commit writes over a file that holds `onDisk`: every key written
  // since the last commit, in the order first written, except a key this run
  // left unchanged that the file on disk now holds with another value.
  std::string MergedOnto(std::string_view onDisk) const;
  // One atomic rewrite of the file with the writes merged onto it, skipped
  // when it would change nothing; on failure the file keeps its old bytes.
  WriteResult Commit();

 private:
  // The file as lines, so comments, blank lines and unknown keys are written
  // back exactly as they were.
  class Lines {
   public:
    explicit Lines(std::string_view text = {});
    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    // False when the key already held exactly that value.
    bool Set(const std::string& section, const std::string& key, const std::string& value);
    std::string Text() const;

   private:
    void Reindex();
    std::vector<std::string> lines_;
    // Lower-case section name to its first header line; section and key
    // (joined by a line feed, which no line holds) to the key's line in it.
    std::unordered_map<std::string, std::size_t> sections_;
    std::unordered_map<std::string, std::size_t> keys_;
  };
  struct Written {
    std::string Section, Key, Value;
  };

  TIniFile() = default;
  void SetText(std::string_view text, bool truncated);
  // Puts the writes into the lines of the file on disk; true when that changed them.
  bool Merge(Lines& onDisk) const;

  std::string fileName_;
  bool usable_ = true;
  bool truncated_ = false;
  Lines lines_;
  std::vector<Written> written_;
  std::unordered_map<std::string, std::size_t> writtenAt_;  // key id to its entry in written_
  // Key id to the value the file held for it when read, before any write.
  std::unordered_map<std::string, std::optional<std::string>> readValues_;
  std::unordered_map<std::string, std::string> baseline_;  // key id to its value at MarkBaseline
};

}  // namespace platform

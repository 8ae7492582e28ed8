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
#include <utility>
#include <vector>

namespace platform {

class TIniFile {
 public:
  // More than a settings file can sensibly hold; the rest of a longer file
  // is ignored, and such a file is never written (EFBIG).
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

  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // The values written so far are the ones this run started with; they are
  // not written to disk themselves, and a key written after this with the
  // same value counts as unchanged by this run.
  void MarkBaseline();
  // The file as it stands in memory.
  std::string Text() const;
  // What Commit writes over a file that holds `onDisk`: every key written
  // since the last commit or baseline, in the order first written, except a
  // key this run left unchanged that the file on disk now holds with another
  // value.
  std::string MergedOnto(std::string_view onDisk) const;
  // One atomic rewrite of the file with the writes merged onto it, skipped
  // when it would change nothing; on failure the file keeps its old bytes.
  // A file longer than MaxFileSize, when read or now, is left untouched.
  WriteResult Commit();

 private:
  static constexpr uint32_t NoEntry = UINT32_MAX;

  // Entries found by the hash of their lower-case name: open addressing, and
  // nothing is ever removed. A settings file is at most MaxFileSize, so 32
  // bits number any of its lines or places.
  class Index {
   public:
    // The entry whose hash is this and that `matches`, or NoEntry.
    template <class Matches>
    std::size_t Find(uint64_t hash, Matches matches) const {
      if (slots_.empty()) return NoEntry;
      for (std::size_t i = hash & (slots_.size() - 1); slots_[i].Entry != NoEntry; i = (i + 1) & (slots_.size() - 1)) {
        if (slots_[i].Hash == hash && matches(slots_[i].Entry)) return slots_[i].Entry;
      }
      return NoEntry;
    }
    void Add(uint64_t hash, uint32_t entry);
    void Reserve(std::size_t entries);

   private:
    struct Slot {
      uint64_t Hash = 0;
      uint32_t Entry = NoEntry;
    };
    void Place(Slot slot);
    std::vector<Slot> slots_;  // at most half full
    std::size_t count_ = 0;
  };

  // The file as lines, so comments, blank lines and unknown keys are written
  // back exactly as they were.
  class Lines {
   public:
    Lines() = default;
    explicit Lines(std::string_view text);
    // The value without its quotes; nothing when the key is not there.
    std::optional<std::string_view> Get(std::string_view section, std::string_view key) const;
    // False when the key already held exactly that value.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Text() const;

    // A write of this run: set, and kept for the merge.
    void Write(std::string_view section, std::string_view key, std::string_view value);
    bool Written() const { return !pending_.empty(); }
    void MarkBaseline();
    // Puts the writes since MarkBaseline into the lines of the file on disk,
    // in the order first written; true when that changed them.
    bool MergeInto(Lines& onDisk) const;

   private:
    // A line as a stretch of the buffer, which holds the text as read and,
    // after it, every line written since: nothing is copied per line. Lines
    // are chained in file order, so a line added in the middle moves none.
    struct Span {
      uint32_t Start = 0, Size = 0;
      uint32_t Next = NoEntry;
    };
    // The first header of a section's name.
    struct Section {
      uint32_t Line = 0;
      uint32_t Tail = 0;  // the section's last line that is not blank
    };
    // A key under such a header.
    struct Key {
      uint64_t Hash = 0;  // of the section's name and the key's
      uint32_t Line = 0;
      uint32_t Header = 0;  // the section's header line
      // Where the key's name and value lie in its line, so a lookup reads no line again.
      uint32_t KeyAt = 0, KeySize = 0, ValueAt = 0, ValueSize = 0;
      // What the key held when the file was read and when MarkBaseline ran,
      // as stretches of the buffer (which only grows); NoEntry as size: nothing.
      uint32_t ReadAt = 0, ReadSize = NoEntry, BaseAt = 0, BaseSize = NoEntry;
      bool Pending = false;  // written since MarkBaseline
    };
    std::string_view Line(std::size_t i) const;
    std::string_view SectionName(std::size_t line) const;
    // "key=value", or with open and close "[key]".
    Span Append(std::string_view key, std::string_view value, char open = 0, char close = 0);
    std::size_t Link(Span span);  // as the last line
    std::size_t LinkAfter(std::size_t before, Span span);
    std::size_t FindSection(std::string_view section) const;           // in sections_, or NoEntry
    std::size_t FindKey(uint64_t sectionHash, std::string_view key) const;  // in keys_, or NoEntry
    Key KeyEntry(uint64_t sectionHash, std::size_t line, std::string_view key, std::string_view value) const;
    void AddKey(const Key& key);
    void MakeRoom();
    // Sets the key and gives its entry in keys_.
    std::size_t Put(std::string_view section, std::string_view key, std::string_view value, bool& changed);

    std::string buffer_;
    std::vector<Span> lines_;
    uint32_t first_ = NoEntry, last_ = NoEntry;
    std::vector<Section> sections_;
    Index sectionIndex_;
    std::vector<Key> keys_;
    Index keyIndex_;
    std::vector<uint32_t> pending_;  // entries of keys_ written, in the order first written
  };

  TIniFile() = default;
  void SetText(std::string_view text, bool truncated);

  std::string fileName_;
  bool usable_ = true;
  bool truncated_ = false;
  Lines lines_;
};

}  // namespace platform

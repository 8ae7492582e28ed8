#include "platform/IniFile.h"

#include "platform/FileRead.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

namespace {

constexpr auto npos = std::string::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Views into the line: reading a large file makes no copies of its lines.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Names compare without case, in ASCII, as the same bytes whatever the locale.
constexpr std::array<unsigned char, 256> LowerTable = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return table;
}();

unsigned char Lower(char c) { return LowerTable[static_cast<unsigned char>(c)]; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// FNV-1a over the lower-case bytes of the section's name; a key's hash goes
// on from its section's over a line feed (which no line holds) and the key.
constexpr uint64_t HashPrime = 0x100000001b3ULL;

uint64_t AddToHash(uint64_t hash, std::string_view text) {
  for (char c : text) hash = (hash ^ Lower(c)) * HashPrime;
  return hash;
}

uint64_t NameHash(std::string_view section) { return AddToHash(0xcbf29ce484222325ULL, section); }
uint64_t KeyHash(uint64_t sectionHash, std::string_view key) { return AddToHash((sectionHash ^ '\n') * HashPrime, key); }

// The part of a file's text that counts: up to the last whole line within
// the cap (half a line must not read as a key), without the byte-order marks
// left by editors (all of them: the text is written back without them, and
// must mean the same read again).
std::string_view Readable(std::string_view text, bool truncated) {
  if (truncated) {
    const auto lastEnd = text.rfind('\n');
    text = text.substr(0, lastEnd == npos ? 0 : lastEnd + 1);
  }
  while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

// "[Name]" with any spaces around; an unclosed bracket still opens a section.
std::optional<std::string_view> SectionOf(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.empty() || text.front() != '[') return std::nullopt;
  const auto close = text.find(']');
  return Trim(text.substr(1, close == npos ? npos : close - 1));
}

struct KeyLine {
  std::string_view Key;
  std::string_view Value;
};

// "Key=Value"; comment lines (';') and lines without '=' are kept but never match.
std::optional<KeyLine> KeyOf(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.empty() || text.front() == ';' || text.front() == '[') return std::nullopt;
  const auto equals = text.find('=');
  if (equals == npos) return std::nullopt;
  return KeyLine{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// A value in matching quotes is read without them, as the Windows functions do.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<int> DigitValue(char c, int base) {
  int digit = 16;
  if (c >= '0' && c <= '9') digit = c - '0';
  else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
  if (digit >= base) return std::nullopt;
  return digit;
}

// The leading number of the text, as the Windows function takes it: spaces,
// an optional sign, then decimal digits or 0x/0X and hex digits; whatever
// follows the digits is ignored ("12abc" is 12). No digits, or a number that
// does not fit 32 bits, is not an integer. Hex may spell the full 32-bit
// pattern, so 0xFFFFFFFF is -1.
std::optional<int32_t> LeadingInteger(std::string_view text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == npos) return std::nullopt;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  int base = 10;
  const bool hexPrefix = text.compare(i, 2, "0x") == 0 || text.compare(i, 2, "0X") == 0;
  if (hexPrefix && i + 2 < text.size() && DigitValue(text[i + 2], 16)) {
    base = 16;
    i += 2;
  }
  const int64_t limit = base == 16 ? int64_t{0xFFFFFFFF} : int64_t{std::numeric_limits<int32_t>::max()} + negative;
  int64_t value = 0;
  std::size_t digits = 0;
  for (; i < text.size(); ++i, ++digits) {
    const auto digit = DigitValue(text[i], base);
    if (!digit) break;
    value = value * base + *digit;
    if (value > limit) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  const auto bits = static_cast<uint32_t>(negative ? -value : value);
  return static_cast<int32_t>(bits);
}

}  // namespace

// ---- the index ----

void TIniFile::Index::Reserve(std::size_t entries) {
  std::size_t capacity = 16;
  while (capacity < 2 * entries) capacity *= 2;
  if (capacity <= slots_.size()) return;
  std::vector<Slot> old(capacity);
  old.swap(slots_);
  for (const Slot& slot : old) {
    if (slot.Entry != NoEntry) Place(slot);
  }
}

void TIniFile::Index::Place(Slot slot) {
  std::size_t i = slot.Hash & (slots_.size() - 1);
  while (slots_[i].Entry != NoEntry) i = (i + 1) & (slots_.size() - 1);
  slots_[i] = slot;
}

void TIniFile::Index::Add(uint64_t hash, uint32_t entry) {
  Reserve(++count_);
  Place({hash, entry});
}

// ---- the lines ----

// One pass over the text: each line is split off and looked at once. Each
// name is found where a top-down search finds it: the first header of a
// section, and a key within that first header's lines.
TIniFile::Lines::Lines(std::string_view text) {
  buffer_ = text;
  text = buffer_;  // the views below lie in the buffer
  const std::size_t count = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  lines_.reserve(count);
  keys_.reserve(count);
  keyIndex_.Reserve(count);
  // The hash of the first header above, if the one above is a first.
  uint64_t section = 0;
  bool inSection = false;
  uint32_t header = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == npos) end = text.size();
    std::size_t size = end - start;
    // Every carriage return before the line feed: written back, the line ends
    // in "\n" alone and must mean the same read again.
    while (size > 0 && text[start + size - 1] == '\r') --size;
    const auto line = static_cast<uint32_t>(Link({static_cast<uint32_t>(start), static_cast<uint32_t>(size)}));
    const std::string_view trimmed = Trim(text.substr(start, size));
    start = end + 1;
    if (const auto name = SectionOf(trimmed)) {
      section = NameHash(*name);
      header = static_cast<uint32_t>(FindSection(*name));
      inSection = header == NoEntry;  // a later header of a name: its keys are not found
      if (!inSection) continue;
      header = static_cast<uint32_t>(sections_.size());
      sections_.push_back({line, line});
      sectionIndex_.Add(section, header);
    } else if (inSection && !trimmed.empty()) {
      sections_[header].Tail = line;
      const auto entry = KeyOf(trimmed);
      if (!entry || FindKey(section, entry->Key) != NoEntry) continue;
      Key key = KeyEntry(section, line, entry->Key, entry->Value);
      key.Header = sections_[header].Line;
      key.ReadAt = lines_[line].Start + key.ValueAt;
      key.ReadSize = key.ValueSize;
      AddKey(key);
    }
  }
}

std::string_view TIniFile::Lines::Line(std::size_t i) const {
  return {buffer_.data() + lines_[i].Start, lines_[i].Size};
}

std::string_view TIniFile::Lines::SectionName(std::size_t line) const { return *SectionOf(Trim(Line(line))); }

// New text goes at the end of the buffer; a line that changes points there.
TIniFile::Lines::Span TIniFile::Lines::Append(std::string_view key, std::string_view value, char open, char close) {
  const std::size_t start = buffer_.size();
  if (open) buffer_ += open;
  buffer_ += key;
  if (!open) buffer_ += '=';
  buffer_ += value;
  if (close) buffer_ += close;
  return {static_cast<uint32_t>(start), static_cast<uint32_t>(buffer_.size() - start)};
}

std::size_t TIniFile::Lines::Link(Span span) {
  const std::size_t line = lines_.size();
  lines_.push_back(span);
  if (last_ == NoEntry) {
    first_ = static_cast<uint32_t>(line);
  } else {
    lines_[last_].Next = static_cast<uint32_t>(line);
  }
  last_ = static_cast<uint32_t>(line);
  return line;
}

std::size_t TIniFile::Lines::LinkAfter(std::size_t before, Span span) {
  const std::size_t line = lines_.size();
  span.Next = lines_[before].Next;
  lines_.push_back(span);
  lines_[before].Next = static_cast<uint32_t>(line);
  if (last_ == before) last_ = static_cast<uint32_t>(line);
  return line;
}

std::size_t TIniFile::Lines::FindSection(std::string_view section) const {
  return sectionIndex_.Find(NameHash(section), [&](uint32_t entry) {
    return SameName(SectionName(sections_[entry].Line), section);
  });
}

std::size_t TIniFile::Lines::FindKey(uint64_t sectionHash, std::string_view key) const {
  return keyIndex_.Find(KeyHash(sectionHash, key), [&](uint32_t entry) {
    const Key& at = keys_[entry];
    return SameName(Line(at.Line).substr(at.KeyAt, at.KeySize), key);
  });
}

void TIniFile::Lines::AddKey(const Key& key) {
  keyIndex_.Add(key.Hash, static_cast<uint32_t>(keys_.size()));
  keys_.push_back(key);
}

// The key and value are views into the line.
TIniFile::Lines::Key TIniFile::Lines::KeyEntry(uint64_t sectionHash, std::size_t line, std::string_view key,
                                               std::string_view value) const {
  const char* text = buffer_.data() + lines_[line].Start;
  Key entry;
  entry.Hash = KeyHash(sectionHash, key);
  entry.Line = static_cast<uint32_t>(line);
  entry.KeyAt = static_cast<uint32_t>(key.data() - text);
  entry.KeySize = static_cast<uint32_t>(key.size());
  entry.ValueAt = static_cast<uint32_t>(value.data() - text);
  entry.ValueSize = static_cast<uint32_t>(value.size());
  return entry;
}

std::optional<std::string_view> TIniFile::Lines::Get(std::string_view section, std::string_view key) const {
  const std::size_t found = FindKey(NameHash(section), key);
  if (found == NoEntry) return std::nullopt;
  const Key& at = keys_[found];
  return Unquote(Line(at.Line).substr(at.ValueAt, at.ValueSize));
}

bool TIniFile::Lines::Set(std::string_view section, std::string_view key, std::string_view value) {
  bool changed = false;
  Put(section, key, value, changed);
  return changed;
}

std::size_t TIniFile::Lines::Put(std::string_view section, std::string_view key, std::string_view value, bool& changed) {
  changed = true;
  const uint64_t sectionHash = NameHash(section);
  if (const std::size_t found = FindKey(sectionHash, key); found != NoEntry) {
    const std::string_view line = Line(keys_[found].Line);
    const Key& was = keys_[found];
    if (was.KeyAt == 0 && line.size() == was.KeySize + 1 + value.size() && line[was.KeySize] == '=' &&
        line.substr(was.KeySize + 1) == value) {
      changed = false;
      return found;
    }
    // The file's spelling of the key, copied out first: making room may move the buffer it lies in.
    const std::string name(line.substr(was.KeyAt, was.KeySize));
    MakeRoom();
    Key& at = keys_[found];
    const Span written = Append(name, value);
    lines_[at.Line].Start = written.Start;
    lines_[at.Line].Size = written.Size;
    const KeyLine entry = *KeyOf(Trim(Line(at.Line)));
    const Key moved = KeyEntry(sectionHash, at.Line, entry.Key, entry.Value);
    at.KeyAt = moved.KeyAt;
    at.ValueAt = moved.ValueAt;
    at.ValueSize = moved.ValueSize;
    return found;
  }
  MakeRoom();
  std::size_t line = 0;
  uint32_t header = 0;
  if (const std::size_t found = FindSection(section); found != NoEntry) {
    // After the section's last line that is not blank, so the blank line
    // before the next section stays where it is.
    line = LinkAfter(sections_[found].Tail, Append(key, value));
    sections_[found].Tail = static_cast<uint32_t>(line);
    header = sections_[found].Line;
  } else {
    if (last_ != NoEntry && !Trim(Line(last_)).empty()) Link({static_cast<uint32_t>(buffer_.size()), 0});
    header = static_cast<uint32_t>(Link(Append(section, {}, '[', ']')));
    line = Link(Append(key, value));
    sectionIndex_.Add(sectionHash, static_cast<uint32_t>(sections_.size()));
    sections_.push_back({header, static_cast<uint32_t>(line)});
  }
  const KeyLine entry = *KeyOf(Trim(Line(line)));
  Key added = KeyEntry(sectionHash, line, entry.Key, entry.Value);
  added.Header = header;
  AddKey(added);
  return keys_.size() - 1;
}

// A run writes a few dozen keys: room for all of them at once, where growing
// by doubling would copy the file's lines over and over.
void TIniFile::Lines::MakeRoom() {
  constexpr std::size_t Keys = 48;
  if (keys_.size() == keys_.capacity()) keys_.reserve(keys_.size() + Keys);
  if (lines_.size() + 3 > lines_.capacity()) lines_.reserve(lines_.size() + 2 * Keys);
  if (buffer_.size() + 256 > buffer_.capacity()) buffer_.reserve(buffer_.size() + 32 * Keys);
  keyIndex_.Reserve(keys_.size() + Keys);
}

void TIniFile::Lines::Write(std::string_view section, std::string_view key, std::string_view value) {
  bool changed = false;
  const std::size_t at = Put(section, key, value, changed);
  if (keys_[at].Pending) return;
  keys_[at].Pending = true;
  pending_.push_back(static_cast<uint32_t>(at));
}

void TIniFile::Lines::MarkBaseline() {
  for (const uint32_t entry : pending_) {
    Key& at = keys_[entry];
    at.BaseAt = lines_[at.Line].Start + at.ValueAt;
    at.BaseSize = at.ValueSize;
    at.Pending = false;
  }
  pending_.clear();
}

bool TIniFile::Lines::MergeInto(Lines& onDisk) const {
  const auto stretch = [this](uint32_t at, uint32_t size) -> std::optional<std::string_view> {
    if (size == NoEntry) return std::nullopt;
    return std::string_view(buffer_.data() + at, size);
  };
  bool changed = false;
  for (const uint32_t entry : pending_) {
    const Key& at = keys_[entry];
    const std::string_view section = SectionName(at.Header);
    const std::string_view key = Line(at.Line).substr(at.KeyAt, at.KeySize);
    const std::string_view value = Line(at.Line).substr(at.ValueAt, at.ValueSize);
    if (stretch(at.BaseAt, at.BaseSize) == value) {
      // Unchanged by this run: what another writer put there since it was read stays.
      const auto now = onDisk.Get(section, key);
      const auto read = stretch(at.ReadAt, at.ReadSize);
      if (now && (!read || *now != Unquote(*read))) continue;
    }
    changed = onDisk.Set(section, key, value) || changed;
  }
  return changed;
}

// Lines end in "\n"; a file edited with "\r\n" reads the same.
std::string TIniFile::Lines::Text() const {
  std::size_t size = 0;
  for (const Span& line : lines_) size += line.Size + 1;
  std::string text;
  text.reserve(size);
  for (uint32_t i = first_; i != NoEntry; i = lines_[i].Next) {
    text += Line(i);
    text += '\n';
  }
  return text;
}

// ---- the file ----

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
  const FileContents contents = ReadFileBounded(fileName_, MaxFileSize);
  usable_ = contents.Status == ReadStatus::Ok || contents.Status == ReadStatus::Missing;
  SetText(contents.Bytes, contents.Truncated);
}

TIniFile TIniFile::FromText(std::string_view text, std::string fileName) {
  TIniFile file;
  file.fileName_ = std::move(fileName);
  const bool truncated = text.size() > MaxFileSize;
  file.SetText(text.substr(0, MaxFileSize), truncated);
  return file;
}

void TIniFile::SetText(std::string_view text, bool truncated) {
  truncated_ = truncated;
  lines_ = Lines(Readable(text, truncated));
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  return std::string(lines_.Get(section, key).value_or(def));
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
  const auto value = lines_.Get(section, key);
  if (!value) return def;
  return LeadingInteger(*value).value_or(def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  lines_.Write(section, key, value);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TIniFile::MarkBaseline() { lines_.MarkBaseline(); }

std::string TIniFile::Text() const { return lines_.Text(); }

std::string TIniFile::MergedOnto(std::string_view onDisk) const {
  Lines merged(Readable(onDisk.substr(0, MaxFileSize), onDisk.size() > MaxFileSize));
  lines_.MergeInto(merged);
  return merged.Text();
}

WriteResult TIniFile::Commit() {
  const FileContents disk = ReadFileBounded(fileName_, MaxFileSize);
  // An existing file that cannot be read must not be replaced by the keys written.
  if (disk.Status == ReadStatus::NotAFile || disk.Status == ReadStatus::Unreadable) {
    return {disk.Error != 0 ? disk.Error : EIO, WriteStep::Create};
  }
  // Nor one longer than was read: writing it back would cut off its tail.
  if (truncated_ || disk.Truncated) return {EFBIG, WriteStep::Create};
  Lines merged(Readable(disk.Bytes, disk.Truncated));
  const bool changed = lines_.MergeInto(merged) || (disk.Status == ReadStatus::Missing && lines_.Written());
  // Rewriting values that are already there would only cost a sync to disk.
  if (!changed) {
    RemoveLeftovers(fileName_);
    return {};
  }
  const std::string text = merged.Text();
  const WriteResult result = WriteFileAtomically(fileName_, text);
  if (!result.Ok()) return result;
  usable_ = true;
  SetText(text, false);
  return result;
}

}  // namespace platform

#include "platform/IniFile.h"

#include "platform/FileRead.h"

#include <cctype>
#include <cerrno>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

namespace {

constexpr auto npos = std::string::npos;

// Views into the line: reading a large file makes no copies of its lines.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string KeyId(std::string_view section, std::string_view key) { return Lower(section) + '\n' + Lower(key); }

// The part of a file's text that counts: up to the last whole line within
// the cap (half a line must not read as a key), without a byte-order mark
// left by an editor.
std::string_view Readable(std::string_view text, bool truncated) {
  if (truncated) {
    const auto lastEnd = text.rfind('\n');
    text = text.substr(0, lastEnd == npos ? 0 : lastEnd + 1);
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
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
std::string Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return std::string(value.substr(1, value.size() - 2));
  }
  return std::string(value);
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
std::optional<int32_t> LeadingInteger(const std::string& text) {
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

// ---- the lines ----

TIniFile::Lines::Lines(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    start = end + 1;
  }
  Reindex();
}

// Each name is found where a top-down search finds it: the first header of a
// section, and a key within that first header's lines.
void TIniFile::Lines::Reindex() {
  sections_.clear();
  keys_.clear();
  std::string current;
  bool first = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (const auto name = SectionOf(lines_[i])) {
      current = Lower(*name);
      first = sections_.emplace(current, i).second;
    } else if (first) {
      if (const auto entry = KeyOf(lines_[i])) keys_.emplace(current + '\n' + Lower(entry->Key), i);
    }
  }
}

std::optional<std::string> TIniFile::Lines::Get(const std::string& section, const std::string& key) const {
  const auto found = keys_.find(KeyId(section, key));
  if (found == keys_.end()) return std::nullopt;
  return Unquote(KeyOf(lines_[found->second])->Value);
}

bool TIniFile::Lines::Set(const std::string& section, const std::string& key, const std::string& value) {
  const auto header = sections_.find(Lower(section));
  if (header == sections_.end()) {
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    sections_.emplace(Lower(section), lines_.size());
    lines_.push_back('[' + section + ']');
    keys_.emplace(KeyId(section, key), lines_.size());
    lines_.push_back(key + '=' + value);
    return true;
  }
  if (const auto found = keys_.find(KeyId(section, key)); found != keys_.end()) {
    std::string& line = lines_[found->second];
    std::string updated = std::string(KeyOf(line)->Key) + '=' + value;  // the file's spelling of the key
    if (updated == line) return false;
    line = std::move(updated);
    return true;
  }
  // After the section's last line that is not blank, so the blank line
  // before the next section stays where it is.
  std::size_t insert = header->second + 1;
  while (insert < lines_.size() && !SectionOf(lines_[insert])) ++insert;
  while (insert > header->second + 1 && Trim(lines_[insert - 1]).empty()) --insert;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), key + '=' + value);
  for (auto* index : {&sections_, &keys_}) {
    for (auto& entry : *index) {
      if (entry.second >= insert) ++entry.second;
    }
  }
  keys_.emplace(KeyId(section, key), insert);
  return true;
}

// Lines end in "\n"; a file edited with "\r\n" reads the same.
std::string TIniFile::Lines::Text() const {
  std::string text;
  for (const auto& line : lines_) {
    text += line;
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

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  return lines_.Get(section, key).value_or(def);
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const {
  return LeadingInteger(ReadString(section, key, "")).value_or(def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  const std::string id = KeyId(section, key);
  readValues_.emplace(id, lines_.Get(section, key));  // only the first write finds the file's own value
  if (const auto [at, first] = writtenAt_.emplace(id, written_.size()); first) {
    written_.push_back({section, key, value});
  } else {
    written_[at->second].Value = value;
  }
  lines_.Set(section, key, value);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TIniFile::MarkBaseline() {
  for (const Written& w : written_) baseline_[KeyId(w.Section, w.Key)] = w.Value;
  written_.clear();
  writtenAt_.clear();
}

std::string TIniFile::Text() const { return lines_.Text(); }

bool TIniFile::Merge(Lines& onDisk) const {
  bool changed = false;
  for (const Written& w : written_) {
    const std::string id = KeyId(w.Section, w.Key);
    const auto start = baseline_.find(id);
    if (start != baseline_.end() && start->second == w.Value) {
      // Unchanged by this run: what another writer put there since it was read stays.
      const auto now = onDisk.Get(w.Section, w.Key);
      if (now && now != readValues_.at(id)) continue;
    }
    changed = onDisk.Set(w.Section, w.Key, w.Value) || changed;
  }
  return changed;
}

std::string TIniFile::MergedOnto(std::string_view onDisk) const {
  Lines merged(Readable(onDisk.substr(0, MaxFileSize), onDisk.size() > MaxFileSize));
  Merge(merged);
  return merged.Text();
}

WriteResult TIniFile::Commit() {
  const FileContents disk = ReadFileBounded(fileName_, MaxFileSize);
  // An existing file that cannot be read must not be replaced by the keys written.
  if (disk.Status == ReadStatus::NotAFile || disk.Status == ReadStatus::Unreadable) {
    return {disk.Error != 0 ? disk.Error : EIO, WriteStep::Create};
  }
  Lines merged(Readable(disk.Bytes, disk.Truncated));
  const bool changed = Merge(merged) || (disk.Status == ReadStatus::Missing && !written_.empty());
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
  written_.clear();
  writtenAt_.clear();
  readValues_.clear();
  baseline_.clear();
  return result;
}

}  // namespace platform

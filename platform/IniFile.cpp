#include "platform/IniFile.h"

#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/FileRead.h"

#include <QFile>
#include <QSaveFile>

#include <cctype>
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

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) { Load(true); }

void TIniFile::Load(bool warnIfCut) const {
  lines_.clear();
  const FileContents contents = ReadFileBounded(fileName_, MaxFileSize);
  existed_ = contents.Status != ReadStatus::Missing;
  stamp_ = contents.Stamp;
  usable_ = contents.Status == ReadStatus::Ok || contents.Status == ReadStatus::Missing;
  std::string_view text = contents.Bytes;
  if (contents.Truncated) {
    // Up to the last whole line: half a line must not read as a key.
    const auto lastEnd = text.rfind('\n');
    text = text.substr(0, lastEnd == npos ? 0 : lastEnd + 1);
    if (warnIfCut && !warned_) {
      warned_ = true;
      MessageBox("The settings file " + fileName_ + " is larger than 1 MB. Only its first " +
                     std::to_string(text.size()) + " bytes are read, and only they are written back.",
                 "Warning", MsgIcon::Warning);
    }
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark left by an editor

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
// Outside an update, what another writer (an editor, a test) put in the file
// since it was read is what reading sees; inside one, the writes pending.
void TIniFile::ReloadIfChanged() const {
  if (!updating_ && StampOf(fileName_) != stamp_) Load(true);
}

void TIniFile::Reindex() const {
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

std::size_t TIniFile::FindSection(const std::string& section) const {
  const auto found = sections_.find(Lower(section));
  return found == sections_.end() ? npos : found->second;
}

std::size_t TIniFile::FindKey(const std::string& section, const std::string& key) const {
  ReloadIfChanged();
  const auto found = keys_.find(KeyId(section, key));
  return found == keys_.end() ? npos : found->second;
}

// Written beside the old file and renamed over it, so a failed write leaves
// the old file whole. Lines end in "\n"; a file edited with "\r\n" reads the same.
void TIniFile::Store() {
  std::string text;
  for (const auto& line : lines_) {
    text += line;
    text += '\n';
  }
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(fileName_)));
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
                       file.commit();
  if (!written) throw Error("Unable to write to " + fileName_);
  stamp_ = StampOf(fileName_);
  existed_ = true;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  const std::size_t at = FindKey(section, key);
  if (at == npos) return def;
  return Unquote(KeyOf(lines_[at])->Value);
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const {
  return LeadingInteger(ReadString(section, key, "")).value_or(def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::BeginUpdate() {
  // The file as it is now: what others wrote since start-up is kept.
  Load(false);
  updating_ = true;
  changed_ = false;
}

void TIniFile::CommitUpdate() {
  updating_ = false;
  if (!usable_) throw Error("Unable to write to " + fileName_);
  // Rewriting values that are already there would only cost a sync to disk.
  if (changed_ || !existed_) Store();
}

// Reads see the file as it is again, without the writes left out.
void TIniFile::CancelUpdate() {
  updating_ = false;
  Load(false);
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  if (!updating_) {
    BeginUpdate();
    WriteString(section, key, value);
    CommitUpdate();
    return;
  }
  // An existing file that cannot be read must not be replaced by the keys written.
  if (!usable_) {
    updating_ = false;
    throw Error("Unable to write to " + fileName_);
  }
  const std::size_t header = FindSection(section);
  if (header == npos) {
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    sections_.emplace(Lower(section), lines_.size());
    lines_.push_back('[' + section + ']');
    keys_.emplace(KeyId(section, key), lines_.size());
    lines_.push_back(key + '=' + value);
    changed_ = true;
    return;
  }
  if (const std::size_t at = FindKey(section, key); at != npos) {
    std::string line = std::string(KeyOf(lines_[at])->Key) + '=' + value;
    if (line != lines_[at]) {
      lines_[at] = std::move(line);
      changed_ = true;
    }
    return;
  }
  // After the section's last line that is not blank, so the blank line
  // before the next section stays where it is.
  std::size_t insert = header + 1;
  while (insert < lines_.size() && !SectionOf(lines_[insert])) ++insert;
  while (insert > header + 1 && Trim(lines_[insert - 1]).empty()) --insert;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), key + '=' + value);
  for (auto* index : {&sections_, &keys_}) {
    for (auto& entry : *index) {
      if (entry.second >= insert) ++entry.second;
    }
  }
  keys_.emplace(KeyId(section, key), insert);
  changed_ = true;
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace platform

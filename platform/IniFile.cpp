#include "platform/IniFile.h"

#include "platform/Error.h"

#include <QFile>
#include <QSaveFile>

#include <cctype>
#include <limits>
#include <optional>
#include <utility>

namespace platform {

namespace {

constexpr auto npos = std::string::npos;

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// "[Name]" with any spaces around; an unclosed bracket still opens a section.
std::optional<std::string> SectionOf(const std::string& line) {
  const std::string text = Trim(line);
  if (text.empty() || text.front() != '[') return std::nullopt;
  const auto close = text.find(']');
  return Trim(text.substr(1, close == npos ? npos : close - 1));
}

struct KeyLine {
  std::string Key;
  std::string Value;
};

// "Key=Value"; comment lines (';') and lines without '=' are kept but never match.
std::optional<KeyLine> KeyOf(const std::string& line) {
  const std::string text = Trim(line);
  if (text.empty() || text.front() == ';' || text.front() == '[') return std::nullopt;
  const auto equals = text.find('=');
  if (equals == npos) return std::nullopt;
  return KeyLine{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

std::size_t FindSection(const std::vector<std::string>& lines, const std::string& section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionOf(lines[i]);
    if (name && SameName(*name, section)) return i;
  }
  return npos;
}

std::size_t SectionEnd(const std::vector<std::string>& lines, std::size_t header) {
  std::size_t i = header + 1;
  while (i < lines.size() && !SectionOf(lines[i])) ++i;
  return i;
}

std::size_t FindKey(const std::vector<std::string>& lines, std::size_t header, const std::string& key) {
  const std::size_t end = SectionEnd(lines, header);
  for (std::size_t i = header + 1; i < end; ++i) {
    const auto entry = KeyOf(lines[i]);
    if (entry && SameName(entry->Key, key)) return i;
  }
  return npos;
}

// A value in matching quotes is read without them, as the Windows functions do.
std::string Unquote(const std::string& value) {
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

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

// A missing file is an empty one. An existing file that cannot be read is
// empty for reading, but an update must not replace it with one key only.
TIniFile::Lines TIniFile::Load(bool forUpdate) const {
  QFile file(QString::fromStdString(fileName_));
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) {
    if (forUpdate) throw Error("Unable to write to " + fileName_);
    return {};
  }
  std::string text = file.readAll().toStdString();
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);  // a byte-order mark left by an editor

  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Written beside the old file and renamed over it, so a failed write leaves
// the old file whole. Lines end in "\n"; a file edited with "\r\n" reads the same.
void TIniFile::Store(const Lines& lines) const {
  std::string text;
  for (const auto& line : lines) text += line + '\n';
  QSaveFile file(QString::fromStdString(fileName_));
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
                       file.commit();
  if (!written) throw Error("Unable to write to " + fileName_);
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  const Lines lines = Load(false);
  const std::size_t header = FindSection(lines, section);
  if (header == npos) return def;
  const std::size_t at = FindKey(lines, header, key);
  if (at == npos) return def;
  return Unquote(KeyOf(lines[at])->Value);
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const {
  return LeadingInteger(ReadString(section, key, "")).value_or(def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  const bool existed = QFile::exists(QString::fromStdString(fileName_));
  Lines lines = Load(true);
  const Lines before = lines;
  const std::size_t header = FindSection(lines, section);
  if (header == npos) {
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back('[' + section + ']');
    lines.push_back(key + '=' + value);
  } else if (const std::size_t at = FindKey(lines, header, key); at != npos) {
    lines[at] = KeyOf(lines[at])->Key + '=' + value;
  } else {
    // After the section's last line that is not blank, so the blank line
    // before the next section stays where it is.
    std::size_t insert = SectionEnd(lines, header);
    while (insert > header + 1 && Trim(lines[insert - 1]).empty()) --insert;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert), key + '=' + value);
  }
  // Rewriting a value that is already there would only cost a sync to disk.
  if (!existed || lines != before) Store(lines);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace platform

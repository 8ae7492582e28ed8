// An INI file with the semantics of Windows private-profile files: a missing
// file, section or key yields the default; integers in decimal or with a
// 0x/0X prefix; truth values read as integers and written as 1/0; sections
// and keys keep their order; unknown keys survive; every write goes to disk
// at once and a failed write raises platform::Error naming the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class TIniFile {
 public:
  explicit TIniFile(std::string fileName);

  const std::string& FileName() const { return fileName_; }

  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int32_t value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

 private:
  // The file is kept as its lines so comments, blank lines and unknown keys
  // are written back exactly as they were.
  using Lines = std::vector<std::string>;
  Lines Load(bool forUpdate) const;
  void Store(const Lines& lines) const;

  std::string fileName_;
};

}  // namespace platform

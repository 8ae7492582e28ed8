// Feeds arbitrary bytes to the check that a bitmap holds everything its
// header states, and what it lets through to the picture reader: neither may
// read past the bytes, and what the check passes is never shorter than its
// stated size.
#include "FuzzSupport.h"

#include "platform/Controls.h"

#include <QImage>

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!platform::IsWholeBitmap(bytes)) return 0;
  const uint32_t declared = static_cast<uint32_t>(data[2] | data[3] << 8 | data[4] << 16) | static_cast<uint32_t>(data[5]) << 24;
  fuzz::Require(size >= declared);
  const QImage picture = QImage::fromData(data, static_cast<int>(size), "BMP");
  fuzz::Require(picture.isNull() || (picture.width() <= 65536 && picture.height() <= 65536));
  return 0;
}

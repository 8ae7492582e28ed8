// Draws every picture of the game into the folder named on the command line.
#include "Drawing.h"
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);  // fonts need an application
  if (argc != 2) {
    std::fprintf(stderr, "usage: rovu-assets <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "rovu-assets: cannot create %s\n", argv[1]);
    return 1;
  }
  // Each picture at the size the game lays it out, then its twin at twice the
  // size ("Board@2x.bmp") for dense screens.
  for (const int scale : {1, 2}) {
    Drawing::Scale = scale;
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    for (const Drawing::NamedPicture& picture : Drawing::Pictures()) {
      const QString path = folder.filePath(QLatin1String(picture.Name) + suffix + QStringLiteral(".bmp"));
      if (!picture.Draw().save(path, "BMP")) {
        std::fprintf(stderr, "rovu-assets: cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
  }
  return 0;
}

// Draws every picture of the game into the folder named on the command line.
#include "Drawing.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <utility>
#include <vector>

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
    const std::vector<std::pair<QString, QImage>> pictures = {
        {QStringLiteral("Board"), DrawBoard()},
        {QStringLiteral("Home"), DrawHome()},
        {QStringLiteral("Red"), DrawCounter(0)},
        {QStringLiteral("Green"), DrawCounter(1)},
        {QStringLiteral("Yellow"), DrawCounter(2)},
        {QStringLiteral("Blue"), DrawCounter(3)},
        {QStringLiteral("Dice"), DrawDiceStrip()},
        {QStringLiteral("Logo"), DrawLogo()},
        {QStringLiteral("Automation"), DrawAutomationGlyph()},
    };
    for (const auto& [name, image] : pictures) {
      const QString path = folder.filePath(name + suffix + QStringLiteral(".bmp"));
      if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "rovu-assets: cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
  }
  return 0;
}

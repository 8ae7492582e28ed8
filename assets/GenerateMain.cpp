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
  const std::vector<std::pair<QString, QImage>> pictures = {
      {QStringLiteral("Board.bmp"), DrawBoard()},
      {QStringLiteral("Home.bmp"), DrawHome()},
      {QStringLiteral("Red.bmp"), DrawCounter(0)},
      {QStringLiteral("Green.bmp"), DrawCounter(1)},
      {QStringLiteral("Yellow.bmp"), DrawCounter(2)},
      {QStringLiteral("Blue.bmp"), DrawCounter(3)},
      {QStringLiteral("Dice.bmp"), DrawDiceStrip()},
      {QStringLiteral("Logo.bmp"), DrawLogo()},
      {QStringLiteral("Automation.bmp"), DrawAutomationGlyph()},
  };
  for (const auto& [name, image] : pictures) {
    const QString path = folder.filePath(name);
    if (!image.save(path, "BMP")) {
      std::fprintf(stderr, "rovu-assets: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}

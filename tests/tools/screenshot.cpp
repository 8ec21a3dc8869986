// Saves what the X display shows as a PNG file: screenshot <file.png>
#include <cstdio>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: screenshot <file.png>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || !screen->grabWindow(0).save(argv[1], "PNG")) {
    std::fprintf(stderr, "screenshot: could not grab the screen\n");
    return 1;
  }
  return 0;
}

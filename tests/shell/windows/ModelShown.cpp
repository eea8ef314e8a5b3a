// Tells whether a window on the X display shows a drawn model: part of it in
// the 3D view's background colour, and within that part enough pixels of
// other colours. Usage: ModelShown WINDOW-ID. Exits 0 when it does.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace {

// The start-up background colour (0.7, 0.8, 1.0), allowing for rounding.
bool isBackground(QRgb c) {
    return std::abs(qRed(c) - 179) <= 2 && std::abs(qGreen(c) - 204) <= 2 && std::abs(qBlue(c) - 255) <= 2;
}

// Fewer than this many pixels is no view, or no model.
constexpr int Enough = 500;

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ModelShown WINDOW-ID\n");
        return 2;
    }
    const QImage picture = app.primaryScreen()->grabWindow(std::strtoull(argv[1], nullptr, 10)).toImage();
    QRect view;
    int background = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (isBackground(picture.pixel(x, y))) {
                ++background;
                view |= QRect(x, y, 1, 1);
            }
    int model = 0;
    for (int y = view.top(); y <= view.bottom(); ++y)
        for (int x = view.left(); x <= view.right(); ++x) model += !isBackground(picture.pixel(x, y));
    std::printf("background %d, model %d\n", background, model);
    return background >= Enough && model >= Enough ? 0 : 1;
}

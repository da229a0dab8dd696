// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_pictures.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <QBuffer>
#include <QImage>
#include <stdexcept>

namespace runivo::samples {

namespace {

constexpr int kGridSize = 16;
constexpr int kScale = 2;
constexpr QRgb kOutline = 0xff202028;

// The palette: a few colours that read well on a white page.
QRgb Colour(char letter) {
    switch (letter) {
    case 'k':
        return kOutline; // eyes and dark lines
    case 'w':
        return 0xfffafafa; // white
    case 'o':
        return 0xfff0a040; // orange
    case 'p':
        return 0xfff08898; // pink
    case 'r':
        return 0xffe03a3a; // red
    case 'y':
        return 0xfff0c820; // yellow
    case 'b':
        return 0xff3a78e0; // blue
    case 'l':
        return 0xff9ad0f8; // light blue
    case 'g':
        return 0xff9a9aa2; // grey
    case 'n':
        return 0xff6a4a30; // brown (a string: no outline)
    default:
        throw std::invalid_argument(std::string("no colour for the letter ") + letter);
    }
}

// Letters around which the outline is drawn: the figure's own colours, not its lines.
bool Outlined(char letter) {
    return letter != '.' && letter != 'k' && letter != 'n';
}

std::string PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("a picture could not be encoded as PNG");
    return bytes.toStdString();
}

QImage Enlarged(const std::array<std::array<QRgb, kGridSize>, kGridSize>& pixels) {
    QImage image(kGridSize * kScale, kGridSize * kScale, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, pixels[y / kScale][x / kScale]);
    return image;
}

} // namespace

std::string GridPicture(const PixelGrid& grid, Facing facing) {
    auto letter = [&](int x, int y) -> char {
        if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize)
            return '.';
        return grid[y][facing == Facing::Mirrored ? kGridSize - 1 - x : x];
    };
    for (const char* row : grid)
        if (std::strlen(row) != kGridSize)
            throw std::invalid_argument(std::string("a grid row is not 16 letters: ") + row);
    std::array<std::array<QRgb, kGridSize>, kGridSize> pixels{};
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x) {
            const char here = letter(x, y);
            if (here != '.') {
                pixels[y][x] = Colour(here);
                continue;
            }
            // The corners count too: an outline of only the four sides leaves gaps on every
            // slant, where a white figure melts into a white page.
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    edge = edge || Outlined(letter(x + dx, y + dy));
            pixels[y][x] = edge ? kOutline : 0x00000000;
        }
    return PngBytes(Enlarged(pixels));
}

std::string BallPicture(int step) {
    constexpr QRgb kSegments[] = {0xffe03a3a, 0xfffafafa, 0xff3a78e0};
    constexpr double kCentre = 15.5;
    constexpr double kRadius = 13.5;
    QImage image(kGridSize * kScale, kGridSize * kScale, QImage::Format_ARGB32);
    image.fill(0x00000000);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double dx = x - kCentre;
            const double dy = y - kCentre;
            const double distance = std::hypot(dx, dy);
            if (distance > kRadius + 1.5)
                continue;
            if (distance > kRadius) {
                image.setPixel(x, y, kOutline);
                continue;
            }
            const double turn = std::atan2(dy, dx) / (2 * std::numbers::pi) + 1.0 + step / 12.0;
            const int segment = static_cast<int>(std::floor(turn * 6)) % 6;
            image.setPixel(x, y, kSegments[segment % 3]);
        }
    // A shine at the top left, where the light comes from.
    for (const auto& [x, y] : {std::pair{10, 9}, {11, 9}, {9, 10}, {10, 10}, {9, 11}})
        image.setPixel(x, y, 0xffffffff);
    return PngBytes(image);
}

} // namespace runivo::samples

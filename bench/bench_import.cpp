// Picture import: a 4000 x 3000 JPEG photograph, made here, from the file to
// a 200 x 400 pattern of 4 yarns on the colour changer with error diffusion
// (aim: below 250 ms), and one preview update after a change in the import
// window (aim: below 20 ms), for a change of width (the picture is scaled
// again) and of dithering (only converted again), and for a change of width
// with two automatic yarns (their choice judged again).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "app/picture_import.h"
#include "picture/importer.h"
#include "platform/qt_files.h"

using namespace lorvan;

namespace {

const std::string& photoPath() {
    static QTemporaryDir dir;
    static const std::string path = [] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        std::uint32_t seed = 7;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int grain = static_cast<int>(seed >> 28) - 8;
                const double t = x / 4000.0, u = y / 3000.0;
                const auto ch = [&](double v) { return std::clamp(static_cast<int>(v) + grain, 0, 255); };
                line[x] = qRgb(ch(255 * (1 - t) * (1 - u) + 60 * std::sin(x / 90.0)),
                               ch(200 * u + 40 * std::cos(y / 70.0)), ch(255 * t));
            }
        }
        const std::string p = dir.filePath("foto.jpg").toStdString();
        image.save(QString::fromStdString(p), "JPEG", 90);
        return p;
    }();
    return path;
}

ImportSettings benchSettings() {
    ImportSettings s;
    s.width = 200;
    s.rows = 400;
    s.kind = KnitKind::ColourChanger;
    s.colours = 4;
    s.dither = Dither::ErrorDiffusion;
    return s;
}

void FileToPattern(benchmark::State& state) {
    const std::string& path = photoPath();
    QtPictureFiles files;
    for (auto _ : state) {
        const PictureDecode d = files.decode(path, kImportDecodeWidth, kImportDecodeHeight);
        picture::Importer importer(d.picture, d.width, d.height);
        importer.apply(benchSettings());
        benchmark::DoNotOptimize(importer.result().pattern.pixels().data());
    }
}
BENCHMARK(FileToPattern)->Unit(benchmark::kMillisecond);

void PreviewAfterWidthChange(benchmark::State& state) {
    QtPictureFiles files;
    const PictureDecode d = files.decode(photoPath(), kImportDecodeWidth, kImportDecodeHeight);
    picture::Importer importer(d.picture, d.width, d.height);
    ImportSettings s = benchSettings();
    importer.apply(s);
    for (auto _ : state) {
        s.width = s.width == 200 ? 199 : 200;
        importer.apply(s);
        benchmark::DoNotOptimize(importer.result().pattern.pixels().data());
    }
}
BENCHMARK(PreviewAfterWidthChange)->Unit(benchmark::kMillisecond);

void PreviewAfterDitherChange(benchmark::State& state) {
    QtPictureFiles files;
    const PictureDecode d = files.decode(photoPath(), kImportDecodeWidth, kImportDecodeHeight);
    picture::Importer importer(d.picture, d.width, d.height);
    ImportSettings s = benchSettings();
    importer.apply(s);
    for (auto _ : state) {
        s.dither = s.dither == Dither::ErrorDiffusion ? Dither::Ordered : Dither::ErrorDiffusion;
        importer.apply(s);
        benchmark::DoNotOptimize(importer.result().pattern.pixels().data());
    }
}
BENCHMARK(PreviewAfterDitherChange)->Unit(benchmark::kMillisecond);

// Two yarns, chosen automatically: after a change of width the picture is
// scaled again and every pair of palette colours is judged again.
void PreviewTwoColoursAfterWidthChange(benchmark::State& state) {
    QtPictureFiles files;
    const PictureDecode d = files.decode(photoPath(), kImportDecodeWidth, kImportDecodeHeight);
    picture::Importer importer(d.picture, d.width, d.height);
    ImportSettings s = benchSettings();
    s.kind = KnitKind::TwoColours;
    s.colours = 2;
    importer.apply(s);
    for (auto _ : state) {
        s.width = s.width == 200 ? 199 : 200;
        importer.apply(s);
        benchmark::DoNotOptimize(importer.result().pattern.pixels().data());
    }
}
BENCHMARK(PreviewTwoColoursAfterWidthChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    photoPath();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

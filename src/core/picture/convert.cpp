#include "picture/convert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace lorvan::picture {
namespace {

struct Tap {
    int index;
    float weight;
};

// For each of `n` targets, the source pixels of the `s` it covers and their
// shares (summing to 1).
std::vector<std::vector<Tap>> areaTaps(int s, int n) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(n));
    const double step = static_cast<double>(s) / n;
    for (int i = 0; i < n; ++i) {
        const double start = i * step, end = (i + 1) * step;
        auto& t = taps[static_cast<std::size_t>(i)];
        for (int j = static_cast<int>(start); j < s && j < end; ++j) {
            const double w = std::min(end, j + 1.0) - std::max(start, static_cast<double>(j));
            if (w > 0) t.push_back({j, static_cast<float>(w / step)});
        }
    }
    return taps;
}

Linear operator+(Linear a, const Linear& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Linear operator-(Linear a, const Linear& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b};
}
Linear operator*(Linear a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}
float clampLight(float v) {
    return std::clamp(v, -0.5f, 1.5f);
}
Linear clampLight(Linear c) {
    return {clampLight(c.r), clampLight(c.g), clampLight(c.b)};
}

// The 8 x 8 Bayer screen, as thresholds in (0, 1).
float bayer(int x, int y) {
    static constexpr std::array<int, 64> m = {0,  32, 8,  40, 2,  34, 10, 42, 48, 16, 56, 24, 50, 18, 58, 26,
                                              12, 44, 4,  36, 14, 46, 6,  38, 60, 28, 52, 20, 62, 30, 54, 22,
                                              3,  35, 11, 43, 1,  33, 9,  41, 51, 19, 59, 27, 49, 17, 57, 25,
                                              15, 47, 7,  39, 13, 45, 5,  37, 63, 31, 55, 23, 61, 29, 53, 21};
    return (static_cast<float>(m[static_cast<std::size_t>((y & 7) * 8 + (x & 7))]) + 0.5f) / 64.f;
}

// The yarns a row may use (indices into the yarn list) and how an ordered
// screen spreads a stitch between them.
struct RowChoice {
    std::vector<int> yarns;
    Linear spread; // the screen moves a stitch by (threshold - 0.5) x spread
    Linear bias;   // added to every stitch of the row
};

// Gives each pixel of `image` one of the row's yarns; returns yarn indices.
template <typename ChoiceOf>
std::vector<std::size_t> ditherRows(const LinearImage& image, Dither dither,
                                    const std::vector<Linear>& yarnLinear, const std::vector<Lab>& yarnLab,
                                    ChoiceOf&& choiceOf) {
    const int w = image.width, h = image.height;
    std::vector<std::size_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::vector<Linear> err(static_cast<std::size_t>(w) + 2), next(static_cast<std::size_t>(w) + 2);
    for (int y = 0; y < h; ++y) {
        const RowChoice& choice = choiceOf(y);
        std::fill(next.begin(), next.end(), Linear{});
        // Error diffusion runs to and fro, so that errors do not pile up on
        // one side.
        const bool backwards = dither == Dither::ErrorDiffusion && (y & 1);
        for (int i = 0; i < w; ++i) {
            const int x = backwards ? w - 1 - i : i;
            Linear want = image.at(x, y) + choice.bias;
            std::size_t& slot =
                out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
            if (dither == Dither::Ordered && choice.yarns.size() == 2) {
                // Between two yarns the screen works on the stitch's place
                // along the line from one to the other, in light, so that
                // the mix of the two gives the stitch's light.
                const Linear& a = yarnLinear[static_cast<std::size_t>(choice.yarns[0])];
                const Linear d = yarnLinear[static_cast<std::size_t>(choice.yarns[1])] - a;
                const Linear v = want - a;
                const float len = d.r * d.r + d.g * d.g + d.b * d.b;
                const float t = len > 0 ? (v.r * d.r + v.g * d.g + v.b * d.b) / len : 0.f;
                slot = static_cast<std::size_t>(t > bayer(x, y) ? choice.yarns[1] : choice.yarns[0]);
                continue;
            }
            if (dither == Dither::Ordered) want = want + choice.spread * (bayer(x, y) - 0.5f);
            if (dither == Dither::ErrorDiffusion)
                want = clampLight(want + err[static_cast<std::size_t>(x) + 1]);
            const Lab lab = labOf(want);
            int best = choice.yarns.front();
            float bestDistance = std::numeric_limits<float>::max();
            for (int k : choice.yarns) {
                const float d = distance(lab, yarnLab[static_cast<std::size_t>(k)]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = k;
                }
            }
            slot = static_cast<std::size_t>(best);
            if (dither == Dither::ErrorDiffusion) {
                const Linear e = want - yarnLinear[static_cast<std::size_t>(best)];
                const std::size_t c = static_cast<std::size_t>(x) + 1;
                const std::size_t ahead = backwards ? c - 1 : c + 1, behind = backwards ? c + 1 : c - 1;
                err[ahead] = err[ahead] + e * (7.f / 16.f);
                next[behind] = next[behind] + e * (3.f / 16.f);
                next[c] = next[c] + e * (5.f / 16.f);
                next[ahead] = next[ahead] + e * (1.f / 16.f);
            }
        }
        std::swap(err, next);
    }
    return out;
}

// Between two yarns, the step in light from the darker to the lighter.
Linear lighterMinusDarker(const std::vector<Linear>& lin, const std::vector<Lab>& lab, int a, int b) {
    const bool aLighter = lab[static_cast<std::size_t>(a)].L >= lab[static_cast<std::size_t>(b)].L;
    return aLighter ? lin[static_cast<std::size_t>(a)] - lin[static_cast<std::size_t>(b)]
                    : lin[static_cast<std::size_t>(b)] - lin[static_cast<std::size_t>(a)];
}

// A colour histogram: the picture's pixels in buckets of similar colour,
// with their mean and count.
struct Bucket {
    Lab lab;
    float count = 0;
};
std::vector<Bucket> histogram(const LinearImage& picture) {
    constexpr int kLevels = 32;
    std::vector<Linear> sum(kLevels * kLevels * kLevels);
    std::vector<float> count(sum.size());
    const auto level = [](float v) {
        return std::clamp(static_cast<int>(std::sqrt(std::max(v, 0.f)) * kLevels), 0, kLevels - 1);
    };
    for (const Linear& p : picture.pixels) {
        const std::size_t i =
            static_cast<std::size_t>((level(p.r) * kLevels + level(p.g)) * kLevels + level(p.b));
        sum[i] = sum[i] + p;
        count[i] += 1;
    }
    std::vector<Bucket> out;
    for (std::size_t i = 0; i < sum.size(); ++i)
        if (count[i] > 0) out.push_back({labOf(sum[i] * (1.f / count[i])), count[i]});
    return out;
}

int countOf(const PatternGrid& pattern, Rgb c) {
    return static_cast<int>(std::count(pattern.pixels().begin(), pattern.pixels().end(), c));
}

} // namespace

LinearImage linearImage(const Picture& picture) {
    LinearImage out{picture.width, picture.height, {}};
    out.pixels.reserve(picture.pixels.size());
    for (Rgb c : picture.pixels)
        out.pixels.push_back(linearOf(c));
    return out;
}

LinearImage scaleArea(const LinearImage& source, int width, int height) {
    LinearImage out{width, height, {}};
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0) return {};
    const auto across = areaTaps(source.width, width);
    const auto down = areaTaps(source.height, height);
    // Across first, row by row of the source, then down.
    std::vector<Linear> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(source.height));
    for (int y = 0; y < source.height; ++y) {
        const Linear* src =
            &source.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width)];
        Linear* dst = &rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        for (int x = 0; x < width; ++x) {
            Linear s{};
            for (const Tap& t : across[static_cast<std::size_t>(x)])
                s = s + src[t.index] * t.weight;
            dst[x] = s;
        }
    }
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        Linear* dst = &out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        for (const Tap& t : down[static_cast<std::size_t>(y)]) {
            const Linear* src = &rows[static_cast<std::size_t>(t.index) * static_cast<std::size_t>(width)];
            for (int x = 0; x < width; ++x)
                dst[x] = dst[x] + src[x] * t.weight;
        }
    }
    return out;
}

int maxColours(KnitKind kind) {
    switch (kind) {
    case KnitKind::TwoColours:
        return 2;
    case KnitKind::ColourChanger:
        return 8;
    case KnitKind::MultiColourRows:
        return 4;
    }
    return 2;
}

int maxRows(KnitKind kind, int colours) {
    // With two yarns no row has two contrast colours: the rows are knitted
    // as single-colour rows and the passes do not count.
    if (kind != KnitKind::MultiColourRows || colours <= 2) return kMaxRowsTotal;
    return (kMaxPasses / colours) / 2 * 2;
}

int rowsFor(int pictureWidth, int pictureHeight, int width, double rowsPerStitch, int limit) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return 2;
    // Far beyond any limit is as good as infinite, and stays an int.
    const double exact =
        std::min(static_cast<double>(width) * pictureHeight / pictureWidth * rowsPerStitch, 1e6);
    const int even = 2 * static_cast<int>(std::lround(exact / 2.0));
    return std::clamp(even, 2, std::max(2, limit));
}

ImportSettings normalised(ImportSettings s, const std::vector<int>& fill) {
    s.width = std::clamp(s.width, 1, kMaxWidth);
    s.colours = std::clamp(s.colours, 2, maxColours(s.kind));
    if (s.rows != 0) s.rows = std::clamp(s.rows / 2 * 2, 2, maxRows(s.kind, s.colours));
    s.threshold = std::clamp(s.threshold, 0, 100);
    std::vector<int> yarns;
    const auto add = [&](int i) {
        if (i >= 0 && i < kPaletteSize && static_cast<int>(yarns.size()) < s.colours &&
            std::find(yarns.begin(), yarns.end(), i) == yarns.end())
            yarns.push_back(i);
    };
    for (int i : s.yarns)
        add(i);
    if (s.fixedYarns) {
        for (int i : fill)
            add(i);
        for (int i = 0; i < kPaletteSize; ++i)
            add(i);
    }
    s.yarns = std::move(yarns);
    return s;
}

std::vector<int> chooseYarns(const LinearImage& picture, int count) {
    count = std::clamp(count, 1, kPaletteSize);
    if (count == 2 && picture.width > 0 && picture.height > 0) return chooseTwoYarns(picture);
    const std::vector<Bucket> buckets = histogram(picture);
    // dist[b * 16 + i]: how far bucket b lies from palette colour i.
    std::vector<float> dist(buckets.size() * kPaletteSize);
    for (std::size_t b = 0; b < buckets.size(); ++b)
        for (int i = 0; i < kPaletteSize; ++i)
            dist[b * kPaletteSize + static_cast<std::size_t>(i)] =
                distance(buckets[b].lab, paletteLab()[static_cast<std::size_t>(i)]);
    const auto cost = [&](const std::vector<int>& set) {
        double total = 0;
        for (std::size_t b = 0; b < buckets.size(); ++b) {
            float best = std::numeric_limits<float>::max();
            for (int i : set)
                best = std::min(best, dist[b * kPaletteSize + static_cast<std::size_t>(i)]);
            total += static_cast<double>(best) * buckets[b].count;
        }
        return total;
    };
    // Greedy: add the colour that helps most, then swap while a swap helps.
    std::vector<int> set;
    while (static_cast<int>(set.size()) < count) {
        int bestColour = -1;
        double best = std::numeric_limits<double>::max();
        for (int i = 0; i < kPaletteSize; ++i) {
            if (std::find(set.begin(), set.end(), i) != set.end()) continue;
            set.push_back(i);
            const double c = cost(set);
            set.pop_back();
            if (c < best) {
                best = c;
                bestColour = i;
            }
        }
        set.push_back(bestColour);
    }
    double current = cost(set);
    for (int round = 0; round < 4; ++round) {
        bool improved = false;
        for (std::size_t k = 0; k < set.size(); ++k)
            for (int i = 0; i < kPaletteSize; ++i) {
                if (std::find(set.begin(), set.end(), i) != set.end()) continue;
                const int old = set[k];
                set[k] = i;
                const double c = cost(set);
                if (c + 1e-9 < current) {
                    current = c;
                    improved = true;
                } else {
                    set[k] = old;
                }
            }
        if (!improved) break;
    }
    // Most used first.
    std::vector<double> use(kPaletteSize, 0.0);
    for (std::size_t b = 0; b < buckets.size(); ++b) {
        int best = set.front();
        for (int i : set)
            if (dist[b * kPaletteSize + static_cast<std::size_t>(i)] <
                dist[b * kPaletteSize + static_cast<std::size_t>(best)])
                best = i;
        use[static_cast<std::size_t>(best)] += buckets[b].count;
    }
    std::stable_sort(set.begin(), set.end(), [&](int a, int b) {
        return use[static_cast<std::size_t>(a)] > use[static_cast<std::size_t>(b)];
    });
    return set;
}

std::vector<int> chooseTwoYarns(const LinearImage& picture) {
    if (picture.width <= 0 || picture.height <= 0) return {0, 15};
    // About 2000 stitches judge a pair well enough and keep 120 pairs quick.
    constexpr double kJudgeStitches = 2048;
    const double scale =
        std::min(1.0, std::sqrt(kJudgeStitches / (static_cast<double>(picture.width) * picture.height)));
    const int w = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
    const LinearImage small = w == picture.width && h == picture.height ? picture : scaleArea(picture, w, h);
    // Blocks of 4 x 4 stitches (smaller on a very small picture); the
    // stitches beyond the last whole block are not judged.
    const int block = std::clamp(std::min(w, h) / 4, 1, 4);
    const int across = w / block, down = h / block;
    const float perBlock = static_cast<float>(block * block);
    const std::size_t blocks = static_cast<std::size_t>(across) * static_cast<std::size_t>(down);
    std::vector<Linear> stitch; // the judged stitches, block by block
    std::vector<Lab> wanted(blocks);
    stitch.reserve(blocks * static_cast<std::size_t>(block * block));
    for (int by = 0; by < down; ++by)
        for (int bx = 0; bx < across; ++bx) {
            Linear sum{};
            for (int y = by * block; y < (by + 1) * block; ++y)
                for (int x = bx * block; x < (bx + 1) * block; ++x) {
                    stitch.push_back(small.at(x, y));
                    sum = sum + stitch.back();
                }
            wanted[static_cast<std::size_t>(by * across + bx)] = labOf(sum * (1.f / perBlock));
        }

    std::pair<int, int> best{0, 15};
    double bestCost = std::numeric_limits<double>::max();
    double bestShare = 0;
    const std::size_t n = static_cast<std::size_t>(block * block);
    for (int a = 0; a < kPaletteSize; ++a)
        for (int b = a + 1; b < kPaletteSize; ++b) {
            const Linear& la = paletteLinear()[static_cast<std::size_t>(a)];
            const Linear d = paletteLinear()[static_cast<std::size_t>(b)] - la;
            const float len = d.r * d.r + d.g * d.g + d.b * d.b;
            double cost = 0, share = 0;
            for (std::size_t i = 0; i < blocks && cost < bestCost; ++i) {
                float t = 0;
                for (std::size_t j = i * n; j < (i + 1) * n; ++j) {
                    const Linear v = stitch[j] - la;
                    t += std::clamp((v.r * d.r + v.g * d.g + v.b * d.b) / len, 0.f, 1.f);
                }
                t /= perBlock;
                cost += distance(wanted[i], labOf(la + d * t));
                share += t;
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = {a, b};
                bestShare = share / static_cast<double>(blocks);
            }
        }
    // Most used first.
    if (bestShare > 0.5) return {best.second, best.first};
    return {best.first, best.second};
}

Rgb commonestColour(const PatternGrid& pattern) {
    std::array<int, kPaletteSize> counts{};
    for (Rgb c : pattern.pixels())
        if (const int i = paletteIndexOf(c); i >= 0) ++counts[static_cast<std::size_t>(i)];
    int best = 0;
    for (int i = 1; i < kPaletteSize; ++i)
        if (counts[static_cast<std::size_t>(i)] > counts[static_cast<std::size_t>(best)]) best = i;
    return PaletteColor(best);
}

namespace {

// Turns yarn indices into the pattern, and mends the two things the rules
// need beyond the construction: the main yarn present, and some contrast.
class Builder {
  public:
    Builder(const LinearImage& scaled, const std::vector<int>& yarns, KnitKind kind)
        : m_scaled(scaled), m_yarns(yarns), m_kind(kind) {}

    PatternGrid build(const std::vector<std::size_t>& index) const {
        PatternGrid out(m_scaled.width, m_scaled.height);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                out.set(x, y,
                        PaletteColor(m_yarns[static_cast<std::size_t>(
                            index[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width()) +
                                  static_cast<std::size_t>(x)])]));
        return out;
    }

    // The stitch whose picture colour is nearest to (or farthest from) `c`.
    std::pair<int, int> stitchBy(Rgb c, bool nearest) const {
        const Lab target = labOf(c);
        std::pair<int, int> best{0, m_scaled.height - 1};
        float bestDistance = nearest ? std::numeric_limits<float>::max() : -1.f;
        for (int y = 0; y < m_scaled.height; ++y)
            for (int x = 0; x < m_scaled.width; ++x) {
                const float d = distance(labOf(m_scaled.at(x, y)), target);
                if (nearest ? d < bestDistance : d > bestDistance) {
                    bestDistance = d;
                    best = {x, y};
                }
            }
        return best;
    }

    // The picture rows y and y ^ 1 form a pair (the height is even).
    void ensureBackground(PatternGrid& p, Rgb bg) const {
        if (countOf(p, bg) > 0) return;
        const auto [x, y] = stitchBy(bg, true);
        p.set(x, y, bg);
        if (m_kind == KnitKind::MultiColourRows) p.set(x, y ^ 1, bg);
    }

    void ensureContrast(PatternGrid& p, Rgb bg) const {
        if (countOf(p, bg) < p.width() * p.height()) return;
        const auto [x, y] = stitchBy(bg, false);
        // The contrast yarn nearest to that stitch's colour.
        const Lab lab = labOf(m_scaled.at(x, y));
        Rgb contrast = bg;
        float best = std::numeric_limits<float>::max();
        for (int i : m_yarns) {
            if (PaletteColor(i) == bg) continue;
            const float d = distance(lab, paletteLab()[static_cast<std::size_t>(i)]);
            if (d < best) {
                best = d;
                contrast = PaletteColor(i);
            }
        }
        // One stitch, in the odd (lower) row of its pair: the rows stay rows
        // of one contrast colour, and the main yarn keeps most stitches.
        p.set(x, y | 1, contrast);
    }

    // Makes `back` the yarn of most stitches, winning a tie only by the
    // lower palette index (as the main yarn is taken from a pattern that
    // names none), by turning stitches of the yarns that beat it into the
    // main yarn: of each such yarn, first the stitches whose picture colour
    // lies nearest to the main yarn. A pair of rows of the main yarn and one
    // contrast yarn keeps that form. Returns the stitches turned, or -1 when
    // the last contrast stitch would have to go.
    int makeCommonest(PatternGrid& p, Rgb back) const {
        const int b = paletteIndexOf(back);
        std::array<int, kPaletteSize> count{};
        for (Rgb c : p.pixels())
            ++count[static_cast<std::size_t>(paletteIndexOf(c))];
        const auto beats = [&](int c) {
            const int n = count[static_cast<std::size_t>(c)], m = count[static_cast<std::size_t>(b)];
            return c != b && (n > m || (n == m && c < b));
        };
        // Per yarn, its stitches nearest to the main yarn last (taken from
        // the back).
        const Lab target = labOf(back);
        std::array<std::vector<std::pair<float, int>>, kPaletteSize> stitches;
        const int w = p.width();
        for (int i = 0; i < w * p.height(); ++i) {
            const int c = paletteIndexOf(p.at(i % w, i / w));
            if (c == b) continue;
            stitches[static_cast<std::size_t>(c)].push_back(
                {distance(labOf(m_scaled.pixels[static_cast<std::size_t>(i)]), target), i});
        }
        for (auto& s : stitches)
            std::sort(s.begin(), s.end(), std::greater<>());
        int turned = 0;
        for (;;) {
            int worst = -1;
            for (int c = 0; c < kPaletteSize; ++c)
                if (beats(c) && (worst < 0 ||
                                 count[static_cast<std::size_t>(c)] > count[static_cast<std::size_t>(worst)]))
                    worst = c;
            if (worst < 0) return turned;
            if (count[static_cast<std::size_t>(b)] + 1 >= w * p.height()) return -1;
            auto& s = stitches[static_cast<std::size_t>(worst)];
            const int i = s.back().second;
            s.pop_back();
            p.set(i % w, i / w, back);
            --count[static_cast<std::size_t>(worst)];
            ++count[static_cast<std::size_t>(b)];
            ++turned;
        }
    }

  private:
    const LinearImage& m_scaled;
    const std::vector<int>& m_yarns;
    KnitKind m_kind;
};

// Whether every pair of rows (the height is even) knits `back` and at most
// one other yarn: what the colour changer needs with `back` as main yarn.
bool oneContrastPerPair(const PatternGrid& p, Rgb back) {
    for (int y = 0; y + 1 < p.height(); y += 2) {
        std::optional<Rgb> contrast;
        for (int yy = y; yy < y + 2; ++yy)
            for (int x = 0; x < p.width(); ++x) {
                const Rgb c = p.at(x, yy);
                if (c == back || c == contrast) continue;
                if (contrast) return false;
                contrast = c;
            }
    }
    return true;
}

} // namespace

Conversion convert(const LinearImage& scaled, const ImportSettings& settings) {
    Conversion result;
    result.yarns = settings.fixedYarns ? settings.yarns : chooseYarns(scaled, settings.colours);
    const std::vector<int>& yarns = result.yarns;
    const int k = static_cast<int>(yarns.size());
    std::vector<Linear> lin;
    std::vector<Lab> lab;
    for (int i : yarns) {
        lin.push_back(paletteLinear()[static_cast<std::size_t>(i)]);
        lab.push_back(paletteLab()[static_cast<std::size_t>(i)]);
    }
    std::vector<int> all(static_cast<std::size_t>(k));
    std::iota(all.begin(), all.end(), 0);
    const Builder builder(scaled, yarns, settings.kind);

    // The ordered screen's step between yarns for a whole set: the mean
    // distance from each yarn to its nearest neighbour, on every channel.
    float gap = 0;
    for (int a = 0; a < k; ++a) {
        float nearest = std::numeric_limits<float>::max();
        for (int b = 0; b < k; ++b) {
            if (a == b) continue;
            const Linear d = lin[static_cast<std::size_t>(a)] - lin[static_cast<std::size_t>(b)];
            nearest = std::min(nearest, std::sqrt((d.r * d.r + d.g * d.g + d.b * d.b) / 3.f));
        }
        gap += nearest / static_cast<float>(k);
    }

    if (settings.kind == KnitKind::TwoColours) {
        RowChoice choice{all, lighterMinusDarker(lin, lab, 0, 1), {}};
        // The threshold moves every stitch towards the darker yarn (above 50)
        // or the lighter one (below).
        choice.bias = choice.spread * (0.5f - static_cast<float>(settings.threshold) / 100.f);
        PatternGrid p = builder.build(
            ditherRows(scaled, settings.dither, lin, lab, [&](int) -> const RowChoice& { return choice; }));
        builder.ensureContrast(p, commonestColour(p));
        result.BackColor = commonestColour(p);
        result.pattern = std::move(p);
        return result;
    }

    if (settings.kind == KnitKind::MultiColourRows) {
        // Each pair of rows as one row, its mean; both rows knitted alike.
        LinearImage pairs{scaled.width, scaled.height / 2, {}};
        pairs.pixels.resize(static_cast<std::size_t>(pairs.width) * static_cast<std::size_t>(pairs.height));
        for (int y = 0; y < pairs.height; ++y)
            for (int x = 0; x < pairs.width; ++x)
                pairs.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(pairs.width) +
                             static_cast<std::size_t>(x)] =
                    (scaled.at(x, 2 * y) + scaled.at(x, 2 * y + 1)) * 0.5f;
        const RowChoice choice{all, {gap, gap, gap}, {}};
        const std::vector<std::size_t> half =
            ditherRows(pairs, settings.dither, lin, lab, [&](int) -> const RowChoice& { return choice; });
        std::vector<std::size_t> index(static_cast<std::size_t>(scaled.width) *
                                       static_cast<std::size_t>(scaled.height));
        for (int y = 0; y < scaled.height; ++y)
            std::copy_n(half.begin() + static_cast<std::ptrdiff_t>((y / 2) * scaled.width), scaled.width,
                        index.begin() + static_cast<std::ptrdiff_t>(y * scaled.width));
        PatternGrid p = builder.build(index);
        builder.ensureContrast(p, commonestColour(p));
        result.BackColor = commonestColour(p);
        result.pattern = std::move(p);
        return result;
    }

    // Colour changer. Each pair of rows knits the main yarn and the one
    // contrast yarn nearest to its stitches. Which yarn is the main yarn
    // changes the pairs, so the yarns are tried as main yarn in the order of
    // the stitches they would take, until the main yarn is also the yarn of
    // most stitches (a pattern names its main yarn by having most stitches
    // of it, the lower palette index on a tie). Failing that, a result whose
    // yarn of most stitches can serve as its main yarn; failing that too, the
    // result that needs the fewest stitches turned into its main yarn.
    std::vector<double> plainCount(static_cast<std::size_t>(k), 0.0);
    std::vector<Lab> stitchLab;
    stitchLab.reserve(scaled.pixels.size());
    for (const Linear& px : scaled.pixels) {
        stitchLab.push_back(labOf(px));
        int best = 0;
        for (int a = 1; a < k; ++a)
            if (distance(stitchLab.back(), lab[static_cast<std::size_t>(a)]) <
                distance(stitchLab.back(), lab[static_cast<std::size_t>(best)]))
                best = a;
        plainCount[static_cast<std::size_t>(best)] += 1;
    }
    std::vector<int> order = all;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return plainCount[static_cast<std::size_t>(a)] > plainCount[static_cast<std::size_t>(b)];
    });
    const int pairCount = scaled.height / 2;
    std::vector<Conversion> tried;
    for (int bg : order) {
        std::vector<RowChoice> choices(static_cast<std::size_t>(pairCount));
        for (int pr = 0; pr < pairCount; ++pr) {
            int bestContrast = -1;
            double bestCost = std::numeric_limits<double>::max();
            for (int c = 0; c < k; ++c) {
                if (c == bg) continue;
                double total = 0;
                for (int y = 2 * pr; y < 2 * pr + 2; ++y)
                    for (int x = 0; x < scaled.width; ++x) {
                        const Lab& s =
                            stitchLab[static_cast<std::size_t>(y) * static_cast<std::size_t>(scaled.width) +
                                      static_cast<std::size_t>(x)];
                        total += std::min(distance(s, lab[static_cast<std::size_t>(bg)]),
                                          distance(s, lab[static_cast<std::size_t>(c)]));
                    }
                if (total < bestCost) {
                    bestCost = total;
                    bestContrast = c;
                }
            }
            choices[static_cast<std::size_t>(pr)] = {
                {bg, bestContrast}, lighterMinusDarker(lin, lab, bg, bestContrast), {}};
        }
        PatternGrid p =
            builder.build(ditherRows(scaled, settings.dither, lin, lab, [&](int y) -> const RowChoice& {
                return choices[static_cast<std::size_t>(y / 2)];
            }));
        const Rgb back = PaletteColor(yarns[static_cast<std::size_t>(bg)]);
        builder.ensureBackground(p, back);
        builder.ensureContrast(p, back);
        Conversion c{std::move(p), back, yarns};
        if (commonestColour(c.pattern) == back) return c;
        tried.push_back(std::move(c));
    }
    for (Conversion& c : tried)
        if (const Rgb most = commonestColour(c.pattern); oneContrastPerPair(c.pattern, most)) {
            c.BackColor = most;
            return std::move(c);
        }
    std::optional<Conversion> fewest;
    int fewestTurned = 0;
    for (const Conversion& c : tried) {
        Conversion mended = c;
        const int turned = builder.makeCommonest(mended.pattern, mended.BackColor);
        if (turned >= 0 && (!fewest || turned < fewestTurned)) {
            fewestTurned = turned;
            fewest = std::move(mended);
        }
    }
    // Only two stitches can leave none: two yarns, one on each, and then
    // the one of the lower index serves as the main yarn above.
    return fewest ? std::move(*fewest) : std::move(tried.front());
}

} // namespace lorvan::picture

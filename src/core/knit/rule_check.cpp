/*
 * Checks a selection against its technique's rules. A Checker scans each bitmap row across the
 * needles, and each needle up the rows with wrapping from the top row into the bottom, looking for
 * runs that pass a limit. It appends a RuleWarning for each such run, and the list is then sorted
 * by row and needle. warningPlaces maps the warnings back onto the selection's grid for marking,
 * and the text functions take translated names and reasons from a table keyed by Rule.
 */
#include "knit/rule_check.h"

#include <algorithm>

#include "common/translate.h"
#include "knit/texts.h"

namespace lorvan::knit {
namespace {

struct RuleRow {
    Rule rule;
    const char* key;
    const char* name;
    const char* reason;
};
constexpr RuleRow kRules[] = {
    {Rule::Float, "float", texts::kRuleFloat, texts::kReasonFloat},
    {Rule::TuckRows, "tuck-rows", texts::kRuleTuckRows, texts::kReasonTuckRows},
    {Rule::TuckNeighbours, "tuck-neighbours", texts::kRuleTuckNeighbours, texts::kReasonTuckNeighbours},
    {Rule::TuckEdge, "tuck-edge", texts::kRuleTuckEdge, texts::kReasonTuckEdge},
    {Rule::SlipRows, "slip-rows", texts::kRuleSlipRows, texts::kReasonSlipRows},
    {Rule::SlipWidth, "slip-width", texts::kRuleSlipWidth, texts::kReasonSlipWidth},
    {Rule::LaceAdjacent, "lace-adjacent", texts::kRuleLaceAdjacent, texts::kReasonLaceAdjacent},
    {Rule::LaceBlankRows, "lace-blank-rows", texts::kRuleLaceBlankRows, texts::kReasonLaceBlankRows},
    {Rule::LaceEndNeedle, "lace-end-needle", texts::kRuleLaceEndNeedle, texts::kReasonLaceEndNeedle},
};

// A rule missing from the table falls back to the first row of the table.
const RuleRow& rowOf(Rule rule) {
    for (const RuleRow& r : kRules)
        if (r.rule == rule) return r;
    return kRules[0];
}

// Each mark is replaced as two characters. The search goes on after the inserted text, so a number
// that contains a mark is not replaced again.
void replaceAll(std::string& text, const char* mark, const std::string& by) {
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, 2, by);
}

class Checker {
  public:
    Checker(const Selection& s, std::vector<RuleWarning>& out) : m_s(s), m_out(out) {}

    int n() const { return m_s.needles; }
    int H() const { return m_s.height; }

    // y and j are 0-based in the selection. The warning keeps the row 1-based and the needle as
    // the bed's needle at firstIndex + j.
    void add(Rule rule, int y, int j, int found, int limit, int firstRow, int rows, int width) {
        RuleWarning w;
        w.rule = rule;
        w.row = y + 1;
        w.needle = needleAtIndex(m_s.firstIndex + j);
        w.found = found;
        w.limit = limit;
        w.firstRow = firstRow;
        w.rows = rows;
        w.firstIndex = m_s.firstIndex + j;
        w.width = width;
        m_out.push_back(w);
    }

    // Runs across row y of needles where `on(j)` holds, longer than
    // `limit`; whole rows too unless `wholeRowIsPlain`.
    template <class On, class Report>
    void acrossRuns(int y, int limit, bool wholeRowIsPlain, On on, Report report) {
        int start = -1;
        // j runs one past the last needle, so a run that reaches the right end is closed too. For
        // example, with 10 needles, limit 5 and needles 2 … 8 on, a run of length 7 is reported at
        // start 2.
        for (int j = 0; j <= n(); ++j) {
            if (j < n() && on(j)) {
                if (start < 0) start = j;
                continue;
            }
            if (start >= 0) {
                const int length = j - start;
                // When wholeRowIsPlain is set, a run over every needle (a row all in one state) is
                // not reported.
                if (length > limit && !(wholeRowIsPlain && length == n())) report(y, start, length);
                start = -1;
            }
        }
    }

    // Runs up needle j of rows where `on(y)` holds, going on from the top
    // row into the bottom one, longer than `limit`: reported at the row
    // where the run passes the limit.
    template <class On> void upRuns(int j, int limit, Rule rule, On on) {
        const int h = H();
        int all = 0;
        for (int y = 0; y < h; ++y)
            all += on(y) ? 1 : 0;
        if (all == 0) return;
        // When every row holds, the reported length is at least h and past the limit, placed at
        // row limit % h. For example, h = 4 and limit 6 give 0-based row 2 and found 7.
        if (all == h) {
            // Every row, repeat after repeat: the run never ends.
            add(rule, limit % h, j, std::max(h, limit + 1), limit, 0, h, 1);
            return;
        }
        for (int y = 0; y < h; ++y) {
            // Only rows that start a run are measured: on here, off on the row below (cyclic).
            // Since not every row is on, each run ends before h rows.
            if (!on(y) || on((y + h - 1) % h)) continue;
            int length = 0;
            while (length < h && on((y + length) % h))
                ++length;
            // The warning is reported at the row where the run passes the limit. With h = 8 and
            // limit 2, a run from row 6 of length 4 (rows 6, 7, 0, 1) is reported at (6 + 2) % 8 =
            // 0 and marked from row 6 over 4 rows.
            if (length > limit) add(rule, (y + limit) % h, j, length, limit, y, length, 1);
        }
    }

  private:
    const Selection& m_s;
    std::vector<RuleWarning>& m_out;
};

} // namespace

std::vector<RuleWarning> checkRules(const Selection& s, const TechniqueSettings& settings,
                                    const RuleLimits& limits) {
    std::vector<RuleWarning> out;
    if (s.empty()) return out;
    Checker check(s, out);
    const int n = s.needles, H = s.height;
    const auto sel = [&s](int y, int j) { return s.row(y)[j] != 0; };

    switch (settings.technique) {
    case Technique::FairIsle:
        // Either yarn floats behind the run of the other.
        for (int y = 0; y < H; ++y) {
            for (const bool yarn : {false, true})
                check.acrossRuns(
                    y, limits.floatStitches, true, [&](int j) { return sel(y, j) == yarn; },
                    [&](int row, int first, int length) {
                        check.add(Rule::Float, row, first, length, limits.floatStitches, row, 1, length);
                    });
        }
        break;
    case Technique::ThreadLace:
        for (int y = 0; y < H; ++y)
            check.acrossRuns(
                y, limits.floatStitches, true, [&](int j) { return sel(y, j); },
                [&](int row, int first, int length) {
                    check.add(Rule::Float, row, first, length, limits.floatStitches, row, 1, length);
                });
        break;
    case Technique::Tuck:
    case Technique::Slip: {
        const bool tuck = settings.technique == Technique::Tuck;
        // With one button the needles hold on every other row only and
        // knit between: no needle holds two rows in a row.
        const auto holds = [&](int y, int j) { return !sel(y, j) && techniqueActs(settings, y); };
        // With both buttons any unselected needle holds; with one button, it holds only on the
        // rows where techniqueActs is true.
        const auto holdsOn = [&](int y, int j) { return settings.bothDirections ? !sel(y, j) : holds(y, j); };
        for (int j = 0; j < n; ++j)
            check.upRuns(j, tuck ? limits.tuckRows : limits.slipRows, tuck ? Rule::TuckRows : Rule::SlipRows,
                         [&](int y) { return holdsOn(y, j); });
        if (tuck) {
            // Needles that tuck more than one row in a row.
            const auto multi = [&](int y, int j) {
                // H > 1 is needed because with a single row the rows below and above are the row
                // itself, which would make every holding needle count as tucking more than one
                // row.
                return settings.bothDirections && holdsOn(y, j) &&
                       (holdsOn((y + H - 1) % H, j) || holdsOn((y + 1) % H, j)) && H > 1;
            };
            for (int y = 0; y < H; ++y)
                check.acrossRuns(
                    y, limits.tuckNeighbours, false, [&](int j) { return multi(y, j); },
                    [&](int row, int first, int length) {
                        check.add(Rule::TuckNeighbours, row, first, length, limits.tuckNeighbours, row, 1,
                                  length);
                    });
            // Without KC I, upRuns with limit 0 reports any hold at all on the two end needles.
            // With one needle, the break keeps it from being checked twice.
            if (!settings.kc1)
                for (const int j : {0, n - 1}) {
                    check.upRuns(j, 0, Rule::TuckEdge, [&](int y) { return holdsOn(y, j); });
                    if (n == 1) break;
                }
        } else {
            for (int y = 0; y < H; ++y)
                check.acrossRuns(
                    y, limits.slipWidth, false, [&](int j) { return holdsOn(y, j); },
                    [&](int row, int first, int length) {
                        check.add(Rule::SlipWidth, row, first, length, limits.slipWidth, row, 1, length);
                    });
        }
        break;
    }
    case Technique::Lace: {
        // transfers[y] is nonzero when row y selects any needle; the sequence checks below read
        // only this.
        std::vector<std::uint8_t> transfers(static_cast<std::size_t>(H), 0);
        for (int y = 0; y < H; ++y) {
            transfers[static_cast<std::size_t>(y)] =
                std::any_of(s.row(y), s.row(y) + n, [](auto v) { return v; });
            // Limit 1 means any two or more adjacent selected needles in one row are reported as a
            // single run.
            check.acrossRuns(
                y, 1, false, [&](int j) { return sel(y, j); },
                [&](int row, int first, int length) {
                    check.add(Rule::LaceAdjacent, row, first, length, 1, row, 1, length);
                });
            for (const int j : {0, n - 1}) {
                if (sel(y, j)) check.add(Rule::LaceEndNeedle, y, j, 1, 0, y, 1, 1);
                if (n == 1) break;
            }
        }
        const auto transfersAt = [&](int y) { return transfers[static_cast<std::size_t>(y % H)] != 0; };
        int rowsWith = 0;
        for (int y = 0; y < H; ++y)
            rowsWith += transfersAt(y) ? 1 : 0;
        // With transfers on every row, the warning covers the whole selection: rows 0 … H - 1
        // across all n needles, with found 0.
        if (rowsWith == H) {
            // The sequence never ends.
            check.add(Rule::LaceBlankRows, H - 1, 0, 0, limits.laceBlankRows, 0, H, n);
        } else if (rowsWith > 0) {
            // Each sequence: from a row with transfers after a blank one,
            // its rows with transfers, then its blank rows.
            for (int y = 0; y < H; ++y) {
                // A sequence starts only at a row with transfers after a blank one (cyclic). Both
                // loops end because some rows are blank and some are not.
                if (!transfersAt(y) || transfersAt(y + H - 1)) continue;
                int length = 0;
                while (transfersAt(y + length))
                    ++length;
                int blank = 0;
                while (!transfersAt(y + length + blank))
                    ++blank;
                // The carriage goes the other way on every pass: the next
                // sequence starts in the other direction when the passes
                // between the two starts are odd.
                const bool turns = (length + blank) % 2 != 0;
                const int needed = limits.laceBlankRows + (turns ? 1 : 0);
                if (blank < needed)
                    check.add(Rule::LaceBlankRows, (y + length) % H, 0, blank, needed, (y + length) % H,
                              blank, n);
            }
        }
        break;
    }
    case Technique::Weaving:
        break;
    }
    // The stable sort keeps the scan order among warnings on the same row and needle.
    std::stable_sort(out.begin(), out.end(), [](const RuleWarning& a, const RuleWarning& b) {
        if (a.row != b.row) return a.row < b.row;
        return a.firstIndex < b.firstIndex;
    });
    return out;
}

std::vector<RuleWarning> checkRules(const PatternGrid& pattern, Rgb BackColor,
                                    const TechniqueSettings& settings, const RuleLimits& limits,
                                    const NeedleRange& needles) {
    return checkRules(selectionOf(pattern, BackColor, settings, needles), settings, limits);
}

std::vector<int> warningPlaces(const Selection& s, const std::vector<RuleWarning>& warnings) {
    // One int per place, with row y at y * needles + j. Places are filled in list order, so an
    // earlier warning keeps a place that a later one also covers.
    std::vector<int> places(static_cast<std::size_t>(s.needles) * static_cast<std::size_t>(s.height), -1);
    if (s.empty()) return places;
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        const RuleWarning& w = warnings[i];
        // Rows wrap from the top into the bottom, as the warning's firstRow counts them; needles
        // outside the selection are skipped.
        for (int r = 0; r < std::min(w.rows, s.height); ++r) {
            const int y = (w.firstRow + r) % s.height;
            for (int k = 0; k < w.width; ++k) {
                const int j = w.firstIndex - s.firstIndex + k;
                if (j < 0 || j >= s.needles) continue;
                int& at = places[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.needles) +
                                 static_cast<std::size_t>(j)];
                if (at < 0) at = static_cast<int>(i);
            }
        }
    }
    return places;
}

std::string ruleName(Rule rule) {
    return tr(rowOf(rule).name);
}

std::string ruleReason(const RuleWarning& w) {
    std::string text = tr(rowOf(w.rule).reason);
    replaceAll(text, "%1", std::to_string(w.found));
    replaceAll(text, "%2", std::to_string(w.limit));
    return text;
}

std::string warningLine(const RuleWarning& w) {
    return tr(texts::kWarnRow) + std::to_string(w.row) + tr(texts::kWarnNeedle) + needleName(w.needle) +
           ": " + ruleName(w.rule) + ": " + ruleReason(w);
}

const char* ruleKey(Rule rule) {
    return rowOf(rule).key;
}

} // namespace lorvan::knit

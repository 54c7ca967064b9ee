#pragma once
// The data labels of the print window `PrintQry` and the sheet label of the
// chart, from plain values of the pattern.
#include <string>

namespace lorvan::print {

// `Print_Patname`: the pattern's title in capitals.
std::string Print_Patname(const std::string& PatTitle);

// `Print_PatOrg`: where the pattern comes from. A pattern taken out of a send
// file (`SourcePatNo` not 0) that has a name: the send file with its folder.
// A pattern opened from a pattern file: the folder of that file. Otherwise
// (a new pattern) empty. On Windows the text is in capitals with a backslash
// between folder and name; elsewhere file names are case-sensitive, so the
// letter case is kept and "/" joins them.
std::string Print_PatOrg(int SourcePatNo, const std::string& SendFileName, const std::string& SendFileDir,
                         const std::string& PatFileName, const std::string& PatDir);

// `Print_Patsize`: "26 Steken x 35 Toeren".
std::string Print_Patsize(int PatWidth, int PatHeight);

// `Print_DateTime`: the moment the window was opened, "dd-mm-yyyy   hh:mm"
// (three blanks, a 24-hour clock).
struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
};
std::string Print_DateTime(const DateTime& when);

// The label under the chart of sheet `number` of `total`: "Bladzijde 2 van 8".
std::string sheetLabel(int number, int total);

} // namespace lorvan::print

#pragma once
// The data labels of the print window `PrintQry` and the sheet label of the
// chart, from plain values of the pattern.
#include <string>

#include "ports/platform_facts.h"

namespace lorvan::print {

// `Print_Patname`: the pattern's title with the letters of its file name as
// they are ("m2.bpt" stays "m2.bpt").
std::string Print_Patname(const std::string& PatTitle);

// `Print_PatOrg`: where the pattern comes from. A pattern taken out of a send
// file (`SourcePatNo` not 0) that has a name: the send file with its folder.
// A pattern opened from a pattern file: the folder of that file. Otherwise
// (a new pattern) empty. The path is written with the system's own separator
// (one between folder and name, also after a root such as C:\), and in
// capitals where the system ignores the letter case of names; where case
// tells files apart it is kept.
std::string Print_PatOrg(const PlatformFacts& system, int SourcePatNo, const std::string& SendFileName,
                         const std::string& SendFileDir, const std::string& PatFileName,
                         const std::string& PatDir);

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

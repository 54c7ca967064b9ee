#pragma once
// The exact texts about disks and disk files: why one is refused, and what
// the knitter should know about one that was read. A line break inside a
// message is a carriage return.
#include "common/text_marker.h"

namespace lorvan::texts {

// "Geen schijfbestand: een bestand van 12345 bytes is van geen bekende
// soort (82880, 82960 of 103440 bytes)."
inline constexpr const char* kDiskUnknownSizePrefix = LV_TEXT("Geen schijfbestand: een bestand van");
inline constexpr const char* kDiskUnknownSizeSuffix =
    LV_TEXT(" bytes is van geen bekende soort\r(82880, 82960 of 103440 bytes).");
inline constexpr const char* kDiskNoLayout =
    LV_TEXT("Geen schijfbestand: in dit bestand van 82880 bytes zijn\rgeen ID's van sectoren te herkennen.");
// "Sector 12 heeft sectorgrootte-code 3;\ralleen code 5 (1024 bytes) kan gelezen worden."
inline constexpr const char* kDiskSectorPrefix = LV_TEXT("Sector");
inline constexpr const char* kDiskSizeCodeMiddle = LV_TEXT(" heeft sectorgrootte-code");
inline constexpr const char* kDiskSizeCodeSuffix =
    LV_TEXT(";\ralleen code 5 (1024 bytes) kan gelezen worden.");
// The folder's problem, then the system's reason on a line of its own.
inline constexpr const char* kDiskFolderUnreadable = LV_TEXT("De map kan niet gelezen worden");
inline constexpr const char* kDiskNoSectorFiles =
    LV_TEXT("De map bevat geen sectorbestanden\r(00.dat en 00.id tot en met 79.dat en 79.id).");
// A file's name, this text, then the system's reason on a line of its own.
inline constexpr const char* kDiskCannotRead = LV_TEXT(" kan niet gelezen worden");
inline constexpr const char* kDiskCannotWrite = LV_TEXT(" kan niet bewaard worden");
// The reason, on that line of its own, when the name holds no plain file:
// it is never read (a pipe or a device would never end), nor taken for a
// missing sector.
inline constexpr const char* kNotAPlainFile =
    LV_TEXT("Dit is geen gewoon bestand, maar een map, pijp of apparaat.");
// The reason when a file is far larger than any file the program reads
// whole: "Het bestand is te groot: 1073741824 bytes; een schijfbestand of
// verzendbestand heeft ten hoogste 103440 bytes."
inline constexpr const char* kFileTooLargePrefix = LV_TEXT("Het bestand is te groot:");
inline constexpr const char* kFileTooLargeMiddle =
    LV_TEXT(" bytes; een schijfbestand of verzendbestand heeft ten hoogste");
// "05.dat heeft 1000 bytes in plaats van 1024 bytes."
inline constexpr const char* kDiskFileSizeMiddle = LV_TEXT(" heeft");
inline constexpr const char* kDiskFileSizeInsteadOf = LV_TEXT(" bytes in plaats van");
inline constexpr const char* kDiskBytesEnd = LV_TEXT(" bytes.");
// "Spoor 41 bestaat niet: een KH-930 heeft de sporen 1 tot en met 40."
inline constexpr const char* kDiskTrackPrefix = LV_TEXT("Spoor");
inline constexpr const char* kDiskNoSuchTrackMiddle = LV_TEXT(" bestaat niet: een ");
inline constexpr const char* kDiskTracksUpTo = LV_TEXT(" heeft de sporen 1 tot en met");
// "Een geheugen van een KH-930 is 2048 bytes groot, dit is 1000 bytes."
inline constexpr const char* kDiskMemorySizePrefix = LV_TEXT("Een geheugen van een ");
inline constexpr const char* kDiskMemorySizeMiddle = LV_TEXT(" is");
inline constexpr const char* kDiskMemorySizeThisIs = LV_TEXT(" bytes groot, dit is");

// What the knitter should know about a disk file that was read.
inline constexpr const char* kDiskLayoutAmbiguous =
    LV_TEXT("De indeling van dit schijfbestand is niet te herkennen;\rhet is gelezen als eerst alle gegevens "
            "en dan alle ID's.");
// "Ontbrekende sectorbestanden zijn als lege sectoren gelezen: 3, 4, 79."
inline constexpr const char* kDiskSectorsMissing =
    LV_TEXT("Ontbrekende sectorbestanden zijn als lege sectoren gelezen:");

// A disk in the window: "&Openen" and "Ops&laan als" of the send file pick
// one of its tracks from a list.
inline constexpr const char* kTrackListOpenTitle = LV_TEXT("Kies een spoor van de schijf");
inline constexpr const char* kTrackListSaveTitle = LV_TEXT("Bewaar in spoor van de schijf");
inline constexpr const char* kTrackColumn = LV_TEXT("Spoor");
inline constexpr const char* kMachineColumn = LV_TEXT("Breimachine");
inline constexpr const char* kPatternsColumn = LV_TEXT("Patronen");
inline constexpr const char* kStateColumn = LV_TEXT("Status");
inline constexpr const char* kTrackUsed = LV_TEXT("in gebruik");
inline constexpr const char* kTrackFree = LV_TEXT("vrij");
// A column shown only where tracks of the two machines share sectors (one was
// written over the other): "KH-930 spoor 1".
inline constexpr const char* kOverlapsColumn = LV_TEXT("Overlapt met");
inline constexpr const char* kOverlapsTrack = LV_TEXT("%1 spoor %2");
// "schijf.img bevat geen spoor van een KH-930 of KH-940."
inline constexpr const char* kDiskNoTracks = LV_TEXT(" bevat geen spoor van een KH-930 of KH-940.");
// "Spoor 1 van schijf.img is in gebruik:\rspoor 1: KH-940, patronen: 3\rOverschrijven?"
inline constexpr const char* kAskOverwriteTrack =
    LV_TEXT("Spoor %1 van %2 is in gebruik:\r%3\rOverschrijven?");
inline constexpr const char* kTrackInUseLine = LV_TEXT("spoor %1: %2, patronen: %3");
// The send file's line names the track: "Verzendbestand: schijf.img, spoor 3 (...".
inline constexpr const char* kSendFileLineTrack = LV_TEXT(", spoor ");

} // namespace lorvan::texts

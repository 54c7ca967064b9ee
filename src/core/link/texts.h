#pragma once
// The exact texts of the machine link: the knitter's instructions in the
// transfer window, its messages, and the names of the serial operations that
// a failure report shows (each keeps its trailing blank where it has one).
#include "common/text_marker.h"

namespace lorvan::texts {

// Questions and messages of the two transfer commands.
inline constexpr const char* kConnectCable =
    LV_TEXT("Maak de kabel vast tussen breimachine en computer. Zet de breimachine aan.");
inline constexpr const char* kPortUnavailableReceive = LV_TEXT("communicatiepoort niet beschikbaar");
inline constexpr const char* kPortUnavailableSend = LV_TEXT("Communicatiepoort niet beschikbaar");
inline constexpr const char* kCommunicationError = LV_TEXT("Er is een Communicatiefout opgetreden!");
inline constexpr const char* kSwitchMachineOffAndOn =
    LV_TEXT("Was de breimachine gekoppeld, zet deze dan uit en weer aan");

// The transfer window `RecForm`.
inline constexpr const char* kRecFormCaption = LV_TEXT("Overdracht VerzendBestand");
inline constexpr const char* kRecFormStatus = LV_TEXT("Overdracht status:");
inline constexpr const char* kRecFormStop = LV_TEXT("Stop Overdracht");
// What the knitter keys in on the machine: "%1" stands for the track (the
// number keyed in after 551 or 552: the track the memory is served as, or
// the one to save into), "%2" for the machine (KH-930, KH-940). Both
// machines take the same keys.
inline constexpr const char* kChooseFunction552OnTrack =
    LV_TEXT("Kies funktie 552 op de breimachine: toets op de %2 CE 552 STEP %1 STEP (spoor %1)");
inline constexpr const char* kChooseFunction551OnTrack =
    LV_TEXT("Kies funktie 551 op de breimachine: toets op de %2 CE 551 STEP %1 STEP (spoor %1)");
// A load of a track the disk does not hold: "%1" the track the machine asked
// for, "%2" the track (or the tracks, separated by commas) of that machine
// the disk holds, or the machine when it holds none.
inline constexpr const char* kTrackAskedOneOnDisk =
    LV_TEXT("De breimachine vroeg spoor %1; de schijf heeft spoor %2.");
inline constexpr const char* kTrackAskedSomeOnDisk =
    LV_TEXT("De breimachine vroeg spoor %1; de schijf heeft de sporen %2.");
inline constexpr const char* kTrackAskedNoneOnDisk =
    LV_TEXT("De breimachine vroeg spoor %1; de schijf heeft geen spoor van de %2.");
// The machine is of the other family: "%1" the machine it showed itself to
// be, "%2" the one set (a save) or whose memory was served (a load).
inline constexpr const char* kOtherMachineSave =
    LV_TEXT("De breimachine is een %1, maar als Breimachine is de %2 ingesteld. Er is niets ontvangen.");
inline constexpr const char* kOtherMachineLoad =
    LV_TEXT("De breimachine is een %1, maar het VerzendBestand is een geheugen van de %2.");
inline constexpr const char* kPressStep = LV_TEXT("Druk op Step op de breimachine");
inline constexpr const char* kTransferRunning = LV_TEXT("Overdracht loopt");
// The command-line tool's report of where it kept what the machine saved,
// followed by the file's name.
inline constexpr const char* kReceivedInto = LV_TEXT("Ontvangen in ");
// Shown in the window for a moment once a transfer has completed.
inline constexpr const char* kTransferSent = LV_TEXT("Verzonden");
inline constexpr const char* kTransferReceived = LV_TEXT("Ontvangen");

// Names of the serial operations in a failure report. They name the system's
// calls and stay as they are in every language (not marked).
inline constexpr const char* kOpCreateFile = "CreateFile ";
inline constexpr const char* kOpSetupComm = "SetupComm ";
inline constexpr const char* kOpSetCommTimeouts = "SetCommTimeouts ";
inline constexpr const char* kOpBuildCommDCB1 = "BuildCommDCB1 ";
inline constexpr const char* kOpSetCommState = "SetCommState ";
inline constexpr const char* kOpPurgeComm1 = "PurgeComm1 ";
inline constexpr const char* kOpBuildCommDCB2 = "BuildCommDCB2 ";
inline constexpr const char* kOpGetCommModemStatus = "GetCommModemStatus ";
inline constexpr const char* kOpReadFile = "ReadFile";
inline constexpr const char* kOpWriteFile = "WriteFile";

// What a failed serial operation means, said before its name and number
// ("De communicatiepoort kon niet geopend worden.\r(CreateFile  2)").
inline constexpr const char* kPortCannotOpen = LV_TEXT("De communicatiepoort kon niet geopend worden.");
inline constexpr const char* kPortCannotSetUp = LV_TEXT("De communicatiepoort kon niet ingesteld worden.");
inline constexpr const char* kLineBroken =
    LV_TEXT("De verbinding met de breimachine is weggevallen: is de kabel losgeraakt?");
inline constexpr const char* kMachineLostItsPlace =
    LV_TEXT("De breimachine stuurde iets wat een diskdrive niet kent (storing op de lijn?).");

// Why a port could not be opened: one further message after the two above.
// "%1" stands for the port's name (Com2), "%2" for its device, "%3" for the
// group that owns the device. A translation keeps "%1 (%2)" and the form of
// kWhyDeviceOfPort as they are written, since a port known by its device
// alone drops the part in brackets.
inline constexpr const char* kWhyNotFound = LV_TEXT(
    "Poort %1 (%2) bestaat niet.\rIs de kabel aangesloten? Een USB-kabel krijgt pas een poort als hij in de "
    "computer zit.");
inline constexpr const char* kWhyNoPermission = LV_TEXT(
    "U heeft geen toegang tot poort %1 (%2).\rDe poort hoort bij de groep %3. Word lid van die groep met\r"
    "    sudo usermod -aG %3 $USER\ren meld u daarna af en weer aan.");
inline constexpr const char* kWhyInUse =
    LV_TEXT("Poort %1 (%2) is in gebruik door een ander programma.\rDat kan een tweede Lorvan-SE zijn, een "
            "modembeheerder (ModemManager) of een dienst voor brailleleesregels (brltty), die op sommige "
            "Linux-systemen USB-seriële kabels overneemt.");
inline constexpr const char* kWhyNotSerial = LV_TEXT("%2 (poort %1) is geen seriële poort.");
// How kWhyNotSerial names the port beside its device; a port known by its
// device alone is named once, so this part goes.
inline constexpr const char* kWhyDeviceOfPort = LV_TEXT("%2 (poort %1)");
inline constexpr const char* kWhyOther = LV_TEXT("Poort %1 (%2) kan niet geopend worden.");
// Added where the device of a port number may be the wrong one.
inline constexpr const char* kChooseOtherDevice = LV_TEXT(
    "\rEen ander apparaat voor poort %1 kiest u in \"Standaard instellingen\" in het menu \"Patroon\".");

// A real floppy drive on the serial port (reading and writing whole disks).
// The drive's own reasons, by its error code.
inline constexpr const char* kDriveNoDisk = LV_TEXT("Er zit geen diskette in de diskdrive.");
inline constexpr const char* kDriveWriteProtected =
    LV_TEXT("De diskette is beveiligd tegen schrijven (het schuifje staat open).");
inline constexpr const char* kDriveNotFormatted =
    LV_TEXT("De diskette is niet geformatteerd voor sectoren van 1024 bytes.");
inline constexpr const char* kDriveReadError = LV_TEXT("Leesfout op de diskette.");
inline constexpr const char* kDriveSectorOutOfRange = LV_TEXT("De diskdrive kent dit sectornummer niet.");
inline constexpr const char* kDriveBadParameter =
    LV_TEXT("De diskdrive begreep een getal in de opdracht niet.");
inline constexpr const char* kDriveBadSizeCode = LV_TEXT("De diskdrive kent deze sectorgrootte niet.");
inline constexpr const char* kDriveIdNotFound = LV_TEXT("Geen sector met dit kenmerk op de diskette.");
inline constexpr const char* kDriveBadSearch = LV_TEXT("De diskdrive weigerde de zoekopdracht.");
inline constexpr const char* kDriveBadCommand =
    LV_TEXT("De diskdrive begreep de opdracht niet. Is het wel een diskdrive voor de breimachine?");
inline constexpr const char* kDriveInterrupted = LV_TEXT("De diskdrive werd onderbroken.");
// An error code the list above does not know: "%1" is its number (hex).
inline constexpr const char* kDriveUnknownCode = LV_TEXT("De diskdrive meldt foutcode %1.");
// The drive as a whole.
inline constexpr const char* kDriveSilent =
    LV_TEXT("De diskdrive antwoordt niet meer. Staat hij aan en zit de kabel goed vast?");
inline constexpr const char* kDriveGarbled =
    LV_TEXT("De diskdrive gaf een antwoord dat niet klopt (storing op de lijn?).");
inline constexpr const char* kDriveStopped =
    LV_TEXT("Gestopt; de diskdrive staat weer klaar voor de breimachine.");
inline constexpr const char* kDriveLineBroken =
    LV_TEXT("De verbinding met de diskdrive is weggevallen: is de kabel losgeraakt?");
// The condition of the drive ("D").
inline constexpr const char* kDriveDiskPresent = LV_TEXT("Er zit een diskette in de diskdrive.");
inline constexpr const char* kDriveDiskChanged = LV_TEXT("De diskette is verwisseld.");
// Progress: "%1" the sector (counted from 1), "%2" of how many, "%3" the
// minutes and seconds left at the line's speed.
inline constexpr const char* kDriveReading = LV_TEXT("Sector %1 van %2 gelezen, nog ongeveer %3");
inline constexpr const char* kDriveWriting = LV_TEXT("Sector %1 van %2 geschreven, nog ongeveer %3");
inline constexpr const char* kDriveChecking = LV_TEXT("Sector %1 van %2 gecontroleerd, nog ongeveer %3");
inline constexpr const char* kDriveSurveying = LV_TEXT("Kenmerk %1 van %2 gelezen, nog ongeveer %3");
inline constexpr const char* kDriveFormatting =
    LV_TEXT("De diskette wordt geformatteerd (hooguit twee minuten)");
// Results. "%1" is a list of sector numbers.
inline constexpr const char* kDriveSectorsUnread =
    LV_TEXT("Deze sectoren konden niet gelezen worden en zijn leeg gelaten: %1.");
inline constexpr const char* kDriveWrittenAndChecked = LV_TEXT("De diskette is geschreven en gecontroleerd.");
inline constexpr const char* kDriveSectorsDiffer =
    LV_TEXT("Deze sectoren staan na het schrijven anders op de diskette: %1.");
inline constexpr const char* kDriveDiskRead = LV_TEXT("De diskette is gelezen.");
// The window's commands: the drive's window, the chooser's titles, and the
// questions.
inline constexpr const char* kDriveFormCaption = LV_TEXT("Diskdrive");
inline constexpr const char* kDriveFormStop = LV_TEXT("Stop");
inline constexpr const char* kDriveStarting = LV_TEXT("De diskdrive wordt klaargezet...");
inline constexpr const char* kDriveReadTitle = LV_TEXT("Diskette lezen naar");
inline constexpr const char* kDriveWriteTitle = LV_TEXT("Diskette schrijven van");
inline constexpr const char* kDriveKeepRest =
    LV_TEXT("Deze sectoren konden niet gelezen worden: %1.\rDe rest van de diskette bewaren? Die sectoren "
            "blijven leeg.");
inline constexpr const char* kDriveAskFormat =
    LV_TEXT("De diskette eerst formatteren? Alles wat er nu op staat gaat dan verloren.");
// Before writing: "%1" the number of tracks with patterns on the disk now.
inline constexpr const char* kDriveAskWrite = LV_TEXT(
    "Op de diskette in de diskdrive staan nu %1 sporen met patronen. Die worden overschreven. Doorgaan?");
inline constexpr const char* kDriveAskWriteEmpty =
    LV_TEXT("Op de diskette in de diskdrive staan geen patronen. De diskette schrijven?");

} // namespace lorvan::texts

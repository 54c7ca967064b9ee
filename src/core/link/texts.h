#pragma once
// The exact texts of the machine link: the knitter's instructions in the
// transfer window, its messages, and the names of the serial operations that
// a failure report shows (each keeps its trailing blank where it has one).
namespace lorvan::texts {

// Questions and messages of the two transfer commands.
inline constexpr const char* kConnectCable =
    "Maak de kabel vast tussen breimachine en computer. Zet de breimachine aan.";
inline constexpr const char* kPortUnavailableReceive = "communicatiepoort niet beschikbaar";
inline constexpr const char* kPortUnavailableSend = "Communicatiepoort niet beschikbaar";
inline constexpr const char* kCommunicationError = "Er is een Communicatiefout opgetreden!";
inline constexpr const char* kSwitchMachineOffAndOn =
    "Was de breimachine gekoppeld, zet deze dan uit en weer aan";

// The transfer window `RecForm`.
inline constexpr const char* kRecFormCaption = "Overdracht VerzendBestand";
inline constexpr const char* kRecFormStatus = "Overdracht status:";
inline constexpr const char* kRecFormStop = "Stop Overdracht";
inline constexpr const char* kChooseFunction552 = "Kies funktie 552 op de breimachine";
inline constexpr const char* kChooseFunction551 = "Kies funktie 551 op de breimachine, patroonnummer 1";
inline constexpr const char* kPressStep = "Druk op Step op de breimachine";
inline constexpr const char* kTransferRunning = "Overdracht loopt";

// Names of the serial operations in a failure report.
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

// Why a port could not be opened: one further message after the two above.
// "%1" stands for the port's name (Com2), "%2" for its device, "%3" for the
// group that owns the device.
inline constexpr const char* kWhyNotFound =
    "Poort %1 (%2) bestaat niet.\rIs de kabel aangesloten? Een USB-kabel krijgt pas een poort als hij in de "
    "computer zit.";
inline constexpr const char* kWhyNoPermission =
    "U heeft geen toegang tot poort %1 (%2).\rDe poort hoort bij de groep %3. Word lid van die groep met\r"
    "    sudo usermod -aG %3 $USER\ren meld u daarna af en weer aan.";
inline constexpr const char* kWhyInUse =
    "Poort %1 (%2) is in gebruik door een ander programma.\rDat kan een tweede Lorvan-SE zijn, een "
    "modembeheerder (ModemManager) of een dienst voor brailleleesregels (brltty), die op sommige "
    "Linux-systemen USB-seriële kabels overneemt.";
inline constexpr const char* kWhyNotSerial = "%2 (poort %1) is geen seriële poort.";
inline constexpr const char* kWhyOther = "Poort %1 (%2) kan niet geopend worden.";
// Added where the device of a port number may be the wrong one.
inline constexpr const char* kChooseOtherDevice =
    "\rEen ander apparaat voor poort %1 kiest u in \"Standaard instellingen\" in het menu \"Patroon\".";

} // namespace lorvan::texts

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>lorvan</name>
    <message>
        <source>Lorvan-SE</source>
        <translation>Lorvan-SE</translation>
    </message>
    <message>
        <source>&amp;Patroon</source>
        <translation>&amp;Pattern</translation>
    </message>
    <message>
        <source>&amp;Nieuw</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Openen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Op&amp;slaan</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Ops&amp;laan als</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>&amp;Uit VerzendBestand</source>
        <translation>&amp;From Send File</translation>
    </message>
    <message>
        <source>&amp;In  VerzendBestand</source>
        <translation>&amp;Into Send File</translation>
    </message>
    <message>
        <source>Af&amp;knippen</source>
        <translation>&amp;Crop</translation>
    </message>
    <message>
        <source>&amp;Verdubbelen</source>
        <translation>&amp;Double</translation>
    </message>
    <message>
        <source>Samenvoegen &amp;toeren</source>
        <translation>&amp;Merge Rows</translation>
    </message>
    <message>
        <source>Af&amp;drukken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Standaard instellin&amp;gen</source>
        <translation>Default Se&amp;ttings</translation>
    </message>
    <message>
        <source>&amp;Afsluiten</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Verzendbestand</source>
        <translation>&amp;Send File</translation>
    </message>
    <message>
        <source>Naar &amp;Breimachine</source>
        <translation>&amp;To Knitting Machine</translation>
    </message>
    <message>
        <source>&amp;Van  Breimachine</source>
        <translation>&amp;From Knitting Machine</translation>
    </message>
    <message>
        <source>Wijzigen &amp;Memo</source>
        <translation>Edit &amp;Memo</translation>
    </message>
    <message>
        <source>&amp;Bewerk</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Herstel</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Afbeelding</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Ver&amp;groten</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Ver&amp;kleinen</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>&amp;Raster</source>
        <translation>&amp;Grid</translation>
    </message>
    <message>
        <source>&amp;Op Schaal</source>
        <translation>To &amp;Scale</translation>
    </message>
    <message>
        <source>&amp;Steken,Toeren</source>
        <translation>S&amp;titches,Rows</translation>
    </message>
    <message>
        <source>&amp;Millimeters</source>
        <translation>&amp;Millimetres</translation>
    </message>
    <message>
        <source>M&amp;emo informatie</source>
        <translation>M&amp;emo Information</translation>
    </message>
    <message>
        <source>&amp;Knipsel</source>
        <translation>&amp;Clip</translation>
    </message>
    <message>
        <source>&amp;Importeer</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;Exporteer</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Patroon naar knipsel</source>
        <translation>&amp;Pattern to Clip</translation>
    </message>
    <message>
        <source>&amp;Knipsel naar patroon</source>
        <translation>&amp;Clip to Pattern</translation>
    </message>
    <message>
        <source>&amp;Draaien</source>
        <translation>&amp;Rotate</translation>
    </message>
    <message>
        <source>&amp;Horizontaal spiegelen</source>
        <translation>Mirror &amp;Horizontally</translation>
    </message>
    <message>
        <source>&amp;Vertikaal spiegelen</source>
        <translation>Mirror &amp;Vertically</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Inhoud</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Over Lorvan-SE</source>
        <translation>About Lorvan-SE</translation>
    </message>
    <message>
        <source>Patroonbestand (.BPT) of verzendbestand (.BVB) om te openen</source>
        <translation>Pattern file (.BPT) or send file (.BVB) to open</translation>
    </message>
    <message>
        <source>&amp;Breiwerk bekijken</source>
        <translation>&amp;Knitted View</translation>
    </message>
    <message>
        <source>Lange &amp;draden tonen</source>
        <translation>Long &amp;Floats</translation>
    </message>
    <message>
        <source>Ver&amp;wijderen uit VerzendBestand</source>
        <translation>&amp;Remove from Send File</translation>
    </message>
    <message>
        <source>bestand</source>
        <translation>file</translation>
    </message>
    <message>
        <source>[bestand]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>&amp;Opnieuw</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Diskette &amp;lezen...</source>
        <translation>Rea&amp;d Disk...</translation>
    </message>
    <message>
        <source>Diskette &amp;schrijven...</source>
        <translation>&amp;Write Disk...</translation>
    </message>
    <message>
        <source>&amp;Breien</source>
        <translation>K&amp;nit</translation>
    </message>
</context>
<context>
    <name>lorvan::texts</name>
    <message>
        <source>Lorvan-SE heeft minimaal een VGA display nodig</source>
        <translation>Lorvan-SE needs at least a VGA display</translation>
    </message>
    <message>
        <source>Kies TekenKleur</source>
        <translation>Choose Drawing Colour</translation>
    </message>
    <message>
        <source>Kleur al gekozen als achtergrond</source>
        <translation>Colour already chosen as background</translation>
    </message>
    <message>
        <source>Zet eerst Wijzigen Memo uit</source>
        <translation>Turn Edit Memo off first</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleer</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Herstel</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>(St,Tr)</source>
        <translation>(St,Rw)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Lorvan</source>
        <translation>Lorvan</translation>
    </message>
    <message>
        <source>Het Knipsel is te groot</source>
        <translation>The clip is too large</translation>
    </message>
    <message>
        <source>Knipsel draaien...</source>
        <translation>Rotating the clip...</translation>
    </message>
    <message>
        <source>Knipsel te groot voor (afgebeeld gedeelte van) patroon!</source>
        <translation>Clip too large for (the shown part of) the pattern!</translation>
    </message>
    <message>
        <source>Patroon wordt afgeknipt...</source>
        <translation>Cropping the pattern...</translation>
    </message>
    <message>
        <source>Patroon wordt te klein bij afknippen</source>
        <translation>The pattern would become too small when cropped</translation>
    </message>
    <message>
        <source>Patroon zou te groot worden na verdubbelen</source>
        <translation>The pattern would become too large when doubled</translation>
    </message>
    <message>
        <source>Tekst te groot voor (afgebeeld gedeelte van) patroon!</source>
        <translation>Text too large for (the shown part of) the pattern!</translation>
    </message>
    <message>
        <source>Tekst invoer</source>
        <translation>Text Input</translation>
    </message>
    <message>
        <source>Typ hier de gewenste tekst:</source>
        <translation>Type the text here:</translation>
    </message>
    <message>
        <source>Tekstbreedte in steken:</source>
        <translation>Text width in stitches:</translation>
    </message>
    <message>
        <source>Teksthoogte in toeren:</source>
        <translation>Text height in rows:</translation>
    </message>
    <message>
        <source>Lettertype:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Afmeting:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Voorbeeld:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Wissen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Maak de kabel vast tussen breimachine en computer. Zet de breimachine aan.</source>
        <translation>Connect the cable between the knitting machine and the computer. Switch the knitting machine on.</translation>
    </message>
    <message>
        <source>communicatiepoort niet beschikbaar</source>
        <translation>communication port not available</translation>
    </message>
    <message>
        <source>Communicatiepoort niet beschikbaar</source>
        <translation>Communication port not available</translation>
    </message>
    <message>
        <source>Er is een Communicatiefout opgetreden!</source>
        <translation>A communication error has occurred!</translation>
    </message>
    <message>
        <source>Was de breimachine gekoppeld, zet deze dan uit en weer aan</source>
        <translation>If the knitting machine was connected, switch it off and on again</translation>
    </message>
    <message>
        <source>Overdracht VerzendBestand</source>
        <translation>Send File Transfer</translation>
    </message>
    <message>
        <source>Overdracht status:</source>
        <translation>Transfer status:</translation>
    </message>
    <message>
        <source>Stop Overdracht</source>
        <translation>Stop Transfer</translation>
    </message>
    <message>
        <source>Druk op Step op de breimachine</source>
        <translation>Press Step on the knitting machine</translation>
    </message>
    <message>
        <source>Overdracht loopt</source>
        <translation>Transfer running</translation>
    </message>
    <message>
        <source>Poort %1 (%2) bestaat niet.<byte value="xd"/>Is de kabel aangesloten? Een USB-kabel krijgt pas een poort als hij in de computer zit.</source>
        <translation>Port %1 (%2) does not exist.<byte value="xd"/>Is the cable connected? A USB cable gets a port only once it is plugged into the computer.</translation>
    </message>
    <message>
        <source>U heeft geen toegang tot poort %1 (%2).<byte value="xd"/>De poort hoort bij de groep %3. Word lid van die groep met<byte value="xd"/>    sudo usermod -aG %3 $USER<byte value="xd"/>en meld u daarna af en weer aan.</source>
        <translation>You have no access to port %1 (%2).<byte value="xd"/>The port belongs to the group %3. Join that group with<byte value="xd"/>    sudo usermod -aG %3 $USER<byte value="xd"/>then log out and in again.</translation>
    </message>
    <message>
        <source>Poort %1 (%2) is in gebruik door een ander programma.<byte value="xd"/>Dat kan een tweede Lorvan-SE zijn, een modembeheerder (ModemManager) of een dienst voor brailleleesregels (brltty), die op sommige Linux-systemen USB-seriële kabels overneemt.</source>
        <translation>Port %1 (%2) is in use by another program.<byte value="xd"/>That can be a second Lorvan-SE, a modem manager (ModemManager) or a service for braille displays (brltty), which takes over USB serial cables on some Linux systems.</translation>
    </message>
    <message>
        <source>%2 (poort %1) is geen seriële poort.</source>
        <translation>%2 (port %1) is not a serial port.</translation>
    </message>
    <message>
        <source>%2 (poort %1)</source>
        <translation>%2 (port %1)</translation>
    </message>
    <message>
        <source>Poort %1 (%2) kan niet geopend worden.</source>
        <translation>Port %1 (%2) cannot be opened.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Een ander apparaat voor poort %1 kiest u in &quot;Standaard instellingen&quot; in het menu &quot;Patroon&quot;.</source>
        <translation><byte value="xd"/>Choose another device for port %1 in &quot;Default Settings&quot; in the menu &quot;Pattern&quot;.</translation>
    </message>
    <message>
        <source>Geen Patroon</source>
        <translation>No Pattern</translation>
    </message>
    <message>
        <source>Naamloos</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Gewijzigd patroon bewaren?</source>
        <translation>Save the changed pattern?</translation>
    </message>
    <message>
        <source> is geen patroonbestand</source>
        <translation> is not a pattern file</translation>
    </message>
    <message>
        <source> is te groot om te openen</source>
        <translation> is too large to open</translation>
    </message>
    <message>
        <source>Patroon is te groot en wordt dus afgeknipt</source>
        <translation>The pattern is too large and is therefore cropped</translation>
    </message>
    <message>
        <source>Patroon wordt gekontroleerd...</source>
        <translation>Checking the pattern...</translation>
    </message>
    <message>
        <source> Gekozen kleur zit niet in patroon</source>
        <translation> The chosen colour is not in the pattern</translation>
    </message>
    <message>
        <source>Kies achtergrondkleur</source>
        <translation>Choose background colour</translation>
    </message>
    <message>
        <source>Bewaar Patroon als...</source>
        <translation>Save Pattern As...</translation>
    </message>
    <message>
        <source>Aantal steken tussen 2 en 200!</source>
        <translation>Number of stitches between 2 and 200!</translation>
    </message>
    <message>
        <source>Aantal toeren tussen 2 en 400!</source>
        <translation>Number of rows between 2 and 400!</translation>
    </message>
    <message>
        <source>aantal toeren moet even zijn</source>
        <translation>number of rows must be even</translation>
    </message>
    <message>
        <source>Verhouding Steken:Toeren is groter dan 1:4</source>
        <translation>Ratio Stitches:Rows is greater than 1:4</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Disk niet beschikbaar</source>
        <translation>Disk not available</translation>
    </message>
    <message>
        <source>Foutief pad: &apos;</source>
        <translation>Invalid path: &apos;</translation>
    </message>
    <message>
        <source>Naam te lang: &apos;</source>
        <translation>Name too long: &apos;</translation>
    </message>
    <message>
        <source>Vervang bestaande </source>
        <translation>Replace existing </translation>
    </message>
    <message>
        <source>Bestand bestaat niet: </source>
        <translation>File does not exist: </translation>
    </message>
    <message>
        <source>Bewaar Verzendbestand als...</source>
        <translation>Save Send File As...</translation>
    </message>
    <message>
        <source>&amp;Bestandsnaam:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Mappen:</source>
        <translation>&amp;Folders:</translation>
    </message>
    <message>
        <source>&amp;Drives:</source>
        <translation>&amp;Drives:</translation>
    </message>
    <message>
        <source>Nieuw patroon</source>
        <translation>New Pattern</translation>
    </message>
    <message>
        <source>Geef de gewenste afmetingen voor het nieuwe patroon:</source>
        <translation>Enter the size of the new pattern:</translation>
    </message>
    <message>
        <source>Aantal steken:</source>
        <translation>Number of stitches:</translation>
    </message>
    <message>
        <source>Aantal steken</source>
        <translation>Number of stitches</translation>
    </message>
    <message>
        <source>Aantal toeren:</source>
        <translation>Number of rows:</translation>
    </message>
    <message>
        <source>Aantal toeren</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>Bevestigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuleer nieuw patroon</source>
        <translation>Cancel the new pattern</translation>
    </message>
    <message>
        <source>Kies AchtergrondKleur</source>
        <translation>Choose Background Colour</translation>
    </message>
    <message>
        <source>Huidige keuze:</source>
        <translation>Current choice:</translation>
    </message>
    <message>
        <source>Het patroon is niet bewaard: </source>
        <translation>The pattern was not saved: </translation>
    </message>
    <message>
        <source> bevat geen enkele kleur uit het palet van 16 kleuren</source>
        <translation> holds no colour of the palette of 16 colours</translation>
    </message>
    <message>
        <source>Patroon Afdrukken</source>
        <translation>Print Pattern</translation>
    </message>
    <message>
        <source>Kies afdruk opties</source>
        <translation>Choose print options</translation>
    </message>
    <message>
        <source>&amp;Raster</source>
        <translation>&amp;Grid</translation>
    </message>
    <message>
        <source>&amp;Op Schaal</source>
        <translation>To &amp;Scale</translation>
    </message>
    <message>
        <source>&amp;Arcering</source>
        <translation>&amp;Hatching</translation>
    </message>
    <message>
        <source>Patroon gegevens</source>
        <translation>Pattern details</translation>
    </message>
    <message>
        <source>Eventuele extra &amp;tekst</source>
        <translation>Extra &amp;text, if any</translation>
    </message>
    <message>
        <source>Naar &amp;PDF...</source>
        <translation>To &amp;PDF...</translation>
    </message>
    <message>
        <source>Bewaar afdruk als...</source>
        <translation>Save Printout As...</translation>
    </message>
    <message>
        <source>De afdruk is niet bewaard: </source>
        <translation>The printout was not saved: </translation>
    </message>
    <message>
        <source>Patroon wordt afgedrukt ...</source>
        <translation>Printing the pattern ...</translation>
    </message>
    <message>
        <source>Printer probleem</source>
        <translation>Printer problem</translation>
    </message>
    <message>
        <source>Patroon:    </source>
        <translation>Pattern:    </translation>
    </message>
    <message>
        <source>Bron:       </source>
        <translation>Source:     </translation>
    </message>
    <message>
        <source>Afmeting:  </source>
        <translation>Size:      </translation>
    </message>
    <message>
        <source>Afgedrukt: </source>
        <translation>Printed:   </translation>
    </message>
    <message>
        <source> Steken x</source>
        <translation> Stitches x</translation>
    </message>
    <message>
        <source> Toeren</source>
        <translation> Rows</translation>
    </message>
    <message>
        <source>Bladzijde</source>
        <translation>Page</translation>
    </message>
    <message>
        <source> van</source>
        <translation> of</translation>
    </message>
    <message>
        <source>Gewijzigd Verzendbestand bewaren?</source>
        <translation>Save the changed send file?</translation>
    </message>
    <message>
        <source> is geen geldig verzendbestand</source>
        <translation> is not a valid send file</translation>
    </message>
    <message>
        <source> kan niet gelezen worden</source>
        <translation> cannot be read</translation>
    </message>
    <message>
        <source> kan niet bewaard worden</source>
        <translation> cannot be saved</translation>
    </message>
    <message>
        <source>Patroon wordt in verzendbestand geplaatst...</source>
        <translation>Placing the pattern in the send file...</translation>
    </message>
    <message>
        <source>aantal toeren is oneven!</source>
        <translation>number of rows is odd!</translation>
    </message>
    <message>
        <source>Patroon bevat geen achtergrondkleur<byte value="xd"/>(geen hoofddraad)</source>
        <translation>The pattern holds no background colour<byte value="xd"/>(no main yarn)</translation>
    </message>
    <message>
        <source>Patroon bevat geen voorgrondkleur<byte value="xd"/>(geen kontrastdraad)</source>
        <translation>The pattern holds no foreground colour<byte value="xd"/>(no contrast yarn)</translation>
    </message>
    <message>
        <source>Even Toer</source>
        <translation>Even row</translation>
    </message>
    <message>
        <source> heeft niet dezelfde<byte value="xd"/>kleur als oneven toer</source>
        <translation> does not have the same<byte value="xd"/>colour as odd row</translation>
    </message>
    <message>
        <source>Toeren zijn meerkleurig en even Toer</source>
        <translation>Rows are multicoloured and even row</translation>
    </message>
    <message>
        <source><byte value="xd"/>is niet gelijk aan oneven toer</source>
        <translation><byte value="xd"/>is not equal to odd row</translation>
    </message>
    <message>
        <source>Toeren zijn meerkleurig, en aantal<byte value="xd"/>kleuren is groter dan 4.</source>
        <translation>Rows are multicoloured, and the number<byte value="xd"/>of colours is greater than 4.</translation>
    </message>
    <message>
        <source>Toeren zijn meerkleurig, maar er kan geen<byte value="xd"/>meerkleurige toeren patroon gemaakt worden<byte value="xd"/>omdat het aantal toeren dan boven de 400 komt.</source>
        <translation>Rows are multicoloured, but no<byte value="xd"/>multicoloured-row pattern can be made<byte value="xd"/>because the number of rows would then exceed 400.</translation>
    </message>
    <message>
        <source>Patroon heeft meerdere kleuren per toer. Meerkleurige toeren patroon maken?</source>
        <translation>The pattern has several colours per row. Make a multicoloured-row pattern?</translation>
    </message>
    <message>
        <source>Aantal kleuren is groter dan 8</source>
        <translation>Number of colours is greater than 8</translation>
    </message>
    <message>
        <source>Patroon </source>
        <translation>Pattern </translation>
    </message>
    <message>
        <source> in verzendbestand vervangen?<byte value="xd"/>(Ja = vervang patroon, Nee = Nieuw patroon)</source>
        <translation> in the send file: replace it?<byte value="xd"/>(Yes = replace pattern, No = new pattern)</translation>
    </message>
    <message>
        <source>Om een meerkleurige toeren patroon te maken<byte value="xd"/>moeten de toeren eerst samengevoegd worden<byte value="xd"/>Wilt u een ENKELkleurig patroon maken?</source>
        <translation>To make a multicoloured-row pattern<byte value="xd"/>the rows must be merged first<byte value="xd"/>Do you want to make a SINGLE-colour pattern?</translation>
    </message>
    <message>
        <source>Patroon eerst samenvoegen voor terugplaatsen.</source>
        <translation>Merge the pattern before putting it back.</translation>
    </message>
    <message>
        <source>Het Verzendbestand is vol</source>
        <translation>The send file is full</translation>
    </message>
    <message>
        <source>Kies Patroonnummer</source>
        <translation>Choose Pattern Number</translation>
    </message>
    <message>
        <source>Patroon      Steken      Toeren</source>
        <translation>Pattern      Stitches    Rows</translation>
    </message>
    <message>
        <source>Aantal toeren te groot</source>
        <translation>Too many rows</translation>
    </message>
    <message>
        <source>Patroon wordt gelezen...</source>
        <translation>Reading the pattern...</translation>
    </message>
    <message>
        <source>Problemen met informatie in memoveld  (Verschil in even/oneven toer)</source>
        <translation>Problems with the information in the memo field  (difference between even/odd row)</translation>
    </message>
    <message>
        <source>Memo nummer 1 in enkelkleurige toer</source>
        <translation>Memo number 1 in a single-colour row</translation>
    </message>
    <message>
        <source>Kies Kleur</source>
        <translation>Choose Colour</translation>
    </message>
    <message>
        <source>Kleur is al Achtergrond</source>
        <translation>Colour is already the background</translation>
    </message>
    <message>
        <source>Kleur is al in gebruik</source>
        <translation>Colour is already in use</translation>
    </message>
    <message>
        <source>Moeten toeren worden samengevoegd?</source>
        <translation>Should the rows be merged?</translation>
    </message>
    <message>
        <source> ligt (deels) buiten het verzendbestand<byte value="xd"/>en kan niet gelezen worden.<byte value="xd"/>Het verzendbestand is beschadigd.</source>
        <translation> lies (partly) outside the send file<byte value="xd"/>and cannot be read.<byte value="xd"/>The send file is damaged.</translation>
    </message>
    <message>
        <source> is breder dan 200 steken<byte value="xd"/>en kan niet gelezen worden.<byte value="xd"/>Het verzendbestand is beschadigd.</source>
        <translation> is wider than 200 stitches<byte value="xd"/>and cannot be read.<byte value="xd"/>The send file is damaged.</translation>
    </message>
    <message>
        <source>Het verzendbestand is beschadigd;<byte value="xd"/>er kan geen patroon in geplaatst worden.</source>
        <translation>The send file is damaged;<byte value="xd"/>no pattern can be placed in it.</translation>
    </message>
    <message>
        <source>Patroon wordt gecontroleerd...</source>
        <translation>Checking the pattern...</translation>
    </message>
    <message>
        <source>Patroon wordt samengevoegd...</source>
        <translation>Merging the pattern...</translation>
    </message>
    <message>
        <source>Memoinformatie voor toeren</source>
        <translation>Memo information for rows</translation>
    </message>
    <message>
        <source><byte value="xd"/> en</source>
        <translation><byte value="xd"/> and</translation>
    </message>
    <message>
        <source> ontbreekt</source>
        <translation> is missing</translation>
    </message>
    <message>
        <source> komt niet overeen</source>
        <translation> does not match</translation>
    </message>
    <message>
        <source>Patroon bevat geen achtergrondkleur</source>
        <translation>The pattern holds no background colour</translation>
    </message>
    <message>
        <source>Patroon bevat geen voorgrondkleur</source>
        <translation>The pattern holds no foreground colour</translation>
    </message>
    <message>
        <source>Toer</source>
        <translation>Row</translation>
    </message>
    <message>
        <source> is meerkleurig</source>
        <translation> is multicoloured</translation>
    </message>
    <message>
        <source> is niet<byte value="xd"/>gelijk aan oneven toer</source>
        <translation> is not<byte value="xd"/>equal to odd row</translation>
    </message>
    <message>
        <source>Aantal Kleuren is groter dan 4<byte value="xd"/></source>
        <translation>Number of colours is greater than 4<byte value="xd"/></translation>
    </message>
    <message>
        <source>Memo: </source>
        <translation>Memo: </translation>
    </message>
    <message>
        <source>Bij meerkleurige toeren patronen komt memo<byte value="xd"/>informatie niet overeen met patroon.<byte value="xd"/>Patroon eerst uit verzendbestand halen<byte value="xd"/>en niet samenvoegen om memo af te beelden.</source>
        <translation>With multicoloured-row patterns the memo<byte value="xd"/>information does not match the pattern.<byte value="xd"/>Take the pattern from the send file first<byte value="xd"/>without merging to show the memo.</translation>
    </message>
    <message>
        <source>Memo informatie is alleen zichtbaar als patroon<byte value="xd"/>ook opgeslagen is in verzendbestand.</source>
        <translation>Memo information is only visible when the pattern<byte value="xd"/>is also stored in the send file.</translation>
    </message>
    <message>
        <source>Wijzig de Memo informatie op de gewenste toer met de muisknoppen, en kies daarna weer wijzigen memo om deze funktie uit te zetten.</source>
        <translation>Change the memo information on the row you want with the mouse buttons, then choose Edit Memo again to turn this function off.</translation>
    </message>
    <message>
        <source>Aantal steken mag niet 0 zijn!</source>
        <translation>Number of stitches may not be 0!</translation>
    </message>
    <message>
        <source>Aantal toeren mag niet 0 zijn!</source>
        <translation>Number of rows may not be 0!</translation>
    </message>
    <message>
        <source>Stekenverhouding</source>
        <translation>Gauge</translation>
    </message>
    <message>
        <source>Vul hier de opgemeten stekenverhouding in</source>
        <translation>Enter the measured gauge here</translation>
    </message>
    <message>
        <source>Steken per 10cm:</source>
        <translation>Stitches per 10cm:</translation>
    </message>
    <message>
        <source>Toeren per 10cm:</source>
        <translation>Rows per 10cm:</translation>
    </message>
    <message>
        <source>Rekenmachine</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>&amp;Uit</source>
        <translation>T&amp;urn off</translation>
    </message>
    <message>
        <source>&amp;steken naar cm</source>
        <translation>&amp;stitches to cm</translation>
    </message>
    <message>
        <source>&amp;toeren naar cm</source>
        <translation>&amp;rows to cm</translation>
    </message>
    <message>
        <source>c&amp;m naar steken</source>
        <translation>c&amp;m to stitches</translation>
    </message>
    <message>
        <source>cm &amp;naar toeren</source>
        <translation>cm &amp;to rows</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Division by zero error</source>
        <translation>Division by zero error</translation>
    </message>
    <message>
        <source>Overflow error</source>
        <translation>Overflow error</translation>
    </message>
    <message>
        <source>Standaard instellingen</source>
        <translation>Default Settings</translation>
    </message>
    <message>
        <source>Comm poort</source>
        <translation>Comm port</translation>
    </message>
    <message>
        <source>Vergroting</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Raster soort</source>
        <translation>Grid type</translation>
    </message>
    <message>
        <source>Zwart</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Grijs</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Wit</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Geen</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Voorgrond kleur</source>
        <translation>Foreground colour</translation>
    </message>
    <message>
        <source>Achtergrond kleur</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Taal</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Een andere taal geldt vanaf de volgende start.</source>
        <translation>Another language takes effect at the next start.</translation>
    </message>
    <message>
        <source>Apparaat per poort</source>
        <translation>Device per port</translation>
    </message>
    <message>
        <source>Raster instelling</source>
        <translation>Grid Setting</translation>
    </message>
    <message>
        <source>Kies Rastersoort</source>
        <translation>Choose grid type</translation>
    </message>
    <message>
        <source> Informatie</source>
        <translation> Information</translation>
    </message>
    <message>
        <source>Totaal geheugen</source>
        <translation>Total memory</translation>
    </message>
    <message>
        <source>Vrij geheugen    </source>
        <translation>Free memory      </translation>
    </message>
    <message>
        <source> Kb</source>
        <translation> Kb</translation>
    </message>
    <message>
        <source>Open Patroon</source>
        <translation>Open Pattern</translation>
    </message>
    <message>
        <source>Open Verzendbestand</source>
        <translation>Open Send File</translation>
    </message>
    <message>
        <source> kan niet geopend worden: Lorvan-SE opent patronen (*.BPT, of een BMP-, PNG-, GIF- of JPEG-plaatje) en verzendbestanden (*.BVB)</source>
        <translation> cannot be opened: Lorvan-SE opens patterns (*.BPT, or a BMP, PNG, GIF or JPEG picture) and send files (*.BVB)</translation>
    </message>
    <message>
        <source>Het patroon bevat kleuren die niet in het palet staan.<byte value="xd"/>Omzetten naar de dichtstbijzijnde paletkleuren?</source>
        <translation>The pattern contains colours that are not in the palette.<byte value="xd"/>Convert them to the nearest palette colours?</translation>
    </message>
    <message>
        <source>Afbeelding i&amp;mporteren...</source>
        <translation>Impo&amp;rt Picture...</translation>
    </message>
    <message>
        <source>Open Afbeelding</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source> is geen leesbare afbeelding</source>
        <translation> is not a readable picture</translation>
    </message>
    <message>
        <source>Afbeelding importeren</source>
        <translation>Import Picture</translation>
    </message>
    <message>
        <source>Breedte in steken:</source>
        <translation>Width in stitches:</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>In breiverhouding</source>
        <translation>In knitted proportions</translation>
    </message>
    <message>
        <source>Breiwijze:</source>
        <translation>Way of knitting:</translation>
    </message>
    <message>
        <source>Twee kleuren</source>
        <translation>Two colours</translation>
    </message>
    <message>
        <source>Kleurwisselaar</source>
        <translation>Colour changer</translation>
    </message>
    <message>
        <source>Meerkleurige toeren</source>
        <translation>Multi-colour rows</translation>
    </message>
    <message>
        <source>Aantal kleuren:</source>
        <translation>Number of colours:</translation>
    </message>
    <message>
        <source>Kleuren automatisch kiezen</source>
        <translation>Choose colours automatically</translation>
    </message>
    <message>
        <source>Eigen garenkleuren</source>
        <translation>Own yarn colours</translation>
    </message>
    <message>
        <source>Klik om de garenkleur te kiezen</source>
        <translation>Click to choose the yarn colour</translation>
    </message>
    <message>
        <source>Kies garenkleur</source>
        <translation>Choose Yarn Colour</translation>
    </message>
    <message>
        <source>Rasteren:</source>
        <translation>Dithering:</translation>
    </message>
    <message>
        <source>Geordend</source>
        <translation>Ordered</translation>
    </message>
    <message>
        <source>Foutverspreiding (Floyd-Steinberg)</source>
        <translation>Error diffusion (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>Drempel:</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>Geen schijfbestand: een bestand van</source>
        <translation>Not a disk file: a file of</translation>
    </message>
    <message>
        <source> bytes is van geen bekende soort<byte value="xd"/>(82880, 82960 of 103440 bytes).</source>
        <translation> bytes is of no known kind<byte value="xd"/>(82880, 82960 or 103440 bytes).</translation>
    </message>
    <message>
        <source>Geen schijfbestand: in dit bestand van 82880 bytes zijn<byte value="xd"/>geen ID&apos;s van sectoren te herkennen.</source>
        <translation>Not a disk file: no sector IDs can be found<byte value="xd"/>in this file of 82880 bytes.</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source> heeft sectorgrootte-code</source>
        <translation> has sector size code</translation>
    </message>
    <message>
        <source>;<byte value="xd"/>alleen code 5 (1024 bytes) kan gelezen worden.</source>
        <translation>;<byte value="xd"/>only code 5 (1024 bytes) can be read.</translation>
    </message>
    <message>
        <source>De map kan niet gelezen worden</source>
        <translation>The folder cannot be read</translation>
    </message>
    <message>
        <source>De map bevat geen sectorbestanden<byte value="xd"/>(00.dat en 00.id tot en met 79.dat en 79.id).</source>
        <translation>The folder holds no sector files<byte value="xd"/>(00.dat and 00.id up to 79.dat and 79.id).</translation>
    </message>
    <message>
        <source> heeft</source>
        <translation> has</translation>
    </message>
    <message>
        <source> bytes in plaats van</source>
        <translation> bytes instead of</translation>
    </message>
    <message>
        <source> bytes.</source>
        <translation> bytes.</translation>
    </message>
    <message>
        <source>Spoor</source>
        <translation>Track</translation>
    </message>
    <message>
        <source> bestaat niet: een </source>
        <translation> does not exist: a </translation>
    </message>
    <message>
        <source> heeft de sporen 1 tot en met</source>
        <translation> has tracks 1 to</translation>
    </message>
    <message>
        <source>Een geheugen van een </source>
        <translation>The memory of a </translation>
    </message>
    <message>
        <source> is</source>
        <translation> is</translation>
    </message>
    <message>
        <source> bytes groot, dit is</source>
        <translation> bytes, this one is</translation>
    </message>
    <message>
        <source>De indeling van dit schijfbestand is niet te herkennen;<byte value="xd"/>het is gelezen als eerst alle gegevens en dan alle ID&apos;s.</source>
        <translation>The layout of this disk file cannot be told;<byte value="xd"/>it was read as all data first, then all IDs.</translation>
    </message>
    <message>
        <source>Ontbrekende sectorbestanden zijn als lege sectoren gelezen:</source>
        <translation>Missing sector files were read as blank sectors:</translation>
    </message>
    <message>
        <source>Steken 5x7</source>
        <translation>Stitches 5x7</translation>
    </message>
    <message>
        <source>Steken 3x5</source>
        <translation>Stitches 3x5</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>, daarom</source>
        <translation>, so</translation>
    </message>
    <message>
        <source> steken breed</source>
        <translation> stitches wide</translation>
    </message>
    <message>
        <source>Breiwerk</source>
        <translation>Knitted View</translation>
    </message>
    <message>
        <source>&amp;Naalden van</source>
        <translation>&amp;Needles from</translation>
    </message>
    <message>
        <source>tot</source>
        <translation>to</translation>
    </message>
    <message>
        <source>&amp;Herhalingen</source>
        <translation>&amp;Repeats</translation>
    </message>
    <message>
        <source>&amp;Machinekant (gespiegeld)</source>
        <translation>&amp;Machine side (mirrored)</translation>
    </message>
    <message>
        <source>&amp;Lange draden</source>
        <translation>&amp;Long floats</translation>
    </message>
    <message>
        <source>langer dan</source>
        <translation>longer than</translation>
    </message>
    <message>
        <source>steken:</source>
        <translation>stitches:</translation>
    </message>
    <message>
        <source>geen</source>
        <translation>none</translation>
    </message>
    <message>
        <source>alleen bij twee kleuren per toer</source>
        <translation>only with two colours a row</translation>
    </message>
    <message>
        <source>Zonder stekenverhouding zijn de steken vierkant; de stekenverhouding geeft de ware verhouding.</source>
        <translation>Without a gauge the stitches are square; the gauge gives their true proportions.</translation>
    </message>
    <message>
        <source>&amp;Stekenverhouding...</source>
        <translation>&amp;Gauge...</translation>
    </message>
    <message>
        <source>Naald </source>
        <translation>Needle </translation>
    </message>
    <message>
        <source>, toer</source>
        <translation>, row</translation>
    </message>
    <message>
        <source>Kleurenwisselaar: een kontrastdraad per twee toeren</source>
        <translation>Colour changer: one contrast yarn every two rows</translation>
    </message>
    <message>
        <source>Kleuren:</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>hoofddraad</source>
        <translation>main yarn</translation>
    </message>
    <message>
        <source>kontrastdraad</source>
        <translation>contrast yarn</translation>
    </message>
    <message>
        <source>garen</source>
        <translation>yarn</translation>
    </message>
    <message>
        <source>zwart</source>
        <translation>black</translation>
    </message>
    <message>
        <source>blauw</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>groen</source>
        <translation>green</translation>
    </message>
    <message>
        <source>cyaan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>rood</source>
        <translation>red</translation>
    </message>
    <message>
        <source>paars</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>bruin</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>lichtgrijs</source>
        <translation>light grey</translation>
    </message>
    <message>
        <source>donkergrijs</source>
        <translation>dark grey</translation>
    </message>
    <message>
        <source>lichtblauw</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>lichtgroen</source>
        <translation>light green</translation>
    </message>
    <message>
        <source>lichtcyaan</source>
        <translation>light cyan</translation>
    </message>
    <message>
        <source>lichtrood</source>
        <translation>light red</translation>
    </message>
    <message>
        <source>lichtpaars</source>
        <translation>light purple</translation>
    </message>
    <message>
        <source>geel</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>wit</source>
        <translation>white</translation>
    </message>
    <message>
        <source>&amp;Nummers</source>
        <translation>&amp;Numbers</translation>
    </message>
    <message>
        <source>&amp;Kleurensleutel</source>
        <translation>Colour &amp;Key</translation>
    </message>
    <message>
        <source>Dit patroon staat niet in het verzendbestand.</source>
        <translation>This pattern is not in the send file.</translation>
    </message>
    <message>
        <source>Het verzendbestand is beschadigd;<byte value="xd"/>er kan geen patroon uit verwijderd worden.</source>
        <translation>The send file is damaged;<byte value="xd"/>no pattern can be removed from it.</translation>
    </message>
    <message>
        <source>Patroon %1 verwijderen?</source>
        <translation>Remove pattern %1?</translation>
    </message>
    <message>
        <source>Verzendbestand: </source>
        <translation>Send file: </translation>
    </message>
    <message>
        <source> bytes vrij)</source>
        <translation> bytes free)</translation>
    </message>
    <message>
        <source>Breimachine</source>
        <translation>Knitting machine</translation>
    </message>
    <message>
        <source>Kies een spoor van de schijf</source>
        <translation>Choose a track of the disk</translation>
    </message>
    <message>
        <source>Bewaar in spoor van de schijf</source>
        <translation>Save into a track of the disk</translation>
    </message>
    <message>
        <source>Patronen</source>
        <translation>Patterns</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>State</translation>
    </message>
    <message>
        <source>in gebruik</source>
        <translation>in use</translation>
    </message>
    <message>
        <source>vrij</source>
        <translation>free</translation>
    </message>
    <message>
        <source> bevat geen spoor van een KH-930 of KH-940.</source>
        <translation> holds no track of a KH-930 or KH-940.</translation>
    </message>
    <message>
        <source>Spoor %1 van %2 is in gebruik:<byte value="xd"/>%3<byte value="xd"/>Overschrijven?</source>
        <translation>Track %1 of %2 is in use:<byte value="xd"/>%3<byte value="xd"/>Overwrite it?</translation>
    </message>
    <message>
        <source>spoor %1: %2, patronen: %3</source>
        <translation>track %1: %2, patterns: %3</translation>
    </message>
    <message>
        <source>, spoor </source>
        <translation>, track </translation>
    </message>
    <message>
        <source>Ontvangen in </source>
        <translation>Received into </translation>
    </message>
    <message>
        <source>Het VerzendBestand is een geheugen van de %1,<byte value="xd"/>maar als Breimachine is de %2 ingesteld.<byte value="xd"/>Toch naar de breimachine verzenden?</source>
        <translation>The send file is a memory of the %1,<byte value="xd"/>but the knitting machine set is the %2.<byte value="xd"/>Send it to the knitting machine all the same?</translation>
    </message>
    <message>
        <source>Niet in VerzendBestand te plaatsen:</source>
        <translation>Cannot be placed in the send file:</translation>
    </message>
    <message>
        <source>De handleiding kon niet worden geopend.</source>
        <translation>The manual could not be opened.</translation>
    </message>
    <message>
        <source>Open dit bestand met een webbrowser:</source>
        <translation>Open this file with a web browser:</translation>
    </message>
    <message>
        <source>Dit is geen gewoon bestand, maar een map, pijp of apparaat.</source>
        <translation>This is not an ordinary file but a folder, pipe or device.</translation>
    </message>
    <message>
        <source>Het bestand is te groot:</source>
        <translation>The file is too large:</translation>
    </message>
    <message>
        <source> bytes; een schijfbestand of verzendbestand heeft ten hoogste</source>
        <translation> bytes; a disk file or send file has at most</translation>
    </message>
    <message>
        <source>Ten hoogste</source>
        <translation>At most</translation>
    </message>
    <message>
        <source> tekens voor de punt, zoals &apos;</source>
        <translation> characters before the dot, such as &apos;</translation>
    </message>
    <message>
        <source>Met dit patroon is het geheugen van de breimachine bijna vol;<byte value="xd"/>een KH-930 kan dan vastlopen als hij het geheugen bewaart.<byte value="xd"/>Wilt u het patroon toch in het VerzendBestand zetten?</source>
        <translation>With this pattern the knitting machine&apos;s memory is nearly full;<byte value="xd"/>a KH-930 may then hang when it saves its memory.<byte value="xd"/>Do you want to put the pattern into the send file all the same?</translation>
    </message>
    <message>
        <source>Overlapt met</source>
        <translation>Overlaps</translation>
    </message>
    <message>
        <source>%1 spoor %2</source>
        <translation>%1 track %2</translation>
    </message>
    <message>
        <source>Kies funktie 552 op de breimachine: toets op de %2 CE 552 STEP %1 STEP (spoor %1)</source>
        <translation>Choose function 552 on the knitting machine: on the %2 key in CE 552 STEP %1 STEP (track %1)</translation>
    </message>
    <message>
        <source>Kies funktie 551 op de breimachine: toets op de %2 CE 551 STEP %1 STEP (spoor %1)</source>
        <translation>Choose function 551 on the knitting machine: on the %2 key in CE 551 STEP %1 STEP (track %1)</translation>
    </message>
    <message>
        <source>De breimachine vroeg spoor %1; de schijf heeft spoor %2.</source>
        <translation>The knitting machine asked for track %1; the disk holds track %2.</translation>
    </message>
    <message>
        <source>De breimachine vroeg spoor %1; de schijf heeft de sporen %2.</source>
        <translation>The knitting machine asked for track %1; the disk holds tracks %2.</translation>
    </message>
    <message>
        <source>De breimachine vroeg spoor %1; de schijf heeft geen spoor van de %2.</source>
        <translation>The knitting machine asked for track %1; the disk holds no track of the %2.</translation>
    </message>
    <message>
        <source>Verzonden</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Ontvangen</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>De communicatiepoort kon niet geopend worden.</source>
        <translation>The serial port could not be opened.</translation>
    </message>
    <message>
        <source>De communicatiepoort kon niet ingesteld worden.</source>
        <translation>The serial port could not be set up.</translation>
    </message>
    <message>
        <source>De verbinding met de breimachine is weggevallen: is de kabel losgeraakt?</source>
        <translation>The connection to the knitting machine was lost: has the cable come loose?</translation>
    </message>
    <message>
        <source>De breimachine stuurde iets wat een diskdrive niet kent (storing op de lijn?).</source>
        <translation>The knitting machine sent something no disk drive knows (noise on the line?).</translation>
    </message>
    <message>
        <source>Dit patroon heeft %1 waarschuwingen voor %2. Toch plaatsen?</source>
        <translation>This pattern has %1 warnings for %2. Place it all the same?</translation>
    </message>
    <message>
        <source>Fair Isle</source>
        <translation>Fair Isle</translation>
    </message>
    <message>
        <source>tuck</source>
        <translation>tuck</translation>
    </message>
    <message>
        <source>slip</source>
        <translation>slip</translation>
    </message>
    <message>
        <source>draadkant</source>
        <translation>thread lace</translation>
    </message>
    <message>
        <source>overhaalkant</source>
        <translation>transfer lace</translation>
    </message>
    <message>
        <source>weven</source>
        <translation>weaving</translation>
    </message>
    <message>
        <source>&amp;Techniek</source>
        <translation>&amp;Technique</translation>
    </message>
    <message>
        <source>&amp;Beide richtingen</source>
        <translation>&amp;Both directions</translation>
    </message>
    <message>
        <source>KC &amp;I (eindnaalden)</source>
        <translation>KC &amp;I (end needles)</translation>
    </message>
    <message>
        <source>&amp;Omgekeerd</source>
        <translation>&amp;Reversed</translation>
    </message>
    <message>
        <source>Tuck- en slippatronen worden meestal omgekeerd getekend: de getekende steken tucken of slippen.</source>
        <translation>Tuck and slip patterns are usually drawn reversed: the stitches drawn tuck or slip.</translation>
    </message>
    <message>
        <source>Gladde toeren na elke reeks</source>
        <translation>Plain rows after each sequence</translation>
    </message>
    <message>
        <source>Waarschuwingen:</source>
        <translation>Warnings:</translation>
    </message>
    <message>
        <source>Toer </source>
        <translation>Row </translation>
    </message>
    <message>
        <source>, naald </source>
        <translation>, needle </translation>
    </message>
    <message>
        <source>Lange draad</source>
        <translation>Long float</translation>
    </message>
    <message>
        <source>Te veel tucktoeren</source>
        <translation>Too many tuck rows</translation>
    </message>
    <message>
        <source>Tuckende buren</source>
        <translation>Tucking neighbours</translation>
    </message>
    <message>
        <source>Tuck op de eindnaald</source>
        <translation>Tuck on the end needle</translation>
    </message>
    <message>
        <source>Te veel sliptoeren</source>
        <translation>Too many slip rows</translation>
    </message>
    <message>
        <source>Te brede slip</source>
        <translation>Slip too wide</translation>
    </message>
    <message>
        <source>Naast elkaar gekozen</source>
        <translation>Adjacent needles selected</translation>
    </message>
    <message>
        <source>Te weinig lege toeren</source>
        <translation>Too few blank rows</translation>
    </message>
    <message>
        <source>Overhalen op de eindnaald</source>
        <translation>Transfer on the end needle</translation>
    </message>
    <message>
        <source>Een draad ligt achter %1 steken; meer dan %2 blijft haken en trekt het breiwerk samen.</source>
        <translation>A yarn floats behind %1 stitches; more than %2 catches and puckers the fabric.</translation>
    </message>
    <message>
        <source>Een naald tuckt %1 toeren achter elkaar; meer dan %2 houdt de steek niet.</source>
        <translation>A needle tucks %1 rows in a row; more than %2 does not hold the stitch.</translation>
    </message>
    <message>
        <source>%1 naalden naast elkaar tucken meer dan een toer; meer dan %2 houdt niet: elke tuck wil een breiende naald ernaast.</source>
        <translation>%1 adjacent needles tuck more than one row; more than %2 does not hold: every tuck wants a knitting needle beside it.</translation>
    </message>
    <message>
        <source>De eindnaald tuckt %1 toeren; een tuck op de eindnaald houdt niet (KC I breit hem).</source>
        <translation>The end needle tucks %1 rows; a tuck on the end needle does not hold (KC I knits it).</translation>
    </message>
    <message>
        <source>Een naald slipt %1 toeren achter elkaar; meer dan %2 trekt de steek te lang.</source>
        <translation>A needle slips %1 rows in a row; more than %2 stretches the stitch too long.</translation>
    </message>
    <message>
        <source>%1 naalden naast elkaar slippen; meer dan %2 geeft een te lange draad achter het werk.</source>
        <translation>%1 adjacent needles slip; more than %2 leaves too long a float behind the work.</translation>
    </message>
    <message>
        <source>%1 naalden naast elkaar zijn gekozen; de kantslede loopt vast op de volgende toer.</source>
        <translation>%1 adjacent needles are selected; the lace carriage jams on the next row.</translation>
    </message>
    <message>
        <source>Na een reeks overhaaltoeren volgen %1 lege toeren; nodig zijn er %2.</source>
        <translation>A sequence of transfer rows is followed by %1 blank rows; it needs %2.</translation>
    </message>
    <message>
        <source>De eindnaald is gekozen; de kantslede kiest hem niet, of de steek valt van een naald buiten werk.</source>
        <translation>The end needle is selected; the lace carriage does not select it, or the stitch drops off onto a needle out of work.</translation>
    </message>
    <message>
        <source>Er zit geen diskette in de diskdrive.</source>
        <translation>There is no disk in the disk drive.</translation>
    </message>
    <message>
        <source>De diskette is beveiligd tegen schrijven (het schuifje staat open).</source>
        <translation>The disk is write-protected (its tab is open).</translation>
    </message>
    <message>
        <source>De diskette is niet geformatteerd voor sectoren van 1024 bytes.</source>
        <translation>The disk is not formatted for 1024-byte sectors.</translation>
    </message>
    <message>
        <source>Leesfout op de diskette.</source>
        <translation>Read error on the disk.</translation>
    </message>
    <message>
        <source>De diskdrive kent dit sectornummer niet.</source>
        <translation>The disk drive does not know this sector number.</translation>
    </message>
    <message>
        <source>De diskdrive begreep een getal in de opdracht niet.</source>
        <translation>The disk drive did not understand a number in the command.</translation>
    </message>
    <message>
        <source>De diskdrive kent deze sectorgrootte niet.</source>
        <translation>The disk drive does not know this sector size.</translation>
    </message>
    <message>
        <source>Geen sector met dit kenmerk op de diskette.</source>
        <translation>No sector on the disk carries this ID.</translation>
    </message>
    <message>
        <source>De diskdrive weigerde de zoekopdracht.</source>
        <translation>The disk drive refused the search.</translation>
    </message>
    <message>
        <source>De diskdrive begreep de opdracht niet. Is het wel een diskdrive voor de breimachine?</source>
        <translation>The disk drive did not understand the command. Is it a disk drive for the knitting machine?</translation>
    </message>
    <message>
        <source>De diskdrive werd onderbroken.</source>
        <translation>The disk drive was interrupted.</translation>
    </message>
    <message>
        <source>De diskdrive meldt foutcode %1.</source>
        <translation>The disk drive reports error code %1.</translation>
    </message>
    <message>
        <source>De diskdrive antwoordt niet meer. Staat hij aan en zit de kabel goed vast?</source>
        <translation>The disk drive no longer answers. Is it switched on and is the cable firmly connected?</translation>
    </message>
    <message>
        <source>De diskdrive gaf een antwoord dat niet klopt (storing op de lijn?).</source>
        <translation>The disk drive gave an answer that does not fit (noise on the line?).</translation>
    </message>
    <message>
        <source>Gestopt; de diskdrive staat weer klaar voor de breimachine.</source>
        <translation>Stopped; the disk drive is ready for the knitting machine again.</translation>
    </message>
    <message>
        <source>De verbinding met de diskdrive is weggevallen: is de kabel losgeraakt?</source>
        <translation>The connection to the disk drive was lost: has the cable come loose?</translation>
    </message>
    <message>
        <source>Er zit een diskette in de diskdrive.</source>
        <translation>There is a disk in the disk drive.</translation>
    </message>
    <message>
        <source>De diskette is verwisseld.</source>
        <translation>The disk has been changed.</translation>
    </message>
    <message>
        <source>Sector %1 van %2 gelezen, nog ongeveer %3</source>
        <translation>Sector %1 of %2 read, about %3 left</translation>
    </message>
    <message>
        <source>Sector %1 van %2 geschreven, nog ongeveer %3</source>
        <translation>Sector %1 of %2 written, about %3 left</translation>
    </message>
    <message>
        <source>Sector %1 van %2 gecontroleerd, nog ongeveer %3</source>
        <translation>Sector %1 of %2 checked, about %3 left</translation>
    </message>
    <message>
        <source>Kenmerk %1 van %2 gelezen, nog ongeveer %3</source>
        <translation>ID %1 of %2 read, about %3 left</translation>
    </message>
    <message>
        <source>De diskette wordt geformatteerd (hooguit twee minuten)</source>
        <translation>The disk is being formatted (two minutes at most)</translation>
    </message>
    <message>
        <source>Deze sectoren konden niet gelezen worden en zijn leeg gelaten: %1.</source>
        <translation>These sectors could not be read and were left blank: %1.</translation>
    </message>
    <message>
        <source>De diskette is geschreven en gecontroleerd.</source>
        <translation>The disk has been written and checked.</translation>
    </message>
    <message>
        <source>Deze sectoren staan na het schrijven anders op de diskette: %1.</source>
        <translation>These sectors differ on the disk after writing: %1.</translation>
    </message>
    <message>
        <source>De diskette is gelezen.</source>
        <translation>The disk has been read.</translation>
    </message>
    <message>
        <source>Diskdrive</source>
        <translation>Disk Drive</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>De diskdrive wordt klaargezet...</source>
        <translation>Getting the disk drive ready...</translation>
    </message>
    <message>
        <source>Diskette lezen naar</source>
        <translation>Read Disk Into</translation>
    </message>
    <message>
        <source>Diskette schrijven van</source>
        <translation>Write Disk From</translation>
    </message>
    <message>
        <source>Deze sectoren konden niet gelezen worden: %1.<byte value="xd"/>De rest van de diskette bewaren? Die sectoren blijven leeg.</source>
        <translation>These sectors could not be read: %1.<byte value="xd"/>Keep the rest of the disk? Those sectors stay blank.</translation>
    </message>
    <message>
        <source>De diskette eerst formatteren? Alles wat er nu op staat gaat dan verloren.</source>
        <translation>Format the disk first? Everything on it now will be lost.</translation>
    </message>
    <message>
        <source>Op de diskette in de diskdrive staan nu %1 sporen met patronen. Die worden overschreven. Doorgaan?</source>
        <translation>The disk in the disk drive now holds %1 tracks with patterns. They will be overwritten. Go on?</translation>
    </message>
    <message>
        <source>Op de diskette in de diskdrive staan geen patronen. De diskette schrijven?</source>
        <translation>The disk in the disk drive holds no patterns. Write the disk?</translation>
    </message>
    <message>
        <source>De breimachine is een %1, maar als Breimachine is de %2 ingesteld. Er is niets ontvangen.</source>
        <translation>The knitting machine is a %1, but the knitting machine set is the %2. Nothing was received.</translation>
    </message>
    <message>
        <source>De breimachine is een %1, maar het VerzendBestand is een geheugen van de %2.</source>
        <translation>The knitting machine is a %1, but the send file is a memory of the %2.</translation>
    </message>
    <message>
        <source>Verder bij toer </source>
        <translation>Continue at row </translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Breien</source>
        <translation>Knit</translation>
    </message>
    <message>
        <source>Naar toer: </source>
        <translation>Go to row: </translation>
    </message>
    <message>
        <source>&amp;Afdrukken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Herhaling </source>
        <translation>Repeat </translation>
    </message>
    <message>
        <source>Het patroon begint opnieuw</source>
        <translation>The pattern starts again</translation>
    </message>
    <message>
        <source>Garen wisselen</source>
        <translation>Change yarn</translation>
    </message>
    <message>
        <source>Toerenlijst</source>
        <translation>Row sheet</translation>
    </message>
    <message>
        <source>Patroontoer</source>
        <translation>Pattern row</translation>
    </message>
    <message>
        <source>Gang</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Teller</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Voerder A</source>
        <translation>Feeder A</translation>
    </message>
    <message>
        <source>Voerder B</source>
        <translation>Feeder B</translation>
    </message>
    <message>
        <source>Richting</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Klaar</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>naar rechts</source>
        <translation>to the right</translation>
    </message>
    <message>
        <source>naar links</source>
        <translation>to the left</translation>
    </message>
    <message>
        <source>kantslede </source>
        <translation>lace carriage </translation>
    </message>
    <message>
        <source>vlak</source>
        <translation>plain</translation>
    </message>
    <message>
        <source>herhaling</source>
        <translation>repeat</translation>
    </message>
</context>
</TS>

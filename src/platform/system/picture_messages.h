#pragma once
// Qt's picture readers report what they find odd in a file on standard
// error: libpng's warnings ("libpng warning: iCCP: known incorrect sRGB
// profile"), the JPEG library's ("Corrupt JPEG data: premature end of data
// segment"). A knitter who opens a photo sees them in a terminal before, and
// in place of, what the program itself says about the file. Both programs
// drop those reports; every other message goes on as before.
#include <QString>
#include <QtGlobal>

namespace lorvan::platform {

// Whether a message of category `category` with text `text` is one of the
// picture readers' reports.
bool isPictureReaderMessage(const char* category, const QString& text);

// Puts a message handler in front of the one in place that drops the
// picture readers' reports and hands everything else to that one. Returns
// the handler that was in place. Installing it again changes nothing.
QtMessageHandler dropPictureReaderMessages();

} // namespace lorvan::platform

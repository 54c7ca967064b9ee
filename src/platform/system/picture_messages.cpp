#include "platform/system/picture_messages.h"

#include <QLatin1StringView>

namespace lorvan::platform {
namespace {

// The category of Qt's picture readers and of each reader under it
// ("qt.gui.imageio.jpeg").
constexpr QLatin1StringView kReaders("qt.gui.imageio");

QtMessageHandler g_next = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (isPictureReaderMessage(context.category, text)) return;
    if (g_next) g_next(type, context, text);
}

} // namespace

bool isPictureReaderMessage(const char* category, const QString& text) {
    const QLatin1StringView c(category ? category : "");
    if (c == kReaders || (c.startsWith(kReaders) && c.size() > kReaders.size() && c[kReaders.size()] == u'.'))
        return true;
    // libpng's own words, whatever category a reader gives them.
    return text.startsWith(QLatin1StringView("libpng warning")) ||
           text.startsWith(QLatin1StringView("libpng error"));
}

QtMessageHandler dropPictureReaderMessages() {
    const QtMessageHandler before = qInstallMessageHandler(filter);
    if (before != filter) g_next = before;
    return before;
}

} // namespace lorvan::platform

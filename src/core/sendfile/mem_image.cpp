#include "sendfile/mem_image.h"

namespace lorvan {

void makeEmptyImage(MemImage& image) {
    image.bytes().fill(0);
    image.SetMemByte(5, 0x09);
    image.SetMemByte(6, 0x01);
    image.SetMemByte(0x7F00, 0x01);
    image.SetMemByte(0x7F01, 0x20);
    image.SetMemByte(0x7F03, 1);
    image.SetMemByte(0x7F0E, 1);
    image.SetMemByte(0x7F10, 0x7F);
    image.SetMemByte(0x7F11, 0xF9);
}

PatDirectoryT ReadDirectory(const MemImage& image) {
    PatDirectoryT dir{};
    for (int k = 0; k < kDirectorySlots; ++k) {
        const long o = 7L * k;
        const int b0 = image.GetMemByte(o);
        const int address = (b0 << 8) | image.GetMemByte(o + 1);
        if (address == 0 || b0 >= 0x7F) break;
        DirEntry e;
        e.Rows = static_cast<std::int16_t>(image.HighNibble(o + 2) * 100 + image.LowNibble(o + 2) * 10 +
                                           image.HighNibble(o + 3));
        e.Stitches = static_cast<std::int16_t>(image.LowNibble(o + 3) * 100 + image.HighNibble(o + 4) * 10 +
                                               image.LowNibble(o + 4));
        e.Number = static_cast<std::int16_t>(image.LowNibble(o + 5) * 100 + image.HighNibble(o + 6) * 10 +
                                             image.LowNibble(o + 6));
        dir[static_cast<std::size_t>(k)] = e;
    }
    return dir;
}

} // namespace lorvan

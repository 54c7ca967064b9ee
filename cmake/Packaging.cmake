# The Debian package: `cpack -G DEB` in the build folder, or
# `cmake --build build --target package`, gives lorvan-se_<version>_<arch>.deb.
# The version is the one of project().
set(LORVAN_RELEASE_DATE 2026-12-13)
set(LORVAN_RELEASE_DATE_RFC2822 "Sun, 13 Dec 2026 12:00:00 +0000")
set(LORVAN_MAINTAINER "KelmorData <lorvan-se@kelmordata.example>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lorvan-se)
set(CPACK_PACKAGE_VENDOR KelmorData)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "knitting pattern editor for electronic knitting machines")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME lorvan-se)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LORVAN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the programs link come from dpkg-shlibdeps. What it cannot
# see is loaded at run time: Qt's platform plugins (xcb, offscreen), the GIF
# and JPEG readers and the print support come with libqt6gui6 and
# libqt6printsupport6, which the libraries already bring in. The windows use
# PNG icons only, so Qt's SVG plugin is not needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Dutch texts (the buttons of the message boxes), and the browser
# start for the manual.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
# The long description, under the synopsis above; an empty line parts two
# paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lorvan-SE is a desktop program for knitters who work with a Brother
900-series electronic knitting machine. A stitch pattern of up to 200
stitches by 400 rows in 16 colours is drawn one square per stitch, with
pencil, lines, boxes, ellipses, fill, text and cut-outs, and kept as an
ordinary bitmap file.

The program places patterns into an image of the machine's pattern memory,
as two-colour, colour-changer or multi-colour patterns, and sends that image
to the machine over a serial cable, playing the part of the machine's floppy
disk drive. It also receives the machine's memory and takes the patterns out
of it again.

Patterns print as charts, in colour or hatched, or go into a PDF file; a
knitting calculator converts stitches, rows and centimetres by the gauge.
The command-line tool lorvan-cli does the same send-file and machine work
from a terminal. The user interface is Dutch; English can be chosen in the
program's settings.")

include(CPack)

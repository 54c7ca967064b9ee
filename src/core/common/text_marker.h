#pragma once
// Marks a text the knitter reads, for the translation catalogue. The core
// stays free of Qt, so the marker is the text itself; lupdate reads it as
// QT_TR_NOOP (its -tr-function-alias option), which files the text under the
// context of the namespace it stands in ("lorvan::texts" for the texts.h
// files). The Qt layer looks each text up in that context where it shows it.
#define LV_TEXT(text) text

#pragma once
// Dialogue transcripts: what the machine sends and what the program must
// answer, as text, so that a test reads like the wire.
//
//   # comment
//   M <bytes>        the machine sends
//   P <bytes>        the program writes (writes in a row compare as one)
//   I "text"         an instruction for the knitter
//   W 1000           a pause is asked for
//   G 5              block 5 has been moved
//   D                the dialogue is complete
//   for b 0 31       repeats the lines up to "end" with $b = 0 .. 31
//   end
//
// <bytes> is a list of: hex pairs (5A 01), "quoted text" (\r is a carriage
// return), status, identity, block(N) (block N of the test image),
// junk(N,SEED) (N pseudo-random bytes without a carriage return).
#include <cstdint>
#include <string>
#include <vector>

#include "link/disk_drive_dialogue.h"

namespace lorvan::test {

struct TranscriptItem {
    enum class Kind { Machine, Write, Instruction, Pause, Progress, Done };
    Kind kind;
    std::vector<std::uint8_t> bytes;
    std::string text;
    int value = 0;
    int line = 0;
};

// The image the transcripts' block(N) refers to: pseudo-random bytes that
// include carriage returns and command-like texts, so that a dialogue that
// looked into the data would be caught.
const link::ImageBytes& transcriptImage();

// Parses a transcript; a syntax error fails the calling test and returns
// what was read so far.
std::vector<TranscriptItem> parseTranscript(const std::string& text);
std::string readFixture(const std::string& name);

// How the machine's bytes reach the dialogue.
enum class Chunking {
    AsWritten,  // each M line at once
    ByteByByte, // one byte at a time
    AllAtOnce,  // everything the machine says in one piece, before any answer
};
const char* chunkingName(Chunking c);

// Runs the transcript against `dialogue` (started here). Returns an empty
// string when the program's side matches, otherwise a hex diff of the two.
std::string runTranscript(link::DiskDriveDialogue& dialogue, const std::vector<TranscriptItem>& items,
                          Chunking chunking);

// A hex dump, 16 bytes a line, each line prefixed.
std::string hexDump(const std::vector<std::uint8_t>& bytes, const std::string& prefix);

} // namespace lorvan::test

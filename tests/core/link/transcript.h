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
//   Q                the machine goes quiet (a pause asked for runs out)
//   D                the dialogue is complete
//   X                the dialogue failed (what it says is not compared)
//   for b 0 31       repeats the lines up to "end" with $b = 0 .. 31
//                    ($b+32 or $b-1 in a line stand for the sum)
//   end
//
// <bytes> is a list of: hex pairs (5A 01), "quoted text" (\r is a carriage
// return), status ("00000000"), notfound ("40000000"), refused
// ("80000000"), found(HH) ("00HH0000"), identity (the ID of track 1),
// id(N) (the ID of track N), block(N) (the data of sector N of the test
// disk), junk(N,SEED) (N pseudo-random bytes without a carriage return).
#include <cstdint>
#include <string>
#include <vector>

#include "link/disk_drive_dialogue.h"

namespace lorvan::test {

struct TranscriptItem {
    enum class Kind { Machine, Write, Instruction, Pause, Progress, Done, Failed, Quiet };
    Kind kind;
    std::vector<std::uint8_t> bytes;
    std::string text;
    int value = 0;
    int line = 0;
};

// The disk the transcripts' block(N) refers to: pseudo-random data that
// include carriage returns and command-like texts, so that a dialogue that
// looked into the data would be caught. Its sectors 0-31 carry the ID of
// track 1 and 32-63 that of track 2, as a disk that holds two 940 memories;
// the rest carry zeros.
const disk::Disk& transcriptDisk();
// The data of sectors 0-31 of that disk: a 940 memory.
const std::vector<std::uint8_t>& transcriptImage();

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

// The fixed values of the class records and of certification codes.
//
// Every program that reads or writes the class-record files, or makes or
// checks certification codes, uses these values: the library, the
// class-record writer and the tests. Changing one makes every existing
// file or code unreadable.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ledger {

// Key phrase of every record of a record file (27 printable characters).
inline constexpr std::string_view kRecordKeyPhrase = "Marlowick ledger key, 1994.";
// Key phrase of the path files "DBPATH.ENC", "NWDBPATH.ENC", "TCHPATH.ENC" (14 characters).
inline constexpr std::string_view kPathKeyPhrase = "Marlowick-Path";

static_assert(kRecordKeyPhrase.size() == 27);
static_assert(kPathKeyPhrase.size() == 14);

// The end mark that follows a text scrambled with encr_str (after one NUL).
inline constexpr std::string_view kTextEndMark = "<_>";
// What the scrambler adds to every byte after the XOR with the key.
inline constexpr std::uint8_t kScrambleOffset = 10;

// Stem of every gradebook file name: "<dir>\gradeboo.<name code>".
inline constexpr std::string_view kGradebookStem = "gradeboo";

// This course.
inline constexpr std::uint8_t kProductCode = 29;
inline constexpr std::uint8_t kSharedProductCode = 13;  // shares the tables of 29

// ---- Certification codes ----

// 22 distinct capital letters; a letter stands for its index.
inline constexpr std::string_view kTimeAlphabet = "ABCDEFGHJKMNPRSTUVWXYZ";
// Takes the place of every digit 0 in a code; not a letter of the alphabet.
inline constexpr char kZeroLetter = 'O';
// Minutes carried by one time step of a code.
inline constexpr int kTimeStep = 5;
// Multiplier of every term of the certification sum.
inline constexpr std::int32_t kCertMultiplier = 7;
// The product code whose bits nt_cert_num uses.
inline constexpr std::uint8_t kNtCertProductCode = kProductCode;

static_assert(kTimeAlphabet.size() == 22);

// Where each of the 18 bits of the certification number comes from:
// kCertProductBitAt[k] is the number bit that takes bit k of the product
// code; the 13 bits of the sum fill the other bits from the lowest up.
inline constexpr std::array<int, 5> kCertProductBitAt = {4, 8, 11, 14, 17};

// Positions (from 0) in the 20-character code buffer. The first four digit
// positions and the four time positions make up 0..7, the fifth and sixth
// digit positions are 8 and 9, so that a number of four to six digits fills
// an unbroken run from the start.
inline constexpr std::array<int, 6> kCertDigitPositions = {0, 2, 3, 5, 8, 9};
inline constexpr std::array<int, 4> kCertTimePositions = {1, 4, 6, 7};
inline constexpr int kCertCodeMaxLength = 19;  // the check character included
inline constexpr int kCertCodeBufferSize = 20;

// Key text of the certification number of each module of this course, by
// module index (the row order of the catalogue). 15 to 40 printable
// characters, different for every module.
inline constexpr std::array<std::string_view, 23> kModuleKeyTexts = {
    "Branches grow from one root",       "Chance nodes fold back slowly",
    "Smoothing tomorrow's guesses",      "Two spares keep the line alive",
    "Bells wear out at the mean",        "Memoryless lamps burn evenly",
    "Corners of the feasible region",    "Shadow prices whisper twice",
    "Stations share the cycle time",     "Every unit comes a little faster",
    "Ranges guard the mean of five",     "Sigma watches every sample",
    "Spread kept inside its bounds",     "Shares of the defective lot",
    "Counting flaws on every piece",     "Order when the shelf runs low",
    "Parents wait for their children",   "Nodes ahead of every arrow",
    "Slack lives off the critical path", "Optimistic likely pessimistic",
    "Lines form where service waits",    "Regret the road not taken",
    "Knowing first is worth a price",
};

// Limits of the lesson times in time steps, and of the attempts.
inline constexpr int kPracticeStepLimit = 21;
inline constexpr int kLectureStepLimit = 21;
inline constexpr int kCertificationStepLimit = 31;
inline constexpr int kAttemptsLimit = 7;

}  // namespace ledger

/*
 * Checks the CRC-32 routines against fixed values and against a bit-at-a-time reference. The
 * whole-buffer Update, Update_Block, the byte overload of Update and Update_Word over a word from
 * Load_Word must each match the reference for the same start value and byte range. Callers apply
 * any initial or final complement themselves, as the known-value test does around its call.
 */
#include "libinfo/crc32.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The definition: the bytes shifted through the register one bit at a time.
uint32_t Bitwise(uint32_t Crc, const std::vector<uint8_t>& Bytes, size_t From, size_t N) {
  for (size_t J = From; J < From + N; ++J) {
    Crc ^= Bytes[J];
    for (int K = 0; K < 8; ++K) {
      // Each of the eight steps shifts right and folds in the constant when the bit shifted out
      // was set, so the low bit of every byte goes first.
      Crc = (Crc & 1) != 0 ? (Crc >> 1) ^ 0xEDB8'8320u : Crc >> 1;
    }
  }
  return Crc;
}

TEST(Crc32_Test, KnownValues) {
  const std::string Check = "123456789";
  // The common CRC-32 complements at both ends.
  EXPECT_EQ(Crc32::Update(0xFFFF'FFFF, Check.data(), Check.size()) ^ 0xFFFF'FFFF, 0xCBF4'3926u);
  // With no final complement this is the raw register after three bytes.
  EXPECT_EQ(Crc32::Update(0xFFFF'FFFF, "abc", 3), 0xCADB'BE3Du);
  // A zero length must leave any start value unchanged.
  EXPECT_EQ(Crc32::Update(0x1234'5678, "", 0), 0x1234'5678u);
}

TEST(Crc32_Test, EveryFormAgreesWithTheBitwiseDefinitionOnRandomData) {
  std::mt19937 Random(20'260'817);
  std::vector<uint8_t> Bytes(1200);
  for (uint8_t& B : Bytes) {
    B = static_cast<uint8_t>(Random());
  }
  for (int Round = 0; Round < 2000; ++Round) {
    // The first two rounds use the start values zero and all ones; later rounds use random ones.
    const uint32_t Start = Round == 0 ? 0 : Round == 1 ? 0xFFFF'FFFF : Random();
    // Lengths around the steps of eight, sixteen and sixty-four bytes matter
    // most; offsets exercise every alignment.
    const size_t N = Round < 300 ? Round % 150 : Random() % 1000;
    // N is at most 999 and the buffer holds 1200 bytes, so there are always at least 1200 - 999 +
    // 1 = 202 start offsets that keep the range inside the buffer.
    const size_t From = Random() % (Bytes.size() - N + 1);
    SCOPED_TRACE(testing::Message() << "start " << Start << " from " << From << " length " << N);
    const uint32_t Expected = Bitwise(Start, Bytes, From, N);

    EXPECT_EQ(Crc32::Update(Start, Bytes.data() + From, N), Expected);
    EXPECT_EQ(Crc32::Update_Block(Start, Bytes.data() + From, N), Expected);

    uint32_t One_At_A_Time = Start;
    for (size_t J = From; J < From + N; ++J) {
      One_At_A_Time = Crc32::Update(One_At_A_Time, Bytes[J]);
    }
    EXPECT_EQ(One_At_A_Time, Expected);

    // Update_Word takes one word of at most eight loaded bytes, so only those lengths are checked
    // through it.
    if (N >= 1 && N <= 8) {
      EXPECT_EQ(Crc32::Update_Word(Start, Crc32::Load_Word(Bytes.data() + From, N),
                                   static_cast<unsigned>(N)),
                Expected);
    }
  }
}

} // namespace

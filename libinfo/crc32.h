// CRC-32 with the reflected polynomial 16#EDB8_8320#, table driven. The
// caller chooses the start value and whether to complement the result; the
// token checksum starts from 16#FFFF_FFFF# and does not complement.
//
// Runs of bytes are folded in eight at a time ("slicing by eight": table K
// gives the effect of a byte followed by K zero bytes), and a run of one to
// eight bytes held in a word is folded in with a single step, so that the
// short runs a token scanner produces cost about as much as one byte. Long
// runs go faster still with carry-less multiplication where the processor
// has it.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Crc32 {

inline constexpr uint32_t Polynomial = 0xEDB8'8320;

using Tables = std::array<std::array<uint32_t, 256>, 8>;

consteval Tables Make_Tables() {
  Tables T{};
  for (uint32_t J = 0; J < 256; ++J) {
    uint32_t C = J;
    for (int K = 0; K < 8; ++K) {
      C = (C & 1) != 0 ? (C >> 1) ^ Polynomial : C >> 1;
    }
    T[0][J] = C;
  }
  for (uint32_t J = 0; J < 256; ++J) {
    for (size_t K = 1; K < 8; ++K) {
      T[K][J] = (T[K - 1][J] >> 8) ^ T[0][T[K - 1][J] & 0xFF];
    }
  }
  return T;
}

inline constexpr Tables Table = Make_Tables();

// Crc updated with the byte B.
inline uint32_t Update(uint32_t Crc, uint8_t B) {
  return (Crc >> 8) ^ Table[0][(Crc ^ B) & 0xFF];
}

// Crc updated with the N bytes of W, 1 <= N <= 8, taken from the least
// significant byte up (the order of a little-endian load); the bytes of W
// above the N-th must be zero.
//
// The run is placed at the top of an eight-byte step, as if it followed
// 8 - N zero bytes fed from a zero state, which change nothing; the part of
// Crc that lies beyond the run when N < 4 is shifted down instead.
inline uint32_t Update_Word(uint32_t Crc, uint64_t W, unsigned N) {
  const unsigned Shift = 8 * N;
  const uint64_t X = (W ^ Crc) << (64 - Shift);
  const auto Byte = [X](unsigned J) { return static_cast<uint8_t>(X >> (8 * J)); };
  const uint32_t Rest = Shift < 32 ? Crc >> Shift : 0;
  return Rest ^ (Table[7][Byte(0)] ^ Table[6][Byte(1)]) ^ (Table[5][Byte(2)] ^ Table[4][Byte(3)]) ^
         (Table[3][Byte(4)] ^ Table[2][Byte(5)]) ^ (Table[1][Byte(6)] ^ Table[0][Byte(7)]);
}

// The N bytes at P (N <= 8) as a word for Update_Word, zero above them.
inline uint64_t Load_Word(const void* P, size_t N) {
  uint64_t W = 0;
  std::memcpy(&W, P, N);
  if constexpr (std::endian::native == std::endian::big) {
    W = __builtin_bswap64(W);
  }
  return W;
}

// Crc updated with the N bytes at P, in order.
inline uint32_t Update(uint32_t Crc, const void* P, size_t N) {
  const auto* B = static_cast<const unsigned char*>(P);
  for (; N >= 8; N -= 8, B += 8) {
    Crc = Update_Word(Crc, Load_Word(B, 8), 8);
  }
  return N == 0 ? Crc : Update_Word(Crc, Load_Word(B, N), static_cast<unsigned>(N));
}

// The same for a long run (a few hundred bytes or more): where the
// processor multiplies without carries, sixty-four bytes are folded in at a
// time (crc32.cc).
uint32_t Update_Block(uint32_t Crc, const void* P, size_t N);

} // namespace Crc32

#include "libinfo/crc32.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <emmintrin.h>
#include <wmmintrin.h>
#define VURL_CRC32_CARRYLESS 1
#endif

namespace Crc32 {

namespace {

#if VURL_CRC32_CARRYLESS

// Folding with carry-less multiplication: a block of sixteen bytes, taken as
// a polynomial, is carried D bits further down the message by multiplying
// its two halves by x ** (D + 32) and x ** (D - 32) modulo the polynomial
// (bit-reflected and shifted left by one, as the reflected product needs).
// Each step thus adds a block into the next one without changing the CRC;
// the last block left is folded into the register with the tables.
constexpr uint64_t Reflected_Power(int N) {
  // x ** N mod the polynomial, computed in the reflected form one bit at a
  // time: the reflected x ** 0 is the top bit of 32.
  uint32_t R = 0x8000'0000;
  for (int J = 0; J < N; ++J) {
    R = (R & 1) != 0 ? (R >> 1) ^ Polynomial : R >> 1;
  }
  return uint64_t{R} << 1;
}

// For four blocks at a time (512 bits) and for one (128 bits).
constexpr uint64_t Fold_4_Low = Reflected_Power(4 * 128 + 32);
constexpr uint64_t Fold_4_High = Reflected_Power(4 * 128 - 32);
constexpr uint64_t Fold_1_Low = Reflected_Power(128 + 32);
constexpr uint64_t Fold_1_High = Reflected_Power(128 - 32);
static_assert(Fold_4_Low == 0x1'5444'2BD4 && Fold_1_High == 0xCCAA'009E);

__attribute__((target("pclmul,sse2"))) inline __m128i Fold(__m128i X, __m128i K, __m128i Next) {
  return _mm_xor_si128(
      _mm_xor_si128(_mm_clmulepi64_si128(X, K, 0x00), _mm_clmulepi64_si128(X, K, 0x11)), Next);
}

__attribute__((target("pclmul,sse2"))) uint32_t Update_Carryless(uint32_t Crc,
                                                                 const unsigned char* B, size_t N) {
  const auto Block = [B](size_t At) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(B + At));
  };
  __m128i X[4] = {_mm_xor_si128(Block(0), _mm_cvtsi32_si128(static_cast<int>(Crc))), Block(16),
                  Block(32), Block(48)};
  size_t At = 64;
  const __m128i K4 =
      _mm_set_epi64x(static_cast<long long>(Fold_4_High), static_cast<long long>(Fold_4_Low));
  for (; N - At >= 64; At += 64) {
    for (size_t J = 0; J < 4; ++J) {
      X[J] = Fold(X[J], K4, Block(At + 16 * J));
    }
  }
  const __m128i K1 =
      _mm_set_epi64x(static_cast<long long>(Fold_1_High), static_cast<long long>(Fold_1_Low));
  __m128i Y = Fold(Fold(Fold(X[0], K1, X[1]), K1, X[2]), K1, X[3]);
  for (; N - At >= 16; At += 16) {
    Y = Fold(Y, K1, Block(At));
  }
  alignas(16) unsigned char Last[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(Last), Y);
  return Update(Update(0, Last, 16), B + At, N - At);
}

bool Has_Carryless_Multiply() {
  return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
}

#endif

} // namespace

uint32_t Update_Block(uint32_t Crc, const void* P, size_t N) {
#if VURL_CRC32_CARRYLESS
  if (N >= 64 && Has_Carryless_Multiply()) {
    return Update_Carryless(Crc, static_cast<const unsigned char*>(P), N);
  }
#endif
  return Update(Crc, P, N);
}

} // namespace Crc32

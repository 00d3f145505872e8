// Debug flags: three sets of 61 Boolean flags, named by one of the
// characters 1 .. 9, A .. Z and a .. z, selected by "-d<c>", "-d.<c>" and
// "-d_<c>". All are False at start.
#pragma once

namespace Debug {

// Each(c) for every flag character, in the order 1 .. 9, A .. Z, a .. z.
#define VURL_DEBUG_FLAG_CHARS(Each)                                                                \
  Each(1) Each(2) Each(3) Each(4) Each(5) Each(6) Each(7) Each(8) Each(9) Each(A) Each(B) Each(C)  \
      Each(D) Each(E) Each(F) Each(G) Each(H) Each(I) Each(J) Each(K) Each(L) Each(M) Each(N)      \
          Each(O) Each(P) Each(Q) Each(R) Each(S) Each(T) Each(U) Each(V) Each(W) Each(X) Each(Y)  \
              Each(Z) Each(a) Each(b) Each(c) Each(d) Each(e) Each(f) Each(g) Each(h) Each(i)      \
                  Each(j) Each(k) Each(l) Each(m) Each(n) Each(o) Each(p) Each(q) Each(r) Each(s)  \
                      Each(t) Each(u) Each(v) Each(w) Each(x) Each(y) Each(z)

#define VURL_DECLARE_DEBUG_FLAGS(C)                                                                \
  inline bool Debug_Flag_##C = false;                                                              \
  inline bool Debug_Flag_Dot_##C = false;                                                          \
  inline bool Debug_Flag_Underscore_##C = false;
VURL_DEBUG_FLAG_CHARS(VURL_DECLARE_DEBUG_FLAGS)
#undef VURL_DECLARE_DEBUG_FLAGS

// True for the 61 characters that name a flag.
bool Is_Flag_Character(char C);

// Set the flag of character C in the plain, dotted or underscore set. C must
// be a flag character; the switch scanners check this first.
void Mark_Flag(char C, bool Value = true);
void Mark_Dot_Flag(char C, bool Value = true);
void Mark_Underscore_Flag(char C, bool Value = true);

} // namespace Debug

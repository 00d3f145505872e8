// The entities of the predefined package Standard, and the ids under which
// they are known once a client has built them.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <string_view>

namespace Stand {

enum class Standard_Entity_Kind : uint8_t {
  S_STANDARD,
  S_ASCII,
  S_BOOLEAN,
  S_SHORT_SHORT_INTEGER,
  S_SHORT_INTEGER,
  S_INTEGER,
  S_LONG_INTEGER,
  S_LONG_LONG_INTEGER,
  S_LONG_LONG_LONG_INTEGER,
  S_NATURAL,
  S_POSITIVE,
  S_SHORT_FLOAT,
  S_FLOAT,
  S_LONG_FLOAT,
  S_LONG_LONG_FLOAT,
  S_CHARACTER,
  S_WIDE_CHARACTER,
  S_WIDE_WIDE_CHARACTER,
  S_STRING,
  S_WIDE_STRING,
  S_WIDE_WIDE_STRING,
  S_DURATION,
  S_FALSE,
  S_TRUE,
  S_CONSTRAINT_ERROR,
  S_NUMERIC_ERROR,
  S_PROGRAM_ERROR,
  S_STORAGE_ERROR,
  S_TASKING_ERROR,
  S_OP_ADD,
  S_OP_AND,
  S_OP_CONCAT,
  S_OP_CONCATW,
  S_OP_CONCATWW,
  S_OP_DIVIDE,
  S_OP_EQ,
  S_OP_EXPON,
  S_OP_GE,
  S_OP_GT,
  S_OP_LE,
  S_OP_LT,
  S_OP_MOD,
  S_OP_MULTIPLY,
  S_OP_NE,
  S_OP_OR,
  S_OP_REM,
  S_OP_SUBTRACT,
  S_OP_XOR,
  S_OP_ABS,
  S_OP_MINUS,
  S_OP_NOT,
  S_OP_PLUS,
  S_NUL,
  S_SOH,
  S_STX,
  S_ETX,
  S_EOT,
  S_ENQ,
  S_ACK,
  S_BEL,
  S_BS,
  S_HT,
  S_LF,
  S_VT,
  S_FF,
  S_CR,
  S_SO,
  S_SI,
  S_DLE,
  S_DC1,
  S_DC2,
  S_DC3,
  S_DC4,
  S_NAK,
  S_SYN,
  S_ETB,
  S_CAN,
  S_EM,
  S_SUB,
  S_ESC,
  S_FS,
  S_GS,
  S_RS,
  S_US,
  S_EXCLAM,
  S_QUOTATION,
  S_SHARP,
  S_DOLLAR,
  S_PERCENT,
  S_AMPERSAND,
  S_COLON,
  S_SEMICOLON,
  S_QUERY,
  S_AT_SIGN,
  S_L_BRACKET,
  S_BACK_SLASH,
  S_R_BRACKET,
  S_CIRCUMFLEX,
  S_UNDERLINE,
  S_GRAVE,
  S_LC_A,
  S_LC_B,
  S_LC_C,
  S_LC_D,
  S_LC_E,
  S_LC_F,
  S_LC_G,
  S_LC_H,
  S_LC_I,
  S_LC_J,
  S_LC_K,
  S_LC_L,
  S_LC_M,
  S_LC_N,
  S_LC_O,
  S_LC_P,
  S_LC_Q,
  S_LC_R,
  S_LC_S,
  S_LC_T,
  S_LC_U,
  S_LC_V,
  S_LC_W,
  S_LC_X,
  S_LC_Y,
  S_LC_Z,
  S_L_BRACE,
  S_BAR,
  S_R_BRACE,
  S_TILDE,
  S_DEL,
};

inline constexpr int Standard_Entity_Count = static_cast<int>(Standard_Entity_Kind::S_DEL) + 1;

// The entity of each kind; Empty until a client builds package Standard.
inline Types::Node_Id Standard_Entity_Table[Standard_Entity_Count] = {};

inline Types::Node_Id Error_Type_Entity = Types::Empty;
inline Types::Node_Id Excluded_String_Type = Types::Empty;
inline Types::Node_Id Short_Short_Unsigned_Type = Types::Empty;
inline Types::Node_Id Short_Unsigned_Type = Types::Empty;
inline Types::Node_Id Unsigned_Type = Types::Empty;
inline Types::Node_Id Long_Unsigned_Type = Types::Empty;
inline Types::Node_Id Long_Long_Unsigned_Type = Types::Empty;
inline Types::Node_Id Long_Long_Long_Unsigned_Type = Types::Empty;

inline Types::Node_Id Standard_Entity(Standard_Entity_Kind K) {
  return Standard_Entity_Table[static_cast<int>(K)];
}

// The further entities of package Standard that diagnostics compare nodes
// with: the void type that packages and procedures have, the type of
// exception names, the placeholder for an unknown type, the placeholder types
// of classes of types, and the universal types.
inline Types::Node_Id Standard_Void_Type = Types::Empty;
inline Types::Node_Id Standard_Exception_Type = Types::Empty;
inline Types::Node_Id Any_Type = Types::Empty;

inline constexpr int Any_Class_Type_Count = 12;
inline Types::Node_Id Any_Access = Types::Empty;
inline Types::Node_Id Any_Array = Types::Empty;
inline Types::Node_Id Any_Boolean = Types::Empty;
inline Types::Node_Id Any_Character = Types::Empty;
inline Types::Node_Id Any_Composite = Types::Empty;
inline Types::Node_Id Any_Discrete = Types::Empty;
inline Types::Node_Id Any_Fixed = Types::Empty;
inline Types::Node_Id Any_Integer = Types::Empty;
inline Types::Node_Id Any_Modular = Types::Empty;
inline Types::Node_Id Any_Numeric = Types::Empty;
inline Types::Node_Id Any_Real = Types::Empty;
inline Types::Node_Id Any_Scalar = Types::Empty;

inline Types::Node_Id Universal_Integer = Types::Empty;
inline Types::Node_Id Universal_Real = Types::Empty;
inline Types::Node_Id Universal_Fixed = Types::Empty;
inline Types::Node_Id Universal_Access = Types::Empty;

// True when E is one of the twelve placeholder class types; an entity that
// was never built (Empty) matches nothing.
bool Is_Any_Class_Type(Types::Node_Id E);

// The literal name, in upper case.
std::string_view Image(Standard_Entity_Kind K);

} // namespace Stand

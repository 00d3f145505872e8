--  The types of C and conversions between them and their Ada counterparts.

package Interfaces.C is
   pragma Pure;

   --  Declarations based on C's <limits.h>

   CHAR_BIT  : constant := 8;
   SCHAR_MIN : constant := -128;
   SCHAR_MAX : constant := 127;
   UCHAR_MAX : constant := 255;

   --  Signed and Unsigned Integers

   type int   is range -2 ** 31 .. 2 ** 31 - 1;
   type short is range -2 ** 15 .. 2 ** 15 - 1;
   type long  is range -2 ** 63 .. 2 ** 63 - 1;
   type long_long is range -2 ** 63 .. 2 ** 63 - 1;

   type signed_char is range SCHAR_MIN .. SCHAR_MAX;
   for signed_char'Size use CHAR_BIT;

   type unsigned           is mod 2 ** 32;
   type unsigned_short     is mod 2 ** 16;
   type unsigned_long      is mod 2 ** 64;
   type unsigned_long_long is mod 2 ** 64;

   type unsigned_char is mod (UCHAR_MAX + 1);
   for unsigned_char'Size use CHAR_BIT;

   subtype plain_char is unsigned_char;

   type ptrdiff_t is range -2 ** 63 .. 2 ** 63 - 1;

   type size_t is mod 2 ** 64;

   --  Boolean Type
   type C_bool is new Boolean;
   pragma Convention (C, C_bool);

   --  Floating Point

   type C_float     is digits 6;
   type double      is digits 15;
   type long_double is digits 18;

   --  Characters and Strings

   type char is new Character;

   nul : constant char := char'First;

   function To_C   (Item : in Character) return char;
   function To_Ada (Item : in char) return Character;

   type char_array is array (size_t range <>) of aliased char;
   pragma Pack (char_array);
   for char_array'Component_Size use CHAR_BIT;

   function Is_Nul_Terminated (Item : in char_array) return Boolean;

   function To_C (Item       : in String;
                  Append_Nul : in Boolean := True) return char_array;

   function To_Ada (Item     : in char_array;
                    Trim_Nul : in Boolean := True) return String;

   procedure To_C (Item       : in  String;
                   Target     : out char_array;
                   Count      : out size_t;
                   Append_Nul : in  Boolean := True);

   procedure To_Ada (Item     : in  char_array;
                     Target   : out String;
                     Count    : out Natural;
                     Trim_Nul : in  Boolean := True);

   --  Wide Character and Wide String

   type wchar_t is new Wide_Character;
   for wchar_t'Size use 32;

   wide_nul : constant wchar_t := wchar_t'First;

   function To_C   (Item : in Wide_Character) return wchar_t;
   function To_Ada (Item : in wchar_t) return Wide_Character;

   type wchar_array is array (size_t range <>) of aliased wchar_t;
   pragma Pack (wchar_array);

   function Is_Nul_Terminated (Item : in wchar_array) return Boolean;

   function To_C (Item       : in Wide_String;
                  Append_Nul : in Boolean := True) return wchar_array;

   function To_Ada (Item     : in wchar_array;
                    Trim_Nul : in Boolean := True) return Wide_String;

   Terminator_Error : exception;

end Interfaces.C;

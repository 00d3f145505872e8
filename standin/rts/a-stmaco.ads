--  The character sets and mappings of the character classes.

with Ada.Strings.Maps;
package Ada.Strings.Maps.Constants is
   pragma Pure;

   Control_Set           : constant Character_Set;
   Graphic_Set           : constant Character_Set;
   Letter_Set            : constant Character_Set;
   Lower_Set             : constant Character_Set;
   Upper_Set             : constant Character_Set;
   Basic_Set             : constant Character_Set;
   Decimal_Digit_Set     : constant Character_Set;
   Hexadecimal_Digit_Set : constant Character_Set;
   Alphanumeric_Set      : constant Character_Set;
   Special_Set           : constant Character_Set;
   ISO_646_Set           : constant Character_Set;

   Lower_Case_Map : constant Character_Mapping;
   Upper_Case_Map : constant Character_Mapping;
   Basic_Map      : constant Character_Mapping;

private

   Control_Set           : constant Character_Set := Null_Set;
   Graphic_Set           : constant Character_Set := Null_Set;
   Letter_Set            : constant Character_Set := Null_Set;
   Lower_Set             : constant Character_Set := Null_Set;
   Upper_Set             : constant Character_Set := Null_Set;
   Basic_Set             : constant Character_Set := Null_Set;
   Decimal_Digit_Set     : constant Character_Set := Null_Set;
   Hexadecimal_Digit_Set : constant Character_Set := Null_Set;
   Alphanumeric_Set      : constant Character_Set := Null_Set;
   Special_Set           : constant Character_Set := Null_Set;
   ISO_646_Set           : constant Character_Set := Null_Set;

   Lower_Case_Map : constant Character_Mapping := Identity;
   Upper_Case_Map : constant Character_Mapping := Identity;
   Basic_Map      : constant Character_Mapping := Identity;

end Ada.Strings.Maps.Constants;

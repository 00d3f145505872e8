--  The library-level renaming of Ada.Unchecked_Conversion.

with Ada.Unchecked_Conversion;
generic function Unchecked_Conversion renames Ada.Unchecked_Conversion;
pragma Pure (Unchecked_Conversion);

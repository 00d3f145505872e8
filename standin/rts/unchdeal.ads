--  The library-level renaming of Ada.Unchecked_Deallocation.

with Ada.Unchecked_Deallocation;
generic procedure Unchecked_Deallocation renames Ada.Unchecked_Deallocation;
pragma Preelaborate (Unchecked_Deallocation);

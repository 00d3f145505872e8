--  Unchecked deallocation of the object an access value designates.

generic
   type Object (<>) is limited private;
   type Name is access Object;
procedure Ada.Unchecked_Deallocation (X : in out Name);
pragma Preelaborate (Ada.Unchecked_Deallocation);
pragma Import (Intrinsic, Ada.Unchecked_Deallocation);

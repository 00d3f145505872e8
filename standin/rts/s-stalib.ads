--  The standard library unit of the stand-in run time: the one unit that
--  every partition elaborates, and the finalization of the library that the
--  generated main program calls at the end.

package System.Standard_Library is
   pragma Preelaborate;

   procedure Adafinal;
   --  Finalizes the library level; nothing needs it in this run time.

end System.Standard_Library;
